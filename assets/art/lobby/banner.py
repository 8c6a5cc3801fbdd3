"""The banner strip's page dots, its halo, and the picture that stands in for a missing banner."""

from flower_cards import HEIGHT, WIDTH, card_face
from motifs import (GILT, IVORY, OUTLINE, bloom, blurred, circle, cloud, drawing, glow, gold_text, place, plum_branch,
                    rect, shadowed)
from svg import BRUSH, CREAM, text


def house_banner():
    hand = "".join(shadowed(place(x, y, place(-WIDTH / 2, -HEIGHT / 2, card_face(number)), .46, turn), 3, 3)
                   for number, x, y, turn in ((1, 302, 84, -16), (3, 342, 76, 0), (8, 382, 84, 16)))
    return drawing(440, 160, rect(0, 0, 440, 160, bloom("#34489c", (1, "#0c1030"), centre=(.75, .5), radius=.85))
                   + plum_branch(0, 26, 130, 4, "#5a2c12", "#ffd3dc", "#d8344c", 9) + glow(342, 80, 120) + hand
                   + cloud(392, 136, 80, IVORY, "#7a4208") + gold_text(140, 94, "다로브", 76, BRUSH, thicken=2.6)
                   + text(140, 126, "스무 장으로 겨루는 한판 승부", 17, CREAM, outline=OUTLINE))


def pictures():
    yield "Main/main_banner", house_banner()
    yield "main_banner_glow", drawing(470, 210, blurred(rect(24, 22, 422, 166, "#ffb040", 12, opacity=.55), 8))
    yield "main_img_circle_on", drawing(14, 14, circle(7, 7, 5.6, GILT, OUTLINE, 1.2))
    yield "main_img_circle_off", drawing(14, 14, circle(7, 7, 4.6, "#140803", CREAM, 1.2, opacity=.7))
