// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Files the way browsers give them: chosen in the browser's open dialog,
// saved through the File System Access API where the browser has it (the
// browser writes beside the target and swaps it in when complete), a
// download otherwise. Nothing is sent anywhere.
import { showError } from './MessageBox.js';

// The file chosen in `input`'s dialog, or null when it was cancelled.
export function chooseFile(input) {
  return new Promise((resolve) => {
    const done = (file) => {
      input.removeEventListener('change', changed);
      input.removeEventListener('cancel', cancelled);
      input.value = '';
      resolve(file);
    };
    const changed = () => done(input.files[0] ?? null);
    const cancelled = () => done(null);
    input.addEventListener('change', changed);
    input.addEventListener('cancel', cancelled);
    input.click();
  });
}

// The page holds the library in the memory of its WebAssembly module, which
// can grow to 2 GiB at most; a library must leave room for its pictures.
export const MaxPageLibSize = 1 << 30;

// The bytes of a library file, read whole; null, once the user has been
// told why, when it cannot be read (a file larger than the page can hold is
// refused before it is read).
export async function libraryBytes(file) {
  try {
    if (file.size > MaxPageLibSize) throw new Error(`the page holds libraries of up to 1 GiB; this one is ${file.size} bytes`);
    return new Uint8Array(await file.arrayBuffer());
  } catch (error) {
    await showError(`cannot read ${file.name}: ${error.message}`);
    return null;
  }
}

// The first `count` bytes of `file`: the browser hands a slice over long
// before the whole of a large file.
export async function readHead(file, count) {
  return new Uint8Array(await file.slice(0, count).arrayBuffer());
}

// The bytes of `file`, read by ReadWorker.js where the browser has workers.
export function readWhole(file) {
  if (typeof Worker !== 'function') return file.arrayBuffer().then((buffer) => new Uint8Array(buffer));
  reader ??= startReader();
  return new Promise((resolve, reject) => {
    const id = ++reader.asked;
    reader.waiting.set(id, { resolve, reject });
    reader.worker.postMessage({ id, file });
  });
}

let reader = null;

function startReader() {
  const worker = new Worker(new URL('./ReadWorker.js', import.meta.url));
  const waiting = new Map();
  worker.addEventListener('message', ({ data: { id, buffer, error } }) => {
    const { resolve, reject } = waiting.get(id);
    waiting.delete(id);
    if (error === undefined) resolve(new Uint8Array(buffer));
    else reject(new Error(error));
  });
  return { worker, waiting, asked: 0 };
}

export function canSaveInPlace() {
  return typeof window.showSaveFilePicker === 'function';
}

// The target of a save chosen in the browser's save dialog; null when the
// user cancelled it.
export async function chooseSaveTarget(suggestedName, description, extensions) {
  try {
    return await window.showSaveFilePicker({
      suggestedName,
      types: [{ description, accept: { 'application/octet-stream': extensions } }],
    });
  } catch (error) {
    if (error.name === 'AbortError') return null;
    throw error;
  }
}

export async function writeToHandle(handle, bytes) {
  const writable = await handle.createWritable();
  try {
    await writable.write(bytes);
    await writable.close();
  } catch (error) {
    await writable.abort().catch(() => {});
    throw error;
  }
}

export function download(bytes, name) {
  const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  const a = document.createElement('a');
  a.href = url;
  a.download = name;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}

// Saves the bytes that `bytesFor(name)` makes for the name chosen: to
// `handle` when one is given (a save in place), else under a name the user
// picks in the browser's save dialog, else as a download. The handle written
// to, 'downloaded', or null when the user cancelled.
export async function saveFile({ handle, suggestedName, description, extensions, bytesFor }) {
  if (!handle && canSaveInPlace()) {
    handle = await chooseSaveTarget(suggestedName, description, extensions);
    if (!handle) return null;
  }
  if (!handle) {
    download(await bytesFor(suggestedName), suggestedName);
    return 'downloaded';
  }
  await writeToHandle(handle, await bytesFor(handle.name));
  return handle;
}
