#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""quorvane-cli reading a big PO file side by side with gettext's msgfmt --check.

    python3 bench/compare_po.py [QUORVANE_CLI] [--entries N ...] [--pairs N] [--dir DIR]

For each size, a PO file of N entries (header, "#." comment, msgctxt, msgid,
msgstr, as `texts --po` writes them) is read by `set-texts LIB de FILE --po`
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


def write_po(path, entries):
    with open(path, "w", encoding="utf-8") as f:
        f.write('msgid ""\nmsgstr ""\n'
                '"Project-Id-Version: sample15.dfu\\n"\n'
                '"PO-Revision-Date: 2026-12-15 12:00+0000\\n"\n'
                '"Last-Translator: Automatically generated\\n"\n'
                '"Language-Team: none\\n"\n'
                '"Language: de\\n"\n'
                '"MIME-Version: 1.0\\n"\n'
                '"Content-Type: text/plain; charset=UTF-8\\n"\n'
                '"Content-Transfer-Encoding: 8bit\\n"\n\n')
        for i in range(entries):
            f.write(f'#. at most 48 bytes\nmsgctxt "{i}"\nmsgid "english {i:06d}: Brightness"\n'
                    f'msgstr "deutsch {i:06d}: Helligkeit"\n\n')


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
    print("| entries | file | `set-texts --po` | `msgfmt --check` | ratio (median of pairs) | target |")
    print("|---|---|---|---|---|---|")
    met = True
    for entries in args.entries:
        po = os.path.join(args.dir, f"big-{entries}.po")
        write_po(po, entries)
        ours = [cli, "set-texts", lib, "de", po, "--po", "-o", out]
        peer = [msgfmt, "--check", "-o", "/dev/null", po]
        a, b, ratio, _ = compare(ours, peer, args.pairs, ours_status=1, measure_memory=False)
        met &= ratio <= target
        print(f"| {entries:,} | {os.path.getsize(po) / 1e6:.1f} MB | {a * 1e3:.0f} ms | {b * 1e3:.0f} ms |"
              f" {ratio:.2f} × | ≤ {target:g} × |")
    print()
    print("all targets met" if met else "some targets NOT met")


if __name__ == "__main__":
    main()
