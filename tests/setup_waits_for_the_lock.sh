#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vornelik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# setup.sh waits while another installation holds the package manager's lock, as a new machine's
# automatic updates do for minutes after boot: with the real apt-get, as root, while this test
# holds dpkg's lock until apt-get has been waiting for it a while. A fake dpkg-query says an installed package is missing,
# so that apt-get runs. Usage: setup_waits_for_the_lock.sh SETUP
set -euo pipefail
setup=$(realpath "$1")
[ "$(id -u)" -eq 0 ] || { echo "needs root; 0 passed, 0 failed, 1 skipped"; exit 0; }
fakes=$(mktemp -d)
trap 'rm -rf "$fakes"' EXIT
cat >"$fakes/dpkg-query" <<'FAKE'
#!/bin/sh
exit 1
FAKE
chmod +x "$fakes/dpkg-query"

# dpkg's own kind of lock on its front-end lock file, held until apt-get has been waiting for it
# for three seconds (or a minute has passed: an apt-get that gave up at once is not waiting).
/usr/bin/python3 -c '
import fcntl, os, sys, time
with open("/var/lib/dpkg/lock-frontend", "w") as lock:
    fcntl.lockf(lock, fcntl.LOCK_EX)
    print("locked", flush=True)
    end = time.monotonic() + 60
    while not os.path.exists(sys.argv[1]) and time.monotonic() < end:
        time.sleep(0.1)
' "$fakes/release" >"$fakes/held" &
holder=$!
for _ in $(seq 50); do [ -s "$fakes/held" ] && break; sleep 0.1; done
(
    for _ in $(seq 600); do
        if pgrep -f "apt-get install .*-y --no-install-recommends bash" >/dev/null; then
            sleep 3
            break
        fi
        sleep 0.1
    done
    touch "$fakes/release"
) &
releaser=$!
trap 'kill "$releaser" "$holder" 2>/dev/null || true; rm -rf "$fakes"' EXIT

started=$(date +%s)
if PATH=$fakes:$PATH bash -c 'source "$1" && install_missing bash' sourcing "$setup" >"$fakes/out" 2>&1; then
    status=0
else
    status=$?
fi
waited=$(($(date +%s) - started))
wait "$holder"
if [ "$status" -eq 0 ] && grep -q "waiting, if another installation holds the lock" "$fakes/out"; then
    echo "installed after waiting $waited s for the lock"
    echo "1 passed, 0 failed"
else
    cat "$fakes/out"
    echo "setup.sh ended with status $status after $waited s"
    echo "0 passed, 1 failed"
    exit 1
fi
