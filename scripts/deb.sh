#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package with dpkg-buildpackage from debian/, in a clean copy of the sources under
# build-deb/ (dpkg-buildpackage writes its packages beside the tree it builds, and a copy keeps that
# and debhelper's files out of this one), then checks it with lintian, which must find no error and no
# warning. Installs what the build needs first. The package is build-deb/hangman_VERSION_ARCH.deb.
#   bash scripts/deb.sh
set -euo pipefail
cd "$(dirname "$0")/.."
say() { echo "hangman: $*" >&2; }

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
install() {
  say "installing ${#@} Debian packages (once): $*"
  "${sudo_cmd[@]}" apt-get update >/dev/null
  env DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "$@" >/dev/null
}
tools=()
for package in dpkg-dev debhelper lintian; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || tools+=("$package")
done
if ((${#tools[@]})); then install "${tools[@]}"; fi
# What debian/control asks for that is not installed, as dpkg-checkbuilddeps names it.
if ! unmet=$(dpkg-checkbuilddeps 2>&1); then
  read -r -a needed <<<"$(sed -n 's/.*Unmet build dependencies: //p' <<<"$unmet" | sed 's/([^)]*)//g; s/|[^ ]*//g')"
  ((${#needed[@]})) || { echo "$unmet" >&2; exit 1; }
  install "${needed[@]}"
fi

version=$(dpkg-parsechangelog -S Version)
out=build-deb
tree="$out/hangman-$version"
rm -rf "$out"
mkdir -p "$tree"
# The sources as they are in this tree, with what is not committed yet, without any build folder.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [[ -e $file ]] && printf '%s\0' "$file"; done |
    tar --null --no-recursion -T - -cf - | tar -xf - -C "$tree"
else
  tar --exclude='./build*' --exclude=./tests/web/node_modules -cf - . | tar -xf - -C "$tree"
fi

say "building the Debian package (dpkg-buildpackage in $tree)"
log="$out/build.log"
if ! (cd "$tree" && dpkg-buildpackage -us -uc -b -j"${JOBS:-$(nproc)}") >"$log" 2>&1; then
  tail -60 "$log" >&2
  say "the package did not build (the whole log: $log)"
  exit 1
fi
package=$(ls "$out"/hangman_"$version"_*.deb)
say "built $package ($(stat -c %s "$package") bytes)"

say "checking it with lintian"
lintian --fail-on error,warning --display-info "$package"
say "lintian: no error and no warning"
