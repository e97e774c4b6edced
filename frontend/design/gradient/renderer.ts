// WebGL renderer of one canvas: compiles the shading programs, keeps the ramp texture and draws frames.
import { gradientLookIndex, type GradientSettings } from './settings';
import { gradientFrameInputs, type GradientPointer } from './frameInputs';
import { gradientRamp, rampKey, RAMP_SIZE } from './ramp';
import { gradientFragmentShader, gradientUniformKinds, gradientVertexShader } from './shaders';

export type GradientProgramState = 'pending' | 'ready' | 'failed';

export interface GradientRenderer {
  canvas: HTMLCanvasElement | OffscreenCanvas;
  /**
   * True once drawing of the settings' look (else of the last look asked for) can start; never
   * blocks when the browser links in the background.
   */
  ready(settings?: GradientSettings): boolean;
  /** True once a program has failed to link: the renderer will never draw. */
  failed(): boolean;
  render(settings: GradientSettings, time: number, pointer?: GradientPointer | null): void;
  dispose(loseContext?: boolean): void;
}

const COMPLETION_STATUS_KHR = 0x91b1;
const A_POS = 0;
/** The look whose program is compiled with the renderer, before any settings are known. */
const FIRST_LOOK = gradientLookIndex('silk');

interface LookProgram {
  program: WebGLProgram;
  fs: WebGLShader;
  linked: boolean;
  locations: Map<string, WebGLUniformLocation | null>;
}

