// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The libraries the tests load, made by quorvane-cli: samples of a 32-bit
// and a 16-bit model, and every kind of library the page must refuse or
// call damaged.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { cli, root } from './support.js';

export default function globalSetup() {
  const browser = process.env.QUORVANE_CHROMIUM ?? '/usr/bin/chromium';
  if (!existsSync(browser)) throw new Error(`no browser at ${browser}: install Debian's chromium`);
  if (!existsSync(join(root, 'build-web/site/quorvane.wasm'))) throw new Error('the page is not built: bash scripts/web.sh --build-only');
  const dir = mkdtempSync(join(tmpdir(), 'quorvane-web-tests-'));
  const run = (...args) => execFileSync(cli, args);
  for (const variant of [1, 10, 15]) run('make-sample', '--variant', String(variant), join(dir, `v${variant}.dfu`));
  const v15 = readFileSync(join(dir, 'v15.dfu'));
  writeFileSync(join(dir, 'empty.dfu'), Buffer.alloc(0));
  writeFileSync(join(dir, 'short.dfu'), Buffer.alloc(12, 0x31));
  const model13 = Buffer.alloc(4096);
  model13[27] = 0x31;
  model13[28] = 0x33;
  writeFileSync(join(dir, 'model13.dfu'), model13);
  writeFileSync(join(dir, 'picture.dfu'), Buffer.from([0x89, 0x50, 0x4e, 0x47, 13, 10, 0x1a, 10, 0, 0, 0, 0]));
  // Cut to 100 bytes with a right checksum: loaded, and said to be damaged.
  writeFileSync(join(dir, 'cut-raw.dfu'), readFileSync(join(dir, 'v10.dfu')).subarray(0, 100));
  run('fix-checksum', join(dir, 'cut-raw.dfu'), '-o', join(dir, 'cut.dfu'));
  // Cut inside picture 2's pixels: its header promises pixels past the end.
  const images = JSON.parse(run('images', join(dir, 'v15.dfu'), '--json').toString());
  writeFileSync(join(dir, 'short-picture.dfu'), v15.subarray(0, images[1].offset + 8 + 1000));
  process.env.QUORVANE_FIXTURES = dir;
  // The tests' own files (libraries of a gibibyte among them) go beside the
  // fixtures, and all go when the run ends.
  process.env.QUORVANE_SCRATCH = join(dir, 'cases');
  mkdirSync(process.env.QUORVANE_SCRATCH);
  return () => rmSync(dir, { recursive: true, force: true });
}
