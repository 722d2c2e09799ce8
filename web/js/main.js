// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the page: the library document's module, the window, the files the
// installed page is asked to open, and the service worker that keeps the
// page usable offline.
import './Translate.js';
import createQuorvane from '../quorvane.js';
import { Form } from './Form.js';

let Q;
try {
  Q = await createQuorvane();
} catch (error) {
  // The module's code came, but its WebAssembly could not be fetched or run.
  showStartProblem();
  throw error;
}
document.getElementById('info_label1').textContent = `Quorvane ${Q.version()}`;
const form = new Form(Q);
performance.mark('quorvane-usable');

if ('launchQueue' in window) {
  window.launchQueue.setConsumer(async (params) => {
    const handle = params.files?.[0];
    if (handle) await form.openLaunched(await handle.getFile());
  });
}

if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  navigator.serviceWorker.register('sw.js').catch(() => {});
}
