#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages the build needs (only those missing), then configures and builds,
# telling what it does as it goes. With HANGMAN_BENCH=1 the benchmarks in bench/ are built too (and stay
# on in build/ from then on).
set -euo pipefail
cd "$(dirname "$0")/.."

say() { echo "hangman: $*" >&2; }
# Runs a step quietly, and shows what it printed if it fails.
quietly() {
  local log
  log=$(mktemp)
  if ! "$@" >"$log" 2>&1; then
    tail -60 "$log" >&2
    rm -f "$log"
    say "failed: $*"
    exit 1
  fi
  rm -f "$log"
}

packages=(g++ cmake make python3 libgtest-dev libgmock-dev libcli11-dev nlohmann-json3-dev libutfcpp-dev
          libsdl2-dev libsdl2-ttf-dev libpng-dev libsdl2-image-dev libfontconfig-dev fonts-dejavu-core
          libspeechd-dev)
# Callers may ask for more: the tests need compilers and tools the game itself does not.
read -r -a extra <<<"${EXTRA_PACKAGES:-}"
packages+=("${extra[@]}")
missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
if ((${#missing[@]})); then
  say "installing ${#missing[@]} Debian packages (once): ${missing[*]}"
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
  quietly "${sudo_cmd[@]}" apt-get update
  quietly env DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y "${missing[@]}"
fi

if [[ ! -f build/CMakeCache.txt ]]; then
  say "configuring the build"
fi
configure=(cmake --preset default)
if [[ ${HANGMAN_BENCH:-} == 1 ]]; then configure+=(-DHANGMAN_BENCH=ON); fi
quietly "${configure[@]}"
say "building (the first build takes about a minute)"
quietly cmake --build --preset default -j "${JOBS:-$(nproc)}"
say "built ./build/hangman"
