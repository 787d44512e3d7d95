#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vornelik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The project's version, as --version, the newest release of the AppStream metadata and the
# manual page's header show it; with a package, as its control file does too.
# Usage: version_agreement.sh VERSION PROGRAM METAINFO MANUAL_PAGE [PACKAGE]
set -euo pipefail
version=$1
failed=0
expect() {
    if [ "$2" = "$3" ]; then
        echo "PASS $1: $3"
    else
        echo "FAIL $1: '$3', not '$2'"
        failed=$((failed + 1))
    fi
}
expect "--version" "vornelik $version" "$("$2" --version)"
expect "newest release" "$version" "$(grep -oE '<release version="[^"]+"' "$3" | head -1 | cut -d'"' -f2)"
expect "manual page" "Vornelik $version" "$(grep -E '^\.TH ' "$4" | grep -oE '"Vornelik [^"]+"' | tr -d '"')"
if [ $# -ge 5 ]; then
    expect "package" "$version" "$(dpkg-deb -f "$5" Version)"
fi
[ "$failed" -eq 0 ]
