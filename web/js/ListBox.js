// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A list of one-line rows with one selected row, chosen by mouse or keys;
// onClick runs for every selection the user makes.
const RowHeight = 15;
const Placeholder = '\u25A1';
const Controls = /\p{Cc}/gu;

export class ListBox {
  constructor(element) {
    this.element = element;
    this.texts = [];
    this.itemIndex = -1;
    this.onClick = null;
    element.addEventListener('mousedown', (event) => {
      const row = event.target.closest('.row');
      if (row) this.select(Number(row.dataset.index));
    });
    element.addEventListener('keydown', (event) => this.keyDown(event));
  }

  count() {
    return this.texts.length;
  }

  row(i) {
    return this.texts[i];
  }

  clear() {
    this.texts = [];
    this.itemIndex = -1;
    this.element.removeAttribute('aria-activedescendant');
    this.element.replaceChildren();
  }

  // Replaces all rows at once: the page lays them out once.
  setRows(texts) {
    this.clear();
    this.texts = [...texts];
    const rows = document.createDocumentFragment();
    for (let i = 0; i < this.texts.length; ++i) rows.append(this.makeRow(i));
    this.element.append(rows);
  }

  setRow(i, text) {
    this.texts[i] = text;
    showText(this.element.children[i], text);
  }

  makeRow(i) {
    const div = document.createElement('div');
    div.className = 'row';
    div.id = `line_${i}`;
    div.setAttribute('role', 'option');
    div.setAttribute('aria-selected', 'false');
    div.dataset.index = String(i);
    showText(div, this.texts[i]);
    return div;
  }

  topIndex() {
    return Math.round(this.element.scrollTop / RowHeight);
  }

  setTopIndex(i) {
    this.element.scrollTop = i * RowHeight;
  }

  visibleRows() {
    return Math.max(1, Math.floor(this.element.clientHeight / RowHeight));
  }

  select(i) {
    if (i < 0 || i >= this.texts.length) return;
    const last = this.element.children[this.itemIndex];
    last?.classList.remove('selected');
    last?.setAttribute('aria-selected', 'false');
    this.itemIndex = i;
    const row = this.element.children[i];
    row.classList.add('selected');
    row.setAttribute('aria-selected', 'true');
    this.element.setAttribute('aria-activedescendant', row.id);
    if (i < this.topIndex()) this.setTopIndex(i);
    else if (i >= this.topIndex() + this.visibleRows()) this.setTopIndex(i - this.visibleRows() + 1);
    if (this.onClick) this.onClick();
  }

  keyDown(event) {
    const page = this.visibleRows() - 1;
    const at = this.itemIndex;
    const moves = { ArrowUp: at - 1, ArrowDown: at + 1, PageUp: at - page, PageDown: at + page, Home: 0, End: this.texts.length - 1 };
    if (!(event.key in moves)) return;
    event.preventDefault();
    const target = Math.max(0, Math.min(moves[event.key], this.texts.length - 1));
    if (target !== at) this.select(target);
  }
}

// An empty row is still a row to a screen reader: it is named so.
function showText(row, text) {
  row.textContent = shown(text);
  if (text.trim() === '') row.setAttribute('aria-label', 'empty line');
  else row.removeAttribute('aria-label');
}

// Line texts on one line: control characters as a placeholder.
export function shown(text) {
  return text.replace(Controls, Placeholder);
}
