// Plays the web build in Debian's headless chromium, driven over its remote debugging pipe:
// the game starts and reaches the menu, the perfect bot races level 1, bingo follows, and a
// reload finds the saved record with the race's prize money in it. At a phone's landscape size
// and at a desktop size; at the phone's size the offline worker then starts the game without a
// network. Before that, the start: the loading screen on a slow line, the card a browser without
// WebAssembly or a blocked download shows, and, upright, the card asking to turn the phone with
// the game waiting behind it. Last, the online leaderboard against the native build's service,
// which the page's server passes /api/v1/ on to: a name chosen on the name screen, a drag-race
// record by the bot submitted and read back in the top ten, the native replay having accepted the
// browser's run. Screenshots go to the output folder.
//   node web/test/run.mjs SITE_DIR [OUT_DIR] [LEADERBOARD_EXECUTABLE] [NATIVE_GAME]
import { spawn, execFile, execFileSync } from 'node:child_process';
import { mkdtempSync, writeFileSync, mkdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { serve } from '../serve.mjs';
import { startService } from './service.mjs';

const site = process.argv[2];
const out = process.argv[3] || join(site, '..', 'test-out');
const here = dirname(fileURLToPath(import.meta.url));
const execFileAsync = promisify(execFile);
const nativeGame = process.argv[5];  // the native game, for the race's frame times beside the browser's
const kPhone = { name: 'phone', width: 844, height: 390, scale: 3, mobile: true };
const kUpright = { name: 'upright', width: 390, height: 844, scale: 3, mobile: true };
const kSizes = [kPhone, { name: 'desktop', width: 1280, height: 800, scale: 1, mobile: false }];
// A slow phone line: 1.6 Mbit/s down, 150 ms away.
const kSlowLine = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 };

function fail(message) {
  throw new Error(message);
}

// Chromium's DevTools protocol over --remote-debugging-pipe: NUL-terminated JSON both ways.
class Browser {
  constructor() {
    this.profile = mkdtempSync(join(tmpdir(), 'quorvane-chromium-'));
    // WebGL draws with chromium's own software renderer (SwiftShader behind ANGLE).
    const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                  '--disable-background-networking', '--disable-component-update', '--disable-sync',
                  '--remote-debugging-pipe', '--user-data-dir=' + this.profile];
    if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
    const chromium = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
    this.process = spawn(chromium, args, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    this.process.stderr.on('data', () => {});
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    let buffer = '';
    this.process.stdio[4].on('data', (chunk) => {
      buffer += chunk.toString('utf8');
      for (let end; (end = buffer.indexOf('\0')) >= 0; buffer = buffer.slice(end + 1)) {
        this.receive(JSON.parse(buffer.slice(0, end)));
      }
    });
  }

  receive(message) {
    if (message.id && this.pending.has(message.id)) {
      const { resolve, reject } = this.pending.get(message.id);
      this.pending.delete(message.id);
      if (message.error) reject(new Error(JSON.stringify(message.error)));
      else resolve(message.result);
      return;
    }
    for (const listener of this.listeners) listener(message);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    this.process.stdio[3].write(JSON.stringify({ id, method, params, sessionId }) + '\0');
    return new Promise((resolve, reject) => this.pending.set(id, { resolve, reject }));
  }

  // Chromium writes its profile until it has exited: wait for that before removing it.
  async close() {
    const exited = new Promise((resolve) => this.process.once('exit', resolve));
    this.send('Browser.close').catch(() => {});
    if (this.process.exitCode === null && this.process.signalCode === null) {
      await Promise.race([exited, sleep(5000)]);
    }
    if (this.process.exitCode === null && this.process.signalCode === null) this.process.kill('SIGKILL');
    rmSync(this.profile, { recursive: true, force: true, maxRetries: 5 });
  }
}

