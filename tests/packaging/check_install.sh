#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what the desktop and
# software centres read of it: the desktop entry, the icon and the AppStream
# metadata with its media types and screenshots.
set -euo pipefail
build="$1" source="$2"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
cmake --install "$build" --prefix "$root" >/dev/null

share="$root/share"
metainfo="$share/metainfo/org.lorvo.LorvoPlayer.metainfo.xml"
desktop="$share/applications/lorvo-player.desktop"
for f in "$root/bin/lorvo-player" "$desktop" "$metainfo" \
         "$share/icons/hicolor/scalable/apps/lorvo-player.svg" "$share/lorvo-player/Preferences/Default.ini" \
         "$share/doc/lorvo-player/pictures/README" "$share/doc/lorvo-player/pictures/CC-BY-SA-3.0-US.txt" \
         "$share/doc/lorvo-player/pictures/LGPL-3.txt" "$share/lorvo-player/Skins/Pictures.txt"; do
  [ -e "$f" ] || { echo "not installed: ${f#$root/}"; exit 1; }
done

desktop-file-validate "$desktop"
appstreamcli validate --no-net --pedantic "$metainfo"

# Every type of the desktop entry is listed, and nothing else.
entry_types="$(sed -n 's/^MimeType=//p' "$desktop" | tr ';' '\n' | sed '/^$/d' | sort)"
listed_types="$(sed -n 's:.*<mediatype>\(.*\)</mediatype>.*:\1:p' "$metainfo" | sort)"
[ -n "$listed_types" ] && [ "$entry_types" = "$listed_types" ] || {
  echo "media types differ from the desktop entry"; diff <(echo "$entry_types") <(echo "$listed_types"); exit 1; }

# Each screenshot is a picture in the source tree, with the size the metadata states.
grep -o '<image[^>]*>[^<]*</image>' "$metainfo" | while read -r image; do
  name="$(sed 's:.*/\([^/<]*\)</image>:\1:' <<<"$image")"
  width="$(sed 's/.*width="\([0-9]*\)".*/\1/' <<<"$image")"
  height="$(sed 's/.*height="\([0-9]*\)".*/\1/' <<<"$image")"
  png="$source/packaging/screenshots/$name"
  [ -f "$png" ] || { echo "missing screenshot $name"; exit 1; }
  size="$(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}')"
  [ "$size" = "${width}x${height}" ] || { echo "$name is $size, metadata says ${width}x${height}"; exit 1; }
done
echo "installed tree checked"
