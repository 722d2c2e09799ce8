#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of the window for the README. Starts the real program on a
# virtual display, loads the demo library through the open dialog as a user
# does (click "load lib", type the path, Enter), and saves
#   docs/window-start.png   the window at start
#   docs/window-hex.png     the hex view after the load
#   docs/window-hex-regions.png  the hex view's tints, a tooltip and the place
#                           under the cursor in the status line
#   docs/window-images.png  the images page with its first picture
#   docs/window-menu-file.png  the File menu open
#   docs/window-menu-edit.png  the Edit menu open after a transfer, naming its step
#   docs/window-languages.png  the languages page, a line being retyped
#   docs/window-languages-german.png  german, with the english line under the editor
#   docs/window-changed-on-disk.png  the languages page once the library,
#                           saved in place, was changed on disk by quorvane-cli
#   docs/window-images-refused.png  the images page right after a refused load
#   docs/window-german.png  the window started in German, a german line chosen
#   docs/window-large-hex.png, docs/window-large-images.png  the window on a
#                           1600 x 1000 screen, as large as the screen
#   docs/window-dark-hex.png, docs/window-dark-images.png  in the Adwaita-Dark style
# and checks on the way what the desktop is told (a normal window, not a
# dialog; the project's icon in every size built in; the class and desktop
# entry that tie it to its menu entry) and that the refusal's red notice
# stands above the emptied page.
# Usage: scripts/screenshots.sh [BUILD_DIR]   (default: build; needs the
# Debian packages xvfb, xdotool, imagemagick and x11-utils)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [ "${1:-}" = "--on-display" ]; then
  build=$2 work=$3
  "$build/app/quorvane" &
  app=$!
  trap 'kill $app 2>/dev/null || true' EXIT
  win=$(xdotool search --sync --onlyvisible --pid "$app" --name '^Quorvane' | head -n1)
  sleep 1
  # Qt must not append anything to the caption.
  title=$(xdotool getwindowname "$win")
  [ "$title" = "Quorvane" ] || { echo "unexpected caption at start: '$title'" >&2; exit 1; }
  # Task bars and window switchers list a normal window, not a dialog or a
  # window transient for another.
  props=$(xprop -id "$win" _NET_WM_WINDOW_TYPE WM_TRANSIENT_FOR)
  grep -q '= _NET_WM_WINDOW_TYPE_NORMAL$' <<<"$props" && grep -q 'WM_TRANSIENT_FOR:  not found' <<<"$props" ||
    { echo "not a normal top-level window: $props" >&2; exit 1; }
  # Title bars and task switchers show the project's icon, in each size built
  # into the program, and group the window with its desktop entry.
  sizes=$(xprop -id "$win" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | grep -o '^Icon ([0-9]*' | tr -dc '0-9\n' |
    sort -n | xargs)
  [ "$sizes" = "16 24 32 48 64 128" ] || { echo "_NET_WM_ICON holds the sizes '$sizes'" >&2; exit 1; }
  entry="$root/data/io.github.quorvane.Quorvane.desktop"
  class=$(xprop -id "$win" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
  [ "$class" = "$(sed -n 's/^StartupWMClass=//p' "$entry")" ] ||
    { echo "WM_CLASS '$class' is not the desktop entry's StartupWMClass" >&2; exit 1; }
  import -window "$win" "$root/docs/window-start.png"
  # The menu bar lies above the form, which keeps its 739 x 378: the form's
  # places below are counted from under the bar.
  eval "$(xdotool getwindowgeometry --shell "$win")"
  bar=$((HEIGHT - 378))
  [ "$bar" -gt 10 ] && [ "$bar" -lt 60 ] || { echo "unexpected window height $HEIGHT" >&2; exit 1; }
  at() { xdotool mousemove --window "$win" "$1" $(($2 + bar)) click 1; }
  # A menu opened from its title, shot with the window around it (a menu is
  # a window of its own).
  menu_shot() {
    xdotool mousemove --window "$win" "$1" $((bar / 2)) click 1
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$win")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$2"
    xdotool key Escape
    sleep 0.3
  }

  # Loads a library through the open dialog and waits for the caption to name it.
  load() {
    local before
    before=$(xdotool getwindowname "$win")
    at 60 22                                                  # "load lib"
    dialog=$(xdotool search --sync --onlyvisible --pid "$app" --name '^Open' | head -n1)
    sleep 1
    # No window manager runs here: the keys go where the pointer is, so the
    # pointer goes to the dialog's file name box first.
    xdotool mousemove --window "$dialog" 300 358 click 1
    xdotool type --delay 10 "$1"
    xdotool key Return
    for _ in $(seq 50); do
      title=$(xdotool getwindowname "$win")
      [ "$title" != "$before" ] && break
      sleep 0.2
    done
    [ "$title" = "Quorvane   ->  $1" ] || { echo "unexpected caption after the load: '$title'" >&2; exit 1; }
    sleep 0.5
  }

  load "$work/demo.dfu"
  import -window "$win" "$root/docs/window-hex.png"
  menu_shot 20 "$root/docs/window-menu-file.png"

  # The map in the hex view: a click in it, two pages down to the first
  # picture's header and pixels, the pointer resting on a pixel for its
  # tooltip (a window of its own), the status line naming the cursor's place.
  at 300 120
  xdotool key Next Next
  xdotool mousemove --window "$win" 420 $((270 + bar))
  sleep 2
  eval "$(xdotool getwindowgeometry --shell "$win")"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$root/docs/window-hex-regions.png"

  at 319 22                                                  # "images   (13)"
  at 447 14                                                  # the up-down's upper arrow: picture 1
  sleep 0.5
  import -window "$win" "$root/docs/window-images.png"

  at 544 22                                                  # "languages"
  at 55 75                                                   # "english"
  sleep 0.3
  at 100 156                                                 # row 3 of the list
  sleep 0.3
  at 720 133                                                 # the editor, after the text
  xdotool type --delay 20 "!"
  sleep 0.5
  import -window "$win" "$root/docs/window-languages.png"
  # Transferred and saved in place, so that the next load asks nothing.
  at 545 168                                                 # "transfer english"
  sleep 0.3
  menu_shot 55 "$root/docs/window-menu-edit.png"           # "Undo transfer of english"
  at 231 75                                                  # "german"
  sleep 0.3
  at 100 156                                                 # row 3 of the list
  sleep 0.5
  import -window "$win" "$root/docs/window-languages-german.png"
  xdotool key --window "$win" ctrl+s
  sleep 0.5
  [ "$(xdotool getwindowname "$win")" = "Quorvane   ->  $work/demo.dfu" ] ||
    { echo "Ctrl+S did not save in place" >&2; exit 1; }

  # Another program changes the library on disk: the window says so.
  "$build/cli/quorvane-cli" texts "$work/demo.dfu" english -o "$work/english.txt"
  sed -i '1s/$/ (changed)/' "$work/english.txt"
  "$build/cli/quorvane-cli" set-texts "$work/demo.dfu" english "$work/english.txt" --in-place >/dev/null
  sleep 1.5
  shot="$root/docs/window-changed-on-disk.png"
  import -window "$win" "$shot"
  # The status line's warning is painted in red.
  red=$(convert "$shot" -crop 726x20+8+$((358 + bar)) +repage -fx '(r>0.6 && g<0.15 && b<0.15) ? 1 : 0' \
    -format '%[fx:round(mean*w*h)]' info:)
  [ "$red" -gt 0 ] || { echo "the status line does not say the change on disk in red" >&2; exit 1; }

  at 319 22                                                  # "images   (13)": picture 1 still shown
  load "$work/refused.dfu"
  shot="$root/docs/window-images-refused.png"
  import -window "$win" "$shot"
  # The notice lies at 224..463 x 152..171, above the emptied page: its red
  # shows right of where the picture was (x 352 on).
  red=$(convert "$shot" -crop 112x20+352+$((152 + bar)) +repage -fx '(r>0.78 && g<0.24 && b<0.24) ? 1 : 0' \
    -format '%[fx:round(mean*w*h)]' info:)
  [ "$red" -gt 0 ] || { echo "the refusal's notice does not show above the emptied images page" >&2; exit 1; }
  exit 0
fi

if [ "${1:-}" = "--on-display-german" ]; then
  # The window as a German desktop starts it, the library given on the
  # command line: the languages page, a german line chosen.
  build=$2 work=$3
  LANGUAGE=de LC_ALL=de_DE.UTF-8 "$build/app/quorvane" "$work/demo.dfu" &
  app=$!
  trap 'kill $app 2>/dev/null || true' EXIT
  win=$(xdotool search --sync --onlyvisible --pid "$app" --name '^Quorvane   ->' | head -n1)
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$win")"
  bar=$((HEIGHT - 378))
  at() { xdotool mousemove --window "$win" "$1" $(($2 + bar)) click 1; }
  at 544 22                                                  # "Sprachen"
  sleep 0.3
  at 231 75                                                  # "Deutsch"
  sleep 0.3
  at 100 156                                                 # row 3 of the list
  sleep 0.5
  import -window "$win" "$root/docs/window-german.png"
  exit 0
fi

if [ "${1:-}" = "--on-display-more" ]; then
  # The window on a 1600 x 1000 screen, made as large as the screen, then in
  # a dark style (Adwaita-Dark) at its default size; the library is named on
  # the command line. $4 is the language ("" for the desktop's).
  build=$2 work=$3 lang=${4:-}
  shoot() {  # STYLE NAME SIZE: the window filling the screen ("full") or not
    local style=$1 name=$2 size=$3
    # Settings of its own, so that no size is remembered from another run.
    XDG_CONFIG_HOME="$work/config-$name" LANGUAGE=$lang \
      "$build/app/quorvane" ${style:+-style "$style"} "$work/demo.dfu" &
    local app=$!
    win=$(xdotool search --sync --onlyvisible --pid "$app" --name '^Quorvane' | head -n1)
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$win")"
    local bar=$((HEIGHT - 378))
    if [ "$size" = full ]; then
      xdotool windowmove "$win" 0 0 windowsize "$win" 1600 1000
      sleep 1
    fi
    import -window "$win" "$root/docs/window-$name-hex.png"
    xdotool mousemove --window "$win" 319 $((22 + bar)) click 1      # "images   (13)"
    xdotool mousemove --window "$win" 447 $((14 + bar)) click 1      # picture 1
    sleep 0.5
    import -window "$win" "$root/docs/window-$name-images.png"
    kill "$app"
    wait "$app" 2>/dev/null || true
  }
  shoot "" large full
  shoot Adwaita-Dark dark default
  exit 0
fi

build=${1:-"$root/build"}
for tool in xvfb-run xdotool import xprop; do
  command -v "$tool" >/dev/null ||
    { echo "$tool is missing: apt-get install xvfb xdotool imagemagick x11-utils" >&2; exit 1; }
done
[ -x "$build/app/quorvane" ] && [ -x "$build/cli/quorvane-cli" ] ||
  { echo "build first: bash scripts/build.sh $build" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/cli/quorvane-cli" make-sample --variant 15 "$work/demo.dfu" >/dev/null
# The same library with model characters of no known model.
cp "$work/demo.dfu" "$work/refused.dfu"
printf '99' | dd of="$work/refused.dfu" bs=1 seek=27 conv=notrunc status=none
mkdir -m 0700 "$work/runtime"
mkdir -p "$root/docs"
# In English (the shots' captions are checked in it), with settings of its own.
XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" LANGUAGE=en LC_ALL=C.UTF-8 \
  xvfb-run -a -s '-screen 0 1024x768x24' bash "$0" --on-display "$build" "$work"
XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config-german" \
  xvfb-run -a -s '-screen 0 1024x768x24' bash "$0" --on-display-german "$build" "$work"
XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C.UTF-8 xvfb-run -a -s '-screen 0 1600x1000x24' \
  bash "$0" --on-display-more "$build" "$work"
echo "written: docs/window-start.png docs/window-hex.png docs/window-hex-regions.png docs/window-menu-file.png" \
  "docs/window-images.png" \
  "docs/window-languages.png docs/window-menu-edit.png docs/window-languages-german.png" \
  "docs/window-changed-on-disk.png docs/window-images-refused.png docs/window-german.png" \
  "docs/window-large-hex.png docs/window-large-images.png docs/window-dark-hex.png docs/window-dark-images.png"
