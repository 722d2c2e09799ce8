// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hex view: a copy of the library's bytes as rows of 16, each an offset,
// the hex pairs and the characters of the device's code page. A viewer: the
// cursor moves, a selection (Shift with the keys or a click, or a drag) is
// copied as hex text with Ctrl+C, nothing is typed. Only the rows on screen are in the page, so
// a library of many megabytes scrolls as smoothly as a small one. Given the
// library's map, each region's bytes are tinted by its kind and the byte
// under the pointer is named in a tooltip.
const BytesPerLine = 16;
const RowHeight = 16;
// Browsers cut elements taller than some millions of pixels: beyond this the
// scroll bar stands for rows in proportion rather than pixel for pixel.
const MaxScrollHeight = 8_000_000;
const HexDigits = '0123456789ABCDEF';

export class HexView {
  // `shown[b]` is the character that shows byte b.
  constructor(element, shown) {
    this.element = element;
    this.spacer = element.querySelector('.hex-spacer');
    this.rows = element.querySelector('.hex-rows');
    // The bytes and characters are the library's, not the page's words:
    // only what is said of the cursor is put in the page's language.
    this.rows.translate = false;
    this.shown = shown;
    this.data = new Uint8Array(0);
    this.previewSize = undefined;  // the file's size while only its first bytes are held
    this.beforePreview = null;  // what was shown before them, put back by endPreview
    this.changed = null;  // one flag per byte that the last showBytes gave a new value
    this.cursor = 0;
    this.anchor = -1;  // where the selection started; -1 without one
    this.dragging = false;
    this.painted = { top: -1, count: 0 };
    // The map: each region's first byte, in order, and its tint's class
    // number (hex-tN); none without a map.
    this.regionStarts = null;
    this.regionTints = null;
    this.describePlace = null;  // offset → the words for what lies there
    this.cursorMoved = false;  // by the user, since the bytes were put in
    this.onCursorPlace = null;  // called when cursorPlace() may say otherwise
    this.tip = document.createElement('div');
    this.tip.className = 'hex-tip';
    this.tip.setAttribute('role', 'tooltip');
    this.tip.hidden = true;
    document.body.append(this.tip);
    this.paintPending = false;
    element.addEventListener('scroll', () => this.paint());
    element.addEventListener('mousedown', (event) => {
      this.dragging = this.clicked(event);
    });
    element.addEventListener('mousemove', (event) => {
      if (this.dragging && event.buttons === 1) this.clicked(event, true);
      this.hovered(event);
    });
    element.addEventListener('mouseleave', () => { this.tip.hidden = true; });
    window.addEventListener('mouseup', () => { this.dragging = false; });
    element.addEventListener('copy', (event) => this.copy(event));
    element.addEventListener('keydown', (event) => this.keyPressed(event));
    element.addEventListener('focus', () => { this.invalidate(); this.onCursorPlace?.(); });
    element.addEventListener('blur', () => { this.invalidate(); this.onCursorPlace?.(); });
  }

  dataSize() {
    return this.previewSize ?? this.data.length;
  }

  rowCount() {
    return Math.ceil(this.dataSize() / BytesPerLine);
  }

  // The rows whose bytes are all held: while a file is read, the rows past
  // its first bytes are left out rather than shown half.
  heldRowCount() {
    return this.data.length === this.dataSize() ? this.rowCount() : Math.floor(this.data.length / BytesPerLine);
  }

  offsetDigits() {
    const last = Math.max(this.dataSize() - 1, 0);
    let digits = 4;
    while (digits < 16 && Math.floor(last / 16 ** digits) !== 0) ++digits;
    return digits;
  }

  // Replaces the bytes held; with the same count, the bytes whose value
  // differs from the one shown before are marked as changed.
  showBytes(bytes) {
    let changed = null;
    if (bytes.length === this.data.length && this.data.length > 0) {
      for (let i = 0; i < bytes.length; ++i) {
        if (bytes[i] !== this.data[i]) {
          changed ??= new Uint8Array(bytes.length);
          changed[i] = 1;
        }
      }
    }
    if (bytes.length !== this.data.length) this.anchor = -1;
    if (this.data.length === 0) this.cursorMoved = false;  // new bytes: nothing pointed at yet
    this.data = bytes;
    this.dropPreview();
    this.changed = changed;
    this.cursor = Math.min(this.cursor, Math.max(bytes.length - 1, 0));
    this.layout();
  }

