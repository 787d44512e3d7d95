#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vornelik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every option that --help lists is documented in the manual page, so the two cannot drift
# apart. Usage: man_page_options.sh PROGRAM MANUAL_PAGE
set -euo pipefail
program=$1
manual=$2
options=$("$program" --help | grep -oE -- '--[a-z][a-z0-9-]*' | sort -u)
[ -n "$options" ] || { echo "--help lists no options" >&2; exit 1; }
passed=0
failed=0
for option in $options; do
    # The page writes each hyphen of an option as \-.
    if grep -qF -- "${option//-/\\-}" "$manual"; then
        passed=$((passed + 1))
    else
        echo "not in the manual page: $option"
        failed=$((failed + 1))
    fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
