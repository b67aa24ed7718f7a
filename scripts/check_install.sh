#!/usr/bin/env bash
# Checks what installing a built folder gives a desktop: every file in its place, a valid desktop entry,
# metainfo and manual pages, the puzzle file type recognised, the programs running from the staged
# tree, and the Debian package holding the same files with its dependencies and passing lintian
# without an error: scripts/check_install.sh BUILD
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
usr=$stage/root/usr
app_id=io.github.lum.Lum

passed=0
failed=0
# check WHAT COMMAND...: runs the command, and shows its output only when it fails.
check() {
    local what=$1
    shift
    if "$@" >"$stage/output" 2>&1; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAILED: $what"
        cat "$stage/output"
    fi
}

# The files, listed from a folder ("usr/bin/lum", ...) or from a package.
files_in() { (cd "$1" && find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort); }
files_in_package() { dpkg-deb -c "$1" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | LC_ALL=C sort; }

# Whether the staged puzzle file type takes FILE for a puzzle file: EXPECTED is yes or no.
puzzle_type_is() {
    local type is=no
    type=$(XDG_DATA_DIRS="$usr/share:/usr/share" gio info -a standard::content-type "$1" | sed -n 's/.*content-type: //p')
    echo "$1: $type"
    [ "$type" = application/x-lum-puzzle ] && is=yes
    [ "$is" = "$2" ]
}

# Whether a package depends on every package named after it.
package_depends_on() {
    local depends
    depends=$(dpkg-deb -f "$1" Depends)
    echo "$depends"
    shift
    for name; do
        grep -Eq "(^|, )$name( |,|$)" <<<"$depends" || return 1
    done
}

# A compressed manual page that groff formats without a warning.
man_page_is_clean() {
    local warnings
    warnings=$(zcat "$1" | groff -man -ww -z 2>&1)
    echo "$warnings"
    [ -z "$warnings" ]
}

# A program that needs no Qt library, as its dynamic section names them.
needs_no_qt() {
    local needed
    needed=$(readelf --dynamic "$1" | grep '(NEEDED)')
    echo "$needed"
    ! grep -q libQt <<<"$needed"
}

output_is() {
    local expected=$1
    shift
    local got
    got=$("$@")
    echo "$got"
    [ "$got" = "$expected" ]
}

cmake --install "$build" --prefix "$usr" >/dev/null
check "the staged tree holds exactly the listed files" \
    diff -u packaging/installed_files.txt <(cd "$stage/root" && files_in .)

check "desktop entry" desktop-file-validate "$usr/share/applications/$app_id.desktop"
check "metainfo" appstreamcli validate --no-net "$usr/share/metainfo/$app_id.metainfo.xml"
for page in "$usr"/share/man/man1/*.1.gz; do
    check "manual page $(basename "$page")" man_page_is_clean "$page"
done

check "the puzzle file type" update-mime-database "$usr/share/mime"
cp examples/L_example "$stage/L_example"
cp examples/L_example "$stage/puzzle"
printf 'notes\n' >"$stage/notes"
check "a puzzle file is known by its name" puzzle_type_is "$stage/L_example" yes
check "a puzzle file is known by its first bytes" puzzle_type_is "$stage/puzzle" yes
check "other files are no puzzles" puzzle_type_is "$stage/notes" no

check "the staged lum runs" output_is "lum 1" "$usr/bin/lum" -platform offscreen --version
check "the staged lum-cli runs" "$usr/bin/lum-cli" solve "$stage/L_example"
check "the staged lum-cli loads no Qt library" needs_no_qt "$usr/bin/lum-cli"
check "the installed graded examples have exactly one solution each" \
    "$usr/bin/lum-cli" count "$usr"/share/lum/examples/L_*_easy "$usr"/share/lum/examples/L_*_medium \
    "$usr"/share/lum/examples/L_*_hard
check "the staged lum-cli draws without a display" env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    "$usr/bin/lum-cli" render "$stage/L_example" --solution -o "$stage/L_example.png"

check "the package builds" cpack -G DEB --config "$build/CPackConfig.cmake" -B "$stage/package"
deb=$(echo "$stage"/package/lum_*.deb)
check "the package holds the same files" diff -u packaging/installed_files.txt <(files_in_package "$deb")
check "lintian finds no error in the package" lintian --fail-on error "$deb"
check "the package declares its dependencies" package_depends_on "$deb" libc6 libqt6widgets6 libqt6svg6 libqt6printsupport6 libqt6sql6 libqt6sql6-sqlite qt6-qpa-plugins fonts-liberation
echo "install: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
