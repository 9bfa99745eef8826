#!/usr/bin/env python3
"""Mirrors assets/ into the form that the game loads, redoing only what changed.

Pictures (.svg) become .pix (see PackedBitmap.h), scores (.score) become .wav, and .xml and .json files are
copied. tests/assets/ lands under test/. sprites.tsv lists each picture's size and slices in design units.
"""

import argparse
import os
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from xml.etree import ElementTree

DEFAULT_DENSITY = 2
INDEX_NAME = "sprites.tsv"
OUTPUT_SUFFIXES = {".svg": ".pix", ".score": ".wav", ".xml": ".xml", ".json": ".json"}


@dataclass
class Picture:
    size: list
    slices: list
    density: float


def read_picture(source):
    with source.open("rb") as file:
        parser = ElementTree.XMLPullParser(["start"])
        root = None
        while root is None:
            line = file.readline()
            if not line:
                raise ValueError("no root element")
            parser.feed(line)
            root = next((element for _, element in parser.read_events()), None)
    size = [float(root.get(side, "0")) for side in ("width", "height")]
    slices = [float(word) for word in root.get("data-slice", "0 0 0 0").split()]
    if min(size) <= 0:
        raise ValueError("the root needs a width and a height")
    if len(slices) != 4 or slices[0] + slices[2] > size[0] or slices[1] + slices[3] > size[1]:
        raise ValueError('data-slice must be "left top right bottom", inside the picture')
    return Picture(size, slices, float(root.get("data-density", DEFAULT_DENSITY)))


def find_sources(options):
    """Maps each output, relative to the output folder, to its source."""
    sources = {Path("fonts/latin.otf"): options.latin_font, Path("fonts/cjk.ttc"): options.cjk_font}
    for folder, prefix in ((options.project / "assets", ""), (options.project / "tests/assets", "test")):
        for source in folder.rglob("*"):
            if source.suffix in OUTPUT_SUFFIXES:
                name = prefix / source.relative_to(folder)
                sources[name.with_suffix(OUTPUT_SUFFIXES[source.suffix])] = source
    return sources


def remove_stale_outputs(folder, wanted):
    # Reverse order empties a folder before it is looked at.
    for path in sorted(folder.rglob("*"), reverse=True):
        if path.is_dir():
            if not any(path.iterdir()):
                path.rmdir()
        elif path.relative_to(folder) not in wanted:
            path.unlink()


def update(source, output, picture, options):
    """An output carries its inputs' time, so that an edit made while it is written is not missed."""
    tools = {".score": [options.synth], ".svg": [options.pack]}
    inputs = [source, *tools.get(source.suffix, [])]
    stamp = max(path.stat().st_mtime_ns for path in inputs)
    if output.exists() and output.stat().st_mtime_ns == stamp:
        return
    output.parent.mkdir(parents=True, exist_ok=True)
    if picture:
        width, height = (str(max(1, round(side * picture.density))) for side in picture.size)
        subprocess.run([options.rsvg_convert, "-w", width, "-h", height, "-o", output, source], check=True)
        subprocess.run([options.pack, output, output], check=True)
    elif source.suffix == ".score":
        subprocess.run([options.synth, source, output], check=True)
    else:
        shutil.copyfile(source, output)
    os.utime(output, ns=(stamp, stamp))


def write_index(path, pictures):
    rows = ([name.with_suffix("").as_posix(), *(f"{number:g}" for number in picture.size + picture.slices)]
            for name, picture in sorted(pictures.items()))
    text = "".join("\t".join(row) + "\n" for row in rows)
    if not path.exists() or path.read_text("utf-8") != text:
        path.write_text(text, "utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for option in ("project", "output", "rsvg-convert", "pack", "synth", "latin-font", "cjk-font"):
        parser.add_argument(f"--{option}", type=Path, required=True)
    options = parser.parse_args()

    sources = find_sources(options)
    options.output.mkdir(parents=True, exist_ok=True)
    remove_stale_outputs(options.output, {*sources, Path(INDEX_NAME)})
    pictures = {}

    def build(name):
        source = sources[name]
        try:
            if source.suffix == ".svg":
                pictures[name] = read_picture(source)
            update(source, options.output / name, pictures.get(name), options)
        except (OSError, ValueError, ElementTree.ParseError, subprocess.CalledProcessError) as error:
            return f"{source}: {error}"
        return None

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        errors = [error for error in pool.map(build, sources) if error]
    write_index(options.output / INDEX_NAME, pictures)
    if errors:
        sys.exit("\n".join(errors))


if __name__ == "__main__":
    main()
