#!/usr/bin/env bash
# Runs a command (the test run: scripts/test passes it ctest) and fails when it left anything new
# in the user's home folder or in the system's temporary folder: the tests write only in folders
# of their own. Usage: tests/sanstrace.sh <command> [arguments...]
# Lists every file and folder of both, before and after (sorting in its own folder, so that the
# sort's spill files are not counted), leaving out the checkout itself (a build
# folder may sit below either) and the compiler cache, which builds write; the command's own
# status is kept when nothing is left.
set -uo pipefail

racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd -P)"
maison="$(cd "${HOME:?}" && pwd -P)"
temporaire="$(cd "${TMPDIR:-/tmp}" && pwd -P)"
cache="$(cd "${CCACHE_DIR:-$maison/.cache/ccache}" 2>/dev/null && pwd -P || true)"
avant="$(mktemp -d)"
trap 'rm -rf "$avant"' EXIT

lister() {
  for dossier in "$maison" "$temporaire"; do
    find "$dossier" \( -path "$racine" -o -path "$avant" -o -path "${cache:-$avant}" \) -prune -o -print 2>/dev/null
  done | sort -u -T "$avant"
}

lister > "$avant/liste"
"$@"
statut=$?
lister > "$avant/apres"

nouveaux="$(comm -13 "$avant/liste" "$avant/apres")"
if [ -n "$nouveaux" ]; then
  echo "The test run left $(printf '%s\n' "$nouveaux" | wc -l) new entries in $maison or $temporaire:" >&2
  printf '%s\n' "$nouveaux" | head -n 50 >&2
  exit 1
fi
# Silent otherwise, so that the test runner's summary stays the last line of the run.
exit "$statut"