// One tab, with its console lines kept in order.
class Page {
  static async open(browser, size) {
    // A context of its own: storage starts empty, as for a new player.
    const { browserContextId } = await browser.send('Target.createBrowserContext');
    const { targetId } = await browser.send('Target.createTarget', { url: 'about:blank', browserContextId });
    const { sessionId } = await browser.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(browser, sessionId);
    page.targetId = targetId;
    // Downloads are kept (named by their id) so that the test sees what the game offered.
    await browser.send('Browser.setDownloadBehavior',
                       { behavior: 'allowAndName', browserContextId, downloadPath: join(out, 'downloads'),
                         eventsEnabled: true });
    await page.send('Runtime.enable');
    await page.send('Page.enable');
    await page.send('Emulation.setDeviceMetricsOverride',
                    { width: size.width, height: size.height, deviceScaleFactor: size.scale, mobile: size.mobile });
    if (size.mobile) await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    return page;
  }

  constructor(browser, sessionId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.lines = [];
    this.arrivals = [];  // when each line came, by the wall clock
    this.waiters = [];
    this.downloads = [];  // the file names offered
    browser.listeners.push((message) => {
      if (message.method === 'Browser.downloadWillBegin') this.downloads.push(message.params.suggestedFilename);
      if (message.sessionId !== sessionId) return;
      if (message.method === 'Runtime.consoleAPICalled') {
        const text = message.params.args.map((a) => a.value ?? a.description ?? '').join(' ');
        this.lines.push(text);
        this.arrivals.push(Date.now());
        if (process.env.QUORVANE_WEB_VERBOSE) console.log('  console: ' + text);
        this.waiters = this.waiters.filter((w) => !w());
      } else if (message.method === 'Runtime.exceptionThrown') {
        this.lines.push('exception: ' + JSON.stringify(message.params.exceptionDetails));
      }
    });
  }

  send(method, params = {}) {
    return this.browser.send(method, params, this.sessionId);
  }

  close() {
    return this.browser.send('Target.closeTarget', { targetId: this.targetId });
  }

  async navigate(url) {
    this.lines = [];
    this.arrivals = [];
    await this.send('Page.navigate', { url });
  }

  // The first console line (from `from` on) that matches, within the time given.
  waitFor(pattern, seconds, from = 0) {
    return new Promise((resolve, reject) => {
      const check = () => {
        const line = this.lines.slice(from).find((l) => pattern.test(l));
        if (line !== undefined) resolve(line);
        return line !== undefined;
      };
      if (check()) return;
      this.waiters.push(check);
      setTimeout(() => reject(new Error(`no console line ${pattern} in ${seconds} s; saw:\n  ` +
                                        this.lines.slice(-30).join('\n  '))), seconds * 1000);
    });
  }

  async screenshot(file) {
    const { data } = await this.send('Page.captureScreenshot', { format: 'png' });
    writeFileSync(file, Buffer.from(data, 'base64'));
    console.log('  screenshot ' + file);
  }

  // A tap at a point of the 480 x 320 game, through the letterbox: a finger on a phone, the
  // mouse on a desktop.
  async tap(size, x, y) {
    const scale = Math.min(size.width / 480, size.height / 320);
    const point = { x: (size.width - 480 * scale) / 2 + x * scale, y: (size.height - 320 * scale) / 2 + y * scale };
    if (size.mobile) {
      await this.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
      await sleep(100);
      await this.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    } else {
      const click = { ...point, button: 'left', clickCount: 1 };
      await this.send('Input.dispatchMouseEvent', { type: 'mousePressed', ...click });
      await sleep(100);
      await this.send('Input.dispatchMouseEvent', { type: 'mouseReleased', ...click });
    }
  }

  // Whether the page's element of that id is shown.
  shown(id) {
    return this.evaluate(`(() => { const e = document.getElementById('${id}');
        return !!e && !e.hidden && getComputedStyle(e).display !== 'none'; })()`);
  }

