"""Jewel mining: the mine, the six jewels whole and broken, and the tools."""

import math
import random

from inkwork import darker, lighter, mix, polygon
from motifs import (AZURE, GILT, OUTLINE, RUBY, SILVER, STEEL, TIMBER, TRIM, bloom, blossom, box_path, circle, clipped,
                    drawing, ellipse, fade, glow, gold_text, line, mirrored, path, place, rect, solid, sparkle,
                    star_path)
from svg import text


# What the background shows beyond the design area, above and below.
ABOVE = BELOW = 120


def ring(count, shape):
    """shape turns the sine and cosine of an angle, clockwise from the top, into a point."""
    return [shape(math.sin(math.tau * step / count), math.cos(math.tau * step / count)) for step in range(count)]


def facet(points, color, chance, tone=0):
    """Lit from the upper left, with a little fire of its own."""
    x, y = (sum(axis) / len(points) for axis in zip(*points))
    light = tone + -(x * .6 + y * .8) / 190 + chance.uniform(-.2, .2)
    paint = lighter(color, min(light * 1.15, .9)) if light > 0 else darker(color, min(-light * .95, .7))
    return path(polygon(points), paint, lighter(color, .6), .7, stroke_opacity=.55)


def shrunk(outline, factor):
    return [(x * factor, y * factor) for x, y in outline]


def table(outline, color):
    shape = polygon(outline)
    gleam = path("M-90 30L30-90H58L-90 58ZM-90 72L72-90H80L-90 80Z", "#fff", opacity=.26)
    return (path(shape, fade(lighter(color, .5), color, darker(color, .2), towards=(1, 1)), lighter(color, .75), 1.2)
            + clipped(path(shape, "#000"), gleam))


def step_cut(outline, color, chance):
    rings = [shrunk(outline, factor) for factor in (1, .84, .68, .52)]
    return "".join(facet((outer[i - 1], outer[i], inner[i], inner[i - 1]), color, chance)
                   for outer, inner in zip(rings, rings[1:]) for i in range(len(outline))) + table(rings[-1], color)


def brilliant_cut(outline, color, chance):
    """The outline has an even number of corners; the table takes every other one."""
    middle, inner = shrunk(outline, .78), shrunk(outline, .52)
    facets = ""
    for i in range(0, len(outline), 2):
        facets += "".join(facet(points, color, chance) for points in (
            (outline[i], middle[i - 1], inner[i], middle[i + 1]), (outline[i], outline[i - 1], middle[i - 1]),
            (outline[i], outline[i + 1], middle[i + 1]), (inner[i - 2], middle[i - 1], inner[i])))
    return facets + table(inner[::2], color)


def side_cut(outline, color, chance):
    top = [(x, -78) for x in (-62, -21, 21, 62)]
    girdle = [(x, -26) for x in (-110, -55, 0, 55, 110)]
    facets = [(girdle[i], top[i], girdle[i + 1]) for i in range(4)] + [(top[i], girdle[i + 1], top[i + 1])
                                                                     for i in range(3)]
    for (left, y), (right, _) in zip(girdle, girdle[1:]):
        waist = ((left + right) * .27, 32)
        facets += [((left, y), (right, y), waist), ((left, y), waist, (0, 100)), ((right, y), waist, (0, 100))]
    return "".join(facet(points, mix(color, chance.choice(("#e8d8ff", "#d8fff8", color)), .5), chance, .22)
                   for points in facets)


HEART = [(0, -58), (22, -82), (54, -90), (86, -74), (102, -40), (95, 0), (70, 38), (36, 72)]
JEWELS = (
    ("#14c070", step_cut, [(-44, -98), (44, -98), (76, -66), (76, 66), (44, 98), (-44, 98), (-76, 66), (-76, -66)]),
    ("#ec1c40", brilliant_cut, HEART + [(0, 100)] + [(-x, y) for x, y in HEART[:0:-1]]),
    ("#a448f0", brilliant_cut, [(0, -112), (30, -80), (56, -42), (74, -4), (80, 32), (72, 64), (54, 86), (28, 99),
                                (0, 103), (-28, 99), (-54, 86), (-72, 64), (-80, 32), (-74, -4), (-56, -42),
                                (-30, -80)]),
    ("#2468f4", brilliant_cut, ring(20, lambda sine, cosine: (100 * sine, -100 * cosine))),
    ("#ffae1c", step_cut, ring(6, lambda sine, cosine: (104 * sine, -108 * cosine))),
    ("#8cd8fc", side_cut, [(-62, -78), (62, -78), (110, -26), (0, 100), (-110, -26)]),
)


def jewel(color, cut, outline):
    return line(polygon(outline), darker(color, .72), 6) + cut(outline, color, random.Random(3))


