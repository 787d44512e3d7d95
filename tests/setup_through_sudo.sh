#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vornelik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# setup.sh run by a user who is not root installs through sudo without a question: apt-get,
# which sudo starts with a fresh environment, is still told DEBIAN_FRONTEND=noninteractive.
# Fakes of id, sudo, dpkg-query and apt-get stand in for the real ones. Usage: setup_through_sudo.sh SETUP
set -euo pipefail
setup=$(realpath "$1")
fakes=$(mktemp -d)
trap 'rm -rf "$fakes"' EXIT
log=$fakes/apt-get.log
cat >"$fakes/id" <<'FAKE'
#!/bin/sh
echo 1000
FAKE
cat >"$fakes/sudo" <<'FAKE'
#!/bin/sh
exec env -i PATH="$PATH" "$@"
FAKE
cat >"$fakes/dpkg-query" <<'FAKE'
#!/bin/sh
exit 1
FAKE
cat >"$fakes/apt-get" <<FAKE
#!/bin/sh
echo "\$1 DEBIAN_FRONTEND=\${DEBIAN_FRONTEND:-unset}" >>"$log"
FAKE
chmod +x "$fakes"/*

PATH=$fakes:$PATH bash -c 'source "$1" && install_missing some-package' sourcing "$setup"
expected="update DEBIAN_FRONTEND=noninteractive
install DEBIAN_FRONTEND=noninteractive"
if [ "$(cat "$log")" = "$expected" ]; then
    echo "1 passed, 0 failed"
else
    echo "apt-get ran as:"; cat "$log"
    echo "0 passed, 1 failed"
    exit 1
fi
