#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Gives every source file of the project (C and C++, CMake, Python, JavaScript, shell) its licence line,
# "SPDX-License-Identifier: MIT", in its first lines (after a #! line). A file that has one is left as
# it is, so the script can run again at any time, after a merge for instance.
#   bash scripts/spdx.sh           adds the line where it is missing
#   bash scripts/spdx.sh --check   lists the files without one, and fails if there are any
set -euo pipefail
cd "$(dirname "$0")/.."

check=0
case "${1:-}" in
  --check) check=1 ;;
  "") ;;
  *) echo "usage: bash scripts/spdx.sh [--check]" >&2; exit 2 ;;
esac

line="SPDX-License-Identifier: MIT"

# Every file of the tree that is not ignored: tracked or about to be added.
files() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard
  else
    find . -path ./.git -prune -o -path './build*' -prune -o -path ./tests/web/node_modules -prune -o \
      -type f -printf '%P\0'
  fi
}

# The comment that starts a line in the file, or nothing for a file that is not source.
comment_of() {
  [[ $1 == tests/fuzz/corpus/* ]] && return
  case "${1##*/}" in
    *.cpp | *.hpp | *.h | *.c | *.js | *.mjs | *.cjs | *.js.in) echo "//" ;;
    CMakeLists.txt | *.cmake | *.py | *.sh) echo "#" ;;
    ?*.*) ;;
    # A script without an extension: by its #! line.
    *) if head -1 "$1" 2>/dev/null | grep -Eq '^#!.*[/ ](ba|da)?sh\b'; then echo "#"; fi ;;
  esac
}

# Listed whole before any file is written, so that no temporary file is listed.
mapfile -d '' listed < <(files)
missing=()
for file in "${listed[@]}"; do
  [[ -f $file && ! -L $file ]] || continue
  comment=$(comment_of "$file")
  [[ -n $comment ]] || continue
  if head -5 "$file" | grep -q "SPDX-License-Identifier:"; then
    continue
  fi
  missing+=("$file")
  ((check)) && continue
  temp=$(mktemp "$file.spdx.XXXXXX")
  if head -1 "$file" | grep -q '^#!'; then
    { head -1 "$file"; echo "$comment $line"; tail -n +2 "$file"; } >"$temp"
  else
    { echo "$comment $line"; cat "$file"; } >"$temp"
  fi
  chmod --reference="$file" "$temp"
  mv "$temp" "$file"
done

if ((check)); then
  if ((${#missing[@]})); then
    printf '%s\n' "${missing[@]}"
    echo "spdx.sh: ${#missing[@]} source files have no \"$line\" line: run bash scripts/spdx.sh" >&2
    exit 1
  fi
  echo "spdx.sh: every source file has its licence line"
elif ((${#missing[@]})); then
  echo "spdx.sh: added the licence line to ${#missing[@]} files"
fi
