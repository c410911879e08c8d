#!/usr/bin/env bash
# Damaged preferences and scripts are reported by name and never stop the game. (A settings file
# that does not read is a wrong start, exit code 2: command_line.sh.)
set -euo pipefail
pegdrop=$1
here=$(dirname "$0")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf '{"boot_up_times": ' > "$dir/prefs.json"
printf '0.5 tap 100\n1 fly 1 2\nnonsense\n1 tap 1 2 3\n-1 up\n1.5 quit\n' > "$dir/script.txt"
"$pegdrop" --headless --data-dir "$dir" --settings "$here/loopback_settings.json" --script "$dir/script.txt" --dump-state \
  > "$dir/out.txt" 2> "$dir/err.txt" || { echo "the game stopped"; cat "$dir/err.txt"; exit 1; }
grep -q 'prefs.json is damaged' "$dir/err.txt" || { echo "no line about the damaged preferences"; cat "$dir/err.txt"; exit 1; }
grep -q 'script.txt:1: "tap" needs X and Y' "$dir/err.txt" || { echo "no line about script line 1"; cat "$dir/err.txt"; exit 1; }
grep -q 'script.txt:2: unknown verb "fly"' "$dir/err.txt" || { echo "no line about script line 2"; exit 1; }
grep -q 'script.txt:3: expected a time' "$dir/err.txt" || { echo "no line about script line 3"; exit 1; }
grep -q 'script.txt:4: "tap" takes no more than its arguments, found "3"' "$dir/err.txt" || { echo "no line about script line 4"; exit 1; }
grep -q 'script.txt:5: the time -1 is before the start' "$dir/err.txt" || { echo "no line about script line 5"; exit 1; }
python3 -c 'import json,sys; d=json.loads(open(sys.argv[1]).read().splitlines()[-1]); assert d["bootUpTimes"] == 1, d' "$dir/out.txt"
echo "bad input reported, game went on"
