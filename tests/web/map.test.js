// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's hex view knows the library's map as the window's does: the
// painted tints are the window's palette, the tooltip and the status line
// say what quorvane-cli map says of a byte, and "Compare with…" says what
// quorvane-cli diff says of two libraries.
import { test, expect } from '@playwright/test';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { inflateSync } from 'node:zlib';
import { choose, diffRefusal, fixture, hexCharBox as charBox, loadLibrary, openPage, runCli, scratch } from './support.js';

const Dot = ' \u00B7 ';

// The window's palette: Okabe and Ito's hue of each kind of region, laid
// over the view's background at 34 % (20 % for every other picture and
// line), stated here apart from the code that paints it.
const Hues = {
  model: 0xD55E00, version: 0xD55E00, header: 0xF0E442, picture_header: 0x0072B2, pixels: 0x56B4E9,
  line: 0xE69F00, dfu_suffix: 0x009E73, checksum: 0xCC79A7,
};
function windowTint(region, background) {
  const hue = Hues[region.kind];
  if (hue === undefined) return background;
  const alternate = region.kind === 'line' ? region.line % 2 === 1 : region.picture !== undefined && region.picture % 2 === 0;
  const strength = alternate ? 0.2 : 0.34;
  const mix = (shift) => Math.trunc(((hue >> shift) & 255) * strength + ((background >> shift) & 255) * (1 - strength) + 0.5);
  return [mix(16), mix(8), mix(0)];
}

const mapOf = (file) => JSON.parse(runCli('map', file, '--json').toString());
const placeOf = (file, offset) => JSON.parse(runCli('map', file, '--at', String(offset), '--json').toString());
const regionAt = (map, offset) => map.regions.find((r) => r.offset <= offset && offset < r.offset + r.size);

// The hex pair of byte `offset`, once its row is painted.
const hexCell = (page, offset) => page.locator(`.hex-row[data-row="${offset >> 4}"] > [role="gridcell"]:nth-child(${(offset & 15) + 2})`);

// Scrolls the view so that byte `offset`'s row is its third row (its top
// one for the first two), away from the focus ring along the view's edge.
async function scrollTo(page, offset) {
  await page.locator('#HexEditor1').evaluate((e, top) => { e.scrollTop = top; }, Math.max(0, (offset >> 4) - 2) * 16);
  await expect(hexCell(page, offset)).toBeVisible();
}

// The pixels of a PNG that Chromium's screenshot writes (8-bit RGB or RGBA,
// not interlaced), as [r, g, b] arrays, row by row.
function pngPixels(png) {
  const width = png.readUInt32BE(16), height = png.readUInt32BE(20);
  const channels = { 2: 3, 6: 4 }[png[25]];
  let idat = Buffer.alloc(0);
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    if (png.toString('latin1', at + 4, at + 8) === 'IDAT') idat = Buffer.concat([idat, png.subarray(at + 8, at + 8 + length)]);
    at += 12 + length;
  }
  const raw = inflateSync(idat);
  const stride = width * channels;
  const rows = [];
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? line[i - channels] : 0, b = previous[i], c = i >= channels ? previous[i - channels] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const predicted = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      line[i] = (line[i] + predicted) & 255;
    }
    for (let x = 0; x < width; ++x) rows.push([line[x * channels], line[x * channels + 1], line[x * channels + 2]]);
    previous = line;
  }
  return rows;
}

// The colour the browser painted behind the text of `target` (a locator,
// or a function giving a box): the commonest colour of the pixels wholly
// inside its box (the glyphs' ink and its smoothing take fewer).
async function paintedColour(page, target) {
  const boxOf = typeof target === 'function' ? target : () => target.boundingBox();
  // Found again if a frame puts the rows anew between the two looks.
  let box = null;
  await expect.poll(async () => (box = await boxOf())).not.toBeNull();
  const x = Math.ceil(box.x), y = Math.ceil(box.y);
  const clip = { x, y, width: Math.floor(box.x + box.width) - x, height: Math.floor(box.y + box.height) - y };
  const counts = new Map();
  for (const rgb of pngPixels(await page.screenshot({ clip }))) {
    const key = rgb.join(',');
    counts.set(key, (counts.get(key) ?? 0) + 1);
  }
  return [...counts].sort((a, b) => b[1] - a[1])[0][0].split(',').map(Number);
}

