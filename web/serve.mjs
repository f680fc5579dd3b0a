// A small static server for the web build, on 127.0.0.1 only.
//   node web/serve.mjs SITE_DIR [PORT] [LEADERBOARD_URL]
// With a leaderboard's address, /api/v1/ is passed on to that service, so that the page reaches
// it from its own origin.
// Text and WebAssembly go out compressed (brotli where the browser takes it, else gzip), each
// file with a tag of its content: a browser keeps what it fetched and asks again only whether it
// changed, which costs a few hundred bytes instead of the file.
import { createServer, request as httpRequest } from 'node:http';
import { readFileSync, readdirSync, existsSync, statSync } from 'node:fs';
import { join, extname, normalize } from 'node:path';
import { fileURLToPath } from 'node:url';
import { createHash } from 'node:crypto';
import { brotliCompressSync, gzipSync, constants } from 'node:zlib';

const kTypes = { '.html': 'text/html', '.js': 'text/javascript', '.mjs': 'text/javascript',
                 '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.script': 'text/plain',
                 '.png': 'image/png', '.webmanifest': 'application/manifest+json', '.json': 'application/json' };
// PNG and the packed assets (PNG and MP3) are compressed already: a second pass saves little.
const kCompressed = new Set(['.html', '.js', '.mjs', '.wasm', '.webmanifest', '.json', '.script']);

// The bodies a file goes out as, by encoding, made once for each version of the file.
const cache = new Map();
export function bodies(file) {
  const { mtimeMs, size } = statSync(file);
  const key = `${file}:${mtimeMs}:${size}`;
  if (!cache.has(key)) {
    const raw = readFileSync(file);
    const entry = { tag: '"' + createHash('sha256').update(raw).digest('base64url').slice(0, 22) + '"', raw };
    if (kCompressed.has(extname(file))) {
      entry.br = brotliCompressSync(raw, { params: { [constants.BROTLI_PARAM_QUALITY]: 11,
                                                     [constants.BROTLI_PARAM_SIZE_HINT]: raw.length } });
      entry.gzip = gzipSync(raw, { level: 9 });
    }
    cache.set(key, entry);
  }
  return cache.get(key);
}

function encodingFor(request, entry) {
  const accepted = String(request.headers['accept-encoding'] || '');
  if (entry.br && /\bbr\b/.test(accepted)) return 'br';
  if (entry.gzip && /\bgzip\b/.test(accepted)) return 'gzip';
  return 'raw';
}

// Passes a request on to the leaderboard service as it came, and its answer back; a service that
// does not answer is a 502.
function passOn(request, response, service) {
  const target = new URL(request.url, service);
  const headers = { ...request.headers, host: target.host };
  const out = httpRequest(target, { method: request.method, headers }, (answer) => {
    response.writeHead(answer.statusCode, answer.headers);
    answer.pipe(response);
  });
  out.on('error', (error) => {
    console.error(`serve: ${target}: ${error.message}`);
    if (!response.headersSent) response.writeHead(502, { 'Content-Type': 'application/json' });
    response.end('{"error": "the leaderboard does not answer"}');
  });
  request.pipe(out);
}

// Serves `site`, and each folder of `mounts` ({ '/test/': dir }) under its prefix. Port 0: any
// free one. `service`: the leaderboard's address, for /api/v1/.
export function serve(site, port = 0, mounts = {}, service = '') {
  // Compressed ahead, so that no first request waits seconds for brotli.
  for (const name of readdirSync(site)) {
    if (statSync(join(site, name)).isFile()) bodies(join(site, name));
  }
  const server = createServer((request, response) => {
    if (service && request.url.startsWith('/api/v1/')) {
      passOn(request, response, service);
      return;
    }
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    const prefix = Object.keys(mounts).find((p) => path.startsWith(p));
    const file = prefix ? join(mounts[prefix], path.slice(prefix.length))
                        : join(site, path === '/' ? 'index.html' : path);
    if (path.includes('..') || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    const entry = bodies(file);
    // Names stay the same from build to build: always ask whether the copy kept is still current.
    const headers = { 'Content-Type': kTypes[extname(file)] || 'application/octet-stream',
                      'Cache-Control': 'no-cache', 'ETag': entry.tag, 'Vary': 'Accept-Encoding' };
    if (request.headers['if-none-match'] === entry.tag) {
      response.writeHead(304, headers).end();
      return;
    }
    const encoding = encodingFor(request, entry);
    if (encoding !== 'raw') headers['Content-Encoding'] = encoding;
    const body = entry[encoding];
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
  });
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const port = Number(process.argv[3] || 8018);
  const service = process.argv[4] || '';
  await serve(process.argv[2], port, {}, service);
  console.log(`serving ${process.argv[2]} on http://127.0.0.1:${port}/` + (service ? `, /api/v1/ from ${service}` : ''));
}
