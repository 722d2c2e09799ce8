#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, writes the demo library and opens the
# window on it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" "$root/build"
demo="$root/out/demo"
mkdir -p "$demo"
"$root/build/cli/quorvane-cli" make-sample --variant 15 "$demo/demo.dfu"
echo "demo library: $demo/demo.dfu"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "There is no display here. Run the window on a virtual one with:"
  echo "  cd '$demo' && xvfb-run -a -s '-screen 0 1024x768x24' '$root/build/app/quorvane' demo.dfu"
  echo "or make screenshots of it with: bash scripts/screenshots.sh"
  exit 0
fi
cd "$demo"
exec "$root/build/app/quorvane" demo.dfu
