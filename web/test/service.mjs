// The native build's leaderboard service, started for the browser test on 127.0.0.1 and a free
// port with a data folder of its own, removed when it stops.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export async function startService(executable) {
  const data = mkdtempSync(join(tmpdir(), 'quorvane-board-'));
  const service = spawn(executable, ['--port', '0', '--data', data], { stdio: ['ignore', 'pipe', 'inherit'] });
  const exited = new Promise((resolve) => service.once('exit', resolve));
  const url = await new Promise((resolve, reject) => {
    let said = '';
    service.stdout.on('data', (chunk) => {
      said += chunk.toString('utf8');
      const listening = said.match(/listening on ([\d.]+):(\d+)/);
      if (listening) resolve(`http://${listening[1]}:${listening[2]}`);
    });
    service.once('exit', (code) => reject(new Error(`${executable} ended (${code}) before it listened: ${said}`)));
    service.once('error', reject);
  });
  return {
    url,
    async get(path) {
      const response = await fetch(url + path);
      return { status: response.status, body: await response.json() };
    },
    async post(path, body) {
      const response = await fetch(url + path, { method: 'POST', headers: { 'Content-Type': 'application/json' },
                                                  body: JSON.stringify(body) });
      return { status: response.status, body: await response.json() };
    },
    async stop() {
      service.kill('SIGTERM');
      await exited;
      rmSync(data, { recursive: true, force: true });
    },
  };
}
