#!/usr/bin/env python3
"""Checks the word content of the game: word-search word files and their
category table, word-blocks levels and their pack table.

Usage: tools/check_content.py [--root DIR] [--dict DIR] [--quiet]

Format faults (bad letters, lengths, duplicates, counts, broken tables) are
errors and make the exit status 1. Words that the dictionary does not know
are listed as notes: each one deserves a look, but some are fine. Invented
stage names are told apart by the names/ lists and are never looked up.
"""

import argparse
import json
import re
import sys
from pathlib import Path

WORD = re.compile(r"^[A-Z]+$")
PALETTE = {"#6B3FE0", "#F0559B", "#3FBF5A", "#FFC533", "#2FA8F0", "#FF8A3D"}
PANELS = {"groups", "songs", "lyrics", "journey", "challenge", "daily", "song"}
LOCKS = {"none", "coins", "keys"}

# Word search: the biggest board is 10 x 10, and a word shorter than 3 is no search.
SEARCH_MIN, SEARCH_MAX = 3, 10
THEMED_MIN_WORDS = 60
BROAD_MIN_WORDS = 200
BROAD_IDS = ("zirra_Journey_001", "zirra_Challenge_001", "zirra_Daily_001")
SONG_THEMES = ("Groups", "Girlgroups", "Boybands", "Idols", "Female_Idols", "Male_Idols")
SONG_IDS = tuple(f"zirra_{t}_{n:03}" for t in SONG_THEMES for n in (1, 2, 3))
PANEL_CATEGORIES = 6

# Word blocks: the generator's first board is max(words, longest + 2) rows by
# longest columns; tiles must stay large on a 1080-wide canvas.
BLOCKS_LEVELS = 100  # at the least; every NNN.txt beyond is a level too
BLOCKS_PACKS = 10
BLOCKS_MIN_LEN, BLOCKS_MAX_LEN = 3, 8
BLOCKS_MAX_WORDS = 9
BLOCKS_MAX_LETTERS = 40

# Dictionary tiers: up to 50 is common English; 55 to 70 is known but rarer.
COMMON_SIZES = (10, 20, 35, 40, 50)
RARE_SIZES = (55, 60, 70)


class Report:
    def __init__(self):
        self.errors = []
        self.notes = []

    def error(self, where, text):
        self.errors.append(f"{where}: {text}")

    def note(self, where, text):
        self.notes.append(f"{where}: {text}")


def load_dictionary(folder):
    def read(sizes):
        words = set()
        for size in sizes:
            for kind in ("english-words", "american-words", "british-words"):
                path = folder / f"{kind}.{size}"
                if path.exists():
                    for line in path.read_text(encoding="utf-8", errors="replace").splitlines():
                        if line.isalpha() and line.isascii():
                            words.add(line.upper())
        return words

    def read_proper():
        names = set()
        for path in folder.glob("*-proper-names.*"):
            for line in path.read_text(encoding="utf-8", errors="replace").splitlines():
                if line.isalpha() and line.isascii():
                    names.add(line.upper())
        return names

    return read(COMMON_SIZES), read(RARE_SIZES), read_proper()


def read_lines(path, report):
    """The lines of a file, with the faults of the file itself reported."""
    raw = path.read_bytes()
    if b"\r" in raw:
        report.error(path, "has carriage returns")
    text = raw.decode("utf-8", errors="replace")
    if text and not text.endswith("\n"):
        report.error(path, "does not end with a line feed")
    return text.split("\n")[:-1] if text.endswith("\n") else text.split("\n")


def check_words(path, lines, lo, hi, report):
    """The valid words of `lines`; line numbers in errors count from 1 of the file."""
    seen = {}
    words = []
    for number, line in lines:
        where = f"{path}:{number}"
        if not WORD.match(line):
            report.error(where, f"{line!r} is not upper-case A to Z")
            continue
        if not lo <= len(line) <= hi:
            report.error(where, f"{line} has {len(line)} letters, not {lo} to {hi}")
        if line in seen:
            report.error(where, f"{line} repeats line {seen[line]}")
            continue
        seen[line] = number
        words.append(line)
    return words


def look_up(path, words, known, report, excused=()):
    common, rare, _ = known
    for word in words:
        if word in excused:
            continue
        if word in rare and word not in common:
            report.note(path, f"{word} is a rarer word")
        elif word not in common:
            report.note(path, f"{word} is not in the dictionary")


