#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/news-to-changelog.py on small NEWS files: what it writes dpkg reads
# back entry by entry, in order and with times that keep it; and a slip in
# NEWS.md (a heading of another form, a line outside an item, a version
# without items, dates out of order) stops the build instead of vanishing.
#   tests/packaging/changelog-test.sh SOURCE_DIR
set -uo pipefail
tool=${1:?usage: changelog-test.sh SOURCE_DIR}/scripts/news-to-changelog.py
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
make_changelog() { python3 "$tool" "$work/NEWS.md" quorvane "A B <a@b.example>" "$work/changelog" 2>"$work/err"; }

cat >"$work/NEWS.md" <<'NEWS'
# What is new

Introduction, not an entry.

## 1.1 (2026-12-20)

- One item with `code` that goes on
  over a second line and then runs long enough that it must be wrapped again to stay within eighty columns.
- Another.

## 1.0 (2026-12-20)

- First.

## 0.9 (2026-11-02)

- Older.
NEWS
if make_changelog; then
  field() { dpkg-parsechangelog -l "$work/changelog" --all --format rfc822 | sed -n "s/^$1: //p" | xargs; }
  [ "$(field Version)" = "1.1 1.0 0.9" ] || fail "the entries read back as: $(field Version)"
  # Noon of each date, an hour earlier for 1.0 below 1.1 of the same day.
  [ "$(field Timestamp)" = "1797768000 1797764400 1793620800" ] || fail "the entries' times: $(field Timestamp)"
  grep -q '^  \* One item with code that goes on over a second line' "$work/changelog" ||
    fail "the item is not one line of the entry, without backticks"
  ! grep -q 'Introduction' "$work/changelog" || fail "the introduction became part of an entry"
  awk 'length > 80 && !/^ -- / { bad = 1 } END { exit bad }' "$work/changelog" || fail "a line is wider than 80 columns"
else
  fail "a good NEWS file is refused: $(cat "$work/err")"
fi

# refused "WHAT" "PART OF THE MESSAGE": the NEWS file in $work/NEWS.md is refused.
refused() {
  if make_changelog; then
    fail "$1 is taken"
  elif ! grep -qF -- "$2" "$work/err"; then
    fail "$1 is refused with: $(cat "$work/err")"
  fi
}
printf '## 1.0 - 2026-12-20\n\n- Item.\n' >"$work/NEWS.md"
refused "a heading of another form" "NEWS.md:1: a version heading is"
printf '## 1.0 (2026-12-20)\n\n- Item.\nNot indented.\n' >"$work/NEWS.md"
refused "a line outside an item" "NEWS.md:4: not an item"
printf '## 1.0 (2026-12-20)\n\n  Indented, but no item before it.\n' >"$work/NEWS.md"
refused "an indented line before any item" "NEWS.md:3: not an item"
printf '## 1.1 (2026-12-20)\n\n## 1.0 (2026-12-19)\n\n- Item.\n' >"$work/NEWS.md"
refused "a version without items" "version 1.1 has no items"
printf '## 1.1 (2026-12-19)\n\n- Item.\n\n## 1.0 (2026-12-20)\n\n- Item.\n' >"$work/NEWS.md"
refused "dates out of order" "version 1.0 is dated after 1.1"
printf '# Title only\n' >"$work/NEWS.md"
refused "a file without versions" "no version heading"

[ "$failures" -eq 0 ]
