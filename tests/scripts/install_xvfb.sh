#!/usr/bin/env bash
# The installation: `cmake --install` into a temporary prefix lays out what a desktop expects
# (the program and its banner library in one private folder, the command in bin/ a link to
# it, the driver, the help file, the desktop entry, the icon at the theme's sizes, the
# AppStream data), both validators pass, and the program started from the prefix's bin/
# shows its table with the banner of the installed library and opens its help. CPack's
# Debian package holds the same files and says what it needs; it is looked into, never
# installed. Usage: install_xvfb.sh BIN_DIR
set -euo pipefail
bin=$(cd "$1" && pwd -P)
build=$(dirname "$bin")
. "$(dirname "$0")/virtual_screen.bash"
on_virtual_screen 1024x768x24 xdotool import convert desktop-file-validate appstreamcli cpack \
  dpkg-deb -- "$bin"

work=$(mktemp -d)
keep() { [ -n "${QUELLMOOR_SHOTS:-}" ] && cp "$work"/*.png "$QUELLMOOR_SHOTS"/ 2>/dev/null; true; }
trap 'keep; kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
id=org.quellmoor.Quellmoor
prefix=$work/prefix

echo "installed into a temporary prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
private=$prefix/lib/quellmoor
for f in "$private/quellmoor" "$private/libadvert.so" "$private/Qmoor.hlp" "$prefix/bin/quellmoor-cli" \
  "$prefix/share/applications/$id.desktop" "$prefix/share/metainfo/$id.metainfo.xml"; do
  [ -f "$f" ] || fail "not installed: ${f#"$prefix"/}"
done
[ "$(readlink "$prefix/bin/quellmoor")" = ../lib/quellmoor/quellmoor ] ||
  fail "bin/quellmoor is not a link to the private folder"
for size in 16 22 24 32 48 64 128; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ "$(identify -format '%wx%h' "$png" 2>/dev/null)" = "${size}x${size}" ] ||
    fail "no ${size} pixel icon"
done
[ -z "$(find "$prefix/bin" "$prefix/lib" -name 'libadvert.so' -not -path "$private/*")" ] ||
  fail "the banner library lies outside the private folder"
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$work/as.txt" 2>&1 ||
  { cat "$work/as.txt"; fail "appstreamcli validate"; }
"$prefix/bin/quellmoor-cli" deal Klondike 1 | cmp -s - <("$bin/quellmoor-cli" deal Klondike 1) ||
  fail "the installed driver deals otherwise than the built one"

echo "the installed program, from its bin/ command"
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_CONFIG_HOME/Quellmoor" "$XDG_RUNTIME_DIR" "$work/cwd" && chmod 700 "$XDG_RUNTIME_DIR"
printf '[Options]\nVersion=2.2\nInitial=Klondike\nAsk4Name=0\nUser0=Player\n' >"$XDG_CONFIG_HOME/Quellmoor/Qmoor.Ini"
printf '[Window]\nxpos=0\nypos=0\nwidth=640\nheight=480\n' >>"$XDG_CONFIG_HOME/Quellmoor/Qmoor.Ini"
wait_window() {
  for _ in $(seq 200); do
    w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
    [ -n "$w" ] && { echo "$w"; return; }
    sleep 0.1
  done
  fail "no window titled like '$1'"
}
cd "$work/cwd"
env -u LD_LIBRARY_PATH PATH="$prefix/bin:/usr/bin:/bin" quellmoor & pid=$!
main=$(wait_window '^Klondike - deal: [0-9]+$')
for _ in $(seq 100); do grep -q "$private/libadvert.so" /proc/$pid/maps && break; sleep 0.1; done
grep -q "$private/libadvert.so" /proc/$pid/maps || fail "the installed banner library is not loaded"
# The banner is centred at the top of the table, below the menu bar (10 s at most: a loaded
# machine draws late).
banner_shows() {
  eval "$(xdotool getwindowgeometry --shell "$main")"
  import -window root "$work/installed.png"
  [ "$(convert "$work/installed.png" -format "%[pixel:p{$((X + WIDTH / 2)),$((Y + HEIGHT - 439 + 30))}]" info:)" != "srgb(0,128,0)" ]
}
for _ in $(seq 50); do banner_shows && break; sleep 0.2; done
banner_shows || fail "no banner above the table"
xdotool windowfocus "$main"
sleep 0.3
xdotool key --delay 100 alt+h h
wait_window '^Quellmoor Help$' >/dev/null
kill -TERM $pid
wait $pid || fail "the program failed on SIGTERM"

echo "the Debian package"
cpack --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.txt" 2>&1 || { cat "$work/cpack.txt"; fail "cpack"; }
deb=$(ls "$work"/pkg/*.deb)
dpkg-deb -c "$deb" >"$work/contents.txt"
for f in ./usr/lib/quellmoor/quellmoor ./usr/lib/quellmoor/libadvert.so ./usr/lib/quellmoor/Qmoor.hlp \
  ./usr/bin/quellmoor-cli "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml" \
  "./usr/share/icons/hicolor/48x48/apps/$id.png"; do
  grep -q " $f\$" "$work/contents.txt" || fail "the package lacks $f"
done
grep -q ' ./usr/bin/quellmoor -> ../lib/quellmoor/quellmoor$' "$work/contents.txt" ||
  fail "the package's bin/quellmoor is not the link"
dpkg-deb -I "$deb" >"$work/control.txt"
for field in 'Package: quellmoor' 'Version: 2.2' 'Section: games' 'Depends: .*libqt6widgets6' \
  'Depends: .*qt6-qpa-plugins'; do
  grep -q "^ $field" "$work/control.txt" || { cat "$work/control.txt"; fail "the control data lacks '$field'"; }
done
echo "passed"
