#!/usr/bin/env bash
# `cmake --install` of a build tree into a temporary root, with the packages'
# prefix, then the checks of check-tree.sh on it.
#   tests/packaging/install-test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1 version=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
bash "$(dirname "$0")/check-tree.sh" "$root" "$version"
