// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page in German, French and Spanish, from the window's translations:
// chosen by the browser's language, switchable in the page and remembered.
// The same uses are run in English and in each language, and every text
// shown (text, labels of controls, questions) is compared: none may stay
// English, and the library's own texts are never translated.
import { test, expect } from '@playwright/test';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { choose, diffRefusal, fixture, loadLibrary, openPage, runCli, scratch, showPicture } from './support.js';

// Every text a user sees or a screen reader reads, by where it is: the
// visible text of each element, and its label.
async function shownTexts(page) {
  return page.evaluate(() => {
    const texts = {};
    const where = (element) => {
      const path = [];
      for (let e = element; e && e !== document.body; e = e.parentElement)
        path.unshift(e.id ? `#${e.id}` : `${e.tagName.toLowerCase()}:${[...e.parentElement.children].indexOf(e)}`);
      return path.join('>');
    };
    // The bytes, the library's lines and the line selected are the library's.
    const library = '#HexEditor1, #LanguageListBox, #edt_line_maskedit, #language_select';
    for (const element of document.body.querySelectorAll('*')) {
      if (!element.checkVisibility()) continue;
      // What a screen reader says of the hex view's cursor and of an empty
      // line is the page's.
      if (element.closest(library)) {
        const label = element.getAttribute('aria-label');
        if (label && element.closest('#HexEditor1, #LanguageListBox') !== element) texts[`${where(element)} aria-label`] = label;
        continue;
      }
      if (element.id === 'sel_line_label' && document.querySelector('#LanguageListBox .selected')) continue;
      let own = '';
      for (const child of element.childNodes) if (child.nodeType === Node.TEXT_NODE) own += child.data;
      own = own.replace(/\s+/g, ' ').trim();
      if (own) texts[`${where(element)} text`] = own;
      for (const name of ['aria-label', 'title', 'placeholder', 'alt']) {
        const value = element.getAttribute(name);
        if (value) texts[`${where(element)} ${name}`] = value;
      }
    }
    return texts;
  });
}

// The uses whose texts are compared, each leaving what it shows under its name.
async function runUses(page) {
  const texts = {};
  const take = async (use) => {
    for (const [where, text] of Object.entries(await shownTexts(page))) texts[`${use} ${where}`] = text;
  };
  await openPage(page);
  await take('start');
  await page.click('#help_link');
  await expect(page.locator('#help')).toBeVisible();
  await take('help');
  await page.click('#help_close');
  await loadLibrary(page, fixture('v10.dfu'));
  await page.locator('#HexEditor1').focus();
  await page.keyboard.press('ArrowRight');
  await take('hex');
  await page.click('#images_button');
  await showPicture(page, 2);
  await take('images');
  await page.click('#languages_button');
  await take('languages');
  await page.click('#lang3_button');
  await page.locator('#LanguageListBox .row').nth(3).click();
  await page.locator('#LanguageListBox .row').nth(4).click();
  await take('a line');
  return texts;
}

// Texts that are the same in every language: names, numbers, keys.
const neutral = /^(Quorvane.*|[\d\s×X().·…:?+,▲▼]+|[\w-]+\.dfu|0x[0-9A-Fa-f]+|Ctrl|Tab|Alt|[A-Z]|English|Deutsch|Français|Español)$/;
// Words that are the English ones in a language: the French "images".
const sameWord = { de: /^$/, fr: /^images( \(.*\))?$/i, es: /^$/ };

