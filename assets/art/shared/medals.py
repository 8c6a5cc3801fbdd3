"""The seventeen all-in medals: bronze, silver, gold and jade in four steps each, and a crowned one above them all."""

from motifs import (AZURE, GILT, GLOSS, JADE, OUTLINE, RUBY, SILVER, circle, disc_path, drawing, ellipse, fade, line,
                    mirrored, path, place, polar_path, shadowed, solid, sparkle, star_path)

BRONZE = fade("#f6c08c", (.45, "#c47838"), (1, "#743a14"))
VIOLET = fade("#c88cff", (.45, "#8238d8"), (1, "#46188c"))
# The metal, the enamel in its middle, and the ribbon.
CLASSES = ((BRONZE, fade("#5c2c10", "#8e4c1e"), JADE), (SILVER, fade("#1c3c7c", "#3c78d0"), AZURE),
           (GILT, fade("#7c0e0e", "#d8301e"), RUBY), (GILT, fade("#08503a", "#22b078"), VIOLET))
# Where the stars of each step stand, and their radius.
STARS = (((0, 0, 11),), ((-7, 0, 7.5), (7, 0, 7.5)), ((0, -6.5, 7), (-7, 5, 7), (7, 5, 7)),
         ((0, -8, 6), (-8, 0, 6), (8, 0, 6), (0, 8, 6)))


def tails(cloth):
    return mirrored(0, path("M-2 10L-10 40L-16 33L-26 35L-17 5Z", cloth, OUTLINE) + line("M-10 9L-17 32", "#fff3c8", 2))


def laurel(metal):
    leaf = path("M0-27Q-7-30-9-37Q-1-36 0-27ZM0-25Q-7-22-12-27Q-6-31 0-25Z", metal, OUTLINE, 1)
    return mirrored(0, "".join(place(0, 0, leaf, .94, -turn) for turn in (42, 66, 90, 114)))


def badge(metal, enamel, step):
    edge = (disc_path(0, 0, 22), polar_path(0, 0, [24, 23, 21, 23] * 12), star_path(0, 0, 28, 8, .76),
            star_path(0, 0, 28, 12, .78))[step]
    return ((laurel(metal) if step == 3 else "") + solid(edge, metal, weight=2.6, depth=1.2)
            + circle(0, 0, 16.5, enamel, OUTLINE, 1.2) + ellipse(0, -8, 11, 7, GLOSS, opacity=.4))


def medal(level):
    (metal, enamel, cloth), step = CLASSES[level // 4], level % 4
    stars = "".join(solid(star_path(*star), metal, weight=1.2, depth=.6) for star in STARS[step])
    return tails(cloth) + badge(metal, enamel, step) + stars


def crowned():
    crown = (solid("M-12 8L-14-7L-6-1L0-11L6-1L14-7L12 8Z", GILT, weight=1.6, depth=.8)
             + circle(0, 2.5, 2.8, RUBY, OUTLINE, .7))
    return tails(RUBY) + badge(GILT, VIOLET, 3) + crown + sparkle(17, -19, 10) + sparkle(-20, 14, 6)


def pictures():
    for number, body in enumerate([*map(medal, range(16)), crowned()], 1):
        yield f"ingame_icon_medal_{number}", drawing(80, 80, shadowed(place(40, 35, body)))
        yield f"icon_medal{number}", drawing(120, 120, shadowed(place(60, 52.5, body, 1.5)))
