// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Compare with…": the library held beside another one the user chooses,
// region by region, as quorvane-cli diff says it (the same code, in the
// module): the lines old → new, and each picture whose pixels differ with
// the two side by side and the differences marked.
import { chooseFile, libraryBytes } from './Files.js';
import { showError } from './MessageBox.js';
import { sentenceInPageLanguage } from './Translate.js';

const $ = (id) => document.getElementById(id);

export class Compare {
  constructor(form) {
    this.form = form;
    this.button = $('compare_button');
    this.input = $('compare_lib_input');
    this.dialog = $('compare_dialog');
    this.button.addEventListener('click', () => this.compare_buttonClick());
    $('compare_close').addEventListener('click', () => this.dialog.close());
  }

  async compare_buttonClick() {
    const file = await chooseFile(this.input);
    if (!file) return;
    const bytes = await libraryBytes(file);
    if (!bytes) return;
    const result = this.form.lib.compareWith(bytes);
    if (result.problem) {
      const names = [this.form.LoadedFileName, file.name].map((text) => ({ kind: 'verbatim', text }));
      const said = result.problemSentence && sentenceInPageLanguage({
        words: 'cannot compare %1 and %2: %3', parts: [...names, { kind: 'sentence', sentence: result.problemSentence }],
      });
      await showError(said ?? `cannot compare ${this.form.LoadedFileName} and ${file.name}: ${result.problem}`);
      return;
    }
    this.show(file.name, result);
  }

  show(name, { lines, sentences, pictures }) {
    $('compare_title').textContent = `${this.form.LoadedFileName} \u2192 ${name}`;
    $('compare_summary').textContent = lines.length === 0 ? 'The libraries are the same.'
      : `${lines.length} ${lines.length === 1 ? 'difference' : 'differences'}:`;
    const list = $('compare_lines');
    // Each line composed in the page's language from its sentence, and
    // not translated again: the library's texts in it stay as they are.
    list.replaceChildren(...lines.map((line, i) => {
      const item = document.createElement('li');
      item.textContent = sentenceInPageLanguage(sentences[i]) ?? line;
      item.translate = false;
      return item;
    }));
    $('compare_pictures').replaceChildren(...pictures.map((p) => this.sideBySide(p)));
    this.dialog.showModal();
    $('compare_close').focus();
  }

  // One picture as old, new and the differences, under its number.
  sideBySide({ n, width, height, rgba }) {
    const figure = document.createElement('figure');
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    canvas.dataset.picture = String(n);
    canvas.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length), width, height), 0, 0);
    const caption = document.createElement('figcaption');
    caption.textContent = `picture ${n}: before, after, the pixels that differ`;
    figure.append(canvas, caption);
    return figure;
  }
}
