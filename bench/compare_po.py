#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""quorvane-cli reading a big PO file side by side with gettext's msgfmt --check.

    python3 bench/compare_po.py [QUORVANE_CLI] [--entries N ...] [--pairs N] [--dir DIR]

For each size and each of three shapes, a PO file of N entries is read: one
keyword a line (header, "#." comment, msgctxt, msgid, msgstr, as `texts --po`
writes them), msgctxt, msgid and msgstr on one line, and the first shape
after a `domain` line (msgfmt then writes messages.mo, since it takes no -o
with a domain line). Each is read by `set-texts LIB de FILE --po`
and by `msgfmt --check -o /dev/null FILE`, in alternation as in
compare_cli.py; the figure is the median of the per-pair ratios. A library
has a few hundred lines, so all but those entries name lines it does not
have: set-texts reads the whole file, finds every entry's line, checks every
entry and refuses (exit status 1, ten error lines and a count of the rest),
which is the work whose cost grew with the square of the entries.
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from compare_cli import compare, run  # noqa: E402


HEADER = ('msgid ""\nmsgstr ""\n'
          '"Project-Id-Version: sample15.dfu\\n"\n'
          '"PO-Revision-Date: 2026-12-15 12:00+0000\\n"\n'
          '"Last-Translator: Automatically generated\\n"\n'
          '"Language-Team: none\\n"\n'
          '"Language: de\\n"\n'
          '"MIME-Version: 1.0\\n"\n'
          '"Content-Type: text/plain; charset=UTF-8\\n"\n'
          '"Content-Transfer-Encoding: 8bit\\n"\n\n')


def one_a_line(i):
    return (f'#. at most 48 bytes\nmsgctxt "{i}"\nmsgid "english {i:06d}: Brightness"\n'
            f'msgstr "deutsch {i:06d}: Helligkeit"\n\n')


def three_on_a_line(i):
    return f'msgctxt "{i}" msgid "english {i:06d}: Brightness" msgstr "deutsch {i:06d}: Helligkeit"\n'


SHAPES = {
    "one keyword a line": ("", one_a_line),
    "three on a line": ("", three_on_a_line),
    "with `domain`": ('domain "messages"\n\n', one_a_line),
}


def write_po(path, entries, shape):
    before, entry = SHAPES[shape]
    with open(path, "w", encoding="utf-8") as f:
        f.write(HEADER + before)
        for i in range(entries):
            f.write(entry(i))


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("cli", nargs="?", default=os.path.join(root, "build/cli/quorvane-cli"))
    parser.add_argument("--entries", type=int, nargs="+", default=[10000, 40000, 100000])
    parser.add_argument("--pairs", type=int, default=11)
    parser.add_argument("--dir", default=os.path.join(root, "build/compare"))
    args = parser.parse_args()
    cli = os.path.abspath(args.cli)
    msgfmt = "/usr/bin/msgfmt"
    os.makedirs(args.dir, exist_ok=True)
    lib = os.path.join(args.dir, "sample15.dfu")
    out = os.path.join(args.dir, "po-out.dfu")
    run([cli, "make-sample", "--variant", "15", lib])
    target = 3.0
    print(f"quorvane-cli: {cli}")
    print(f"{args.pairs} alternating pairs after 3 warm-up runs")
    print()
    print("| shape | entries | file | `set-texts --po` | `msgfmt --check` | ratio (median of pairs) | target |")
    print("|---|---|---|---|---|---|---|")
    met = True
    for shape in SHAPES:
        for entries in args.entries:
            po = os.path.join(args.dir, f"big-{entries}.po")
            write_po(po, entries, shape)
            ours = [cli, "set-texts", lib, "de", po, "--po", "-o", out]
            peer = [msgfmt, "--check", "-o", "/dev/null", po]
            if SHAPES[shape][0]:
                # msgfmt refuses -o with a domain line: it writes DOMAIN.mo
                # into the folder it runs in.
                peer = ["/bin/sh", "-c", f'cd "{args.dir}" && exec {msgfmt} --check "{po}"']
            a, b, ratio, _ = compare(ours, peer, args.pairs, ours_status=1, measure_memory=False)
            met &= ratio <= target
            print(f"| {shape} | {entries:,} | {os.path.getsize(po) / 1e6:.1f} MB | {a * 1e3:.0f} ms |"
                  f" {b * 1e3:.0f} ms | {ratio:.2f} × | ≤ {target:g} × |", flush=True)
    print()
    print("all targets met" if met else "some targets NOT met")


if __name__ == "__main__":
    main()
