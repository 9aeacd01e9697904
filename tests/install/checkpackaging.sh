#!/bin/sh
# checkpackaging.sh BUILD_DIR SOURCE_DIR VERSION: installs as a distribution
# would (prefix /usr into a staging folder) and checks that the Debian package's
# install list and the Flatpak manifest's post-install checks name every
# installed file and nothing else, and that both build from what
# scripts/packages.txt installs, at the program's version.
set -eu
build=$1
source=$2
version=$3
. "$(dirname "$0")/checks.sh"
stage="$scratch"

DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
installed=$(cd "$stage" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)

debian_list="$source/packaging/debian/dayloom.install"
manifest="$source/packaging/flatpak/com.brindlecraft.Dayloom.yml"
# debhelper spells a space in a file name as ${Space}.
listed=$(sed -e 's/\${Space}/ /g' -e '/^$/d' "$debian_list" | LC_ALL=C sort)
checked=$(sed -n 's|^ *- test -[fx] "\{0,1\}${FLATPAK_DEST}/\([^"]*\)"\{0,1\}$|usr/\1|p' "$manifest" | LC_ALL=C sort)

[ -n "$installed" ] || fail "nothing was installed"
echo "$installed" | while IFS= read -r file; do
    echo "$listed" | grep -qxF "$file" || echo "FAIL: $file is installed but not in packaging/debian/dayloom.install" >&2
    echo "$checked" | grep -qxF "$file" || echo "FAIL: $file is installed but not checked in the Flatpak manifest" >&2
done 2>&1 | grep . >&2 && fail "installed files missing from the packaging"
echo "$listed" | while IFS= read -r file; do
    echo "$installed" | grep -qxF "$file" || echo "FAIL: packaging/debian/dayloom.install names $file, which is not installed" >&2
done 2>&1 | grep . >&2 && fail "stale entries in the Debian install list"
echo "$checked" | while IFS= read -r file; do
    echo "$installed" | grep -qxF "$file" || echo "FAIL: the Flatpak manifest checks $file, which is not installed" >&2
done 2>&1 | grep . >&2 && fail "stale checks in the Flatpak manifest"

# The package's version follows the program's.
changelog_version=$(sed -n 's/^dayloom (\([^-)]*\).*/\1/p;q' "$source/packaging/debian/changelog")
[ "$changelog_version" = "$version" ] ||
    fail "packaging/debian/changelog is at $changelog_version, the program at $version"

# What the package builds from is what the developers' scripts install.
packages=$(grep -v -E '^\s*(#|$)' "$source/scripts/packages.txt")
depends=$(sed -n '/^Build-Depends:/,/^[A-Z]/p' "$source/packaging/debian/control" |
    sed -e 's/^Build-Depends://' -e '/^[A-Z]/d' | tr ',' '\n' | sed -e 's/(.*)//' -e 's/ //g' | grep .)
for pkg in $depends; do
    [ "$pkg" = debhelper-compat ] && continue
    echo "$packages" | grep -qxF "$pkg" || fail "Build-Depends names $pkg, which scripts/packages.txt does not install"
done

grep -q '^app-id: com.brindlecraft.Dayloom$' "$manifest" || fail "the Flatpak's app id is not the AppStream id"
grep -q '^runtime: org.kde.Platform$' "$manifest" || fail "the Flatpak does not use the KDE runtime"

finish "packaging checked against $(echo "$installed" | wc -l) installed files"
