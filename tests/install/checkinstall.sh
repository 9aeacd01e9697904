#!/bin/sh
# checkinstall.sh BUILD_DIR SOURCE_DIR: installs into a temporary prefix, checks
# the files a desktop and a packager expect, runs the installed command-line tool
# and validates the desktop entry and the AppStream data.
set -eu
build=$1
source=$2
. "$(dirname "$0")/checks.sh"
prefix="$scratch/prefix"
home="$scratch/home"
mkdir "$prefix" "$home"

cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/dayloom bin/dayloom-cli; do
    [ -x "$prefix/$file" ] || fail "$file is missing or not executable"
done
# The chart module the program loads from its library folder.
chart=$(find "$prefix" -path '*/lib*/dayloom/dayloom-chart.so')
[ -n "$chart" ] || fail "the chart module is not in a library folder's dayloom/"
for file in share/applications/dayloom.desktop \
    share/icons/hicolor/scalable/apps/dayloom.svg \
    share/metainfo/com.brindlecraft.Dayloom.metainfo.xml \
    share/man/man1/dayloom-cli.1; do
    [ -s "$prefix/$file" ] || fail "$file is missing or empty"
done
# The manual goes with the data once it is part of the tree.
manual="$prefix/share/dayloom/dayloom help.html"
if [ -f "$source/resources/help/dayloom help.html" ]; then
    [ -s "$manual" ] || fail "the manual is not in share/dayloom"
    # The installed programs find it there (both look beside themselves, then in ../share/dayloom).
    help=$(cd / && HOME="$home" "$prefix/bin/dayloom-cli" --help) || fail "dayloom-cli --help failed"
    case $help in
    *"Manual: $manual"*) ;;
    *) fail "the installed dayloom-cli does not find the manual: $help" ;;
    esac
fi

# The installed tool runs on its own, away from the build tree and the user's files.
version=$(cd / && HOME="$home" XDG_CONFIG_HOME="$home/.config" "$prefix/bin/dayloom-cli" --version) ||
    fail "dayloom-cli --version failed"
[ "$version" = "1.33" ] || fail "dayloom-cli --version printed '$version'"
mkdir -p "$home/Plans/daily"
printf 'DL\r\n\r\ndailydiary\r\n1.33\r\n' >"$home/Plans/daily/dailydiary 2024-03-13.txt"
listed=$(cd / && HOME="$home" XDG_CONFIG_HOME="$home/.config" \
    "$prefix/bin/dayloom-cli" --plan-folder "$home/Plans" list dailydiary) || fail "dayloom-cli list failed"
case $listed in
2024-03-13*) ;;
*) fail "dayloom-cli list printed '$listed'" ;;
esac

desktop-file-validate "$prefix/share/applications/dayloom.desktop" || fail "the desktop entry does not validate"
grep -q '^Categories=Office;Calendar;$' "$prefix/share/applications/dayloom.desktop" ||
    fail "the desktop entry is not in Office;Calendar;"
grep -q '^Name=New diary for today$' "$prefix/share/applications/dayloom.desktop" ||
    fail "the desktop entry has no \"New diary for today\" action"
appstreamcli validate --no-net "$prefix/share/metainfo/com.brindlecraft.Dayloom.metainfo.xml" >/dev/null ||
    fail "the AppStream data does not validate"
if command -v man >/dev/null; then
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/dayloom-cli.1" 2>&1 >/dev/null) ||
        true
    [ -z "$warnings" ] || fail "the manual page has warnings: $warnings"
fi

finish "installed layout checked"