export function createGradientRenderer(canvas: HTMLCanvasElement | OffscreenCanvas): GradientRenderer | null {
  let gl: WebGLRenderingContext | null = null;
  try {
    gl = canvas.getContext('webgl', {
      alpha: false,
      antialias: false,
      powerPreference: 'high-performance',
    }) as WebGLRenderingContext | null;
  } catch {
    gl = null;
  }
  if (!gl || gl.isContextLost()) return null;
  const ctx = gl;

  const parallel = ctx.getExtension('KHR_parallel_shader_compile');
  const vs = ctx.createShader(ctx.VERTEX_SHADER);
  if (!vs) return null;
  ctx.shaderSource(vs, gradientVertexShader);
  ctx.compileShader(vs);

  const programs = new Map<number, LookProgram>();
  let failedLink = false;
  let disposed = false;
  let buffer: WebGLBuffer | null = null;
  let texture: WebGLTexture | null = null;
  let lastRamp: string | null = null;
  let current: LookProgram | null = null;
  let lastLook = FIRST_LOOK;

  // Starts compiling and linking the look's program; null when an object cannot be created.
  function start(look: number): LookProgram | null {
    const existing = programs.get(look);
    if (existing) return existing;
    const fs = ctx.createShader(ctx.FRAGMENT_SHADER);
    const program = ctx.createProgram();
    if (!fs || !program) {
      if (fs) ctx.deleteShader(fs);
      if (program) ctx.deleteProgram(program);
      return null;
    }
    ctx.shaderSource(fs, gradientFragmentShader(look));
    ctx.compileShader(fs);
    ctx.attachShader(program, vs!);
    ctx.attachShader(program, fs);
    ctx.bindAttribLocation(program, A_POS, 'a_pos');
    ctx.linkProgram(program);
    const entry: LookProgram = { program, fs, linked: false, locations: new Map() };
    programs.set(look, entry);
    return entry;
  }

  function setUpShared(): void {
    if (buffer) return;
    buffer = ctx.createBuffer();
    ctx.bindBuffer(ctx.ARRAY_BUFFER, buffer);
    ctx.bufferData(ctx.ARRAY_BUFFER, new Float32Array([-1, -1, 1, -1, -1, 1, 1, 1]), ctx.STATIC_DRAW);
    ctx.enableVertexAttribArray(A_POS);
    ctx.vertexAttribPointer(A_POS, 2, ctx.FLOAT, false, 0, 0);
    texture = ctx.createTexture();
    ctx.activeTexture(ctx.TEXTURE0);
    ctx.bindTexture(ctx.TEXTURE_2D, texture);
    ctx.texParameteri(ctx.TEXTURE_2D, ctx.TEXTURE_MIN_FILTER, ctx.LINEAR);
    ctx.texParameteri(ctx.TEXTURE_2D, ctx.TEXTURE_MAG_FILTER, ctx.LINEAR);
    ctx.texParameteri(ctx.TEXTURE_2D, ctx.TEXTURE_WRAP_S, ctx.CLAMP_TO_EDGE);
    ctx.texParameteri(ctx.TEXTURE_2D, ctx.TEXTURE_WRAP_T, ctx.CLAMP_TO_EDGE);
  }

  /** Finishes the set-up of the look's program; false while it links (without waiting) or when it failed. */
  function finishSetup(look: number, wait: boolean): boolean {
    if (disposed || failedLink) return false;
    lastLook = look;
    const entry = start(look);
    if (!entry) return false;
    if (entry.linked) return true;
    if (!wait && parallel && !ctx.getProgramParameter(entry.program, COMPLETION_STATUS_KHR)) return false;
    if (!ctx.getProgramParameter(entry.program, ctx.LINK_STATUS)) {
      console.error(
        'gradient shader failed',
        ctx.getProgramInfoLog(entry.program),
        ctx.getShaderInfoLog(entry.fs),
        ctx.getShaderInfoLog(vs!),
      );
      failedLink = true;
      return false;
    }
    setUpShared();
    ctx.useProgram(entry.program);
    current = entry;
    ctx.uniform1i(ctx.getUniformLocation(entry.program, 'u_ramp'), 0);
    entry.linked = true;
    return true;
  }

  function location(entry: LookProgram, name: string): WebGLUniformLocation | null {
    if (!entry.locations.has(name)) entry.locations.set(name, ctx.getUniformLocation(entry.program, name));
    return entry.locations.get(name) ?? null;
  }

  if (!start(FIRST_LOOK)) {
    ctx.deleteShader(vs);
    return null;
  }

  return {
    canvas,
    ready: (settings) => finishSetup(settings ? gradientLookIndex(settings.look) : lastLook, false),
    failed: () => failedLink,
    render(settings, time, pointer) {
      const look = gradientLookIndex(settings.look);
      if (!finishSetup(look, true)) return;
      const entry = programs.get(look)!;
      if (current !== entry) {
        ctx.useProgram(entry.program);
        current = entry;
      }
      const width = canvas.width;
      const height = canvas.height;
      ctx.viewport(0, 0, width, height);
      const key = rampKey(settings.stops, settings.space, settings.bias, settings.steps);
      if (key !== lastRamp) {
        const bytes = gradientRamp(settings.stops, settings.space, settings.bias, settings.steps);
        ctx.bindTexture(ctx.TEXTURE_2D, texture);
        ctx.texImage2D(ctx.TEXTURE_2D, 0, ctx.RGBA, RAMP_SIZE, 1, 0, ctx.RGBA, ctx.UNSIGNED_BYTE, bytes);
        lastRamp = key;
      }
      const inputs = gradientFrameInputs(settings, width, height, time, pointer) as unknown as Record<string, number | number[]>;
      for (const [name, kind] of Object.entries(gradientUniformKinds)) {
        const loc = location(entry, name);
        if (!loc) continue;
        const value = inputs[name];
        const v = value as number[];
        switch (kind) {
          case '1f': ctx.uniform1f(loc, value as number); break;
          case '2f': ctx.uniform2f(loc, v[0], v[1]); break;
          case '3f': ctx.uniform3f(loc, v[0], v[1], v[2]); break;
          case '4f': ctx.uniform4f(loc, v[0], v[1], v[2], v[3]); break;
          case '1fv': ctx.uniform1fv(loc, v); break;
          case '2fv': ctx.uniform2fv(loc, v); break;
          case '3fv': ctx.uniform3fv(loc, v); break;
        }
      }
      ctx.drawArrays(ctx.TRIANGLE_STRIP, 0, 4);
    },
    dispose(loseContext = true) {
      if (disposed) return;
      disposed = true;
      if (texture) ctx.deleteTexture(texture);
      if (buffer) ctx.deleteBuffer(buffer);
      for (const entry of programs.values()) {
        ctx.deleteProgram(entry.program);
        ctx.deleteShader(entry.fs);
      }
      ctx.deleteShader(vs);
      if (loseContext) ctx.getExtension('WEBGL_lose_context')?.loseContext();
    },
  };
}
