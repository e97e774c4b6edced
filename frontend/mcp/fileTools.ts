// The tools that touch files or replace the open document, through the editor's own file workflow.
import { useDocumentStore } from '../deck/store';
import { newImage, newVideo } from '../deck/factories';
import { normalizeElement } from '../deck/normalize';
import { clampText } from '../deck/textRules';
import { templateById } from '../design/catalog';
import { invokeBytes, invokeCommand } from '../host/commands';
import { assetUrl, fileExtension, isImageExtension, isVideoExtension, probeMediaSize, putAsset } from '../host/media';
import {
  editedCopyPath,
  newBlankPresentation,
  newPresentationFromTemplate,
  openFailureForAiApp,
  openPresentationFile,
  type OpenFailure,
  protectedOriginal,
  saveDocumentToPath,
} from '../editor/workflow';
import { presentationSummary, resolveSlideRef } from './plan';
import { documentSnapshot } from './snapshot';
import { McpToolError } from './toolError';

/** Paths on this system are absolute POSIX paths: "C:\..." or "\\server" name nothing here. */
export const isAbsolutePath = (path: string): boolean => path.startsWith('/');

const NOT_ABSOLUTE = '`path` must be an absolute file path.';

export function refuseIfUnsaved(): void {
  const { doc, dirty } = useDocumentStore.getState();
  if (doc && dirty)
    throw new McpToolError(
      `"${doc.title}" has unsaved changes. Save it with save_presentation first (or ask the user to save or discard it).`,
    );
}

const isFiniteNumber = (v: unknown): v is number => typeof v === 'number' && Number.isFinite(v);

async function insertImage(args: Record<string, unknown>): Promise<unknown> {
  const snapshot = documentSnapshot();
  if (!snapshot) throw new McpToolError('No presentation is open.');
  const { slide } = resolveSlideRef(snapshot.content, args.slide);
  const path = typeof args.path === 'string' && isAbsolutePath(args.path) ? args.path : null;
  if (!path) throw new McpToolError(NOT_ABSOLUTE);
  const ext = fileExtension(path);
  if (!isImageExtension(ext) && !isVideoExtension(ext))
    throw new McpToolError('Only pictures (png, jpg, gif, webp, bmp, svg) and videos (mp4, webm, mov, m4v) can be inserted.');
  const bytes = await invokeBytes('file_read', { path });
  const ref = await putAsset(bytes, ext);
  const kind = isVideoExtension(ext) ? 'video' : 'image';
  const url = assetUrl(ref);
  const size = url ? await probeMediaSize(url, kind) : null;
  const alt = typeof args.alt === 'string' ? args.alt : null;
  const box: Record<string, number> = {};
  for (const key of ['x', 'y', 'w', 'h'] as const) if (isFiniteNumber(args[key])) box[key] = args[key];
  const base = kind === 'video' ? newVideo(ref, size) : newImage(ref, size, alt);
  // The given box goes through the same element rules as every other element (clamped geometry).
  const element = normalizeElement({ ...base, ...box });
  if (!element) throw new McpToolError('The picture could not be placed with this box.');
  // The slide may have gone while the file was read.
  if (!useDocumentStore.getState().doc?.content.slides.some((s) => s.id === slide.id))
    throw new McpToolError('The slide was deleted while the file was read.');
  useDocumentStore.getState().apply([{ type: 'addElements', slideId: slide.id, elements: [element] }], { select: slide.id, highlight: true });
  return { added: { id: element.id, kind: element.kind, x: element.x, y: element.y, w: element.w, h: element.h } };
}

async function newPresentation(args: Record<string, unknown>): Promise<unknown> {
  refuseIfUnsaved();
  if (typeof args.template === 'string') {
    if (!templateById(args.template)) throw new McpToolError(`Unknown template "${args.template}". See list_layouts_and_templates.`);
    await newPresentationFromTemplate(args.template, args.samples === true);
  } else {
    await newBlankPresentation();
  }
  if (typeof args.title === 'string' && args.title.trim() !== '') useDocumentStore.getState().setTitle(clampText(args.title.trim(), 200));
  return presentationSummary(documentSnapshot());
}

async function openPresentation(args: Record<string, unknown>): Promise<unknown> {
  refuseIfUnsaved();
  const path = typeof args.path === 'string' && isAbsolutePath(args.path) ? args.path : null;
  if (!path) throw new McpToolError(NOT_ABSOLUTE);
  let failure: OpenFailure | null = null;
  if (!(await openPresentationFile(path, undefined, (why) => (failure = why))))
    throw new McpToolError(
      failure ? openFailureForAiApp(path, failure) : `Could not open ${path}. It must be a PowerPoint file (.pptx, .ppsx, .potx, .pptm) that exists.`,
    );
  return presentationSummary(documentSnapshot());
}

/**
 * Without a path, a file whose import left items out is never written over: no one may be there to
 * answer a dialog, so the answer says why and which copy path to pass instead.
 */
async function savePresentation(args: Record<string, unknown>): Promise<unknown> {
  const doc = useDocumentStore.getState().doc;
  if (!doc) throw new McpToolError('No presentation is open.');
  const given = typeof args.path === 'string' && args.path.trim() !== '' ? args.path.trim() : null;
  const original = protectedOriginal(doc);
  const keepsItems = (path: string) =>
    `${path} holds items that could not be opened here (charts, SmartArt or embedded objects), and saving over it would remove them.`;
  if (original && given === null)
    throw new McpToolError(`${keepsItems(original)} Pass \`path\` to save a copy, for example ${editedCopyPath(original)}.`);
  let target = given ?? doc.filePath;
  if (!target) throw new McpToolError('This presentation has not been saved yet. Pass `path` (an absolute path ending in .pptx).');
  if (!isAbsolutePath(target)) throw new McpToolError(NOT_ABSOLUTE);
  if (!target.toLowerCase().endsWith('.pptx')) target += '.pptx';
  if (target === original && args.overwrite !== true)
    throw new McpToolError(`${keepsItems(original)} Save a copy under another path, or pass overwrite: true if the user wants to replace it.`);
  if (target !== doc.filePath && args.overwrite !== true && (await invokeCommand<boolean>('path_exists', { path: target })))
    throw new McpToolError(`${target} already exists. Pass overwrite: true to replace it.`);
  await saveDocumentToPath(target);
  return { saved: target, title: useDocumentStore.getState().doc?.title ?? doc.title };
}

export async function runMcpFileTool(name: string, args: Record<string, unknown>): Promise<unknown> {
  switch (name) {
    case 'insert_image':
      return insertImage(args);
    case 'new_presentation':
      return newPresentation(args);
    case 'open_presentation':
      return openPresentation(args);
    case 'save_presentation':
      return savePresentation(args);
    default:
      throw new McpToolError(`Unknown tool ${name}`);
  }
}
