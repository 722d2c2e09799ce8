#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""quorvane-cli side by side with the system's own tools on the same file.

    python3 bench/compare_cli.py [QUORVANE_CLI] [--pairs N] [--dir DIR]

Each row runs the quorvane command and its peer in alternation (the order
swaps every pair), after a warm-up, and reports the median of each, the
median of the per-pair ratios and the peak memory (maximum resident set of
the process) above the floor that `quorvane-cli --help` sets. Whole processes
are timed from their start to their exit. The work folder must be on a real
disk (not tmpfs), or the peers' fsync costs nothing.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def peak_memory(argv, runs=3, status=0):
    """The largest peak resident set of argv over a few runs, in bytes, as
    /usr/bin/time reports it. (A process started straight from this script
    would count the script's own memory: the peak survives the exec.)"""
    peaks = []
    for _ in range(runs):
        fd, report = tempfile.mkstemp()
        os.close(fd)
        with open(os.devnull, "w") as null:
            done = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", report] + argv, stdout=null, stderr=null)
        if done.returncode != status:
            sys.exit(f"failed: {' '.join(argv)}")
        with open(report) as f:
            peaks.append(int(f.read().split()[-1]) * 1024)
        os.unlink(report)
    return max(peaks)


def run(argv, status=0):
    """Runs argv to its end, which must give exit status `status`; returns its
    wall time in seconds."""
    devnull = os.open(os.devnull, os.O_WRONLY)
    try:
        start = time.perf_counter()
        pid = os.posix_spawn(argv[0], argv, os.environ,
                             file_actions=[(os.POSIX_SPAWN_DUP2, devnull, 1),
                                           (os.POSIX_SPAWN_DUP2, devnull, 2)])
        _, exit_status = os.waitpid(pid, 0)
        elapsed = time.perf_counter() - start
    finally:
        os.close(devnull)
    if os.waitstatus_to_exitcode(exit_status) != status:
        sys.exit(f"failed: {' '.join(argv)}")
    return elapsed


def compare(ours, peer, pairs, warmup=3, ours_status=0, measure_memory=True, peer_status=0):
    for _ in range(warmup):
        run(ours, ours_status)
        run(peer, peer_status)
    ours_t, peer_t, ratios = [], [], []
    for i in range(pairs):
        if i % 2 == 0:
            a = run(ours, ours_status)
            b = run(peer, peer_status)
        else:
            b = run(peer, peer_status)
            a = run(ours, ours_status)
        ours_t.append(a)
        peer_t.append(b)
        ratios.append(a / b)
    return (statistics.median(ours_t), statistics.median(peer_t),
            statistics.median(ratios), peak_memory(ours, status=ours_status) if measure_memory else None)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("cli", nargs="?", default=os.path.join(root, "build/cli/quorvane-cli"))
    parser.add_argument("--pairs", type=int, default=21)
    parser.add_argument("--dir", default=os.path.join(root, "build/compare"))
    args = parser.parse_args()
    cli = os.path.abspath(args.cli)
    os.makedirs(args.dir, exist_ok=True)
    lib = os.path.join(args.dir, "sample15.dfu")
    out = os.path.join(args.dir, "out.dfu")
    out2 = os.path.join(args.dir, "out-dd.dfu")
    run([cli, "make-sample", "--variant", "15", lib])
    run([cli, "fix-checksum", lib, "-o", out])  # the target exists, as it does for dd
    size = os.path.getsize(lib)
    cksum, dd, cmp, true = shutil.which("cksum"), shutil.which("dd"), shutil.which("cmp"), "/bin/true"
    # A second library: a copy, and one translated (its german lines retyped,
    # near the end of the file, so that cmp reads nearly all of both).
    copy = os.path.join(args.dir, "sample15-copy.dfu")
    translated = os.path.join(args.dir, "sample15-translated.dfu")
    shutil.copyfile(lib, copy)
    german = os.path.join(args.dir, "german.txt")
    with open(german, "wb") as f:
        lines = subprocess.run([cli, "texts", lib, "german"], check=True, capture_output=True).stdout.split(b"\n")
        f.write(b"\n".join(line.replace(b"german", b"GERMAN") if i % 7 == 0 else line for i, line in enumerate(lines)))
    run([cli, "set-texts", lib, "german", german, "-o", translated])

    # The process floor: the same program doing nothing with a file.
    floor = peak_memory([cli, "--help"])
    rows = [
        # name, ours, peer, time target, memory target in file sizes (None: none)
        # and, when not 0, the exit statuses ours and the peer's must give
        ("verify LIB", [cli, "verify", lib], [cksum, lib], 1.0, 1.0),
        ("info LIB", [cli, "info", lib], [cksum, lib], 1.5, 1.0),
        ("fix-checksum LIB -o OUT", [cli, "fix-checksum", lib, "-o", out],
         [dd, f"if={lib}", f"of={out2}", "bs=8M", "conv=fsync"], 1.2, 1.0),
        ("--help", [cli, "--help"], [true], 2.0, None),
        ("diff LIB COPY", [cli, "diff", lib, copy], [cmp, lib, copy], 2.0, None, 0, 0),
        ("diff LIB TRANSLATED", [cli, "diff", lib, translated], [cmp, lib, translated], 2.0, None, 1, 1),
    ]
    print(f"quorvane-cli: {cli}")
    print(f"file: variant-15 sample, {size / 1e6:.2f} MB; {args.pairs} alternating pairs after 3 warm-up runs;"
          f" process floor {floor / 1e6:.1f} MB")
    print()
    print("| command | quorvane | peer | peer's time | ratio (median of pairs) | target | peak memory above floor | target |")
    print("|---|---|---|---|---|---|---|---|")
    met = True
    for name, ours, peer, target, memory, *statuses in rows:
        ours_status, peer_status = statuses or (0, 0)
        a, b, ratio, mem = compare(ours, peer, args.pairs, ours_status=ours_status, peer_status=peer_status)
        above = max(mem - floor, 0)
        ok = ratio <= target and (memory is None or above <= memory * size)
        met &= ok
        peer_name = " ".join(os.path.basename(peer[0]) if i == 0 else w.replace(args.dir + "/", "")
                             for i, w in enumerate(peer))
        mem_text = f"{above / 1e6:.1f} MB = {above / size:.2f} × file" if memory is not None else f"{mem / 1e6:.1f} MB in all"
        mem_target = f"≤ {memory:g} × file" if memory is not None else ""
        print(f"| `quorvane-cli {name}` | {a * 1e3:.1f} ms | `{peer_name}` | {b * 1e3:.1f} ms | {ratio:.2f} × |"
              f" ≤ {target:g} × | {mem_text} | {mem_target} |")
    print()
    print("all targets met" if met else "some targets NOT met")


if __name__ == "__main__":
    main()
