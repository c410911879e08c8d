#!/usr/bin/env bash
# Two headless starts in one data folder count 1 then 2, and the preferences file keeps the count.
set -euo pipefail
pegdrop=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
here=$(dirname "$0")
count() { "$pegdrop" --headless --frames 120 --data-dir "$dir" --settings "$here/loopback_settings.json" --dump-state | tail -n 1 | python3 -c 'import json,sys; print(json.load(sys.stdin)["bootUpTimes"])'; }
first=$(count)
second=$(count)
[ "$first" = 1 ] || { echo "first start counted $first"; exit 1; }
[ "$second" = 2 ] || { echo "second start counted $second"; exit 1; }
grep -q '"boot_up_times"' "$dir/prefs.json" || { echo "prefs.json lacks boot_up_times"; exit 1; }
echo "boot counter: 1 then 2"
