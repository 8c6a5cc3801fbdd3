"""The card backs: a ground, a pattern over it, a frame and an emblem, in the card's own 150x228 space."""

import random
from collections import namedtuple

import card_motifs as motif
from card_faces import boughs, scatter
from inkwork import (around, box, clipped, darker, disc, lighter, line, mirrored, mix, place, polar, polygon, shape)
from svg import linear, radial

GILT = "#f3c95a"
SILVER = "#e4edf8"


def tiled(tile, step_x, step_y):
    """Staggered rows, centred on the card."""
    rows, columns = int(114 / step_y) + 1, int(75 / step_x) + 1
    return "".join(place(tile, 75 + (column + row % 2 / 2) * step_x, 114 + row * step_y)
                   for row in range(-rows, rows + 1) for column in range(-columns - 1, columns + 1))


def pebbled(ground):
    return tiled(disc(0, 0.7, 2, darker(ground, 0.3)) + disc(0, 0, 1.6, lighter(ground, 0.1)), 8, 7)


def lattice(ground):
    return tiled(line("M0-10L10 0L0 10L-10 0Z", lighter(ground, 0.25), 0.9) + disc(0, 0, 1.7, lighter(ground)), 20, 10)


def waves(ground):
    scale = "".join(disc(0, 0, r, ground, lighter(ground, 0.32), 1) for r in (15, 10.5, 6))
    return tiled(scale, 30, 9)


def coins(ground):
    return tiled(disc(0, 0, 13, "none", lighter(ground, 0.28), 1), 26, 13)


def honeycomb(ground):
    cell = polygon(polar(11, 60 * i) for i in range(6))
    return tiled(line(cell, lighter(ground, 0.25), 1) + around(disc(0, -2.6, 1.2, lighter(ground, 0.25)), 3), 22, 19)


def clouds(ground):
    return tiled(place(motif.cloud(lighter(ground, 0.08), lighter(ground, 0.35)), 0, 0, 0.52), 60, 24)


def petals(ground):
    return tiled(around(disc(0, -4, 2.8, lighter(ground, 0.25)), 5) + disc(0, 0, 1.4, GILT), 28, 20)


def grain(ground):
    chance = random.Random(12)
    return "".join(line(f"M{x} 0C{x + 12} 60 {x - 14 + chance.uniform(-4, 4):.1f} 140 {x + 4} 228",
                        darker(ground, chance.uniform(0.1, 0.45)), round(chance.uniform(0.5, 2.2), 1))
                   for x in range(-4, 156, 4))


def rays(ground):
    return place(around(shape("M0 0L-10-150H10Z", lighter(ground, 0.35), opacity=0.6), 24), 75, 114)


def facets(ground):
    chance = random.Random(ground)
    grid = [[(25 * i + chance.uniform(-8, 8) - 12, 29 * j + chance.uniform(-9, 9) - 14) for i in range(8)]
            for j in range(10)]
    body = ""
    for upper, lower in zip(grid, grid[1:]):
        for i in range(7):
            for corners in ((upper[i], upper[i + 1], lower[i]), (upper[i + 1], lower[i], lower[i + 1])):
                tone = mix(darker(ground, 0.3), lighter(ground, 0.3), chance.random())
                body += shape(polygon(corners), tone, lighter(ground, 0.4), 0.4)
    return body


def medallion(body, ground, trim=GILT):
    return (around(disc(0, -36, 9, trim, darker(trim, 0.6), 0.8), 16) + disc(0, 0, 39, darker(ground, 0.4), trim, 1.5)
            + disc(0, 0, 35, "none", trim, 0.7) + body)


def gem(color, sides=8, size=34):
    body = shape(polygon(polar(size + 4, 360 * (i + 0.5) / sides) for i in range(sides)), GILT, "#5c3a0a", 1)
    for i in range(sides):
        first, middle, last = (360 * (i + part) / sides for part in (0.5, 1, 1.5))
        light = (1 - polar(1, middle + 40)[1]) / 2
        inner = polar(size * 0.56, first), polar(size * 0.56, last)
        body += shape(polygon((polar(size, first), polar(size, last), *inner[::-1])),
                      mix(darker(color, 0.5), lighter(color, 0.55), light), lighter(color, 0.6), 0.5)
        body += shape(polygon((*inner, polar(size * 0.9, middle))), color, opacity=0.6)
    table = polygon(polar(size * 0.56, 360 * (i + 0.5) / sides) for i in range(sides))
    return body + shape(table, lighter(color, 0.15)) + place(motif.sparkle(), -size / 3, -size / 2.6, size / 30)


