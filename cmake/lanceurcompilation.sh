#!/usr/bin/env bash
# The compiler launcher of every preset (CMAKE_CXX_COMPILER_LAUNCHER): ccache, set up so that a
# checkout in any folder reuses what another checkout compiled.
#
# - Paths under the checkout are hashed relative to the working folder (CCACHE_BASEDIR) and the
#   working folder itself is not hashed; -ffile-prefix-map (cmake/Zorvane.cmake) keeps the
#   checkout's absolute path out of __FILE__ and of the debug information.
# - A precompiled header records absolute paths, so it is always made by the compiler itself,
#   never taken from the cache, and ccache knows it by "<header>.pch.sum" (pch_external_checksum):
#   a digest of its command line and of the contents of the headers it was made from, written
#   here with the checkout's and the build folder's paths taken out.
set -euo pipefail

racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd -P)"
export CCACHE_BASEDIR="$racine"
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
export CCACHE_PCH_EXTSUM=1

if ! command -v ccache >/dev/null 2>&1; then
  exec "$@"
fi

sortie="" depfile="" entete=0 precedent=""
for a in "$@"; do
  case "$precedent" in
    -o) sortie="$a" ;;
    -MF) depfile="$a" ;;
    -x) [ "$a" = c++-header ] && entete=1 ;;
  esac
  precedent="$a"
done

if [ "$entete" = 0 ] || [ -z "$sortie" ] || [ -z "$depfile" ]; then
  exec ccache "$@"
fi

"$@"

# The command line, then the digest of each header named in the dependency file, with the
# folders taken out, in the order of the paths so written.
construction="$(pwd -P)"
anonyme() { sed -e "s#$construction#<construction>#g" -e "s#$racine#<racine>#g"; }
{
  printf '%s\n' "$@" | anonyme
  sed -e '1s/^[^:]*://' -e 's/\\$//' "$depfile" | tr -s ' \t' '\n\n' | grep -v '^$' | sort -u |
    xargs -d '\n' sha256sum | anonyme | sort
} | sha256sum | cut -d' ' -f1 > "$sortie.sum"
