// The page in a real browser: Debian's chromium, driven through playwright-core, WebGL2 through
// SwiftShader, the page served on 127.0.0.1 by scripts/serve-web. Checks that the first frame
// comes, that a touch drag turns the player's snake, that a save outlives a reload, and that
// haptics reach navigator.vibrate only where the browser has it; prints the page's size and its
// time to first frame. With --native BIN, a seeded bot game run in the page (--headless there:
// the runner's clock, screen and fixed step) must print the same state dump as BIN, the native
// runner, and a seeded frame drawn in the page must look like the same frame drawn by BIN's
// window on the offscreen driver. Exit 77 (skipped) where chromium is missing.
//
// node page_test.mjs --page DIR --server scripts/serve-web --modules DIR [--native BIN] [--measure]
// --measure also prints frames per second at device pixel ratio 1 and 2; --screenshot FILE
// saves a picture of the page after two seconds of play.
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';
import { readPng, rmsDifference } from './png.mjs';

const SKIP = 77;
const here = path.dirname(fileURLToPath(import.meta.url));
const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
};
const pageDir = option('--page') && path.resolve(option('--page'));
const server = option('--server');
const modules = path.resolve(option('--modules', path.join(os.tmpdir(), 'vexlo-web-test')));
const measure = args.includes('--measure');
const native = option('--native') && path.resolve(option('--native'));
const screenshot = option('--screenshot') && path.resolve(option('--screenshot'));
const failures = [];
const check = (ok, what) => {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) failures.push(what);
};

function findChromium() {
  const named = process.env.VEXLO_CHROMIUM;
  if (named) return fs.existsSync(named) ? named : null;
  for (const dir of (process.env.PATH || '').split(path.delimiter))
    for (const name of ['chromium', 'chromium-browser'])
      if (dir && fs.existsSync(path.join(dir, name))) return path.join(dir, name);
  return null;
}

// playwright-core from the checked-in lock file, installed once into `modules`.
function loadPlaywright() {
  const marker = path.join(modules, 'node_modules', 'playwright-core', 'package.json');
  if (!fs.existsSync(marker)) {
    fs.mkdirSync(modules, { recursive: true });
    for (const f of ['package.json', 'package-lock.json']) fs.copyFileSync(path.join(here, f), path.join(modules, f));
    console.log('installing playwright-core into ' + modules);
    execFileSync('npm', ['ci', '--no-audit', '--no-fund', '--loglevel=error'], { cwd: modules, stdio: 'inherit' });
  }
  return createRequire(path.join(modules, 'index.js'))('playwright-core');
}

function startServer() {
  return new Promise((resolve, reject) => {
    const child = spawn('python3', [server, '--root', pageDir, '--port', '0'], {
      env: { ...process.env, VEXLO_SERVE_QUIET: '1' }, stdio: ['ignore', 'pipe', 'inherit'] });
    let out = '';
    child.stdout.on('data', (d) => {
      out += d;
      const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(out);
      if (m) resolve({ child, url: 'http://127.0.0.1:' + m[1] + '/' });
    });
    child.on('exit', (code) => reject(new Error('serve-web exited with ' + code + ': ' + out)));
  });
}

function pageSize() {
  let raw = 0, gz = 0;
  for (const f of fs.readdirSync(pageDir)) {
    const bytes = fs.readFileSync(path.join(pageDir, f));
    raw += bytes.length;
    gz += zlib.gzipSync(bytes, { level: 9 }).length;
  }
  return { raw, gz };
}

// A URL that passes `options` to the game as its command line.
const withArgs = (url, options) => url + '?' + options.map((a) => 'arg=' + encodeURIComponent(a)).join('&');

async function openPage(browser, url, scale = 1) {
  const context = await browser.newContext({ viewport: { width: 360, height: 640 }, deviceScaleFactor: scale,
                                             hasTouch: true, isMobile: true });
  const page = await context.newPage();
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  page.on('pageerror', (e) => lines.push('page error: ' + e.message));
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.vexlo && Module.vexlo.firstFrameMs !== null,
                             null, { timeout: 30000 });
  return { context, page, lines };
}

