"""The names of the hands, on their plates and on the hand board, and the hand that squeezes a card."""

from motifs import (GILT, IVORY, LACQUER, OUTLINE, bloom, blurred, drawing, ellipse, fade, gold_text, line, path, place,
                    plate, rect, shadowed, solid)
from svg import text
from table_motifs import FIRE, ICE, WHITE_INK, word

# By grade: the name, and the months that make it.
HANDS = {1200: ("38광땡", "3광 · 8광"), 1150: ("18광땡", "1광 · 8광"), 1100: ("13광땡", "1광 · 3광"),
         1000: ("장땡", "10 · 10"), **{100 * month: (f"{month}땡", f"{month} · {month}") for month in range(1, 10)},
         90: ("알리", "1 · 2"), 80: ("독사", "1 · 4"), 70: ("구삥", "1 · 9"), 60: ("장삥", "1 · 10"),
         50: ("장사", "4 · 10"), 40: ("세륙", "4 · 6"), 9: ("갑오", "끝수 9"), 0: ("망통", "끝수 0"),
         **{points: (f"{points}끗", f"끝수 {points}") for points in range(1, 9)},
         -10: ("암행어사", "4열 · 7열"), -1: ("땡잡이", "3광 · 7열"), 49: ("구사", "4 · 9"), 94: ("멍텅구리 구사", "4열 · 9열")}
SPECIAL = (-10, -1, 49, 94)
SKIN = fade("#ffe0c0", (.6, "#f6c498"), (1, "#e0a070"), towards=(1, .3))
CREASE = "#9c5c34"


def paint(grade):
    if grade in SPECIAL:
        return fade("#fff", "#d8a8ff")
    return FIRE if grade > 1000 else GILT if grade >= 100 else ICE if grade >= 40 else WHITE_INK


def hand_name(grade, name):
    size = 24 if len(name) > 5 else 30
    return drawing(170, 44, gold_text(85, 22 + size * .35, name, size, fill=paint(grade), thicken=.2))


def board_row(grade, name, months, lit):
    if lit:
        return drawing(248, 32, rect(2, 1, 244, 30, GILT, 7, "#fff6c8", 1.2) + path("M8 9L18 16L8 23Z", "#a81614")
                       + text(26, 23, name, 19, "#3a1404", anchor="start")
                       + text(238, 22, months, 15, "#6b3006", anchor="end"))
    return drawing(248, 32, line("M8 31.5H240", "#c8962e", 1, opacity=.2)
                   + text(26, 23, name, 18, paint(grade), anchor="start")
                   + text(238, 22, months, 15, "#b09870", anchor="end"))


def name_plate(fill):
    return drawing(64, 50, plate(1, 1, 62, 48, fill, 12, 2), (16, 16, 16, 16))


def palm():
    """Seen from the player: the fingers lie behind the card and their tips show beside it."""
    fingers = "".join(place(x, y, path("M-19 70V0a19 19 0 0 1 38 0V70Z", SKIN, CREASE, 2)
                            + line("M-10 22Q0 26 10 22", CREASE, 1.2, opacity=.5), turn=turn)
                      for x, y, turn in ((166, 46, 38), (184, 86, 44), (194, 128, 50), (194, 170, 56)))
    heel = path("M52 150Q100 100 160 186Q178 230 160 262L156 300H66Q30 220 52 150Z", SKIN, CREASE, 2)
    return drawing(240, 300, shadowed(fingers + heel, 4, 3))


def thumb():
    digit = path("M30 70Q26 14 52 10Q78 12 78 62Q80 96 90 128Q104 170 92 210H18Q10 160 26 120Q32 96 30 70Z", SKIN,
                 CREASE, 2)
    nail = (path("M39 48Q36 18 52 16Q69 18 68 48Q54 58 39 48Z", fade("#fff4ec", "#f8c8b8"), "#c88868", 1.2)
            + ellipse(47, 30, 3, 8, "#fff", opacity=.7))
    return drawing(112, 210, shadowed(digit, 4, 2) + nail
                   + line("M42 84Q54 78 67 84M44 92Q54 88 65 92", CREASE, 1.2, opacity=.55))


def pictures():
    for grade, (name, months) in HANDS.items():
        yield f"ingame_txt_jokbo_{grade}", hand_name(grade, name)
        yield f"ingame_txt_board_{grade}", board_row(grade, name, months, False)
        yield f"ingame_txt_board_{grade}_on", board_row(grade, name, months, True)
    yield "ingame_img_jokbobg", name_plate(fade("#2a3444", "#0e121c"))
    yield "ingame_img_jokbobg2", name_plate(fade("#a8241a", "#4e0a0a"))
    # Around a window of five rows.
    yield "ingame_img_board", drawing(272, 188, blurred(rect(5, 9, 262, 174, "#000", 12, opacity=.6), 2)
                                      + plate(4, 6, 264, 176, LACQUER, 12, 2))
    # Lies over the list, so that a row at the edge of the window melts into the lacquer.
    yield "ingame_img_board_edges", drawing(250, 162, rect(0, 0, 250, 162, fade(
        (0, "#4b2514", 1), (.06, "#492414", .9), (.14, "#442212", 0), (.91, "#1c0c07", 0), (.99, "#1a0b06", 1))))

    yield "ingame_img_hand", palm()
    yield "ingame_img_finger", thumb()
    yield "ingame_img_arrow", drawing(60, 64, shadowed(solid("M19 5H41V28H55L30 57L5 28H19Z", GILT)))
    yield "ingame_txt_squeeze", drawing(220, 44, rect(2, 3, 216, 38, "#140803", 19, IVORY, 1.2, opacity=.85)
                                        + word(110, 22, "패를 밀어서 쪼아보세요", 18, OUTLINE))
    yield "ingame_img_hidden_back", drawing(400, 400, rect(0, 0, 400, 400, bloom((0, "#000", .75), (.6, "#000", .55),
                                                                                 (1, "#000", 0))))
