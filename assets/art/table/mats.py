"""The three tables, and what surrounds each in a window of another shape."""

import math
import random

from motifs import (TRIM, around, bloom, blossom, blurred, circle, clipped, cloud, drawing, ellipse, fade, fret_corner,
                    line, mirrored, path, place, plum_branch, rect)
from svg import BRUSH, GOLD, text

WIDTH, HEIGHT = 1280, 720
# The mat's left, top, width, height and corner radius. Its near edge is behind the betting buttons.
MAT = (58, 74, 1164, 640, 150)


def floor(width, height, light, dark):
    chance = random.Random(3)
    boards = ""
    for y in range(0, height, 60):
        boards += rect(0, y, width, 60, "#000", opacity=chance.uniform(0, .2))
        boards += line(f"M0 {y}H{width}", "#000", 2, opacity=.5)
        for _ in range(5):
            level = y + chance.uniform(6, 54)
            boards += line(f"M0 {level:.0f}Q{chance.uniform(0, width):.0f} {level + chance.uniform(-9, 9):.0f} {width} "
                           f"{level:.0f}", chance.choice(("#000", "#c07838")), 1.2, opacity=.1)
    return rect(0, 0, width, height, bloom(light, dark, radius=.8)) + boards


def ring(grow, fill, stroke=None, weight=1.5, **more):
    x, y, width, height, radius = MAT
    return rect(x - grow, y - grow, width + 2 * grow, height + 2 * grow, fill, radius + grow, stroke, weight, **more)


def weave():
    threads = "".join(f"M{x} 0l{HEIGHT} {HEIGHT}M{x + HEIGHT} 0l{-HEIGHT} {HEIGHT}" for x in range(-HEIGHT, WIDTH, 7))
    return line(threads, "#000", 1, opacity=.07)


def medallion():
    petal = path("M0-150Q34-112 0-80Q-34-112 0-150Z", "none", GOLD, 2)
    return (around(16, petal) + around(48, circle(0, -172, 2.6, GOLD)) + blossom(0, 0, 60, "none", GOLD)
            + "".join(circle(0, 0, radius, "none", GOLD, 2) for radius in (74, 160, 184)))


def plum_garden():
    return mirrored(640, plum_branch(70, 640, 330, -32, GOLD, GOLD, "#14543a", 4))


def waves():
    return "".join(circle(x + 36 * (row % 2), 548 + row * 20, radius, "#10305c", GOLD, 1.4)
                   for row in range(5) for x in range(30, WIDTH, 72) for radius in (38, 27, 16))


def sunburst():
    beams = "".join(path(f"M0 0L{900 * math.cos(turn):.0f} {900 * math.sin(turn):.0f}"
                         f"L{900 * math.cos(turn + .07):.0f} {900 * math.sin(turn + .07):.0f}Z", GOLD, opacity=.4)
                    for turn in (step * math.tau / 36 - .035 for step in range(36)))
    return place(640, 270, beams) + mirrored(640, cloud(230, 540, 210, "none", GOLD))


def table(cloth, rail, ground, pattern):
    ornament = (pattern() + place(640, 270, medallion())
                + mirrored(640, cloud(410, 330, 110, "none", GOLD, True) + fret_corner(372, 104, 26, GOLD, 2)))
    felt = (ring(0, bloom(cloth[0], (.55, cloth[1]), (1, cloth[2]), centre=(.5, .4), radius=.68)) + weave()
            + place(0, 0, ornament, opacity=.13) + text(640, 362, "다로브", 64, GOLD + "24", BRUSH)
            + ring(-22, "none", GOLD, 1.4, opacity=.3) + ring(-28, "none", GOLD, 1, opacity=.18, stroke_dasharray="2 7")
            + blurred(ring(4, "none", "#000", 30, opacity=.55), 10))
    studs = "".join(circle(x, MAT[1] - 15, 3.4, TRIM, "#1a0b04", 1) for x in range(220, 1061, 60))
    return (floor(WIDTH, HEIGHT, *ground) + blurred(ring(34, "#000", opacity=.7), 12) + ring(30, rail[2], "#0c0502", 2)
            + ring(16, "none", rail[1], 22) + blurred(ring(19, "none", rail[0], 6), 2.5) + ring(28, "none", TRIM, 1.4)
            + studs + clipped(ring(0, "#000"), felt) + ring(2, "none", "#1a0b04", 7) + ring(2, "none", TRIM, 4)
            + ellipse(640, 250, 520, 300, bloom((0, "#fff8d8", .09), (1, "#fff8d8", 0)))
            + rect(0, 0, WIDTH, 70, fade((0, "#000", .6), (1, "#000", 0))))


# The cloth from its middle outward, the rail from light to dark, the floor, and what is woven into the cloth.
TABLES = (
    (("#2a8a5e", "#17603f", "#0a3421"), ("#a8622e", "#5e2c12", "#2c1207"), ("#42210f", "#1a0b05"), plum_garden),
    (("#2c68ac", "#173f7a", "#0a1c40"), ("#6c5a58", "#2a1e20", "#120b0c"), ("#2c2230", "#0e0a12"), waves),
    (("#98242c", "#66131e", "#32060e"), ("#f4d078", "#a87420", "#4c2e08"), ("#26160e", "#0a0503"), sunburst),
)


def pictures():
    for number, look in enumerate(TABLES, 1):
        yield f"ingame_bg_0{number}", drawing(WIDTH, HEIGHT, table(*look))
        yield f"s_ingame_bg_cover{number}", drawing(640, 360, place(0, 0, floor(WIDTH, HEIGHT, *look[2]), .5))
