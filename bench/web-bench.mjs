// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Figures for the browser page beside the desktop program's, in one run on
// the largest sample (variant 15, 7.7 MB), in headless chromium:
//   - page load to usable (navigation start to the window answering),
//   - a library chosen to the hex view painted (from the file input's
//     answer to the first frame drawn with the rows), alternating round by
//     round with quorvane_bench_window's BM_FileChoiceToHexViewPainted
//     (median of the ratios; the target is at most 2 ×); the desktop figure
//     is a mean over many choices in one window, so the page's is the median
//     of five choices after the first in one page, and the first one in a
//     fresh page is reported beside it,
//     beside it, the same in a chromium whose frames are not held for the
//     display (--disable-frame-rate-limit --disable-gpu-vsync), as the
//     desktop figure's window under the offscreen platform paints at once:
//     the page's own work against the desktop's, without the wait for a
//     display's refresh that only the browser has,
//   - where that time goes: the browser handing over the first 64 KiB,
//     then the display's next frame beginning (the page waits for it, the
//     desktop figure does not); and the whole library usable (the document
//     holds it: pictures and languages answer) beside the browser handing
//     over all its bytes (the target: usable at most 10 ms after them),
//   - a picture shown (480 × 272, scaled), a language filled (english),
//   - the hex view's painted frame, with the map's tints and without (the
//     page served with the map left out): from a Page Down to the frame
//     drawn after it (which waits for the display's next frame), and the
//     work in it (the rows put in, styled and laid out), the median of 40
//     presses in one page,
//   - what the page downloads, gzip-compressed (target under 500 KB).
// After `bash scripts/web.sh --build-only` and the native build:
//   node bench/web-bench.mjs [BUILD_DIR] [ROUNDS]
// (QUORVANE_WEB_PORT=N serves the page on port N instead of 8191).
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, statSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { spawn } from 'node:child_process';
import { gzipSync } from 'node:zlib';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const build = resolve(process.argv[2] ?? join(root, 'build'));
const rounds = Number(process.argv[3] ?? 5);
const require = createRequire(join(root, 'tests/web/package.json'));
const { chromium } = require('@playwright/test');
const site = join(root, 'build-web/site');
const port = Number(process.env.QUORVANE_WEB_PORT ?? 8191);
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};
const ms = (value) => `${value.toFixed(1)} ms`;

// What the page downloads, each file gzip-compressed as a server sends it.
function downloadSize() {
  const files = [];
  const walk = (dir) => {
    for (const name of readdirSync(dir)) {
      const path = join(dir, name);
      if (statSync(path).isDirectory()) walk(path);
      else files.push(path);
    }
  };
  walk(site);
  let raw = 0;
  let compressed = 0;
  for (const file of files) {
    const bytes = readFileSync(file);
    raw += bytes.length;
    compressed += gzipSync(bytes, { level: 9 }).length;
  }
  return { files: files.length, raw, compressed };
}

function desktopFileChoiceToHexPainted() {
  const out = execFileSync(join(build, 'bench/quorvane_bench_window'), [
    '--benchmark_filter=BM_FileChoiceToHexViewPainted$', '--benchmark_format=json', '--benchmark_min_time=0.5',
  ], { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, stdio: ['ignore', 'pipe', 'ignore'] });
  const run = JSON.parse(out.toString()).benchmarks[0];
  return run.real_time * { ns: 1e-6, us: 1e-3, ms: 1 }[run.time_unit];
}

// The time from the mark `quorvane-NAME-asked` to `quorvane-NAME-painted`.
async function markedSpan(page, name) {
  await page.waitForFunction((n) => performance.getEntriesByName(`quorvane-${n}-painted`).length > 0, name);
  const span = await page.evaluate((n) => {
    const asked = performance.getEntriesByName(`quorvane-${n}-asked`).at(-1).startTime;
    const painted = performance.getEntriesByName(`quorvane-${n}-painted`).at(-1).startTime;
    performance.clearMarks(`quorvane-${n}-asked`);
    performance.clearMarks(`quorvane-${n}-painted`);
    return painted - asked;
  }, name);
  return span;
}

