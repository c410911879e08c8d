#!/usr/bin/env bash
# On screens from 4:3 to 21:9, portrait and landscape, every box, both walls and every counter and
# button of the game window lie whole on the screen, as the state dump reports them; the golden
# rails of the frame drawn on the background run inside the walls' rectangles, and the window's
# top bar ends above the ball counter.
set -euo pipefail
pegdrop=$1
here=$(dirname "$0")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail=0
for size in 1080x1920 1080x2340 1080x2400 720x1600 1440x1080 1920x1080 1080x1350 1536x2048 2560x1080 1080x2520; do
  # A returning player: the first-run guide does not cover the board.
  mkdir -p "$dir/$size"
  echo '{"isGuideReset": {"int": 1}}' >"$dir/$size/prefs.json"
  "$pegdrop" --headless --seconds 6 --size "$size" --data-dir "$dir/$size" --settings "$here/loopback_settings.json" \
    --screenshot "$dir/$size.png" --dump-state 2>/dev/null | tail -n 1 >"$dir/$size.json"
  python3 - "$dir/$size.json" "$size" "$dir/$size.png" "$here" <<'PY' || fail=1
import json, sys
sys.path.insert(0, sys.argv[4])
import png_pixels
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
controls = layout.get("controls", {})
for name in ("top", "top/coin", "top/dollar", "top/settingBtn", "ballCount", "cleanBoardBtn", "anBoxLightBtn"):
    if name not in controls: problems.append(f"{name} missing")
for name, rect in controls.items(): check(name, rect)
# The top bar's lower edge lies above the ball counter under it.
if "top" in controls and "ballCount" in controls:
    bar_bottom = controls["top"][1] + controls["top"][3]
    if bar_bottom > controls["ballCount"][1] + 0.5:
        problems.append(f"the top bar ends at y {round(bar_bottom)}, under the top of the ball counter at {round(controls['ballCount'][1])}")
# The frame's golden rails, as drawn: at three heights along the walls, the outermost golden
# pixels of the row lie inside the left and the right wall.
picture = png_pixels.read(sys.argv[3])
def golden(rgb):
    r, g, b = rgb
    return r > 200 and g > 150 and b < 130
walls = layout.get("walls", [])
if len(walls) == 2:
    left, right = sorted(walls)
    for share in (0.3, 0.5, 0.7):
        y = int(left[1] + left[3] * share)
        if not 0 <= y < picture.height: continue
        xs = [x for x in range(picture.width) if golden(picture.rgb(x, y))]
        if not xs:
            problems.append(f"no frame rail drawn in row {y}"); continue
        if not left[0] - 1 <= xs[0] <= left[0] + left[2] + 1:
            problems.append(f"row {y}: the left rail is drawn at x {xs[0]}, the left wall spans {round(left[0])}..{round(left[0] + left[2])}")
        if not right[0] - 1 <= xs[-1] <= right[0] + right[2] + 1:
            problems.append(f"row {y}: the right rail is drawn at x {xs[-1]}, the right wall spans {round(right[0])}..{round(right[0] + right[2])}")
else:
    problems.append(f"{len(walls)} walls")
if problems:
    print(f"{sys.argv[2]}: " + "; ".join(problems)); sys.exit(1)
print(f"{sys.argv[2]}: all on screen, the frame on the walls")
PY
done
exit $fail
