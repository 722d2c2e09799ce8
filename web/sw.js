// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the installed page usable offline: its own files are kept at
// installation and after every fetch, and served from there when the
// network is gone. The page's files only: it fetches nothing else.
const Cache = 'quorvane-page';
const Files = [
  './', 'index.html', 'style.css', 'quorvane.js', 'quorvane.wasm', 'manifest.webmanifest', 'icon.svg',
  'js/main.js', 'js/Form.js', 'js/HexView.js', 'js/History.js', 'js/ImagesPage.js', 'js/LanguagesPage.js',
  'js/LineEditor.js', 'js/ListBox.js', 'js/Marks.js', 'js/MessageBox.js', 'js/Files.js', 'js/StrToIntDef.js',
  'js/StartProblem.js', 'js/Compare.js', 'js/Tints.js', 'js/ReadWorker.js', 'js/ShowBytes.js', 'js/Translate.js',
  'js/Translations.js', 'js/StartTexts.js',
  'icons/icon-180.png', 'icons/icon-192.png', 'icons/icon-512.png',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(Cache).then((cache) => cache.addAll(Files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

// The network first, so that a new version is seen at once; the files kept
// when it fails.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(Cache);
    try {
      const response = await fetch(request);
      if (response.ok) await cache.put(request, response.clone());
      return response;
    } catch (error) {
      const kept = await cache.match(request, { ignoreSearch: true });
      if (kept) return kept;
      throw error;
    }
  })());
});
