// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The images page: show a picture of the library, export it, import a BMP
// or PNG beside it and transfer that into the picture's pixels. The left
// half holds the picture at full size (Image1) and, when it is larger than
// the room its half has in the window, a copy at two thirds (Image1scaled);
// the right half the same for the imported picture.
import { showError } from './MessageBox.js';
import { chooseFile, saveFile } from './Files.js';
import { strToIntDef } from './StrToIntDef.js';
import { markAsked, markPainted } from './Marks.js';

const $ = (id) => document.getElementById(id);
const sizeCaption = (w, h) => `${w} X ${h}`;

// The room inside a picture's box, which grows and shrinks with the window.
function roomOf(box) {
  const style = getComputedStyle(box);
  return {
    width: box.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight),
    height: box.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom),
  };
}

function clearCanvas(canvas) {
  canvas.width = 0;
  canvas.height = 0;
}

function hasPicture(canvas) {
  return canvas.width > 0 && canvas.height > 0;
}

function pixelsOf(canvas) {
  return canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
}

// A picture of no pixels (0 x 16) leaves the canvas empty, as the window's
// control stays empty: an ImageData cannot be 0 wide.
function paint(canvas, width, height, rgba) {
  if (width === 0 || height === 0) {
    clearCanvas(canvas);
    return;
  }
  canvas.width = width;
  canvas.height = height;
  canvas.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length), width, height), 0, 0);
}

export class ImagesPage {
  constructor(form) {
    this.form = form;
    this.Q = form.Q;
    this.CurrentImage = 0;
    for (const id of ['images_panel', 'Image1', 'Image1scaled', 'Image2', 'Image2scaled', 'size_image1_label',
      'size_image2_label', 'scaled_image1_label', 'scaled_image2_label', 'export_bmp_button',
      'transfer_bitmap_button', 'import_bmp_button', 'panel_image1', 'panel_image2', 'image2_half',
      'open_picture_input']) this[id] = $(id);
    this.export_bmp_button.addEventListener('click', () => this.export_bmp_buttonClick());
    this.import_bmp_button.addEventListener('click', () => this.import_bmp_buttonClick());
    this.transfer_bitmap_button.addEventListener('click', () => this.transfer_bitmap_buttonClick());
    // A window made larger or smaller shows the pictures 1:1 or scaled anew.
    new ResizeObserver(() => this.rescale()).observe(this.panel_image1);
  }

  rescale() {
    if (this.images_panel.hidden) return;
    if (hasPicture(this.Image1))
      this.applyScaling(this.Image1, this.Image1scaled, this.scaled_image1_label, this.Image1.width, this.Image1.height);
    if (this.pictureImported())
      this.applyScaling(this.Image2, this.Image2scaled, this.scaled_image2_label, this.Image2.width, this.Image2.height);
  }

  get lib() {
    return this.form.lib;
  }

  pictureImported() {
    return hasPicture(this.Image2);
  }

  // True when the imported picture can go into picture CurrentImage, as
  // the session says: its size, its pixels inside the file and its slot.
  transferFits() {
    return this.pictureImported() &&
      this.form.session.pictureTransferable(this.CurrentImage, this.Image2.width, this.Image2.height);
  }

  images_buttonClick() {
    const anyPicture = this.lib.imageCount() !== 0;
    this.form.setNumberEnabled(anyPicture);
    // The page is not redrawn: it shows what it showed when last visible.
    this.form.showImagesView();
  }

  // The number of the picture the number box asks for; 0 when it is out of
  // range and no picture is shown.
  pictureAsked() {
    const n = strToIntDef(this.form.nr_edit.value, 1);
    return n >= 1 && n <= this.lib.imageCount() ? n : 0;
  }

  nr_editChange() {
    this.form.showBytes?.update();
    const n = this.pictureAsked();
    if (n) {
      markAsked('picture');
      this.showImage(n);
      markPainted('picture');
      for (const e of [this.size_image1_label, this.transfer_bitmap_button, this.export_bmp_button, this.import_bmp_button]) e.hidden = false;
      this.transfer_bitmap_button.disabled = !this.transferFits();
      return;
    }
    // CurrentImage keeps its value: export still names the picture last shown.
    clearCanvas(this.Image1);
    clearCanvas(this.Image1scaled);
    for (const e of [this.size_image1_label, this.scaled_image1_label, this.transfer_bitmap_button,
      this.export_bmp_button, this.import_bmp_button]) e.hidden = true;
  }

  showImage(n) {
    const w = this.lib.imageWidth(n);
    const h = this.lib.imageHeight(n);
    clearCanvas(this.Image1);
    clearCanvas(this.Image1scaled);
    this.CurrentImage = n;
    this.size_image1_label.textContent = sizeCaption(w, h);
    if (!this.lib.pixelAreaInside(n)) {
      // A shortened or foreign file whose header promises pixels past its
      // end: nothing can be drawn.
      this.scaled_image1_label.hidden = true;
      this.Image1.hidden = false;
      this.Image1scaled.hidden = true;
      showError(`Picture ${n} (${sizeCaption(w, h)}) lies partly outside the file; it cannot be shown`);
      return;
    }
    paint(this.Image1, w, h, this.lib.decodeImage(n));
    this.applyScaling(this.Image1, this.Image1scaled, this.scaled_image1_label, w, h);
  }

