// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page in the browser's language: German, French or Spanish from the
// window's own translations (js/Translations.js, made from its .ts files at
// build time), English otherwise; a choice in the page's language list is
// remembered. The page's texts stay English in its code and markup: every
// text shown is put in the language as it appears, and again at a change of
// language, from the English it was written in.
import Tables from './Translations.js';

const Languages = ['en', 'de', 'fr', 'es'];
const StorageKey = 'quorvane-language';
// Where a text is looked for: the page's own, the window's, core's sentences.
const Contexts = ['web', 'quorvane::ui::TForm1', 'quorvane::CoreText', 'quorvane::ui::TMaskEdit'];
const Attributes = ['aria-label', 'title', 'placeholder', 'alt'];
const Separator = ' \u00B7 ';

const normalized = (text) => text.replace(/\s+/g, ' ').trim();

export function chosenLanguage() {
  const chosen = localStorage.getItem(StorageKey);
  return Languages.includes(chosen) ? chosen : '';
}

export function browserLanguage() {
  for (const tag of navigator.languages ?? [navigator.language]) {
    const code = String(tag).slice(0, 2).toLowerCase();
    if (Languages.includes(code)) return code;
  }
  return 'en';
}

let language = chosenLanguage() || browserLanguage();
let exact = new Map();  // normalized English → translation
let patterns = [];      // { regex, source, plural } for sentences with arguments

// One form of a plural: "1 picture", "2 pictures" by the language's rule.
function pluralForm(forms, n) {
  const many = language === 'fr' ? n > 1 : n !== 1;
  return forms[Math.min(many ? 1 : 0, forms.length - 1)];
}