// The player's snake in the state lines printed so far.
function playerStates(lines) {
  const states = [];
  for (const line of lines) {
    if (!line.startsWith('{')) continue;
    try {
      const state = JSON.parse(line);
      const me = (state.snakes || []).find((s) => s.type === 'LocalPlayer');
      if (me) states.push({ frame: state.frame, heading: me.heading, destroyed: me.destroyed, gameState: state.gameState,
                            screens: (state.screens || []).map((x) => x.name) });
    } catch (e) { /* not a state line */ }
  }
  return states;
}

async function firstFrameAndDrag(browser, url) {
  const { context, page, lines } = await openPage(browser, withArgs(url, ['--dump', '-', '--dump-every', '6', '--quiet']));
  const ms = await page.evaluate(() => Module.vexlo.firstFrameMs);
  console.log('time to first frame: ' + ms.toFixed(0) + ' ms after navigation');
  check(lines.every((l) => !l.startsWith('page error')), 'the page runs without script errors');
  // One finger: a tap on the menu's play button, then, once the countdown is over, a drag from
  // the middle of the screen to the right, held there.
  const cdp = await context.newCDPSession(page);
  const touch = (type, x, y) => cdp.send('Input.dispatchTouchEvent',
    { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1 }] });
  const latest = () => playerStates(lines).at(-1);
  const waitForState = async (what, test, ms) => {
    for (const end = Date.now() + ms; Date.now() < end; await page.waitForTimeout(50))
      if (latest() && test(latest())) return true;
    console.log('  waited ' + ms + ' ms for ' + what + '; last state: ' + JSON.stringify(latest()));
    return false;
  };
  check(await waitForState('the main menu', (s) => s.screens.includes('MainMenuCanvas'), 10000),
        'the page opens on the main menu');
  await touch('touchStart', 180, 333);
  await page.waitForTimeout(50);
  await touch('touchEnd', 180, 333);
  // The countdown overlay takes no touches and computer snakes are live: drag at once, while
  // the player is still safe at the centre, rather than after the countdown.
  const playing = await waitForState('play', (s) => s.gameState === 'playing' && !s.destroyed, 15000);
  check(playing, 'a tap on Play starts a game');
  const before = latest();
  check(before && Math.abs(before.heading - 90) > 30,
        'the player is not already heading right (heading ' + (before ? before.heading : '?') + ')');
  const dragFrom = lines.length;
  await touch('touchStart', 180, 320);
  for (let i = 1; i <= 10; ++i) {
    await touch('touchMove', 180 + 12 * i, 320);
    await page.waitForTimeout(16);
  }
  await page.waitForTimeout(700);
  await touch('touchEnd', 300, 320);
  // Turned right while alive at some point of the drag: a computer snake may still crash into
  // the player afterwards, which says nothing about the touch.
  const during = playerStates(lines.slice(dragFrom));
  const turned = during.find((st) => !st.destroyed && Math.abs(st.heading - 90) < 20);
  const last = during.at(-1);
  check(Boolean(turned), 'a touch drag to the right turns the player to the right (heading ' +
        (turned ? turned.heading : last ? last.heading : '?') + ')');
  await context.close();
}

async function reloadKeepsSave(browser, url) {
  // A seeded bot game to its end: its high score is saved when the run closes.
  const { context, page, lines } = await openPage(browser, withArgs(url,
    ['--autoplay', '--seed', '3', '--dt', String(1 / 60), '--seconds', '130', '--quiet']));
  await page.waitForFunction(() => Module.vexlo.ended !== null && !Module.vexlo.savesPending &&
                             Module.vexlo.savesWritten > 0, null, { timeout: 90000 });
  const readSave = () => {
    try { return new TextDecoder().decode(Module.FS.readFile('/save/savegame.json')); } catch (e) { return null; }
  };
  const written = await page.evaluate(readSave);
  check(page && (await page.evaluate(() => Module.vexlo.ended)) === 0, 'the bounded run ends with its record written');
  check(written !== null && written.includes('OLHighScore'), 'the game saved its high score in the page');
  await page.reload();
  await page.waitForFunction(() => Module.vexlo && Module.vexlo.firstFrameMs !== null, null, { timeout: 30000 });
  const reread = await page.evaluate(readSave);
  check(reread === written, 'after a reload the save is read back from IndexedDB unchanged');
  if (failures.length) console.log(lines.slice(-5).join('\n'));
  await context.close();
}

