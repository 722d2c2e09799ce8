// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The first rows of a chosen library, painted from its first bytes while
// the browser reads the whole file: every row painted then is the row the
// loaded library shows, nothing else speaks of the library before the
// library is loaded, and a file that cannot be read to its end leaves the
// library before it as it was.
import { test, expect } from '@playwright/test';
import { copyFileSync, readFileSync, appendFileSync } from 'node:fs';
import { join } from 'node:path';
import { choose, fixture, hexRow, loadLibrary, openPage, scratch } from './support.js';

const cp1252 = new TextDecoder('windows-1252');
const shownInHex = (b) => {
  const c = cp1252.decode(Uint8Array.of(b));
  return /[\p{Cc}\p{Cf}\p{Co}\p{Cn}\p{Cs}]/u.test(c) ? '.' : c;
};

// The page reads whole files in a worker: its requests wait here until the
// test lets them go (window.releaseReads), so that the slice's rows are
// seen on their own. Every paint of the hex view is recorded with the
// caption and the status line beside it.
async function openHoldingReads(page) {
  await page.addInitScript(() => {
    const post = Worker.prototype.postMessage;
    window.heldReads = [];
    Worker.prototype.postMessage = function hold(...args) { window.heldReads.push(() => post.apply(this, args)); };
    window.releaseReads = () => { for (const go of window.heldReads.splice(0)) go(); };
  });
  await openPage(page);
  await page.evaluate(() => {
    window.paints = [];
    new MutationObserver(() => {
      window.paints.push({
        title: document.title,
        status: document.getElementById('status_label').textContent,
        rows: [...document.querySelectorAll('.hex-row')].map((r) => ({
          row: Number(r.dataset.row), text: r.textContent, cells: [...r.children].map((c) => c.textContent),
        })),
      });
    }).observe(document.querySelector('.hex-rows'), { childList: true });
  });
}

const rowsOf = (page) => page.evaluate(() => [...document.querySelectorAll('.hex-row')].map((r) => ({
  row: Number(r.dataset.row), text: r.textContent, cells: [...r.children].map((c) => c.textContent),
})));

test('the first rows come from the file\'s first bytes while it is read, and are the loaded library\'s rows', async ({ page }) => {
  await openHoldingReads(page);
  await choose(page, () => page.click('#load_button'), fixture('v10.dfu'));
  await page.evaluate(() => window.releaseReads());
  await expect(page.locator('#status_label')).toContainText('variant 10');
  await page.evaluate(() => { window.paints = []; });
  const file = fixture('v15.dfu');
  const bytes = readFileSync(file);
  await choose(page, () => page.click('#load_button'), file);
  // Before the whole file is there: its first rows, and nothing that speaks
  // of the library before it or of one not yet loaded.
  const rows = page.locator('.hex-row');
  await expect(rows.first()).toHaveText(hexRow(bytes, 0, shownInHex));
  await expect(page).toHaveTitle('Quorvane   ->  v10.dfu');
  await expect(page.locator('#status_label')).toHaveText('');
  const fromSlice = await rowsOf(page);
  // Far past the first bytes, no row is shown rather than a made-up one.
  await page.locator('#HexEditor1').evaluate((e) => { e.scrollTop = e.scrollHeight / 2; });
  await expect(rows).toHaveCount(0);
  await page.locator('#HexEditor1').evaluate((e) => { e.scrollTop = 0; });
  await expect(rows.first()).toHaveText(hexRow(bytes, 0, shownInHex));

  await page.evaluate(() => window.releaseReads());
  await expect(page).toHaveTitle('Quorvane   ->  v15.dfu');
  await expect(page.locator('#status_label')).toContainText('variant 15');
  // The rows of the slice are the loaded library's, cell by cell.
  const fromLibrary = await rowsOf(page);
  expect(fromSlice.length).toBeGreaterThan(20);
  expect(fromLibrary.slice(0, fromSlice.length)).toEqual(fromSlice);
  const paints = await page.evaluate(() => window.paints);
  const beforeLoaded = paints.filter((p) => p.title.endsWith('v10.dfu'));
  expect(beforeLoaded.filter((p) => p.rows.length > 0).length).toBeGreaterThan(0);
  for (const paint of paints) {
    for (const { row, text } of paint.rows) expect(text).toBe(hexRow(bytes, row, shownInHex));
  }
  for (const paint of beforeLoaded) expect(paint.status).toBe('');
});

test('a file that cannot be read to its end after its first rows leaves the library before it as it was', async ({ page }) => {
  await openHoldingReads(page);
  const before = readFileSync(fixture('v10.dfu'));
  await choose(page, () => page.click('#load_button'), fixture('v10.dfu'));
  await page.evaluate(() => window.releaseReads());
  await expect(page).toHaveTitle('Quorvane   ->  v10.dfu');
  await expect(page.locator('#status_label')).toContainText('variant 10');
  const status = await page.locator('#status_label').textContent();
  const shown = await rowsOf(page);

  // Another program changes the file after its first bytes were read: the
  // browser refuses to read it further.
  const dir = scratch();
  const changing = join(dir, 'changing.dfu');
  copyFileSync(fixture('v15.dfu'), changing);
  await choose(page, () => page.click('#load_button'), changing);
  await expect(page.locator('.hex-row').first()).toHaveText(hexRow(readFileSync(changing), 0, shownInHex));
  appendFileSync(changing, Buffer.alloc(16));
  await page.evaluate(() => window.releaseReads());
  await expect(page.locator('#message_box')).toBeVisible();
  await expect(page.locator('#message_text')).toContainText('cannot read changing.dfu: ');
  await page.keyboard.press('Enter');
  await expect(page.locator('#message_box')).toBeHidden();
  await expect(page).toHaveTitle('Quorvane   ->  v10.dfu');
  await expect(page.locator('#status_label')).toHaveText(status);
  await expect(page.locator('#HexEditor1')).toBeVisible();
  expect(await rowsOf(page)).toEqual(shown);
  expect(shown[0].text).toBe(hexRow(before, 0, shownInHex));
});
