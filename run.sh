#!/usr/bin/env bash
# Set up, build (release) and start the player with the given files.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
say() { printf 'run.sh: %s\n' "$*" >&2; }

say "checking the Debian packages the player needs (installs what is missing)"
"$here/scripts/setup"
# Presets are read from the source folder; the player keeps the caller's
# working folder so relative file names mean what the caller meant.
if [ ! -x "$here/build/release/lorvo-player" ]; then
  say "first build of the player: this takes about ten minutes on two cores; later starts rebuild only what changed"
else
  say "bringing the build up to date"
fi
(cd "$here" && cmake --preset release >/dev/null && cmake --build --preset release) >&2
say "starting lorvo-player"
exec "$here/build/release/lorvo-player" "$@"