// The moments of one load after `quorvane-library-asked`: the first 64 KiB
// handed over (head), the beginning of the first frame after them (frame,
// the display's time of it, from recordFrames), all the bytes (read), the
// document holding them (usable); NaN for a page without them.
async function loadMoments(page) {
  await page.waitForFunction(() => {
    const has = (name) => performance.getEntriesByName(`quorvane-library-${name}`).length > 0;
    return has('painted') && (has('usable') || !has('head'));
  });
  return page.evaluate(() => {
    const at = (name) => performance.getEntriesByName(`quorvane-library-${name}`).at(-1)?.startTime ?? NaN;
    const asked = at('asked');
    const frame = window.frameStarts?.find((t) => t > at('head')) ?? NaN;
    const moments = { head: at('head') - asked, frame: frame - asked, read: at('read') - asked, usable: at('usable') - asked };
    for (const name of ['head', 'read', 'usable']) performance.clearMarks(`quorvane-library-${name}`);
    return moments;
  });
}

// A user's file dialog answers long after the click that opened it; the
// browser defers the page's work for a frame after a click, which would
// otherwise fall on the load.
async function chooseLibrary(page, library) {
  const chooser = page.waitForEvent('filechooser');
  await page.click('#load_button');
  const dialog = await chooser;
  await page.waitForTimeout(50);
  await dialog.setFiles(library);
  const moments = await loadMoments(page);
  return { painted: await markedSpan(page, 'library'), ...moments };
}

// Every frame's beginning as the page's frame callbacks are told it.
function recordFrames(page) {
  return page.addInitScript(() => {
    const request = window.requestAnimationFrame.bind(window);
    window.frameStarts = [];
    window.requestAnimationFrame = (callback) => request((t) => {
      if (window.frameStarts.at(-1) !== t) window.frameStarts.push(t);
      callback(t);
    });
  });
}

// One fresh page: its first load is cold (the module's code not yet
// optimised by the browser, its memory untouched); the loads after it in
// the same page are what the desktop benchmark measures, which chooses the
// file again and again in one window.
async function pageRound(browser, library) {
  const page = await browser.newPage({ viewport: { width: 800, height: 420 } });
  await recordFrames(page);
  await page.goto(`http://127.0.0.1:${port}/`);
  await page.waitForFunction(() => performance.getEntriesByName('quorvane-usable').length > 0);
  const usable = await page.evaluate(() => performance.getEntriesByName('quorvane-usable')[0].startTime);
  const first = await chooseLibrary(page, library);
  const again = [];
  for (let i = 0; i < 5; ++i) again.push(await chooseLibrary(page, library));
  const of = (key) => median(again.map((load) => load[key]));
  const firstHex = first.painted;
  const hex = of('painted');
  await page.click('#images_button');
  await page.fill('#nr_edit', '1');
  const picture = await markedSpan(page, 'picture');
  await page.click('#languages_button');
  await page.click('#lang1_button');
  const language = await markedSpan(page, 'language');
  await page.close();
  return {
    usable, firstHex, hex, picture, language,
    head: of('head'), frame: of('frame'), read: of('read'), libUsable: of('usable'), afterRead: median(again.map((l) => l.usable - l.read)),
  };
}

