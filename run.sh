#!/usr/bin/env bash
# Set up, build (release) and start the player with the given files.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/scripts/setup"
# Presets are read from the source folder; the player keeps the caller's
# working folder so relative file names mean what the caller meant.
(cd "$here" && cmake --preset release >/dev/null && cmake --build --preset release >/dev/null)
exec "$here/build/release/lorvo-player" "$@"