def check_word_search(root, known, report):
    base = root / "wordsearch"
    table_path = base / "categories.json"
    try:
        table = json.loads(table_path.read_text(encoding="utf-8"))
        categories = table["categories"]
    except (OSError, ValueError, KeyError, TypeError) as fault:
        report.error(table_path, f"cannot be read: {fault}")
        return {}

    counts = {}
    files = {}
    ids = set()
    per_panel = {}
    for index, entry in enumerate(categories):
        where = f"{table_path} entry {index}"
        try:
            name, save_id, panel = entry["displayName"], entry["saveId"], entry["panel"]
            icon, colour = entry["icon"], entry["color"]
            lock, amount, word_file = entry["lockType"], entry["unlockAmount"], entry["wordFile"]
        except (KeyError, TypeError) as fault:
            report.error(where, f"lacks {fault}")
            continue
        where = f"{table_path} {save_id}"
        if save_id in ids:
            report.error(where, "save id repeats")
        ids.add(save_id)
        if panel not in PANELS:
            report.error(where, f"unknown panel {panel!r}")
        per_panel.setdefault(panel, []).append(entry)
        if panel in ("groups", "songs", "lyrics"):
            expected = "zirra_" + "_".join(name.split()) + "_001"
            if save_id != expected:
                report.error(where, f"save id should be {expected}")
        if colour not in PALETTE:
            report.error(where, f"colour {colour} is not in the palette")
        if not icon or icon.isascii():
            report.error(where, "icon is not an emoji")
        if lock not in LOCKS:
            report.error(where, f"unknown lock type {lock!r}")
        elif (lock == "none") != (amount == 0) or not isinstance(amount, int) or amount < 0:
            report.error(where, f"lock {lock} with amount {amount!r}")
        if not re.match(r"^[a-z0-9_]+\.txt$", word_file):
            report.error(where, f"word file {word_file!r} is not a plain name.txt")
            continue
        files.setdefault(word_file, []).append(save_id)

    for panel in ("groups", "songs", "lyrics"):
        entries = per_panel.get(panel, [])
        if len(entries) != PANEL_CATEGORIES:
            report.error(table_path, f"panel {panel} has {len(entries)} categories, not {PANEL_CATEGORIES}")
        locks = {e.get("lockType") for e in entries}
        if locks != LOCKS:
            report.error(table_path, f"panel {panel} should have free, coin and key categories")
    for save_id in BROAD_IDS + SONG_IDS:
        if save_id not in ids:
            report.error(table_path, f"lacks {save_id}")

    # Stage names are words of a song theme's file that are invented, not English.
    names = {}
    for path in sorted((base / "names").glob("*.txt")):
        lines = list(enumerate(read_lines(path, report), 1))
        names[path.name] = set(check_words(path, lines, SEARCH_MIN, SEARCH_MAX, report))

    words_dir = base / "words"
    for word_file, save_ids in sorted(files.items()):
        path = words_dir / word_file
        if not path.exists():
            report.error(table_path, f"{word_file} of {', '.join(save_ids)} does not exist")
            continue
        lines = list(enumerate(read_lines(path, report), 1))
        words = check_words(path, lines, SEARCH_MIN, SEARCH_MAX, report)
        counts[path] = words
        least = BROAD_MIN_WORDS if any(s in BROAD_IDS for s in save_ids) else THEMED_MIN_WORDS
        if len(words) < least:
            report.error(path, f"has {len(words)} words, fewer than {least}")
        excused = names.get(word_file, set())
        for name in sorted(excused - set(words)):
            report.error(base / "names" / word_file, f"{name} is not in {word_file}")
        look_up(path, words, known, report, excused)
        # A board may read a word anywhere along a line, so a word that lies
        # inside another, either way round, shows up twice when both are placed.
        nested = sorted(f"{a}<{b}" for a in words for b in words if a != b and (a in b or a[::-1] in b))
        if nested:
            report.note(path, f"{len(nested)} words lie inside others: {' '.join(nested)}")
        for name in sorted(excused & (known[0] | known[1])):
            report.note(base / "names" / word_file, f"{name} is an English word, not an invented name")
        for name in sorted(excused & known[2]):
            report.note(base / "names" / word_file, f"{name} is a known proper name, not an invented one")
    for path in sorted(words_dir.glob("*.txt")):
        if path.name not in files:
            report.error(path, "is in no category")
    for name in sorted(set(names) - set(files)):
        report.error(base / "names" / name, "belongs to no word file")
    return counts