test('the hex view paints each region in the window\'s tint of its kind, with a legend', async ({ page }) => {
  await openPage(page);
  const file = fixture('v15.dfu');
  const size = readFileSync(file).length;
  const map = mapOf(file);
  await loadLibrary(page, file);
  await page.locator('#load_button').focus();  // the first rows lie under the hex view's focus ring
  // The window's legend (View > Hex View Colours), in its words.
  await expect(page.locator('#hex_legend li')).toHaveText(['model and version', 'other header bytes', 'picture header',
    'picture pixels', 'text line', 'DFU suffix', 'CRC-32 of the file', 'unclaimed or unknown: no tint']);
  const firstLine = map.regions.find((r) => r.kind === 'line');
  // Each kind, and neighbours (not byte 0, the cursor's) of one kind told apart (picture 1 and 2, line 0 and 1).
  const offsets = [1, 26, 27, 28, 39, 40, 0x225, 0x22d, 0x22d + 17, 0x80225, 0x8022d, firstLine.offset,
    firstLine.offset + firstLine.size, size - 16, size - 5, size - 1];
  for (const offset of offsets) {
    await scrollTo(page, offset);
    const expected = windowTint(regionAt(map, offset), 0xffffff);
    expect(await paintedColour(page, hexCell(page, offset)), `byte ${offset}`).toEqual(expected);
    expect(await paintedColour(page, () => charBox(page, offset)), `character ${offset}`).toEqual(expected);
  }
  // The legend's swatches are the same colours: picture pixels in both shades.
  const swatches = page.locator('#hex_legend li:nth-child(4) .hex-swatch');
  const pixels = map.regions.find((r) => r.kind === 'pixels' && r.picture === 1);
  const evenPixels = map.regions.find((r) => r.kind === 'pixels' && r.picture === 2);
  expect(await paintedColour(page, swatches.nth(0))).toEqual(windowTint(pixels, 0xffffff));
  expect(await paintedColour(page, swatches.nth(1))).toEqual(windowTint(evenPixels, 0xffffff));
  // The selection is drawn over the tint; the unclaimed bytes keep the background.
  const unclaimed = map.regions.find((r) => r.kind === 'unclaimed');
  await scrollTo(page, unclaimed.offset + 16);
  expect(await paintedColour(page, hexCell(page, unclaimed.offset + 16))).toEqual([255, 255, 255]);
  await scrollTo(page, 0x22d);
  await hexCell(page, 0x22d).click();
  await hexCell(page, 0x22d + 3).click({ modifiers: ['Shift'] });
  expect(await paintedColour(page, hexCell(page, 0x22d + 1))).toEqual([0, 0, 0x80]);
  // Dark: the same table over the dark background, as soon as the system switches.
  await page.emulateMedia({ colorScheme: 'dark' });
  const field = await page.locator('#HexEditor1').evaluate((e) => getComputedStyle(e).backgroundColor);
  const dark = field.match(/\d+/g).map(Number).reduce((rgb, c) => (rgb << 8) | c, 0);
  expect(dark).toBeLessThan(0x404040);
  await expect.poll(() => paintedColour(page, hexCell(page, 0x22d + 5))).toEqual(windowTint(pixels, dark));
});

