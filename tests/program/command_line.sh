#!/usr/bin/env bash
# The program's answers to a wrong start: readable option errors, --help naming the exit codes and
# the environment, --script refused without --headless, no display, an unwritable data folder and
# a damaged table package or settings file each told clearly with their exit code, a run without a
# display leaving no data folder behind; a headless run without --data-dir leaves the player's real
# save alone and opens no address; the default log is quiet during play.
set -uo pipefail
pegdrop=$1
here=$(dirname "$0")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail=0
# expect CODE PATTERN -- ARGS...: the run exits with CODE and its error output matches PATTERN.
expect() {
  local code=$1 pattern=$2; shift 3
  "$@" >"$dir/out.txt" 2>"$dir/err.txt" </dev/null
  local rc=$?
  if [ "$rc" != "$code" ] || ! grep -Eq -- "$pattern" "$dir/err.txt" "$dir/out.txt"; then
    echo "FAIL: $* exited $rc (wanted $code) and said:"; cat "$dir/err.txt" "$dir/out.txt" | head -5; fail=1
  fi
}
expect 2 '--frames: "abc" is not a whole number' -- "$pegdrop" --headless --frames abc
if grep -Eq '[0-9]{30}' "$dir/err.txt"; then echo "FAIL: the option error prints a huge range"; fail=1; fi
expect 2 '--seconds: "-1" is not a number of seconds' -- "$pegdrop" --headless --seconds -1
for word in SPDLOG_LEVEL PEGDROP_SETTINGS 'Exit codes: 0' ' 3 the data folder'; do
  "$pegdrop" --help | grep -q -- "$word" || { echo "FAIL: --help does not mention $word"; fail=1; }
done
printf '1 quit\n' > "$dir/quit.script"
expect 2 'needs --headless' -- "$pegdrop" --script "$dir/quit.script" --data-dir "$dir/a"
expect 1 'no display.*--headless' -- env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$pegdrop" --data-dir "$dir/b" --frames 5
# A run that gives up for want of a display has made no data folder, given or the default one.
[ ! -e "$dir/b" ] || { echo "FAIL: the run without a display made its data folder $dir/b"; fail=1; }
mkdir -p "$dir/nodisplay-home"
expect 1 'no display' -- env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME="$dir/nodisplay-home" \
  timeout 20 "$pegdrop" --frames 5
[ -z "$(ls -A "$dir/nodisplay-home")" ] || { echo "FAIL: the run without a display wrote:"; ls -R "$dir/nodisplay-home"; fail=1; }
# A settings file that is not a JSON object is a wrong start, by option or by environment.
printf '{ "timeUrl": ' > "$dir/broken_settings.json"
expect 2 'settings file .*broken_settings.json is not a JSON object' -- "$pegdrop" --headless --settings "$dir/broken_settings.json" \
  --data-dir "$dir/f" --frames 5
expect 2 'is not a JSON object' -- env PEGDROP_SETTINGS="$dir/broken_settings.json" "$pegdrop" --headless --data-dir "$dir/g" --frames 5
touch "$dir/file"
expect 3 'data folder .*file/save cannot be written' -- "$pegdrop" --headless --data-dir "$dir/file/save" --frames 5
mkdir -p "$dir/assets/GameData/TableData"
printf 'not a package' > "$dir/assets/GameData/TableData/gamedata.txt"
expect 3 'start-up stopped: the table package' -- "$pegdrop" --headless --assets "$dir/assets" --data-dir "$dir/c" \
  --settings "$here/loopback_settings.json" --seconds 5

# Headless without --data-dir: a fresh folder, said once, and nothing written to the real one.
mkdir -p "$dir/home"
XDG_DATA_HOME="$dir/home" "$pegdrop" --headless --seconds 3 --settings "$here/loopback_settings.json" \
  >/dev/null 2>"$dir/err.txt"
[ "$(grep -c 'data folder is the fresh' "$dir/err.txt")" = 1 ] || { echo "FAIL: no line about the fresh data folder"; fail=1; }
[ -z "$(ls -A "$dir/home")" ] || { echo "FAIL: the headless run wrote into the real data home:"; ls -R "$dir/home"; fail=1; }

# The privacy and terms buttons of the settings in a headless run: the addresses are logged, no
# program is started (an xdg-open on the PATH would note it).
mkdir -p "$dir/bin" "$dir/links"
printf '#!/bin/sh\necho "$@" >> "%s/opened"\n' "$dir" > "$dir/bin/xdg-open"
chmod +x "$dir/bin/xdg-open"
echo '{"isGuideReset": {"int": 1}}' > "$dir/links/prefs.json"
printf '3.0 tap 1009 59\n3.7 tap 335 1448\n3.9 tap 745 1448\n4.5 quit\n' > "$dir/links.script"
PATH="$dir/bin:$PATH" "$pegdrop" --headless --seed 1 --size 1080x1920 --settings "$here/loopback_settings.json" \
  --script "$dir/links.script" --data-dir "$dir/links" >/dev/null 2>"$dir/err.txt"
[ ! -e "$dir/opened" ] || { echo "FAIL: the headless run started xdg-open for: $(cat "$dir/opened")"; fail=1; }
[ "$(grep -c 'headless run: https://.* is not opened' "$dir/err.txt")" = 2 ] ||
  { echo "FAIL: the privacy and terms addresses were not logged:"; grep -i 'open' "$dir/err.txt"; fail=1; }

# A minute of play at the default level: no line per drop or credit, one line per unreachable server.
"$pegdrop" --headless --seed 3 --data-dir "$dir/d" --settings "$here/loopback_settings.json" \
  --script "$here/board_play.script" >/dev/null 2>"$dir/err.txt"
if grep -Eq 'drop at x|credit [0-9]' "$dir/err.txt"; then echo "FAIL: drops or credits logged at the default level"; fail=1; fi
warnings=$(grep '\[warning\]' "$dir/err.txt" | grep -c '127\.0\.0\.1')
[ "$warnings" -le 2 ] || { echo "FAIL: $warnings warnings about the closed servers:"; grep '\[warning\]' "$dir/err.txt"; fail=1; }
exit $fail
