"""The mailbox's rewards and the lottery scratch card."""

import random

from flower_cards import HEIGHT, WIDTH, card_back
from motifs import (GILT, IVORY, JADE, OUTLINE, RUBY, TIMBER, around, bloom, box_path, circle, clipped,
                    cloud, coin, coin_pile, coin_stack, diamond, disc_path, drawing, ellipse, fade, fret_corner, glow,
                    gold_text, in_corners, line, mirrored, path, place, plate, plum_branch, rect, shadowed, solid,
                    sparkle, star_chip, star_path)
from svg import BRUSH, GOLD, text

FOIL_WIDTH, FOIL_HEIGHT = 640, 132
FOIL = fade("#eef2f6", (.35, "#c3ccd8"), (.7, "#a3aebd"), (1, "#c9d1db"))


def roulette_ticket():
    wedge = "M0 0V-46A46 46 0 0 1 23-39.8Z"
    slices = "".join(place(0, 0, around(4, path(wedge, color, OUTLINE, .8)), turn=30 * i)
                     for i, color in enumerate(("#d8261d", "#fff6dc", "#2479de")))
    wheel = (solid(disc_path(0, 0, 55), GILT) + slices + around(12, circle(0, -50.5, 2, "#fff", "#8a5208", .6))
             + solid(disc_path(0, 0, 11), GILT, weight=2) + solid("M-8-60H8L0-40Z", RUBY, weight=2.4))
    stub = (solid("M-50-22H50V-7A7 7 0 0 0 50 7V22H-50V7A7 7 0 0 0-50-7Z", JADE)
            + rect(-38, -16, 76, 32, "none", 3, GOLD, 1.4) + gold_text(0, 9, "무료", 25, fill=IVORY, thicken=.3))
    return place(60, 64, wheel) + place(60, 112, stub, turn=-7)


def lottery_ticket():
    slip = (plate(-52, -36, 104, 72, RUBY, 7, 2) + gold_text(0, -7, "복권", 24, thicken=.3)
            + rect(-41, 1, 82, 25, FOIL, 3, OUTLINE, 1)
            + "".join(path(star_path(x, 14, 8), "#fff", "#8592a4", .8) for x in (-26, -4, 18)))
    return place(59, 54, slip, turn=-12) + coin(93, 86, 22, 15) + sparkle(18, 28, 10)


def diamond_card_back():
    def card(x, turn):
        return shadowed(place(x, 59, place(-WIDTH / 2, -HEIGHT / 2, card_back(20, f"at{x}")), .44, turn))

    return card(50, -14) + card(84, 9) + diamond(114, 94, 42)


def empty_letter_box():
    return (ellipse(110, 208, 70, 9, "#6b4a1c", opacity=.25) + solid(box_path(100, 130, 20, 78, 3), TIMBER)
            + solid("M52 66L110 30L168 66V140H52Z", fade("#e2b070", "#a9692f"))
            + rect(70, 80, 80, 46, fade("#1c0c05", "#4c230e"), 5, OUTLINE, 2)
            + solid("M70 126H150L158 152H62Z", fade("#f0c688", "#b97a3a"), weight=2.4) + circle(110, 143, 3.6, GILT, OUTLINE, 1)
            + solid("M34 68L110 14L186 68L178 79L110 32L42 79Z", RUBY) + circle(110, 58, 8, GILT, OUTLINE, 1.4)
            + line("M72 82L96 106M72 96Q80 92 82 82M72 110Q92 106 96 82", "#e8dcc4", .9, opacity=.6)
            + plum_branch(120, 196, 90, -32, "#5a3018", "#ffc2d0", "#d8344c", seed=4))


def lottery_card():
    width, height = 780, 440
    ground = bloom("#ee4a2c", (.55, "#b81712"), (1, "#6e0a0c"), centre=(.5, .3), radius=.8)
    rays = place(390, 100, around(28, path("M0 0L-30-620H30Z", GOLD)), opacity=.1)
    clouds = mirrored(390, cloud(92, 392, 130, "#8e100e", "#d9662e") + cloud(196, 48, 84, "#c92a18", "#f0903a", True))
    hoard = mirrored(390, coin_pile(122, 116, 104) + coin_stack(186, 152, 20, 3) + sparkle(196, 92, 12))
    left, top = (width - FOIL_WIDTH) / 2, 256 - FOIL_HEIGHT / 2
    window = (plate(left - 8, top - 8, FOIL_WIDTH + 16, FOIL_HEIGHT + 16, IVORY, 9, 6)
              + "".join(place(left + 40 + 80 * i, 256, around(8, circle(0, -18, 18, "none", "#d9a030", .7)), opacity=.3)
                        for i in range(8)))
    return drawing(width, height, plate(1, 1, width - 2, height - 2, ground, 24, 6)
                   + clipped(rect(9, 9, width - 18, height - 18, "#000", 16), rays + glow(390, 96, 230, opacity=.45) + clouds)
                   + rect(19, 19, width - 38, height - 38, "none", 4, GOLD, 1.2, opacity=.6)
                   + in_corners(width, height, fret_corner(19, 19, 30, GOLD, 2)) + hoard
                   + gold_text(390, 122, "자르벡 복권", 124, BRUSH, thicken=4)
                   + gold_text(390, 168, "당첨금", 24, fill=IVORY, thicken=.3) + window)


def foil():
    clouds = "".join(cloud(x, y, 70, "none", "#8f9bab", i % 2) for i, (x, y) in enumerate(
        ((56, 34), (92, 102), (560, 32), (584, 102))))
    words = "".join(text(320, 82 + drop, "행운을 긁어 보세요", 42, color) for drop, color in ((1.5, "#fff"), (0, "#76839a")))
    sheen = "".join(path(f"M{x} 0h{wide}l-60 132h{-wide}Z", "#fff", opacity=.2) for x, wide in ((170, 40), (226, 12), (480, 56)))
    return drawing(FOIL_WIDTH, FOIL_HEIGHT, rect(0, 0, FOIL_WIDTH, FOIL_HEIGHT, FOIL) + clouds + words + sheen)


def foil_edge():
    chance = random.Random(5)
    teeth = "".join(f"L{chance.uniform(*((3, 11), (15, 31))[i % 2]):.1f} {FOIL_HEIGHT * i / 22:.1f}" for i in range(23))
    return drawing(32, FOIL_HEIGHT, path(f"M0 0{teeth}L0 {FOIL_HEIGHT}Z", FOIL))


def pictures():
    def reward(body, width=120, height=120):
        return drawing(width, height, shadowed(body, 1.4, 1.8))

    yield "icon_money_big", reward(coin_pile(60, 58, 112))
    yield "icon_dia_big", reward(diamond(28, 86, 46) + diamond(94, 88, 42) + diamond(60, 52, 100))
    yield "icon_chip_big", reward(star_chip(36, 40, 32) + star_chip(86, 46, 30) + star_chip(58, 72, 42) + sparkle(98, 18, 9))
    yield "icon_roulette_big", reward(roulette_ticket(), height=142)
    yield "icon_dia_lotto", reward(lottery_ticket())
    yield "icon_diacard_big", reward(diamond_card_back(), width=140)
    yield "mail_img_empty", drawing(220, 220, empty_letter_box())
    yield "lotto_card", lottery_card()
    yield "lotto_foil", foil()
    yield "lotto_foil_edge", foil_edge()
    yield "lotto_coin", drawing(124, 124, shadowed(coin(62, 59, 54, 12), 3, 4) + sparkle(34, 26, 12))