test('hovering a byte names its place as quorvane-cli map --at does; the status line the cursor\'s', async ({ page }) => {
  await openPage(page);
  const dir = scratch();
  const file = fixture('v15.dfu');
  const size = readFileSync(file).length;
  const map = mapOf(file);
  await loadLibrary(page, file);
  const line = map.regions.find((r) => r.kind === 'line' && r.language === 'german' && r.line === 20);
  const tip = page.locator('.hex-tip');
  // A pixel, a character of a line, a byte after a line's text, a picture's header, the checksum.
  for (const offset of [0x22d + (12 * 480 + 40) * 4 + 2, line.offset + 4, line.offset + line.size - 1, 0x225 + 2, size - 2, 27]) {
    await scrollTo(page, offset);
    await hexCell(page, offset).hover();
    await expect(tip).toBeVisible();
    await expect(tip).toHaveText(placeOf(file, offset).place);
    // Away first: the tip keeps its words while hidden.
    await page.mouse.move(2, 2);
    await expect(tip).toBeHidden();
    const box = await charBox(page, offset);
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await expect(tip).toBeVisible();
    await expect(tip).toHaveText(placeOf(file, offset).place);
  }
  await page.mouse.move(2, 2);
  await expect(tip).toBeHidden();

  // The status line names the place under the cursor as the keys move it,
  // and only while the hex view has the focus.
  const status = page.locator('#status_label');
  await expect(status).toHaveAttribute('aria-live', 'polite');
  await expect(status).not.toContainText('header, byte');
  await page.focus('#HexEditor1');
  await page.keyboard.press('Control+Home');
  await expect(status).toContainText(`${Dot}${placeOf(file, 0).place}`);
  for (let i = 0; i < 27; ++i) await page.keyboard.press('ArrowRight');
  await expect(status).toContainText(`${Dot}${placeOf(file, 27).place}`);
  await page.keyboard.press('ArrowDown');
  await expect(status).toContainText(`${Dot}${placeOf(file, 43).place}`);
  await page.keyboard.press('Control+End');
  await expect(status).toContainText(`${Dot}${placeOf(file, size - 1).place}`);
  await page.locator('#load_button').focus();
  await expect(status).not.toContainText(placeOf(file, size - 1).place);

  // After a change of the bytes the words are of the new ones.
  const changed = join(dir, 'changed.dfu');
  const texts = runCli('texts', file, 'german').toString().split('\n');
  texts[20] = 'Xylophon';
  writeFileSync(join(dir, 'de.txt'), texts.join('\n'));
  runCli('set-texts', file, 'german', join(dir, 'de.txt'), '-o', changed);
  await loadLibrary(page, changed);
  await scrollTo(page, line.offset);
  await hexCell(page, line.offset).hover();
  await expect(tip).toHaveText(placeOf(changed, line.offset).place);
  expect(placeOf(changed, line.offset).place).toBe("german line 20, character 0 'X'");
});

// The bytes the view shows selected: `first` .. `last` and not the ones
// beside them; the view is scrolled to each end to look.
async function expectSelected(page, first, last) {
  for (const [inside, outside] of [[first, first - 1], [last, last + 1]]) {
    await scrollTo(page, inside);
    await expect(hexCell(page, inside)).toHaveClass(/hex-selected/);
    await expect(hexCell(page, outside)).not.toHaveClass(/hex-selected/);
  }
}

test('"Show bytes" (the button and Ctrl+B) selects the picture shown or the line selected, enabled only then', async ({ page }) => {
  await openPage(page);
  const file = fixture('v15.dfu');
  const map = mapOf(file);
  await loadLibrary(page, file);
  const button = page.getByRole('button', { name: 'Show bytes' });
  await expect(button).toBeDisabled();  // the hex view: nothing shown to show
  const view = page.locator('#HexEditor1');

  // Picture 5: its header and its pixels, as quorvane-cli map has them.
  const picture = map.regions.filter((r) => r.picture === 5 && (r.kind === 'picture_header' || r.kind === 'pixels'));
  expect(picture.map((r) => r.kind)).toEqual(['picture_header', 'pixels']);
  const pictureFirst = picture[0].offset;
  const pictureLast = picture[1].offset + picture[1].size - 1;
  await page.click('#images_button');
  await expect(button).toBeDisabled();  // picture 0: none shown
  await page.fill('#nr_edit', '999');
  await expect(button).toBeDisabled();
  await page.fill('#nr_edit', '5');
  await expect(button).toBeEnabled();
  await button.click();
  await expect(view).toBeVisible();
  await expect(view).toBeFocused();
  await expect(hexCell(page, pictureFirst)).toBeInViewport();
  await expect(hexCell(page, pictureFirst)).toHaveClass(/hex-cursor/);
  await expect(button).toBeDisabled();
  await expectSelected(page, pictureFirst, pictureLast);
  await expect(page.locator('#status_label')).toContainText(placeOf(file, pictureFirst).place);

  // German line 20, by the key from the list of lines.
  const line = map.regions.find((r) => r.kind === 'line' && r.language === 'german' && r.line === 20);
  await page.click('#languages_button');
  await expect(button).toBeDisabled();  // no language chosen
  await page.getByRole('button', { name: 'german' }).click();
  await expect(button).toBeDisabled();  // no line selected
  await page.keyboard.press('Control+b');
  await expect(page.locator('#languages_panel')).toBeVisible();
  await page.locator('#LanguageListBox .row').nth(20).click();
  await expect(button).toBeEnabled();
  await page.keyboard.press('Control+b');
  await expect(view).toBeFocused();
  await expect(hexCell(page, line.offset)).toBeInViewport();
  await expectSelected(page, line.offset, line.offset + line.size - 1);

  // Back on the images page the picture shown is taken again, by the key.
  await page.click('#images_button');
  await expect(button).toBeEnabled();
  await page.keyboard.press('Control+b');
  await expect(hexCell(page, pictureFirst)).toBeInViewport();
  await expectSelected(page, pictureFirst, pictureLast);
});

