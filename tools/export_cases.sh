#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vornelik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Exports a table of cases, PNG, SVG and GIF, every view, one to four pole pairs, the projector and
# every language, into a folder, with a list of their SHA-256 sums: made before a refactor and
# after it, the two lists must be the same, byte for byte. The exports are drawn offscreen, so
# no display is needed.
# Usage: tools/export_cases.sh VORNELIK FOLDER
set -euo pipefail
program=$1
folder=$2
mkdir -p "$folder"
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8

cases=(
    "plain|"
    "components|--komponente --amplituda-3 4"
    "wave|--val --amplituda-2 0 --amplituda-3 0"
    "section-p1|--presjek"
    "section-p2|--presjek --parovi-polova 2 --prostorni-pomak-2 100"
    "section-p3|--presjek --val --parovi-polova 3 --amplituda-2 6"
    "rotor-p4|--rotor --parovi-polova 4 --amplituda-3 3"
    "every-view|--komponente --val --presjek --rotor"
    "projector|--komponente --val --presjek --rotor --projektor --parovi-polova 2"
    "zoom-2|--val --presjek --zoom 2 --duljina 0.5"
)
languages=(hr en de es fr)

for entry in "${cases[@]}"; do
    name=${entry%%|*}
    read -r -a options <<<"${entry#*|}"
    for format in png svg; do
        "$program" "${options[@]}" --export "$folder/$name.$format"
    done
done
# A GIF of a short pass with every view, and the captions in every language.
"$program" --komponente --val --presjek --rotor --duljina 0.25 --export "$folder/every-view.gif"
for language in "${languages[@]}"; do
    "$program" --language "$language" --komponente --val --presjek --rotor --parovi-polova 2 \
        --export "$folder/language-$language.svg"
    "$program" --language "$language" --komponente --val --presjek --rotor --export "$folder/language-$language.png"
done
(cd "$folder" && sha256sum -- *.png *.svg *.gif >SHA256SUMS)
echo "$(wc -l <"$folder/SHA256SUMS") files in $folder"
