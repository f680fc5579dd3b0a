// What a first visit downloads, file by file: each file's size and what the bundled server
// sends of it (brotli where it compresses).
//   node web/bytes.mjs SITE_DIR
import { readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { bodies } from './serve.mjs';

const site = process.argv[2];
const rows = readdirSync(site).filter((name) => statSync(join(site, name)).isFile()).sort();
let raw = 0, sent = 0;
console.log('file                     bytes     on the wire');
for (const name of rows) {
  const entry = bodies(join(site, name));
  const wire = (entry.br || entry.raw).length;
  raw += entry.raw.length;
  sent += wire;
  console.log(`${name.padEnd(22)} ${String(entry.raw.length).padStart(9)} ${String(wire).padStart(12)}`);
}
console.log(`${'all'.padEnd(22)} ${String(raw).padStart(9)} ${String(sent).padStart(12)}`);
