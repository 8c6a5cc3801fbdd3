"""The posters of the four mini-games, and the parts of them that move."""

import math
import random

from flower_cards import card_back
from motifs import (AZURE, GILT, JADE, LACQUER, OUTLINE, RUBY, SERIF, SILVER, STEEL, TIMBER, TRIM, around, bloom,
                    blurred, box_path, circle, clipped, cloud, coin, coin_pile, coin_stack, diamond, drawing, ellipse,
                    fade, fret_corner, glow, gold_text, in_corners, lantern, line, mirrored, path, place, plum_branch,
                    polar_path, rect, ribbon, shadowed, solid, sparkle, star_chip)
from svg import BRUSH, CREAM, GOLD, text

WIDTH, HEIGHT = 288, 520
MIDDLE = WIDTH / 2
SILL = 372


def poster(title, light, dark, scene):
    """A framed scene over a lacquer sill, on which the view sets its two lines of text."""
    window = rect(10, 8, WIDTH - 20, HEIGHT - 22, "#000", 12)
    ground = rect(0, 0, WIDTH, SILL + 10, bloom(light, dark, centre=(.5, .5), radius=.72))
    sill = (rect(0, SILL - 46, WIDTH, 46, fade((0, "#000", 0), (1, "#000", .5))) + rect(0, SILL, WIDTH, 150, LACQUER))
    frame = box_path(5, 3, WIDTH - 10, HEIGHT - 12, 16) + box_path(11, 9, WIDTH - 22, HEIGHT - 24, 11)
    corners = place(0, 0, in_corners(WIDTH, HEIGHT - 6, fret_corner(18, 16, 20, GOLD, 1.3)), opacity=.7)
    plaque = (solid(f"M44 {SILL - 32}H244Q258 {SILL - 30} 260 {SILL - 14}Q272 {SILL} 260 {SILL + 14}"
                    f"Q258 {SILL + 30} 244 {SILL + 32}H44Q30 {SILL + 30} 28 {SILL + 14}Q16 {SILL} 28 {SILL - 14}"
                    f"Q30 {SILL - 30} 44 {SILL - 32}Z", TRIM, weight=2.5, depth=1)
              + rect(33, SILL - 27, 222, 54, fade(light, (.5, dark), (1, dark)), 18, OUTLINE, 1.2))
    return drawing(WIDTH, HEIGHT, blurred(rect(8, 12, WIDTH - 16, HEIGHT - 18, "#000", 16, opacity=.7), 3)
                   + clipped(window, ground + scene + sill) + corners + solid(frame, TRIM, weight=2.5, depth=1)
                   + shadowed(plaque, 2, 3) + gold_text(MIDDLE, SILL + 14, title, 46, BRUSH, thicken=1.6))


def card_table():
    backs = "".join(place(MIDDLE, 330, place(-33, -286, card_back(prefix=f"fan{turn}"), .44), turn=turn)
                    for turn in (-20, 20, -12, 12, -4, 4))
    rings = "".join(circle(MIDDLE, 210, radius, "none", GOLD, 1.4, opacity=.2) for radius in (116, 128))
    return (rings + shadowed(backs, 2, 2) + glow(MIDDLE, 220, 150, "#d8ffb0", .35)
            + coin_pile(52, 310, 70) + coin_stack(236, 322, 18, 5) + star_chip(250, 322, 17))


def fairground():
    bunting = "".join(place(x, 22 + 26 * math.sin(math.pi * x / WIDTH), path("M-13 0H13L0 27Z", fill, OUTLINE, 1),
                            turn=(MIDDLE - x) / 9)
                      for x, fill in zip(range(24, 280, 30), (GILT, JADE, AZURE) * 3))
    beams = place(MIDDLE, 200, around(12, path("M0 0L-40-320H40Z", "#ffd890", opacity=.12)))
    stand = solid("M124 200H164L196 350H92Z", TIMBER)
    return (beams + line(f"M0 22Q{MIDDLE} 74 {WIDTH} 22", "#f0d8a0", 1.6) + bunting + stand
            + coin_pile(46, 318, 62) + coin_pile(244, 318, 62))


def wheel():
    paints = ("#e23a2a", "#fff3d4", "#2a86e0", "#fff3d4", "#34ae50", "#fff3d4", "#8a48d8", "#fff3d4")
    prizes = (coin(0, -62, 14), star_chip(0, -62, 15), coin(0, -62, 14), diamond(0, -62, 30)) * 2
    slices = "".join(place(0, 0, path("M0 0L-34.4-83.1A90 90 0 0 1 34.4-83.1Z", paint, "#a86a10", 2) + prize,
                           turn=45 * index) for index, (paint, prize) in enumerate(zip(paints, prizes)))
    bulbs = around(16, glow(0, -98, 10, "#fff6c0", .9) + circle(0, -98, 3.6, "#fffbe6"))
    return drawing(224, 224, place(112, 112, circle(0, 0, 108, GILT, OUTLINE, 2.5) + circle(0, 0, 104, "#7c1410")
                                   + circle(0, 0, 92, GILT) + slices + bulbs
                                   + circle(0, 0, 90, bloom((.7, "#000", 0), (1, "#000", .3)))
                                   + star_chip(0, 0, 24)))