  clear() {
    this.data = new Uint8Array(0);
    this.dropPreview();
    this.changed = null;
    this.setMap(null, null, null);
    this.cursorMoved = false;
    this.cursor = 0;
    this.anchor = -1;
    this.element.scrollTop = 0;
    this.layout();
  }

  // The library's map: `starts` (each region's first byte, ascending) and
  // `tints` (the class number of each region's tint), and the words for a
  // byte's place; nulls take it away.
  setMap(starts, tints, describePlace) {
    this.regionStarts = starts;
    this.regionTints = tints;
    this.describePlace = describePlace;
    this.tip.hidden = true;
    this.invalidate();
  }

  // The index of the region holding `offset`: binary search over the starts.
  regionAt(offset) {
    const starts = this.regionStarts;
    let low = 0;
    let high = starts.length - 1;
    while (low < high) {
      const middle = (low + high + 1) >> 1;
      if (starts[middle] <= offset) low = middle;
      else high = middle - 1;
    }
    return low;
  }

  // What lies at the cursor once the user has moved it since the bytes were
  // put in, while the view has the focus; empty otherwise.
  cursorPlace() {
    if (!this.cursorMoved || !this.describePlace || this.data.length === 0) return '';
    if (document.activeElement !== this.element) return '';
    return this.describePlace(this.cursor);
  }

  // Shows `head`, the first bytes of a file of `size` bytes, from its top
  // while the rest is read, until showBytes gives the whole file or
  // endPreview puts back what was shown before.
  preview(head, size) {
    this.beforePreview ??= {
      data: this.data, changed: this.changed, cursor: this.cursor, anchor: this.anchor, scrollTop: this.element.scrollTop,
      map: [this.regionStarts, this.regionTints, this.describePlace],
    };
    // The map is the last library's: the new one's comes with its document.
    this.regionStarts = this.regionTints = this.describePlace = null;
    this.tip.hidden = true;
    this.data = head;
    this.previewSize = size;
    this.changed = null;
    this.cursor = 0;
    this.anchor = -1;
    this.element.scrollTop = 0;
    // Painted and laid out at once rather than in the next frame: the frame
    // then only draws them.
    this.spacer.style.height = `${this.scrollHeight()}px`;
    this.paint(true);
    void this.rows.offsetHeight;
  }

  endPreview() {
    const before = this.beforePreview;
    if (!before) return;
    this.dropPreview();
    Object.assign(this, { data: before.data, changed: before.changed, cursor: before.cursor, anchor: before.anchor });
    [this.regionStarts, this.regionTints, this.describePlace] = before.map;
    this.layout();
    this.element.scrollTop = before.scrollTop;
  }

  dropPreview() {
    this.previewSize = undefined;
    this.beforePreview = null;
  }

  seek(offset) {
    if (this.data.length === 0) return;
    this.cursor = Math.max(0, Math.min(offset, this.data.length - 1));
    this.ensureCursorVisible();
    this.invalidate();
  }

  // Selects `first` .. `last` with the cursor on `first`, the row of the
  // first byte in sight.
  select(first, last) {
    if (this.data.length === 0) return;
    this.seek(last);
    this.seek(first);
    this.anchor = Math.min(last, this.data.length - 1);
    this.cursorMoved = true;
    this.paint(true);
    this.onCursorPlace?.();
  }

  // What row `row` shows: offset and separator, a blank, the hex pairs each
  // followed by a blank, and the characters.
  lineText(row) {
    const first = row * BytesPerLine;
    let line = first.toString(16).toUpperCase().padStart(this.offsetDigits(), '0') + ': ';
    let chars = '';
    for (let i = 0; i < BytesPerLine; ++i) {
      if (first + i < this.data.length) {
        const b = this.data[first + i];
        line += HexDigits[b >> 4] + HexDigits[b & 15] + ' ';
        chars += this.shown[b];
      } else {
        line += '   ';
      }
    }
    return line + chars;
  }

  visibleRows() {
    return Math.max(1, Math.floor(this.element.clientHeight / RowHeight));
  }

  scrollHeight() {
    return Math.min(this.rowCount() * RowHeight, MaxScrollHeight);
  }

  scaled() {
    return this.rowCount() * RowHeight > MaxScrollHeight;
  }

  topRow() {
    const scrollTop = this.element.scrollTop;
    if (!this.scaled()) return Math.floor(scrollTop / RowHeight);
    const range = this.scrollHeight() - this.element.clientHeight;
    const rows = this.rowCount() - this.visibleRows();
    return Math.min(rows, Math.round((scrollTop / range) * rows));
  }

