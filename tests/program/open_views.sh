#!/usr/bin/env bash
# A scripted play through the window's buttons: the state dump lists the views a player sees
# (bottom to top) after each step, and the sound switch tapped in the settings is kept.
set -euo pipefail
pegdrop=$1
here=$(dirname "$0")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# A returning player: the first-run guide does not cover the window.
mkdir -p "$dir/data"
echo '{"isGuideReset": {"int": 1}}' >"$dir/data/prefs.json"
"$pegdrop" --headless --seed 1 --size 1080x1920 --settings "$here/loopback_settings.json" \
  --script "$here/open_views.script" --data-dir "$dir/data" >"$dir/out.txt" 2>"$dir/log.txt"
python3 - "$dir/out.txt" "$dir/data/prefs.json" <<'PY'
import json, sys
dumps = [json.loads(l)["views"] for l in open(sys.argv[1], encoding="utf-8") if l.startswith("{")]
want = [["SettingView"], [], ["TipsView"], ["TipsView", "ExitView"]]
fail = []
if dumps != want: fail.append(f"views {dumps}, expected {want}")
prefs = json.load(open(sys.argv[2]))
if prefs.get("sound") != {"int": 0}: fail.append(f"sound is {prefs.get('sound')!r} after the switch was tapped off")
if fail:
    print("\n".join(fail)); sys.exit(1)
print("views", dumps)
PY