  async evaluate(expression) {
    const { result, exceptionDetails } = await this.send('Runtime.evaluate',
                                                         { expression, awaitPromise: true, returnByValue: true });
    if (exceptionDetails) throw new Error(JSON.stringify(exceptionDetails));
    return result.value;
  }
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The start at a size: the loading screen on a slow line until the game runs, and the error
// card when the browser has no WebAssembly or the WebAssembly cannot be downloaded.
async function startAt(browser, base, size) {
  console.log(`web test: the start at ${size.name} ${size.width}x${size.height}`);
  const shot = (page, name) => page.screenshot(join(out, `${size.name}-0-${name}.png`));
  const slow = await Page.open(browser, size);
  await slow.send('Network.enable');
  await slow.send('Network.emulateNetworkConditions', kSlowLine);
  const began = Date.now();
  await slow.navigate(`${base}/?seed=1&offline`);
  await sleep(4000);
  if (!(await slow.shown('loading'))) fail(`${size.name}: no loading screen on a slow line`);
  const bar = await slow.evaluate(`document.querySelector('#bar div').style.width`);
  const said = await slow.evaluate(`document.getElementById('loading-text').textContent`);
  console.log(`  loading: the bar at ${bar}, "${said}"`);
  await shot(slow, 'loading');
  await slow.waitFor(/^Default settings created$/, 120);
  for (let tries = 0; (await slow.shown('loading')) && tries < 50; ++tries) await sleep(100);
  if (await slow.shown('loading')) fail(`${size.name}: the loading screen stays over the game`);
  console.log(`  at 1.6 Mbit/s the game runs after ${((Date.now() - began) / 1000).toFixed(1)} s`);
  await slow.close();

  const cases = [
    { name: 'no-webassembly', title: /cannot run the game/,
      prepare: (page) => page.send('Page.addScriptToEvaluateOnNewDocument', { source: 'delete window.WebAssembly;' }) },
    { name: 'blocked-wasm', title: /could not be downloaded/,
      prepare: async (page) => {
        await page.send('Network.enable');
        await page.send('Network.setBlockedURLs', { urls: ['*quorvane.wasm*'] });
      } },
  ];
  for (const c of cases) {
    const page = await Page.open(browser, size);
    await c.prepare(page);
    await page.navigate(`${base}/?seed=1&offline`);
    const line = await page.waitFor(/^start: /, 30);
    if (!c.title.test(line)) fail(`${size.name} ${c.name}: ${line}`);
    if (!(await page.shown('error'))) fail(`${size.name} ${c.name}: the error card is not shown`);
    if (await page.shown('loading')) fail(`${size.name} ${c.name}: the loading screen stays over the card`);
    console.log(`  ${c.name}: ${line}`);
    await shot(page, c.name);
    await page.close();
  }
}

// Upright the card asks to turn the phone and the game waits behind it: the splash (six seconds
// long) and the menu do not come until the phone is turned.
async function uprightAt(browser, base) {
  const size = kUpright;
  console.log(`web test: upright ${size.width}x${size.height}`);
  const page = await Page.open(browser, size);
  await page.navigate(`${base}/?seed=1&offline`);
  await page.waitFor(/^Default settings created$/, 60);
  if (!(await page.shown('turn'))) fail('upright: no card asking to turn the phone');
  await sleep(9000);
  await page.screenshot(join(out, `${size.name}-1-turn.png`));
  if (page.lines.some((l) => l === 'scene: menu')) fail('upright: the game went on behind the card');
  await page.send('Emulation.setDeviceMetricsOverride',
                  { width: kPhone.width, height: kPhone.height, deviceScaleFactor: kPhone.scale, mobile: true });
  await page.waitFor(/^scene: menu$/, 30);
  if (await page.shown('turn')) fail('upright: the card stays after the phone is turned');
  console.log('  the card asked to turn the phone and the splash waited; turned, the menu came');
  await page.close();
}

// The manifest parses, the offline worker is active, and with the network off a reload plays
// to the menu.
async function offlineAt(page, base, size) {
  const { errors, data } = await page.send('Page.getAppManifest');
  if (errors.length || !data) fail(`${size.name}: the manifest: ${JSON.stringify(errors)}`);
  const manifest = JSON.parse(data);
  const icons = manifest.icons.map((icon) => icon.sizes).join(', ');
  console.log(`  manifest: ${manifest.name}, ${manifest.display}, ${manifest.orientation}, icons ${icons}`);
  const worker = await page.evaluate(`navigator.serviceWorker.ready.then((r) => r.active && r.active.state)`);
  if (worker !== 'activated') fail(`${size.name}: the offline worker is ${worker}`);
  const cache = await page.evaluate(`caches.keys().then((names) => names.join(', '))`);
  await page.send('Network.enable');
  await page.send('Network.emulateNetworkConditions',
                  { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  await page.navigate(`${base}/?seed=1&offline`);
  await page.waitFor(/^scene: menu$/, 60);
  await sleep(1500);
  await page.screenshot(join(out, `${size.name}-5-offline-menu.png`));
  console.log(`  offline: the worker ${worker} with the cache ${cache}; a reload without a network reached the menu`);
  await page.send('Network.emulateNetworkConditions',
                  { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
}

// The race's frames in a `frame times by scene` line: those of level 1's scene, from the frame
// that builds it to the last before the next scene (the result sheet and photo finish included).
function raceFrames(line) {
  const m = line.match(/level1 (\d+)-(\d+) longest ([\d.]+) ms \(frame (\d+)\), (\d+) over/);
  if (!m) fail(`no race in "${line}"`);
  return { first: Number(m[1]), last: Number(m[2]), longestMs: Number(m[3]), at: Number(m[4]), stalls: Number(m[5]) };
}

// The native build over the same script, just after the browser's run, for "no more than twice the
// native build's longest race frame". Only reported: frame times are no pass or fail on a shared machine.
async function reportRaceFrames(line) {
  const race = raceFrames(line);
  let said = `  race (frames ${race.first}-${race.last}): longest ${race.longestMs} ms (frame ${race.at}), ` +
             `${race.stalls} over 50 ms`;
  if (nativeGame) {
    const data = mkdtempSync(join(tmpdir(), 'quorvane-native-'));
    const { stdout } = await execFileAsync(nativeGame, ['--headless', '--offline', '--seed', '1', '--bot', 'perfect',
                                                        '--data-dir', data, '--script', join(here, 'race.script'),
                                                        '--frame-times'], { encoding: 'utf8' });
    rmSync(data, { recursive: true, force: true });
    const native = raceFrames(stdout.split('\n').find((l) => l.startsWith('frame times by scene: ')) || '');
    said += `; natively ${native.longestMs} ms (frame ${native.at}) over the same script: ` +
            `${(race.longestMs / native.longestMs).toFixed(2)} times`;
  }
  console.log(said);
}

async function playAt(browser, base, size) {
  console.log(`web test: ${size.name} ${size.width}x${size.height}`);
  const page = await Page.open(browser, size);
  const shot = (name) => page.screenshot(join(out, `${size.name}-${name}.png`));
  await page.navigate(`${base}/?seed=1&offline&bot=perfect&frame-times&script=test/race.script`);
  await page.waitFor(/^Default settings created$/, 60);
  await page.waitFor(/^scene: splash$/, 30);
  await sleep(1500);
  await shot('1-splash');
  await page.waitFor(/^scene: menu$/, 30);
  await sleep(1500);
  await shot('2-menu');
  // Drawn at the device's pixels, not stretched from the page's.
  const pixels = await page.evaluate(`[document.getElementById('canvas').width, document.getElementById('canvas').height]`);
  if (pixels[0] !== size.width * size.scale || pixels[1] !== size.height * size.scale) {
    fail(`${size.name}: the canvas has ${pixels.join(' x ')} pixels at a device scale of ${size.scale}`);
  }
  console.log(`  the canvas draws ${pixels.join(' x ')} pixels`);
  await page.waitFor(/^scene: level1$/, 30);
  // The gaps between the browser's frames during the race (its first 35 s), by its own clock.
  await page.evaluate(`window.raceGaps = []; (function tick(last) { requestAnimationFrame((now) => {
      if (window.raceGaps) { window.raceGaps.push(now - last); tick(now); } }); })(performance.now())`);
  await sleep(15000);
  await shot('3-race');
  await sleep(20000);  // the race runs 37 s of the game's time, from the countdown on
  const gaps = await page.evaluate(`(() => { const g = window.raceGaps; window.raceGaps = null; return g; })()`);
  console.log(`  race: ${gaps.length} browser frames, longest gap ${Math.max(...gaps).toFixed(0)} ms, ` +
              `${gaps.filter((g) => g > 50).length} over 50 ms`);
  await page.waitFor(/^scene: bingo$/, 180);
  await sleep(2500);
  await shot('4-bingo');
  const times = await page.waitFor(/^frame times: /, 60);
  // The frame times are the game's own work; the browser draws after. Whether it keeps up shows
  // in how fast the frames came by the wall clock (the game runs 30 a second).
  const frames = Number(times.match(/(\d+) frames/)[1]);
  const seconds = (page.arrivals[page.lines.indexOf(times)] - page.arrivals[0]) / 1000;
  console.log(`  ${times}; ${frames} frames in ${seconds.toFixed(1)} s, ${(frames / seconds).toFixed(1)} a second`);
  await reportRaceFrames(await page.waitFor(/^frame times by scene: /, 10));
  await page.waitFor(/^quit$/, 10);
  const money = await page.evaluate(`JSON.parse(new TextDecoder().decode(
      Module.FS.readFile('/data/myGameSettings.json'))).geld`);
  if (!(money > 0)) fail(`${size.name}: no prize money after the race (${money})`);
  const pictures = await page.evaluate(`Module.FS.analyzePath('/data/pictures').exists
      ? Module.FS.readdir('/data/pictures').filter((f) => f.endsWith('.png')) : []`);
  if (pictures.length === 0) {
    fail(`${size.name}: the photo finish was not saved; /data holds ` + await page.evaluate(`Module.FS.readdir('/data')`));
  }
  if (!page.downloads.includes(pictures[0])) fail(`${size.name}: ${pictures[0]} was not offered as a download`);
  console.log(`  the photo finish ${pictures[0]} saved and offered as a download`);
  await sleep(1000);  // the last save's write to IndexedDB

  // A reload reads the record back from IndexedDB.
  await page.navigate(`${base}/?seed=1&offline`);
  await page.waitFor(/^settings loaded$/, 60);
  await page.waitFor(/^scene: splash$/, 30);
  const kept = await page.evaluate(`JSON.parse(new TextDecoder().decode(
      Module.FS.readFile('/data/myGameSettings.json'))).geld`);
  if (kept !== money) fail(`${size.name}: money ${money} before the reload, ${kept} after`);
  console.log(`  reload: settings loaded, money ${kept} kept, ${pictures.length} picture(s) kept`);

  // A finger (or the mouse) on World Tour opens the level select; the browser's back returns.
  await page.waitFor(/^scene: menu$/, 30);
  await sleep(1000);
  const from = page.lines.length;
  const audio = `Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'`;
  const audioBefore = await page.evaluate(audio);
  // A touch during the menu's fade-in goes nowhere; on a busy machine the fade runs long.
  for (let tries = 1; ; ++tries) {
    await page.tap(size, 404, 66);
    try {
      await page.waitFor(/^scene: levelselect$/, 10, from);
      break;
    } catch (error) {
      if (tries === 3) throw error;
    }
  }
  let audioAfter = await page.evaluate(audio);
  for (let tries = 0; audioAfter !== 'running' && tries < 20; ++tries) {  // resume() takes a moment
    await sleep(100);
    audioAfter = await page.evaluate(audio);
  }
  if (audioAfter !== 'running') fail(`${size.name}: the sound is ${audioAfter} after the first touch`);
  console.log(`  sound: ${audioBefore} before the first touch, ${audioAfter} after`);
  await sleep(1500);
  await page.evaluate('history.back()');
  await page.waitFor(/^scene: menu$/, 10, from);
  console.log(`  ${size.mobile ? 'touch' : 'click'} opened the level select, the browser's back closed it`);

  // A record that cannot be read is moved aside before a fresh one replaces it, in the browser's
  // file system too (it has no hard links).
  await page.evaluate(`Module.FS.writeFile('/data/myGameSettings.json', '{"geld": 1');
      new Promise((done) => Module.FS.syncfs(false, done))`);
  await page.navigate(`${base}/?seed=1&offline`);
  const keptAside = await page.waitFor(/^settings: myGameSettings.json cannot be read/, 60);
  if (!/kept as/.test(keptAside)) fail(`${size.name}: ${keptAside}`);
  await page.waitFor(/^Default settings created$/, 10);
  console.log('  ' + keptAside);
  const problems = page.lines.filter((l) => l.startsWith('exception:'));
  if (problems.length) fail(problems.join('\n'));
  if (size.mobile) await offlineAt(page, base, size);
}

// Signs in on the name screen, sets a drag record with the bot and submits it with "View": the
// service replays the browser's run natively and takes it only at the same millisecond.
async function leaderboardAt(browser, base, service, size) {
  console.log(`web test: the online leaderboard at ${size.name} ${size.width}x${size.height}`);
  const page = await Page.open(browser, size);
  const readData = (file) => page.evaluate(`(() => { const path = '/data/${file}';
      return Module.FS.analyzePath(path).exists ? JSON.parse(new TextDecoder().decode(Module.FS.readFile(path))) : null; })()`);
  await page.navigate(`${base}/?seed=1&leaderboard&script=test/leaderboard.script`);
  await page.waitFor(/^shot: \/tmp\/leaderboard-name.png$/, 90);
  await page.screenshot(join(out, `${size.name}-6-leaderboard-name.png`));
  await page.waitFor(/^scene: dragrace$/, 30);
  const player = await readData('leaderboardplayer.json');
  if (!player || !/^[0-9a-f]{64}$/.test(player.token)) fail(`the name screen did not sign in: ${JSON.stringify(player)}`);
  if (player.server !== base) fail(`signed in with ${player.server}, not the page's origin ${base}`);
  console.log(`  signed in on the name screen as player ${player.id} of ${player.server}`);
  await page.waitFor(/^shot: \/tmp\/leaderboard-board.png$/, 180);
  await page.screenshot(join(out, `${size.name}-7-leaderboard-board.png`));
  const run = await readData('dragrun.json');
  if (!run) fail('the drag record kept no run');
  // Kept for comparing with a native race: the run, and the ghost's poses of every frame.
  for (const file of ['dragrun.json', 'dragghost.bin']) {
    const bytes = await page.evaluate(`(() => { let text = '';
        for (const byte of Module.FS.readFile('/data/${file}')) text += String.fromCharCode(byte);
        return btoa(text); })()`);
    writeFileSync(join(out, `${size.name}-${file}`), Buffer.from(bytes, 'base64'));
  }
  const refused = page.lines.find((l) => l.startsWith('leaderboard: score refused'));
  if (refused) fail(`the native replay refused the browser's run of ${run.timeMs} ms: ${refused}`);
  const top = (await service.get('/api/v1/top?n=10')).body;
  const mine = top.find((entry) => entry.id === player.id);
  if (!mine || mine.ms !== run.timeMs) {
    fail(`the browser's record of ${run.timeMs} ms is not in the top ten: ${JSON.stringify(top)}`);
  }
  console.log(`  the browser's drag record of ${run.timeMs} ms (${run.inputs.length} inputs) replayed natively ` +
              `to the same millisecond: "${mine.name}" ranks ${mine.rank} in the top ten`);
  await page.waitFor(/^quit$/, 30);
  const problems = page.lines.filter((l) => l.startsWith('exception:'));
  if (problems.length) fail(problems.join('\n'));
  await page.close();
}

// The leaderboard service, and the site with this folder's input scripts under /test/.
const service = await startService(process.argv[4] || join(here, '..', '..', 'build', 'server', 'quorvane-leaderboard'));
const server = await serve(site, 0, { '/test/': here }, service.url);
const base = `http://127.0.0.1:${server.address().port}`;
mkdirSync(out, { recursive: true });
const browser = new Browser();
const watchdog = setTimeout(() => {
  console.error('web test: FAILED: took longer than 20 minutes');
  browser.process.kill('SIGKILL');
  process.exit(1);
}, 20 * 60 * 1000);
try {
  await browser.send('Browser.getVersion').then((v) => console.log('web test: ' + v.product));
  for (const size of [kPhone, kUpright]) await startAt(browser, base, size);
  await uprightAt(browser, base);
  for (const size of kSizes) await playAt(browser, base, size);
  await leaderboardAt(browser, base, service, kSizes[1]);
  console.log('web test: passed');
} catch (error) {
  console.error('web test: FAILED: ' + error.message);
  process.exitCode = 1;
} finally {
  clearTimeout(watchdog);
  await browser.close();
  server.close();
  server.closeAllConnections();
  await service.stop();
}