  scrollToRow(row) {
    if (!this.scaled()) {
      this.element.scrollTop = row * RowHeight;
      return;
    }
    const range = this.scrollHeight() - this.element.clientHeight;
    this.element.scrollTop = (row / (this.rowCount() - this.visibleRows())) * range;
  }

  layout() {
    this.spacer.style.height = `${this.scrollHeight()}px`;
    if (this.element.scrollTop > this.scrollHeight()) this.element.scrollTop = 0;
    this.invalidate();
  }

  // The rows are put into the page once, before the next frame, however
  // many changes come before it: each paint measures the view, which makes
  // the browser lay out the page.
  invalidate() {
    if (this.paintPending) return;
    this.paintPending = true;
    requestAnimationFrame(() => {
      this.paintPending = false;
      this.paint(true);
    });
  }

  // Puts the rows on screen into the page; nothing when they are there already.
  paint(force = false) {
    const top = this.topRow();
    const count = Math.min(this.visibleRows() + 1, Math.max(this.heldRowCount() - top, 0));
    if (!force && top === this.painted.top && count === this.painted.count) return;
    this.painted = { top, count };
    this.rows.style.top = `${this.element.scrollTop - (this.scaled() ? 0 : this.element.scrollTop % RowHeight)}px`;
    const html = [];
    for (let row = top; row < top + count; ++row) html.push(this.rowHtml(row));
    this.rows.innerHTML = html.join('');
    if (this.rows.querySelector('#hex_cursor')) this.element.setAttribute('aria-activedescendant', 'hex_cursor');
    else this.element.removeAttribute('aria-activedescendant');
  }

  rowHtml(row) {
    const text = this.lineText(row);
    const digits = this.offsetDigits();
    const first = row * BytesPerLine;
    let html = `<div class="hex-row" role="row" data-row="${row}"><span class="hex-off" role="rowheader">${text.slice(0, digits + 1)}</span> `;
    const hexStart = digits + 2;
    const charStart = hexStart + 3 * BytesPerLine;
    // The characters are one element: a row of 16 cells and one run of
    // text is styled, laid out and painted far sooner than one of 32
    // cells. Only characters that look otherwise (tinted, selected,
    // changed, the cursor's) are spans in it, one for each run of one look.
    let chars = '';
    let run = '';
    let runMarks = '';
    // The region of the row's first byte; later bytes walk on from it.
    const starts = this.regionStarts;
    let region = starts && first < this.data.length ? this.regionAt(first) : -1;
    for (let i = 0; i < BytesPerLine; ++i) {
      const offset = first + i;
      if (offset >= this.data.length) {
        html += '   ';
        continue;
      }
      let marks = this.marks(offset);
      if (region >= 0) {
        while (region + 1 < starts.length && starts[region + 1] <= offset) ++region;
        // The selection and changed bytes are drawn over the tints.
        if (!marks.includes('hex-selected') && !marks.includes('hex-changed')) marks += ` hex-t${this.regionTints[region]}`;
      }
      const pair = text.substr(hexStart + 3 * i, 2);
      // The cursor's cell is the grid's active one: a screen reader says
      // its offset and byte.
      const cursor = offset === this.cursor
        ? ` hex-main" id="hex_cursor" translate="yes" aria-label="offset ${offset.toString(16).toUpperCase()}, byte ${pair}` : '';
      // The blank after the pair is the cell's: a selection or a tint joins
      // up across the blanks, as in the window, and the row has half the
      // pieces to lay out and paint.
      html += `<span role="gridcell" class="${i % 2 === 0 ? 'hex-odd' : 'hex-even'}${marks}${cursor}">${pair} </span>`;
      if (marks !== runMarks) {
        chars += runHtml(run, runMarks);
        run = '';
        runMarks = marks;
      }
      run += escapeHtml(text[charStart + i]);
    }
    // The characters repeat the bytes for the eye; a screen reader reads the cells.
    return `${html}<span class="hex-chars" aria-hidden="true">${chars}${runHtml(run, runMarks)}</span></div>`;
  }

  selected(offset) {
    if (this.anchor < 0) return false;
    return offset >= Math.min(this.anchor, this.cursor) && offset <= Math.max(this.anchor, this.cursor);
  }

  // The selected bytes as hex text, "0A 1B 2C"; empty without a selection.
  selectionAsHex() {
    if (this.anchor < 0) return '';
    const from = Math.min(this.anchor, this.cursor);
    const to = Math.max(this.anchor, this.cursor);
    return [...this.data.subarray(from, to + 1)].map((b) => HexDigits[b >> 4] + HexDigits[b & 15]).join(' ');
  }

