// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The languages page: list one language's lines, retype a line, and write
// the language back into the library.
//
// The editor's change handler runs nested inside every text assignment of
// the page, so the order of the state changes below is what the handler
// relies on: CurrentLanguage set before a fill, SkipNextChange set before
// the editor is cleared, NoLanguageSinceLoad cleared only after the fill,
// SelectedLine set before a row's text goes into the editor.
import { askQuestion } from './MessageBox.js';
import { LineEditor } from './LineEditor.js';
import { ListBox, shown } from './ListBox.js';
import { markAsked, markPainted } from './Marks.js';

const $ = (id) => document.getElementById(id);
const lineMask = (positions) => `<>${'c'.repeat(positions)};0;`;

export class LanguagesPage {
  constructor(form) {
    this.form = form;
    this.CurrentLanguage = 0;
    this.SelectedLine = 255;
    this.ListTopIndex = 0;
    this.SkipNextChange = true;
    this.NoLanguageSinceLoad = false;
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
    this.transfer_language_button.addEventListener('click', () => this.transfer_language_buttonClick());
    this.LanguageListBox.onClick = () => this.LanguageListBoxClick();
    this.edt_line_maskedit.onChange = () => this.edt_line_maskeditChange();
  }

  get lib() {
    return this.form.lib;
  }

  languages_buttonClick() {
    for (const b of this.buttons) b.hidden = false;
    for (const b of this.buttons) b.disabled = false;
    const count = this.lib.languageCount();
    for (let slot = 1; slot <= count; ++slot) this.buttons[slot - 1].textContent = this.lib.languageName(slot);
    for (let slot = count + 1; slot <= 5; ++slot) this.buttons[slot - 1].hidden = true;
    // The device's chinese texts are not single-byte text: never listed.
    const chinese = this.lib.languageSlot('chinese');
    if (chinese) this.buttons[chinese - 1].disabled = true;
    this.form.showLanguagesView();
  }

  async chooseLanguage(slot) {
    // The list is refilled from the library, also for the language shown.
    if (!(await this.mayLeavePendingLineEdits())) return;
    markAsked('language');
    this.CurrentLanguage = slot;
    this.resetLanguageButtonFonts();
    this.buttons[slot - 1].classList.add('bold');
    this.transfer_language_button.textContent = `transfer ${this.lib.languageName(slot)}`;
    this.fillLanguageList();
    this.LanguageListBox.setTopIndex(this.ListTopIndex);
    this.transfer_language_button.hidden = true;
    this.NoLanguageSinceLoad = false;
    this.showPendingLineEdits();
    markPainted('language');
  }

  fillLanguageList() {
    this.SkipNextChange = true;
    this.LanguageListBox.setRows(this.lib.readLanguageLines(this.CurrentLanguage));
    this.edt_line_maskedit.input.disabled = true;
    this.edt_line_maskedit.setText('');
    this.sel_line_label.textContent = 'Select text';
  }

  LanguageListBoxClick() {
    const row = this.LanguageListBox.itemIndex;
    if (row < 0) return;
    this.SelectedLine = row;
    const text = this.LanguageListBox.row(row);
    this.sel_line_label.textContent = shown(text);
    this.edt_line_maskedit.setText(text);
    this.edt_line_maskedit.input.disabled = false;
    this.ListTopIndex = this.LanguageListBox.topIndex();
  }

  edt_line_maskeditChange() {
    if (this.NoLanguageSinceLoad || this.CurrentLanguage === 0) return;
    if (this.SkipNextChange) {
      this.SkipNextChange = false;
      this.transfer_language_button.hidden = true;
      return;
    }
    // A row of another list cannot be meant: such a change is dropped.
    if (this.SelectedLine < 0 || this.SelectedLine >= this.LanguageListBox.count()) return;
    this.LanguageListBox.setRow(this.SelectedLine, this.lib.fitLine(this.edt_line_maskedit.text()));
    this.transfer_language_button.hidden = false;
    this.showPendingLineEdits();
  }

  transfer_language_buttonClick() {
    if (this.CurrentLanguage === 0) return;
    const texts = [];
    for (let i = 0; i < this.LanguageListBox.count(); ++i) texts.push(this.LanguageListBox.row(i));
    // A block outside a damaged file gives an empty list: nothing is written.
    if (!this.lib.languageBlockInside(this.CurrentLanguage)) return;
    this.form.history.record(this.lib.languageBlockOffset(this.CurrentLanguage), this.lib.languageBlockSize(),
      () => this.lib.writeLanguageLines(this.CurrentLanguage, texts));
    this.form.libBytesChanged();
  }

  refillLanguageList() {
    if (this.CurrentLanguage === 0 || this.NoLanguageSinceLoad) return;
    // Row by row: the selection, the first visible row and the editor stay.
    const lines = this.lib.readLanguageLines(this.CurrentLanguage);
    if (lines.length === this.LanguageListBox.count()) {
      lines.forEach((text, i) => this.LanguageListBox.setRow(i, text));
      return;
    }
    const top = this.LanguageListBox.topIndex();
    this.LanguageListBox.setRows(lines);
    this.LanguageListBox.setTopIndex(top);
  }

  pendingLineCount() {
    if (this.NoLanguageSinceLoad || this.CurrentLanguage === 0) return 0;
    const lines = this.lib.readLanguageLines(this.CurrentLanguage);
    const rows = Math.min(this.LanguageListBox.count(), lines.length);
    let pending = 0;
    for (let i = 0; i < rows; ++i) if (this.LanguageListBox.row(i) !== lines[i]) ++pending;
    return pending;
  }

  showPendingLineEdits() {
    const pending = this.pendingLineCount();
    if (pending === 0) {
      this.pending_label.hidden = true;
      return;
    }
    const language = this.lib.languageName(this.CurrentLanguage);
    this.pending_label.textContent = pending === 1
      ? `1 retyped line not transferred to ${language} yet`
      : `${pending} retyped lines not transferred to ${language} yet`;
    this.pending_label.hidden = false;
    this.transfer_language_button.hidden = false;
  }

  // The question before retyped lines are lost: true = go on.
  async mayLeavePendingLineEdits() {
    if (this.pendingLineCount() === 0) return true;
    const language = this.lib.languageName(this.CurrentLanguage);
    const answer = await askQuestion(`Transfer the changes to ${language}?`, ['Transfer', 'Discard', 'Cancel']);
    if (answer === 0) this.transfer_language_buttonClick();
    return answer !== 2;
  }

  resetLanguageButtonFonts() {
    for (const b of this.buttons) b.classList.remove('bold');
  }

  setLineEditorMask() {
    const width = this.lib.lineWidth();
    if (width === 32 || width === 48) this.edt_line_maskedit.setEditMask(lineMask(width));
  }

  resetPage() {
    this.NoLanguageSinceLoad = true;
    this.LanguageListBox.clear();
    this.resetLanguageButtonFonts();
    this.transfer_language_button.hidden = true;
    this.sel_line_label.textContent = 'Select language';
    this.edt_line_maskedit.setText('');
    this.pending_label.hidden = true;
  }

  // The last step of a load: no language chosen, the first list from row 0.
  forgetLanguage() {
    this.CurrentLanguage = 0;
    this.ListTopIndex = 0;
  }
}
