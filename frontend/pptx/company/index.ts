// Reading a company's .pptx or .potx template into the design rules the design system draws with.
import { bytesToBase64 } from '../deckPart';
import { inflateEntry, loadPackage, packageLimits, utf8Text } from '../package';
import { extractCompanyRules, NotPresentationError, type CompanyTemplatePackage, type CompanyTemplateResult } from './extract';
import { shrinkLogo } from './decor';
import { isTemplateFileName } from './fileName';

export { isTemplateFileName } from './fileName';

export { extractCompanyRules, type CompanyTemplateInfo, type CompanyTemplatePackage, type CompanyTemplateResult, type ExtractOptions } from './extract';
export { relativeBox, decorShapes, logoCandidates, readLogo, shrinkLogo } from './decor';
export { builtInTableStyles, tableBorderOf, tableStyleFromSlide, tableStyleFromStyles, builtInTableStyle, mergeFirstSet } from './table';
export { detectScript, slideSample, clipSamples, companyFontName, bulletSymbol, symbolBulletMap, type TemplateSample } from './text';

export const COMPANY_TEMPLATE_MAX_BYTES = 104_857_600;

export type CompanyTemplateErrorReason = 'type' | 'size' | 'read' | 'not-pptx';

export class CompanyTemplateError extends Error {
  constructor(readonly reason: CompanyTemplateErrorReason) {
    super(reason);
    this.name = 'CompanyTemplateError';
  }
}


export function companyTemplateName(fileName: string): string {
  const stripped = fileName.replace(/\.(pptx|potx|pdf)$/i, '').trim();
  return (stripped === '' ? fileName : stripped).slice(0, 120);
}

export async function readCompanyTemplate(
  bytes: Uint8Array,
  fileName: string,
  fallbackScript?: 'Hang' | 'Jpan' | 'latin',
): Promise<CompanyTemplateResult> {
  if (!isTemplateFileName(fileName)) throw new CompanyTemplateError('type');
  if (bytes.byteLength > COMPANY_TEMPLATE_MAX_BYTES) throw new CompanyTemplateError('size');
  let zip: Awaited<ReturnType<typeof loadPackage>>;
  try {
    zip = await loadPackage(bytes);
  } catch {
    throw new CompanyTemplateError('read');
  }
  // Entries are inflated within bounds: parts up to the XML bound, pictures up to the entry bound.
  const access: CompanyTemplatePackage = {
    text: async (path) => {
      const data = await inflateEntry(zip, path, packageLimits.maxXmlBytes);
      return data === null ? null : utf8Text(data);
    },
    base64: async (path) => {
      const data = await inflateEntry(zip, path, packageLimits.maxEntryBytes);
      return data === null ? null : bytesToBase64(data);
    },
  };
  try {
    return await extractCompanyRules(access, { fileName, fallbackScript, shrinkImage: shrinkLogo });
  } catch (error) {
    throw new CompanyTemplateError(error instanceof NotPresentationError ? 'not-pptx' : 'read');
  }
}
