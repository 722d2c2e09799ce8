#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser page's tests: the document in WebAssembly against the native
# one (node), then the page in headless chromium (Playwright, pinned in
# tests/web/package-lock.json; no browser is downloaded: Debian's is used).
#   bash scripts/web-test.sh [BUILD_DIR]   (the native tree with quorvane-cli)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
export QUORVANE_CLI="$build/cli/quorvane-cli"
bash "$root/scripts/web.sh" --build-only
NODE_PATH=/usr/share/nodejs node "$root/tests/web/wasm-check.mjs" "$QUORVANE_CLI" "$root/build-web/site/quorvane.js"
cd "$root/tests/web"
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
npx playwright test
