// The in-page half of the gradient benches, shared by both engines: run in the page, it puts one
// canvas at the live size cap, its renderer and a one-colour baseline program on window.gradientBench.
export function installBench() {
  const { gradient } = window;
  const [width, height] = gradient.gradientCanvasSize(1920, 1080, 2);
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  const renderer = gradient.createGradientRenderer(canvas);
  // Reading one pixel back waits until the GPU has finished the frame.
  const probe = document.createElement('canvas').getContext('2d', { willReadFrequently: true });
  const finish = (source) => {
    probe.drawImage(source, 0, 0, 1, 1, 0, 0, 1, 1);
    probe.getImageData(0, 0, 1, 1);
  };
  const measure = (draw, source, budgetMs) => {
    for (let i = 0; i < 2; i++) { draw(i); finish(source); }
    let frames = 0;
    const start = performance.now();
    while (frames < 3 || performance.now() - start < budgetMs) {
      draw(frames);
      finish(source);
      frames++;
    }
    return (frames * 1000) / (performance.now() - start);
  };

  const base = document.createElement('canvas');
  base.width = width;
  base.height = height;
  const gl = base.getContext('webgl', { alpha: false, antialias: false });
  const shader = (type, src) => { const s = gl.createShader(type); gl.shaderSource(s, src); gl.compileShader(s); return s; };
  const program = gl.createProgram();
  gl.attachShader(program, shader(gl.VERTEX_SHADER, 'attribute vec2 a;void main(){gl_Position=vec4(a,0.,1.);}'));
  gl.attachShader(program, shader(gl.FRAGMENT_SHADER, 'precision highp float;uniform float t;void main(){gl_FragColor=vec4(fract(t),0.5,0.5,1.);}'));
  gl.linkProgram(program);
  gl.useProgram(program);
  gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
  gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([-1, -1, 1, -1, -1, 1, 1, 1]), gl.STATIC_DRAW);
  gl.enableVertexAttribArray(0);
  gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 0, 0);
  const tLoc = gl.getUniformLocation(program, 't');
  gl.viewport(0, 0, width, height);

  window.gradientBench = {
    width,
    height,
    looks: gradient.gradientLooks.map((look) => look.id),
    baseline: (budgetMs) => measure((i) => { gl.uniform1f(tLoc, i * 0.01); gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4); }, base, budgetMs),
    look: (id, budgetMs) => {
      const settings = gradient.normalizeGradient({ look: id });
      // The first frame links the look's program; linking is not part of the rate.
      renderer.render(settings, 3);
      if (renderer.failed()) throw new Error(`the ${id} program failed to link`);
      return measure((i) => renderer.render(settings, 3 + i / 60), canvas, budgetMs);
    },
  };
  return { width, height, looks: window.gradientBench.looks };
}