test('"Compare with…" shows what quorvane-cli diff says: the lines old → new and the pictures side by side', async ({ page }) => {
  await openPage(page);
  const dir = scratch();
  const file = fixture('v15.dfu');
  // Picture 5 with a few pixels changed, and a german line retyped.
  const bmp = join(dir, 'five.bmp');
  runCli('export', file, '5', bmp);
  const pixels = readFileSync(bmp);
  const start = pixels.readUInt32LE(10);
  for (const at of [0, 3, 200, 201, 202, 2000]) pixels[start + at] ^= 0xff;
  writeFileSync(bmp, pixels);
  runCli('import', file, '5', bmp, '-o', join(dir, 'imported.dfu'));
  const texts = runCli('texts', file, 'german').toString().split('\n');
  texts[20] = 'Bildhelligkeit';
  writeFileSync(join(dir, 'de.txt'), texts.join('\n'));
  const other = join(dir, 'other.dfu');
  runCli('set-texts', join(dir, 'imported.dfu'), 'german', join(dir, 'de.txt'), '-o', other);
  let expected = '';
  try {
    runCli('diff', file, other, '--images', join(dir, 'pictures'));
  } catch (error) {
    expect(error.status).toBe(1);
    expected = error.stdout.toString();
  }
  expect(expected).toContain('german line 20: "german 020: Battery" \u2192 "Bildhelligkeit"');
  expect(expected).toContain('picture 5: ');

  await loadLibrary(page, file);
  await choose(page, () => page.getByRole('button', { name: 'Compare with…' }).click(), other);
  const dialog = page.locator('#compare_dialog');
  await expect(dialog).toBeVisible();
  await expect(page.locator('#compare_title')).toHaveText('v15.dfu \u2192 other.dfu');
  await expect(page.locator('#compare_lines li')).toHaveText(expected.trimEnd().split('\n'));
  // The picture side by side, pixel for pixel the one quorvane-cli writes.
  const canvas = page.locator('#compare_pictures canvas');
  await expect(canvas).toHaveCount(1);
  await expect(canvas).toHaveAttribute('data-picture', '5');
  const png = readFileSync(join(dir, 'pictures', 'picture_5.png')).toString('base64');
  const same = await canvas.evaluate(async (shown, base64) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    if (image.width !== shown.width || image.height !== shown.height) return `${image.width} x ${image.height}`;
    const reference = new OffscreenCanvas(image.width, image.height).getContext('2d');
    reference.drawImage(image, 0, 0);
    const a = reference.getImageData(0, 0, image.width, image.height).data;
    const b = shown.getContext('2d').getImageData(0, 0, shown.width, shown.height).data;
    for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) return `byte ${i}: ${a[i]} ≠ ${b[i]}`;
    return 'same';
  }, png);
  expect(same).toBe('same');
  await page.keyboard.press('Escape');
  await expect(dialog).toBeHidden();

  // The same library: nothing differs; another variant: refused, as diff refuses it.
  await choose(page, () => page.click('#compare_button'), file);
  await expect(page.locator('#compare_summary')).toHaveText('The libraries are the same.');
  await expect(page.locator('#compare_lines li')).toHaveCount(0);
  await page.click('#compare_close');
  await choose(page, () => page.click('#compare_button'), fixture('v10.dfu'));
  const refusal = diffRefusal(file, fixture('v10.dfu'));
  await expect(page.locator('#message_text')).toHaveText(`cannot compare v15.dfu and v10.dfu: ${refusal}`);
  await page.keyboard.press('Escape');
  // Nothing held: the button waits for a library.
  await loadLibrary(page, fixture('model13.dfu'));
  await expect(page.locator('#compare_button')).toBeDisabled();
});