def moonrise():
    seal = (glow(MIDDLE, 104, 150, "#ffe6a0", .6) + circle(MIDDLE, 104, 68, bloom("#fffbe8", "#f6dc90"))
            + circle(MIDDLE, 96, 41, RUBY, "#7c1410", 2) + circle(MIDDLE, 96, 36, "none", CREAM, 1.4)
            + text(MIDDLE, 114, "光", 52, CREAM, SERIF))
    vapour = fade("#c8b4f4", "#6a4cb4")
    hills = (path("M0 290Q60 230 130 280T288 262V390H0Z", "#35206e")
             + path("M0 330Q90 280 170 322T288 310V390H0Z", "#1e1048"))
    return (seal + cloud(66, 140, 96, vapour, "#efe4ff", True) + cloud(228, 70, 84, vapour, "#efe4ff") + hills
            + plum_branch(0, 70, 110, -14, "#2a1438", "#ffc4dc", "#b8245c", 9))


def crystal(x, y, height, turn, light, dark):
    shard = (path("M-9 0V-34L0-46L9-34V0Z", dark, OUTLINE, 1.6) + path("M-9 0V-34L0-46L1-32V0Z", light)
             + line("M-9-34L1-32L9-34", "#fff", .8, opacity=.7))
    return place(x, y, shard, height / 46, turn)


def cluster(x, y, height, light, dark):
    return glow(x, y - height / 2, height, light, .5) + "".join(
        crystal(x + shift * height, y, height * share, turn, light, dark)
        for shift, share, turn in ((-.14, .66, -32), (.14, .74, 28), (0, 1, -3)))


def mine():
    chance = random.Random(4)
    cave = "".join(path(f"M0 0H{WIDTH}V400H0Z" + polar_path(MIDDLE, 214, [reach * chance.uniform(.9, 1.1)
                                                                          for _ in range(17)]),
                        rock, "#061222", 1.2, fill_rule="evenodd")
                   for reach, rock in ((104, "#1a5a84"), (136, "#123c60"), (176, "#0c2640")))
    props = (mirrored(MIDDLE, solid("M22 380L32 50H52L44 380Z", TIMBER) + solid("M50 96L88 56H102L50 112Z", TIMBER))
             + solid(box_path(8, 36, 272, 24, 3), TIMBER) + mirrored(MIDDLE, circle(42, 48, 3.4, SILVER, OUTLINE, 1)))
    boulder = (solid("M62 380L78 300L116 272H178L214 304L228 380Z", STEEL)
               + line("M116 272L128 312L104 346M178 272L166 308L190 340M128 312L166 308", "#222a36", 1.6))
    return (cave + lantern(86, 92, 34, 90) + props + boulder + cluster(54, 346, 66, "#9cf4a0", "#1c9a48")
            + cluster(238, 346, 76, "#ff9ca8", "#c81c40") + glow(MIDDLE, 224, 110, "#c8f4ff", .8)
            + diamond(MIDDLE - 8, 232, 128) + sparkle(70, 178, 10) + sparkle(208, 258, 8))


def pickaxe():
    return drawing(120, 140, solid(box_path(54, 14, 12, 122, 5), TIMBER)
                   + solid("M4 44Q26 8 60 8T116 44Q88 26 60 27T4 44Z", SILVER)
                   + solid(box_path(50, 4, 20, 28, 4), GILT, weight=2.4, depth=1))


def pictures():
    yield "hub_poster_card_open", poster("패 열기", "#2c9a66", "#0a3a26", card_table())
    yield "hub_poster_roulette", poster("행운의 룰렛", "#e0482c", "#5a0c0c", fairground())
    yield "hub_poster_gwang", poster("광선택 게임", "#7a4cd0", "#1c0e48", moonrise())
    yield "hub_poster_jewel", poster("보석 채굴", "#3aa8dc", "#0a2a4c", mine())
    yield "hub_wheel", wheel()
    yield "hub_pointer", drawing(40, 48, shadowed(solid("M20 44L6 18A15 15 0 1 1 34 18Z", GILT))
                                 + circle(20, 15, 6, RUBY, OUTLINE, 1))
    yield "hub_pickaxe", pickaxe()
    yield "hub_versus", drawing(76, 56, gold_text(38, 42, "VS", 42))
    yield "hub_event", drawing(190, 60, shadowed(ribbon(95, 25, 136, 38)) + gold_text(95, 33, "EVENT", 24))
