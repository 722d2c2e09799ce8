#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser page's words from the window's translations.

  web-translations.py tables TS_DIR OUT.js
      writes the page's tables: every finished translation of the .ts files
      in TS_DIR (quorvane_de.ts ...), by language and context, and the forms
      of the English plurals, as an ES module.
  web-translations.py start-texts TS_DIR OUT.js
      writes, as a classic script (StartTexts), the translations of the
      notice of a page that cannot start: it is shown when the page's
      modules, its tables among them, did not load.
  web-translations.py page-texts INDEX.html OUT.js   (web/PageTexts.js)
      writes the page's own texts, as the page reads them from INDEX.html,
      as QT_TRANSLATE_NOOP('web', ...) calls for lupdate: the .ts files hold
      them beside the window's.
"""
import html.parser
import json
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

# The header of the files written, as every file of the project has it
# (split, so that the tools reading this file's own header see only that).
HEADER = "".join(f"// SPDX-{tag}\n" for tag in ("FileCopyrightText: 2026 The Quorvane developers",
                                                 "License-Identifier: GPL-3.0-or-later"))


def normalized(text):
    return re.sub(r"\s+", " ", text).strip()


def messages(ts_file):
    """(context, source, translation or [forms]) of each finished message."""
    for context in ET.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            source = message.findtext("source")
            if message.get("numerus") == "yes":
                yield name, source, [form.text or "" for form in translation.iter("numerusform")]
            elif translation.text:
                yield name, source, translation.text


def tables(ts_dir, out):
    found = {}
    for ts_file in sorted(Path(ts_dir).glob("quorvane_*.ts")):
        language = ts_file.stem.split("_", 1)[1]
        table = found.setdefault(language, {})
        for context, source, translation in messages(ts_file):
            table.setdefault(context, {})[source] = translation
    Path(out).write_text(HEADER + "// Made by scripts/web-translations.py from ui/translations/*.ts.\n"
                         "export default " + json.dumps(found, ensure_ascii=False, indent=1, sort_keys=True) + ";\n",
                         encoding="utf-8")


# The words of the notice of a page that cannot start (index.html's
# #start_problem, as page-texts finds it).
START_PROBLEM = "Quorvane cannot start:"


def start_texts(ts_dir, out):
    found = {}
    for ts_file in sorted(Path(ts_dir).glob("quorvane_*.ts")):
        for context, source, translation in messages(ts_file):
            if context == "web" and source.startswith(START_PROBLEM):
                found.setdefault(ts_file.stem.split("_", 1)[1], {})[normalized(source)] = translation
    Path(out).write_text(HEADER + "// Made by scripts/web-translations.py from ui/translations/*.ts.\n"
                         "window.StartTexts = " + json.dumps(found, ensure_ascii=False, indent=1, sort_keys=True) +
                         ";\n", encoding="utf-8")


class PageTexts(html.parser.HTMLParser):
    """The texts the page translates: whole elements marked data-tr-html,
    every other text between tags, and the labels of attributes."""

    VOID = {"meta", "link", "input", "br", "img"}
    ATTRIBUTES = ("aria-label", "title", "placeholder", "alt")

    def __init__(self, source):
        super().__init__(convert_charrefs=True)
        self.source = source
        self.texts = []
        self.whole = None  # [depth, start offset] inside a data-tr-html element
        self.depth = 0
        self.skip = 0  # inside <script>, <style>, <title> or the start problem

    def position(self):
        line, column = self.getpos()
        lines = self.source.splitlines(keepends=True)
        return sum(len(l) for l in lines[:line - 1]) + column

    def add(self, text):
        text = normalized(text)
        # Words, not the names of places ("size_image1") or of languages.
        if (re.search(r"[A-Za-z]{2}", text) and not re.fullmatch(r"\w+_\w+", text) and text not in self.texts
                and text not in ("English", "Deutsch", "Fran\u00e7ais", "Espa\u00f1ol", "Quorvane")):
            self.texts.append(text)

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag in ("script", "style", "title"):
            self.skip += 1
        for name in self.ATTRIBUTES:
            if attrs.get(name) and not self.skip:
                self.add(attrs[name])
        if tag in self.VOID:
            return
        self.depth += 1
        if "data-tr-html" in attrs and self.whole is None:
            self.whole = [self.depth, self.position() + len(self.get_starttag_text())]

    def handle_endtag(self, tag):
        if tag in self.VOID:
            return
        if self.whole and self.whole[0] == self.depth:
            self.add(self.source[self.whole[1]:self.position()])
            self.whole = None
        self.depth -= 1
        if tag in ("script", "style", "title"):
            self.skip = max(0, self.skip - 1)

    def handle_data(self, data):
        if not self.skip and self.whole is None:
            self.add(data)


# What the page's code says beside the markup and the window's words.
CODE_TEXTS = [
    "downloaded %1",
    "cannot read %1: %2",
    "cannot save %1: %2",
    "cannot write %1: %2",
    "the page holds libraries of up to 1 GiB; this one is %1 bytes",
    "Cannot write picture %1: %2",
    "Picture %1 (%2) lies partly outside the file; it cannot be shown",
    "Lib files",
    "Bitmap files",
    "cannot compare %1 and %2: %3",
    "%1; only libraries of the same model and variant are compared",
    "The libraries are the same.",
    # The page's code picks the form by the number, as English does.
    "%1 difference:",
    "%1 differences:",
    "picture %1: before, after, the pixels that differ",
    "offset %1, byte %2",
    "empty line",
]


def page_texts(index, out):
    source = Path(index).read_text(encoding="utf-8")
    parser = PageTexts(source)
    parser.feed(source)
    parser.texts += [text for text in CODE_TEXTS if text not in parser.texts]
    lines = [HEADER,
             "// The page's own texts, for lupdate: the .ts files of the window hold them\n"
             "// in the context \"web\" (made by scripts/web-translations.py page-texts).\n",
             "// Read by lupdate only (which reads plain scripts, not modules).\n",
             "function QT_TRANSLATE_NOOP(context, text) { return text; }\n", "var PageTexts = [\n"]
    lines += [f"  QT_TRANSLATE_NOOP('web', {json.dumps(text, ensure_ascii=False)}),\n" for text in parser.texts]
    lines.append("];\n")
    Path(out).write_text("".join(lines), encoding="utf-8")


if __name__ == "__main__":
    commands = {"tables": tables, "start-texts": start_texts, "page-texts": page_texts}
    if len(sys.argv) != 4 or sys.argv[1] not in commands:
        sys.exit(__doc__)
    commands[sys.argv[1]](sys.argv[2], sys.argv[3])
