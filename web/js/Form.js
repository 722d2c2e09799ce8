// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one window: the top bar of commands, the notice, the status line and
// the three views of the loaded library. The handlers ask the editing
// session and the library document (compiled from the desktop program's own
// code) and then set captions, states and pictures.
import { HexView } from './HexView.js';
import { ImagesPage, isPictureName } from './ImagesPage.js';
import { LanguagesPage } from './LanguagesPage.js';
import { askQuestion, messageBoxOpen, showError } from './MessageBox.js';
import { afterPaint, markAsked, markPainted } from './Marks.js';
import {
  canSaveInPlace, chooseFile, chooseSaveTarget, download, MaxPageLibSize, readHead, readWhole, writeToHandle,
} from './Files.js';
import { Compare } from './Compare.js';
import { ShowBytes } from './ShowBytes.js';
import { showTints } from './Tints.js';
import { inPageLanguage } from './Translate.js';

// The bytes the hex view shows while the whole file is read: more rows than
// any screen has.
const PreviewBytes = 64 * 1024;
const $ = (id) => document.getElementById(id);
// Characters with no glyph show as a dot in the hex view.
const NoGlyph = /[\p{Cc}\p{Cf}\p{Co}\p{Cn}\p{Cs}]/u;

export class Form {
  constructor(Q) {
    this.Q = Q;
    this.session = new Q.Session();
    this.lib = new Q.Library(this.session);
    for (const id of ['load_button', 'save_button', 'images_button', 'nr_edit', 'UpDown_nr_up', 'UpDown_nr_down',
      'languages_button', 'Label1', 'status_label', 'images_panel', 'languages_panel', 'open_lib_input']) this[id] = $(id);
    const shown = [];
    for (let b = 0; b < 256; ++b) {
      const c = String.fromCodePoint(Q.byteToCharacter(b));
      shown.push(NoGlyph.test(c) ? '.' : c);
    }
    this.HexEditor1 = new HexView($('HexEditor1'), shown);
    this.HexEditor1.onCursorPlace = () => this.updateStatusLine();
    showTints(Q, $('HexEditor1'), $('hex_legend'));
    this.HexViewSize = 0;
    this.saveHandle = null;  // where the last save went: the next one goes there too
    this.reads = 0;  // files asked for: a file chosen while another is read wins over it
    this.beforePreview = null;  // what was seen before a file being read was previewed
    this.UpDownMax = 165;
    this.UpDownPosition = 0;
    this.images = new ImagesPage(this);
    this.languages = new LanguagesPage(this);
    this.compare = new Compare(this);
    this.showBytes = new ShowBytes(this);

    this.load_button.addEventListener('click', () => this.load_buttonClick());
    this.save_button.addEventListener('click', () => this.save_buttonClick());
    this.images_button.addEventListener('click', () => this.images.images_buttonClick());
    this.languages_button.addEventListener('click', () => this.languages.languages_buttonClick());
    this.nr_edit.addEventListener('input', () => this.images.nr_editChange());
    this.nr_edit.addEventListener('keydown', (event) => {
      if (event.key !== 'ArrowUp' && event.key !== 'ArrowDown') return;
      event.preventDefault();
      this.step(event.key === 'ArrowUp' ? 1 : -1);
    });
    this.UpDown_nr_up.addEventListener('click', () => this.step(1));
    this.UpDown_nr_down.addEventListener('click', () => this.step(-1));
    window.addEventListener('keydown', (event) => this.keyPressed(event), true);
    window.addEventListener('beforeunload', (event) => {
      if (!this.session.nextQuestion('Close', '')) return;
      event.preventDefault();
      event.returnValue = '';
    });
    document.addEventListener('dragover', (event) => this.dragOver(event));
    document.addEventListener('drop', (event) => this.dropped(event));
    this.watchDropZone($('drop_zone'));
    $('choose_button').addEventListener('click', () => this.load_buttonClick());
    this.watchHelp($('help'));
    // The status line is fitted to the window's width, in the page's language.
    window.addEventListener('resize', () => this.updateStatusLine());
    $('language_select').addEventListener('change', () => this.updateStatusLine());
    $('Form1').removeAttribute('aria-busy');
  }

  // The session's file, as the browser named it.
  get LoadedFileName() {
    return this.session.fileName();
  }