  // The two-thirds rule for one half of the page: 1:1 when the picture fits
  // its box.
  applyScaling(full, scaled, label, w, h) {
    const room = roomOf(full.parentElement);
    if (w > room.width || h > room.height) {
      const sw = Math.floor(w / 3) * 2;
      const sh = Math.floor(h / 3) * 2;
      scaled.width = sw;
      scaled.height = sh;
      const context = scaled.getContext('2d');
      context.imageSmoothingEnabled = false;
      context.drawImage(full, 0, 0, sw, sh);
      label.hidden = false;
      full.hidden = true;
      scaled.hidden = false;
    } else {
      label.hidden = true;
      full.hidden = false;
      scaled.hidden = true;
    }
  }

  async export_bmp_buttonClick() {
    // Said before the dialog: a dialog followed by nothing tells the user nothing.
    const why = this.lib.exportRefusal(this.CurrentImage, hasPicture(this.Image1));
    if (why) {
      await showError(why);
      return;
    }
    const n = Math.max(0, Math.min(this.CurrentImage, 249));
    const shown = n >= 1 && n <= this.lib.imageCount();
    const name = `image_${this.CurrentImage}_${shown ? this.lib.imageWidth(n) : 0}x${shown ? this.lib.imageHeight(n) : 0}.bmp`;
    // Always the full-size picture, never the scaled copy.
    const picture = { width: this.Image1.width, height: this.Image1.height, rgba: pixelsOf(this.Image1) };
    try {
      await saveFile({
        suggestedName: name,
        description: 'Bitmap files',
        extensions: ['.bmp', '.png'],
        bytesFor: (fileName) => this.encodePicture(picture, fileName),
      });
    } catch (error) {
      await showError(`Cannot write picture ${name}: ${error.message}`);
    }
  }

  // BMP through the project's own writer, PNG (by the name chosen) through
  // the browser's encoder.
  async encodePicture({ width, height, rgba }, fileName) {
    if (!/\.png$/i.test(fileName)) return this.Q.encodeBmpFile(width, height, rgba);
    const canvas = new OffscreenCanvas(width, height);
    canvas.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(rgba), width, height), 0, 0);
    const blob = await canvas.convertToBlob({ type: 'image/png' });
    return new Uint8Array(await blob.arrayBuffer());
  }

  async import_bmp_buttonClick() {
    const file = await chooseFile(this.open_picture_input);
    if (file) await this.importPicture(file);
  }

  async importPicture(file) {
    // The previous import is gone from here on, also when the file turns out
    // not to be a picture.
    this.discardImport();
    let picture;
    try {
      picture = await readPicture(this.Q, this.lib, file, this.CurrentImage);
    } catch (error) {
      await showError(error.message);
      return;
    }
    paint(this.Image2, picture.width, picture.height, picture.rgba);
    this.size_image2_label.textContent = sizeCaption(picture.width, picture.height);
    this.size_image2_label.hidden = false;
    this.Image2.hidden = false;
    this.transfer_bitmap_button.hidden = false;
    this.transfer_bitmap_button.disabled = !this.transferFits();
    this.applyScaling(this.Image2, this.Image2scaled, this.scaled_image2_label, picture.width, picture.height);
  }

  transfer_bitmap_buttonClick() {
    if (!this.transferFits()) return;
    const n = this.CurrentImage;
    const w = this.lib.imageWidth(n);
    const h = this.lib.imageHeight(n);
    // Shown as the library now holds it: a 16-bit library drops the low bits.
    if (this.form.session.transferPicture(n, w, h, pixelsOf(this.Image2))) this.form.libBytesChanged();
  }

  redrawShownPicture() {
    const n = this.CurrentImage;
    if (!hasPicture(this.Image1) || n < 1 || n > this.lib.imageCount() || !this.lib.pixelAreaInside(n)) return;
    this.showImage(n);
  }

  discardImport() {
    clearCanvas(this.Image2);
    clearCanvas(this.Image2scaled);
    this.size_image2_label.hidden = true;
    this.scaled_image2_label.hidden = true;
    this.transfer_bitmap_button.disabled = true;
  }

  // True for a picture file dropped at the client point (x, y) that this
  // page would import: on the imported picture's half while "import bmp" is
  // offered.
  dropImports(name, x, y) {
    if (!isPictureName(name) || this.images_panel.hidden || this.import_bmp_button.hidden) return false;
    const half = this.image2_half.getBoundingClientRect();
    return x >= half.left && x < half.right && y >= half.top && y < half.bottom;
  }
}

export function isPictureName(name) {
  return /\.(bmp|png)$/i.test(name);
}

// The picture in a file beside picture n, by the programs' own readers (BMP
// and PNG alike, in the module): the colours that quorvane-cli import
// takes. The extension decides the reader, as in the window.
async function readPicture(Q, lib, file, n) {
  const extension = /\.([^./\\]*)$/.exec(file.name)?.[1]?.toLowerCase() ?? '';
  if (extension !== 'bmp' && extension !== 'png') throw new Error(`Unknown picture file extension (.${extension})`);
  const tooLarge = Q.pictureFileSizeRefusal(file.size);
  if (tooLarge) throw new Error(`Cannot read picture ${file.name}: ${tooLarge}`);
  const read = lib.readPictureFile(new Uint8Array(await file.arrayBuffer()), extension === 'png', n);
  if (read.error) throw new Error(`Cannot read picture ${file.name}: ${read.error}`);
  return read;
}
