#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the real window with random user actions for as long as asked and
# checks after every action that no work is lost or damaged:
#   scripts/random-use.sh MINUTES [BUILD_DIR] [FIRST_SEED]
# BUILD_DIR defaults to build-asan, configured with AddressSanitizer and
# UndefinedBehaviorSanitizer; only the test's target is built. A failure
# prints the seed, the step and the last actions; rerun one seed with
#   QUORVANE_RANDOM_SEEDS=SEED:1 BUILD_DIR/tests/ui/ui_RandomUseTest
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
minutes=${1:?usage: scripts/random-use.sh MINUTES [BUILD_DIR] [FIRST_SEED]}
dir=${2:-"$root/build-asan"}
first=${3:-1}

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
    -DQUORVANE_SANITIZE=ON -DQUORVANE_BENCH=OFF >/dev/null
fi
cmake --build "$dir" -j2 --target ui_RandomUseTest

runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions="$root/scripts/lsan-suppressions.txt":print_suppressions=0
# Seeds from FIRST_SEED on until the time is up; the step under way and the
# last seed's undo and redo of everything run a little past it, so Qt Test's
# watchdog (5 minutes by default) is set above the time asked.
export QUORVANE_RANDOM_SECONDS=$(( minutes * 60 )) QUORVANE_RANDOM_SEEDS=$first:0
export QTEST_FUNCTION_TIMEOUT=$(( (minutes + 5) * 60000 ))
"$dir/tests/ui/ui_RandomUseTest"
