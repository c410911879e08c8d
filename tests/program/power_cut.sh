#!/usr/bin/env bash
# Power cuts: the data folder lives on a loop-mounted ext4 image; a crediting headless play is
# killed at a moment and the image copied at once, which is the disk as a power cut would leave
# it (what the game wrote but no sync carried to the disk is not in it). The next start runs on
# that copy. No start may call a file damaged, and the player's record, once it exists, is never
# empty. Needs root and loop devices; elsewhere it is skipped with a message.
set -euo pipefail
pegdrop=$1
cuts=${2:-8}
here=$(dirname "$0")
skip() { echo "skipped: $*"; exit 77; }
[ "$(id -u)" = 0 ] || skip "mounting a disk image needs root"
command -v mkfs.ext4 >/dev/null || skip "mkfs.ext4 is not installed"
dir=$(mktemp -d)
mnt="$dir/mnt"
mkdir -p "$mnt"
trap 'umount "$mnt" 2>/dev/null || true; rm -rf "$dir"' EXIT
truncate -s 64M "$dir/disk.img"
mkfs.ext4 -q -F "$dir/disk.img"
# A long commit interval: only the game's own syncs carry anything to the image.
mount -o loop,commit=60 "$dir/disk.img" "$mnt" 2>"$dir/mount.log" || skip "cannot loop-mount an image here: $(cat "$dir/mount.log")"
RANDOM=2718
empty=0
common=(--headless --size 1080x1920 --settings "$here/loopback_settings.json" --data-dir "$mnt/data")
for ((i = 1; i <= cuts; i++)); do
  profile="$mnt/data/json/Profile_1"
  if [ -e "$profile" ] && [ ! -s "$profile" ]; then echo "cut $((i - 1)): the player's record came back empty"; exit 1; fi
  "$pegdrop" "${common[@]}" --seed "$i" --script "$here/crash_play.script" >/dev/null 2>"$dir/play.log" &
  pid=$!
  sleep "$((RANDOM % 2)).$((RANDOM % 10))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  cp --sparse=always "$dir/disk.img" "$dir/cut.img"
  empty=$((empty + $(grep -c "is empty" "$dir/play.log" || true)))
  if grep -q "is damaged" "$dir/play.log"; then
    echo "start $i after cut $((i - 1)) called files damaged:"; grep "is damaged" "$dir/play.log" | head -5; exit 1
  fi
  # What was not synced is lost as at a cut: the folder is mounted again from the copy.
  umount "$mnt"
  mv "$dir/cut.img" "$dir/disk.img"
  mount -o loop,commit=60 "$dir/disk.img" "$mnt"
done
"$pegdrop" "${common[@]}" --frames 60 >/dev/null 2>"$dir/play.log"
if grep -q "is damaged" "$dir/play.log"; then echo "the start after the last cut called files damaged"; exit 1; fi
aside=$(find "$mnt/data" -name '*.damaged*' | wc -l)
[ "$aside" = 0 ] || { echo "$aside files were set aside as damaged"; exit 1; }
empty=$((empty + $(grep -c "is empty" "$dir/play.log" || true)))
echo "$cuts cuts: no file was called damaged, the player's record was never empty; $empty empty files made again"
