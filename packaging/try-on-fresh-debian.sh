#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brimvale developers
# SPDX-License-Identifier: MIT

# Tries the Debian package as a new player would, on a fresh Debian 12 made
# with debootstrap in a folder: apt installs it with what it depends on; every
# program runs and has its manual page; the game and the editor open their
# windows, from their desktop entries' commands, on an X server of their own
# (Xvfb); apt removes it, and no file of it is left behind. Run as root;
# needs network access to the Debian archive.
#
#   packaging/try-on-fresh-debian.sh DEB [FOLDER]
#
# FOLDER (default /tmp/fresh-bookworm) is made by debootstrap when it is
# missing, and kept for later runs: the package and what it brought in are
# removed again at the end, however the run ends.
set -euo pipefail
deb=$(realpath "$1")
root=${2:-/tmp/fresh-bookworm}
[ "$(id -u)" -eq 0 ] || { echo "run as root" >&2; exit 2; }
for tool in debootstrap Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "needs $tool" >&2; exit 2; }
done

[ -x "$root/usr/bin/apt-get" ] || debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin:/usr/games HOME=/root LANG=C.UTF-8 "$@"; }
if in_root dpkg -s brimvale >/dev/null 2>&1; then
  echo "brimvale is already installed in $root" >&2
  exit 2
fi

work=$(mktemp -d)
mounted=()
started=()
# Leaves the folder as fresh as it was, whatever happened: the programs
# started are ended first, for a folder they still use cannot be unmounted.
cleanup() {
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${started[@]}"; do wait "$pid" 2>/dev/null || true; done
  DEBIAN_FRONTEND=noninteractive in_root apt-get purge -y -qq brimvale >/dev/null 2>&1 || true
  DEBIAN_FRONTEND=noninteractive in_root apt-get autoremove --purge -y -qq >/dev/null 2>&1 || true
  for ((k = ${#mounted[@]} - 1; k >= 0; k--)); do umount "${mounted[k]}" || true; done
  rm -f "$root/root/$(basename "$deb")"
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$root/tmp/.X11-unix"
for place in proc dev dev/pts tmp/.X11-unix; do
  mount --bind "/$place" "$root/$place"
  mounted+=("$root/$place")
done
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/root/"

step() { echo "== $*"; }
step "a desktop's manual-page reader, then the package"
in_root apt-get update -qq
DEBIAN_FRONTEND=noninteractive in_root apt-get install -y -qq man-db >/dev/null
DEBIAN_FRONTEND=noninteractive in_root apt-get install -y "./root/$(basename "$deb")" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log" >&2; exit 1; }
grep 'newly installed' "$work/apt.log"
in_root dpkg -L brimvale | sort >"$work/files"
grep -c . "$work/files" | sed 's/^/paths installed: /'

step "every program answers --version and has a manual page"
faults=0
for program in $(grep '^/usr/games/' "$work/files"); do
  name=$(basename "$program")
  version=$(in_root QT_QPA_PLATFORM=offscreen timeout 10 "$name" --version 2>/dev/null) || version="FAULT: no answer to --version"
  [[ "$version" == "$name "* ]] || version="FAULT: --version printed '$version'"
  page=$(in_root man -w "$name" 2>&1) || page="FAULT: no manual page"
  printf '%-18s %-28s %s\n' "$name" "$(head -n 1 <<<"$version")" "$page"
  [[ "$version$page" != *FAULT* ]] || faults=$((faults + 1))
done

step "the game starts from its desktop entry and plays its own level set"
entry=$(grep '^/usr/share/applications/.*\.desktop$' "$work/files" | xargs -n1 basename | grep -v editor | head -n 1)
command=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$entry" | sed 's/ %[fFuU]//')
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
started+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=:$(cat "$work/display")
chroot "$root" env -i PATH=/usr/bin:/bin:/usr/games HOME=/root DISPLAY="$display" $command 2>"$work/game.log" &
game=$!
started+=("$game")
# Prints the id of the window titled $1, once shown.
window() {
  local id
  for _ in $(seq 200); do
    id=$(DISPLAY=$display xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { sleep 0.5; echo "$id"; return 0; }
    sleep 0.1
  done
  cat "$work/game.log" >&2
  echo "no window '$1' was shown" >&2
  return 1
}
# Writes the window titled $1 to $2; without the window, the run stops.
picture() {
  local id
  id=$(window "$1") || exit 1
  DISPLAY=$display import -window "$id" "$2"
}
picture '^Open$' /tmp/brimvale-fresh-dialog.png
DISPLAY=$display xdotool windowfocus --sync "$(window '^Open$')" type --delay 0 Brimvale.txt
DISPLAY=$display xdotool key Return
picture '^First Steps$' /tmp/brimvale-fresh-level.png
echo "'$command' opened its file dialog in its level-set folder and played level 1 of Brimvale.txt"
echo "(screenshots: /tmp/brimvale-fresh-dialog.png, /tmp/brimvale-fresh-level.png)"
kill "$game"

step "the editor starts from its desktop entry on the game's own level set"
entry=$(grep '^/usr/share/applications/.*editor.*\.desktop$' "$work/files" | xargs -n1 basename)
command=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$entry" | sed 's|%f|/usr/share/brimvale/Brimvale.txt|')
chroot "$root" env -i PATH=/usr/bin:/bin:/usr/games HOME=/root DISPLAY="$display" $command 2>>"$work/game.log" &
editor=$!
started+=("$editor")
picture '^Brimvale.txt .* Brimvale Editor$' /tmp/brimvale-fresh-editor.png
echo "'$command' opened the level set (screenshot: /tmp/brimvale-fresh-editor.png)"
kill "$editor"

step "apt remove"
DEBIAN_FRONTEND=noninteractive in_root apt-get remove -y -qq brimvale >/dev/null
in_root dpkg -s brimvale >/dev/null 2>&1 && { echo "dpkg still knows brimvale" >&2; exit 1; }
left=0
# A folder stays when another package owns it too (the icon theme's size
# folders, /usr/share/man/man6...).
while IFS= read -r path; do
  if [ -f "$root$path" ] || [ -L "$root$path" ]; then
    echo "left behind: $path" >&2
    left=$((left + 1))
  elif [ -d "$root$path" ] && ! in_root dpkg -S "$path" >/dev/null 2>&1; then
    echo "folder of no package left behind: $path" >&2
    left=$((left + 1))
  fi
done <"$work/files"
[ "$left" -eq 0 ] || exit 1
echo "removed: of its $(grep -c . "$work/files") paths, only folders other packages own are left"
[ "$faults" -eq 0 ] || { echo "$faults programs without --version or a manual page" >&2; exit 1; }
