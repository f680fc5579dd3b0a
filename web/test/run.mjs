// Plays the web build in Debian's headless chromium, driven over its remote debugging pipe:
// the game starts and reaches the menu, the perfect bot races level 1, bingo follows, and a
// reload finds the saved record with the race's prize money in it. At a phone's landscape size
// and at a desktop size; screenshots go to the output folder.
//   node web/test/run.mjs SITE_DIR [OUT_DIR]
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, writeFileSync, mkdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from '../serve.mjs';

const site = process.argv[2];
const out = process.argv[3] || join(site, '..', 'test-out');
const here = dirname(fileURLToPath(import.meta.url));
const kSizes = [
  { name: 'phone', width: 844, height: 390, scale: 3, mobile: true },
  { name: 'desktop', width: 1280, height: 800, scale: 1, mobile: false },
];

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

  async evaluate(expression) {
    const { result, exceptionDetails } = await this.send('Runtime.evaluate',
                                                         { expression, awaitPromise: true, returnByValue: true });
    if (exceptionDetails) throw new Error(JSON.stringify(exceptionDetails));
    return result.value;
  }
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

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
  await page.waitFor(/^scene: level1$/, 30);
  await sleep(15000);
  await shot('3-race');
  await page.waitFor(/^scene: bingo$/, 90);
  await sleep(2500);
  await shot('4-bingo');
  const times = await page.waitFor(/^frame times: /, 60);
  // The frame times are the game's own work; the browser draws after. Whether it keeps up shows
  // in how fast the frames came by the wall clock (the game runs 30 a second).
  const frames = Number(times.match(/(\d+) frames/)[1]);
  const seconds = (page.arrivals[page.lines.indexOf(times)] - page.arrivals[0]) / 1000;
  console.log(`  ${times}; ${frames} frames in ${seconds.toFixed(1)} s, ${(frames / seconds).toFixed(1)} a second`);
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
  await page.tap(size, 404, 66);
  await page.waitFor(/^scene: levelselect$/, 10, from);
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
}

// The site, and this folder's input scripts under /test/.
const server = await serve(site, 0, { '/test/': here });
const base = `http://127.0.0.1:${server.address().port}`;
mkdirSync(out, { recursive: true });
const browser = new Browser();
const watchdog = setTimeout(() => {
  console.error('web test: FAILED: took longer than 10 minutes');
  browser.process.kill('SIGKILL');
  process.exit(1);
}, 10 * 60 * 1000);
try {
  await browser.send('Browser.getVersion').then((v) => console.log('web test: ' + v.product));
  for (const size of kSizes) await playAt(browser, base, size);
  console.log('web test: passed');
} catch (error) {
  console.error('web test: FAILED: ' + error.message);
  process.exitCode = 1;
} finally {
  clearTimeout(watchdog);
  await browser.close();
  server.close();
  server.closeAllConnections();
}
