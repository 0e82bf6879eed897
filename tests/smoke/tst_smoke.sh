#!/usr/bin/env bash
# Starts the real game on its own X server, quits it with Ctrl+Q and expects a clean exit: once
# from the main window, once with the About window in front.
# Usage: tst_smoke.sh path/to/talvik-pentoro
set -euo pipefail

game=$1
limit=60 # seconds for each wait; CTest's own timeout is above their sum
work=$(mktemp -d)
xvfb_pid=
game_pid=

cleanup() {
    if [[ -n $game_pid ]]; then
        kill "$game_pid" 2>/dev/null || true
        wait "$game_pid" 2>/dev/null || true
    fi
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "tst_smoke: FAIL: $*" >&2
    for log in "$work"/*.log; do
        [[ -s $log ]] && { echo "--- $(basename "$log")"; cat "$log"; } >&2
    done
    exit 1
}

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || fail "$tool is missing (bash scripts/setup.sh installs it)"
done
[[ -x $game ]] || fail "no executable at $game"

# -displayfd makes the server pick a free display and write its number to us.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
read -r -t "$limit" display <"$work/display" || fail "Xvfb gave no display within ${limit}s"
export DISPLAY=:$display

# Starts the game, brings the named window to the front and quits with Ctrl+Q there:
# "main" for the main window itself, "about" for the About window opened from the Help menu.
quit_from() {
    local front=$1
    # timeout ends the game if Ctrl+Q never reaches it (exit code 124, or 137 if it had to kill).
    QT_QPA_PLATFORM=xcb timeout --kill-after=5 $((2 * limit)) "$game" >"$work/game.log" 2>&1 &
    game_pid=$!

    local window
    window=$(timeout "$limit" xdotool search --sync --onlyvisible --name '^Talvik Pentoro$' |
        head -n1) || fail "the main window did not show within ${limit}s"
    # There is no window manager to give it focus, so set it; keys then go through XTEST.
    xdotool windowfocus --sync "$window" || fail "could not focus the main window"

    if [[ $front == About ]]; then
        # Help > About by keyboard: Rules, User Guide, then About past the separator.
        xdotool key alt+h && sleep 0.5 && xdotool key Down Down Return ||
            fail "could not choose Help > About"
        window=$(timeout "$limit" xdotool search --sync --onlyvisible --name '^About$' |
            head -n1) || fail "the About window did not show within ${limit}s"
        xdotool windowfocus --sync "$window" || fail "could not focus the About window"
    fi
    xdotool key ctrl+q || fail "could not press Ctrl+Q"

    local status=0
    wait "$game_pid" || status=$?
    game_pid=
    if ((status == 124 || status == 137)); then
        fail "the game did not quit on Ctrl+Q in the $front window and was ended after $((2 * limit))s"
    elif ((status != 0)); then
        fail "the game exited with $status after Ctrl+Q in the $front window"
    elif grep -q -e "Sanitizer" -e "runtime error" "$work/game.log"; then
        fail "the game's output holds a sanitizer report"
    fi
    echo "tst_smoke: window shown on :$display, Ctrl+Q in the $front window, exit code 0," \
        "no sanitizer report"
}

quit_from main
quit_from About
