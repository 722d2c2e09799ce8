// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The line editor: a field of N positions, each holding any character or
// empty, as the window's masked edit has it. Empty positions show the blank
// character ("_"); the text read back drops trailing blanks and reads every
// other blank as a space. Typing overwrites the position at the cursor and
// moves on, like a form on paper: the field never grows or shifts.
// Backspace and Delete blank a position (or the selection) in place. A
// character that the device's code page cannot hold is refused, leaving
// text, selection and cursor as they were; a paste takes the first line of
// the clipboard's text, or nothing when it holds such a character. Control
// characters (a line read from the library may hold them) are shown as a
// placeholder and kept as they are. onChange runs whenever the shown text
// changes, nested inside the assignment, and never otherwise.
const Placeholder = '\u25A1';
const IsControl = /\p{Cc}/u;
const LineBreak = /[\n\v\f\r\u0085\u2028\u2029]/;

export class LineEditor {
  // `holds(text)` says whether the code page can hold `text`.
  constructor(input, holds) {
    this.input = input;
    this.holds = holds;
    this.positions = 0;
    this.blank = '_';
    this.mask = '';
    this.shown = [];  // one character per position
    this.onChange = null;
    input.addEventListener('beforeinput', (event) => this.beforeInput(event));
    input.addEventListener('input', () => this.afterInput());
    input.addEventListener('keydown', (event) => this.keyDown(event));
    input.addEventListener('mouseup', () => this.clicked());
    input.addEventListener('copy', (event) => this.copy(event));
    input.addEventListener('cut', (event) => this.cut(event));
    input.addEventListener('drop', (event) => event.preventDefault());
  }

  // "<>" + N x "c" + ";0;" and optionally the blank character.
  setEditMask(mask) {
    if (mask === this.mask) return;
    const text = this.text();
    this.mask = mask;
    const fields = mask.split(';');
    this.positions = (fields[0].match(/c/g) ?? []).length;
    this.blank = fields[2] ? fields[2][0] : '_';
    this.show(this.format(text), 0);
  }

  format(text) {
    const chars = [...text].slice(0, this.positions);
    while (chars.length < this.positions) chars.push(this.blank);
    return chars;
  }

  textEnd(shown = this.shown) {
    let end = shown.length;
    while (end > 0 && shown[end - 1] === this.blank) --end;
    return end;
  }

  setText(text) {
    const shown = this.format(text);
    this.show(shown, this.textEnd(shown));
  }

  text() {
    return this.shown.slice(0, this.textEnd()).map((c) => (c === this.blank ? ' ' : c)).join('');
  }

  // Makes `shown` the shown text; raises onChange when it differs.
  show(shown, cursor) {
    const changed = shown.join('') !== this.shown.join('');
    this.shown = shown;
    this.input.value = shown.map((c) => (IsControl.test(c) ? Placeholder : c)).join('');
    if (document.activeElement === this.input) this.input.setSelectionRange(cursor, cursor);
    if (changed && this.onChange) this.onChange();
  }

  selection() {
    return { from: this.input.selectionStart ?? 0, to: this.input.selectionEnd ?? 0 };
  }

  // Overwrites from the cursor (or the selection's start); false when a
  // character is refused, leaving everything as it was.
  type(typed) {
    if (!this.holds(typed)) return false;
    const shown = [...this.shown];
    let { from: at, to } = this.selection();
    for (let i = at; i < to; ++i) shown[i] = this.blank;
    if (at >= this.positions) return false;
    for (const c of typed) {
      if (at >= this.positions) break;
      shown[at++] = c;
    }
    this.show(shown, at);
    return true;
  }

  blankRange(from, to, cursor) {
    const shown = [...this.shown];
    for (let i = from; i < to && i < this.positions; ++i) shown[i] = this.blank;
    this.show(shown, cursor);
  }

  beforeInput(event) {
    if (!event.cancelable) return;  // a composition: settled in afterInput
    event.preventDefault();
    const { from, to } = this.selection();
    switch (event.inputType) {
      case 'insertText':
      case 'insertReplacementText':
        this.type(event.data ?? event.dataTransfer?.getData('text/plain') ?? '');
        break;
      case 'insertFromPaste':
        // A field's paste carries its text in data; an editable element's in dataTransfer.
        this.type((event.dataTransfer?.getData('text/plain') ?? event.data ?? '').split(LineBreak)[0]);
        break;
      case 'deleteContentBackward':
        if (from !== to) this.blankRange(from, to, from);
        else if (from > 0) this.blankRange(from - 1, from, from - 1);
        break;
      case 'deleteContentForward':
        if (from !== to) this.blankRange(from, to, from);
        else this.blankRange(from, from + 1, from);
        break;
      default:
        // Undo, redo, deleting words or lines, dropping: each would shift or
        // restore characters of the field, so none is offered.
        break;
    }
  }

  // What an input method typed on its own is brought back to the field's
  // rules: its committed text is typed at the cursor.
  afterInput() {
    const seen = this.shown.map((c) => (IsControl.test(c) ? Placeholder : c)).join('');
    const edited = this.input.value;
    if (edited === seen) return;
    let prefix = 0;
    while (prefix < seen.length && seen[prefix] === edited[prefix]) ++prefix;
    let suffix = 0;
    while (suffix < seen.length - prefix && suffix < edited.length - prefix &&
           seen[seen.length - 1 - suffix] === edited[edited.length - 1 - suffix]) ++suffix;
    const typed = edited.slice(prefix, edited.length - suffix);
    this.input.value = seen;
    this.input.setSelectionRange(prefix, prefix);
    if (typed) this.type(typed);
  }

  keyDown(event) {
    if (event.key === 'End' && !event.shiftKey) {
      event.preventDefault();
      const end = this.textEnd();
      this.input.setSelectionRange(end, end);
    }
  }

  // A click into the blanks after the text puts the cursor right after it.
  clicked() {
    const { from, to } = this.selection();
    const end = this.textEnd();
    if (from === to && from > end) this.input.setSelectionRange(end, end);
  }

  // The selected characters themselves, not their placeholders.
  copy(event) {
    const { from, to } = this.selection();
    if (from === to) return;
    event.preventDefault();
    event.clipboardData.setData('text/plain', this.shown.slice(from, to).join(''));
  }

  cut(event) {
    const { from, to } = this.selection();
    if (from === to) return;
    this.copy(event);
    this.blankRange(from, to, from);
  }
}