// ?scale= sets the game's render-scale option: the canvas draws at that share of the pixel
// ratio, the choice outlives a reload without the parameter, and the option's range holds.
async function renderScaleFollowsTheOption(browser, url) {
  const context = await browser.newContext({ viewport: { width: 360, height: 640 }, deviceScaleFactor: 2,
                                             hasTouch: true, isMobile: true });
  const page = await context.newPage();
  const open = async (query) => {
    await page.goto(url + query);
    await page.waitForFunction(() => window.Module && Module.vexlo && Module.vexlo.firstFrameMs !== null,
                               null, { timeout: 30000 });
    await page.waitForFunction(() => !Module.vexlo.savesPending, null, { timeout: 10000 });
    return page.evaluate(() => document.getElementById('canvas').width);
  };
  check(await open('') === 720, 'the canvas draws at the full pixel ratio by default');
  check(await open('?scale=0.5') === 360, '?scale=0.5 draws at half the pixel ratio');
  check(await open('') === 360, 'the render-scale option outlives a reload without ?scale=');
  check(await open('?scale=0.1') === 360, 'a scale below the option\'s range is held at its smallest, 0.5');
  check(await open('?scale=1') === 720, '?scale=1 goes back to the full pixel ratio');
  await context.close();
}

// Haptics reach the browser's vibration call, each kind at its own length; a browser without
// the call is a device without haptics, and the game then plays (and records) none.
async function vibrationFollowsTheBrowser(browser, url) {
  for (const canVibrate of [true, false]) {
    const context = await browser.newContext({ viewport: { width: 360, height: 640 }, hasTouch: true, isMobile: true });
    await context.addInitScript((can) => {
      window.vibrations = [];
      if (can) Navigator.prototype.vibrate = (ms) => { window.vibrations.push(ms); return true; };
      else delete Navigator.prototype.vibrate;
    }, canVibrate);
    const page = await context.newPage();
    const lines = [];
    page.on('console', (m) => lines.push(m.text()));
    await page.goto(withArgs(url, ['--autoplay', '--seed', '5', '--dt', String(1 / 60), '--seconds', '90',
                                   '--dump', '-', '--dump-every', '60', '--quiet']));
    await page.waitForFunction(() => window.Module && Module.vexlo && Module.vexlo.ended !== null, null,
                               { timeout: 90000 });
    const vibrations = await page.evaluate(() => window.vibrations);
    const recorded = [];
    for (const line of lines) {
      if (!line.startsWith('{')) continue;
      try { recorded.push(...(JSON.parse(line).haptics || [])); } catch (e) { /* not a state line */ }
    }
    if (canVibrate) {
      check(vibrations.length > 0 && vibrations.length === recorded.length,
            'every haptic of a played game reaches navigator.vibrate (' + vibrations.length + ' calls, ' +
            recorded.length + ' recorded)');
      check(vibrations.includes(10) && vibrations.includes(60),
            'an eaten orb and a death vibrate for their own lengths (' + [...new Set(vibrations)].join(', ') + ' ms)');
    } else {
      check(recorded.length === 0, 'a browser without navigator.vibrate plays no haptic (' + recorded.length + ')');
    }
    await context.close();
  }
}

// Modification time of the newest file a runner is built or run from.
function newestSource(root) {
  let newest = 0;
  const walk = (p) => {
    const info = fs.statSync(p);
    if (info.isDirectory()) for (const f of fs.readdirSync(p)) walk(path.join(p, f));
    else newest = Math.max(newest, info.mtimeMs);
  };
  for (const part of ['engine', 'game', 'app/common', 'app/headless', 'app/main.cpp', 'data'])
    if (fs.existsSync(path.join(root, part))) walk(path.join(root, part));
  return newest;
}

// The seeded game both runners play, in full precision with every detail.
const sameGameArgs = ['--headless', '--autoplay', '--seed', '4', '--seconds', '45', '--screen', '360x640',
                      '--lang', 'en', '--dump', '-',
                      '--dump-all', '--dump-precision', 'full', '--quiet'];

// True when the native binary is there and newer than the sources; else says what is left out.
function nativeIsFresh(what) {
  if (!native || !fs.existsSync(native)) {
    console.log('note: no native runner at ' + native + ' (build the release preset): ' + what + ' left out');
    return false;
  }
  const sources = option('--sources');
  if (sources && fs.statSync(native).mtimeMs < newestSource(sources)) {
    console.log('note: ' + native + ' is older than the sources (rebuild the release preset): ' + what + ' left out');
    return false;
  }
  return true;
}

