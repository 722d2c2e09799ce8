// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads files whole off the page's thread: the browser hands a large file's
// bytes over to the thread that asks in many small steps, which would keep
// the page from painting meanwhile. The bytes are moved to the page, not
// copied.
self.addEventListener('message', async ({ data: { id, file } }) => {
  try {
    const buffer = await file.arrayBuffer();
    self.postMessage({ id, buffer }, [buffer]);
  } catch (error) {
    self.postMessage({ id, error: error.message });
  }
});
