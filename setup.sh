#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vornelik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing from Debian's packages, builds, then starts the program ("run"), runs
# all tests ("test"), runs each fuzz target for a while ("fuzz"), builds the Debian package and
# checks it with lintian ("package"), or builds the page into build-web/site and serves it on the
# loopback address ("web"; PORT picks the port, 8000 unless told). The tests build and test the
# page too. Works as root or through sudo.
set -euo pipefail
cd "$(dirname "$0")"

build_packages=(cmake g++ make python3 qt6-base-dev qt6-translations-l10n libgl-dev fonts-comic-neue fonts-liberation2)
fuzz_packages=(clang libclang-rt-14-dev)
test_packages=(xvfb xauth x11-utils openbox xdotool wmctrl xclip imagemagick librsvg2-bin desktop-file-utils appstream bc gettext
               dbus-daemon at-spi2-core python3-pyatspi reuse mandoc qt6-gtk-platformtheme
               chromium chromium-driver python3-selenium python3-pil firefox-esr webkit2gtk-driver locales nodejs)
package_packages=(dpkg-dev lintian man-db)
web_packages=(emscripten fonts-comic-neue fonts-liberation2 python3)

install_missing() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    # Another installation (a new machine's automatic updates, say) may hold the package manager's
    # lock for minutes: apt waits for it, and says so, instead of failing at once.
    local wait_for_lock=(-o DPkg::Lock::Timeout=900)
    echo "setup.sh: installing ${missing[*]} (waiting, if another installation holds the lock, up to 15 minutes)"
    # sudo resets the environment: the variable travels as part of the command it runs.
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update "${wait_for_lock[@]}"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install "${wait_for_lock[@]}" -y --no-install-recommends \
        "${missing[@]}"
}

build() {
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1"
}

# Debian's emscripten finds the JavaScript optimizer's modules only through NODE_PATH.
build_web() {
    NODE_PATH=/usr/share/nodejs build web
}

# Sourced (by a test), it only defines its functions.
[ "${BASH_SOURCE[0]}" = "$0" ] || return 0

case "${1:-}" in
run)
    install_missing "${build_packages[@]}"
    build default
    exec ./build/vornelik
    ;;
test)
    install_missing "${build_packages[@]}" "${test_packages[@]}" "${web_packages[@]}"
    # puppeteer-core, pinned by the lockfile, drives Firefox; it downloads no browser of its own.
    # npm comes with Node.js from some sources and as Debian's own package from Debian's.
    command -v npm >/dev/null || install_missing npm
    mkdir -p build-engines
    cp tests/engines/package.json tests/engines/package-lock.json build-engines/
    npm ci --prefix build-engines --no-audit --no-fund --ignore-scripts
    build "${2:-default}"
    build_web
    ctest --preset "${2:-default}"
    ;;
fuzz)
    install_missing "${build_packages[@]}" "${fuzz_packages[@]}"
    build fuzz
    seconds=${2:-60}
    for target in strict_number_comma strict_number_point leading_number command_line; do
        seeds=fuzz/corpus/strict
        [ "$target" = leading_number ] && seeds=fuzz/corpus/leading
        [ "$target" = command_line ] && seeds=fuzz/corpus/command-line
        found=$(mktemp -d)
        ./build-fuzz/fuzz/fuzz_$target -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
            -artifact_prefix=build-fuzz/ "$found" "$seeds"
        rm -rf "$found"
    done
    ;;
web)
    install_missing cmake make "${web_packages[@]}"
    build_web
    port=${PORT:-8000}
    echo "Vornelik: http://127.0.0.1:$port/ (Ctrl+C ends)"
    exec /usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/site
    ;;
package)
    install_missing "${build_packages[@]}" "${package_packages[@]}"
    build default
    (cd build && cpack)
    deb=$(ls build/vornelik_*_amd64.deb)
    lintian --allow-root --fail-on error,warning --display-info "$deb"
    tests/version_agreement.sh "$(./build/vornelik --version | cut -d' ' -f2)" build/vornelik \
        packaging/hr.vornelik.Vornelik.metainfo.xml build/vornelik.1 "$deb"
    echo "$deb"
    ;;
*)
    echo "usage: $0 run | test [default|sanitize] | fuzz [seconds] | package | web" >&2
    exit 2
    ;;
esac
