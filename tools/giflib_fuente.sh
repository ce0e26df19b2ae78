#!/usr/bin/env bash
# Prints the folder of giflib's source, for builds whose libraries lack giflib
# (the Windows one): CMake then builds its few encoder files into the program.
# The source is Debian's tarball of giflib 5.2.1 (the version of Debian 12's
# libgif-dev), downloaded once into the Windows cache and used only when its
# SHA-256 is the pinned one; anything else is deleted and the script fails.
set -euo pipefail
cache=${ZORBALIN_CACHE_WINDOWS:-${HOME:-$(cd ~ && pwd)}/.cache/zorbalin-windows}
version=5.2.1
archivo="giflib_$version.orig.tar.gz"
# From the .dsc of giflib 5.2.1-2.5+deb12u1, which apt checks against Debian's keys.
sha256=31da5562f44c5f15d63340a09a4fd62b48c45620cd302f77a6d9acf0077879bd
carpeta="$cache/giflib-$version"
if [[ ! -f "$carpeta/.completo" ]]; then
  mkdir -p "$cache"
  tarball="$cache/$archivo"
  if [[ ! -f "$tarball" ]]; then
    curl -fsSL --retry 3 -o "$tarball.parcial" "https://deb.debian.org/debian/pool/main/g/giflib/$archivo"
    mv "$tarball.parcial" "$tarball"
  fi
  if ! echo "$sha256  $tarball" | sha256sum -c --quiet - >/dev/null 2>&1; then
    rm -f "$tarball"
    echo "giflib: $archivo does not have the pinned SHA-256; deleted" >&2
    exit 1
  fi
  rm -rf "$carpeta"
  tar -xzf "$tarball" -C "$cache"
  touch "$carpeta/.completo"
fi
echo "$carpeta"