async function sameGameAsNative(browser, url) {
  if (!nativeIsFresh('dump comparison')) return;
  const saves = fs.mkdtempSync(path.join(os.tmpdir(), 'vexlo-native-'));
  let started = performance.now();
  const expected = execFileSync(native, [...sameGameArgs, '--save-dir', saves],
    { env: { ...process.env, ALSOFT_DRIVERS: 'null', VEXLO_SAVE_DIR: '' }, maxBuffer: 1 << 28,
      stdio: ['ignore', 'pipe', 'pipe'] })
    .toString().split('\n').filter((l) => l.startsWith('{'));
  const nativeMs = performance.now() - started;
  fs.rmSync(saves, { recursive: true, force: true });
  started = performance.now();
  const { context, page, lines } = await openPage(browser, withArgs(url, sameGameArgs));
  await page.waitForFunction(() => Module.vexlo.ended !== null, null, { timeout: 120000 });
  const pageMs = performance.now() - started;
  const got = lines.filter((l) => l.startsWith('{'));
  let first = 0;
  while (first < Math.min(got.length, expected.length) && got[first] === expected[first]) ++first;
  console.log('45 simulated s: native ' + (nativeMs / 1000).toFixed(1) + ' s, page ' + (pageMs / 1000).toFixed(1) +
              ' s (drawing as it goes)');
  check(got.length === expected.length && first === got.length,
        'the page plays the same seeded game as the native runner (' + got.length + ' state lines, ' +
        (first === got.length ? 'all equal' : 'first difference in line ' + (first + 1)) + ')');
  if (first < got.length && first < expected.length) {
    const a = JSON.parse(expected[first]), b = JSON.parse(got[first]);
    const keys = Object.keys(a).filter((k) => JSON.stringify(a[k]) !== JSON.stringify(b[k]));
    console.log('  fields that differ: ' + keys.join(', '));
  }
  await context.close();
}

// The same seeded game recorded as a replay by the native runner and played back in the page
// (fetched from the page's folder): the page's dump must equal the recording run's.
async function replayFromNative(browser, url) {
  if (!nativeIsFresh('replay playback')) return;
  const saves = fs.mkdtempSync(path.join(os.tmpdir(), 'vexlo-native-'));
  const name = 'test-' + process.pid + '.replay';
  const file = path.join(pageDir, name);
  try {
    const expected = execFileSync(native, [...sameGameArgs, '--save-dir', saves, '--record', file],
      { env: { ...process.env, ALSOFT_DRIVERS: 'null', VEXLO_SAVE_DIR: '' }, maxBuffer: 1 << 28,
        stdio: ['ignore', 'pipe', 'pipe'] })
      .toString().split('\n').filter((l) => l.startsWith('{'));
    const playArgs = ['--headless', '--replay', name, '--dump', '-', '--dump-all', '--dump-precision', 'full',
                      '--quiet'];
    const { context, page, lines } = await openPage(browser, withArgs(url, playArgs));
    await page.waitForFunction(() => Module.vexlo.ended !== null, null, { timeout: 120000 });
    const status = await page.evaluate(() => Module.vexlo.ended);
    const got = lines.filter((l) => l.startsWith('{'));
    check(status === 0 && got.length === expected.length && got.every((l, i) => l === expected[i]),
          'a replay recorded natively plays back in the page to the same dump (' + got.length + ' of ' +
          expected.length + ' state lines, exit ' + status + ')');
    await context.close();
  } finally {
    fs.rmSync(saves, { recursive: true, force: true });
    fs.rmSync(file, { force: true });
  }
}

// One seeded frame of the menu over the moving arena, at 360x640 and device pixel ratio 1: the
// page's canvas against the native window's offscreen screenshot. The two GL drivers (SwiftShader,
// llvmpipe) rasterise edges a little differently, so the bound is a small RMS difference, not
// equality; a frame of another seed or time differs by about 9 %.
const sameFrameArgs = ['--seed', '4', '--frames', '200', '--lang', 'en'];
const kMaxFrameDifference = 0.02;

