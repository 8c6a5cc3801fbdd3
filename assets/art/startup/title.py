"""The foreground of the title screen."""

from flower_cards import card_back, card_face
from motifs import (GILT, TIMBER, TRIM, bloom, blossom, circle, clipped, coin, coin_stack, drawing, fade, glow, lantern,
                    line, path, place, rect, shadowed)
from svg import GOLD

WIDTH = 1280
# The table reaches past the design area on three sides, for windows of other shapes; the design area is its top middle.
TABLE_WIDTH, TABLE_HEIGHT = 1920, 380
BESIDE = (TABLE_WIDTH - WIDTH) // 2


def edge(drop):
    """The near rim: the curve of the design area's 1280 pixels, carried on to the picture's sides."""
    return f"M-10 {122 + drop}Q{TABLE_WIDTH // 2} {drop - 110} {TABLE_WIDTH + 10} {122 + drop}"


def lying(x, y, card, turn):
    """A card on the mat, foreshortened."""
    return shadowed(f'<g transform="translate({x} {y}) scale(.44 .27) rotate({turn}) translate(-75 -114)">{card}</g>')


def table():
    def below(drop, paint):
        return path(f"{edge(drop)}V{TABLE_HEIGHT}H-10Z", paint)

    felt = bloom("#23835a", (.55, "#14543a"), (1, "#06241a"), centre=(.5, .1), radius=.75)
    cards = (lying(250, 122, card_back(0, "a"), -24) + lying(304, 116, card_back(0, "b"), 8)
             + lying(972, 116, card_face(10), -10) + lying(1028, 123, card_face(110), 20))
    money = (coin_stack(84, 124, 24, 7) + coin_stack(128, 134, 22, 4) + coin(174, 132, 16)
             + coin_stack(1196, 124, 24, 6) + coin_stack(1152, 134, 22, 3) + coin(1106, 132, 16, 20))
    return (below(0, "#1a0b04") + below(2, TIMBER) + line(edge(5), "#e0a868", 2, opacity=.6) + below(20, felt)
            + line(edge(26), "#000", 10, opacity=.25) + line(edge(20), TRIM, 4)
            + line(edge(34), GOLD, 1.2, opacity=.3)
            + clipped(below(20, "#000"),
                      rect(0, 90, TABLE_WIDTH, TABLE_HEIGHT - 90, fade((0, "#02100a", 0), (1, "#02100a", .7))))
            + f'<g transform="translate({BESIDE} 0)">{cards + shadowed(money, 3, 3)}</g>')


def rule():
    """Points to the left; the right-hand one is its mirror image."""
    return (path("M0 14L330 11.6V16.4Z", fade((0, GOLD, 0), (1, GOLD, 1), towards=(1, 0)))
            + circle(318, 14, 4, GILT) + glow(344, 14, 14) + blossom(344, 14, 12, GILT, "#7a4208"))


def pictures():
    yield "title_table", drawing(TABLE_WIDTH, TABLE_HEIGHT, table())
    yield "title_rule", drawing(360, 28, rule())
    yield "title_lantern", drawing(240, 330, lantern(120, 205, 68, 310))
