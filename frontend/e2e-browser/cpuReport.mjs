// Loaded into each check file's process by run.mjs: on exit, writes the CPU seconds the process and
// the children it waited for (the browsers it started) used, to the descriptor run.mjs reads.
import { existsSync, readFileSync, writeSync } from 'node:fs';

const descriptor = Number(process.env.TESSARON_CPU_REPORT_FD);
if (Number.isInteger(descriptor) && existsSync('/proc/self/stat')) {
  process.once('exit', () => {
    // utime, stime, cutime, cstime in Linux's usual 100 ticks a second.
    const fields = readFileSync('/proc/self/stat', 'utf8').split(') ')[1].split(' ');
    const ticks = [11, 12, 13, 14].reduce((sum, i) => sum + Number(fields[i]), 0);
    try {
      writeSync(descriptor, `${ticks / 100}\n`);
    } catch {
      // run.mjs is gone: nobody to tell.
    }
  });
}
