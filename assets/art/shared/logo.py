"""The game's title."""

from motifs import (IVORY, OUTLINE, RUBY, TRIM, around, bloom, box_path, circle, cloud, disc_path, drawing, fade,
                    gold_text, place, plum_branch, rect, shadowed, solid, sparkle)
from svg import BRUSH, CREAM, GOLD, text


def sun():
    return (solid(disc_path(0, 0, 116), TRIM) + circle(0, 0, 111, "#2a0c08")
            + around(48, circle(0, -106, 1.7, GOLD))
            + circle(0, 0, 101, bloom("#e8442a", (.7, "#a81812"), (1, "#6a0c0c"), centre=(.5, .35), radius=.65), GOLD))


def seal():
    return (solid(box_path(-21, -33, 42, 66, 6), RUBY, depth=1) + rect(-17, -29, 34, 58, "none", 3, CREAM, 1.4)
            + text(0, -4, "화", 32, CREAM, BRUSH, CREAM, 1) + text(0, 22, "투", 32, CREAM, BRUSH, CREAM, 1))


def pictures():
    boughs = (plum_branch(212, 124, 172, -156, "#5a2c12", "#ffd3dc", "#d8344c", 4)
              + plum_branch(362, 128, 172, -20, "#5a2c12", "#ffd3dc", "#d8344c", 9))
    clouds = cloud(150, 208, 150, IVORY, "#7a4208", True) + cloud(392, 216, 130, IVORY, "#7a4208")
    leaf = fade("#fffbe0", (.35, "#ffdc5c"), (.6, "#f7b01e"), (1, "#d07c0c"))
    gilt_edge = text(272, 200.7, "다로브", 246, "#c98c22", BRUSH, "#c98c22", 34)
    title = gilt_edge + gold_text(272, 197, "다로브", 246, BRUSH, leaf, OUTLINE, 8)
    body = (shadowed(boughs + place(280, 126, sun()) + clouds, 3, 3) + shadowed(title, 4, 4, opacity=.7)
            + shadowed(place(500, 172, seal(), turn=5)) + sparkle(160, 72, 16) + sparkle(420, 160, 11))
    yield "logo_darov", drawing(560, 260, body)