def broken(color, cut, outline):
    whole = jewel(darker(color, .12), cut, outline)
    shards = (("M-120-120H6L-10-56L12-20L-8 6L-50-8L-120 14Z", -34, 66, -34),
              ("M120-120H6L-10-56L12-20L-8 6L44 22L120 4Z", 36, 62, 32),
              ("M-120 14L-50-8L-8 6L44 22L120 4V120H-120Z", 0, -4, 12))
    pieces = "".join(place(x, y, clipped(path(crack, "#000"), whole)
                           + clipped(path(polygon(outline), "#000"), line(crack, darker(color, .72), 4)), .72, turn)
                     for crack, x, y, turn in shards)
    chips = "".join(place(x, y, path("M-9 6L-2-9L10 3Z", lighter(color, .25), darker(color, .7)), size, x)
                    for x, y, size in ((-128, 66, 1), (-84, 76, .7), (126, 62, 1.2), (88, 78, .8), (146, 76, .6)))
    return ellipse(0, 70, 160, 20, bloom((0, "#000", .7), (1, "#000", 0))) + pieces + chips


def crystals(x, y, size, color, turn=0):
    spike = (path("M-11 0V-52L0-70L11-52V0Z", color, darker(color, .7), 1.4)
             + path("M-11 0V-52L0-70L-2-50V0Z", lighter(color, .55))
             + path("M11 0V-52L0-70L5-50V0Z", darker(color, .3)))
    cluster = place(-12, 4, spike, .68, -32) + place(13, 4, spike, .78, 27) + spike + sparkle(-4, -54, 8)
    return place(x, y, glow(0, -30, 110, color, .5) + cluster, size, turn)


def stone(x, y, across, down, color, chance):
    """A boulder of flat faces."""
    corners = ring(8, lambda sine, cosine: (across * sine * chance.uniform(.82, 1.1),
                                            -down * cosine * chance.uniform(.82, 1.1)))
    crown = [(cx * .55 - across * .1, cy * .5 - down * .18) for cx, cy in corners]
    faces = "".join(path(polygon((corners[i - 1], corners[i], crown[i], crown[i - 1])),
                         mix(lighter(color, .16), darker(color, .5), (.15, .3, .55, .85, 1, .8, .4, 0)[i]))
                    for i in range(8))
    return place(x, y, path(polygon(corners), color, darker(color, .7), 3) + faces)


def lamp(x, y):
    return place(x, y, glow(0, 30, 230, "#ffa030", .5) + line("M0-50V2", "#140a06", 3)
                 + rect(-13, 12, 26, 36, bloom("#fffbe0", "#ffb030"), 7, OUTLINE)
                 + path("M-17 14L-7 0H7L17 14ZM-16 46H16V54H-16Z", STEEL, OUTLINE))


def cart():
    load = "".join(crystals(x, 6, size, color, x * .5) for x, size, color in
                   ((-40, .7, "#ec3c5c"), (38, .66, "#3c8cf4"), (0, .86, "#24d084")))
    wheel = circle(-44, 84, 20, STEEL, OUTLINE, 3) + circle(-44, 84, 6, TRIM, OUTLINE)
    return (load + solid("M-80 0H80L66 78H-66Z", TIMBER) + line("M-74 28H74M-70 54H70", "#3a1a08", 2)
            + solid(box_path(-86, -6, 172, 14, 4), STEEL) + mirrored(0, wheel))


def mine():
    chance = random.Random(7)
    wall = ""
    for reach, size, color in ((.42, 44, "#1a1c38"), (.62, 62, "#262646"), (.84, 84, "#383050"),
                               (1.08, 104, "#463850")):
        for step in range(13):
            angle = math.pi * (step / 12 * 1.12 - .06)
            wall += stone(640 - 620 * reach * math.cos(angle), 480 - 430 * reach * math.sin(angle), size * 1.25, size,
                          color, chance)
    # The floor runs on below the design area, for a taller window.
    floor = path(f"M0 540Q640 440 1280 540V{720 + BELOW}H0Z", bloom("#6c5048", "#221820", centre=(.5, .25), radius=.8))
    floor += "".join(stone(chance.uniform(0, 1280), chance.uniform(560, 680), size * 1.5, size, "#55444c", chance)
                     for size in (chance.uniform(4, 11) for _ in range(26)))
    floor += "".join(stone(chance.uniform(0, 1280), chance.uniform(720, 700 + BELOW), size * 1.5, size, "#4a3a42",
                           chance) for size in (chance.uniform(6, 14) for _ in range(22)))
    # And the rock wall above it.
    for step in range(11):
        wall += stone(step * 128 + chance.uniform(-20, 20), chance.uniform(-ABOVE, 10), 96, 70, "#1a1c38", chance)
    timber = fade("#3a1c0c", (.35, "#8a5226"), (1, "#42200c"), towards=(1, 0))
    prop = (solid("M236 196L330 104H366L236 232Z", TIMBER) + solid(box_path(206, 90, 42, 462, 4), timber)
            + line("M218 150V330M236 280V520", "#2c1406", 1.4, opacity=.5) + rect(203, 206, 48, 14, STEEL, 2, OUTLINE)
            + stone(214, 556, 54, 26, "#55444c", chance))
    gems = (crystals(80, 560, 1.7, "#a458f0", 14) + crystals(150, 596, .9, "#24d084", 20)
            + crystals(60, 340, .9, "#3c8cf4", 62) + crystals(1226, 400, 1.1, "#24d084", -52))
    scene = (rect(0, -ABOVE, 1280, 720 + ABOVE + BELOW, bloom("#080a1c", "#181830")) + wall + floor
             + mirrored(640, prop) + solid(box_path(170, 70, 940, 42, 4), TIMBER) + mirrored(640, lamp(384, 160))
             + gems + line("M1010 652H1280", "#7c8494", 6) + place(1160, 546, cart())
             + rect(0, -ABOVE, 1280, 720 + ABOVE + BELOW, bloom((.5, "#000", 0), (1, "#000", .5), radius=.75)))
    return place(0, ABOVE, scene)