  copy(event) {
    const text = this.selectionAsHex();
    if (!text) return;
    event.preventDefault();
    event.clipboardData.setData('text/plain', text);
  }

  marks(offset) {
    let marks = '';
    if (this.selected(offset)) marks += ' hex-selected';
    if (this.changed && this.changed[offset]) marks += ' hex-changed';
    if (offset === this.cursor) marks += ' hex-cursor';
    return marks;
  }

  ensureCursorVisible() {
    const row = Math.floor(this.cursor / BytesPerLine);
    const top = this.topRow();
    if (row < top) this.scrollToRow(row);
    else if (row >= top + this.visibleRows()) this.scrollToRow(row - this.visibleRows() + 1);
  }

  // Moves the cursor; with `extend` the selection runs from where it began
  // (or from the old cursor) to the new one, otherwise it goes.
  moveCursor(offset, extend = false) {
    if (this.data.length === 0) return;
    if (extend && this.anchor < 0) this.anchor = this.cursor;
    if (!extend) this.anchor = -1;
    this.cursor = Math.max(0, Math.min(offset, this.data.length - 1));
    this.cursorMoved = true;
    this.ensureCursorVisible();
    this.paint(true);
    this.onCursorPlace?.();
  }

  // The offset of the byte whose hex pair or character the pointer is on;
  // -1 for anything else.
  offsetOf(event) {
    const target = event.target;
    const rowElement = target.closest?.('.hex-row');
    if (!rowElement) return -1;
    const chars = target.closest('.hex-chars');
    // The row's children: its offset, the hex pairs, the characters.
    const index = chars ? characterAt(chars, event.clientX) : [...rowElement.children].indexOf(target) - 1;
    return index >= 0 ? Number(rowElement.dataset.row) * BytesPerLine + index : -1;
  }

  // The tooltip follows the pointer over the bytes, naming the place under it.
  hovered(event) {
    const offset = this.describePlace ? this.offsetOf(event) : -1;
    const words = offset >= 0 ? this.describePlace(offset) : '';
    if (!words) {
      this.tip.hidden = true;
      return;
    }
    if (this.tip.textContent !== words) this.tip.textContent = words;
    this.tip.hidden = false;
    this.tip.style.left = `${event.clientX + 12}px`;
    this.tip.style.top = `${event.clientY + 18}px`;
  }

  // True when the click was on a byte.
  clicked(event, dragged = false) {
    const offset = this.offsetOf(event);
    if (offset < 0) return false;
    if (dragged && offset === this.cursor) return true;
    this.moveCursor(offset, event.shiftKey || dragged);
    return true;
  }

  keyPressed(event) {
    const page = this.visibleRows() * BytesPerLine;
    const moves = {
      ArrowLeft: -1, ArrowRight: 1, ArrowUp: -BytesPerLine, ArrowDown: BytesPerLine,
      PageUp: -page, PageDown: page,
    };
    const extend = event.shiftKey;
    if (event.key in moves) this.moveCursor(this.cursor + moves[event.key], extend);
    else if (event.key === 'Home') this.moveCursor(event.ctrlKey ? 0 : this.cursor - (this.cursor % BytesPerLine), extend);
    else if (event.key === 'End')
      this.moveCursor(event.ctrlKey ? this.data.length - 1 : this.cursor - (this.cursor % BytesPerLine) + BytesPerLine - 1, extend);
    else return;
    event.preventDefault();
  }
}

// Characters of one look: plain text, or a span with the classes `marks`.
function runHtml(run, marks) {
  return !run || !marks ? run : `<span class="${marks.trim()}">${run}</span>`;
}

// The index of the character at `x` among the characters of `element`; -1
// between or beside them. Their boxes are measured rather than reckoned
// from a width: a character the font lacks comes from another, wider font.
function characterAt(element, x) {
  const range = document.createRange();
  const walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
  let index = 0;
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    for (let at = 0; at < node.length; ++index) {
      const next = at + (/[\uD800-\uDBFF]/.test(node.data[at]) ? 2 : 1);
      range.setStart(node, at);
      range.setEnd(node, next);
      const box = range.getBoundingClientRect();
      if (x >= box.left && x < box.right) return index;
      at = next;
    }
  }
  return -1;
}

function escapeHtml(c) {
  return c === '<' ? '&lt;' : c === '>' ? '&gt;' : c === '&' ? '&amp;' : c;
}
