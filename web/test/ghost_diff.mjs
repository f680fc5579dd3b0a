// Two drag-race ghosts (dragghost.bin) compared frame by frame: how far apart the rider's parts
// are drawn, by the largest difference of x, y and rotation over all parts and frames.
//   node web/test/ghost_diff.mjs build-web/test-out/desktop-dragghost.bin DATA_DIR/dragghost.bin
import { readFileSync } from 'node:fs';

// The ghost's file: a tag, version, part count, record time and frame count, then three
// little-endian floats (x, y, rotation) per part and frame.
function ghost(file) {
  const bytes = readFileSync(file);
  const parts = bytes.readUInt16LE(6), ms = Number(bytes.readBigInt64LE(8)), count = bytes.readUInt32LE(16);
  const pose = (frame, part, i) => bytes.readFloatLE(20 + ((frame * parts + part) * 3 + i) * 4);
  return { parts, ms, count, pose };
}

const [a, b] = process.argv.slice(2, 4).map(ghost);
console.log(`record ${a.ms} ms and ${b.ms} ms, ${a.count} and ${b.count} frames`);
const frames = Math.min(a.count, b.count);
let firstApart = -1;
for (const [i, name] of ['x', 'y', 'rotation'].entries()) {
  const byPart = [];
  for (let part = 0; part < a.parts; ++part) {
    let most = 0;
    for (let f = 0; f < frames; ++f) {
      const d = Math.abs(a.pose(f, part, i) - b.pose(f, part, i));
      if (d > 0 && (firstApart < 0 || f < firstApart)) firstApart = f;
      most = Math.max(most, d);
    }
    byPart.push(most.toPrecision(3));
  }
  console.log(`${name}: the largest difference by part ${byPart.join(', ')}`);
}
console.log(firstApart < 0 ? 'the same in every frame' : `first apart in frame ${firstApart}`);
