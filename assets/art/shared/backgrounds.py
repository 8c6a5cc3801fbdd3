"""The backdrops of menus, mini-games and start-up."""

import math
import random

from motifs import (TRIM, around, bloom, blossom, blurred, circle, cloud, drawing, ellipse, fade, fret_corner, glow,
                    in_corners, lattice, line, path, place, plum_branch, rect, sparkle)
from svg import GOLD

WIDTH, HEIGHT = 1280, 720


def wash(paint):
    return rect(0, 0, WIDTH, HEIGHT, paint)


def wood():
    chance = random.Random(2)
    grain = ""
    for y in range(-10, HEIGHT + 10, 7):
        sway = 16 * math.sin(y / 70) + chance.uniform(-4, 4)
        grain += line(f"M0 {y}C300 {y + sway:.0f} 500 {y - sway:.0f} 760 {y}S1100 {y + sway:.0f} 1280 {y + 4}",
                      chance.choice(("#000", "#000", "#a05a28")), chance.uniform(.8, 3),
                      opacity=chance.uniform(.04, .13))
    pearl = fade("#5cffd8", "#f0fff8", "#70b8ff", "#ffb8f0", towards=(1, 1))
    inlay = (plum_branch(-10, 690, 460, -42, "#d8b878", pearl, "#3a1c10", 4)
             + plum_branch(1290, 50, 440, 146, "#d8b878", pearl, "#3a1c10", 9)
             + "".join(cloud(x, y, size, pearl, "#2a1309", x > 640) for x, y, size in
                       ((170, 150, 150), (290, 205, 90), (1110, 580, 160), (980, 640, 96))))
    return (wash(bloom("#48220f", "#1e0d07", centre=(.5, .42), radius=.7)) + grain + place(0, 0, inlay, opacity=.3)
            + wash(bloom((.5, "#000", 0), (1, "#000", .55), radius=.75)))


def mat():
    petal = path("M0-212Q44-160 0-112Q-44-160 0-212Z", "none", GOLD, 2)
    medallion = (around(16, petal) + around(48, circle(0, -236, 3, GOLD)) + blossom(0, 0, 84, "none", GOLD)
                 + "".join(circle(0, 0, radius, "none", GOLD, 2) for radius in (104, 222, 250)))
    clouds = in_corners(WIDTH, HEIGHT, cloud(200, 140, 150, "none", GOLD))
    return (wash(bloom("#217a54", (.55, "#14543a"), (1, "#082a1c"), radius=.72))
            + place(640, 360, medallion, opacity=.08) + place(0, 0, clouds, opacity=.1)
            + blurred(rect(14, 14, 1252, 692, "none", 30, "#000", 26, opacity=.55), 10)
            + rect(0, 0, WIDTH, HEIGHT, "none", 0, "#1c0c06", 28) + rect(6, 6, 1268, 708, "none", 34, "#341a0d", 20)
            + rect(17, 17, 1246, 686, "none", 24, TRIM, 4) + rect(34, 34, 1212, 652, "none", 8, GOLD, 1.2, opacity=.3)
            + place(0, 0, in_corners(WIDTH, HEIGHT, fret_corner(42, 42, 40, GOLD, 2)), opacity=.4))


def ridge(level, height, top, mist, seed):
    chance = random.Random(seed)
    swells = [(chance.uniform(0, math.tau), length, share) for length, share in
              ((150, .6), (67, .34), (29, .11), (13, .03))]
    crest = "".join(f"L{x} {level - height * sum(s * math.sin(p + x / n) for p, n, s in swells):.1f}"
                    for x in range(0, WIDTH + 1, 5))
    return path(f"M0 {HEIGHT}{crest}V{HEIGHT}Z", fade(top, (.55, mist), (1, mist)))


def house(x, y, scale):
    """A tiled house whose eaves are at y."""
    windows = "".join(rect(left, 20, 34, 48, fade("#ffd98a", "#e08a30")) + lattice(left, 20, 34, 48, "#4a2410", 5, .9)
                      for left in (-84, -44, 10, 50))
    tiles = "".join(f"M{i * 7.4:.1f} -52Q{i * 8.4:.1f} -18 {i * 11.4:.1f} {8 - i * i * .09:.1f}"
                    for i in range(-12, 13))
    return place(x, y, rect(-104, 0, 208, 200, "#0c0c18") + windows + glow(0, 46, 140, "#ff9c38", .22)
                 + path("M-94-54H94Q108-16 156-16Q134 14 0 14Q-134 14-156-16Q-108-16-94-54Z",
                        fade("#2c3c66", "#10162c"))
                 + line(tiles, "#090d1e", 2.4) + line("M-156-16Q-134 14 0 14Q134 14 156-16", "#070914", 5)
                 + path("M-104-68Q0-50 104-68L98-52Q0-44-98-52Z", "#141c38")
                 + line("M-104-68Q0-50 104-68M96-52Q110-17 156-17", "#8298cc", 1.2, opacity=.7), scale)


def night():
    chance = random.Random(5)
    stars = "".join(circle(chance.uniform(0, WIDTH), chance.uniform(0, 400), chance.uniform(.5, 1.4), "#fff",
                           opacity=chance.uniform(.25, .9)) for _ in range(150))
    stars += "".join(sparkle(x, y, 6, "#dfe8ff") for x, y in ((470, 70), (760, 110), (1190, 300), (140, 310)))
    seas = "".join(ellipse(x, y, r, r * .8, "#c8b888", opacity=.35)
                   for x, y, r in ((1005, 135, 22), (1055, 175, 17), (1012, 190, 11), (1052, 122, 10)))
    moon = (glow(1030, 160, 330, "#a8bcf0", .45) + glow(1030, 160, 140, "#fff2c8", .7)
            + circle(1030, 160, 74, bloom("#fffbe8", (.8, "#fbeec2"), (1, "#f0dca0"))) + blurred(seas, 4))
    vapour = fade("#8c9cd0", "#3c4a84")
    clouds = (cloud(1120, 226, 190, vapour, "#b8c4ec") + cloud(920, 206, 120, vapour, "#b8c4ec", True))
    hills = (ridge(420, 76, "#34467e", "#55609a", 3) + ridge(500, 66, "#1e2c5a", "#3c4678", 8)
             + ridge(590, 48, "#141c40", "#0c1028", 1))
    town = "".join(house(*spot) for spot in ((470, 650, .5), (790, 644, .46), (630, 684, .62), (330, 668, .66),
                                             (960, 664, .7), (120, 622, 1.15), (1180, 630, 1.1)))
    return (wash(fade("#070b22", (.4, "#182558"), (.7, "#464c8a"), (1, "#464c8a"))) + stars + moon
            + place(0, 0, clouds, opacity=.85) + hills + town
            + plum_branch(-20, 50, 400, 16, "#3c2c48", "#e8b0c8", "#8c2c54", 9)
            + wash(bloom((.55, "#02030c", 0), (1, "#02030c", .55), radius=.75)))


def pictures():
    for name, draw in (("wood", wood), ("mat", mat), ("night", night)):
        yield f"bg_{name}", drawing(WIDTH, HEIGHT, draw())
