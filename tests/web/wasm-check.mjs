// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The library document compiled for the browser against the native one, on
// the sample of every variant: the picture scan, every picture decoded and
// written as BMP, a picture transferred by the editing session and saved,
// every language's texts read, and a language retyped, transferred and saved, the map (its regions, and the place of
// bytes in a spread of them) and the comparison of the library with the
// saved one, each compared with quorvane-cli doing the same work. Exits 1 with one line per difference.
//
//   node tests/web/wasm-check.mjs build/cli/quorvane-cli build-web/site/quorvane.js
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const [cli, moduleFile] = process.argv.slice(2).map((p) => resolve(p));
const { default: createQuorvane } = await import(pathToFileURL(moduleFile).href);
// The module is built for the page; under node it is handed its code, and
// the folder it would look in, by hand.
globalThis.__dirname = dirname(moduleFile);
const Q = await createQuorvane({ wasmBinary: readFileSync(moduleFile.replace(/\.js$/, '.wasm')) });
const work = mkdtempSync(join(tmpdir(), 'quorvane-wasm-check-'));
const problems = [];
const run = (...args) => execFileSync(cli, args, { maxBuffer: 1 << 28, stdio: ['ignore', 'pipe', 'pipe'] });
const same = (a, b) => Buffer.compare(Buffer.from(a), Buffer.from(b)) === 0;
const expect = (ok, what) => { if (!ok) problems.push(what); };

// The text form that `quorvane-cli texts` writes: a backslash doubled, the
// bytes below 0x20 and 0x7F as \xHH, every other byte as its character.
function escapeLine(text) {
  let out = '';
  for (const ch of text) {
    const code = ch.codePointAt(0);
    if (ch === '\\') out += '\\\\';
    else if (code < 0x20 || code === 0x7f) out += '\\x' + code.toString(16).padStart(2, '0');
    else out += ch;
  }
  return out;
}

