import type { IncomingMessage, ServerResponse } from 'node:http';

export const standInPictureTool: string;
export function standInPicture(path: string): Promise<Buffer> | null;
export function standInPictureRoute(req: IncomingMessage, res: ServerResponse, next: () => void): void;
