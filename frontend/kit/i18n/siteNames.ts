// Addresses and names of the maker's services that some interface texts name. Build settings:
// the host's opener allows only https URLs of serviceWebDomain and its subdomains.
export const serviceWebDomain = 'tessaron.kr';
export const webEditorAddress = 'slides.tessaron.kr';
export const imageServiceName = 'Tessaron Image';
