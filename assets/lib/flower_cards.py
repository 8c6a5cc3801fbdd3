"""Whole cards as SVG groups with their top left corner at the origin, to be baked alone or placed in a picture.

Ids inside a group are derived from the card's number, so different cards never collide. To place the same card twice
in one picture, give each a prefix.
"""

from card_backs import BACKS, painted_back
from card_faces import FACES
from card_motifs import BLACK, PAPER, WHITE
from inkwork import box, clipped, shape
from svg import linear, text

WIDTH, HEIGHT = 150, 228
FACE_NUMBERS = tuple(sorted(FACES))
BACK_NUMBERS = tuple(sorted(BACKS))


def _month_tab(month):
    width = 31 if month < 10 else 38
    return (shape(f"M4 4H{width + 5}V28Q{width + 5} 37 {width - 4} 37H4Z", BLACK, PAPER, 1.5)
            + text(6.5 + width / 2 - (month == 10), 30.5, month, 23, WHITE))


def card_face(number, prefix=""):
    """number is a month, 1 to 10, for its first card, and 101 to 110 for its second."""
    name = f"{prefix}face{number}"
    window = (8, 8, WIDTH - 16, HEIGHT - 16, 5)
    return ("<g>" + linear(f"{name}rim", "#dc2a20", "#b41412", towards=(1, 1))
            + box(0.75, 0.75, WIDTH - 1.5, HEIGHT - 1.5, 11, f"url(#{name}rim)", "#640a0a", 1.5)
            + box(2.6, 2.6, WIDTH - 5.2, HEIGHT - 5.2, 9.5, "none", "#ff8a70", 0.9, 0.55) + box(*window, PAPER)
            + clipped(f"{name}window", box(*window, "#000"), FACES[number]() + _month_tab(number % 100))
            + box(*window, "none", "#640a0a", 1.1) + "</g>")


def card_back(number=0, prefix=""):
    """0 is the standard back; 1 to 20 are the items."""
    return f"<g>{painted_back(number, f'{prefix}back{number}')}</g>"
