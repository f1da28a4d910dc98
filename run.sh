#!/usr/bin/env bash
# Set up, build (release) and start the player with the given files.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/scripts/setup"
cmake --preset release -S "$here" >/dev/null
cmake --build --preset release >/dev/null
exec "$here/build/release/lorvo-player" "$@"
