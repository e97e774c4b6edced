// WebGL renderer of one canvas: compiles the shading program, keeps the ramp texture and draws frames.
import type { GradientSettings } from './settings';
import { gradientFrameInputs, type GradientPointer } from './frameInputs';
import { gradientRamp, rampKey, RAMP_SIZE } from './ramp';
import { gradientFragmentShader, gradientUniformKinds, gradientVertexShader } from './shaders';

export type GradientProgramState = 'pending' | 'ready' | 'failed';

export interface GradientRenderer {
  canvas: HTMLCanvasElement | OffscreenCanvas;
  /** True once drawing can start; never blocks when the browser links in the background. */
  ready(): boolean;
  /** True once the program has failed to link: the renderer will never draw. */
  failed(): boolean;
  render(settings: GradientSettings, time: number, pointer?: GradientPointer | null): void;
  dispose(loseContext?: boolean): void;
}

const COMPLETION_STATUS_KHR = 0x91b1;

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

  const parallel = gl.getExtension('KHR_parallel_shader_compile');
  const vs = gl.createShader(gl.VERTEX_SHADER);
  const fs = gl.createShader(gl.FRAGMENT_SHADER);
  const program = gl.createProgram();
  if (!vs || !fs || !program) {
    if (vs) gl.deleteShader(vs);
    if (fs) gl.deleteShader(fs);
    if (program) gl.deleteProgram(program);
    return null;
  }
  gl.shaderSource(vs, gradientVertexShader);
  gl.compileShader(vs);
  gl.shaderSource(fs, gradientFragmentShader);
  gl.compileShader(fs);
  gl.attachShader(program, vs);
  gl.attachShader(program, fs);
  gl.linkProgram(program);

  const ctx = gl;
  let state: GradientProgramState = 'pending';
  let disposed = false;
  let buffer: WebGLBuffer | null = null;
  let texture: WebGLTexture | null = null;
  let lastRamp: string | null = null;
  const locations = new Map<string, WebGLUniformLocation | null>();

  function finishSetup(wait: boolean): boolean {
    if (disposed) return false;
    if (state !== 'pending') return state === 'ready';
    if (!wait && parallel && !ctx.getProgramParameter(program!, COMPLETION_STATUS_KHR)) return false;
    if (!ctx.getProgramParameter(program!, ctx.LINK_STATUS)) {
      console.error(
        'gradient shader failed',
        ctx.getProgramInfoLog(program!),
        ctx.getShaderInfoLog(fs!),
        ctx.getShaderInfoLog(vs!),
      );
      state = 'failed';
      return false;
    }
    ctx.useProgram(program);
    buffer = ctx.createBuffer();
    ctx.bindBuffer(ctx.ARRAY_BUFFER, buffer);
    ctx.bufferData(ctx.ARRAY_BUFFER, new Float32Array([-1, -1, 1, -1, -1, 1, 1, 1]), ctx.STATIC_DRAW);
    const aPos = ctx.getAttribLocation(program!, 'a_pos');
    ctx.enableVertexAttribArray(aPos);
    ctx.vertexAttribPointer(aPos, 2, ctx.FLOAT, false, 0, 0);
    texture = ctx.createTexture();
    ctx.activeTexture(ctx.TEXTURE0);
    ctx.bindTexture(ctx.TEXTURE_2D, texture);
    ctx.texParameteri(ctx.TEXTURE_2D, ctx.TEXTURE_MIN_FILTER, ctx.LINEAR);
    ctx.texParameteri(ctx.TEXTURE_2D, ctx.TEXTURE_MAG_FILTER, ctx.LINEAR);
    ctx.texParameteri(ctx.TEXTURE_2D, ctx.TEXTURE_WRAP_S, ctx.CLAMP_TO_EDGE);
    ctx.texParameteri(ctx.TEXTURE_2D, ctx.TEXTURE_WRAP_T, ctx.CLAMP_TO_EDGE);
    ctx.uniform1i(ctx.getUniformLocation(program!, 'u_ramp'), 0);
    state = 'ready';
    return true;
  }

  function location(name: string): WebGLUniformLocation | null {
    if (!locations.has(name)) locations.set(name, ctx.getUniformLocation(program!, name));
    return locations.get(name) ?? null;
  }

  return {
    canvas,
    ready: () => finishSetup(false),
    failed: () => state === 'failed',
    render(settings, time, pointer) {
      if (!finishSetup(true)) return;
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
        const loc = location(name);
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
      ctx.deleteProgram(program);
      ctx.deleteShader(vs);
      ctx.deleteShader(fs);
      if (loseContext) ctx.getExtension('WEBGL_lose_context')?.loseContext();
    },
  };
}
