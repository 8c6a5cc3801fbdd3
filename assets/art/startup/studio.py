"""The studio's mark, in the pieces that the splash animates, and the signs of the age warning."""

from flower_cards import card_face
from motifs import (GILT, IVORY, OUTLINE, RUBY, SERIF, TRIM, around, bloom, circle, coin, disc_path, drawing, fade,
                    gold_text, line, path, place, shadowed, solid)
from svg import CREAM, GOLD, INK, text


def ring():
    return (solid(disc_path(0, 0, 126) + disc_path(0, 0, 119), TRIM, depth=1)
            + circle(0, 0, 117, bloom("#6a1410", (.6, "#340a0a"), (1, "#1a0606")))
            + circle(0, 0, 104, "none", GOLD, 1, opacity=.6) + around(40, circle(0, -111, 1.5, GOLD)))


def petal():
    """Its tip is at the bottom edge, which is the flower's centre."""
    outline = "M45 96C26 78 5 62 5 40C5 18 24 5 45 5S85 18 85 40C85 62 64 78 45 96Z"
    return (path(outline, fade("#fffaf0", (.5, "#ffd3dc"), (1, "#f0587a")), "#c98c22", 3)
            + line("M45 90V44M43 86Q30 66 27 48M47 86Q60 66 63 48", "#e8648a", 1.2, opacity=.45))


def heart():
    stamens = around(10, line("M0-10V-33", "#a86a10", 1.8) + circle(0, -34, 3.8, GILT, "#7a4208", 1))
    return stamens + circle(0, 0, 16, bloom("#fffbe0", "#ffc028", "#e07a10"), "#7a4208", 1.6)


def sign(emblem, struck=False):
    bar = line("M-46-46L46 46", "#c8211b", 11) if struck else ""
    return shadowed(circle(0, 0, 68, IVORY) + emblem + bar + solid(disc_path(0, 0, 76) + disc_path(0, 0, 62), RUBY), 4)


def signs():
    age = text(0, 25, "19", 72, INK)
    cards = place(-42, -26, card_face(3), .3, -14) + place(-2, -38, card_face(8), .3, 12)
    money = coin(-14, 10, 30) + coin(16, -10, 30, 20)
    captions = "".join(text(x, 212, words, 22, CREAM) for x, words in
                       ((110, "청소년 이용불가"), (330, "사행성 모사"), (550, "환전 금지")))
    return place(110, 90, sign(age)) + place(330, 90, sign(cards)) + place(550, 90, sign(money, True)) + captions


def pictures():
    yield "studio_ring", drawing(264, 264, place(132, 132, ring()))
    yield "studio_petal", drawing(90, 98, petal())
    yield "studio_heart", drawing(84, 84, place(42, 42, heart()))
    yield "studio_name", drawing(440, 120, gold_text(220, 64, "매화등 공방", 62, SERIF, rim=OUTLINE)
                                 + text(220, 106, "P L U M \u00a0 L A N T E R N", 19, "#c4ad8c", SERIF))
    yield "warning_sprite", drawing(660, 230, signs())
