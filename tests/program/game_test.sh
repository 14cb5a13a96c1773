#!/bin/bash
# Starts the real game as a player would and checks how it ends: game_test.sh CASE PATH-TO-ZIRRA [BUILD-FOLDER]
set -u
case_name=$1
zirra=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill "${xvfb_pid:-}" 2>/dev/null; rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*"
    echo "--- the game's output:"
    cat "$work/out" 2>/dev/null
    exit 1
}

# Runs the game with the rest of the arguments; its exit code lands in $rc and its output in $work/out.
run() {
    "$@" >"$work/out" 2>&1
    rc=$?
}

# A refusal is one line, a non-zero exit code, and no save written.
expect_refusal() {
    local want=$1
    [ "$rc" -ne 0 ] || fail "exit code 0, expected a refusal"
    [ "$(wc -l <"$work/out")" -eq 1 ] || fail "expected one line"
    grep -q -- "$want" "$work/out" || fail "expected the line to say '$want'"
    [ ! -e "$work/data/preferences.json" ] || fail "a save was written"
}

# The game at $pid, asked to end, ends within ten seconds with exit code 0 and prints nothing.
expect_clean_end() {
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$pid" 2>/dev/null && { kill -KILL "$pid"; fail "the game did not end when asked"; }
    wait "$pid"
    rc=$?
    [ "$rc" -eq 0 ] || fail "exit code $rc"
    [ ! -s "$work/out" ] || fail "the game printed something"
}

start_display() {
    exec {fd}<> <(:)
    Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    read -r -t 10 -u "$fd" number || fail "Xvfb did not start"
    export DISPLAY=":$number"
}

case "$case_name" in
    plays_and_closes | stops_on_signal)
        start_display
        # No sound device: the game must play silently.
        SDL_AUDIODRIVER=none "$zirra" --data "$work/data" >"$work/out" 2>&1 &
        pid=$!
        window=$(timeout 20 xdotool search --sync --name "^Zirra Words$" | head -n1)
        [ -n "$window" ] || fail "no window appeared"
        xdotool mousemove --window "$window" 270 480 click 1 || fail "cannot click in the window"
        sleep 0.5
        kill -0 "$pid" 2>/dev/null || fail "the game ended after a click"
        if [ "$case_name" = plays_and_closes ]; then
            python3 "$here/close_window.py" "$window" || fail "cannot ask the window to close"
        else
            kill -INT "$pid"
        fi
        expect_clean_end
        ;;
    unknown_option)
        run "$zirra" --data "$work/data" --frobnicate
        expect_refusal "unknown option --frobnicate"
        [ "$rc" -eq 2 ] || fail "exit code $rc, expected 2"
        [ ! -e "$work/data" ] || fail "the data folder was made"
        ;;
    unwritable_data)
        touch "$work/file"
        # The display is looked at first; a named driver stands in for one, so the folder's turn comes.
        run env SDL_VIDEODRIVER=dummy "$zirra" --data "$work/file/data"
        expect_refusal "cannot use .* as the data folder"
        ;;
    second_copy)
        mkdir -p "$work/data"
        # This shell holds the folder as a running copy would.
        exec {lock}>"$work/data/lock"
        flock -n "$lock" || fail "cannot hold the lock"
        run env SDL_VIDEODRIVER=dummy "$zirra" --data "$work/data"
        expect_refusal "another copy of the game is already using"
        ;;
    no_display)
        run env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$zirra" --data "$work/data"
        expect_refusal "no display"
        [ ! -e "$work/data" ] || fail "the data folder was made"
        ;;
    missing_content)
        cp "$zirra" "$work/zirra"
        run "$work/zirra" --data "$work/data"
        expect_refusal "content folder is missing"
        [ ! -e "$work/data" ] || fail "the data folder was made"
        ;;
    installed)
        # An installed copy, started from another folder in a window, finds its content: a player taps through the
        # consent question and START into the home screen, which saves its progress, and on into word connect,
        # whose dictionary the build makes and installs apart from the rest of the content.
        cmake --install "$3" --prefix "$work/prefix" >"$work/out" 2>&1 || fail "cmake --install failed"
        start_display
        (cd / && exec env SDL_AUDIODRIVER=none "$work/prefix/bin/zirra" --data "$work/data" >"$work/out" 2>&1) &
        pid=$!
        window=$(timeout 20 xdotool search --sync --name "^Zirra Words$" | head -n1)
        [ -n "$window" ] || fail "no window appeared"
        eval "$(xdotool getwindowgeometry --shell "$window")"
        # The consent card's accept button, then START, where a 540 x 960 window has them, tapped again every two
        # seconds until the way into the home screen writes the preferences; a tap that comes early or late lands
        # where nothing takes it.
        tap() { xdotool mousemove --window "$window" $((WIDTH * $1 / 540)) $((HEIGHT * $2 / 960)) click 1; }
        for try in $(seq 40); do
            [ -e "$work/data/preferences.json" ] && break
            if [ $((try % 4)) -eq 1 ]; then
                tap 270 575 || fail "cannot click in the window"
                sleep 0.5
                tap 270 840
            fi
            sleep 0.5
        done
        [ -e "$work/data/preferences.json" ] || fail "START did not lead into the game"
        # The home screen saves its progress every five seconds.
        for _ in $(seq 40); do [ -s "$work/data/files/SaveFiles/wordsearch.json" ] && break; sleep 0.5; done
        [ -s "$work/data/files/SaveFiles/wordsearch.json" ] || fail "the installed game saved no progress"
        # A first day's reward card stands over the home screen: closed, then word connect, through the top bar's
        # "More games" and its PLAY. Word connect reads the dictionary the build made as it starts; without it the
        # game says so, and a word-connect save appears either way.
        tap 270 750 || fail "cannot click in the window"
        sleep 1
        tap 420 48 || fail "cannot click in the window"
        sleep 1.5
        tap 355 343
        for _ in $(seq 20); do [ -e "$work/data/files/SaveFiles/wordconnect.json" ] && break; sleep 0.5; done
        [ -e "$work/data/files/SaveFiles/wordconnect.json" ] || fail "the installed game did not open word connect"
        sleep 2
        grep -q "dictionary" "$work/out" && fail "the installed word connect has no dictionary"
        kill -0 "$pid" 2>/dev/null || fail "the installed game ended by itself"
        python3 "$here/close_window.py" "$window" || fail "cannot ask the window to close"
        expect_clean_end
        ;;
    version_and_help)
        run "$zirra" --version
        [ "$rc" -eq 0 ] && grep -qE '^zirra [0-9]+\.[0-9]+\.[0-9]+$' "$work/out" || fail "--version"
        run "$zirra" --help
        [ "$rc" -eq 0 ] && grep -q -- "--data DIR" "$work/out" || fail "--help"
        ;;
    *)
        fail "no case $case_name"
        ;;
esac
echo "ok: $case_name"
