#!/usr/bin/env bash
# A folder of src/ includes only folders before it in this list, and the rules never include what needs a window.
set -euo pipefail
usage="usage: tools/check_includes.sh, which takes no arguments"
[[ $* == --help || $* == -h ]] && { echo "$usage"; exit 0; }
(($# == 0)) || { echo "$usage" >&2; exit 2; }
cd "$(dirname "$0")/../src"
rooms=(platform framework remote_api players mission_data simulation widgets game front_end editor app)
windowless=6

status=0
refuse() { # FOLDER PATTERN REASON [GREP OPTION...]
    if [[ -d $1 ]] && grep -rnE "${@:4}" "$2" "$1"; then
        echo "error: $1 $3" >&2
        status=1
    fi
}

for i in "${!rooms[@]}"; do
    room=${rooms[i]}
    later=$(IFS='|'; echo "${rooms[*]:i+1}")
    refuse "$room" "^#include [\"<](\.\.${later:+|$later})/" "includes a folder that comes after it"
    [[ -z $later ]] || refuse "$room" "^import Hexharbour\.(${later//_/})\b" "imports a module that comes after it" -i
    if ((i < windowless)); then
        refuse "$room" '^#include ("platform/quick/|<(QtGui|QtQml|QtQuick|QQml|QQuick|QGui))' "must not need a window" \
            --exclude-dir=quick
    fi
done
for folder in */; do
    [[ " ${rooms[*]} " == *" ${folder%/} "* ]] || { echo "error: $folder has no place in the order" >&2; status=1; }
done
exit $status