def jewels():
    ring = "".join(place(gem(color, 6, 8), *polar(43, 45 * i))
                   for i, color in enumerate(("#e0243c", "#22b56e", "#2f7be8", "#22b56e") * 2))
    return (disc(0, 0, 43, "#2a0f45", GILT, 3) + ring + gem("#c24bea", 8, 26)
            + scatter(gem("#2fc4e8", 4, 10), (0, -76, 1, 45), (0, 76, 1, 45)))


def crystals():
    prism = (shape("M-11 0V-58L0-76L11-58V0L0 8Z", "#b9a8f2", "#3c2f86", 1.4)
             + shape("M-11 0V-58L0-76L-3-56V6Z", "#fff")
             + shape("M11 0V-58L0-76L5-56V4Z", "#8672d8") + line("M-11-58L-3-56H5L11-58", "#fff", 0.8))
    return (mirrored(place(prism, 10, 42, 0.62, 52) + place(prism, 6, 42, 0.92, 24)) + place(prism, 0, 42, 1.3)
            + scatter(motif.sparkle(), (-5, -42, 1.2), (36, -34, 0.7), (-38, 4, 0.6)))


def diamond():
    cuts = (("M-46-14L-27-38L-23-14Z", "#bfe6ff"), ("M-27-38H0L-23-14Z", "#ffffff"), ("M0-38L23-14H-23Z", "#dff4ff"),
            ("M0-38H27L23-14Z", "#9ed3fa"), ("M27-38L46-14H23Z", "#6fb4ee"), ("M-46-14H-23L0 46Z", "#8cc8f6"),
            ("M-23-14H0V46Z", "#f2fbff"), ("M0-14H23L0 46Z", "#aedcfc"), ("M23-14H46L0 46Z", "#4f97e0"))
    return (line("M-46-14L-27-38H27L46-14L0 46Z", "#0d2358", 5) + "".join(shape(*cut, "#fff", 0.8) for cut in cuts)
            + scatter(motif.sparkle(), (-27, -37, 1.6), (36, 18, 0.9), (-34, 40, 0.7), (26, -66, 0.8), (8, 74, 0.6)))


def taegeuk():
    swirl = shape("M-36 0A36 36 0 0 1 36 0A18 18 0 0 0 0 0A18 18 0 0 1-36 0Z", "#cd2430")

    def trigram(*whole):
        return "".join(line(f"M-11 {6 * i}H11" if bar else f"M-11 {6 * i}H-3M3 {6 * i}H11", motif.BLACK, 3.4)
                       for i, bar in enumerate(whole, -1))

    return (disc(0, 0, 40, GILT, "#6b4410") + place(disc(0, 0, 36, "#17479e") + swirl, turn=30)
            + place(trigram(1, 1, 1), -34, -64, 1, -30) + place(trigram(0, 1, 0), 34, -64, 1, 30)
            + place(trigram(1, 0, 1), -34, 64, 1, 30) + place(trigram(0, 0, 0), 34, 64, 1, -30))


def plum_branch():
    return (disc(14, -36, 38, "#ffe9c4", opacity=0.9)
            + boughs((-56, 100, -40, 40, -6, 20, 13, 8), (-6, 20, 4, -30, 38, -80, 8, 2),
                     (-6, 20, 26, 26, 46, 60, 5, 2), (-30, 42, -46, 0, -34, -60, 5, 2))
            + scatter(motif.plum_blossom("#fff0f0", "#8c1230"), (2, -6, 1.6), (30, -62, 1.1, 20), (36, 44, 1.3, 40),
                      (-38, -4, 1, 10), (-34, -56, 0.9), (-28, 56, 1.2, 30)))


def clover_sprays():
    return "".join(motif.frond(curve, color, pairs) for *curve, pairs, color in (
        (-6, 104, -46, 30, -40, -50, 13, "#e8709a"), (6, 104, 46, 30, 40, -50, 13, "#e8709a"),
        (0, 104, -6, 0, 0, -82, 16, GILT)))


