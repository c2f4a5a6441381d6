#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brimvale developers
# SPDX-License-Identifier: MIT

# Makes the Debian package of a build tree and checks it as the desktop will
# see it once installed: every file of the manifest is in it; every program
# (in /usr/games, as Debian keeps games) has a manual page and is named by a
# metainfo file; every desktop entry starts a packaged program and has its
# icon in every size; the validators pass on the packaged files; the package
# carries the project's version, in its changelog too, and depends on the Qt
# runtime, never on its build files; and lintian finds no error or warning.
#
#   check-package.sh BUILD_DIR MANIFEST VERSION
#
# MANIFEST lists the files the package must hold, relative to /usr.
set -euo pipefail
build=$1 manifest=$2 version=$3
screenshots=$(cd "$(dirname "$0")" && pwd)/screenshots

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
faults=0
fault() {
  echo "FAULT: $*" >&2
  faults=$((faults + 1))
}

if ! cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  exit 1
fi
deb="$work/out/brimvale_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "no package $deb; CPack made: $(ls "$work/out")" >&2; exit 1; }
root="$work/root"
dpkg-deb -x "$deb" "$root"

# --- The control fields ---
[ "$(dpkg-deb -f "$deb" Package)" = brimvale ] || fault "the package is not named brimvale"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fault "version $(dpkg-deb -f "$deb" Version), expected $version"
depends=$(dpkg-deb -f "$deb" Depends)
needed=$(sed 's/ ([^)]*)//g; s/, /\n/g' <<<"$depends")
for wanted in libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 libsdl2-2.0-0 qt6-qpa-plugins libstdc++6; do
  grep -Fqx "$wanted" <<<"$needed" || fault "Depends lacks $wanted: $depends"
done
grep -Eq -- '-dev$|-dev-tools$|googletest|benchmark|gtest' <<<"$needed" && fault "Depends names a build package: $depends"
# Qt's own words in the player's language, for the dialogs the game borrows.
[ "$(dpkg-deb -f "$deb" Recommends)" = qt6-translations-l10n ] || fault "Recommends is not qt6-translations-l10n"

# --- Where the files go ---
outside=$(cd "$root" && find . -mindepth 1 -maxdepth 1 ! -name usr)
[ -z "$outside" ] || fault "files outside /usr: $outside"
[ ! -e "$root/usr/local" ] || fault "files in /usr/local"
[ ! -e "$root/usr/bin" ] || fault "programs in /usr/bin: a game's go to /usr/games"
while IFS= read -r file; do
  [ -z "$file" ] || [ -f "$root/usr/$file" ] || fault "the package lacks /usr/$file"
done <"$manifest"

# --- Programs and their manual pages ---
for program in "$root"/usr/games/*; do
  name=$(basename "$program")
  [ -x "$program" ] || fault "/usr/games/$name is not executable"
  ls "$root"/usr/share/man/man[16]/"$name".[16].gz >/dev/null 2>&1 || fault "$name has no manual page in section 1 or 6"
  grep -qx "    <binary>$name</binary>" "$root"/usr/share/metainfo/*.metainfo.xml ||
    fault "no metainfo file names $name among what it provides"
done

# --- The languages, built into the programs ---
# As a German or a French system would start them (the tests run in English).
in_language() { env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$1" QT_QPA_PLATFORM=offscreen "${@:2}" 2>&1; }
in_language de_DE.UTF-8 "$root/usr/games/brimvale-check" --help | grep -q '^Aufruf: brimvale-check' ||
  fault "brimvale-check does not speak German"
in_language fr_FR.UTF-8 "$root/usr/games/brimvale-solve" --help | grep -q '^Usage.*brimvale-solve FICHIER' ||
  fault "brimvale-solve does not speak French"
in_language de_DE.UTF-8 "$root/usr/games/brimvale" --help | grep -q 'Level-Editor' ||
  fault "brimvale does not speak German"

# --- Desktop entries and their icons ---
for entry in "$root"/usr/share/applications/*.desktop; do
  name=$(basename "$entry")
  desktop-file-validate "$entry" | grep . && fault "desktop-file-validate finds faults in $name"
  value() { sed -n "s/^$1=//p" "$entry"; }
  program=$(value Exec | cut -d' ' -f1)
  [ -x "$root/usr/games/$program" ] || fault "$name starts $program, which is not in /usr/games"
  [ "$(value TryExec)" = "$program" ] || fault "$name: TryExec is not $program"
  icon=$(value Icon)
  for size in 16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256 scalable; do
    extension=png
    [ "$size" = scalable ] && extension=svg
    [ -f "$root/usr/share/icons/hicolor/$size/apps/$icon.$extension" ] || fault "$name: icon $icon has no $size picture"
  done
done

# --- Software-centre metadata ---
for metainfo in "$root"/usr/share/metainfo/*.metainfo.xml; do
  name=$(basename "$metainfo")
  appstreamcli validate --no-net --pedantic "$metainfo" >"$work/validate.log" 2>&1 ||
    { cat "$work/validate.log" >&2; fault "appstreamcli finds faults in $name"; }
  launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
  [ -f "$root/usr/share/applications/$launchable" ] || fault "$name launches $launchable, which is not packaged"
  for binary in $(sed -n 's|.*<binary>\(.*\)</binary>.*|\1|p' "$metainfo"); do
    [ -x "$root/usr/games/$binary" ] || fault "$name provides $binary, which is not in /usr/games"
  done
  for image in $(sed -n 's|.*<image>.*/\([^/]*\)</image>.*|\1|p' "$metainfo"); do
    [ "$(head -c 8 "$screenshots/$image" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
      fault "$name shows screenshot $image, which is not a PNG in packaging/screenshots"
  done
done
appstreamcli validate-tree --no-net "$root" >"$work/tree.log" 2>&1 ||
  { cat "$work/tree.log" >&2; fault "appstreamcli finds faults in the installed tree"; }

# --- Debian's own checks ---
changelog=$root/usr/share/doc/brimvale/changelog.gz
[ "$(zcat "$changelog" 2>/dev/null | head -n 1 | sed -n 's/^brimvale (\([^)]*\)).*/\1/p')" = "$version" ] ||
  fault "the changelog's latest entry is not version $version"
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log" >&2; fault "lintian finds errors or warnings in the package"; }

if [ "$faults" -gt 0 ]; then
  echo "$faults faults in $(basename "$deb")" >&2
  exit 1
fi
echo "$(basename "$deb"): $(cd "$root" && find . -type f | wc -l) files, every one in its place; Depends: $depends"
