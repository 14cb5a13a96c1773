#!/usr/bin/env python3
"""Checks that every include under src/ runs downwards: a library includes only itself and the libraries it
stands on, as src/CMakeLists.txt orders them, and no chain of includes between our files comes back to where it
started. Prints each offence with its file and line; exits 1 if there is any."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SRC = ROOT / "src"
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
LIBRARY = re.compile(r"^\s*zirra_library\((\w+)((?:\s+\w+)*)\)", re.M)


def libraries():
    """Each library's name and the set of libraries below it, transitively."""
    direct = {m.group(1): m.group(2).split() for m in LIBRARY.finditer((SRC / "CMakeLists.txt").read_text())}
    below = {}

    def close(name):
        if name not in below:
            below[name] = set()
            for dep in direct.get(name, []):
                below[name] |= {dep} | close(dep)
        return below[name]

    for name in direct:
        close(name)
    return below


def main():
    below = libraries()
    files = sorted(p for p in SRC.rglob("*") if p.suffix in (".h", ".cpp"))
    edges = {}
    offences = []
    for path in files:
        rel = path.relative_to(SRC)
        owner = rel.parts[0] if len(rel.parts) > 1 else None  # None: the program itself, above every library
        edges[rel] = []
        for number, line in enumerate(path.read_text().splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = Path(match.group(1))
            if not (SRC / target).exists():
                local = rel.parent / target
                if (SRC / local).exists():
                    target = local
                else:
                    continue  # a generated header
            edges[rel].append(target)
            into = target.parts[0] if len(target.parts) > 1 else None
            if owner and into and into != owner and into not in below.get(owner, set()):
                offences.append(f"src/{rel}:{number}: {owner} includes {into}, which does not stand below it")

    # Include cycles between files, each reported once by its smallest member.
    state, stack, seen = {}, [], set()

    def visit(node):
        state[node] = 1
        stack.append(node)
        for nxt in edges.get(node, []):
            if state.get(nxt) == 1:
                cycle = stack[stack.index(nxt):]
                key = frozenset(cycle)
                if key not in seen:
                    seen.add(key)
                    offences.append("include cycle: " + " -> ".join(f"src/{p}" for p in cycle + [nxt]))
            elif nxt not in state:
                visit(nxt)
        stack.pop()
        state[node] = 2

    sys.setrecursionlimit(10000)
    for node in edges:
        if node not in state:
            visit(node)

    for offence in offences:
        print(offence)
    return 1 if offences else 0


if __name__ == "__main__":
    sys.exit(main())
