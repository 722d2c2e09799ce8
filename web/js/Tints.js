// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hex view's tints, from the same table as the desktop window's (the
// library document's module gives them): one class per kind of region,
// plain and alternate (hex-tN), laid over the view's own background (light
// or dark, as the system chooses), and the legend below the view.

// `colour` (as getComputedStyle writes it, "rgb(r, g, b)") as 0xRRGGBB.
function rgbOf(colour) {
  const [r, g, b] = colour.match(/\d+/g).map(Number);
  return (r << 16) | (g << 8) | b;
}

const cssColour = (rgb) => `#${rgb.toString(16).padStart(6, '0')}`;

export function showTints(Q, view, legend) {
  // Rules made by the page's own code, which the Content-Security-Policy
  // allows where it refuses style attributes.
  const sheet = new CSSStyleSheet();
  document.adoptedStyleSheets = [...document.adoptedStyleSheets, sheet];
  const laidOver = () => {
    const table = Q.tintTable(rgbOf(getComputedStyle(view).backgroundColor));
    sheet.replaceSync(table.map((rgb, n) => (rgb >= 0 ? `.hex-t${n} { background: ${cssColour(rgb)}; }` : '')).join('\n'));
  };
  laidOver();
  matchMedia('(prefers-color-scheme: dark)').addEventListener('change', laidOver);
  legend.replaceChildren();
  // The window's entries: every other picture and line in a second shade.
  for (const { words, tint, alternates } of Q.tintLegend()) {
    const entry = document.createElement('li');
    for (const n of alternates ? [tint, tint + 1] : [tint]) {
      const swatch = document.createElement('span');
      swatch.className = `hex-swatch hex-t${n}`;
      entry.append(swatch);
    }
    entry.append(words);
    legend.append(entry);
  }
}
