"""The card-open game's mat, the lights of its reward board and its four result windows."""

from motifs import (GILT, LACQUER, OUTLINE, RUBY, TIMBER, TRIM, around, bloom, blossom, blurred, box_path,
                    circle, clipped, cloud, coin_pile, drawing, fade, fret_corner, glow, in_corners, line,
                    mirrored, path, place, plate, rect, ribbon, shadowed, solid, sparkle)
from svg import GOLD


def mat():
    width, height = 752, 576
    felt = rect(16, 14, width - 32, height - 32, bloom("#248258", (.6, "#14543a"), (1, "#0a3222"), radius=.7), 14)
    slots = "".join(rect(69 + 160 * column - 4, 85 + 220 * row - 4, 142, 212, "#000", 13, opacity=.2)
                    + rect(69 + 160 * column - 4, 85 + 220 * row - 4, 142, 212, "none", 13, GOLD, 1.4, opacity=.4)
                    + place(136 + 160 * column, 187 + 220 * row, blossom(0, 0, 30, "none", GOLD), opacity=.3)
                    for column in range(4) for row in range(2))
    crest = mirrored(width / 2, cloud(300, 50, 64, "none", GOLD, True) + line("M90 52H250", GOLD, 1.2))
    crest += blossom(width / 2, 49, 17, "none", GOLD)
    return drawing(width, height, plate(2, 1, width - 4, height - 5, TIMBER, 24, 2) + felt
                   + clipped(felt, blurred(rect(14, 12, width - 28, height - 28, "none", 14, "#000", 14, opacity=.6), 5))
                   + rect(16, 14, width - 32, height - 32, "none", 14, TRIM, 2.5) + slots
                   + place(0, 0, crest + in_corners(width, height - 4, fret_corner(28, 26, 28, GOLD, 1.6)), opacity=.5))


def lights(phase):
    """Bulbs around a row of the board, of which every other one is lit."""
    top = [(20 + 22 * step, 12) for step in range(20)]
    spots = top + [(442, 35)] + [(x, 58) for x, _ in reversed(top)] + [(16, 35)]
    bulbs = "".join(glow(x, y, 11, "#ffd860", 1) + circle(x, y, 3.4, "#fffbe6") if index % 2 == phase
                    else circle(x, y, 2.8, "#c4500e", OUTLINE, .6) for index, (x, y) in enumerate(spots))
    return drawing(458, 70, rect(16, 12, 426, 46, "#ffb020", 9, opacity=.16)
                   + rect(16, 12, 426, 46, "none", 9, GOLD, 2.4) + bulbs)


def window(light, dark, cloth, behind="", before=""):
    """The view lays two cards on the upper half, the hand's name on the ribbon and the prize in the slot below it."""
    frame = box_path(90, 150, 540, 288, 26)
    petals = place(360, 250, around(16, path("M0 0L-36-380H36Z", "#fff", opacity=.06)))
    panel = (shadowed(solid(frame, TRIM, weight=3), 6, 6) + rect(97, 157, 526, 274, bloom(light, dark, radius=.7), 20,
                                                                 OUTLINE, 1.5)
             + clipped(rect(97, 157, 526, 274, "#000", 20), petals)
             + place(90, 150, in_corners(540, 288, fret_corner(18, 18, 24, GOLD, 1.6)), opacity=.7))
    return drawing(720, 480, behind + panel + plate(124, 318, 472, 56, LACQUER, 30, 1.5)
                   + shadowed(ribbon(360, 252, 420, 82, cloth), 3, 4) + before)


def wing():
    feathers = "".join(place(330, 170, solid("M0 0C-60-26-170-30-250-4C-170 22-60 22 0 0Z", GILT), scale, turn)
                       for turn, scale in ((44, .82), (32, .96), (20, 1.08), (8, 1.16)))
    return feathers + sparkle(120, 70, 14)


def pictures():
    yield "cardopen_mat", mat()
    for phase in (0, 1):
        yield f"cardopen_lights_{phase + 1}", lights(phase)

    hoard = mirrored(360, coin_pile(92, 408, 116))
    clouds = mirrored(360, cloud(186, 146, 170, flip=True))
    yield "cardopen_window_38", window("#e0482c", "#6a0c0c", fade("#5a1a8c", "#2a0a4c"), mirrored(360, wing()), hoard)
    yield "cardopen_window_big", window("#a8301c", "#3c0a08", RUBY, "", clouds + hoard)
    sprigs = mirrored(360, blossom(218, 150, 22) + blossom(184, 158, 15, turn=20) + blossom(156, 148, 11))
    yield "cardopen_window_normal", window("#6a3a1c", "#24120b", fade("#23905a", "#0c4a2c"), "", sprigs)
    mist = mirrored(360, cloud(186, 146, 170, fade("#f0faff", "#6cb4f4"), "#0c1c54", True) + sparkle(128, 112, 14))
    yield "cardopen_window_again", window("#2a6ad0", "#0c1c54", fade("#1c3c9c", "#0c1c54"), "", mist)
