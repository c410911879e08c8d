#!/usr/bin/env bash
# On screens from 4:3 to 21:9, portrait and landscape, every box, both walls and every counter and
# button of the game window lie whole on the screen, as the state dump reports them.
set -euo pipefail
pegdrop=$1
here=$(dirname "$0")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail=0
for size in 1080x1920 1080x2340 720x1600 1440x1080 1080x1350 1536x2048 2560x1080 1080x2520; do
  "$pegdrop" --headless --seconds 6 --size "$size" --data-dir "$dir/$size" --settings "$here/loopback_settings.json" \
    --dump-state 2>/dev/null | tail -n 1 >"$dir/$size.json"
  python3 - "$dir/$size.json" "$size" <<'PY' || fail=1
import json, sys
game = json.load(open(sys.argv[1]))["game"]
layout = game["layout"]
w, h = layout["screen"]
problems = []
def check(name, rect):
    if rect is None:
        problems.append(f"{name}: no rectangle"); return
    x, y, rw, rh = rect
    if rw <= 0 or rh <= 0 or x < -0.5 or y < -0.5 or x + rw > w + 0.5 or y + rh > h + 0.5:
        problems.append(f"{name} at {[round(v) for v in rect]}")
if len(layout.get("boxes", [])) != 9: problems.append(f"{len(layout.get('boxes', []))} boxes")
for i, rect in enumerate(layout.get("boxes", [])): check(f"box {i}", rect)
for i, rect in enumerate(layout.get("walls", [])): check(f"wall {i}", rect)
for name in ("top/coin", "top/dollar", "top/settingBtn", "ballCount", "cleanBoardBtn", "anBoxLightBtn"):
    if name not in layout.get("controls", {}): problems.append(f"{name} missing")
for name, rect in layout.get("controls", {}).items(): check(name, rect)
if problems:
    print(f"{sys.argv[2]}: cut off or missing: " + "; ".join(problems)); sys.exit(1)
print(f"{sys.argv[2]}: all on screen")
PY
done
exit $fail
