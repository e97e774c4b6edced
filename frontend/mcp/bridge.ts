// The editor's end of a tool call: the host's mcp-call event in, the mcp_reply command out.
import { toast } from 'sonner';
import { useDocumentStore, whenDeckWhole } from '../deck/store';
import { isRecord } from '../deck/textRules';
import { invokeCommand } from '../host/commands';
import { listenHost } from '../host/transport';
import { translate } from '../kit/i18n';
import { useUiStore } from '../kit/state/uiStore';
import { withoutFileContents } from '../pptx/export/failureText';
import { loadCatalog } from '../design/catalogLoader';
import { chunkLoader } from '../host/chunks';
import { documentSnapshot } from './snapshot';
import { McpToolError } from './toolError';

export interface McpReply {
  ok: boolean;
  text: string;
}

const WORKING_NOTICE_GAP_MS = 10_000;

// The tools look templates up in the catalog: both arrive with the first tool call.
export const loadMcpTools = chunkLoader(async () => {
  const [plan, files] = await Promise.all([import('./plan'), import('./fileTools'), loadCatalog()]);
  return { ...plan, ...files };
});

export async function runMcpTool(name: string, args: unknown, invoke: typeof invokeCommand = invokeCommand): Promise<McpReply> {
  const input: Record<string, unknown> = isRecord(args) ? args : {};
  try {
    const { NO_PRESENTATION, isPlannedTool, planMcpTool, runMcpFileTool } = await loadMcpTools();
    // A tool sees and writes only whole decks, never an opened file's first slide alone.
    await whenDeckWhole();
    if (isPlannedTool(name)) {
      await refuseMissingAssets(input, invoke);
      const snapshot = documentSnapshot();
      if (!snapshot && name !== 'get_presentation' && name !== 'list_layouts_and_templates') return { ok: false, text: NO_PRESENTATION };
      const plan = planMcpTool(name, input, snapshot);
      const store = useDocumentStore.getState();
      // One apply: one undo step, shown and highlighted at once.
      if (plan.ops.length > 0) store.apply(plan.ops, { select: plan.select, highlight: true });
      else if (plan.select) store.goTo(plan.select);
      if (plan.ops.length > 0 || plan.select) useUiStore.getState().openBackstage(null);
      return { ok: true, text: JSON.stringify(plan.result, null, 2) };
    }
    return { ok: true, text: JSON.stringify(await runMcpFileTool(name, input), null, 2) };
  } catch (error) {
    // A failure may quote file contents (a picture's data address); the AI app gets the text without them.
    return { ok: false, text: withoutFileContents(error instanceof Error ? error.message : String(error)) };
  }
}

/** Every asset reference an AI app names as a media source. */
export function assetSources(value: unknown, out: string[] = []): string[] {
  if (Array.isArray(value)) for (const item of value) assetSources(item, out);
  else if (isRecord(value))
    for (const [key, item] of Object.entries(value)) {
      if ((key === 'src' || key === 'poster') && typeof item === 'string' && item.startsWith('asset:')) out.push(item.slice(6));
      else assetSources(item, out);
    }
  return out;
}

/** A media source must name an asset that is stored; a made-up name would draw nothing and break export. */
async function refuseMissingAssets(args: Record<string, unknown>, invoke: typeof invokeCommand): Promise<void> {
  const names = [...new Set(assetSources(args))];
  if (names.length === 0) return;
  const missing = await invoke<string[]>('asset_missing', { names });
  if (missing.length > 0) throw new McpToolError(`No stored asset named ${missing.join(', ')}. Use insert_image to put a file on a slide.`);
}

export interface McpBridgeDeps {
  listen?: typeof listenHost;
  invoke?: typeof invokeCommand;
  notify?: (text: string) => void;
  now?: () => number;
}

/** Listens for tool calls, then tells the host the editor is ready. Returns the dispose function. */
export function startMcpBridge(deps: McpBridgeDeps = {}): () => void {
  const listen = deps.listen ?? listenHost;
  const invoke = deps.invoke ?? invokeCommand;
  const notify = deps.notify ?? ((text: string) => toast(text));
  const now = deps.now ?? Date.now;
  let disposed = false;
  let lastNotice: number | null = null;
  let unlisten: (() => void) | null = null;
  try {
    const off = listen('mcp-call', (payload) => {
      const call = isRecord(payload) ? payload : {};
      const name = typeof call.name === 'string' ? call.name : '';
      if (!name.startsWith('get_') && !name.startsWith('list_')) {
        const at = now();
        if (lastNotice === null || at - lastNotice > WORKING_NOTICE_GAP_MS) {
          lastNotice = at;
          notify(translate('mcp.working'));
        }
      }
      void runMcpTool(name, call.args ?? {}, invoke).then((reply) =>
        invoke('mcp_reply', { id: call.id, ok: reply.ok, text: reply.text }).catch(() => {}),
      );
    });
    if (disposed) off();
    else unlisten = off;
  } catch {
    return () => {
      disposed = true;
    };
  }
  invoke('mcp_ready').catch(() => {});
  return () => {
    disposed = true;
    unlisten?.();
    unlisten = null;
  };
}
