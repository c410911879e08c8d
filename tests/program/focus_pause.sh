#!/usr/bin/env bash
# The window losing the focus to another window pauses the game (as a phone app in the background),
# and getting it back resumes it: the log tells both, in that order. Skipped (77) without Xvfb,
# openbox and xdotool.
set -euo pipefail
pegdrop=$1
source "$(dirname "$0")/virtual_desktop.sh"
dir=$desktop_dir
"$pegdrop" --data-dir "$dir/data" >"$dir/log.txt" 2>&1 & game=$!
desktop_pids+=($game)
sleep 6
detached xmessage -name other "another window takes the focus"
other=$!
sleep 2
kill "$other"
sleep 2
xdotool search --name '^pegdrop$' windowactivate 2>/dev/null || true
sleep 2
kill -TERM "$game"
wait "$game" || true
lines=$(grep -E "the game pauses|the game goes on" "$dir/log.txt" | sed -E 's/^\[[^]]*\] \[[a-z]+\] //' | uniq | tr '\n' '|')
case "$lines" in
  "the window is hidden or lost the focus: the game pauses|the window is back: the game goes on|"*) echo "paused and resumed" ;;
  *) echo "focus loss did not pause and resume the game: ${lines:-nothing logged}"; exit 1 ;;
esac