  // ---- The number box and its arrows ----
  setNumber(text) {
    if (this.nr_edit.value === text) return;
    this.nr_edit.value = text;
    this.images.nr_editChange();
  }

  setNumberEnabled(enabled) {
    this.nr_edit.disabled = !enabled;
    this.UpDown_nr_up.disabled = !enabled;
    this.UpDown_nr_down.disabled = !enabled;
  }

  step(delta) {
    if (this.nr_edit.disabled) return;
    const typed = this.nr_edit.value.trim();
    if (/^[+-]?\d+$/.test(typed) && Number(typed) >= 0 && Number(typed) <= this.UpDownMax) this.UpDownPosition = Number(typed);
    this.UpDownPosition = Math.max(0, Math.min(this.UpDownPosition + delta, Math.max(0, this.UpDownMax)));
    this.setNumber(String(this.UpDownPosition));
  }

  // ---- Load ----
  async load_buttonClick() {
    if (!(await this.mayLeave('Load'))) return;
    const file = await chooseFile(this.open_lib_input);
    if (file) await this.loadLibFile(file);
  }

  async loadDroppedLib(file) {
    if (!(await this.mayLeave('Load'))) return;
    await this.loadLibFile(file);
  }

  // The file is read whole before the session takes it: a file that cannot
  // be read or held leaves the document, the caption, the hex view and every
  // control as they were. Its first rows are on screen before that, from a
  // slice the browser hands over at once.
  async loadLibFile(file) {
    markAsked('library');
    const read = ++this.reads;
    let bytes;
    try {
      if (file.size > MaxPageLibSize) throw new Error(`the page holds libraries of up to 1 GiB; this one is ${file.size} bytes`);
      const head = readHead(file, PreviewBytes);
      const whole = readWhole(file);
      whole.catch(() => {});  // a slice that fails is the failure reported
      const first = await head;
      performance.mark('quorvane-library-head');
      if (read !== this.reads) return;
      this.previewLib(first, file.size);
      bytes = await whole;
      performance.mark('quorvane-library-read');
    } catch (error) {
      if (read !== this.reads) return;
      this.endPreview();
      await showError(`cannot read ${file.name}: ${error.message}`);
      return;
    }
    if (read !== this.reads) return;
    const refusal = this.session.takeBytes(file.name, bytes);
    if (refusal) {
      this.endPreview();
      await showError(`cannot load ${file.name}: ${refusal}`);
      return;
    }
    const previewed = this.beforePreview;
    this.beforePreview = null;
    const supported = this.takeLoadedLib(bytes, previewed?.focus ?? document.activeElement);
    performance.mark('quorvane-library-usable');
    if (!previewed) markPainted('library');
    // The summary checks the checksum of the whole file, which takes the
    // page about as long as a frame: the status line follows the first
    // frame of the hex view instead of holding it back.
    if (supported) afterPaint(() => this.updateStatusLine());
  }

  // The hex view shows the first bytes of the file being read; the status
  // line, which speaks of the document, is empty until the document has it.
  previewLib(head, size) {
    if (head.length === 0) return;
    const shown = [$('start_screen'), this.Label1, $('HexEditor1'), this.images_panel, this.languages_panel];
    this.beforePreview ??= { hidden: shown.map((e) => [e, e.hidden]), focus: document.activeElement };
    for (const e of shown) e.hidden = e.id !== 'HexEditor1';
    this.clearStatusLine();
    this.HexEditor1.preview(head, size);
    markPainted('library');
  }

  // What was seen before the preview of a file that could not be read.
  endPreview() {
    if (!this.beforePreview) return;
    const { hidden, focus } = this.beforePreview;
    this.beforePreview = null;
    for (const [e, wasHidden] of hidden) e.hidden = wasHidden;
    this.HexEditor1.endPreview();
    focus?.focus();
    this.updateStatusLine();
  }

