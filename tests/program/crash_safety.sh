#!/usr/bin/env bash
# Kills a crediting headless play with SIGKILL at random moments, again and again on one data
# folder. After every kill each record file and the preferences file must parse, and the next
# start must hold every value the files had when the process died; across the kills the coins
# never go back.
set -euo pipefail
pegdrop=$1
kills=${2:-20}
here=$(dirname "$0")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
RANDOM=12345  # the same schedule of kills on every run
common=(--headless --size 1080x1920 --settings "$here/loopback_settings.json" --data-dir "$dir/data")
for ((i = 1; i <= kills; i++)); do
  # Started directly (no function, no subshell), so that the kill reaches the game itself.
  "$pegdrop" "${common[@]}" --seed "$i" --script "$here/crash_play.script" >/dev/null 2>"$dir/play.log" &
  pid=$!
  sleep "$((RANDOM % 3)).$((RANDOM % 10))$((RANDOM % 10))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  # What the files hold at the moment of death, then what the next start makes of them.
  python3 - "$dir/data" >"$dir/files.json" <<'PY'
import json, os, sys
data = sys.argv[1]
files = [os.path.join(data, "json", n) for n in sorted(os.listdir(os.path.join(data, "json")))
         if not n.endswith(".tmp")] if os.path.isdir(os.path.join(data, "json")) else []
if os.path.exists(os.path.join(data, "prefs.json")): files.append(os.path.join(data, "prefs.json"))
values = {}
for f in files:
    try:
        values[os.path.basename(f)] = json.load(open(f, encoding="utf-8"))
    except ValueError as e:
        sys.exit(f"{f} does not parse after a kill: {e}")
print(json.dumps(values))
PY
  "$pegdrop" "${common[@]}" --frames 60 --dump-state >"$dir/start.txt" 2>"$dir/start.log"
  python3 - "$dir/files.json" "$dir/start.txt" "$dir/start.log" "$dir/coins" "$i" <<'PY'
import json, sys
files = json.load(open(sys.argv[1]))
log = open(sys.argv[3], encoding="utf-8").read()
if "is damaged" in log: sys.exit("a file was damaged after kill " + sys.argv[5] + ":\n" + log)
profile = files.get("Profile_1")
if profile is None: sys.exit(0)  # killed before the first start wrote its records
dump = json.loads([l for l in open(sys.argv[2]).read().splitlines() if l.startswith("{")][-1])["profile"]
for key in ("coin", "dollar", "adsCount", "amazonCard", "userId"):
    if dump[key] != profile[key]:
        sys.exit(f"kill {sys.argv[5]}: {key} is {dump[key]} at the next start, the file held {profile[key]}")
if dump["version"] < profile["version"]: sys.exit(f"kill {sys.argv[5]}: version went back")
try:
    last = int(open(sys.argv[4]).read())
except FileNotFoundError:
    last = 0
if profile["coin"] < last: sys.exit(f"kill {sys.argv[5]}: coins went back from {last} to {profile['coin']}")
open(sys.argv[4], "w").write(str(profile["coin"]))
PY
done
coins=$(cat "$dir/coins" 2>/dev/null || echo 0)
[ "$coins" -gt 0 ] || { echo "no coin was credited in $kills plays: the kills tested nothing"; exit 1; }
echo "$kills kills, every file parsed and the next start kept them; $coins coins at the end"