for (const [language, locale, loadButton, heading] of [
  ['de', 'de-DE', 'Lib laden', 'Ändern Sie die Bilder und Texte der Bibliotheksdatei Ihres Geräts'],
  ['fr', 'fr-FR', 'charger lib', 'Modifiez les images et les textes du fichier de bibliothèque de votre appareil'],
  ['es', 'es-ES', 'cargar lib', 'Cambie las imágenes y los textos del archivo de biblioteca de su dispositivo'],
]) {
  test.describe(`in ${locale}`, () => {
    test.use({ locale });

    test(`the page speaks ${language} from the browser's language, no text left in English`, async ({ page, browser }) => {
      const englishPage = await (await browser.newContext({ locale: 'en-US' })).newPage();
      const english = await runUses(englishPage);
      await englishPage.context().close();
      const translated = await runUses(page);

      await expect(page.locator('html')).toHaveAttribute('lang', language);
      expect(translated[Object.keys(translated).find((k) => k.startsWith('start') && k.includes('#load_button'))]).toBe(loadButton);
      expect(Object.values(translated)).toContain(heading);
      const untranslated = [];
      for (const [where, text] of Object.entries(english)) {
        if (!(where in translated)) continue;  // shown where its translation is longer or shorter
        if (translated[where] === text && !neutral.test(text) && !sameWord[language].test(text))
          untranslated.push(`${where}: "${text}"`);
        // The status line is made of core's parts: each must be translated.
        if (where.includes('#status_label')) {
          const parts = text.split(' · ');
          for (const part of translated[where].split(' · '))
            if (parts.includes(part) && !neutral.test(part)) untranslated.push(`${where}: part "${part}"`);
        }
      }
      expect(Object.keys(english).length).toBeGreaterThan(60);
      expect(untranslated).toEqual([]);
    });
  });
}

test('the page\'s language is chosen in the page, remembered, and given back to the browser', async ({ browser }) => {
  const context = await browser.newContext({ locale: 'de-DE' });
  const page = await context.newPage();
  await openPage(page);
  await expect(page.locator('#load_button')).toHaveText('Lib laden');
  await expect(page.locator('#language_select')).toHaveValue('');
  await page.selectOption('#language_select', 'es');
  await expect(page.locator('#load_button')).toHaveText('cargar lib');
  await expect(page.locator('#drop_zone')).toHaveText('Suelte su biblioteca aquí, o elíjala');
  await expect(page.locator('html')).toHaveAttribute('lang', 'es');
  // Texts the page writes later come in the language chosen.
  await loadLibrary(page, fixture('v10.dfu'));
  await expect(page.locator('#images_button')).toHaveText(/^imágenes\s+\(\d+\)$/);
  await expect(page.locator('#status_label')).toContainText('suma de comprobación correcta');
  await page.reload();
  await expect(page.locator('#language_select')).toHaveValue('es');
  await expect(page.locator('#load_button')).toHaveText('cargar lib');
  await page.selectOption('#language_select', 'en');
  await expect(page.locator('#load_button')).toHaveText('load lib');
  await page.selectOption('#language_select', '');
  await expect(page.locator('#load_button')).toHaveText('Lib laden');
  await page.reload();
  await expect(page.locator('#load_button')).toHaveText('Lib laden');
  await context.close();
});

// A library of v15's with a difference of each kind "Compare with…" says:
// a header byte, unclaimed bytes (many: a count the language groups),
// pixels of two pictures, the DFU suffix, the checksum, a line retyped into
// one of the program's own words (the library's text, never translated),
// and lines whose bytes after the text differ.
function differingLibrary(file) {
  const bytes = Buffer.from(readFileSync(file));
  const flip = (r, at, bits = 1) => { for (const i of at) bytes[r.offset + i] ^= bits; };
  const afterText = { german: 2, french: 1 };
  let header = false, unclaimed = false;
  for (const r of JSON.parse(runCli('map', file, '--json').toString()).regions) {
    if (r.kind === 'header' && !header) {
      flip(r, [3]);
      header = true;
    } else if (r.kind === 'unclaimed' && !unclaimed) {
      flip(r, Array.from({ length: 1500 }, (_, i) => i));
      unclaimed = true;
    } else if (r.kind === 'pixels' && r.picture === 2) {
      flip(r, [0, r.size - 1]);
    } else if (r.kind === 'pixels' && r.picture === 3) {
      flip(r, [1], 0x80);
    } else if (r.kind === 'dfu_suffix' || r.kind === 'checksum') {
      flip(r, [0]);
    } else if (r.kind === 'line' && r.language === 'german' && r.line === 5) {
      bytes.fill(0, r.offset, r.offset + r.size);
      bytes.write('picture 3 header', r.offset, 'latin1');
    } else if (r.kind === 'line' && afterText[r.language] > 0 && r.text.length + 1 < r.size) {
      bytes[r.offset + r.text.length + 1] = 0x78;
      --afterText[r.language];
    }
  }
  return bytes;
}