  // The pages after the session took `bytes`; true when the library is
  // supported, its status line then empty until updateStatusLine fills it.
  // `focus` is where the keys were when the file was chosen.
  takeLoadedLib(bytes, focus) {
    // The keys that chose the file on the start screen go on in the library.
    const keysOnStartScreen = $('start_screen').contains(focus);
    $('start_screen').hidden = true;
    if (this.HexViewSize !== 0) this.clearHexView();
    this.showCaption();
    this.saveHandle = null;
    if (!this.session.supported()) {
      $('HexEditor1').hidden = true;
      this.HexEditor1.clear();  // nor the first rows shown while it was read
      for (const e of [this.save_button, this.images_button, this.languages_button, this.compare.button]) e.disabled = true;
      this.setNumberEnabled(false);
      this.Label1.hidden = false;
      if (keysOnStartScreen) this.load_button.focus();
      this.updateStatusLine();
      return false;
    }
    if (this.lib.variantNumber() !== 0) this.languages.setLineEditorMask();
    this.setNumber('0');
    this.UpDownMax = this.lib.imageCount();
    this.images_button.textContent = `images   (${this.lib.imageCount()})`;
    this.languages.resetPage();
    this.images.discardImport();
    // The bytes read are the document's bytes (reading the library changes
    // none of them): they are the hex view's copy, with no second one made.
    this.HexEditor1.showBytes(bytes);
    this.HexEditor1.changed = null;
    this.showMapInHexView();
    $('HexEditor1').hidden = false;
    this.HexEditor1.seek(0);
    this.HexViewSize = this.lib.size();
    this.languages.forgetLanguage();
    this.Label1.hidden = true;
    this.showHexView();
    if (keysOnStartScreen) $('HexEditor1').focus();
    this.clearStatusLine();
    return true;
  }

  // ---- Save ----
  // True when the library was written.
  async save_buttonClick() {
    return (await this.mayLeave('Save')) && this.saveLib();
  }

  async saveLib() {
    const name = this.session.fileName();
    let target = this.saveHandle;
    try {
      if (!target && canSaveInPlace()) {
        target = await chooseSaveTarget(name, 'Lib files', ['.dfu']);
        if (!target) return false;  // cancelled: not even the checksum changes
      }
    } catch (error) {
      await showError(`cannot save ${name}: ${error.message}`);
      return false;
    }
    if (!this.session.beginSave()) return false;
    const bytes = this.lib.bytes().slice();
    let failure = null;
    try {
      if (target) {
        await writeToHandle(target, bytes);
        this.saveHandle = target;  // the next save goes there without asking
      } else {
        download(bytes, name);
      }
      this.session.saveSucceeded(target ? target.name : name, new Date().toTimeString().slice(0, 5), !target);
    } catch (error) {
      this.session.saveFailed();
      failure = `cannot write ${target?.name ?? name}: ${error.message}`;
    }
    this.showDocumentInHexView();
    this.updateStatusLine();
    if (failure) await showError(failure);
    return !failure;
  }

  // Asks the session's questions before `leave` ('Load', 'Close', 'Save',
  // 'OtherLanguage') and does what the answers say; true when the page may
  // go on.
  async mayLeave(leave) {
    for (let answered = ''; ;) {
      const question = this.session.nextQuestion(leave, answered);
      if (!question) return true;
      const { answers } = question;
      const chosen = answers[await askQuestion(question.text, answers.map((a) => a.words),
        answers.findIndex((a) => a.answer === question.escape))].answer;
      if (chosen === 'Cancel') return false;
      if (chosen === 'Transfer') this.languages.transferLanguage();
      else if (chosen === 'Save' && !(await this.saveLib())) return false;
      answered = question.kind;
    }
  }

  // ---- Views ----
  clearHexView() {
    this.HexEditor1.clear();
    this.HexViewSize = 0;
  }

  showHexView() {
    this.save_button.disabled = false;
    this.languages_button.disabled = !this.session.languagesEditable();
    this.compare.button.disabled = false;
    this.setNumberEnabled(false);
    this.images_button.disabled = this.lib.imageCount() === 0;
    $('HexEditor1').hidden = false;
    this.languages_panel.hidden = true;
    this.images_panel.hidden = true;
    this.HexEditor1.layout();
  }

  showImagesView() {
    $('HexEditor1').hidden = true;
    this.languages_panel.hidden = true;
    this.images_panel.hidden = false;
  }

  showLanguagesView() {
    $('HexEditor1').hidden = true;
    this.images_panel.hidden = true;
    this.languages_panel.hidden = false;
  }

  // After every change of the document's bytes (a transfer, an undo, a redo).
  libBytesChanged() {
    this.images.redrawShownPicture();
    this.languages.showRows();
    this.showDocumentInHexView();
    this.updateStatusLine();
  }

