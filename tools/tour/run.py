#!/usr/bin/env python3
"""Takes a screenshot of every screen in every language. See README.md."""

import argparse
import json
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

HERE = Path(__file__).resolve().parent
LANGUAGES = {"en": 1, "jp": 2, "kr": 3, "zh": 4}
PATIENCE = 300  # tenths of a second that `press` waits


class TourError(Exception):
    pass


def find_jamming_move(boxes):
    """From the top of a frame box to a free slot, making no triple."""
    fronts = [(box, {good["column"]: good["kind"] for good in box["goods"] if good["layer"] == 0}) for box in boxes]
    for frame, top in ((box, front) for box, front in fronts if box["frame"] and front):
        for shelf, front in fronts:
            if not shelf["frame"] and not shelf["locked"] and len(front) < 3 and list(front.values()).count(top[0]) < 2:
                return frame["slots"][0], shelf["slots"][min({0, 1, 2} - front.keys())]
    raise TourError("this board cannot be jammed")


class Tour:
    def __init__(self, driver, language, folder):
        self.driver, self.language, self.folder = driver, language, folder

    def send(self, command):
        self.driver.stdin.write(command + "\n")
        self.driver.stdin.flush()
        answer = json.loads(self.driver.stdout.readline() or '{"ok": false, "error": "the driver died"}')
        if not answer["ok"] or answer.get("clicked") is False:
            raise TourError(answer.get("error", "the tap missed"))
        return answer

    def save(self, fields):
        self.send("kill")
        self.send("set gameData " + json.dumps({**json.loads(fields), "langCur": LANGUAGES[self.language]}))
        self.send("set gameData_extra {}")

    def press(self, button):
        for _ in range(PATIENCE):
            if button.split()[0] in self.send("state")["buttons"]:
                return self.send("tap " + button)
            self.send("wait 0.1")
        raise TourError("no tap reaches it")

    def jam(self, _):
        while "GuideRefresh" not in self.send("state")["overlays"]:
            source, target = find_jamming_move(self.send("board")["boxes"])
            for verb, (x, y) in (("down", source), ("move", target), ("up", target)):
                self.send(f"{verb} {x} {y}")
            self.send("wait 0.6")

    def shot(self, name):
        self.send(f"shot {self.folder / name}.png")
        if self.send("state")["errors"]:
            raise TourError("the game logged an error")

    def run(self, line):
        verb, _, rest = line.partition(" ")
        short_form = {"save": self.save, "press": self.press, "jam": self.jam, "shot": self.shot}.get(verb)
        return short_form(rest) if short_form else self.send(line)


def play(program, script, language, folder):
    """Gives what went wrong, or None."""
    folder.mkdir(parents=True, exist_ok=True)
    with subprocess.Popen([program], stdin=subprocess.PIPE, stdout=subprocess.PIPE, encoding="utf-8",
                          env={**os.environ, "TZ": "UTC"}) as driver:
        tour = Tour(driver, language, folder)
        for number, line in enumerate(script.read_text(encoding="utf-8").splitlines(), 1):
            try:
                if line and not line.startswith("#"):
                    tour.run(line)
            except TourError as error:
                return f"{script.name}:{number} ({language}): {line[:60]}: {error}"
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path)
    parser.add_argument("--driver", default=HERE.parents[1] / "build" / "varnoquest-drive")
    parser.add_argument("--only", default="*")
    parser.add_argument("--languages", default=",".join(LANGUAGES))
    args = parser.parse_args()

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        runs = [pool.submit(play, args.driver, script, language, args.folder / language)
                for script in sorted(HERE.glob(args.only + ".txt")) for language in args.languages.split(",")]
    failures = [run.result() for run in runs if run.result()]
    return "\n".join(failures) or 0


if __name__ == "__main__":
    sys.exit(main())
