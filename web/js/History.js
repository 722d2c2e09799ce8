// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The history of transfers: each step keeps only the other version of the
// range it changed; undo and redo swap it with the document's bytes. Clean
// at the last load or successful save; a load empties it.
export class History {
  constructor(lib, changed) {
    this.lib = lib;
    this.changed = changed;  // runs after every undo and redo
    this.clear();
  }

  clear() {
    this.steps = [];
    this.index = 0;   // steps before it are done
    this.clean = 0;   // the index of the saved state, -1 when it cannot come back
  }

  isModified() {
    return this.index !== this.clean;
  }

  setClean() {
    this.clean = this.index;
  }

  // Runs `write` on the document's bytes [offset, offset + size) as one step;
  // a write that changes no byte leaves the history as it is.
  record(offset, size, write) {
    const before = this.lib.readRange(offset, size)?.slice();
    if (!before) return;
    write();
    const after = this.lib.readRange(offset, size);
    let first = 0;
    let end = size;
    while (first < end && before[first] === after[first]) ++first;
    while (end > first && before[end - 1] === after[end - 1]) --end;
    if (first === end) return;
    if (this.clean > this.index) this.clean = -1;  // the saved state lay in the steps dropped
    this.steps.length = this.index;
    this.steps.push({ offset: offset + first, other: before.slice(first, end) });
    this.index = this.steps.length;
  }

  undo() {
    if (this.index === 0) return;
    this.index -= 1;
    this.swap(this.steps[this.index]);
  }

  redo() {
    if (this.index === this.steps.length) return;
    this.index += 1;
    this.swap(this.steps[this.index - 1]);
  }

  swap(step) {
    // The index has moved first: the views drawn by `changed` see the state
    // after the step.
    const current = this.lib.readRange(step.offset, step.other.length).slice();
    this.lib.writeRange(step.offset, step.other);
    step.other = current;
    this.changed();
  }
}
