#!/usr/bin/env bash
# Proves the set-up on clean systems (run as root; takes a quarter of an hour or more):
#  1. a minimal Debian 12 root made with debootstrap from the package mirror, into which a clean
#     clone of this repository is put and the README's two commands are run: install, build and play
#     (the game runs for 20 s in a window under a virtual display), then install, build and test;
#  2. a second clean root from the same bootstrap, into which the Debian package built in the first
#     is installed with apt; the installed game starts in a window under a virtual display with its
#     icon, and its desktop entry is listed and valid.
# Usage: scripts/clean-system-check.sh [WORK_FOLDER]   (PEGDROP_MIRROR overrides the mirror)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
work=${1:-$(mktemp -d /var/tmp/pegdrop-clean.XXXXXX)}
mirror=${PEGDROP_MIRROR:-http://deb.debian.org/debian}
[ "$(id -u)" -eq 0 ] || { echo "clean-system-check: run as root (debootstrap and chroot need it)" >&2; exit 2; }
command -v debootstrap >/dev/null || { echo "clean-system-check: debootstrap is not installed" >&2; exit 2; }
mounted=()
cleanup() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
}
trap cleanup EXIT
enter() {  # ROOT: the kernel's file systems inside a root
  for fs in proc sys dev dev/pts; do
    mkdir -p "$1/$fs"
    mount --bind "/$fs" "$1/$fs"
    mounted+=("$1/$fs")
  done
  cp /etc/resolv.conf "$1/etc/resolv.conf"
}
in_root() { chroot "$1" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 bash -c "$2"; }
readme_command() {  # the shell block after a README heading line
  awk -v heading="$1" 'index($0, heading) {found = 1} found && /^```sh/ {getline; print; exit}' "$repo/README.md"
}
stamp() { echo "[$(date -u +%T)] $*"; }

mkdir -p "$work"
started=$(date +%s)
stamp "bootstrapping Debian 12 (minbase) from $mirror into $work/pristine"
debootstrap --variant=minbase bookworm "$work/pristine" "$mirror" >"$work/debootstrap.log"
cp -a "$work/pristine" "$work/build-root"
cp -a "$work/pristine" "$work/package-root"
bootstrapped=$(date +%s)

root=$work/build-root
enter "$root"
git clone --quiet "$repo" "$root/root/pegdrop"
play=$(readme_command "Install everything, build, and play")
test=$(readme_command "Install everything, build, and run the whole test suite")
[ -n "$play" ] && [ -n "$test" ] || { echo "clean-system-check: the README's commands were not found" >&2; exit 1; }
stamp "play command: $play"
# The play command ends in the game's window: a virtual display is started as soon as the command
# has installed it, and the game is left to play for 20 s. A minimal root has no pgrep: processes
# are found by their program file.
cat >"$root/root/play.sh" <<PLAY
game_pids() { for p in /proc/[0-9]*; do [ "\$(readlink \$p/exe 2>/dev/null)" = /root/pegdrop/build/src/app/pegdrop ] && echo \${p#/proc/}; done; }
export DISPLAY=:77
(while ! command -v Xvfb >/dev/null; do sleep 1; done; exec Xvfb :77 -screen 0 1280x1024x24 -nolisten tcp) &
display=\$!
cd /root/pegdrop
($play) >/root/play.log 2>&1 &
command=\$!
while [ -z "\$(game_pids)" ]; do
  kill -0 \$command 2>/dev/null || { tail -20 /root/play.log; exit 1; }
  sleep 2
done
sleep 20
pids=\$(game_pids)
[ -n "\$pids" ] || { echo "the game stopped within 20 s"; tail -20 /root/play.log; exit 1; }
kill \$pids; wait \$command || true
kill \$display 2>/dev/null || true
PLAY
in_root "$root" "bash /root/play.sh"
played=$(date +%s)
stamp "the game played in a window; test command: $test"
in_root "$root" "cd /root/pegdrop && ($test) >/root/test.log 2>&1" || { tail -40 "$root/root/test.log"; exit 1; }
tail -3 "$root/root/test.log"
in_root "$root" "cd /root/pegdrop/build && cpack -G DEB >/dev/null"
tested=$(date +%s)

root=$work/package-root
enter "$root"
cp "$work"/build-root/root/pegdrop/build/pegdrop_*.deb "$root/root/"
stamp "installing the package with apt into a clean root"
in_root "$root" "apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
  /root/pegdrop_*.deb xvfb xauth x11-utils desktop-file-utils >/root/apt.log"
cat >"$root/root/start.sh" <<'START'
set -e
test -x /usr/games/pegdrop
desktop-file-validate /usr/share/applications/pegdrop.desktop
grep -l '^Exec=pegdrop' /usr/share/applications/*.desktop
test -f /usr/share/icons/hicolor/48x48/apps/pegdrop.png
export DISPLAY=:78 PATH=$PATH:/usr/games
Xvfb :78 -screen 0 1280x1024x24 -nolisten tcp & display=$!
sleep 2
pegdrop --data-dir /root/data >/root/game.log 2>&1 & game=$!
sleep 15
kill -0 $game
xprop -name pegdrop _NET_WM_ICON | head -c 60 | grep -q CARDINAL
echo "the installed game runs in a window with its icon"
kill $game $display
START
in_root "$root" "bash /root/start.sh"
finished=$(date +%s)
stamp "done: bootstrap $((bootstrapped - started)) s, play command $((played - bootstrapped)) s, test command and package $((tested - played)) s, package install and start $((finished - tested)) s"
