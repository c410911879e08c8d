#!/usr/bin/env bash
# One game per data folder: while a game plays with a folder, a second start on it says so and exits
# with 1; once the first is killed (SIGKILL, no clean-up of its own)
# the folder is free again.
set -euo pipefail
pegdrop=$1
dir=$(mktemp -d)
holder=
trap '[ -n "$holder" ] && kill -9 "$holder" 2>/dev/null; rm -rf "$dir"' EXIT
mkdir "$dir/data"
"$pegdrop" --headless --seconds 10000000 --data-dir "$dir/data" >/dev/null 2>"$dir/holder.txt" &
holder=$!
# The holder is playing once it has written its preferences.
for _ in $(seq 100); do
  [ -s "$dir/data/prefs.json" ] && break
  sleep 0.1
done
set +e
"$pegdrop" --headless --frames 60 --data-dir "$dir/data" >/dev/null 2>"$dir/second.txt"
second=$?
set -e
if [ "$second" -ne 1 ] || ! grep -q "another pegdrop is already playing with the data folder" "$dir/second.txt"; then
  echo "a second start on a folder in use exited $second:"; cat "$dir/second.txt"; exit 1
fi
kill -9 "$holder"
wait "$holder" 2>/dev/null || true
holder=
"$pegdrop" --headless --frames 60 --data-dir "$dir/data" >/dev/null 2>"$dir/third.txt" || {
  echo "the folder stayed locked after its holder was killed:"; cat "$dir/third.txt"; exit 1; }
echo "second start refused with 1; the killed holder's lock was released"
