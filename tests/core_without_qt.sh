#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Vornelik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles every source of the core with nothing but the C++ standard library on the include
# path, so that no Qt header creeps back into it. Usage: core_without_qt.sh COMPILER SOURCE_DIR
set -eu
compiler=$1
root=$2
failed=0
checked=0
for file in "$root"/base/*.h "$root"/base/*.cpp "$root"/numbers/*.h "$root"/numbers/*.cpp "$root"/layout/*.h \
            "$root"/layout/*.cpp "$root"/text/*.h "$root"/text/*.cpp "$root"/options/*.h "$root"/options/*.cpp \
            "$root"/app/*.h "$root"/app/*.cpp "$root"/files/*.h "$root"/files/*.cpp \
            "$root"/frame/*.h "$root"/frame/*.cpp "$root"/views/*.h "$root"/views/*.cpp \
            "$root"/analysis/*.h "$root"/analysis/*.cpp; do
    checked=$((checked + 1))
    if ! echo "#include \"$file\"" | "$compiler" -std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -I "$root" -x c++ -; then
        echo "not plain C++: ${file#"$root"/}"
        failed=$((failed + 1))
    fi
done
echo "$checked sources of the core checked, $failed use more than the standard library"
[ "$failed" -eq 0 ] && [ "$checked" -gt 20 ]
