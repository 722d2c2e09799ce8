// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The README's pictures of the browser page, taken in headless chromium at
// 1366 x 768: the page at start, the hex view (tints, a tooltip), the images page and the
// languages page with the sample library of variant 15; then the hex view
// on a 390 x 844 phone and in the dark theme. The images page and the
// phone pictures are also the installed page's screenshots in its manifest.
// After the native build and `bash scripts/web.sh --build-only`:
//   node scripts/web-screenshots.mjs [BUILD_DIR]
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const build = resolve(process.argv[2] ?? join(root, 'build'));
const { chromium } = createRequire(join(root, 'tests/web/package.json'))('@playwright/test');
const port = 8192;
const server = spawn('python3', [join(root, 'scripts/web-server.py'), join(root, 'build-web/site'), String(port)], { stdio: 'ignore' });

async function openWithLibrary(browser, library, options) {
  const page = await browser.newPage(options);
  await page.goto(`http://127.0.0.1:${port}/`);
  await page.waitForFunction(() => performance.getEntriesByName('quorvane-usable').length > 0);
  if (!library) return page;
  const chooser = page.waitForEvent('filechooser');
  await page.click('#load_button');
  await (await chooser).setFiles(library);
  await page.waitForSelector('.hex-row');
  // The status line is filled just after the hex view's first frame.
  await page.waitForFunction(() => document.getElementById('status_label').textContent !== '');
  return page;
}

try {
  await new Promise((r) => setTimeout(r, 500));
  const library = join(mkdtempSync(join(tmpdir(), 'quorvane-web-shots-')), 'demo.dfu');
  execFileSync(join(build, 'cli/quorvane-cli'), ['make-sample', '--variant', '15', library]);
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
  const shot = (page, name) => page.screenshot({ path: join(root, 'docs', name) });
  const desktop = { viewport: { width: 1366, height: 768 } };

  let page = await openWithLibrary(browser, null, desktop);
  await shot(page, 'web-start.png');
  await page.close();

  page = await openWithLibrary(browser, library, desktop);
  // The tints of the header and of picture 1, the cursor moved there by the
  // keys (its place in the status line), a tooltip over a pixel.
  await page.focus('#HexEditor1');
  for (let i = 0; i < 40; ++i) await page.keyboard.press('ArrowDown');
  await page.locator('.hex-row[data-row="35"] > span:nth-child(6)').hover();
  await page.waitForSelector('.hex-tip', { state: 'visible' });
  await shot(page, 'web-hex.png');
  await page.click('#images_button');
  await page.fill('#nr_edit', '1');
  await shot(page, 'web-images.png');
  await page.click('#languages_button');
  await page.click('#lang1_button');
  await page.locator('#LanguageListBox .row').nth(3).click();
  await page.locator('#edt_line_maskedit').focus();
  await page.keyboard.press('End');
  await page.keyboard.type('!');
  await shot(page, 'web-languages.png');
  await page.close();

  page = await openWithLibrary(browser, library, { viewport: { width: 390, height: 844 }, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
  await shot(page, 'web-phone.png');
  await page.close();

  page = await openWithLibrary(browser, library, { ...desktop, colorScheme: 'dark' });
  await page.click('#images_button');
  await page.fill('#nr_edit', '2');
  await shot(page, 'web-dark.png');
  await page.close();
  await browser.close();
} finally {
  server.kill();
}
