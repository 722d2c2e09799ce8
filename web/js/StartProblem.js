// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A classic script, run before the page's module: when the browser refuses
// to load the module (a page opened as a file, whose address begins with
// file://, may load no module at all), the page says so instead of showing
// buttons that do nothing. main.js says the same when the module loads but
// cannot start. The notice is said in the page's language from StartTexts.js,
// a classic script too: the module's tables may be the very thing that did
// not load.
function showStartProblem() {
  const notice = document.getElementById('start_problem');
  const chosen = localStorage.getItem('quorvane-language');
  const languages = chosen ? [chosen] : (navigator.languages ?? [navigator.language]);
  const english = notice.innerHTML.replace(/\s+/g, ' ').trim();
  for (const tag of languages) {
    const said = (window.StartTexts ?? {})[String(tag).slice(0, 2).toLowerCase()]?.[english];
    if (said) {
      notice.innerHTML = said;
      break;
    }
  }
  document.getElementById('Form1').inert = true;
  notice.hidden = false;
}

window.addEventListener('error', (event) => {
  if (!(event.target instanceof HTMLScriptElement) || event.target.type !== 'module') return;
  showStartProblem();
}, true);
