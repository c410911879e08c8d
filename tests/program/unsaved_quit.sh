#!/usr/bin/env bash
# Quitting while the disk still refuses the player's record: a headless run says what is not saved
# and exits 4 (the README's exit-code table); once the disk takes the file again, the same play
# exits 0 with the record on disk.
set -euo pipefail
pegdrop=$1
here=$(dirname "$0")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
common=(--headless --size 1080x1920 --settings "$here/loopback_settings.json" --data-dir "$dir/data")
play=(--script "$here/crash_play.script" --seconds 5)
"$pegdrop" "${common[@]}" --frames 60 >/dev/null 2>"$dir/first.log"
record="$dir/data/json/Profile_1"
[ -s "$record" ] || { echo "the first start wrote no player record"; exit 1; }
before=$(cat "$record")
# A folder where the record's temporary file must go: the disk refuses every new text of it.
mkdir "$record.tmp"
rc=0
"$pegdrop" "${common[@]}" "${play[@]}" >/dev/null 2>"$dir/full.log" || rc=$?
[ "$rc" = 4 ] || { echo "quitting with the player's record unsaved exited $rc, not 4:"; tail -3 "$dir/full.log"; exit 1; }
grep -q "files not saved" "$dir/full.log" || { echo "the run did not say what was not saved:"; tail -3 "$dir/full.log"; exit 1; }
[ "$(cat "$record")" = "$before" ] || { echo "the refused record changed on disk"; exit 1; }
rmdir "$record.tmp"
rc=0
"$pegdrop" "${common[@]}" "${play[@]}" >/dev/null 2>"$dir/free.log" || rc=$?
[ "$rc" = 0 ] || { echo "with the disk taking the files again the run exited $rc:"; tail -3 "$dir/free.log"; exit 1; }
[ "$(cat "$record")" != "$before" ] || { echo "the play saved nothing to the player's record"; exit 1; }
echo "unsaved at quit: exit 4 and told; saved again: exit 0"
