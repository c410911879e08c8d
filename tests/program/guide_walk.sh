#!/usr/bin/env bash
# A new player walks the four steps of the first-run guide by pressing each step's Next button
# where the state dump says it is, at portrait and landscape sizes: every step shows its card and
# button whole on the screen, the card inside the board's column and clear of the control it
# explains, and the last press ends the guide.
set -euo pipefail
pegdrop=$1
here=$(dirname "$0")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail=0
for size in 1080x1920 1080x2400 720x1600 1080x1350 1440x1080 1920x1080 1366x768 2400x1080; do
  run() { "$pegdrop" --headless --seed 1 --size "$size" --settings "$here/loopback_settings.json" --data-dir "$dir/$size-$1" "${@:2}" 2>/dev/null; }
  # Where the buttons are, from a first look at the guide.
  run probe --seconds 3 --dump-state | tail -n 1 >"$dir/$size-probe.json"
  python3 - "$dir/$size-probe.json" >"$dir/$size.script" <<'PY'
import json, sys
steps = json.load(open(sys.argv[1]))["guide"]["steps"]
t = 3.0
for step in steps:
    x, y, w, h = step["next"]
    print(f"{t:.1f} dump")
    print(f"{t + 0.1:.1f} tap {round(x + w / 2)} {round(y + h / 2)}")
    t += 0.6
print(f"{t:.1f} dump")
print(f"{t + 0.1:.1f} quit")
PY
  run walk --script "$dir/$size.script" >"$dir/$size-walk.txt"
  python3 - "$dir/$size-walk.txt" "$size" <<'PY' || fail=1
import json, sys
size = sys.argv[2]
w, h = map(int, size.split("x"))
dumps = [json.loads(l)["guide"] for l in open(sys.argv[1], encoding="utf-8") if l.startswith("{")]
problems = []
def inside(rect):
    x, y, rw, rh = rect
    return rw > 0 and rh > 0 and x >= -0.5 and y >= -0.5 and x + rw <= w + 0.5 and y + rh <= h + 0.5
# The board's column: the whole width on screens narrower than 9:16, else 9/16 of the height.
column = min(w, h * 9 / 16)
def in_column(rect):
    return rect[0] >= (w - column) / 2 - 0.5 and rect[0] + rect[2] <= (w + column) / 2 + 0.5
def overlap(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]
shown = [d["shown"] for d in dumps]
if shown != [0, 1, 2, 3, -1]: problems.append(f"steps shown {shown}, expected [0, 1, 2, 3, -1]")
for d in dumps:
    i = d["shown"]
    if i < 0: continue
    step = d["steps"][i]
    for part in ("card", "next"):
        if not inside(step[part]): problems.append(f"step {i + 1}: {part} at {[round(v) for v in step[part]]}")
    if not in_column(step["card"]): problems.append(f"step {i + 1}: the card {[round(v) for v in step['card']]} is wider than the board's column")
    if d.get("cutout") and overlap(step["card"], d["cutout"]):
        problems.append(f"step {i + 1}: the card {[round(v) for v in step['card']]} covers the cut-out {[round(v) for v in d['cutout']]}")
if problems:
    print(f"{size}: " + "; ".join(problems)); sys.exit(1)
print(f"{size}: the four steps walked, every card on screen, in the column and clear of its control")
PY
done
exit $fail
