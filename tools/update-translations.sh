#!/bin/bash
# Extracts every translatable text of the program into the translation files.
#   tools/update-translations.sh              updates translations/tarvix_de.ts, _fr.ts, _es.ts
#   tools/update-translations.sh FILE.ts...   writes the texts into these files instead
# The folders read are listed in translations/sources.lst. Texts gone from the sources are
# dropped (-no-obsolete) and no source locations are kept (-locations none): a file changes only
# when a text does, never because code moved. LUPDATE names another lupdate than Qt 6's.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-$(qtpaths6 --query QT_HOST_BINS 2>/dev/null || echo /usr/lib/qt6/bin)/lupdate}
targets=()
for ts in "$@"; do
    targets+=("$(realpath -m "$ts")")
done
if [ ${#targets[@]} -eq 0 ]; then
    targets=("$root"/translations/tarvix_{de,fr,es}.ts)
fi
mapfile -t folders < <(sed -e '/^#/d' -e '/^$/d' "$root/translations/sources.lst")
cd "$root"
exec "$lupdate" -silent -no-obsolete -locations none -extensions cpp,h,ui -I "$root" "${folders[@]}" -ts "${targets[@]}"
