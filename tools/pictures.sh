#!/bin/bash
# Makes the README's pictures from the real game through the test tool, each from a fresh game on the same day:
#     tools/pictures.sh [BUILD-FOLDER]        (default build/release; ./run builds it)
set -euo pipefail
cd "$(dirname "$0")/.."
drive=${1:-build/release}/bin/zirra-drive
out=docs/pictures
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# shoot NAME SCENE: plays the commands on stdin in a new game started in SCENE, then keeps the screen as NAME.png.
shoot() {
    rm -rf "$work/data"
    { cat; echo "shot $work/shot.png"; } |
        "$drive" --data "$work/data" --now 2027-03-17T10:00:00 --size 540x960 --scene "$2" >"$work/answers"
    if grep -q '"ok":false' "$work/answers"; then
        echo "$1: the game refused a command:" >&2
        grep '"ok":false' "$work/answers" >&2
        exit 1
    fi
    mv "$work/shot.png" "$out/$1.png"
    echo "$out/$1.png"
}

shoot home main <<'PLAY'
wait 2
PLAY

# A theme, its first level, and a word hint shown on the board.
shoot word-search main <<'PLAY'
wait 1
tap 144 356
wait 1
tap 270 212
wait 1.5
tap 155 885
wait 1.5
PLAY

shoot word-connect connect <<'PLAY'
wait 1
tap 270 545
wait 1.5
PLAY

shoot word-blocks blocks <<'PLAY'
wait 1
tap 270 510
wait 1.5
PLAY

# The idle game's village once its first lesson is skipped.
shoot idle-village idle <<'PLAY'
wait 2
tap 472 130
wait 1.5
PLAY

shoot puzzle-pack pack <<'PLAY'
wait 1.5
PLAY
