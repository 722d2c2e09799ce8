#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang and runs each for a bounded time:
#   scripts/fuzz.sh SECONDS_PER_RUN [BUILD_DIR]   (four runs: the library target twice)
# The corpus grows in BUILD_DIR/corpus/TARGET; inputs that fail are written to
# BUILD_DIR/crashes/TARGET/ (keep them in fuzz/regressions/TARGET/ once fixed).
# Exits non-zero when any target found something.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:?usage: scripts/fuzz.sh SECONDS_PER_RUN [BUILD_DIR]}
dir=${2:-"$root/build-fuzz"}

CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORVANE_FUZZ=ON -DQUORVANE_GUI=OFF -DQUORVANE_BENCH=OFF >/dev/null
cmake --build "$dir" -j2 --target fuzz_library fuzz_texts_file fuzz_image_file quorvane_fuzz_seeds
"$dir/fuzz/quorvane_fuzz_seeds" "$dir/seeds"

export QT_QPA_PLATFORM=offscreen
failed=()
# The library target runs twice: on inputs of at most 4 KiB, where the header
# chain and the variants are mutated thousands of times a second, and on
# inputs large enough to hold language blocks and the 32-bit model's chain
# after its first slot.
for run in library-small:library:-max_len=4096 library:library:-max_len=600000 \
           texts_file:texts_file: image_file:image_file:; do
  IFS=: read -r name target limit <<<"$run"
  options=(-max_total_time="$seconds" -timeout=30 -rss_limit_mb=3072 -print_final_stats=1)
  [ -n "$limit" ] && options+=("$limit")
  [ "$target" = library ] && options+=(-dict="$root/fuzz/library.dict")
  mkdir -p "$dir/corpus/$name" "$dir/crashes/$target" "$dir/logs"
  echo "fuzz_$target ($name): ${seconds}s"
  if ! "$dir/fuzz/fuzz_$target" "${options[@]}" -artifact_prefix="$dir/crashes/$target/" \
      "$dir/corpus/$name" "$dir/seeds/$target" >"$dir/logs/$name.log" 2>&1; then
    failed+=("$name")
    tail -n 40 "$dir/logs/$name.log"
  fi
  grep -E '^stat::number_of_executed_units' "$dir/logs/$name.log" || true
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzzing found failures in: ${failed[*]} (inputs in $dir/crashes/)"
  exit 1
fi
