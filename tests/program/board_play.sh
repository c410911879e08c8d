#!/usr/bin/env bash
# A scripted play of two minutes (holds and taps across the board, the first spin is the 777
# round): the player record's balls, coins and dollars match the drops and payouts the run
# logged, no ball is left on the board, and "fist_rotate" is stored after the first spin.
set -euo pipefail
pegdrop=$1
here=$(dirname "$0")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$pegdrop" --headless --seed 1 --size 1080x1920 --script "$here/board_play.script" --data-dir "$dir" >"$dir/out.txt" 2>&1
python3 - "$dir/out.txt" "$dir/prefs.json" <<'PY'
import json, re, sys
out = open(sys.argv[1], encoding="utf-8").read().splitlines()
dump = json.loads([l for l in out if l.startswith("{")][-1])
drops = [int(m.group(1)) for l in out if (m := re.search(r"drop at x -?[\d.]+: (\d+) balls left", l))]
coins = sum(int(m.group(1)) for l in out if (m := re.search(r"credit (\d+) coins", l)))
dollars = sum(float(m.group(1)) for l in out if (m := re.search(r"credit ([\d.]+) dollars", l)))
spins = [l for l in out if "wheel stopped on cell" in l]
profile, game = dump["profile"], dump["game"]
fail = []
if not drops: fail.append("no ball was dropped")
if len(drops) >= 50: fail.append(f"{len(drops)} drops: the refill would change the count")
if profile["dragBallCount"] != 100 - len(drops) or drops[-1] != profile["dragBallCount"]:
    fail.append(f"balls {profile['dragBallCount']} after {len(drops)} drops from 100")
if profile["coin"] != coins: fail.append(f"coins {profile['coin']}, credited {coins}")
if abs(profile["dollar"] - dollars) > 0.005: fail.append(f"dollars {profile['dollar']}, credited {dollars:.2f}")
if not spins or not spins[0].endswith("cell 0"): fail.append(f"first spin: {spins[:1]}")
if game["balls"] != 0: fail.append(f"{game['balls']} balls still on the board")
prefs = json.load(open(sys.argv[2]))
if "fist_rotate" not in json.dumps(prefs): fail.append("fist_rotate not stored")
if fail:
    print("\n".join(fail)); sys.exit(1)
print(f"{len(drops)} drops, {coins} coins, {dollars:.2f} dollars, {len(spins)} spins")
PY
