#!/usr/bin/env bash
# Checks that every C++ file, new ones not yet added included, is laid out as
# .clang-format says; with --aplicar, lays them out. The version is fixed
# because layouts change between releases.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
cd "$raiz"
archivos=()
while IFS= read -r -d '' f; do archivos+=("$f"); done < <(git ls-files -z --cached --others --exclude-standard '*.cpp' '*.h')
if [[ ${1:-} == --aplicar ]]; then
  clang-format-14 -i "${archivos[@]}"
else
  clang-format-14 --dry-run --Werror "${archivos[@]}"
fi
