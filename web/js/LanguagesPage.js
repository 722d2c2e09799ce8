// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The languages page: list one language's lines, retype a line, and write
// the language back into the library. The editing session holds the rows
// and decides what was retyped; the page shows its rows and hands it what
// the user types.
import { LineEditor } from './LineEditor.js';
import { ListBox, shown } from './ListBox.js';
import { markAsked, markPainted } from './Marks.js';

const $ = (id) => document.getElementById(id);
const lineMask = (positions) => `<>${'c'.repeat(positions)};0;`;

export class LanguagesPage {
  constructor(form) {
    this.form = form;
    this.ListTopIndex = 0;
    this.showingRow = false;  // while a row's text is put into the editor
    this.buttons = [1, 2, 3, 4, 5].map((k) => $(`lang${k}_button`));
    this.languages_panel = $('languages_panel');
    this.sel_line_label = $('sel_line_label');
    this.transfer_language_button = $('transfer_language_button');
    this.pending_label = $('pending_label');
    this.LanguageListBox = new ListBox($('LanguageListBox'));
    this.edt_line_maskedit = new LineEditor($('edt_line_maskedit'), (text) => form.Q.codePageHolds(text));
    this.edt_line_maskedit.setEditMask(`${lineMask(32)} `);
    this.edt_line_maskedit.setText('WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWx');
    this.buttons.forEach((b, i) => b.addEventListener('click', () => this.chooseLanguage(i + 1)));
    this.transfer_language_button.addEventListener('click', () => this.transferLanguage());
    this.LanguageListBox.onClick = () => this.LanguageListBoxClick();
    this.edt_line_maskedit.onChange = () => this.edt_line_maskeditChange();
  }

  get lib() {
    return this.form.lib;
  }

  get session() {
    return this.form.session;
  }

  // The language listed, 0 for none.
  get CurrentLanguage() {
    return this.session.listedSlot();
  }

  languages_buttonClick() {
    for (const b of this.buttons) b.hidden = false;
    const count = this.lib.languageCount();
    for (let slot = 1; slot <= count; ++slot) {
      this.buttons[slot - 1].textContent = this.lib.languageName(slot);
      this.buttons[slot - 1].disabled = !this.session.languageListable(slot);
    }
    for (let slot = count + 1; slot <= 5; ++slot) this.buttons[slot - 1].hidden = true;
    this.form.showLanguagesView();
  }

  async chooseLanguage(slot) {
    // The list is refilled from the library, also for the language shown.
    if (!(await this.form.mayLeave('OtherLanguage'))) return;
    if (!this.session.chooseLanguage(slot)) return;
    markAsked('language');
    this.resetLanguageButtonFonts();
    this.buttons[slot - 1].classList.add('bold');
    this.transfer_language_button.textContent = `transfer ${this.lib.languageName(slot)}`;
    this.fillLanguageList();
    this.LanguageListBox.setTopIndex(this.ListTopIndex);
    this.showPendingLineEdits();
    markPainted('language');
  }

  fillLanguageList() {
    this.LanguageListBox.setRows(this.session.rows());
    this.edt_line_maskedit.input.disabled = true;
    this.showInEditor('');
    this.sel_line_label.textContent = 'Select text';
  }

  // A row's text put into the editor is no retyping of it.
  showInEditor(text) {
    this.showingRow = true;
    try {
      this.edt_line_maskedit.setText(text);
    } finally {
      this.showingRow = false;
    }
  }

  LanguageListBoxClick() {
    const row = this.LanguageListBox.itemIndex;
    if (row < 0) return;
    const text = this.LanguageListBox.row(row);
    this.sel_line_label.textContent = shown(text);
    this.showInEditor(text);
    this.edt_line_maskedit.input.disabled = false;
    this.ListTopIndex = this.LanguageListBox.topIndex();
  }

  edt_line_maskeditChange() {
    if (this.showingRow) return;
    const row = this.LanguageListBox.itemIndex;
    if (!this.session.retypeLine(row, this.edt_line_maskedit.text())) return;
    this.LanguageListBox.setRow(row, this.session.rows()[row]);
    this.showPendingLineEdits();
  }

  transferLanguage() {
    if (this.session.transferLanguage()) this.form.libBytesChanged();
  }

  // The session's rows after the document's bytes changed, row by row: the
  // selection, the first visible row and the editor stay.
  showRows() {
    if (this.session.listedSlot() === 0) return;
    const rows = this.session.rows();
    if (rows.length === this.LanguageListBox.count()) {
      rows.forEach((text, i) => { if (this.LanguageListBox.row(i) !== text) this.LanguageListBox.setRow(i, text); });
    } else {
      const top = this.LanguageListBox.topIndex();
      this.LanguageListBox.setRows(rows);
      this.LanguageListBox.setTopIndex(top);
    }
    this.showPendingLineEdits();
  }

  showPendingLineEdits() {
    const pending = this.session.pendingLineCount();
    this.pending_label.hidden = pending === 0;
    this.transfer_language_button.hidden = pending === 0;
    if (pending === 0) return;
    const language = this.lib.languageName(this.session.listedSlot());
    this.pending_label.textContent = pending === 1
      ? `1 retyped line not transferred to ${language} yet`
      : `${pending} retyped lines not transferred to ${language} yet`;
  }

  resetLanguageButtonFonts() {
    for (const b of this.buttons) b.classList.remove('bold');
  }

  setLineEditorMask() {
    const width = this.lib.lineWidth();
    if (width === 32 || width === 48) this.edt_line_maskedit.setEditMask(lineMask(width));
  }

  resetPage() {
    this.LanguageListBox.clear();
    this.resetLanguageButtonFonts();
    this.transfer_language_button.hidden = true;
    this.sel_line_label.textContent = 'Select language';
    this.showInEditor('');
    this.pending_label.hidden = true;
  }

  // The last step of a load: the first list from row 0.
  forgetLanguage() {
    this.ListTopIndex = 0;
  }
}
