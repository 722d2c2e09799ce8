// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Show bytes" (Ctrl+B): from the images page, the bytes of the picture
// shown (its header and its pixels); from the languages page, the field of
// the line selected. The hex view comes up at them, with them selected; the
// library document's map says where they lie, as it does for the window.
const $ = (id) => document.getElementById(id);

export class ShowBytes {
  constructor(form) {
    this.form = form;
    this.button = $('show_bytes_button');
    this.button.addEventListener('click', () => this.showBytesOfShownPart());
    // The command follows what the pages show: a page or the line editor
    // shown or hidden, enabled or disabled (and the number of the picture,
    // which ImagesPage tells).
    new MutationObserver(() => this.update()).observe($('Form1'), {
      subtree: true, attributes: true, attributeFilter: ['hidden', 'disabled'],
    });
  }

  // A picture is shown for a number in range; a line is selected while the
  // line editor is open.
  canShowBytes() {
    const { form } = this;
    const { images, languages } = form;
    if (form.HexViewSize === 0 || !form.lib.supported()) return false;
    if (!form.images_panel.hidden) return images.pictureAsked() !== 0;
    return !form.languages_panel.hidden && !languages.edt_line_maskedit.input.disabled &&
      languages.LanguageListBox.itemIndex >= 0 && languages.CurrentLanguage !== 0;
  }

  update() {
    const disabled = !this.canShowBytes();
    // Set only when it changes: every setting is a change the observer sees.
    if (this.button.disabled !== disabled) this.button.disabled = disabled;
  }

  showBytesOfShownPart() {
    if (!this.canShowBytes()) return;
    const { form } = this;
    const span = !form.images_panel.hidden
      ? form.lib.pictureBytes(form.images.pictureAsked())
      : form.lib.lineBytes(form.languages.CurrentLanguage, form.languages.LanguageListBox.itemIndex);
    if (!span) return;
    form.showHexView();
    form.HexEditor1.select(span[0], span[1]);
    $('HexEditor1').focus();
  }
}
