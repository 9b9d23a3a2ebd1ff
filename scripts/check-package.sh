#!/usr/bin/env bash
# Checks the package that scripts/package.sh built, as a user would meet it:
# lintian, then an installation with apt-get, the installed desktop entry and
# metadata, and the installed telvo-export on the demo data, whose export must
# match the build's byte for byte. A package that was not installed before is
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
work=$(mktemp -d)
clean_up() {
    rm -rf "$work"
    if [[ $installed_before == no ]]; then
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -q telvo-view >/dev/null
    fi
}
trap clean_up EXIT

echo "== apt-get install ./$package"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "./$package"

echo "== the installed desktop entry and metadata"
desktop-file-validate /usr/share/applications/telvo-view.desktop
appstreamcli validate --no-net /usr/share/metainfo/*.telvoview.metainfo.xml
for size in 16 32 48 64 128 256; do
    test -f "/usr/share/icons/hicolor/${size}x${size}/apps/telvo-view.png"
done
test -f /usr/share/icons/hicolor/scalable/apps/telvo-view.svg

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
