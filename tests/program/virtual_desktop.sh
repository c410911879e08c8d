# Sourced by the window tests: a virtual display with a window manager for this test alone, taken
# down when the test exits. Exits 77 (skipped) without Xvfb, openbox and xdotool.
command -v Xvfb >/dev/null && command -v openbox >/dev/null && command -v xdotool >/dev/null ||
  { echo "Xvfb, openbox or xdotool is not installed"; exit 77; }
desktop_pids=()
desktop_dir=$(mktemp -d)
trap 'kill "${desktop_pids[@]}" 2>/dev/null; rm -rf "$desktop_dir"' EXIT
# What the desktop starts must not keep what the test inherited open (a lock its caller holds, say),
# should it outlive the test.
detached() { (for fd in /proc/$BASHPID/fd/*; do n=${fd##*/}; [ "$n" -gt 2 ] && eval "exec $n>&-"; done 2>/dev/null; exec "$@") & }
export DISPLAY=:$((200 + $$ % 500))
detached Xvfb "$DISPLAY" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1
desktop_pids+=($!)
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
detached openbox >/dev/null 2>&1
desktop_pids+=($!)
sleep 1