function escaped(text) { return text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&'); }

function buildTables() {
  exact = new Map();
  patterns = [];
  const table = Tables[language];
  if (!table) return;
  for (const context of Contexts) {
    for (const [source, translation] of Object.entries(table[context] ?? {})) {
      const key = normalized(source);
      const plural = Array.isArray(translation);
      if (!plural && !/%[1-9]/.test(key)) {
        if (!exact.has(key)) exact.set(key, translation);
        continue;
      }
      // A plural's English forms say where its number is.
      const english = plural ? (Tables.en?.[context]?.[source] ?? [source]) : [source];
      for (const form of english) {
        const pattern = escaped(normalized(form)).replace(/%n/g, '(\\d+)').replace(/%[1-9]/g, '(.+?)');
        patterns.push({ regex: new RegExp(`^${pattern}$`, 's'), form: normalized(form), translation, plural });
      }
    }
  }
  // The most particular first: more fixed text, fewer arguments.
  const fixed = (p) => p.form.replace(/%[n1-9]/g, '').length;
  patterns.sort((a, b) => fixed(b) - fixed(a));
}

// `text` in the page's language, or null when it is not one of its texts.
function translated(text, depth = 0) {
  const key = normalized(text);
  if (!key || depth > 4) return null;
  if (exact.has(key)) return exact.get(key);
  // The status line: core's parts one after the other, each on its own
  // (a part's sentence must not take in its neighbours).
  if (depth === 0 && text.includes(Separator)) {
    return text.split(Separator).map((part) => translated(part, depth + 1) ?? part).join(Separator);
  }
  for (const { regex, form, translation, plural } of patterns) {
    const match = key.match(regex);
    if (!match) continue;
    const order = [...form.matchAll(/%([n1-9])/g)].map((m) => m[1]);
    let n = 0;
    const args = [];
    order.forEach((name, i) => {
      if (name === 'n') n = Number(match[i + 1]);
      else args[Number(name) - 1] = translated(match[i + 1], depth + 1) ?? match[i + 1];
    });
    const said = plural ? pluralForm(translation, n) : translation;
    return said.replace(/%([n1-9])/g, (all, name) => (name === 'n' ? String(n) : args[Number(name) - 1] ?? all));
  }
  // A list of languages: "english, french, german".
  if (key.includes(', ')) {
    const names = key.split(', ').map((name) => translated(name, depth + 1));
    if (names.every((name) => name !== null)) return names.join(', ');
  }
  return null;
}

// What was written in English, by node and attribute; what this module
// wrote, so that its own writing is not taken for a new English text.
const englishText = new WeakMap();
const englishAttributes = new WeakMap();
const written = new WeakMap();
let writing = false;

function insideWhole(node) {
  return node.parentElement?.closest('[data-tr-html]') && node.parentElement.closest('[data-tr-html]') !== node;
}

function translateTextNode(node) {
  if (insideWhole(node) || node.parentElement?.closest('script, style, #start_problem')) return;
  if (written.get(node) !== node.data) englishText.set(node, node.data);
  const english = englishText.get(node);
  const said = language === 'en' ? null : translated(english);
  // The blanks around a text stay: they part it from the element beside it.
  const shown = said === null ? english : english.match(/^\s*/)[0] + said + english.match(/\s*$/)[0];
  if (node.data !== shown) {
    node.data = shown;
  }
  written.set(node, node.data);
}

function translateWhole(element) {
  if (written.get(element) !== element.innerHTML) englishText.set(element, element.innerHTML);
  const english = englishText.get(element);
  const said = language === 'en' ? null : translated(english);
  const shown = said ?? english;
  if (element.innerHTML !== shown) element.innerHTML = shown;
  written.set(element, element.innerHTML);
}

function translateAttributes(element) {
  let english = englishAttributes.get(element);
  if (!english) englishAttributes.set(element, (english = {}));
  for (const name of Attributes) {
    const value = element.getAttribute(name);
    if (value === null) continue;
    const mine = written.get(element)?.[name];
    if (mine !== value) english[name] = value;
    const said = language === 'en' ? null : translated(english[name]);
    const shown = said ?? english[name];
    if (value !== shown) element.setAttribute(name, shown);
    written.set(element, { ...written.get(element), [name]: shown });
  }
}

// What is marked translate="no" (the library's bytes in the hex view) is
// left as it is but for what is marked translate="yes" inside it (what a
// screen reader says of the hex view's cursor): its many elements, put in
// anew at every scroll, are not walked one by one.
function translateTree(root) {
  if (root.nodeType === Node.TEXT_NODE) {
    if (root.parentElement?.translate !== false) translateTextNode(root);
    return;
  }
  if (root.nodeType !== Node.ELEMENT_NODE) return;
  const elements = root.translate === false ? root.querySelectorAll('[translate="yes"]') : [root, ...root.querySelectorAll('*')];
  for (const element of elements) {
    if (element.translate === false || element.closest('script, style, #start_problem')) continue;
    translateAttributes(element);
    if (element.hasAttribute('data-tr-html')) {
      translateWhole(element);
      continue;
    }
    if (insideWhole(element)) continue;
    for (const child of element.childNodes) if (child.nodeType === Node.TEXT_NODE) translateTextNode(child);
  }
}

function translatePage() {
  writing = true;
  document.documentElement.lang = language;
  translateTree(document.body);
  writing = false;
}

// Every text the page's code shows later, as soon as it is shown.
const observer = new MutationObserver((records) => {
  if (writing) return;
  writing = true;
  try {
    for (const record of records) {
      if (record.type === 'characterData') translateTree(record.target);
      else if (record.type === 'attributes') { if (record.target.translate !== false) translateAttributes(record.target); }
      else for (const node of record.addedNodes) translateTree(node);
    }
  } finally {
    writing = false;
  }
});

export function pageLanguage() { return language; }

// `text` as the page shows it: in the page's language where it has it.
export function inPageLanguage(text) {
  return (language === 'en' ? null : translated(text)) ?? text;
}

// A sentence core hands with its parts apart ({ words, parts }, a line of
// "Compare with…"), said in the page's language; null in English, where the
// page shows core's own English. Its words are looked up whole, never
// matched against a text, so that a library's text in it is never taken for
// the program's; the numbers are written as the language writes them, a
// phrase of the program's (a region's name) is translated, the library's
// texts go in as they are.
// Core's sentences, and the page's own around them (its refusal to compare).
const SentenceContexts = ['quorvane::Sentence', 'quorvane::CoreText', 'web'];

function numberText(n, grouped = true) {
  return new Intl.NumberFormat(language, { useGrouping: grouped }).format(n);
}

// Where the counted part is in `words` when they are one of a plural's
// English forms ("%1: %2 bytes differ in %3–%4" is "%1: %n bytes differ in
// %2–%3" with the number second): its place from 1, or 0.
function countedPlace(words, forms) {
  for (const form of forms) {
    const others = (form.match(/%[1-9]/g) ?? []).length;
    for (let counted = 1; counted <= others + 1; ++counted) {
      const numbered = form.replace(/%(n|[1-9])/g, (all, name) =>
        (name === 'n' ? `%${counted}` : `%${Number(name) < counted ? name : Number(name) + 1}`));
      if (numbered === words) return counted;
    }
  }
  return 0;
}

function wholeSentence(words) {
  const table = Tables[language] ?? {};
  for (const context of SentenceContexts) {
    const translation = table[context]?.[words];
    if (typeof translation === 'string') return { translation, counted: 0 };
  }
  for (const context of SentenceContexts) {
    for (const [source, forms] of Object.entries(Tables.en?.[context] ?? {})) {
      const translation = table[context]?.[source];
      if (!Array.isArray(forms) || !Array.isArray(translation)) continue;
      const counted = countedPlace(words, forms);
      if (counted) return { translation, counted };
    }
  }
  return null;
}

function partText(part) {
  switch (part.kind) {
    case 'count': return numberText(part.number, part.grouped);
    case 'words': return inPageLanguage(part.text);
    case 'sentence': return composed(part.sentence);
    default: return part.text;
  }
}

function composed({ words, parts }) {
  const found = wholeSentence(words);
  const args = parts.map(partText);
  let said = found?.translation ?? words;
  let count = '';
  if (found?.counted) {
    const counted = parts[found.counted - 1];
    said = pluralForm(found.translation, counted.number);
    count = numberText(counted.number, counted.grouped);
    args.splice(found.counted - 1, 1);
  }
  // In one pass: a library's text put in may hold a "%1" or "%n" of its own.
  return said.replace(/%(L?n|[1-9])/g, (all, name) =>
    (name.endsWith('n') ? count || all : args[Number(name) - 1] ?? all));
}

export function sentenceInPageLanguage(sentence) {
  return language === 'en' ? null : composed(sentence);
}

export function usePageLanguage(code) {
  language = Languages.includes(code) ? code : browserLanguage();
  buildTables();
  translatePage();
}

// The page's language list: the browser's language or one chosen,
// remembered in this browser.
function watchLanguageList() {
  const select = document.getElementById('language_select');
  select.value = chosenLanguage();
  select.addEventListener('change', () => {
    if (select.value) localStorage.setItem(StorageKey, select.value);
    else localStorage.removeItem(StorageKey);
    usePageLanguage(select.value || browserLanguage());
  });
}

watchLanguageList();
usePageLanguage(language);
observer.observe(document.body, {
  subtree: true, childList: true, characterData: true, attributes: true, attributeFilter: Attributes,
});
