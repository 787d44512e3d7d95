#!/usr/bin/env bash
# Installs what is missing from Debian's packages, builds, then starts the program ("run") or
# runs all tests ("test"). Works as root or through sudo.
set -euo pipefail
cd "$(dirname "$0")"

build_packages=(cmake g++ make qt6-base-dev libgl-dev fonts-comic-neue fonts-liberation2)
test_packages=(xvfb xauth x11-utils openbox xdotool wmctrl xclip imagemagick desktop-file-utils appstream bc)

install_missing() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

build() {
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1"
}

case "${1:-}" in
run)
    install_missing "${build_packages[@]}"
    build default
    exec ./build/vornelik
    ;;
test)
    install_missing "${build_packages[@]}" "${test_packages[@]}"
    build "${2:-default}"
    ctest --preset "${2:-default}"
    ;;
*)
    echo "usage: $0 run | test [default|sanitize]" >&2
    exit 2
    ;;
esac
