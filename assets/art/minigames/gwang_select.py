"""The gwang-select game: cherry blossom against the full moon, the two choices, the stakes and the draw's captions."""

import random

from flower_cards import HEIGHT, WIDTH, card_back, card_face
from motifs import (GILT, LACQUER, OUTLINE, RUBY, SILVER, TRIM, around, bloom, circle, cloud, disc_path, drawing,
                    ellipse, fade, glow, gold_text, line, mirrored, path, place, plate, plum_branch, rect, solid,
                    sparkle)
from svg import BRUSH, GOLD, text

CHOICE = (200, 300)


def pampas():
    chance = random.Random(8)
    stalks = ""
    for _ in range(46):
        x, height, lean = chance.uniform(900, 1290), chance.uniform(70, 190), chance.uniform(14, 46)
        top = 500 - height
        stalks += (line(f"M{x:.0f} 540Q{x:.0f} {top + 40:.0f} {x - lean:.0f} {top:.0f}", "#8c94c0", 1.2, opacity=.6)
                   + line(f"M{x - lean:.0f} {top:.0f}q-10-12-26-10M{x - lean + 4:.0f} {top + 7:.0f}q-12-9-27-3",
                          "#e4e0f4", 3, opacity=.5))
    return stalks


def garden():
    chance = random.Random(3)
    stars = "".join(circle(chance.uniform(380, 1280), chance.uniform(80, 380), chance.uniform(.5, 1.4), "#fff",
                           opacity=chance.uniform(.2, .8)) for _ in range(90))
    moon = glow(1150, 250, 330, "#b8c8f8", .5)
    moon += circle(1150, 250, 104, bloom("#fffbe8", (.85, "#fbeec2"), (1, "#ecd89c")))
    hills = (path("M0 430Q170 330 380 420T800 400T1280 390V720H0Z", fade("#2c2454", "#120e2c"))
             + path("M700 520Q1080 330 1280 440V720H700Z", "#0e1028"))
    cherry = glow(110, 260, 380, "#ff7aa8", .4) + "".join(
        plum_branch(x, y, length, heading, "#2c1424", "#ffc4d8", "#d8407c", seed)
        for x, y, length, heading, seed in ((-20, 470, 380, -52, 4), (-20, 190, 430, 4, 9), (-10, 330, 260, -12, 2)))
    table = (ellipse(640, 700, 800, 290, LACQUER, OUTLINE, 3) + ellipse(640, 700, 776, 272, "none", TRIM, 5)
             + ellipse(640, 700, 770, 268, bloom("#27885c", (.5, "#14543a"), (1, "#082a1c"), centre=(.5, .12)))
             + ellipse(640, 700, 740, 248, "none", GOLD, 1.2, opacity=.3))
    halo = (glow(640, 320, 280, "#ffc860", .3) + circle(640, 320, 150, "none", GOLD, 1.6, opacity=.35)
            + place(640, 320, around(36, circle(0, -162, 2.4, GOLD)), opacity=.35))
    return (rect(0, 0, 1280, 720, fade("#5a1c48", (.45, "#201c50"), (1, "#0e1c4c"), towards=(1, 0))) + stars + moon
            + hills + pampas() + cherry + halo + table)


def choice(card, name):
    return drawing(*CHOICE, plate(2, 2, 196, 296, LACQUER, 18, 4) + place(25, 16 if name else 36, card)
                   + (plate(30, 240, 140, 52, RUBY, 24) + gold_text(100, 279, name, 36) if name else ""))


def stake(chosen):
    ground = fade("#fff0a8", "#f0a51a") if chosen else fade("#5c3c94", "#2c1858")
    centre = fade("#fffbe4", "#ffd65c") if chosen else fade("#140a24", "#241440")
    marks = around(8, path("M-7-44Q0-45.5 7-44L5.5-35H-5.5Z", "#d8261d" if chosen else "#d8cce8"))
    return drawing(100, 100, place(50, 48, circle(0, 4, 46, "#140820") + solid(disc_path(0, 0, 45), ground) + marks
                                   + circle(0, 0, 33, centre, TRIM, 2)))


def seal(words, color):
    return drawing(150, 150, place(75, 75, circle(0, 0, 68, "#fff8e8", color, 6) + circle(0, 0, 59, "none", color, 2)
                                   + text(0, 22, words, 76, color, BRUSH, color, 2), turn=-12))


def band():
    def across(color, opacity):
        return fade((0, color, 0), (.18, color, opacity), (.82, color, opacity), (1, color, 0), towards=(1, 0))

    return (rect(0, 10, 1280, 180, across("#7c1016", .95)) + rect(0, 6, 1280, 5, across(GOLD, 1))
            + rect(0, 189, 1280, 5, across(GOLD, 1)) + mirrored(640, cloud(210, 104, 170, flip=True)))


def pictures():
    yield "bg_gwang_select", drawing(1280, 720, garden())
    yield "select_btn_3guang", choice(card_face(3), "3광")
    yield "select_btn_8guang", choice(card_face(8), "8광")
    yield "select_img_back", choice(card_back(11), "")
    yield "select_btn_bet_on", stake(True)
    yield "select_btn_bet_off", stake(False)
    yield "select_btn_pick_good", seal("적중", "#d0141c")
    yield "select_btn_pick_fail", seal("실패", "#5c6478")
    yield "select_card_black", drawing(WIDTH, HEIGHT, card_back(11))
    yield "select_card_red", drawing(WIDTH, HEIGHT, card_back(0))
    yield "select_caption_back", drawing(1280, 200, band())
    yield "select_caption_shuffle", drawing(320, 180, gold_text(160, 132, "셔플", 146, BRUSH, SILVER, thicken=5))
    yield "select_caption_start", drawing(340, 180, gold_text(170, 136, "시작!", 160, BRUSH, GILT, thicken=5)
                                          + sparkle(296, 40, 20))
