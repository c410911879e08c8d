#!/usr/bin/env bash
# The window under a virtual display with a window manager: it opens where window.json says, full
# screen when it says so, and three starts and quits in a row keep the same placement (a window
# placed by its frame but read by its inside would creep down by its title bar at every start).
# Skipped (77) without Xvfb, openbox and xdotool.
set -euo pipefail
pegdrop=$1
source "$(dirname "$0")/virtual_desktop.sh"
dir=$desktop_dir
mkdir "$dir/data"
run() {  # plays a few seconds, then quits as the desktop asks a program to
  "$pegdrop" --data-dir "$dir/data" >"$dir/log.txt" 2>&1 & local game=$!
  sleep 5
  geometry=$(xdotool search --name '^pegdrop$' getwindowgeometry 2>/dev/null | tr -s ' \n' ' ')
  kill -TERM "$game"
  wait "$game"
}
echo '{"x": 100, "y": 60, "width": 600, "height": 900, "fullScreen": true}' >"$dir/data/window.json"
run
case "$geometry" in *"Geometry: 1920x1080"*) ;; *) echo "not full screen: $geometry"; exit 1 ;; esac
python3 -c 'import json,sys; p=json.load(open(sys.argv[1])); p["fullScreen"]=False; json.dump(p,open(sys.argv[1],"w"))' "$dir/data/window.json"
for i in 1 2 3; do
  run
  placement=$(python3 -c 'import json,sys; p=json.load(open(sys.argv[1])); print(p["x"],p["y"],p["width"],p["height"],p["fullScreen"])' "$dir/data/window.json")
  [ "$placement" = "100 60 600 900 False" ] || { echo "start $i left the placement at $placement ($geometry)"; exit 1; }
done
echo "full screen restored; the window stayed at 100,60 600x900 over three starts"
