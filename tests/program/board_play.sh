#!/usr/bin/env bash
# A scripted play of two minutes on closed loopback addresses (holds and taps across the board,
# the first spin is the 777 round): the player record's balls, coins and dollars match the drops
# and payouts the run logged, no ball is left on the board, "fist_rotate" is stored after the
# first spin, and a second run of the same seed and script logs the same lines.
set -euo pipefail
pegdrop=$1
here=$(dirname "$0")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
play() {
  mkdir -p "$dir/$1"
  SPDLOG_LEVEL=debug "$pegdrop" --headless --seed 1 --size 1080x1920 --settings "$here/loopback_settings.json" \
    --script "$here/board_play.script" --data-dir "$dir/$1" >"$dir/$1.txt" 2>&1
}
play first
play second
python3 - "$dir/first.txt" "$dir/first/prefs.json" "$dir/second.txt" <<'PY'
import json, re, sys
def lines(path):
    # Without the wall-clock stamp that starts each log line, and without the start-up milestones,
    # which tell times.
    stripped = [re.sub(r"^\[[\d:.]+\] ", "", l) for l in open(path, encoding="utf-8").read().splitlines()]
    return [l for l in stripped if not l.startswith("[debug] start-up: ")]
out = lines(sys.argv[1])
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
missing = sorted({l.split(": ", 1)[1] for l in out if "音效不存在" in l})
if missing: fail.append(f"sounds missing: {missing}")
if out != lines(sys.argv[3]): fail.append("a second run of the same seed and script logged other lines")
if fail:
    print("\n".join(fail)); sys.exit(1)
print(f"{len(drops)} drops, {coins} coins, {dollars:.2f} dollars, {len(spins)} spins")
PY
