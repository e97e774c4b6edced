// The account's profile image choice on the service: which generated avatar, and whether the
// account shows it or an uploaded photo.
import { apiRequest } from '../host/account';
import { useAuthStore } from './authStore';

export interface AvatarInfo {
  spec: string;
  source: 'avatar' | 'photo';
  photoUrl?: string | null;
  imageUrl: string;
}

export type AvatarUpdate = { source: 'avatar' } | { source: 'photo' } | { spec: string; source: 'avatar' };

export interface AvatarFetcher {
  get(): Promise<AvatarInfo>;
  update(body: AvatarUpdate): Promise<AvatarInfo>;
}

const AVATAR_PATH = '/users/me/avatar';

export const avatarApi: AvatarFetcher = {
  async get() {
    const info = await apiRequest<AvatarInfo>('GET', AVATAR_PATH);
    useAuthStore.getState().setProfileImage(info.imageUrl);
    return info;
  },
  update(body) {
    return apiRequest<AvatarInfo>('PATCH', AVATAR_PATH, body);
  },
};

export function hasPhoto(info: AvatarInfo | null): boolean {
  return typeof info?.photoUrl === 'string' && info.photoUrl !== '';
}
