#!/usr/bin/env python3
"""Writes the word-connect extra-words dictionary from the scowl word lists.

Usage: tools/make_dictionary.py --scowl DIR --blocklist FILE --out FILE

Takes the general word lists of the common sizes (english, american and
british, sizes 10 to 50) and keeps the words of 2 to 10 letters a to z: an
entry with a capital (a name), a dot or an apostrophe (an abbreviation or a
contraction) is skipped, as is any word the abbreviation lists hold in lower case and every
word of the blocklist. Writes one lower-case word a line, sorted, and only
when the result differs from the file already there.
"""

import argparse
import re
import sys
from pathlib import Path

SIZES = (10, 20, 35, 40, 50)
SPELLINGS = ("english", "american", "british")
WORD = re.compile(r"^[a-z]{2,10}$")
MIN_WORDS = 30000


def read_lines(path):
    # The lists are UTF-8; a stray byte only spoils a word we would skip anyway.
    return path.read_text(encoding="utf-8", errors="replace").splitlines()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--scowl", required=True, type=Path)
    parser.add_argument("--blocklist", required=True, type=Path)
    parser.add_argument("--out", required=True, type=Path)
    args = parser.parse_args()

    words = set()
    for spelling in SPELLINGS:
        for size in SIZES:
            path = args.scowl / f"{spelling}-words.{size}"
            if path.exists():
                words.update(w for w in read_lines(path) if WORD.match(w))
    for path in args.scowl.glob("*-abbreviations.*"):
        words.difference_update(w.strip() for w in read_lines(path))
    blocked = {w.strip().lower() for w in read_lines(args.blocklist) if w.strip() and not w.startswith("#")}
    words -= blocked

    if len(words) < MIN_WORDS:
        print(f"make_dictionary: only {len(words)} words from {args.scowl}; is scowl installed?", file=sys.stderr)
        return 1
    text = "".join(w + "\n" for w in sorted(words))
    if not args.out.exists() or args.out.read_text(encoding="ascii") != text:
        args.out.parent.mkdir(parents=True, exist_ok=True)
        temporary = args.out.with_suffix(".tmp")
        temporary.write_text(text, encoding="ascii")
        temporary.replace(args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
