// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A classic script, run before the page's module: when the browser refuses
// to load the module (a page opened as a file, whose address begins with
// file://, may load no module at all), the page says so instead of showing
// buttons that do nothing. main.js says the same when the module loads but
// cannot start.
window.addEventListener('error', (event) => {
  if (!(event.target instanceof HTMLScriptElement) || event.target.type !== 'module') return;
  document.getElementById('Form1').inert = true;
  document.getElementById('start_problem').hidden = false;
}, true);
