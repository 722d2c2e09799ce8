// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser page's tests in Debian's chromium, headless, against the page
// built by `bash scripts/web.sh --build-only` and served on a free port. A
// missing browser fails every test (the launch fails); nothing is skipped.
import { defineConfig } from '@playwright/test';
import { fileURLToPath } from 'node:url';
import { dirname, resolve } from 'node:path';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '../..');
const port = Number(process.env.QUORVANE_WEB_PORT ?? 8181);

export default defineConfig({
  testDir: here,
  testMatch: '*.test.js',
  globalSetup: resolve(here, 'global-setup.js'),
  workers: 1,  // the machine's cores are shared
  timeout: 60_000,
  expect: { timeout: 5_000 },
  reporter: [['list']],
  use: {
    baseURL: `http://127.0.0.1:${port}/`,
    browserName: 'chromium',
    headless: true,
    actionTimeout: 10_000,
    viewport: { width: 1366, height: 768 },
    launchOptions: {
      executablePath: process.env.QUORVANE_CHROMIUM ?? '/usr/bin/chromium',
      // CI runs as root, where chromium's sandbox cannot start.
      args: ['--no-sandbox'],
    },
  },
  webServer: {
    command: `python3 ${root}/scripts/web-server.py ${root}/build-web/site ${port}`,
    url: `http://127.0.0.1:${port}/`,
    reuseExistingServer: false,
    stdout: 'ignore',
  },
});
