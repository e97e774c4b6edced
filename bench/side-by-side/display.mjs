// A private virtual display whose screen the bench can read as a file (see screen.mjs).
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { openScreen } from './screen.mjs';

/** Starts Xvfb on a free display number; `cpus` pins it like the programs it draws for. */
export async function startDisplay({ width = 1920, height = 1080, cpus = null } = {}) {
  const fbdir = fs.mkdtempSync(path.join(fs.existsSync('/dev/shm') ? '/dev/shm' : os.tmpdir(), 'bench-screen-'));
  const args = ['-displayfd', '3', '-screen', '0', `${width}x${height}x24`, '-fbdir', fbdir, '-nolisten', 'tcp'];
  const server = cpus ? spawn('taskset', ['-c', cpus, 'Xvfb', ...args], { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] }) : spawn('Xvfb', args, { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  const number = await new Promise((resolve, reject) => {
    let text = '';
    server.stdio[3].on('data', (d) => {
      text += d;
      if (text.includes('\n')) resolve(text.trim());
    });
    server.once('exit', (code) => reject(new Error(`Xvfb ended (${code}) before it chose a display`)));
  });
  const screen = openScreen(fbdir);
  return {
    display: `:${number}`,
    screen,
    async stop() {
      screen.close();
      server.kill('SIGTERM');
      await new Promise((r) => (server.exitCode !== null ? r() : server.once('exit', r)));
      fs.rmSync(fbdir, { recursive: true, force: true });
    },
  };
}
