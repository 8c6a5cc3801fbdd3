"""The lobby's own buttons."""

from motifs import (GILT, GLOSS, IVORY, OUTLINE, around, circle, clipped, drawing, fade, glow, gold_text, path, place,
                    plate, rect, solid, sparkle)

SPADE = "M0-13C5-6 12-2 12 4C12 10 4 11 1.5 6Q2 11 5 14H-5Q-2 11-1.5 6C-4 11-12 10-12 4C-12-2-5-6 0-13Z"


def mini_game_button():
    rays = place(68, 36, around(20, path("M0 0L-24-320H24Z", "#fff")), opacity=.08)
    bulbs = "".join(circle(x, y, 1.8, "#fff2a8") for x in range(124, 346, 18) for y in (10, 62))
    return drawing(360, 72, plate(0, 0, 360, 72, fade("#8a44d8", "#3a1478"), 20, 3)
                   + clipped(rect(5, 5, 350, 62, "#000", 16), rays + glow(68, 36, 70) + rect(0, 0, 360, 32, GLOSS, opacity=.3))
                   + bulbs + gold_text(222, 49, "미니게임", 36))


def poker_card(colors, emblem, caption):
    """One face of the turning card that advertises the poker app."""
    return drawing(80, 108, plate(1, 1, 78, 106, fade(*colors), 9, 2.5) + glow(40, 42, 38, opacity=.5) + emblem
                   + gold_text(40, 93, caption, 17, fill=IVORY, thicken=.4) + sparkle(62, 19, 7))


def pictures():
    yield "main_btn_minigame", mini_game_button()
    seven = place(40, 40, solid(SPADE, fade("#4c4c5c", "#0c0c14"), "#ffd54e", 1.6, .6), 2.1) + gold_text(40, 53, "7", 28)
    yield "main_img_title_7poker", poker_card(("#d8342a", "#5e0a0a"), seven, "세븐포커")
    arrow = "M0-24L15-4H6V20H-6V-4H-15Z"
    arrows = place(27, 40, solid(arrow, GILT, OUTLINE, 2.4)) + place(53, 44, solid(arrow, IVORY, OUTLINE, 2.4), turn=180)
    yield "main_img_title_highlow", poker_card(("#2f7ce0", "#0e2466"), arrows, "하이로우")