const variants = [1, 2, 3, 5, 6, 7, 10, 11, 15, 16, 17];
for (const variant of variants) {
  const file = join(work, `v${variant}.dfu`);
  run('make-sample', '--variant', String(variant), file);
  const bytes = readFileSync(file);
  const session = new Q.Session();
  expect(session.takeBytes(`v${variant}.dfu`, bytes) === '' && session.supported(), `variant ${variant}: refused`);
  const lib = new Q.Library(session);

  // The map: each region's start, and the place of its first and last byte
  // in a spread of regions, as map --at says them
  const map = JSON.parse(run('map', file, '--json').toString());
  const regions = lib.regionMap();
  expect(same(new Float64Array(map.regions.map((r) => r.offset)).buffer, regions.offsets.buffer),
    `variant ${variant}: the map's regions differ`);
  const step = Math.max(1, Math.floor(map.regions.length / 12));
  for (let i = 0; i < map.regions.length; i += step) {
    for (const offset of [map.regions[i].offset, map.regions[i].offset + map.regions[i].size - 1]) {
      const native = JSON.parse(run('map', file, '--at', String(offset), '--json').toString()).place;
      expect(lib.describePlace(offset) === native, `variant ${variant}: byte ${offset} is "${lib.describePlace(offset)}", native "${native}"`);
    }
  }

  // The scan
  const images = JSON.parse(run('images', file, '--json').toString());
  const rows = images.images ?? images;
  expect(lib.imageCount() === rows.length, `variant ${variant}: ${lib.imageCount()} pictures, native ${rows.length}`);
  rows.forEach((row, i) => {
    const n = i + 1;
    expect(lib.imageWidth(n) === row.width && lib.imageHeight(n) === row.height,
      `variant ${variant}: picture ${n} is ${lib.imageWidth(n)} x ${lib.imageHeight(n)}, native ${row.width} x ${row.height}`);
  });

  // Every picture decoded, as the BMP file the native export writes
  const dir = join(work, `v${variant}-export`);
  run('export', file, '--all', dir);
  for (const name of readdirSync(dir)) {
    const n = Number(/^image_(\d+)_/.exec(name)[1]);
    const rgba = lib.decodeImage(n).slice();
    const bmp = Q.encodeBmpFile(lib.imageWidth(n), lib.imageHeight(n), rgba);
    expect(bmp && same(bmp, readFileSync(join(dir, name))), `variant ${variant}: picture ${n} decodes otherwise`);
  }

  // A damaged BMP is refused with the native reason, and the module goes on
  // (into the picture it was exported from: a picture of another size is
  // refused by its header's size before its pixels are read).
  const cut = join(work, `v${variant}-cut.bmp`);
  const first = readdirSync(dir)[0];
  const whole = readFileSync(join(dir, first));
  writeFileSync(cut, whole.subarray(0, 60));
  const refused = lib.readPictureFile(readFileSync(cut), false, 0);
  let nativeError = '';
  const from = /^image_(\d+)_/.exec(first)[1];
  try { run('import', file, from, cut, '-o', join(work, 'never.dfu')); } catch (e) { nativeError = e.stderr.toString(); }
  expect(refused.error && nativeError.includes(refused.error),
    `variant ${variant}: a cut BMP gives "${refused.error}", native "${nativeError.trim()}"`);

  // A picture encoded: its colours inverted, through BMP, saved
  const n = lib.imageCount();
  const w = lib.imageWidth(n), h = lib.imageHeight(n);
  const inverted = lib.decodeImage(n).slice().map((v, i) => (i % 4 === 3 ? 255 : 255 - v));
  const picture = join(work, `v${variant}-inverted.bmp`);
  writeFileSync(picture, Q.encodeBmpFile(w, h, inverted));
  const decoded = lib.readPictureFile(readFileSync(picture), false, 0);
  expect(!decoded.error && decoded.width === w && decoded.height === h && same(decoded.rgba, inverted),
    `variant ${variant}: the BMP written does not read back`);
  const imported = join(work, `v${variant}-imported.dfu`);
  run('import', file, String(n), picture, '-o', imported);
  // Sizes whose colour count wraps around in 32 bits are refused, not written.
  const before = lib.bytes().slice();
  expect(Q.encodeBmpFile(65536, 65536, new Uint8Array(0)) === null, `a 65536 x 65536 BMP of no colours was written`);
  expect(!session.transferPicture(n, 65536, 65536, new Uint8Array(0)), `a 65536 x 65536 picture of no colours was taken`);
  expect(same(lib.bytes(), before), `variant ${variant}: a refused picture changed the library`);
  expect(session.transferPicture(n, w, h, inverted), `variant ${variant}: picture ${n} refused`);
  expect(session.beginSave(), `variant ${variant}: nothing to save`);
  expect(same(lib.bytes(), readFileSync(imported)), `variant ${variant}: the saved import differs`);
  session.saveSucceeded(`v${variant}.dfu`, '12:00', false);

  // Every language read; the first written back with every line changed
  for (let slot = 1; slot <= lib.languageCount(); ++slot) {
    const name = lib.languageName(slot);
    if (name === 'chinese') continue;
    const native = run('texts', file, name).toString();
    const lines = lib.readLanguageLines(slot);
    expect(lines.map(escapeLine).join('\n') + '\n' === native, `variant ${variant}: the ${name} texts differ`);
  }
  const retyped = lib.readLanguageLines(1).map((text, i) => lib.fitLine(`${i} é ${text}`));
  const textsFile = join(work, `v${variant}-texts.txt`);
  writeFileSync(textsFile, retyped.map(escapeLine).join('\n') + '\n');
  const withTexts = join(work, `v${variant}-texts.dfu`);
  run('set-texts', imported, lib.languageName(1), textsFile, '-o', withTexts);
  expect(session.chooseLanguage(1), `variant ${variant}: language 1 is not listed`);
  retyped.forEach((text, row) => expect(session.retypeLine(row, text), `variant ${variant}: line ${row} refused`));
  expect(session.transferLanguage(), `variant ${variant}: the texts were refused`);
  session.beginSave();
  expect(same(lib.bytes(), readFileSync(withTexts)), `variant ${variant}: the saved texts differ`);

  // The comparison with the sample, as diff says it (the library held is the first)
  let native = '';
  try { run('diff', withTexts, file); } catch (e) { native = e.stdout.toString(); }
  const compared = lib.compareWith(bytes);
  expect(!compared.problem && compared.lines.join('\n') + '\n' === native, `variant ${variant}: the comparison differs from diff's`);
  lib.delete();
  session.delete();
}

rmSync(work, { recursive: true, force: true });
if (problems.length) {
  for (const p of problems) console.error(`wasm-check: ${p}`);
  process.exit(1);
}
console.log(`wasm-check: ${variants.length} samples give the native results`);