def ore():
    chance = random.Random(4)
    veins = "".join(place(x, y, path("M-8 4L-3-9L9-4L6 8Z", fade("#b8ffdc", "#14a060"), "#06381e"), size, x * 3)
                    for x, y, size in ((-50, -10, 1.4), (46, 22, 1.1), (-14, 46, .9), (62, -22, .8)))
    return (ellipse(0, 92, 160, 26, bloom((0, "#000", .7), (1, "#000", 0))) + crystals(14, -62, .66, "#24d084", 12)
            + stone(0, 8, 112, 96, "#7c7488", chance) + line("M-14-60L2-26L-12-2L8 26", "#2c2836", 3) + veins
            + stone(-96, 74, 42, 28, "#6c6478", chance) + stone(92, 78, 48, 26, "#6c6478", chance))


def pedestal():
    return (ellipse(160, 112, 158, 24, bloom((0, "#000", .7), (1, "#000", 0)))
            + solid("M44 92Q160 66 276 92V108Q160 138 44 108Z", TRIM) + solid("M84 50H236L252 94Q160 116 68 94Z", STEEL)
            + blossom(160, 87, 14, GILT, "#7a4208") + solid("M36 34Q160 0 284 34V48Q160 92 36 48Z", TRIM)
            + ellipse(160, 31, 118, 25, bloom("#f0484c", "#8c0f18"), OUTLINE, 2))


def hammer():
    return solid(box_path(-4, -14, 8, 46, 3), TIMBER) + solid(box_path(-20, -27, 40, 20, 4), SILVER)


def pictures():
    # 1280x720 in the middle of a 4:3 picture: a window of any shape is filled, and the 4:3 one shows it whole.
    yield "bg_jewel_mine", drawing(1280, 720 + ABOVE + BELOW, mine())
    for grade, kind in enumerate(JEWELS, 1):
        x, y = kind[2][-2]
        yield f"jewel_img_j{grade}", drawing(240, 240, place(120, 120, jewel(*kind) + sparkle(x * .7, y * .8, 24)))
        yield f"jewel_img_broken_j{grade}", drawing(340, 190, place(170, 90, broken(*kind)))
    yield "jewel_img_ore", drawing(330, 330, place(165, 165, ore()))
    yield "jewel_pedestal", drawing(320, 140, pedestal())
    yield "jewel_chip", drawing(20, 20, path("M2 13L7 2L17 5L18 14L9 18Z", fade("#c8c0d0", "#5c5468"), "#2c2836"))
    yield "jewel_hammer", drawing(180, 260, place(90, 120, hammer(), 4))

    shield = "M32 5Q44 13 56 12Q58 46 32 60Q6 46 8 12Q20 13 32 5Z"
    yield "jewel_icon_normal", drawing(64, 64, place(30, 33, hammer(), turn=35))
    yield "jewel_icon_special", drawing(64, 64, solid(star_path(32, 32, 30, 10, .68), GILT, weight=2)
                                        + place(31, 33, hammer(), .8, 35) + sparkle(12, 12, 10))
    yield "jewel_icon_defence", drawing(64, 64, solid(shield, GILT) + place(7, 7, path(shield, AZURE, OUTLINE), .78)
                                        + path(star_path(32, 31, 11), "#fff"))
    yield "jewel_icon_grades", drawing(96, 96, "".join(
        place(x, y, jewel(*JEWELS[index]), size) for index, x, y, size in
        ((0, 24, 36, .24), (1, 70, 36, .23), (5, 48, 62, .31))))
    yield "jewel_event", drawing(140, 140, solid(star_path(70, 70, 66, 14, .84), GILT)
                                 + circle(70, 70, 50, RUBY, OUTLINE)
                                 + text(70, 54, "교환금", 19, "#fff") + gold_text(70, 96, "2배", 42))
