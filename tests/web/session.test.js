// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The user's work in the page, where it could be lost: retyped lines through
// transfers, undo and redo; a library the page cannot hold; a library whose
// version names no layout; the file's name after a save under another one;
// a save with retyped lines not transferred; the status line's warnings in a
// narrow page. Driven by keys and clicks, the saved bytes compared with
// quorvane-cli's.
import { test, expect } from '@playwright/test';
import { createHash } from 'node:crypto';
import { copyFileSync, createReadStream, readFileSync, truncateSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { choose, fixture, loadLibrary, openPage, runCli, savedFile, scratch, showPicture } from './support.js';

const Dot = ' \u00B7 ';

async function expectQuestion(page, text) {
  await expect(page.locator('#message_box')).toBeVisible();
  await expect(page.locator('#message_text')).toHaveText(text);
}

async function answer(page, words) {
  await page.locator('#message_buttons button', { hasText: words }).click();
  await expect(page.locator('#message_box')).toBeHidden();
}

// Picture n of `library` exported by quorvane-cli with some of its pixels
// changed: a picture of the right size that differs from the one held.
function changedPicture(library, n, dir) {
  const bmp = join(dir, `changed-${n}.bmp`);
  runCli('export', library, String(n), bmp);
  const bytes = readFileSync(bmp);
  for (let i = bytes.readUInt32LE(10); i < bytes.length; i += 97) bytes[i] ^= 0x5a;
  writeFileSync(bmp, bytes);
  return bmp;
}

async function transferPicture(page, n, bmp) {
  await page.click('#images_button');
  await showPicture(page, n);
  await choose(page, () => page.click('#import_bmp_button'), bmp);
  await expect(page.locator('#transfer_bitmap_button')).toBeEnabled();
  await page.click('#transfer_bitmap_button');
}

// Types `typed` at the end of row `row`'s text.
async function retype(page, row, typed) {
  await page.locator('#LanguageListBox .row').nth(row).click();
  await page.locator('#edt_line_maskedit').focus();
  await page.keyboard.press('End');
  await page.keyboard.type(typed);
}

// The lines of `language` as quorvane-cli texts prints them, `changed` (row
// → text) put in, written where set-texts reads them.
function textsFile(library, language, changed, dir) {
  const lines = runCli('texts', library, language).toString().split('\n').slice(0, -1);
  for (const [row, text] of Object.entries(changed)) lines[Number(row)] = text.replace(/\\/g, '\\\\');
  const path = join(dir, `${language}.txt`);
  writeFileSync(path, `${lines.join('\n')}\n`);
  return path;
}

const status = (page) => page.locator('#status_label');

test('retyped lines stay the user\'s through a picture transfer, undo and redo, and text pasted into an empty first row reaches it', async ({ page }) => {
  await openPage(page, { picker: 'record' });
  await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
  const dir = scratch();
  const file = fixture('v15.dfu');
  const picture = changedPicture(file, 1, dir);
  const german = runCli('texts', file, 'german').toString().split('\n');
  expect(german[9]).toBe('');
  await loadLibrary(page, file);
  await page.click('#languages_button');
  await page.click('#lang3_button');
  const rows = page.locator('#LanguageListBox .row');
  const pending = page.locator('#pending_label');

  // The first row chosen is empty; the text comes in one paste.
  await rows.nth(9).click();
  await page.evaluate(() => navigator.clipboard.writeText('Hallo Welt'));
  await page.locator('#edt_line_maskedit').focus();
  await page.keyboard.press('Home');
  await page.keyboard.press('Control+v');
  await expect(rows.nth(9)).toHaveText('Hallo Welt');
  await expect(pending).toHaveText('1 retyped line not transferred to german yet');
  await retype(page, 1, '!');
  await retype(page, 2, '?');
  const retyped = { 1: `${german[1]}!`, 2: `${german[2]}?`, 9: 'Hallo Welt' };
  const expectRetyped = async (when) => {
    await page.click('#languages_button');
    for (const [row, text] of Object.entries(retyped)) await expect(rows.nth(Number(row)), `${when}: row ${row}`).toHaveText(text);
    await expect(pending, when).toHaveText('3 retyped lines not transferred to german yet');
  };
  await expectRetyped('typed');

  await transferPicture(page, 1, picture);
  await expect(status(page)).toHaveText(/ modified$/);
  await expectRetyped('after a picture transfer');
  await page.keyboard.press('Control+z');
  await expect(status(page)).not.toHaveText(/ modified$/);
  await expectRetyped('after undo');
  await page.keyboard.press('Control+y');
  await expect(status(page)).toHaveText(/ modified$/);
  await expectRetyped('after redo');

  // What they were typed for: the language and the picture in the file.
  await page.click('#transfer_language_button');
  await expect(pending).toBeHidden();
  await page.evaluate(() => { window.nextPickerName = 'out.dfu'; });
  await page.keyboard.press('Control+s');
  await expect(status(page)).toHaveText(/ saved \d\d:\d\d$/);
  runCli('import', file, '1', picture, '-o', join(dir, 'picture.dfu'));
  runCli('set-texts', join(dir, 'picture.dfu'), 'german', textsFile(file, 'german', retyped, dir), '-o', join(dir, 'ref.dfu'));
  expect((await savedFile(page, 'out.dfu')).equals(readFileSync(join(dir, 'ref.dfu')))).toBe(true);
});

// The SHA-256 of a file in the page's save dialog, found in the page: a
// library of 1 GiB is not carried out of it.
async function savedDigest(page, name) {
  return page.evaluate(async (n) => {
    const blob = window.savedFiles[n];
    if (!blob) return undefined;
    const digest = await crypto.subtle.digest('SHA-256', await blob.arrayBuffer());
    return [...new Uint8Array(digest)].map((b) => b.toString(16).padStart(2, '0')).join('');
  }, name);
}

async function fileDigest(path) {
  const hash = createHash('sha256');
  for await (const chunk of createReadStream(path)) hash.update(chunk);
  return hash.digest('hex');
}

test('a library the page cannot hold beside one of 1 GiB changes nothing: the name, the status line, the history, what Ctrl+S writes', async ({ page }) => {
  test.setTimeout(300_000);
  await openPage(page, { picker: 'record' });
  const dir = scratch();
  // Samples filled to 1 GiB, the most the page takes: the module holds one,
  // and has no room for a second.
  const big = join(dir, 'big.dfu');
  const other = join(dir, 'other.dfu');
  copyFileSync(fixture('v15.dfu'), big);
  truncateSync(big, 1 << 30);
  copyFileSync(fixture('v10.dfu'), other);
  truncateSync(other, 1 << 30);
  const picture = changedPicture(fixture('v15.dfu'), 1, dir);
  // A gibibyte takes the browser seconds to hand over on a loaded machine:
  // every wait on it is bounded by a minute or two, not by the usual five seconds.
  const slow = { timeout: 120_000 };
  await choose(page, () => page.click('#load_button'), big);
  await expect(page).toHaveTitle('Quorvane   ->  big.dfu', slow);
  await expect(status(page)).toContainText('variant 15', slow);
  await transferPicture(page, 1, picture);
  await expect(status(page)).toHaveText(/ modified$/, slow);
  const before = await status(page).textContent();

  await page.click('#load_button');
  await expectQuestion(page, 'Save the changes to big.dfu?');
  await choose(page, () => answer(page, 'Discard'), other);
  await expect(page.locator('#message_text')).toHaveText(/^cannot load other\.dfu: /, slow);
  await page.keyboard.press('Escape');
  await expect(page).toHaveTitle('Quorvane   ->  big.dfu *', slow);
  await expect(status(page)).toHaveText(before, slow);
  // The history is the one of big.dfu still.
  await page.keyboard.press('Control+z');
  await expect(page).toHaveTitle('Quorvane   ->  big.dfu', slow);
  await page.keyboard.press('Control+y');
  await expect(page).toHaveTitle('Quorvane   ->  big.dfu *', slow);
  await page.keyboard.press('Control+s');
  await expect(status(page)).toHaveText(/ saved \d\d:\d\d$/, slow);
  expect(await page.evaluate(() => window.savePickerCalls.map((c) => c.suggestedName))).toEqual(['big.dfu']);
  runCli('import', big, '1', picture, '-o', join(dir, 'ref.dfu'));
  expect(await savedDigest(page, 'big.dfu')).toBe(await fileDigest(join(dir, 'ref.dfu')));
});

test('a library whose version names no variant lists and writes no text by the layout of the library before it', async ({ page }) => {
  await openPage(page, { picker: 'record' });
  const dir = scratch();
  const unknown = join(dir, 'unknown.dfu');
  const bytes = readFileSync(fixture('v15.dfu'));
  bytes[39] = 'Z'.charCodeAt(0);  // model "12"'s version digit
  writeFileSync(unknown, bytes);
  await loadLibrary(page, fixture('v15.dfu'));
  await page.click('#languages_button');
  await page.click('#lang1_button');
  await expect(page.locator('#LanguageListBox .row')).toHaveCount(436);

  await loadLibrary(page, unknown);
  await expect(status(page)).toContainText(`${Dot}no variant for this version${Dot}`);
  await expect(page.locator('#languages_button')).toBeDisabled();
  await expect(page.locator('#LanguageListBox .row')).toHaveCount(0);
  // Its pictures counted by the file alone, as quorvane-cli counts them, not
  // up to the text base of the library before.
  const pictures = JSON.parse(runCli('images', unknown, '--json').toString()).length;
  await expect(page.locator('#images_button')).toHaveText(`images   (${pictures})`);
  await page.keyboard.press('Control+s');
  await expect(status(page)).toHaveText(/ saved \d\d:\d\d$/);
  runCli('fix-checksum', unknown, '-o', join(dir, 'ref.dfu'));
  expect((await savedFile(page, 'unknown.dfu')).equals(readFileSync(join(dir, 'ref.dfu')))).toBe(true);
});

test('after a save under another name, the caption and the questions name the file saved', async ({ page }) => {
  await openPage(page, { picker: 'record' });
  const dir = scratch();
  const file = fixture('v15.dfu');
  await loadLibrary(page, file);
  await transferPicture(page, 1, changedPicture(file, 1, dir));
  await expect(page).toHaveTitle('Quorvane   ->  v15.dfu *');
  await page.evaluate(() => { window.nextPickerName = 'mine.dfu'; });
  await page.keyboard.press('Control+s');
  await expect(status(page)).toHaveText(/ saved \d\d:\d\d$/);
  await expect(page).toHaveTitle('Quorvane   ->  mine.dfu');
  await page.keyboard.press('Control+z');
  await expect(page).toHaveTitle('Quorvane   ->  mine.dfu *');
  await page.click('#load_button');
  await expectQuestion(page, 'Save the changes to mine.dfu?');
  await answer(page, 'Cancel');
  await expect(page).toHaveTitle('Quorvane   ->  mine.dfu *');
});

test('Ctrl+S with a retyped line not transferred asks first: Cancel saves nothing, Save Without and Transfer save what they say', async ({ page }) => {
  await openPage(page, { picker: 'record' });
  const dir = scratch();
  const file = fixture('v15.dfu');
  const english = runCli('texts', file, 'english').toString().split('\n');
  await loadLibrary(page, file);
  await page.click('#languages_button');
  await page.click('#lang1_button');
  await retype(page, 1, '!');
  const asked = 'Transfer the retyped line to english before saving?';

  await page.keyboard.press('Control+s');
  await expectQuestion(page, asked);
  await expect(page.locator('#message_buttons button')).toHaveText(['Transfer', 'Save Without', 'Cancel']);
  await page.keyboard.press('Escape');
  await expect(page.locator('#message_box')).toBeHidden();
  expect(await page.evaluate(() => window.savePickerCalls.length)).toBe(0);
  await expect(status(page)).not.toContainText('saved');

  await page.keyboard.press('Control+s');
  await expectQuestion(page, asked);
  await answer(page, 'Save Without');
  await expect(status(page)).toHaveText(/ saved \d\d:\d\d$/);
  await expect(page.locator('#pending_label')).toHaveText('1 retyped line not transferred to english yet');
  runCli('fix-checksum', file, '-o', join(dir, 'same.dfu'));
  expect((await savedFile(page, 'v15.dfu')).equals(readFileSync(join(dir, 'same.dfu')))).toBe(true);

  await page.keyboard.press('Control+s');
  await expectQuestion(page, asked);
  await answer(page, 'Transfer');
  await expect(status(page)).toHaveText(/ saved \d\d:\d\d$/);
  await expect(page).toHaveTitle('Quorvane   ->  v15.dfu');
  await expect(page.locator('#pending_label')).toBeHidden();
  runCli('set-texts', file, 'english', textsFile(file, 'english', { 1: `${english[1]}!` }, dir), '-o', join(dir, 'ref.dfu'));
  expect((await savedFile(page, 'v15.dfu')).equals(readFileSync(join(dir, 'ref.dfu')))).toBe(true);
});

test('the status line keeps "damaged" and "modified" in sight when the page is narrow', async ({ page }) => {
  await openPage(page);
  const dir = scratch();
  await loadLibrary(page, fixture('short-picture.dfu'));
  await transferPicture(page, 1, changedPicture(fixture('v15.dfu'), 1, dir));
  await expect(status(page)).toHaveText(/ modified$/);
  // The checksum's and the damage's words stay longest, then "modified".
  for (const [width, words] of [[1366, /damaged: .* modified$/], [800, / damaged · modified$/], [480, / damaged · modified$/],
    [360, /checksum is wrong · damaged\b/]]) {
    await page.setViewportSize({ width, height: 800 });
    // Fitted anew to the width: nothing of it is cut off by the edge.
    await expect.poll(() => status(page).evaluate((e) => e.scrollWidth <= e.clientWidth), `${width} px`).toBe(true);
    await expect(status(page), `${width} px`).toHaveText(words);
  }
});

test.describe('in de-DE', () => {
  test.use({ locale: 'de-DE' });

  test('the session\'s questions, notes and status words in the page\'s language, the line fitted as it shows', async ({ page }) => {
    await openPage(page);
    const dir = scratch();
    await loadLibrary(page, fixture('v15.dfu'));
    await page.click('#languages_button');
    await page.click('#lang1_button');
    await retype(page, 1, '!');
    await expect(page.locator('#pending_label')).toHaveText('1 neu geschriebene Zeile noch nicht in Englisch übertragen');
    await page.click('#lang3_button');
    await expectQuestion(page, 'Die Änderungen nach Englisch übertragen?');
    await expect(page.locator('#message_buttons button')).toHaveText(['Übertragen', 'Verwerfen', 'Abbrechen']);
    await page.keyboard.press('Escape');
    await expect(page.locator('#lang1_button')).toHaveClass(/bold/);

    await page.click('#load_button');
    await expectQuestion(page, 'Die Änderungen nach Englisch übertragen?');
    await choose(page, () => answer(page, 'Verwerfen'), fixture('short-picture.dfu'));
    await expect(page).toHaveTitle('Quorvane   ->  short-picture.dfu');
    await transferPicture(page, 1, changedPicture(fixture('v15.dfu'), 1, dir));
    // Fitted as the line shows in German, at every width.
    for (let width = 340; width <= 1000; width += 30) {
      await page.setViewportSize({ width, height: 800 });
      await expect.poll(() => status(page).evaluate((e) => e.scrollWidth <= e.clientWidth), `${width} px`).toBe(true);
    }
    await page.setViewportSize({ width: 480, height: 800 });
    await expect(status(page)).toHaveText(/ beschädigt · geändert$/);
  });
});
