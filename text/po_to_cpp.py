#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vornelik developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compiles gettext catalogues into a C++ source of tables for the program's Catalogue.

Usage: po_to_cpp.py OUTPUT.cpp LANGUAGE.po...  The first catalogue is the program's own language,
whose messages are the keys of all. Each header gives the language's plural rule (Plural-Forms,
a C expression in n), its name (X-Language-Name), how decimals take their plural form
(X-Decimal-Plurals: "fraction" applies the rule to the digits after the point, "whole" to those
before it, "other" takes the last form) and its number format (X-Number-Format: decimal point, group separator, minus sign).
"""
import re
import sys


def unquote(text):
    body = text.strip()
    if not (body.startswith('"') and body.endswith('"')):
        raise ValueError(f"not a quoted string: {text!r}")
    body = body[1:-1]
    escapes = {'n': '\n', 't': '\t', '"': '"', '\\': '\\'}
    return re.sub(r'\\(.)', lambda m: escapes.get(m.group(1), m.group(1)), body)


def read_po(path):
    """The entries of a catalogue: (context, id, id_plural, [forms]), header first."""
    entries, current, field = [], None, None

    def finish():
        if current is not None:
            entries.append(current)

    for number, line in enumerate(open(path, encoding="utf-8"), 1):
        line = line.rstrip("\n")
        if not line.strip() or line.startswith("#"):
            continue
        keyword = re.match(r'^(msgctxt|msgid_plural|msgid|msgstr(?:\[\d+\])?)\s+(".*")$', line)
        try:
            if keyword:
                name, value = keyword.group(1), unquote(keyword.group(2))
                if name in ("msgctxt", "msgid") and (current is None or current.get("done")):
                    finish()
                    current = {"msgctxt": None, "msgid_plural": None, "forms": {}}
                if name.startswith("msgstr"):
                    index = int(name[7:-1]) if "[" in name else 0
                    current["forms"][index] = value
                    current["done"] = True
                    field = ("forms", index)
                else:
                    current[name] = value
                    field = (name, None)
            elif line.startswith('"'):
                value = unquote(line)
                if field[0] == "forms":
                    current["forms"][field[1]] += value
                else:
                    current[field[0]] += value
            else:
                raise ValueError(f"cannot read: {line!r}")
        except (ValueError, TypeError, KeyError) as error:
            sys.exit(f"{path}:{number}: {error}")
    finish()
    return entries


def cpp_string(text):
    return '"' + ''.join(c if c not in '"\\\n' else {'"': '\\"', '\\': '\\\\', '\n': '\\n'}[c]
                         for c in text) + '"'


def main():
    output, paths = sys.argv[1], sys.argv[2:]
    languages = []
    for path in paths:
        entries = read_po(path)
        header = {}
        for line in entries[0]["forms"][0].split("\n"):
            if ":" in line:
                key, value = line.split(":", 1)
                header[key.strip()] = value.strip()
        plural = re.match(r"nplurals\s*=\s*(\d+);\s*plural\s*=\s*(.+?);?$", header["Plural-Forms"])
        if not plural or not re.fullmatch(r"[n0-9%<>=!&|?:() +\-*/]+", plural.group(2)):
            sys.exit(f"{path}: a Plural-Forms this compiler does not take")
        numbers = header["X-Number-Format"].split(" ")
        messages = {}
        for entry in entries[1:]:
            key = (entry["msgctxt"] + "\x04" if entry["msgctxt"] else "") + entry["msgid"]
            forms = [entry["forms"][i] for i in sorted(entry["forms"])]
            messages[key] = forms
        languages.append({"code": header["Language"], "name": header["X-Language-Name"],
                          "nplurals": int(plural.group(1)), "plural": plural.group(2),
                          "decimals": {"fraction": "Fraction", "whole": "Whole", "other": "Last"}[header["X-Decimal-Plurals"]],
                          "numbers": numbers,
                          "messages": messages})

    lines = ["// Made by text/po_to_cpp.py from the catalogues; not to be edited.",
             '#include "text/CatalogueData.h"', "", "namespace CatalogueData {", "", "namespace {", ""]
    for language in languages:
        code = language["code"]
        lines.append(f"int plural_{code}(unsigned long n) {{ return int({language['plural']}); }}")
        lines.append(f"const std::string_view forms_{code}[] = {{")
        table = []
        at = 0
        for key in sorted(language["messages"], key=lambda k: k.encode("utf-8")):
            forms = language["messages"][key]
            lines.append("    " + ", ".join(cpp_string(form) for form in forms) + ",")
            table.append((key, at, len(forms)))
            at += len(forms)
        lines.append("};")
        lines.append(f"const Message messages_{code}[] = {{")
        for key, first, count in table:
            lines.append(f"    {{{cpp_string(key)}, {first}, {count}}},")
        lines.append("};")
        lines.append("")
    lines.append("} // namespace")
    lines.append("")
    lines.append("const Language languages[] = {")
    for language in languages:
        code = language["code"]
        numbers = ", ".join(cpp_string(n) for n in language["numbers"])
        lines.append(f"    {{{cpp_string(code)}, {cpp_string(language['name'])}, {language['nplurals']}, plural_{code}, "
                     f"Language::Decimals::{language['decimals']}, {{{numbers}}}, messages_{code}, forms_{code}}},")
    lines.append("};")
    lines.append("")
    lines.append("std::span<const Language> all() { return languages; }")
    lines.append("")
    lines.append("} // namespace CatalogueData")
    with open(output, "w", encoding="utf-8") as file:
        file.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
