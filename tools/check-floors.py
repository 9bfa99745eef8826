#!/usr/bin/env python3
"""Fails when an include under src/ breaks the floors of docs/architecture.md."""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"
FLOORS = {
    "platform": 0, "engine": 0, "kit": 1, "config": 2, "widgets": 3,
    "games": 4, "components": 4, "Loading": 4, "MainMenu": 4, "Popup": 4,
    "Scenes": 5, "app": 6,
}
SCREEN_FLOOR = 4
# Each folder inside these is a screen of its own.
SCREEN_GROUPS = {"games", "components", "Popup"}
INCLUDE = re.compile(r'\s*#\s*include\s*"([^"]+)"')


def screen_of(path):
    return path.parts[:2] if path.parts[0] in SCREEN_GROUPS else path.parts[:1]


def fault_of(source, header):
    """Why `source` may not include `header`, or None when it may. Both are relative to src/."""
    if ".." in header.parts or not (SOURCES / header).is_file():
        return "is not a path from src/"
    own, other = FLOORS.get(source.parts[0]), FLOORS.get(header.parts[0])
    if own is None or other is None:
        return "involves a folder that has no floor"
    if other > own:
        return f"is on floor {other}, above floor {own}"
    if own == other == SCREEN_FLOOR and screen_of(source) != screen_of(header):
        return "belongs to another screen"
    return None


def faults():
    for file in sorted([*SOURCES.rglob("*.h"), *SOURCES.rglob("*.cpp")]):
        source = file.relative_to(SOURCES)
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            include = INCLUDE.match(line)
            if include and (fault := fault_of(source, Path(include[1]))):
                yield f"src/{source}:{number}: {include[1]} {fault}"


if __name__ == "__main__":
    sys.exit("\n".join(faults()) or None)
