// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser tests share: the fixtures, quorvane-cli as the reference,
// the page opened with every request recorded, loading through the open
// dialog, a save dialog that hands the bytes to the test, and the pixels
// of a canvas and of a BMP file.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { expect } from '@playwright/test';

export const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const cli = process.env.QUORVANE_CLI ?? join(root, 'build/cli/quorvane-cli');

export const fixture = (name) => join(process.env.QUORVANE_FIXTURES, name);
export const runCli = (...args) => execFileSync(cli, args, { maxBuffer: 1 << 28 });
export const scratch = () => mkdtempSync(join(process.env.QUORVANE_SCRATCH ?? tmpdir(), 'case-'));

// Why quorvane-cli diff refuses to compare two libraries (it ends with 2).
export function diffRefusal(first, second) {
  try {
    runCli('diff', first, second);
  } catch (error) {
    expect(error.status).toBe(2);
    return error.stderr.toString().match(/: cannot compare [^:]*: (.*)\n/)[1];
  }
  throw new Error(`quorvane-cli diff compared ${first} and ${second}`);
}

// Opens the page; `requests` collects the URL of every request it makes.
// With `picker`, window.showSaveFilePicker is replaced by one that records
// its calls in window.savePickerCalls and keeps every file written in
// window.savedFiles (name → bytes); 'cancel' makes it answer as a user who
// cancels; 'none' removes it, as in browsers without it (saves download).
export async function openPage(page, { picker = 'record' } = {}) {
  const requests = [];
  page.on('request', (request) => requests.push(request.url()));
  await page.addInitScript((mode) => {
    window.toBase64 = (bytes) => {
      let text = '';
      for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      return btoa(text);
    };
    window.savePickerCalls = [];
    window.savedFiles = {};
    if (mode === 'none') {
      delete window.showSaveFilePicker;
      return;
    }
    window.showSaveFilePicker = async (options) => {
      window.savePickerCalls.push(options);
      if (window.nextPickerAnswer === 'cancel' || mode === 'cancel') throw new DOMException('cancelled', 'AbortError');
      const name = window.nextPickerName ?? options.suggestedName;
      return {
        name,
        async createWritable() {
          const parts = [];
          return {
            async write(data) { parts.push(new Uint8Array(data)); },
            async close() { window.savedFiles[name] = new Blob(parts); },
            async abort() {},
          };
        },
      };
    };
  }, picker);
  await page.goto('./');
  await expect(page.locator('#Form1')).not.toHaveAttribute('aria-busy');
  return requests;
}

// Bytes travel from the page as base64 (window.toBase64, set up by
// openPage): a long array would take seconds.
export async function savedFile(page, name) {
  const base64 = await page.evaluate(async (n) => {
    const blob = window.savedFiles[n];
    return blob ? window.toBase64(new Uint8Array(await blob.arrayBuffer())) : undefined;
  }, name);
  return base64 === undefined ? undefined : Buffer.from(base64, 'base64');
}

// Chooses `file` in the dialog that `click` opens.
export async function choose(page, click, file) {
  const chooser = page.waitForEvent('filechooser');
  await click();
  await (await chooser).setFiles(file);
}

export async function loadLibrary(page, file) {
  await choose(page, () => page.click('#load_button'), file);
  await expect(page).toHaveTitle(`Quorvane   ->  ${file.split('/').pop()}`);
}

export async function showPicture(page, n) {
  await page.fill('#nr_edit', String(n));
}

// The colours of a canvas: red, green, blue per pixel, row by row from the
// top, as base64.
export async function canvasPixels(page, id) {
  return page.evaluate((canvasId) => {
    const canvas = document.getElementById(canvasId);
    if (canvas.width === 0 || canvas.height === 0) return { width: canvas.width, height: canvas.height, rgb: '' };
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const rgb = new Uint8Array((data.length / 4) * 3);
    for (let i = 0, j = 0; i < data.length; i += 4, j += 3) rgb.set(data.subarray(i, i + 3), j);
    return { width: canvas.width, height: canvas.height, rgb: window.toBase64(rgb) };
  }, id);
}

// The colours of a 24-bit uncompressed BMP (what quorvane-cli exports), in
// the same form; an independent reader, so that the page's is not its own
// reference.
export function bmpPixels(bytes) {
  const offset = bytes.readUInt32LE(10);
  const width = bytes.readInt32LE(18);
  const rawHeight = bytes.readInt32LE(22);
  const height = Math.abs(rawHeight);
  expect(bytes.readUInt16LE(28)).toBe(24);
  const stride = Math.ceil((width * 3) / 4) * 4;
  const rgb = Buffer.alloc(width * height * 3);
  for (let y = 0, j = 0; y < height; ++y) {
    const row = offset + (rawHeight > 0 ? height - 1 - y : y) * stride;
    for (let x = 0; x < width; ++x, j += 3) {
      rgb[j] = bytes[row + 3 * x + 2];
      rgb[j + 1] = bytes[row + 3 * x + 1];
      rgb[j + 2] = bytes[row + 3 * x];
    }
  }
  return { width, height, rgb: rgb.toString('base64') };
}

// The text of hex row `row` of `bytes` as the desktop's hex view writes it.
export function hexRow(bytes, row, shown) {
  const digits = Math.max(4, (bytes.length - 1).toString(16).length);
  let line = (row * 16).toString(16).toUpperCase().padStart(digits, '0') + ': ';
  let chars = '';
  for (let i = row * 16; i < row * 16 + 16; ++i) {
    if (i < bytes.length) {
      line += bytes[i].toString(16).toUpperCase().padStart(2, '0') + ' ';
      chars += shown(bytes[i]);
    } else line += '   ';
  }
  return line + chars;
}

// The box of byte `offset`'s character in the hex view where the browser
// laid it out (a row's characters are one run of text); null while its row
// is not painted.
export function hexCharBox(page, offset) {
  return page.evaluate((at) => {
    const chars = document.querySelector(`.hex-row[data-row="${at >> 4}"] > .hex-chars`);
    if (!chars) return null;
    const walker = document.createTreeWalker(chars, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(), index = at & 15; node; index -= node.length, node = walker.nextNode()) {
      if (index >= node.length) continue;
      const range = document.createRange();
      range.setStart(node, index);
      range.setEnd(node, index + 1);
      const { x, y, width, height } = range.getBoundingClientRect();
      return { x, y, width, height };
    }
    return null;
  }, offset);
}

export async function downloadOf(page, click) {
  const download = page.waitForEvent('download');
  await click();
  const d = await download;
  return { name: d.suggestedFilename(), bytes: readFileSync(await d.path()) };
}

// The file at `path` as a file manager hands it over in a drag and drop.
export async function fileTransfer(page, path) {
  const base64 = readFileSync(path).toString('base64');
  const name = path.split('/').pop();
  return page.evaluateHandle(([b, n]) => {
    const t = new DataTransfer();
    t.items.add(new File([Uint8Array.from(atob(b), (c) => c.charCodeAt(0))], n));
    return t;
  }, [base64, name]);
}
