// Addresses of the maker's web pages that account screens open in the system browser, and the
// public folder of the generated avatars. The host's opener allows only https pages of the service
// domain, so every page here lives under it.
import { serviceWebDomain, webEditorAddress } from '../kit/i18n/siteNames';

export const slidesWebUrl = `https://${webEditorAddress}`;
export const makerSiteUrl = `https://${serviceWebDomain}`;
export const storageWebUrl = `https://storage.${serviceWebDomain}`;
export const avatarImageBase = 'https://storage.googleapis.com/tessaron-ai-images/public/avatars/v1';
