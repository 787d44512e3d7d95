#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vornelik developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the page's manifest in each language of the catalogues: manifest-CODE.json, whose
description is the catalogue's and whose start address opens the page in that language, so that
the installed page opens in the language it was installed from.

Usage: manifest.py TEMPLATE.json OUTPUT_DIR LANGUAGE.po...
"""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "text"))
from po_to_cpp import read_po  # noqa: E402


def main():
    template_path, output, *catalogues = sys.argv[1:]
    template = json.loads(pathlib.Path(template_path).read_text(encoding="utf-8"))
    for catalogue in catalogues:
        entries = read_po(catalogue)
        header = dict(line.split(": ", 1) for line in entries[0]["forms"][0].splitlines() if ": " in line)
        code = header["Language"]
        texts = {entry["msgid"]: entry["forms"][0] for entry in entries[1:] if entry["forms"].get(0)}
        manifest = dict(template, lang=code, start_url=f"./?lang={code}",
                        description=texts.get(template["description"], template["description"]))
        path = pathlib.Path(output) / f"manifest-{code}.json"
        path.write_text(json.dumps(manifest, ensure_ascii=False, indent=2) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
