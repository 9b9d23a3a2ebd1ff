#!/usr/bin/env bash
# Checks the package that scripts/package.sh built, as a user would meet it:
# lintian, then an installation with apt-get, the installed desktop entry and
# metadata, the programs' --version and --help, the manual pages through man,
# and the installed telvo-export on the demo data, whose export must match the
# build's byte for byte. A package that was not installed before is
# removed again at the end, so the machine stays as it was.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/as-root.sh

packages=(build/telvo-view_*.deb)
if [[ ${#packages[@]} -ne 1 || ! -f ${packages[0]} ]]; then
    echo "check-package: expected one build/telvo-view_*.deb (run scripts/package.sh)" >&2
    exit 1
fi
package=${packages[0]}

echo "== lintian $package"
lintian --fail-on error --display-info "$package"

installed_before=no
if dpkg-query -W -f='${Status}' telvo-view 2>/dev/null | grep -q "install ok installed"; then
    installed_before=yes
fi
# Waits for another apt-get or dpkg that holds the lock, rather than failing.
apt_get() {
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 "$@"
}
work=$(mktemp -d)
clean_up() {
    rm -rf "$work"
    if [[ $installed_before == no ]]; then
        apt_get remove -y -q telvo-view >/dev/null
    fi
}
trap clean_up EXIT

echo "== apt-get install ./$package"
apt_get install -y -q "./$package"

echo "== the installed desktop entry and metadata"
desktop-file-validate /usr/share/applications/telvo-view.desktop
appstreamcli validate --no-net /usr/share/metainfo/*.telvoview.metainfo.xml
for size in 16 32 48 64 128 256; do
    test -f "/usr/share/icons/hicolor/${size}x${size}/apps/telvo-view.png"
done
test -f /usr/share/icons/hicolor/scalable/apps/telvo-view.svg

echo "== the installed programs' --version and --help"
version=$(dpkg-deb -f "$package" Version)
test "$(/usr/bin/telvo-export --version)" = "telvo-export $version"
test "$(/usr/bin/telvo-view --version)" = "telvo-view $version"
/usr/bin/telvo-export --help | grep -q "^Usage: telvo-export"
/usr/bin/telvo-view --help | grep -q "^Usage: telvo-view"

echo "== the installed manual pages"
read_manual() { # PROGRAM
    man -P cat "$1"
}
if [[ ! -e /usr/share/man/man1/telvo-export.1.gz ]]; then
    # Minimal images tell dpkg to leave manual pages out; then the pages are
    # read from the package itself, and only when that is the reason.
    if ! grep -qsE '^path-exclude[= ]/usr/share/man' /etc/dpkg/dpkg.cfg.d/*; then
        echo "check-package: the manual pages were not installed" >&2
        exit 1
    fi
    echo "check-package: dpkg leaves out manual pages here (/etc/dpkg/dpkg.cfg.d); reading them from the package"
    dpkg-deb --fsys-tarfile "$package" | tar -x -C "$work" ./usr/share/man
    read_manual() {
        man -P cat -l "$work/usr/share/man/man1/$1.1.gz"
    }
fi
for program in telvo-export telvo-view; do
    page=$(read_manual "$program")
    for text in "$program" "--settings" "--version" "EXIT STATUS|Exit status" "EXAMPLE"; do
        if ! grep -qE -e "$text" <<<"$page"; then
            echo "check-package: man $program shows no \"$text\"" >&2
            exit 1
        fi
    done
done

echo "== the installed telvo-export on the demo data"
build/tools/telvo-demo-data --out "$work/demo" >/dev/null
today=$(date +%d-%m-%Y)
export_week() { # EXPORTER NAME
    "$1" week --settings "$work/demo/Telvo_View.ini" --today "$today" \
        --row "$today|Main Entrance|0" --row "$today|Garden Shop|0" \
        -o "$work/$2.exp" --pdf "$work/$2.pdf"
}
export_week /usr/bin/telvo-export installed
export_week build/app/telvo-export built
cmp "$work/installed.exp" "$work/built.exp"
test -s "$work/installed.pdf"
echo "check-package: /usr/bin/telvo-export wrote the week view, the same bytes as the build's"