// The program's own words in a line: not the library's texts (between
// quotes), offsets, names of files, nor the names the same everywhere.
function ownWords(line) {
  const stripped = line.replace(/"(\\.|[^"\\])*"|0x[0-9a-f]+|[\w-]+\.dfu/g, '');
  return new Set([...stripped.matchAll(/(?<![\p{L}\d_])[A-Za-z]{2,}(?![\p{L}\d_])/gu)].map((m) => m[0]).filter((w) => w !== 'DFU' && w !== 'CRC'));
}
const sameWords = { de: ['in'], fr: ['pixel', 'pixels', 'version'], es: ['byte', 'bytes'] };

for (const [language, locale, fifteenHundred] of [['de', 'de-DE', '1.500'], ['fr', 'fr-FR', '1\u202f500'], ['es', 'es-ES', '1.500']]) {
  test(`"Compare with…" says each difference in ${locale}, the library's texts as they are`, async ({ browser }) => {
    const dir = scratch();
    const file = fixture('v15.dfu');
    const other = join(dir, 'other.dfu');
    writeFileSync(other, differingLibrary(file));
    let english = [];
    try {
      runCli('diff', file, other);
    } catch (error) {
      expect(error.status).toBe(1);
      english = error.stdout.toString().trimEnd().split('\n');
    }
    expect(english.join('\n')).toContain('1,500 bytes differ');
    expect(english.join('\n')).toContain('"picture 3 header"');
    expect(english.join('\n')).toContain('only the bytes after the text differ in 2 lines');

    const context = await browser.newContext({ locale });
    const page = await context.newPage();
    await openPage(page);
    await loadLibrary(page, file);
    await choose(page, () => page.click('#compare_button'), other);
    await expect(page.locator('#compare_dialog')).toBeVisible();
    const items = page.locator('#compare_lines li');
    await expect(items).toHaveCount(english.length);
    const shown = await items.allTextContents();
    const untranslated = [];
    shown.forEach((line, i) => {
      const words = ownWords(line);
      for (const word of ownWords(english[i]))
        if (words.has(word) && !sameWords[language].includes(word)) untranslated.push(`word "${word}" in "${line}"`);
      // The library's texts and the offsets, as they are.
      for (const [verbatim] of english[i].matchAll(/"(\\.|[^"\\])*"|0x[0-9a-f]+/g))
        if (!line.includes(verbatim)) untranslated.push(`${verbatim} changed in "${line}"`);
    });
    expect(untranslated).toEqual([]);
    expect(shown.join('\n')).toContain(fifteenHundred);
    await page.keyboard.press('Escape');

    // Another variant: refused in the page's words, as diff refuses it in English.
    await choose(page, () => page.click('#compare_button'), fixture('v10.dfu'));
    const refusal = `cannot compare v15.dfu and v10.dfu: ${diffRefusal(file, fixture('v10.dfu'))}`;
    expect(refusal).toContain('only libraries of the same model and variant');
    const message = page.locator('#message_text');
    await expect(message).toContainText('v10.dfu');
    const said = await message.textContent();
    expect([...ownWords(refusal)].filter((word) => ownWords(said).has(word))).toEqual([]);
    await context.close();
  });
}
