#!/usr/bin/env bash
# The game and its tools installed under a prefix, the prefix moved elsewhere and the source and
# build asset folders hidden: the programs find everything beside themselves. A headless play drops
# balls that pay (coins or cents), and the table tool checks the installed tables. Skipped (77) where no mount
# namespace can be made to hide the build's folders.
set -euo pipefail
cmake=$1 build=$2 source=$3
here=$(dirname "$0")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
if ! unshare --mount --map-root-user true 2>/dev/null; then
  echo "no mount namespace here (unshare --mount --map-root-user): the installed tree is not tried"
  exit 77
fi
"$cmake" --install "$build" --prefix "$dir/prefix" --strip >/dev/null
mv "$dir/prefix" "$dir/moved"
cat >"$dir/play.script" <<'SCRIPT'
3.00 down 300 620
4.00 up
6.00 down 780 620
7.00 up
20.00 dump
20.10 quit
SCRIPT
unshare --mount --map-root-user bash -s "$dir" "$source" "$build" "$here" <<'INNER'
set -euo pipefail
dir=$1 source=$2 build=$3 here=$4
cp "$here/loopback_settings.json" "$dir/settings.json"
mount -t tmpfs none "$source/assets"
mount -t tmpfs none "$source/tables"
mount -t tmpfs none "$build/generated-assets"
"$dir/moved/games/pegdrop" --headless --seed 3 --settings "$dir/settings.json" --script "$dir/play.script" \
  --data-dir "$dir/data" >"$dir/out.txt" 2>"$dir/log.txt"
"$dir/moved/bin/pegdrop-tables" check "$dir/moved/share/pegdrop/tables" >"$dir/check.txt"
"$dir/moved/bin/pegdrop-tables" --version >>"$dir/check.txt"
INNER
python3 - "$dir" <<'PY'
import json, sys
d = sys.argv[1]
dump = json.loads([l for l in open(f"{d}/out.txt") if l.startswith("{")][-1])
log = open(f"{d}/log.txt").read()
fail = []
if dump["profile"]["dragBallCount"] >= 100: fail.append("no ball was dropped")
paid = dump["profile"]["coin"] > 0 or dump["profile"]["dollar"] > 0
if not paid: fail.append("nothing was paid for the drops")
if "[error]" in log: fail.append("errors logged: " + " | ".join(l for l in log.splitlines() if "[error]" in l))
if "are fine" not in open(f"{d}/check.txt").read(): fail.append("the installed tables did not check")
if fail:
    print("\n".join(fail)); sys.exit(1)
print(f"installed tree plays: {100 - dump['profile']['dragBallCount']} balls dropped, {dump['profile']['coin']} coins, ${dump['profile']['dollar']}")
PY
