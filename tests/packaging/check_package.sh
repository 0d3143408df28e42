#!/usr/bin/env bash
# Builds the Debian package of a build folder and checks it as an installer would see it:
# the desktop entry and the metadata validate cleanly, lintian finds no errors and no
# missing hardening, every binary is hardened as hardening-check reads it, the
# package holds exactly the files the install rules install, and kel-trips runs from
# the unpacked package, as does the desktop program from its menu entry's command, its
# sensitivity chart and its SVG module.
#
# usage: check_package.sh BUILD_DIR APP_ID
set -euo pipefail
build=$(realpath "$1")
app_id=$2
scratch="$build/package-check"
rm -rf "$scratch"
mkdir -p "$scratch"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; fail "cpack failed"; }
deb=$(find "$scratch/out" -maxdepth 1 -name '*.deb')
[ "$(echo "$deb" | wc -l)" -eq 1 ] && [ -n "$deb" ] || fail "expected one .deb, got: $deb"
echo "package: $deb"

root="$scratch/root"
dpkg-deb -x "$deb" "$root"

# Validators: any output at all is a finding.
desktop="$root/usr/share/applications/$app_id.desktop"
metainfo="$root/usr/share/metainfo/$app_id.metainfo.xml"
findings=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $findings"
[ -z "$findings" ] || fail "desktop-file-validate: $findings"
appstreamcli validate --no-net --pedantic "$metainfo" >"$scratch/appstream.log" 2>&1 ||
  { cat "$scratch/appstream.log"; fail "appstreamcli validate failed"; }
if grep -Eq '^[EWIP]: ' "$scratch/appstream.log"; then
  cat "$scratch/appstream.log"
  fail "appstreamcli validate reported issues"
fi

# lintian: no errors. The one warning expected is initial-upload-closes-no-bugs: the
# package is not uploaded to Debian, so there is no ITP bug for it to close.
lintian --allow-root --tag-display-limit 0 "$deb" >"$scratch/lintian.log" 2>&1 || true
cat "$scratch/lintian.log"
if grep -q '^E: ' "$scratch/lintian.log"; then fail "lintian reported errors"; fi
# Hardened as Debian builds its own packages: lintian's informational tags name no missing
# hardening but fortified functions, which it also names where the only calls left are
# copies whose sizes are not known at compile time.
lintian --allow-root -I --tag-display-limit 0 "$deb" >"$scratch/lintian-info.log" 2>&1 || true
unhardened=$(grep 'hardening-' "$scratch/lintian-info.log" |
  grep -v 'hardening-no-fortify-functions' || true)
[ -z "$unhardened" ] || { echo "$unhardened"; fail "lintian names missing hardening"; }
# And every program and module is stack-protected, with relocations read-only and bound at
# start, as hardening-check reads them.
checked=0
while IFS= read -r binary; do
  checked=$((checked + 1))
  report=$(hardening-check "$binary" || true)  # it fails on the fortify line too
  for line in "Stack protected: yes" "Read-only relocations: yes" "Immediate binding: yes"; do
    grep -qF "$line" <<<"$report" || { echo "$report"; fail "$binary: not '$line'"; }
  done
done < <(find "$root" -type f \( -perm -u+x -o -name '*.so' \) -exec sh -c \
  'file -b "$1" | grep -q "^ELF"' _ {} \; -print)
# The three programs and the two modules.
[ "$checked" -ge 5 ] || fail "hardening-check saw $checked binaries, not the package's 5"

# Exactly the files the install rules name, at the package's prefix.
DESTDIR="$scratch/installed" cmake --install "$build" --prefix /usr >/dev/null
(cd "$scratch/installed" && find . -type f | sort) >"$scratch/installed.list"
(cd "$root" && find . -type f | sort) >"$scratch/packaged.list"
diff -u "$scratch/installed.list" "$scratch/packaged.list" ||
  fail "package and install rules hold different files"
for file in usr/bin/KELCPHproj usr/bin/kel-trips usr/share/man/man1/kel-trips.1.gz \
  usr/share/man/man1/KELCPHproj.1.gz usr/share/doc/kel-network/copyright \
  usr/share/doc/kel-network/changelog.Debian.gz \
  "usr/share/icons/hicolor/scalable/apps/$app_id.svg"; do
  [ -s "$root/$file" ] || fail "missing from the package: $file"
done
for size in 16 32 48 64 128 256; do
  icon="$root/usr/share/icons/hicolor/${size}x$size/apps/$app_id.png"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x$size" ] || fail "icon $icon is not ${size}px"
done

# Qt SVG stays out of every start: only the SVG module links it.
readelf -d "$root/usr/bin/KELCPHproj" | grep -q 'libQt6Svg' && fail "KELCPHproj links Qt SVG"
# The unpacked Python module imports with Debian's python3 and computes the same rail trip.
module_row=$(PYTHONPATH="$root/usr/lib/python3/dist-packages" /usr/bin/python3 -B -c '
import kelnet
r = kelnet.trips([160], [690], [470], [160])
print(r["kind"][0], r["car_min"][0], r["kel_min"][0], r["kel_ml"][0])') ||
  fail "the unpacked Python module does not import"
[ "$module_row" = "Rail 65 34 722" ] || fail "unpacked Python module gave: $module_row"
# The unpacked kel-trips computes the sample rail trip, and its manual page reads.
row=$(printf '160 690 470 160\n' | "$root/usr/bin/kel-trips" | tail -1)
[ "$row" = "160,690,470,160,1,54,010203040506141829364354,Rail,42796,1465,1154,3143,47308,65,34,29,39,2846,722,347," ] ||
  fail "unpacked kel-trips gave: $row"
"$root/usr/bin/kel-trips" --version | grep -q '^kel-trips ' || fail "kel-trips --version"
man -l "$root/usr/share/man/man1/kel-trips.1.gz" 2>/dev/null | grep -q 'EXAMPLES' ||
  fail "kel-trips manual page has no examples"
# The program from its menu entry's command, on a private X display.
"$(dirname "$0")/../../scripts/with-xvfb.sh" "$(dirname "$0")/check_program_window.sh" \
  "$desktop" "$root/usr/bin" || fail "the program from the menu entry"
# The unpacked program finds its modules where the package put them: the chart module,
# then the SVG module.
"$(dirname "$0")/../../scripts/with-xvfb.sh" /usr/bin/python3 \
  "$(dirname "$0")/../e2e/sensitivity_chart.py" "$root/usr/bin/KELCPHproj" ||
  fail "the sensitivity chart from the unpacked program"
"$(dirname "$0")/../../scripts/with-xvfb.sh" /usr/bin/python3 \
  "$(dirname "$0")/../e2e/svg_paste.py" "$root/usr/bin/KELCPHproj" ||
  fail "an SVG picture pasted into the unpacked program"
echo "package checked: $deb"
