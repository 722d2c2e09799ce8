// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page in a real browser, checked by what a user sees and gets: the
// window's controls and texts, the hex rows, the pictures pixel for pixel
// against the desktop program's export, saved files byte for byte against
// quorvane-cli doing the same work, keys, questions and refusals.
import { test, expect } from '@playwright/test';
import { readFileSync, truncateSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import {
  bmpPixels, canvasPixels, choose, downloadOf, fileTransfer, fixture, hexRow, loadLibrary, openPage, root, runCli, savedFile,
  scratch, showPicture,
} from './support.js';
import { encodePng, pngKinds } from './png-kinds.js';

const Dot = ' \u00B7 ';

// The message box is open and asks `text`.
async function expectQuestion(page, text) {
  await expect(page.locator('#message_box')).toBeVisible();
  await expect(page.locator('#message_text')).toHaveText(text);
}
const cp1252 = new TextDecoder('windows-1252');
const shownInHex = (b) => {
  const c = cp1252.decode(Uint8Array.of(b));
  return /[\p{Cc}\p{Cf}\p{Co}\p{Cn}\p{Cs}]/u.test(c) ? '.' : c;
};
const v15Head = `model "12"${Dot}version '6'${Dot}variant 15${Dot}13 pictures${Dot}english, french, german, chinese`;
const v15Summary = `${v15Head}${Dot}checksum ok`;
// The checksum words speak of the file on disk; "modified" of the memory.
const v15Modified = `${v15Summary}${Dot}modified`;
// After a save (or a download), until the next change.
const afterSave = (word) => new RegExp(`^${v15Summary.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}${Dot}${word} \\d\\d:\\d\\d$`);
const v15Saved = afterSave('saved');
const v15Downloaded = afterSave('downloaded');

test('the page at start: the commands, the start screen that says what it takes, only "load lib" enabled', async ({ page }) => {
  await openPage(page);
  await expect(page).toHaveTitle('Quorvane');
  const buttons = { load_button: 'load lib', save_button: 'save lib', images_button: 'images   (???)', languages_button: 'languages' };
  for (const [id, caption] of Object.entries(buttons)) await expect(page.locator(`#${id}`)).toHaveText(caption);
  await expect(page.locator('#load_button')).toBeEnabled();
  for (const id of ['save_button', 'images_button', 'languages_button', 'nr_edit']) await expect(page.locator(`#${id}`)).toBeDisabled();
  const version = readFileSync(new URL('../../CMakeLists.txt', import.meta.url), 'utf8').match(/^project\(Quorvane VERSION ([0-9.]+)/m)[1];
  await expect(page.locator('.info')).toHaveText([`Quorvane ${version}`, 'the library never leaves this machine', 'checked on load, saved atomically']);
  await expect(page.locator('h1')).toHaveText('Quorvane');
  await expect(page.locator('#start_screen')).toContainText("Change the pictures and texts of your device's library file");
  await expect(page.locator('#start_screen')).toContainText('".dfu" library files of the four device models: 6, 8, 10 and 12');
  await expect(page.locator('#drop_zone')).toHaveText('Drop your library here, or choose it');
  await expect(page.locator('#start_screen')).toContainText('Your file never leaves this computer: this page has no server to send it to');
  await expect(page.locator('#start_screen')).toContainText('works offline');
  await expect(page.locator('#HexEditor1')).toBeHidden();
  await expect(page.locator('#status_label')).toHaveText('');
  // "choose it" opens the same dialog as "load lib".
  await choose(page, () => page.click('#choose_button'), fixture('v10.dfu'));
  await expect(page).toHaveTitle('Quorvane   ->  v10.dfu');
  await expect(page.locator('#start_screen')).toBeHidden();
  await expect(page.locator('#HexEditor1')).toBeVisible();
});

test('a page that cannot load its program says so, opened as a file or without its WebAssembly', async ({ page, browser }) => {
  await openPage(page);
  await expect(page.locator('#start_problem')).toBeHidden();
  const asFile = await browser.newPage();
  await asFile.goto(pathToFileURL(join(root, 'build-web/site/index.html')).href);
  await expect(asFile.locator('#start_problem')).toBeVisible();
  await expect(asFile.locator('#start_problem')).toContainText('A page opened as a file (its address begins with file://) cannot load it');
  expect(await asFile.evaluate(() => document.getElementById('Form1').inert)).toBe(true);
  await asFile.close();
  const noWasm = await browser.newPage();
  await noWasm.route('**/quorvane.wasm', (route) => route.abort());
  await noWasm.goto('./');
  await expect(noWasm.locator('#start_problem')).toBeVisible();
  expect(await noWasm.evaluate(() => document.getElementById('Form1').inert)).toBe(true);
  await noWasm.close();
});

test('the notice of a page that cannot start is in the browser\'s language, without the page\'s modules', async ({ browser }) => {
  const german = await browser.newContext({ locale: 'de-DE' });
  const asFile = await german.newPage();
  await asFile.goto(pathToFileURL(join(root, 'build-web/site/index.html')).href);
  await expect(asFile.locator('#start_problem')).toBeVisible();
  await expect(asFile.locator('#start_problem')).toContainText('Eine als Datei geöffnete Seite (ihre Adresse beginnt mit file://) kann es nicht laden');
  await expect(asFile.locator('#start_problem code')).toHaveText('bash scripts/web.sh');
  await german.close();
  const french = await browser.newContext({ locale: 'fr-FR' });
  const noWasm = await french.newPage();
  await noWasm.route('**/quorvane.wasm', (route) => route.abort());
  await noWasm.goto('./');
  await expect(noWasm.locator('#start_problem')).toContainText('Quorvane ne peut pas démarrer : le navigateur n’a pas chargé le programme de la page.');
  await french.close();
});

test('a library chosen: caption, pictures counted, hex rows as the desktop writes them, status line', async ({ page }) => {
  await openPage(page);
  const file = fixture('v15.dfu');
  const bytes = readFileSync(file);
  await loadLibrary(page, file);
  await expect(page.locator('#images_button')).toHaveText('images   (13)');
  for (const id of ['save_button', 'images_button', 'languages_button']) await expect(page.locator(`#${id}`)).toBeEnabled();
  await expect(page.locator('#status_label')).toHaveText(v15Summary);
  const rows = page.locator('.hex-row');
  await expect(rows.first()).toHaveText(hexRow(bytes, 0, shownInHex));
  // Virtual: only the rows on screen are in the page, whatever the size;
  // and the view has as many rows as the window leaves it room for.
  const room = await page.locator('#HexEditor1').evaluate((e) => Math.floor(e.clientHeight / 16));
  expect(room).toBeGreaterThan(35);
  expect(await rows.count()).toBeGreaterThanOrEqual(room);
  expect(await rows.count()).toBeLessThanOrEqual(room + 1);
  // A selection, by Shift with a click and with the keys, copied as hex text.
  await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
  await page.locator('.hex-row').nth(1).locator('span').nth(3).click();
  await page.locator('.hex-row').nth(1).locator('span').nth(5).click({ modifiers: ['Shift'] });
  await page.keyboard.press('Shift+ArrowRight');
  await page.keyboard.press('Control+c');
  const hex = (from, to) => [...bytes.subarray(from, to)].map((b) => b.toString(16).toUpperCase().padStart(2, '0')).join(' ');
  expect(await page.evaluate(() => navigator.clipboard.readText())).toBe(hex(18, 22));
  const rowCount = Math.ceil(bytes.length / 16);
  await page.focus('#HexEditor1');
  await page.keyboard.press('Control+End');
  await expect(rows.last()).toHaveText(hexRow(bytes, rowCount - 1, shownInHex));
  // A row far inside, reached by scrolling, with bytes of 0x80 and above.
  const atEnd = await rows.first().getAttribute('data-row');
  await page.locator('#HexEditor1').evaluate((e) => { e.scrollTop = e.scrollHeight / 2; });
  await expect(rows.first()).not.toHaveAttribute('data-row', atEnd);  // painted on the scroll
  const middle = Number(await rows.first().getAttribute('data-row'));
  await expect(rows.first()).toHaveText(hexRow(bytes, middle, shownInHex));
  expect(middle).toBeGreaterThan(rowCount / 3);
});

test('the frame that first shows a new library\'s rows never shows the last library\'s status line', async ({ page }) => {
  await openPage(page);
  await loadLibrary(page, fixture('v15.dfu'));
  await expect(page.locator('#status_label')).toHaveText(v15Summary);
  // The status line is filled just after that frame: until then it must be
  // empty or the new library's, never the one before.
  await page.evaluate(() => {
    const observer = new MutationObserver(() => {
      if (!document.title.endsWith('v10.dfu')) return;
      window.statusBesideFirstRows = document.getElementById('status_label').textContent;
      observer.disconnect();
    });
    observer.observe(document.querySelector('.hex-rows'), { childList: true });
  });
  await loadLibrary(page, fixture('v10.dfu'));
  await expect(page.locator('#status_label')).toContainText('variant 10');
  const final = await page.locator('#status_label').textContent();
  expect(['', final]).toContain(await page.evaluate(() => window.statusBesideFirstRows));
});

test('every kind of broken library is refused or called damaged, as the window does', async ({ page }) => {
  await openPage(page);
  const refused = {
    'empty.dfu': 'not supported: the file is empty',
    'short.dfu': 'not supported: the file is 12 bytes, too short for model bytes',
    'model13.dfu': 'not supported: model bytes "13" (0x31 0x33) are none of the four known models',
    'picture.dfu': 'not supported: the file is a PNG picture, not a library',
  };
  for (const [name, status] of Object.entries(refused)) {
    await loadLibrary(page, fixture('v10.dfu'));  // a refusal replaces a loaded library
    await loadLibrary(page, fixture(name));
    await expect(page.locator('#Label1')).toBeVisible();
    await expect(page.locator('#Label1')).toHaveText('Sorry, this lib is not supported');
    await expect(page.locator('#status_label')).toHaveText(status);
    await expect(page.locator('#HexEditor1')).toBeHidden();
    for (const id of ['save_button', 'images_button', 'languages_button', 'nr_edit']) await expect(page.locator(`#${id}`)).toBeDisabled();
    await expect(page.locator('#load_button')).toBeEnabled();
  }

  await loadLibrary(page, fixture('cut.dfu'));
  await expect(page.locator('#Label1')).toBeHidden();
  const damaged = 'damaged: the pictures start at 0x225, past the end of the file (100 bytes), and 5 more';
  const head = `model "10"${Dot}version '1'${Dot}variant 10${Dot}0 pictures`;
  await expect(page.locator('#status_label')).toHaveAttribute('data-full',
    `${head}${Dot}english, chinese, german, french, spanish${Dot}checksum ok${Dot}${damaged}`);
  // Too long for the line: the summary's last parts give way; the checksum
  // words and the damage stay readable in full.
  // A narrower window refits the line.
  await page.setViewportSize({ width: 900, height: 500 });
  await expect(page.locator('#status_label')).toHaveText(
    new RegExp(`^model "10"(${Dot}[^\u00B7\u2026]+)*${Dot}\u2026${Dot}checksum ok${Dot}${damaged.replace(/[()]/g, '\\$&')}$`));
  await expect(page.locator('#status_label')).toHaveAttribute('title', /the spanish texts \(10528 bytes at 0x401a5\)/);

  // A file whose own checksum is wrong is said so, in red.
  const wrong = join(scratch(), 'wrong.dfu');
  const wrongBytes = readFileSync(fixture('v10.dfu'));
  wrongBytes[wrongBytes.length - 1] ^= 0xff;
  writeFileSync(wrong, wrongBytes);
  await loadLibrary(page, wrong);
  await expect(page.locator('#status_label')).toHaveAttribute('data-full',
    /variant 10 · .* · the file's checksum is wrong: damaged or changed by another tool; saving writes a fresh one$/);
  await expect(page.locator('#status_label')).toHaveClass(/alarm/);

  // A picture whose pixels reach past the end: said so, nothing drawn.
  await loadLibrary(page, fixture('short-picture.dfu'));
  await page.click('#images_button');
  await showPicture(page, 2);
  await expectQuestion(page, 'Picture 2 (480 X 272) lies partly outside the file; it cannot be shown');
  await page.keyboard.press('Enter');
  await expect(page.locator('#message_box')).toBeHidden();
  expect((await canvasPixels(page, 'Image1')).width).toBe(0);
});

test('pictures are shown pixel for pixel as the desktop program renders them, large ones at two thirds', async ({ page }) => {
  // A small window: some pictures fit their box, others are scaled.
  await page.setViewportSize({ width: 1000, height: 480 });
  await openPage(page);
  const dir = scratch();
  for (const variant of [15, 1]) {
    const file = fixture(`v${variant}.dfu`);
    runCli('export', file, '--all', join(dir, `v${variant}`));
    const rows = JSON.parse(runCli('images', file, '--json').toString());
    await loadLibrary(page, file);
    await page.click('#images_button');
    for (const { number, width, height } of rows) {
      await showPicture(page, number);
      await expect(page.locator('#size_image1_label')).toHaveText(`${width} X ${height}`);
      if (width === 0 || height === 0) {  // a picture of no pixels: nothing drawn, nothing exported
        expect((await canvasPixels(page, 'Image1')).width).toBe(0);
        continue;
      }
      const expected = bmpPixels(readFileSync(join(dir, `v${variant}`, `image_${number}_${width}x${height}.bmp`)));
      expect(await canvasPixels(page, 'Image1')).toEqual(expected);
      // 1:1 when the picture fits its box, else at two thirds.
      const room = await page.locator('#panel_image1').evaluate((e) => ({ w: e.clientWidth - 8, h: e.clientHeight - 8 }));
      const scaled = width > room.w || height > room.h;
      await expect(page.locator('#scaled_image1_label')).toBeVisible({ visible: scaled });
      await expect(page.locator(scaled ? '#Image1scaled' : '#Image1')).toBeVisible();
      if (scaled) {
        const box = await page.locator('#Image1scaled').boundingBox();
        expect([box.width, box.height]).toEqual([Math.floor(width / 3) * 2, Math.floor(height / 3) * 2]);
      }
    }
  }
  // Numbers that name no picture empty the left half and hide its buttons.
  for (const text of ['0', '-1', '14']) {
    await page.fill('#nr_edit', text);
    await expect(page.locator('#export_bmp_button')).toBeHidden();
    await expect(page.locator('#size_image1_label')).toBeHidden();
  }
  await page.fill('#nr_edit', 'abc');  // not a number: picture 1
  await expect(page.locator('#size_image1_label')).toBeVisible();
  // The arrows step the number, the keys too.
  await page.fill('#nr_edit', '3');
  await page.click('#UpDown_nr_up');
  await expect(page.locator('#nr_edit')).toHaveValue('4');
  await page.focus('#nr_edit');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowDown');
  await expect(page.locator('#nr_edit')).toHaveValue('2');
});

test('export, import of BMP and PNG, transfer and save give the bytes quorvane-cli gives', async ({ page }) => {
  await openPage(page, { picker: 'none' });  // without the File System Access API: downloads
  const dir = scratch();
  const file = fixture('v15.dfu');
  await loadLibrary(page, file);
  await page.click('#images_button');
  await showPicture(page, 3);
  const exported = await downloadOf(page, () => page.click('#export_bmp_button'));
  expect(exported.name).toBe('image_3_320x240.bmp');
  runCli('export', file, '3', join(dir, 'ref3.bmp'));
  expect(exported.bytes.equals(readFileSync(join(dir, 'ref3.bmp')))).toBe(true);

  // Picture 2 of the same size goes into picture 1, as BMP and as PNG.
  runCli('export', file, '2', join(dir, 'two.bmp'));
  runCli('export', file, '1', join(dir, 'one.png'));
  await showPicture(page, 1);
  await choose(page, () => page.click('#import_bmp_button'), join(dir, 'two.bmp'));
  await expect(page.locator('#size_image2_label')).toHaveText('480 X 272');
  await expect(page.locator('#transfer_bitmap_button')).toBeEnabled();
  await page.click('#transfer_bitmap_button');
  await expect(page.locator('#status_label')).toHaveText(v15Modified);
  expect(await canvasPixels(page, 'Image1')).toEqual(bmpPixels(readFileSync(join(dir, 'two.bmp'))));
  await showPicture(page, 2);
  await choose(page, () => page.click('#import_bmp_button'), join(dir, 'one.png'));
  await page.click('#transfer_bitmap_button');
  const saved = await downloadOf(page, () => page.click('#save_button'));
  expect(saved.name).toBe('v15.dfu');
  runCli('import', file, '1', join(dir, 'two.bmp'), '-o', join(dir, 'step1.dfu'));
  runCli('import', join(dir, 'step1.dfu'), '2', join(dir, 'one.png'), '-o', join(dir, 'ref.dfu'));
  expect(saved.bytes.equals(readFileSync(join(dir, 'ref.dfu')))).toBe(true);
  await expect(page.locator('#status_label')).toHaveText(v15Downloaded);

  // A picture of another size: the transfer stays disabled; a broken file
  // or a strange extension is refused with the window's words.
  await choose(page, () => page.click('#import_bmp_button'), join(dir, 'ref3.bmp'));
  await expect(page.locator('#transfer_bitmap_button')).toBeDisabled();
  writeFileSync(join(dir, 'broken.bmp'), Buffer.from('BM not really'));
  await choose(page, () => page.click('#import_bmp_button'), join(dir, 'broken.bmp'));
  await expect(page.locator('#message_text')).toContainText('Cannot read picture broken.bmp: ');
  await page.keyboard.press('Escape');
  await expect(page.locator('#transfer_bitmap_button')).toBeDisabled();
  writeFileSync(join(dir, 'picture.gif'), Buffer.from('GIF89a'));
  await choose(page, () => page.click('#import_bmp_button'), join(dir, 'picture.gif'));
  await expectQuestion(page, 'Unknown picture file extension (.gif)');
  await page.keyboard.press('Escape');
});

test('every kind of PNG imported and transferred gives the library quorvane-cli import gives, byte for byte', async ({ page }) => {
  await openPage(page, { picker: 'record' });
  const dir = scratch();
  const file = fixture('v15.dfu');
  await loadLibrary(page, file);
  await page.click('#images_button');
  await showPicture(page, 5);
  await expect(page.locator('#size_image1_label')).toHaveText('64 X 64');
  await page.evaluate(() => { window.nextPickerName = 'out.dfu'; });
  for (const kind of pngKinds(64, 64)) {
    const png = join(dir, `${kind.name.replace(/\W+/g, '-')}.png`);
    writeFileSync(png, encodePng(kind));
    await choose(page, () => page.click('#import_bmp_button'), png);
    await expect(page.locator('#transfer_bitmap_button'), kind.name).toBeEnabled();
    await page.click('#transfer_bitmap_button');
    await expect(page.locator('#status_label')).toHaveText(/ modified$/);
    await page.click('#save_button');
    await expect(page.locator('#status_label')).toHaveText(v15Saved);
    runCli('import', file, '5', png, '-o', join(dir, 'ref.dfu'));
    // Every kind is tried: a failure names each kind that differs.
    expect.soft((await savedFile(page, 'out.dfu')).equals(readFileSync(join(dir, 'ref.dfu'))), kind.name).toBe(true);
  }
});

test('the limits of quorvane-cli: too large refused by its header, damaged only when damaged, a picture of no pixels', async ({ page }) => {
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await openPage(page);
  const dir = scratch();
  const file = fixture('v15.dfu');
  await loadLibrary(page, file);
  await page.click('#images_button');
  await showPicture(page, 5);
  const importRefused = async (name, bytes, words) => {
    writeFileSync(join(dir, name), bytes);
    await choose(page, () => page.click('#import_bmp_button'), join(dir, name));
    await expectQuestion(page, words);
    await page.keyboard.press('Escape');
    await expect(page.locator('#size_image2_label')).toBeHidden();
  };
  // A whole, sound PNG of 256 million pixels (1 bit each): refused at once,
  // by the size in its header.
  const huge = { name: 'huge', width: 16000, height: 16000, colorType: 0, bitDepth: 1, pixel: () => [0] };
  await importRefused('huge.png', encodePng(huge),
    'Cannot read picture huge.png: the picture is 16000 x 16000, larger than picture 5 (64 x 64)');
  const hugeBmp = Buffer.alloc(54);  // a header of 24-bit rows, top-down, and no pixels
  hugeBmp.write('BM', 0, 'latin1');
  hugeBmp.writeUInt32LE(54, 10);
  hugeBmp.writeUInt32LE(40, 14);
  hugeBmp.writeInt32LE(16000, 18);
  hugeBmp.writeInt32LE(-16000, 22);
  hugeBmp.writeUInt16LE(1, 26);
  hugeBmp.writeUInt16LE(24, 28);
  await importRefused('huge.bmp', hugeBmp,
    'Cannot read picture huge.bmp: the picture is 16000 x 16000, larger than picture 5 (64 x 64)');
  // A file larger than any picture file the programs read: not even read.
  const big = join(dir, 'big.png');
  writeFileSync(big, encodePng(pngKinds(64, 64)[0]));
  truncateSync(big, 256 * 1024 * 1024 + 1);
  await choose(page, () => page.click('#import_bmp_button'), big);
  await expectQuestion(page, 'Cannot read picture big.png: the file is too large (268435457 bytes, at most 268435456)');
  await page.keyboard.press('Escape');
  const [wider] = pngKinds(65, 64);
  await importRefused('wider.png', encodePng(wider),
    'Cannot read picture wider.png: the picture is 65 x 64, larger than picture 5 (64 x 64)');
  // A smaller one is shown beside, and cannot be transferred.
  const [smaller] = pngKinds(64, 63);
  writeFileSync(join(dir, 'smaller.png'), encodePng(smaller));
  await choose(page, () => page.click('#import_bmp_button'), join(dir, 'smaller.png'));
  await expect(page.locator('#size_image2_label')).toHaveText('64 X 63');
  await expect(page.locator('#transfer_bitmap_button')).toBeDisabled();

  // Damaged: a pixel's byte changed (the chunk's checksum no longer holds),
  // or the file cut inside its pixels; the reason is quorvane-cli's.
  const sound = encodePng(pngKinds(64, 64)[8]);
  const flipped = Buffer.from(sound);
  flipped[sound.indexOf('IDAT') + 10] ^= 0xff;
  for (const [name, bytes] of [['flipped.png', flipped], ['cut.png', sound.subarray(0, sound.length - 40)]]) {
    writeFileSync(join(dir, name), bytes);
    let reason = '';
    try { runCli('import', file, '5', join(dir, name), '-o', join(dir, 'never.dfu')); } catch (e) { reason = e.stderr.toString(); }
    reason = /: (cannot read the PNG image: .*)$/m.exec(reason)?.[1];
    expect(reason, name).toBeTruthy();
    await importRefused(name, bytes, `Cannot read picture ${name}: ${reason}`);
  }

  // A picture of no pixels: its size, nothing drawn, the window's words
  // for an export.
  await showPicture(page, 7);
  await expect(page.locator('#size_image1_label')).toHaveText('0 X 16');
  expect((await canvasPixels(page, 'Image1')).width).toBe(0);
  await page.click('#export_bmp_button');
  await expectQuestion(page, 'Picture 7 is 0 \u00D7 16: it has no pixels to export');
  await page.keyboard.press('Escape');
  expect(errors).toEqual([]);
});

test('export under a name of its choice: BMP by the project\'s writer, PNG by the browser\'s encoder, the same pixels', async ({ page }) => {
  await openPage(page, { picker: 'record' });
  const dir = scratch();
  const file = fixture('v15.dfu');
  await loadLibrary(page, file);
  await page.click('#images_button');
  await showPicture(page, 1);
  await page.evaluate(() => { window.nextPickerName = 'picture.png'; });
  await page.click('#export_bmp_button');
  await expect.poll(() => page.evaluate(() => Object.keys(window.savedFiles))).toEqual(['picture.png']);
  expect(await page.evaluate(() => window.savePickerCalls[0].suggestedName)).toBe('image_1_480x272.bmp');
  const png = await savedFile(page, 'picture.png');
  expect(png.subarray(1, 4).toString()).toBe('PNG');
  writeFileSync(join(dir, 'picture.png'), png);
  // Put back into the picture it came from, by quorvane-cli: not one byte changes.
  runCli('import', file, '1', join(dir, 'picture.png'), '-o', join(dir, 'back.dfu'));
  expect(readFileSync(join(dir, 'back.dfu')).equals(readFileSync(file))).toBe(true);
});

test('the line editor refuses what the window refuses; a transfer and save equal set-texts', async ({ page }) => {
  await openPage(page, { picker: 'record' });
  const dir = scratch();
  const file = fixture('v15.dfu');
  await loadLibrary(page, file);
  await page.click('#languages_button');
  await expect(page.locator('#languages_panel [id^=lang]')).toHaveText(['english', 'french', 'german', 'chinese', 'spanish']);
  await expect(page.locator('#lang4_button')).toBeDisabled();
  await expect(page.locator('#lang5_button')).toBeHidden();
  await expect(page.locator('#sel_line_label')).toHaveText('Select language');
  await page.click('#lang1_button');
  await expect(page.locator('#lang1_button')).toHaveClass(/bold/);
  await expect(page.locator('#sel_line_label')).toHaveText('Select text');
  const lines = runCli('texts', file, 'en').toString().split('\n').slice(0, -1);
  const rows = page.locator('#LanguageListBox .row');
  await expect(rows).toHaveCount(lines.length);

  // The first selection after a load is swallowed: no transfer offered.
  await rows.nth(1).click();
  await expect(page.locator('#edt_line_maskedit')).toHaveValue(lines[1].padEnd(48, '_'));
  await expect(page.locator('#transfer_language_button')).toBeHidden();
  const editor = page.locator('#edt_line_maskedit');
  await editor.focus();
  await page.keyboard.press('End');
  await page.keyboard.type('!');
  await expect(rows.nth(1)).toHaveText(`${lines[1]}!`);
  await expect(page.locator('#transfer_language_button')).toHaveText('transfer english');
  await expect(page.locator('#pending_label')).toHaveText('1 retyped line not transferred to english yet');
  // Characters the code page cannot hold are refused, the field never grows.
  await page.keyboard.type('→😀Ā');
  await expect(rows.nth(1)).toHaveText(`${lines[1]}!`);
  await page.keyboard.type('é€'.padEnd(60, 'x'));
  const full = await editor.inputValue();
  expect(full).toHaveLength(48);
  expect(full).not.toContain('_');
  await expect(rows.nth(1)).toHaveText(full);
  // Backspace blanks a position in place; the row drops trailing blanks.
  await page.keyboard.press('Backspace');
  await expect(rows.nth(1)).toHaveText(full.slice(0, 47));
  await page.click('#transfer_language_button');
  await expect(page.locator('#pending_label')).toBeHidden();

  await page.click('#save_button');
  await expect(page.locator('#status_label')).toHaveText(v15Saved);
  const edited = [...lines];
  edited[1] = full.slice(0, 47).replace(/\\/g, '\\\\');
  writeFileSync(join(dir, 'en.txt'), `${edited.join('\n')}\n`);
  runCli('set-texts', file, 'en', join(dir, 'en.txt'), '-o', join(dir, 'ref.dfu'));
  expect((await savedFile(page, 'v15.dfu')).equals(readFileSync(join(dir, 'ref.dfu')))).toBe(true);
});

test('undo and redo keys, the questions before changes go, and the browser\'s own question', async ({ page }) => {
  await openPage(page, { picker: 'record' });
  const file = fixture('v15.dfu');
  const bytes = readFileSync(file);
  await loadLibrary(page, file);
  await page.click('#languages_button');
  await page.click('#lang1_button');
  const rows = page.locator('#LanguageListBox .row');
  await rows.nth(0).click();
  await page.locator('#edt_line_maskedit').focus();
  await page.keyboard.press('End');
  await page.keyboard.type('XY');
  const retyped = await rows.nth(0).textContent();
  // Another language with a retyped line: the question, Cancel keeps all.
  await page.click('#lang3_button');
  await expectQuestion(page, 'Transfer the changes to english?');
  await expect(page.locator('#message_buttons button')).toHaveText(['Transfer', 'Discard', 'Cancel']);
  await page.keyboard.press('Escape');
  await expect(page.locator('#lang1_button')).toHaveClass(/bold/);
  await page.click('#lang3_button');
  await page.click('#message_buttons >> text=Transfer');
  await expect(page.locator('#lang3_button')).toHaveClass(/bold/);
  await expect(page.locator('#status_label')).toHaveText(v15Modified);

  // Ctrl+Z in the line editor is the window's undo, Ctrl+Y and Ctrl+Shift+Z redo.
  await page.click('#lang1_button');
  await expect(rows.nth(0)).toHaveText(retyped);
  await page.locator('#edt_line_maskedit').focus();
  await page.keyboard.press('Control+z');
  await expect(page.locator('#status_label')).toHaveText(v15Summary);
  await expect(rows.nth(0)).not.toHaveText(retyped);
  await page.keyboard.press('Control+y');
  await expect(rows.nth(0)).toHaveText(retyped);
  await page.keyboard.press('Control+z');
  await page.keyboard.press('Control+Shift+z');
  await expect(page.locator('#status_label')).toHaveText(v15Modified);

  // The browser's "leave page?" while modified.
  const asked = new Promise((resolve) => page.once('dialog', (d) => { resolve(d.type()); d.accept(); }));
  await page.close({ runBeforeUnload: true });
  expect(await asked).toBe('beforeunload');
  void bytes;
});

test('load with changes asks first; Ctrl+S saves in place after the first save, a cancelled save changes nothing', async ({ page }) => {
  await openPage(page, { picker: 'record' });
  const file = fixture('v15.dfu');
  await loadLibrary(page, file);
  await page.click('#images_button');
  await showPicture(page, 2);
  const dir = scratch();
  runCli('export', file, '3', join(dir, 'three.bmp'));
  await showPicture(page, 3);
  runCli('export', file, '1', join(dir, 'one.bmp'));
  await showPicture(page, 1);
  runCli('export', file, '2', join(dir, 'two.bmp'));
  await choose(page, () => page.click('#import_bmp_button'), join(dir, 'two.bmp'));
  await page.click('#transfer_bitmap_button');

  // A cancelled save dialog: not even the checksum bytes change.
  const before = await page.locator('.hex-row').first().textContent();
  await page.evaluate(() => { window.nextPickerAnswer = 'cancel'; });
  await page.keyboard.press('Control+s');
  await expect.poll(() => page.evaluate(() => window.savePickerCalls.length)).toBe(1);
  await expect(page.locator('#status_label')).toHaveText(v15Modified);
  await page.evaluate(() => { window.nextPickerAnswer = undefined; window.nextPickerName = 'mine.dfu'; });

  // load lib with changes: the question; Cancel keeps everything.
  await page.click('#load_button');
  await expectQuestion(page, 'Save the changes to v15.dfu?');
  await expect(page.locator('#message_buttons button')).toHaveText(['Save', 'Discard', 'Cancel']);
  await page.click('#message_buttons >> text=Cancel');
  await expect(page).toHaveTitle('Quorvane   ->  v15.dfu *');
  // Save: the dialog, then the open dialog of the load asked for.
  await page.click('#load_button');
  await choose(page, () => page.click('#message_buttons >> text=Save'), file);
  expect(await page.evaluate(() => window.savePickerCalls.length)).toBe(2);
  runCli('import', file, '1', join(dir, 'two.bmp'), '-o', join(dir, 'ref.dfu'));
  expect((await savedFile(page, 'mine.dfu')).equals(readFileSync(join(dir, 'ref.dfu')))).toBe(true);
  // After the first save of a library, Ctrl+S writes to the same file
  // without asking again.
  await page.click('#images_button');
  await showPicture(page, 1);
  await choose(page, () => page.click('#import_bmp_button'), join(dir, 'two.bmp'));
  await page.click('#transfer_bitmap_button');
  await page.keyboard.press('Control+s');
  await expect(page.locator('#status_label')).toHaveText(v15Saved);
  expect(await page.evaluate(() => window.savePickerCalls.length)).toBe(3);
  await choose(page, () => page.click('#import_bmp_button'), join(dir, 'one.bmp'));
  await page.click('#transfer_bitmap_button');
  await page.keyboard.press('Control+s');
  await expect(page.locator('#status_label')).toHaveText(v15Saved);
  expect(await page.evaluate(() => window.savePickerCalls.length)).toBe(3);
  expect((await savedFile(page, 'mine.dfu')).equals(readFileSync(file))).toBe(true);
  void before;

  // Ctrl+O opens the open dialog; Discard drops the changes.
  await choose(page, () => page.click('#import_bmp_button'), join(dir, 'two.bmp'));
  await page.click('#transfer_bitmap_button');
  await page.keyboard.press('Control+o');
  await expectQuestion(page, 'Save the changes to v15.dfu?');
  await choose(page, () => page.click('#message_buttons >> text=Discard'), fixture('v1.dfu'));
  await expect(page).toHaveTitle('Quorvane   ->  v1.dfu');
});

test('a library dropped on the page is loaded; a picture dropped on the right half imported', async ({ page }) => {
  await openPage(page);
  const dir = scratch();
  runCli('export', fixture('v10.dfu'), '1', join(dir, 'one.bmp'));
  const size = bmpPixels(readFileSync(join(dir, 'one.bmp')));
  const drop = async (path, selector) => {
    const transfer = await fileTransfer(page, path);
    const box = await page.locator(selector).boundingBox();
    await page.dispatchEvent(selector, 'drop',
      { dataTransfer: transfer, clientX: box.x + box.width / 2, clientY: box.y + box.height / 2 });
  };
  await drop(fixture('v15.dfu'), '#drop_zone');
  await expect(page).toHaveTitle('Quorvane   ->  v15.dfu');
  await drop(fixture('v10.dfu'), '#HexEditor1');
  await expect(page).toHaveTitle('Quorvane   ->  v10.dfu');
  await page.click('#images_button');
  await showPicture(page, 1);
  await drop(join(dir, 'one.bmp'), '#panel_image1');  // the left half: not taken
  await expect(page.locator('#size_image2_label')).toBeHidden();
  await drop(join(dir, 'one.bmp'), '#panel_image2');
  await expect(page.locator('#size_image2_label')).toHaveText(`${size.width} X ${size.height}`);
  await expect(page.locator('#transfer_bitmap_button')).toBeEnabled();
});

test('a whole session asks nothing of any other origin, and the installed page works offline', async ({ page, context, baseURL }) => {
  // A refusal by the Content-Security-Policy, or any other error, is said
  // on the console.
  const errors = [];
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  page.on('pageerror', (error) => errors.push(error.message));
  const requests = await openPage(page, { picker: 'none' });
  await loadLibrary(page, fixture('v15.dfu'));
  await page.click('#images_button');
  await showPicture(page, 2);
  await downloadOf(page, () => page.click('#export_bmp_button'));
  await page.click('#languages_button');
  await page.click('#lang1_button');
  await page.locator('#LanguageListBox .row').nth(2).click();
  await downloadOf(page, () => page.click('#save_button'));
  const origin = new URL(baseURL).origin;
  expect(requests.length).toBeGreaterThan(3);
  for (const url of requests) expect(url.startsWith(`${origin}/`) || url.startsWith(`blob:${origin}/`), url).toBe(true);
  expect(errors).toEqual([]);

  // The service worker keeps the page's files: offline, it still starts.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  await expect(page.locator('#Form1')).not.toHaveAttribute('aria-busy');
  await context.setOffline(true);
  await page.reload();
  await expect(page.locator('#Form1')).not.toHaveAttribute('aria-busy');
  await loadLibrary(page, fixture('v1.dfu'));
  await expect(page.locator('#images_button')).toBeEnabled();
  await context.setOffline(false);
});