  showDocumentInHexView() {
    if (this.HexViewSize === 0) return;  // emptied by a refused load
    this.HexEditor1.showBytes(this.lib.bytes().slice());
    this.showMapInHexView();
    this.HexViewSize = this.lib.size();
  }

  // The map of the bytes shown, made anew with every change of them: the
  // tints and the words of the tooltip and the status line.
  showMapInHexView() {
    const map = this.lib.regionMap();
    this.HexEditor1.setMap(map.offsets, map.tints, (offset) => this.lib.describePlace(offset));
  }

  clearStatusLine() {
    this.status_label.dataset.full = '';
    this.status_label.title = '';
    this.status_label.textContent = '';
  }

  updateStatusLine() {
    const label = this.status_label;
    const style = getComputedStyle(label);
    const width = label.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    this.statusContext ??= document.createElement('canvas').getContext('2d');
    // The shorthand with its line height is no canvas font.
    this.statusContext.font = `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
    // Fitted as the line shows: in the page's language and the label's font.
    const measure = (text) => Math.ceil(this.statusContext.measureText(inPageLanguage(text)).width);
    const line = this.session.statusLine(this.HexEditor1.cursorPlace(), Math.floor(width), measure);
    this.showCaption();
    label.classList.toggle('alarm', line.alarm);
    label.dataset.full = line.whole;
    label.title = line.problems.join('\n');
    label.textContent = line.text;
  }

  showCaption() {
    if (this.session.loaded()) document.title = this.session.caption(this.session.fileName());
  }

  // ---- Keys and drops ----
  keyPressed(event) {
    if (messageBoxOpen() || !(event.ctrlKey || event.metaKey) || event.altKey) return;
    const key = event.key.toLowerCase();
    let action = null;
    if (key === 'z' && !event.shiftKey) action = () => this.session.undo() && this.libBytesChanged();
    else if ((key === 'z' && event.shiftKey) || (key === 'y' && !event.shiftKey)) action = () => this.session.redo() && this.libBytesChanged();
    else if (key === 'o' && !event.shiftKey) action = () => !this.load_button.disabled && this.load_buttonClick();
    else if (key === 's' && !event.shiftKey) action = () => !this.save_button.disabled && this.save_buttonClick();
    // Chromium has no Ctrl+B of its own; Firefox's (the bookmarks sidebar)
    // gives way to the page's, like Ctrl+O and Ctrl+S.
    else if (key === 'b' && !event.shiftKey) action = () => this.showBytes.showBytesOfShownPart();
    if (!action) return;
    // The edit fields would take Ctrl+Z for their own undo: the window's
    // keys come first, wherever the focus is.
    event.preventDefault();
    event.stopPropagation();
    action();
  }

  draggedFile(event) {
    const items = event.dataTransfer?.items;
    return items && items.length === 1 && items[0].kind === 'file';
  }

  dragOver(event) {
    if (!this.draggedFile(event) || messageBoxOpen()) return;
    event.preventDefault();
  }

  async dropped(event) {
    event.preventDefault();
    if (messageBoxOpen()) return;
    const files = event.dataTransfer?.files;
    if (!files || files.length !== 1) return;
    const file = files[0];
    if (this.images.dropImports(file.name, event.clientX, event.clientY)) await this.images.importPicture(file);
    else if (!isPictureName(file.name)) await this.loadDroppedLib(file);
  }

  // The start screen's drop zone shows that it takes the file held over
  // it; the drop itself is the page's (anywhere on the page loads).
  watchDropZone(zone) {
    zone.addEventListener('dragenter', (event) => zone.classList.toggle('dragging', this.draggedFile(event)));
    zone.addEventListener('dragleave', (event) => {
      if (!zone.contains(event.relatedTarget)) zone.classList.remove('dragging');
    });
    zone.addEventListener('drop', () => zone.classList.remove('dragging'));
  }

  // The help opens from every link to it, and at once for an address that
  // ends in #help.
  watchHelp(help) {
    for (const link of document.querySelectorAll('a[href="#help"]')) {
      link.addEventListener('click', (event) => {
        event.preventDefault();
        help.showModal();
      });
    }
    $('help_close').addEventListener('click', () => help.close());
    if (location.hash === '#help') help.showModal();
  }

  // A library the installed page was asked to open (File Handling API).
  async openLaunched(file) {
    await this.loadDroppedLib(file);
  }
}
