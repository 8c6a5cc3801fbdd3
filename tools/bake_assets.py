#!/usr/bin/python3
"""Bakes assets/ into pictures, sounds and the catalogue that the game looks them up in.

assets/art/**/NAME.svg   one picture called NAME
assets/art/**/*.py       a family: pictures() yields (name, svg text)
assets/sound/*.py        sounds() yields (name, make); make(path) writes a WAV file
assets/lib/              modules that the scripts above import

Baked files are named by a hash of what they were made from, so only what changed is baked again.
"""

import argparse
import hashlib
import importlib.machinery
import importlib.util
import multiprocessing
import os
import re
import subprocess
import sys
import wave
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent / "assets"
FONT_FOLDER = Path("/usr/share/fonts/truetype/nanum")
FONTS = {
    "body": "NanumBarunGothic.ttf",
    "bold": "NanumBarunGothicBold.ttf",
    "heavy": "NanumSquareEB.ttf",
    "brush": "NanumBrush.ttf",
}
DENSITIES = (1, 2)

# Workers are forked after this is filled, so its jobs need not be picklable.
jobs = []


def digest(*texts):
    return hashlib.sha1("\0".join(texts).encode()).hexdigest()[:16]


def load(script):
    loader = importlib.machinery.SourceFileLoader(script.stem, str(script))
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader(script.stem, loader))
    loader.exec_module(module)
    return module


def all_pictures():
    for path in sorted((SOURCE / "art").rglob("*.svg")):
        yield path.stem, path.read_text(encoding="utf-8")
    for script in sorted((SOURCE / "art").rglob("*.py")):
        yield from load(script).pictures()


def all_sounds():
    shared = [path.read_text(encoding="utf-8") for path in sorted((SOURCE / "lib").glob("synth*.py"))]
    for script in sorted((SOURCE / "sound").glob("*.py")):
        recipe = digest(script.read_text(encoding="utf-8"), *shared)
        for name, make in load(script).sounds():
            yield name, digest(recipe, name), make


def root_attribute(name, svg, attribute, default=None):
    found = re.search(rf'\s{attribute}="([^"]*)"', re.search(r"<svg[^>]*>", svg).group())
    if not found and default is None:
        sys.exit(f"picture {name} has no {attribute}")
    return found.group(1) if found else default


def rasteriser(svg, density):
    return lambda path: subprocess.run(
        ["rsvg-convert", "--zoom", str(density), "--output", path], input=svg.encode(), check=True)


def run_job(index):
    name, path, make = jobs[index]
    partial = path.with_name("partial-" + path.name)
    try:
        make(str(partial))
    except Exception as error:
        raise RuntimeError(f"cannot bake {name}: {error}") from error
    partial.replace(path)


def seconds(path):
    with wave.open(str(path)) as sound:
        return sound.getnframes() / sound.getframerate()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("out", type=Path, help="the folder to bake into")
    out = parser.parse_args().out
    baked = out / "baked"
    baked.mkdir(parents=True, exist_ok=True)
    sys.dont_write_bytecode = True
    sys.path.insert(0, str(SOURCE / "lib"))

    wanted = set()

    def want(name, file, make):
        if file not in wanted and not (baked / file).exists():
            jobs.append((name, baked / file, make))
        wanted.add(file)
        return f"baked/{file}"

    pictures = {}
    for name, svg in all_pictures():
        if name in pictures:
            sys.exit(f"two pictures are called {name}")
        if "feDropShadow" in svg:
            sys.exit(f"picture {name} uses feDropShadow, which librsvg drops silently")
        files = [want(name, f"{digest(svg)}@{d}.png", rasteriser(svg, d)) for d in DENSITIES]
        pictures[name] = [root_attribute(name, svg, "width"), root_attribute(name, svg, "height"),
                          *root_attribute(name, svg, "data-slice", "0 0 0 0").split(), *files]
    sounds = {}
    for name, key, make in all_sounds():
        if name in sounds:
            sys.exit(f"two sounds are called {name}")
        sounds[name] = want(name, f"{key}.wav", make)

    with multiprocessing.get_context("fork").Pool(int(os.environ.get("DAROV_JOBS", os.cpu_count()))) as pool:
        pool.map(run_job, range(len(jobs)), chunksize=1)
    for stale in baked.iterdir():
        if stale.name not in wanted:
            stale.unlink()

    rows = [["font", name, str(FONT_FOLDER / file)] for name, file in FONTS.items()]
    rows += [["picture", name, *fields] for name, fields in sorted(pictures.items())]
    rows += [["sound", name, f"{seconds(out / file):.3f}", file] for name, file in sorted(sounds.items())]
    (out / "catalogue.tsv").write_text("".join("\t".join(row) + "\n" for row in rows), encoding="utf-8")
    print(f"{len(pictures)} pictures, {len(sounds)} sounds; {len(jobs)} files baked")


if __name__ == "__main__":
    main()
