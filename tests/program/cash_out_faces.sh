#!/usr/bin/env bash
# Both faces of the game from the command line: an attributed install plays in cash-out mode, an
# organic one without it, and the attributed network is kept in the data folder's preferences.
set -euo pipefail
pegdrop=$1
here=$(dirname "$0")
qa="$here/../../scripts/qa"
base=$(mktemp -d)
trap 'rm -rf "$base"' EXIT
face() {  # face DATA-DIR SETTINGS... -> "network cashOut shown-controls-of-the-two-faces"
  local dir=$1
  shift
  python3 - "$@" > "$base/settings.json" <<'PY'
import json, sys
merged = {}
for f in sys.argv[1:]:
    merged.update(json.load(open(f)))
print(json.dumps(merged))
PY
  "$pegdrop" --headless --frames 180 --data-dir "$dir" --settings "$base/settings.json" --dump-state |
    tail -n 1 | python3 -c '
import json, sys
state = json.load(sys.stdin)
a = state["attribution"]
# The dollar counter belongs to both faces; the phone button and the gift-card counter to cash-out mode.
shown = [c for c in ("top/dollar", "phoneBtn", "top/card") if c in state["game"]["layout"]["controls"]]
print(a["network"], str(a["cashOut"]).lower(), ",".join(shown))'
}
promoted=$(face "$base/promoted" "$here/loopback_settings.json" "$qa/cash-out.json")
organic=$(face "$base/organic" "$here/loopback_settings.json" "$qa/organic.json")
[ "$promoted" = "QA Promotion true top/dollar,phoneBtn,top/card" ] || { echo "attributed install: $promoted"; exit 1; }
[ "$organic" = "FREE false top/dollar" ] || { echo "organic install: $organic"; exit 1; }
stored=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["kc_network_key"]["string"])' "$base/promoted/prefs.json")
[ "$stored" = "QA Promotion" ] || { echo "the stored network is \"$stored\""; exit 1; }
# Without any report the next start keeps the stored network, so the face stays.
again=$(face "$base/promoted" "$here/loopback_settings.json")
[ "$again" = "QA Promotion true top/dollar,phoneBtn,top/card" ] || { echo "second start of the attributed install: $again"; exit 1; }
echo "cash-out faces: attributed \"$promoted\", organic \"$organic\""
