#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"

# Every file says its licence and copyright, as the REUSE rules have it.
(cd "$root" && reuse lint --quiet) || { (cd "$root" && reuse lint) >&2; exit 1; }

# GUI tests run on Qt's offscreen platform with a private runtime folder.
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"

bash "$root/scripts/build.sh" "$root/build"
ctest --test-dir "$root/build" --output-on-failure -j2

# The same tests again under AddressSanitizer and UndefinedBehaviorSanitizer:
# any report fails the run. Qt's and fontconfig's own one-time allocations are
# the only leaks suppressed.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions="$root/scripts/lsan-suppressions.txt":print_suppressions=0
bash "$root/scripts/build.sh" "$root/build-asan" -DQUORVANE_SANITIZE=ON -DQUORVANE_BENCH=OFF
ctest --test-dir "$root/build-asan" --output-on-failure -j2

# A short bounded fuzz run: four runs of 15 seconds.
bash "$root/scripts/fuzz.sh" 15 "$root/build-fuzz"

# The Debian packages of the first tree tested, into dist/, and their checks
# (Depends, lintian, the files, both programs run, hardening-check) unpacked
# in a temporary root.
bash "$root/scripts/package.sh" "$root/build"
bash "$root/tests/packaging/packages-test.sh" "$root/dist"

# The browser page: the document in WebAssembly against quorvane-cli on
# every sample, then the page in headless chromium.
bash "$root/scripts/web-test.sh" "$root/build"
