"""Lettering and shapes that the table's picture families share."""

from motifs import GLOSS, OUTLINE, TRIM, fade, gold_text, rect, shadowed
from svg import BRUSH, HEAVY, text

WHITE_INK = fade("#ffffff", "#f1e4c8")
FIRE = fade("#fff6c0", (.35, "#ffc838"), (.7, "#ff7a1c"), (1, "#d8300c"))
ICE = fade("#ffffff", (.45, "#b8e4ff"), (1, "#4aa0f0"))

# Light, middle, dark and rim.
HUES = {
    "red": ("#f8664e", "#d0271e", "#921010", "#4a0606"),
    "orange": ("#ffb444", "#f07c14", "#b84c08", "#5a2202"),
    "green": ("#62d268", "#229a3e", "#0f6626", "#06340f"),
    "teal": ("#48d4c4", "#149488", "#0a605c", "#04302e"),
    "blue": ("#5cb2fa", "#2270d2", "#144494", "#081e4c"),
    "violet": ("#bc84fa", "#7c3cd0", "#50209c", "#260c52"),
    "slate": ("#9aa2ae", "#5e6672", "#3a404a", "#16191e"),
    "wood": ("#96582c", "#5e3016", "#3a1a0b", "#1c0b04"),
}


def enamel(hue):
    light, middle, dark, _ = HUES[hue]
    return fade(light, (.45, middle), (1, dark))


def tablet(x, y, width, height, hue, radius=10, trim=2.5):
    """A glossy, gold-rimmed tile; x, y is its top left corner."""
    inset = 1 + trim
    return (rect(x, y + 2, width, height, "#000", radius, opacity=.4) + rect(x, y, width, height, OUTLINE, radius)
            + rect(x + 1, y + 1, width - 2, height - 2, TRIM, radius - 1)
            + rect(x + inset, y + inset, width - 2 * inset, height - 2 * inset, enamel(hue), radius - inset,
                   HUES[hue][3], 1)
            + rect(x + inset + 2, y + inset + 2, width - 2 * inset - 4, height * .42 - inset, GLOSS,
                   max(radius - inset - 2, 1), opacity=.5))


def word(x, y, words, size, rim=OUTLINE, fill=WHITE_INK, anchor="middle"):
    """Rimmed lettering with its middle at y."""
    return text(x, y + size * .36, words, size, fill, HEAVY, rim, max(size * .17, 3), anchor)


def brushed(x, y, words, size, **look):
    """Large brush lettering with its middle at y."""
    return shadowed(gold_text(x, y + size * .26, words, size, BRUSH, thicken=size * .035, **look), 3, 3)


def korean_amount(amount):
    for unit, name in ((10**8, "억"), (10**4, "만")):
        if amount >= unit and amount % unit == 0:
            return f"{amount // unit}{name}"
    return str(amount)
