"""What is thrown into the pot: coins, notes, bundles and gold, or star chips. Chip n is worth 10 to the n - 1."""

from motifs import (GILT, OUTLINE, SILVER, around, blossom, circle, coin, drawing, ellipse, fade, line, path, place,
                    rect, shadowed, solid, sparkle, star_path)
from svg import text
from table_motifs import HUES, enamel, korean_amount, word

COPPER = fade("#f0b484", "#9c5424")
# Paper and ink.
NOTES = {4: ("#c4def4", "#2c5c9c"), 5: ("#cde8b8", "#2c7434"), 6: ("#fae49c", "#a8640c"),
         7: ("#f6c8b8", "#b03c24"), 8: ("#dcc8f0", "#6434a8"), 9: ("#bcece4", "#0c7068")}
STAR_HUES = ("slate", "red", "blue", "green", "orange", "violet", "teal", "wood", "red", "blue", "violet")


def worth(number):
    return "1000" if number == 4 else korean_amount(10 ** (number - 1))


def small_coin(number):
    if number == 3:
        return coin(0, 0, 18)
    metal, ink = ((COPPER, "#54280c"), (SILVER, "#39424f"))[number - 1]
    return (circle(0, 0, 13 + 2 * number, metal, ink, 1.4) + circle(0, 0, 10 + 2 * number, "none", ink, .8, opacity=.6)
            + text(0, 5.5, worth(number), 15, ink))


def sheet(number):
    paper, ink = NOTES[number]
    return (rect(-38, -19, 76, 38, paper, 2, ink, 1) + rect(-34.5, -15.5, 69, 31, "none", 1, ink, .8)
            + line("M-33 9Q-24 2-15 9T3 9M-33 12Q-24 5-15 12T3 12", ink, .6, opacity=.6)
            + ellipse(20, 0, 12, 13, "#fffdf0", ink, .8) + blossom(20, 0, 9.5, ink, paper))


def note(number):
    return sheet(number) + text(-13, 3, worth(number), 13, NOTES[number][1])


def bundle(number):
    paper, ink = NOTES[number]
    edges = "".join(rect(-38, -19 + drop, 76, 38, "#fffdf0" if drop % 4 else paper, 2, ink, .7)
                    for drop in (8, 6, 4, 2))
    band = rect(-31, -20, 38, 47.5, "#fffaf0", 1, "#8a7048", .8) + rect(-31, 19, 38, 8.5, "#000", opacity=.16)
    return place(0, -4, edges + sheet(number) + band + text(-12, 4, worth(number), 10.5 if number == 8 else 12, ink))


def gold_bar(number):
    bar = (path("M-29-16H29L37 17H-37Z", fade("#f0b428", "#9c5c08"), "#5c3103", 1.4)
           + path("M-28-15H28L31 6H-31Z", GILT, "#fff6c8", 1) + text(0, 1, worth(number), 14, "#7a4208"))
    return place(0, 0, bar + sparkle(-25, -14, 8), 1.15 if number == 11 else .95)


def star_chip(number):
    hue = STAR_HUES[number - 1]
    marks = around(8, path("M-3.6-20.6Q0-21.4 3.6-20.6L2.8-16H-2.8Z", GILT if number > 8 else "#fff5e0"))
    return (circle(0, 2, 22, HUES[hue][3]) + circle(0, 0, 22, enamel(hue), HUES[hue][3], 1.2) + marks
            + circle(0, 0, 14.5, HUES[hue][2], "#fff5e0", 1) + solid(star_path(0, 0, 13), GILT, weight=1, depth=.6)
            + word(0, 1, worth(number), 9.5, OUTLINE))


def lying(body, turn, width=96, height=84):
    return drawing(width, height, shadowed(place(width / 2, height / 2 - 1, body, turn=turn), 1.2, 1.5))


def pictures():
    for number in range(1, 12):
        if number <= 3:
            variants = [lying(small_coin(number), turn, 44, 44) for turn in (-16, 20)]
        elif number <= 6:
            variants = [lying(note(number), turn) for turn in (-27, -9, 12, 31)]
        else:
            variants = [lying((bundle if number <= 9 else gold_bar)(number), turn, 100, 76) for turn in (-13, 11)]
        for variant, picture in enumerate(variants, 1):
            yield f"img_chip_{number}_{variant}", picture
        yield f"img_starchip_{number}", lying(star_chip(number), 0, 52, 54)