def check_word_blocks(root, known, report):
    base = root / "wordblocks"
    counts = {}
    previous = (0, 0)
    numbers = [int(p.stem) for p in (base / "levels").glob("[0-9][0-9][0-9].txt")]
    last_level = max([BLOCKS_LEVELS, *numbers])
    for number in range(1, last_level + 1):
        path = base / "levels" / f"{number:03}.txt"
        if not path.exists():
            report.error(path, "does not exist")
            continue
        lines = read_lines(path, report)
        if not lines or not lines[0].strip() or lines[0] != lines[0].strip():
            report.error(f"{path}:1", "the first line must be the hint, without outer blanks")
        words = check_words(path, list(enumerate(lines[1:], 2)), BLOCKS_MIN_LEN, BLOCKS_MAX_LEN, report)
        letters = sum(map(len, words))
        counts[path] = (len(words), letters)
        if not 3 <= len(words) <= BLOCKS_MAX_WORDS:
            report.error(path, f"has {len(words)} words, not 3 to {BLOCKS_MAX_WORDS}")
        if letters > BLOCKS_MAX_LETTERS:
            report.error(path, f"has {letters} letters, more than {BLOCKS_MAX_LETTERS}")
        if number == 1 and any(len(w) > 4 for w in words):
            report.error(path, "the first level takes words of 3 or 4 letters")
        # Levels grow: a pack never starts below where the previous pack began.
        if number % 10 == 1:
            if (len(words), letters) < previous:
                report.note(path, "starts its pack with fewer words or letters than the pack before")
            previous = (len(words), letters)
        look_up(path, words, known, report)

    packs_path = base / "packs.json"
    try:
        packs = json.loads(packs_path.read_text(encoding="utf-8"))["packs"]
    except (OSError, ValueError, KeyError, TypeError) as fault:
        report.error(packs_path, f"cannot be read: {fault}")
        return counts
    if len(packs) != BLOCKS_PACKS:
        report.error(packs_path, f"has {len(packs)} packs, not {BLOCKS_PACKS}")
    expected_from = 1
    for index, pack in enumerate(packs):
        where = f"{packs_path} pack {index}"
        try:
            name, colour, first, last = pack["name"], pack["color"], pack["from"], pack["to"]
        except (KeyError, TypeError) as fault:
            report.error(where, f"lacks {fault}")
            continue
        if not name.strip():
            report.error(where, "has no name")
        if colour not in PALETTE:
            report.error(where, f"colour {colour} is not in the palette")
        if first != expected_from or last < first:
            report.error(where, f"covers {first} to {last}, expected to start at {expected_from}")
        expected_from = last + 1
    if expected_from != last_level + 1:
        report.error(packs_path, f"packs end at level {expected_from - 1}, not {last_level}")
    return counts


def main():
    here = Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=Path, default=here / "content")
    parser.add_argument("--dict", type=Path, default=Path("/usr/share/dict/scowl"))
    parser.add_argument("--quiet", action="store_true", help="print errors only")
    args = parser.parse_args()

    known = load_dictionary(args.dict)
    if not known[0]:
        print(f"note: no dictionary in {args.dict}; words are not looked up", file=sys.stderr)
    report = Report()
    search = check_word_search(args.root, known, report)
    blocks = check_word_blocks(args.root, known, report)

    if not args.quiet:
        print("words  <=5  <=6  <=7  <=8  file")
        for path, words in sorted(search.items()):
            short = [sum(len(w) <= n for w in words) for n in (5, 6, 7, 8)]
            print(f"{len(words):5} " + " ".join(f"{n:4}" for n in short) + f"  {path.relative_to(args.root)}")
        if blocks:
            words = [w for w, _ in blocks.values()]
            letters = [n for _, n in blocks.values()]
            print(f"{len(blocks):5} word-blocks levels, {min(words)} to {max(words)} words, "
                  f"{min(letters)} to {max(letters)} letters")
        for note in report.notes:
            print(f"note: {note}")
    for error in report.errors:
        print(f"error: {error}", file=sys.stderr)
    print(f"{len(report.errors)} errors, {len(report.notes)} notes", file=sys.stderr)
    return 1 if report.errors else 0


if __name__ == "__main__":
    sys.exit(main())