def coin():
    marks = around(line("M-6-26H6M0-29V-17M-6-20H6", "#7a4c08", 2.2), 4)
    return (disc(0, 2, 43, "#7a4c08") + disc(0, 0, 42, "#ffdf70", "#7a4c08", 1.5)
            + disc(0, 0, 35, "#eab028", "#7a4c08", 1) + box(-11, -11, 22, 22, 1, "#8a5a0c", "#fff0b0", 3) + marks
            + scatter(motif.sparkle(), (-27, -29, 1.4), (34, 58, 0.9), (-30, -74, 0.7)))


def window_lattice():
    bars = "".join(f"M{at} -31V31M-31 {at}H31" for at in (-20, -7, 7, 20))
    return place(box(-33, -33, 66, 66, 3, "#f6e2b4", "#4a2610", 6) + line(bars, "#6b3a16", 3), turn=45)


Back = namedtuple("Back", "ground pattern emblem trim", defaults=(GILT,))


def badge(ground, pattern, drawing, scale, x=0, y=0, trim=GILT):
    return Back(ground, pattern, medallion(place(drawing, x, y, scale), ground, trim), trim)


# 0 is the standard back.
BACKS = {
    0: badge("#b81a18", pebbled, motif.plum_blossom(GILT, "#6e0c0c"), 2.1),
    1: badge("#17663f", honeycomb, motif.pine_tuft(), 1.05, 0, 9),
    2: badge("#e2839a", petals, motif.cherry_blossom("#ffe6ea"), 2.1),
    3: badge("#55308f", coins, motif.butterfly(), 0.95),
    4: badge("#d2621a", lattice, motif.maple_leaf(motif.GOLD), 1.5, 0, 5),
    5: badge("#15868a", clouds, motif.iris(), 1.1),
    6: badge("#77163c", coins, motif.peony(), 0.85),
    7: badge("#7d8a2c", lattice, motif.warbler(), 0.68, -4, 16),
    8: badge("#74472a", honeycomb, motif.chrysanthemum(), 1.15),
    9: badge("#1a2758", clouds, disc(0, 0, 27, "#fff2c4") + place(motif.goose(), 5, 5, 0.8, 10), 1),
    10: badge("#1f6fc0", waves, motif.crane(), 0.46, 1, 31, SILVER),
    11: badge("#232226", clouds, disc(0, -4, 20, GILT) + place(motif.cloud("#232226", GILT), -2, 14, 0.6), 1),
    12: Back("#b5763a", grain, window_lattice(), "#4a2610"),
    13: Back("#dda01c", rays, coin(), "#fff3bd"),
    14: Back("#5a2290", lattice, jewels()),
    15: Back("#cf4a44", petals, plum_branch()),
    16: Back("#2f4a2a", pebbled, clover_sprays()),
    17: Back("#f0e4c8", coins, taegeuk(), "#a5762a"),
    18: Back("#a50f2a", facets, gem("#ec1c3c", 8, 40)),
    19: Back("#93a4e0", facets, crystals(), SILVER),
    20: Back("#1c4596", facets, diamond(), SILVER),
}


def painted_back(number, prefix):
    ground, pattern, emblem, trim = BACKS[number]
    corner = line("M14 34V26H22V14H34M14 20V14H18", trim, 1.4)
    corners = mirrored(corner, 75)
    sheen = radial(f"{prefix}sheen", (0, "#fff", 0.2), (0.5, "#fff", 0), (0.55, "#000", 0), (1, "#000", 0.3),
                   centre=(0.4, 0.35), radius=0.85)
    return (sheen + linear(f"{prefix}trim", lighter(trim, 0.5), trim, darker(trim, 0.25), trim, towards=(1, 1))
            + box(0.75, 0.75, 148.5, 226.5, 11, darker(ground, 0.2), darker(ground, 0.65), 1.5)
            + clipped(f"{prefix}panel", box(8, 8, 134, 212, 6, "#000"),
                      box(0, 0, 150, 228, 0, ground) + pattern(ground) + box(0, 0, 150, 228, 0, f"url(#{prefix}sheen)")
                      + place(emblem, 75, 114))
            + box(8, 8, 134, 212, 6, "none", f"url(#{prefix}trim)", 2.6) + corners + place(corners, 150, 228, 1, 180))