// The hex view's frames, from a key press to the frame drawn after it; with
// `tinted` false the page is served without the map in its hex view.
async function hexFrames(browser, library, tinted) {
  const page = await browser.newPage({ viewport: { width: 800, height: 420 } });
  if (!tinted) {
    await page.route('**/js/Form.js', async (route) => {
      const response = await route.fetch();
      const body = (await response.text()).replace(/^  showMapInHexView\(\) \{$/m, '  showMapInHexView() { return;');
      await route.fulfill({ response, body });
    });
  }
  await page.goto(`http://127.0.0.1:${port}/`);
  await page.waitForFunction(() => performance.getEntriesByName('quorvane-usable').length > 0);
  await chooseLibrary(page, library);
  const tints = await page.evaluate(() => document.querySelectorAll('#HexEditor1 [class*="hex-t"]').length);
  if ((tints > 0) !== tinted) throw new Error(`the page's hex view ${tinted ? 'has no' : 'has'} tints`);
  await page.focus('#HexEditor1');
  await page.evaluate(() => {
    window.frameTimes = [];
    window.workTimes = [];
    let asked = 0;
    const view = document.getElementById('HexEditor1');
    view.addEventListener('keydown', () => {
      asked = performance.now();
      requestAnimationFrame(() => setTimeout(() => window.frameTimes.push(performance.now() - asked), 0));
    }, true);
    // After the view's own handler: its rows styled and laid out.
    window.addEventListener('keydown', () => {
      void view.querySelector('.hex-row:last-child').getBoundingClientRect();
      window.workTimes.push(performance.now() - asked);
    });
  });
  for (let i = 0; i < 40; ++i) {
    await page.keyboard.press('PageDown');
    await page.waitForFunction((n) => window.frameTimes.length > n, i);
  }
  const { frames, work } = await page.evaluate(() => ({ frames: window.frameTimes, work: window.workTimes }));
  await page.close();
  return { frame: median(frames), work: median(work) };
}

const server = spawn('python3', [join(root, 'scripts/web-server.py'), site, String(port)], { stdio: 'ignore' });
try {
  await new Promise((r) => setTimeout(r, 500));
  const dir = mkdtempSync(join(tmpdir(), 'quorvane-web-bench-'));
  const library = join(dir, 'v15.dfu');
  execFileSync(join(build, 'cli/quorvane-cli'), ['make-sample', '--variant', '15', library]);
  const browser = await chromium.launch({ executablePath: process.env.QUORVANE_CHROMIUM ?? '/usr/bin/chromium', args: ['--no-sandbox'] });
  const unpaced = await chromium.launch({
    executablePath: process.env.QUORVANE_CHROMIUM ?? '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-frame-rate-limit', '--disable-gpu-vsync'],
  });
  await pageRound(browser, library);  // the browser's own first start is not the page's
  await pageRound(unpaced, library);
  const unpacedHex = [];
  const unpacedRatios = [];
  const page = {
    usable: [], firstHex: [], hex: [], picture: [], language: [], tinted: [], plain: [], tintedWork: [], plainWork: [],
    head: [], frame: [], read: [], libUsable: [], afterRead: [],
  };
  const desktop = [];
  const ratios = [];
  const firstRatios = [];
  for (let round = 0; round < rounds; ++round) {
    const d = desktopFileChoiceToHexPainted();
    const p = await pageRound(browser, library);
    ({ frame: p.tinted, work: p.tintedWork } = await hexFrames(browser, library, true));
    ({ frame: p.plain, work: p.plainWork } = await hexFrames(browser, library, false));
    desktop.push(d);
    for (const key of Object.keys(page)) page[key].push(p[key]);
    const u = await pageRound(unpaced, library);
    unpacedHex.push(u.hex);
    unpacedRatios.push(u.hex / d);
    ratios.push(p.hex / d);
    firstRatios.push(p.firstHex / d);
  }
  await browser.close();
  await unpaced.close();
  const size = downloadSize();
  console.log(`page load to usable:                 ${ms(median(page.usable))}`);
  console.log(`library chosen -> hex view painted:  ${ms(median(page.hex))} (desktop ${ms(median(desktop))}; median ratio ${median(ratios).toFixed(2)} x, target <= 2 x)`);
  console.log(`  frames not held for the display:  ${ms(median(unpacedHex))} (median ratio ${median(unpacedRatios).toFixed(2)} x)`);
  console.log(`  the first in a fresh page:         ${ms(median(page.firstHex))} (median ratio ${median(firstRatios).toFixed(2)} x)`);
  console.log(`  the first 64 KiB handed over:      ${ms(median(page.head))}; the next frame begins at ${ms(median(page.frame))}`);
  console.log(`library usable (pictures, languages): ${ms(median(page.libUsable))}`);
  console.log(`  all its bytes handed over:         ${ms(median(page.read))}; usable ${ms(median(page.afterRead))} after them (target <= 10 ms)`);
  console.log(`picture shown (480 x 272, scaled):   ${ms(median(page.picture))}`);
  console.log(`language filled (english):           ${ms(median(page.language))}`);
  console.log(`hex view frame (Page Down):          ${ms(median(page.tinted))} with the tints, ${ms(median(page.plain))} without`);
  console.log(`  its work (rows put in, laid out):  ${ms(median(page.tintedWork))} with the tints, ${ms(median(page.plainWork))} without`);
  console.log(`download: ${size.files} files, ${(size.raw / 1024).toFixed(0)} KB, gzip ${(size.compressed / 1024).toFixed(0)} KB (target < 500 KB)`);
  console.log(`(${rounds} rounds, medians)`);
} finally {
  server.kill();
}