async function sameFrameAsNative(browser, url) {
  if (!nativeIsFresh('screenshot comparison')) return;
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'vexlo-frame-'));
  try {
    const nativeShot = path.join(work, 'native.png'), pageShot = path.join(work, 'page.png');
    execFileSync(native, [...sameFrameArgs, '--window', '360x640', '--save-dir', path.join(work, 'save'),
                          '--screenshot', nativeShot, '--quiet'],
      { env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', ALSOFT_DRIVERS: 'null', VEXLO_SAVE_DIR: '' },
        stdio: ['ignore', 'ignore', 'pipe'] });
    const { context, page } = await openPage(browser, withArgs(url, ['--headless', ...sameFrameArgs, '--screen', '360x640']));
    await page.waitForFunction(() => Module.vexlo.ended !== null, null, { timeout: 60000 });
    // Only the canvas: the page's own controls (the fullscreen button) are not the game's frame.
    await page.evaluate(() => { for (const e of document.body.children) if (e.id !== 'canvas') e.style.display = 'none'; });
    await page.locator('#canvas').screenshot({ path: pageShot });
    await context.close();
    const difference = rmsDifference(readPng(fs.readFileSync(nativeShot)), readPng(fs.readFileSync(pageShot)));
    check(difference <= kMaxFrameDifference, 'the page draws a seeded frame as the native window does (RMS difference ' +
          (difference * 100).toFixed(2) + ' % of full scale, at most ' + kMaxFrameDifference * 100 + ' %)');
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
}

async function framesPerSecond(browser, url, scale) {
  const { context, page } = await openPage(browser, url, scale);
  await page.waitForTimeout(1000);
  const fps = await page.evaluate(() => new Promise((done) => {
    let frames = 0;
    const start = performance.now();
    const tick = () => {
      ++frames;
      if (performance.now() - start < 4000) requestAnimationFrame(tick);
      else done(frames * 1000 / (performance.now() - start));
    };
    requestAnimationFrame(tick);
  }));
  console.log('frames per second at device pixel ratio ' + scale + ': ' + fps.toFixed(1));
  await context.close();
}

async function main() {
  if (!pageDir || !fs.existsSync(path.join(pageDir, 'index.html'))) {
    console.log('no page at ' + pageDir + ': build it first (make web)');
    return 1;
  }
  const chromium = findChromium();
  if (!chromium) {
    console.log('SKIPPED: no chromium on PATH (or VEXLO_CHROMIUM): scripts/install-deps installs it');
    return SKIP;
  }
  const size = pageSize();
  console.log('page size: ' + (size.raw / 1024).toFixed(0) + ' KiB raw, ' + (size.gz / 1024).toFixed(0) + ' KiB gzipped');
  check(size.gz <= 1024 * 1024, 'the page is at most 1 MiB compressed');

  const { chromium: driver } = loadPlaywright();
  const { child, url } = await startServer();
  // No sandbox only as root, where chromium refuses to start with one (playwright adds the
  // flag itself either way).
  const flags = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                 '--disable-component-update', '--disable-sync', '--disable-quic',
                 '--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
  if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
  let browser;
  try {
    // A fresh profile per launch (playwright's own temporary one).
    browser = await driver.launch({ executablePath: chromium, headless: true, args: flags });
    await firstFrameAndDrag(browser, url);
    await reloadKeepsSave(browser, url);
    await renderScaleFollowsTheOption(browser, url);
    await vibrationFollowsTheBrowser(browser, url);
    await sameGameAsNative(browser, url);
    await replayFromNative(browser, url);
    await sameFrameAsNative(browser, url);
    if (screenshot) {
      const { context, page } = await openPage(browser, url, 2);
      await page.waitForTimeout(2500);
      await page.screenshot({ path: screenshot });
      console.log('screenshot: ' + screenshot);
      await context.close();
    }
    if (measure) {
      await framesPerSecond(browser, url, 1);
      await framesPerSecond(browser, url, 2);
    }
  } finally {
    if (browser) await browser.close();
    child.kill();
  }
  console.log(failures.length ? failures.length + ' check(s) failed' : 'all checks passed');
  return failures.length ? 1 : 0;
}

main().then((code) => process.exit(code), (e) => { console.log('FAIL ' + (e.stack || e)); process.exit(1); });
