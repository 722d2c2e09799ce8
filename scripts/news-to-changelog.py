#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the Debian changelog of the packages from NEWS.md.

    news-to-changelog.py NEWS.md SOURCE "NAME <EMAIL>" OUT

NEWS.md holds one section per version, newest first, headed
`## VERSION (YYYY-MM-DD)`, each holding items that begin with `- ` and may
go on over indented lines. Each section becomes one changelog entry in the
format dpkg-parsechangelog reads, its items as `  * ` lines wrapped within
80 columns, Markdown's backticks dropped. A date says nothing of the hour:
an entry is dated noon UTC, an hour earlier for each newer version of the
same day, so that the entries' times keep their order as dpkg and lintian
expect. Anything else after the first heading is refused, and so are dates
out of order, so that a slip in NEWS.md cannot silently vanish from the
packages.
"""
import datetime
import email.utils
import re
import sys
import textwrap

HEADING = re.compile(r"^## (\S+) \((\d{4}-\d{2}-\d{2})\)$")


def sections(path):
    """[(version, date, [item text, ...]), ...] in the file's order."""
    result = []
    with open(path, encoding="utf-8") as news:
        for number, line in enumerate(news, 1):
            line = line.rstrip()
            where = f"{path}:{number}"
            if line.startswith("## "):
                match = HEADING.match(line)
                if not match:
                    sys.exit(f"{where}: a version heading is '## VERSION (YYYY-MM-DD)'")
                result.append((match[1], datetime.date.fromisoformat(match[2]), []))
            elif not result or not line:
                continue  # the title and introduction, and blank lines
            elif line.startswith("- "):
                result[-1][2].append(line[2:].strip())
            elif line.startswith("  ") and result[-1][2]:
                result[-1][2][-1] += " " + line.strip()
            else:
                sys.exit(f"{where}: not an item ('- ' or an indented line after one)")
    if not result:
        sys.exit(f"{path}: no version heading")
    for version, _, items in result:
        if not items:
            sys.exit(f"{path}: version {version} has no items")
    for (newer, newer_date, _), (older, older_date, _) in zip(result, result[1:]):
        if older_date > newer_date:
            sys.exit(f"{path}: version {older} is dated after {newer}, which comes before it")
    return result


def entry_times(dates):
    """The time of each entry: noon of its date, an hour earlier for each
    newer entry of the same date."""
    times = []
    for index, date in enumerate(dates):
        same_day_newer = sum(1 for newer in dates[:index] if newer == date)
        noon = datetime.datetime.combine(date, datetime.time(12), tzinfo=datetime.timezone.utc)
        times.append(noon - datetime.timedelta(hours=same_day_newer))
    return times


def entry(source, version, time, items, maintainer):
    lines = [f"{source} ({version}) unstable; urgency=medium", ""]
    for item in items:
        lines += textwrap.wrap(item.replace("`", ""), width=79, initial_indent="  * ",
                               subsequent_indent="    ", break_on_hyphens=False)
    lines += ["", f" -- {maintainer}  {email.utils.format_datetime(time)}"]
    return "\n".join(lines) + "\n"


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__.strip().splitlines()[2].strip())
    news, source, maintainer, out = sys.argv[1:]
    found = sections(news)
    times = entry_times([date for _, date, _ in found])
    text = "\n".join(entry(source, version, time, items, maintainer)
                     for (version, _, items), time in zip(found, times))
    with open(out, "w", encoding="utf-8") as changelog:
        changelog.write(text)


if __name__ == "__main__":
    main()
