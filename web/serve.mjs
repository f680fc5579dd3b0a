// A small static server for the web build, on 127.0.0.1 only.
//   node web/serve.mjs SITE_DIR [PORT]
import { createServer } from 'node:http';
import { readFileSync, existsSync, statSync } from 'node:fs';
import { join, extname, normalize } from 'node:path';
import { fileURLToPath } from 'node:url';

const kTypes = { '.html': 'text/html', '.js': 'text/javascript', '.mjs': 'text/javascript',
                 '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.script': 'text/plain',
                 '.png': 'image/png' };

// Serves `site`, and each folder of `mounts` ({ '/test/': dir }) under its prefix. Port 0: any free one.
export function serve(site, port = 0, mounts = {}) {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    const prefix = Object.keys(mounts).find((p) => path.startsWith(p));
    const file = prefix ? join(mounts[prefix], path.slice(prefix.length))
                        : join(site, path === '/' ? 'index.html' : path);
    if (path.includes('..') || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': kTypes[extname(file)] || 'application/octet-stream',
                              'Cache-Control': 'no-store' });
    response.end(readFileSync(file));
  });
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const port = Number(process.argv[3] || 8018);
  await serve(process.argv[2], port);
  console.log(`serving ${process.argv[2]} on http://127.0.0.1:${port}/`);
}
