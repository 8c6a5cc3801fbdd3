#!/usr/bin/python3
"""Lays baked pictures side by side, to judge them: contact_sheet.py 'card_.*' sheet.png"""

import argparse
import base64
import re
import subprocess
from pathlib import Path

GAP = 16
CAPTION = 18


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", help="a regular expression that whole picture names must match")
    parser.add_argument("sheet", help="the PNG file to write")
    parser.add_argument("--assets", type=Path, default=Path(__file__).resolve().parent.parent / "build/assets")
    parser.add_argument("--zoom", type=float, default=1)
    parser.add_argument("--background", default="#1d3a2c")
    args = parser.parse_args()

    sheet_width, x, y, row_height, body = 1600, GAP, GAP, 0, ""
    for row in (args.assets / "catalogue.tsv").read_text(encoding="utf-8").splitlines():
        kind, name, *fields = row.split("\t")
        if kind != "picture" or not re.fullmatch(args.names, name):
            continue
        width, height = (float(side) * args.zoom for side in fields[:2])
        room = max(width, 6.5 * len(name))
        if x + room > sheet_width:
            x, y, row_height = GAP, y + row_height + CAPTION + GAP, 0
        png = base64.b64encode((args.assets / fields[-1]).read_bytes()).decode()
        body += (f'<text x="{x}" y="{y + 12}" font-size="12" fill="#999">{name}</text>'
                 f'<image x="{x}" y="{y + CAPTION}" width="{width}" height="{height}" '
                 f'href="data:image/png;base64,{png}"/>')
        x, row_height = x + room + GAP, max(row_height, height)
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{sheet_width}" '
           f'height="{y + row_height + CAPTION + GAP}">{body}</svg>')
    subprocess.run(["rsvg-convert", "--unlimited", "--background-color", args.background, "--output", args.sheet],
                   input=svg.encode(), check=True)


if __name__ == "__main__":
    main()
