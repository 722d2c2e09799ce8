#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the bash completion of quorvane-cli as bash does on Tab, and checks
# what it offers: commands, each command's options, the languages of the
# library on the line, and file names by what each position takes.
#   tests/packaging/completion-test.sh COMPLETION_FILE BIN_DIR SAMPLE_LIBRARY
# SAMPLE_LIBRARY is a variant-15 library (english, french, german, chinese).
set -uo pipefail
completion=$1 bin=$2 sample=$3
source /usr/share/bash-completion/bash_completion
source "$completion"
export PATH="$bin:$PATH"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
touch a.dfu b.bmp c.png d.txt e.po
mkdir sub

failures=0
# offers "EXPECTED" WORDS...: Tab after WORDS (the last one is being typed)
# offers exactly EXPECTED, in any order.
offers() {
  local expected=$1
  shift
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMP_LINE="$*"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _quorvane_cli quorvane-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  local got want
  got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | xargs)
  want=$(printf '%s\n' $expected | sort | xargs)
  if [ "$got" != "$want" ]; then
    echo "FAIL: '$*' offers '$got', not '$want'" >&2
    failures=$((failures + 1))
  fi
}

offers "info images export import texts set-texts verify fix-checksum make-sample map diff --help --version" quorvane-cli ""
offers "set-texts" quorvane-cli set
offers "--json --help" quorvane-cli info a.dfu --
offers "--from-variant --help --in-place --output= --po -o -v --verbose" quorvane-cli set-texts a.dfu -
offers "--all --help --in-place --output= -o" quorvane-cli import a.dfu -
offers "1 10 11 15 16 17" quorvane-cli make-sample --variant 1
offers "--at --help --json" quorvane-cli map a.dfu -
offers "" quorvane-cli map a.dfu --at ""
offers "--help --images --json" quorvane-cli diff a.dfu a.dfu -
offers "a.dfu sub" quorvane-cli diff a.dfu ""
offers "sub" quorvane-cli diff a.dfu a.dfu --images ""

# Languages: the library's own when it can be read, else every name.
offers "english french german chinese en fr de zh" quorvane-cli texts "$sample" ""
offers "french fr" quorvane-cli set-texts "$sample" f
offers "english german french spanish chinese en de fr es zh" quorvane-cli texts missing.dfu ""
# A name typed with quotes or backslashes is read as the file it names.
cp "$sample" "sub/my lib's.dfu"
offers "english french german chinese en fr de zh" quorvane-cli texts "sub/my\\ lib\\'s.dfu" ""
offers "english french german chinese en fr de zh" quorvane-cli texts "\"sub/my lib's.dfu\"" ""
offers "english french german chinese en fr de zh" quorvane-cli texts "'sub/my lib'\\''s.dfu'" ""
# Nothing in it is run.
offers "english german french spanish chinese en de fr es zh" quorvane-cli texts '$(touch ran)' ""
[ ! -e ran ] || { echo "FAIL: completing ran a command substitution" >&2; failures=$((failures + 1)); }
# chinese has no PO form.
offers "english french german en fr de" quorvane-cli texts "$sample" --po ""
offers "english french german en fr de" quorvane-cli set-texts --po "$sample" ""

# File names by position; option values are skipped when counting.
offers "a.dfu sub" quorvane-cli info ""
offers "a.dfu sub" quorvane-cli --help verify ""
offers "b.bmp c.png sub" quorvane-cli import a.dfu 1 ""
offers "b.bmp c.png sub" quorvane-cli import a.dfu -o out.dfu 1 ""
offers "d.txt e.po sub" quorvane-cli set-texts a.dfu de ""
offers "sub" quorvane-cli export a.dfu --all ""
offers "a.dfu b.bmp c.png d.txt e.po sub" quorvane-cli fix-checksum a.dfu -o ""
offers "a.dfu b.bmp c.png d.txt e.po sub" quorvane-cli fix-checksum a.dfu --output=""

[ "$failures" -eq 0 ]
