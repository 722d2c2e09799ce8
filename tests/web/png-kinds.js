// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PNG files of every kind an image editor saves, written here from their
// samples (node's zlib compresses them): independent of the readers under
// test. Each kind fills a picture of the size asked for with a pattern that
// reaches the values where readers differ.
import { crc32, deflateSync } from 'node:zlib';

const Grey = 0, Rgb = 2, Palette = 3, GreyAlpha = 4, Rgba = 6;

function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'latin1');
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, crc]);
}

// One scan line of the pixels x0, x0 + dx, ... of row y, after its filter
// byte (none); samples below 8 bits are packed, the leftmost in the high
// bits, 16-bit ones stored big-endian.
function scanLine(kind, y, x0, dx) {
  const samples = [];
  for (let x = x0; x < kind.width; x += dx) samples.push(...kind.pixel(x, y));
  const bits = kind.bitDepth;
  const line = Buffer.alloc(1 + Math.ceil((samples.length * bits) / 8));
  samples.forEach((v, i) => {
    if (bits === 16) line.writeUInt16BE(v, 1 + 2 * i);
    else if (bits === 8) line[1 + i] = v;
    else line[1 + Math.floor((i * bits) / 8)] |= v << (8 - bits - ((i * bits) % 8));
  });
  return line;
}

// Adam7's seven passes: first column and row, then the steps between them.
const Adam7 = [[0, 0, 8, 8], [4, 0, 8, 8], [0, 4, 4, 8], [2, 0, 4, 4], [0, 2, 2, 4], [1, 0, 2, 2], [0, 1, 1, 2]];

export function encodePng(kind) {
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(kind.width, 0);
  ihdr.writeUInt32BE(kind.height, 4);
  ihdr.set([kind.bitDepth, kind.colorType, 0, 0, kind.interlaced ? 1 : 0], 8);
  const lines = [];
  for (const [x0, y0, dx, dy] of kind.interlaced ? Adam7 : [[0, 0, 1, 1]]) {
    if (x0 >= kind.width) continue;
    for (let y = y0; y < kind.height; y += dy) lines.push(scanLine(kind, y, x0, dx));
  }
  const chunks = [chunk('IHDR', ihdr)];
  if (kind.palette) chunks.push(chunk('PLTE', Buffer.from(kind.palette.flat())));
  if (kind.transparency) chunks.push(chunk('tRNS', Buffer.from(kind.transparency)));
  chunks.push(chunk('IDAT', deflateSync(Buffer.concat(lines))), chunk('IEND', Buffer.alloc(0)));
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 13, 10, 0x1a, 10]), ...chunks]);
}

// `count` distinct colours, none grey.
const paletteOf = (count) => Array.from({ length: count }, (_, i) => [(i * 37 + 11) % 256, (255 - i * 19) & 255, (i * 101 + 7) % 256]);

// The kinds of the programs' own PNG tests, and RGBA with alpha 0, 128 and
// 254 over colours that are not black.
export function pngKinds(width, height) {
  const index = (x, y, count) => (x * 7 + y * 3) % count;
  const palette = (bits) => ({
    name: `palette, ${bits} bit${bits > 1 ? 's' : ''}`, colorType: Palette, bitDepth: bits,
    palette: paletteOf(1 << bits), pixel: (x, y) => [index(x, y, 1 << bits)],
  });
  // 0x01FF is 1.99 of 255: rounded 2, cut to its high byte 1; 0xFE00 is
  // 253.0: 253, where the high byte is 254.
  const wide = [0x01ff, 0xfe00, 0xffff, 0x0000, 0x4080, 0x7f80, 0x8000, 0x00ff, 0xff00];
  const kinds = [
    palette(1), palette(2), palette(4), palette(8),
    { name: 'palette with tRNS', colorType: Palette, bitDepth: 8, palette: paletteOf(4),
      transparency: [0, 128, 254], pixel: (x, y) => [index(x, y, 4)] },
    { name: 'grey, 1 bit', colorType: Grey, bitDepth: 1, pixel: (x, y) => [index(x, y, 2)] },
    { name: 'grey, 8 bits', colorType: Grey, bitDepth: 8, pixel: (x, y) => [(x * 4 + y) & 255] },
    { name: 'grey with alpha', colorType: GreyAlpha, bitDepth: 8,
      pixel: (x, y) => [(x * 4 + y + 9) & 255, [0, 128, 254, 255][index(x, y, 4)]] },
    { name: 'RGB, 16 bits', colorType: Rgb, bitDepth: 16,
      pixel: (x, y) => [0, 1, 2].map((c) => wide[index(x + c, y, wide.length)]) },
    { name: 'grey, 16 bits', colorType: Grey, bitDepth: 16, pixel: (x, y) => [wide[index(x, y, wide.length)]] },
    { name: 'RGB, 8 bits, interlaced', colorType: Rgb, bitDepth: 8, interlaced: true,
      pixel: (x, y) => [(x * 4) & 255, (y * 4) & 255, (x * 9 + y) & 255] },
    { name: 'RGBA, alpha 0, 128, 254 and 255', colorType: Rgba, bitDepth: 8,
      pixel: (x, y) => [(x * 4 + 3) & 255, (y * 4 + 5) & 255, 200, [0, 128, 254, 255][index(x, y, 4)]] },
  ];
  return kinds.map((kind) => ({ ...kind, width, height }));
}

// Palette pictures with a pixel that names a colour past the palette, as
// the programs' tests have them: the last pixel of the file (or of the last
// interlaced pass) names it, every other pixel a colour that is there.
export function paletteOverruns(width, height) {
  const over = (count, beyond) => (x, y) => [x === width - 1 && y === height - 1 ? beyond : (x + y) % count];
  return [
    { name: 'palette, 2 bits, colour 2 of 2', colorType: Palette, bitDepth: 2, palette: paletteOf(2), pixel: over(2, 2) },
    { name: 'palette, 8 bits, colour 255 of 2', colorType: Palette, bitDepth: 8, palette: paletteOf(2), pixel: over(2, 255) },
    { name: 'palette, 4 bits, interlaced, colour 5 of 3', colorType: Palette, bitDepth: 4, interlaced: true,
      palette: paletteOf(3), pixel: over(3, 5) },
  ].map((kind) => ({ ...kind, width, height }));
}
