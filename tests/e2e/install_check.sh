#!/bin/bash
# Installs the build into a scratch root and checks what a desktop needs: the .desktop file and the
# AppStream metadata pass their validators, the icons, sounds, card sets, help and man pages are in place,
# and the installed program answers --version and --help. The version CMake's project names is the one
# --version prints (with the build number), the man pages, the AppStream release and the package carry.
#   install_check.sh BUILD VERSION BUILD_NUMBER
set -euo pipefail
build=$1
version=$2
number=$3
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/install-deps" >&2; exit 1; }
done
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cmake --install "$build" --prefix "$root/usr" >/dev/null
share=$root/usr/share
desktop-file-validate "$share/applications/org.quillon.Quillon.desktop"
appstreamcli validate --no-net "$share/metainfo/org.quillon.Quillon.metainfo.xml"
test -s "$share/icons/hicolor/scalable/apps/org.quillon.Quillon.svg"
for size in 16 22 24 32 48 64 128 256 512; do
  test -s "$share/icons/hicolor/${size}x${size}/apps/org.quillon.Quillon.png"
done
for sound in CARDDEAL CARDDRAG CARDFLIP COLLECTCARDS PLYSEL PLYWIN SHUFFLE TURN YOUARESTUCK; do
  test -s "$share/quillon/Sounds/$sound.wav"
done
test -s "$share/quillon/scd1.dll"
test -s "$share/quillon/help/contents.xml"
for language in en fr de it; do
  test -s "$share/quillon/help/$language/keys.html"
  test -s "$share/quillon/help/$language/rules/klondike.html"
done
test -s "$share/man/man6/quillon.6"
test -s "$share/man/man6/quillon-cli.6"
test -x "$root/usr/bin/quillon-cli"
said=$(env -u DISPLAY "$root/usr/bin/quillon" --version)
[ "$said" = "quillon $version (build $number)" ] || { echo "FAIL: --version says '$said'" >&2; exit 1; }
for page in quillon quillon-cli; do
  grep -q "^\.TH .* \"Quillon $version\" " "$share/man/man6/$page.6" || { echo "FAIL: $page.6 is not of $version" >&2; exit 1; }
done
grep -q "<release version=\"$version\"" "$share/metainfo/org.quillon.Quillon.metainfo.xml" \
  || { echo "FAIL: the AppStream release is not $version" >&2; exit 1; }
grep -q "^set(CPACK_PACKAGE_VERSION \"$version\")" "$build/CPackConfig.cmake" \
  || { echo "FAIL: the package is not of version $version" >&2; exit 1; }
env -u DISPLAY "$root/usr/bin/quillon" --help | grep -q 'Usage: quillon'
# -u takes the name as the next parameter or joined to it, and a name not in the list is ignored.
env -u DISPLAY "$root/usr/bin/quillon" --help | grep -q -- '-u PLAYER .*(also -uPLAYER)'
env -u DISPLAY "$root/usr/bin/quillon" --help | grep -q 'in the player list is ignored'
grep -q 'is ignored' "$share/man/man6/quillon.6"
echo "installed tree checked"
