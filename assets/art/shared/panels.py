"""Sliced panels and frames. Ornament stays in the corners and end caps, which never stretch."""

from motifs import (GILT, GLOSS, OUTLINE, RUBY, TRIM, blossom, blurred, box_path, circle, clipped, drawing,
                    fade, fret_corner, in_corners, line, mirrored, path, plate, rect, solid)
from svg import GOLD


def sliced(width, height, body, across, down=None):
    return drawing(width, height, body, (across, across if down is None else down) * 2)


def under(width, height, radius, opacity=.4):
    return rect(.5, 2, width - 1, height - 2, "#000", radius, opacity=opacity)


def corner_fitting():
    return (solid("M2 12Q2 2 12 2H34L29 6L32 10H18Q18 18 10 18V32L6 29L2 34Z", GILT, weight=1.6, depth=1)
            + circle(10, 10, 2.4, RUBY, OUTLINE, .7))


def paper():
    sheet = fade("#fbf3df", (.25, "#f7eed8"), (.75, "#f3e8d0"), (1, "#ebdab6"))
    body = (under(200, 160, 14) + plate(1, 1, 198, 157, fade("#5a2414", "#2c120a"), 13, 1.5)
            + rect(9, 9, 182, 141, sheet, 5, TRIM, 1.8)
            + rect(11.5, 11.5, 177, 136, "none", 3, "#8a5a20", 3, opacity=.1)
            + in_corners(200, 159, corner_fitting() + fret_corner(19, 19, 16, "#d9bf8a", 1.1)))
    return sliced(200, 160, body, 42)


def title():
    def outline(inset):
        left, right, top, bottom = 3 + inset * 1.3, 237 - inset * 1.3, 3 + inset, 59 - inset
        near, far = left + 12, right - 12
        return (f"M{near + 16} {top}H{far - 16}Q{far - 2} {top} {far} {top + 13}Q{right - 2} {top + 16} {right} 31"
                f"Q{right - 2} {bottom - 16} {far} {bottom - 13}Q{far - 2} {bottom} {far - 16} {bottom}H{near + 16}"
                f"Q{near + 2} {bottom} {near} {bottom - 13}Q{left + 2} {bottom - 16} {left} 31"
                f"Q{left + 2} {top + 16} {near} {top + 13}Q{near + 2} {top} {near + 16} {top}Z")

    body = (path(outline(0), "#000", "#000", 3, opacity=.35, transform="translate(0 2.5)")
            + solid(outline(0), TRIM, weight=2.5, depth=1)
            + path(outline(4), fade("#7c2016", (.48, "#4e120d"), (.52, "#3c0d0a"), (1, "#2a0907")), OUTLINE, 1.2)
            + line(outline(7.5), GOLD, .8, opacity=.45) + mirrored(120, blossom(27, 31, 7, GILT, "#7a4208")))
    return sliced(240, 64, body, 48, 0)


def sunken(width, height, fill, opacity, shade, lip):
    shape = rect(.5, .5, width - 1, height - 2, "#000", 8)
    return (rect(.5, .5, width - 1, height - 2, fill, 8, opacity=opacity)
            + clipped(shape, blurred(rect(-1, 0, width + 2, height + 4, "none", 9, shade, 4, opacity=.5), 1.5))
            + rect(.75, .75, width - 1.5, height - 2, "none", 8, lip, 1.2))


def row(fill, rim, light, shade):
    return (under(96, 64, 10, shade) + rect(1, 1, 94, 60, fill, 9, rim, 1.4)
            + rect(2.4, 2.4, 91.2, 57.2, "none", 7.6, fade((0, light, .9), (.2, light, .25), (1, light, .08)), 1.2))


def trimmed(fill):
    return (under(128, 112, 13) + plate(1, 1, 126, 109, fill, 12, 2.5)
            + rect(6.5, 6.5, 115, 98, "none", 7, "#000", 3, opacity=.22)
            + line("M29 10H99M29 101H99M10 29V82M118 29V82", GOLD, .9, opacity=.3)
            + in_corners(128, 111, fret_corner(10, 10, 15, "#c8962e", 1.1)))


def bar(edge, shade, sheen):
    """edge is the top of the gold line; shade and sheen are the hairlines on its two sides."""
    return (rect(0, 0, 64, 80, fade("#4a2414", (.45, "#2e150b"), (1, "#190a06")), opacity=.97)
            + rect(0, edge - 1, 64, 5.5, "#140803") + rect(0, edge, 64, 3.5, GILT)
            + rect(0, shade, 64, 1, "#000", opacity=.5) + rect(0, sheen, 64, 1, GOLD, opacity=.25))


def notice():
    def across(color, opacity):
        return fade((0, color, 0), (.2, color, opacity), (.8, color, opacity), (1, color, 0), towards=(1, 0))

    return rect(0, 2, 240, 60, across("#120804", .88)) + "".join(rect(0, y, 240, 2, across(GOLD, 1)) for y in (1, 61))


def pictures():
    yield "panel_paper", paper()
    yield "panel_title", title()
    yield "panel_paper_inset", sliced(64, 56, sunken(64, 56, "#e6d6b2", 1, "#94703a", "#c4a872"), 14)
    # Laid over the foot of a scrolling inset: the last line fades out instead of being cut.
    yield "panel_paper_inset_fade", drawing(64, 48, rect(0, 0, 64, 48, fade((0, "#e6d6b2", 0), (.7, "#e6d6b2", .94),
                                                                           (1, "#e6d6b2", 1))))
    yield "panel_paper_row", sliced(96, 64, row(fade("#fffdf5", "#f6ead0"), "#c9ab70", "#fff", .16), 14)
    yield "panel_dark", sliced(128, 112, trimmed(fade("#3c1d10", "#1d0d07")), 32)
    yield "panel_dark_inset", sliced(64, 56, sunken(64, 56, "#000", .48, "#000", "#b9813c55"), 14)
    yield "panel_dark_row", sliced(96, 64, row(fade("#63351b", "#3d1e0f"), "#1a0b04", "#dba35c", .4), 14)
    yield "panel_mat", sliced(128, 112, trimmed(fade("#1c6b49", "#0e402c")), 32)
    yield "panel_bar", sliced(64, 80, bar(75.5, 74, 71), 8, 12)
    yield "panel_bar_bottom", sliced(64, 80, bar(1, 5, 8), 8, 12)
    yield "panel_pill", sliced(80, 40, rect(1, 1, 78, 38, fade((0, "#050201", .92), (1, "#2a140a", .92)), 19,
                                            fade("#8a5a1c", "#e0ae48"), 1.6), 20, 0)
    yield "panel_notice", sliced(240, 64, notice(), 52, 8)
    frame = box_path(1.5, 1.5, 69, 69, 10) + box_path(5.5, 5.5, 61, 61, 6)
    stud = solid("M1.5 11Q1.5 1.5 11 1.5H17L14 7Q7 7 7 14L1.5 17Z", GILT, "#8f5a12", 1, .8)
    yield "frame_gold", sliced(72, 72, solid(frame, TRIM, weight=2, depth=.8) + in_corners(72, 72, stud), 20)
    halo = (blurred(rect(9, 9, 78, 78, "none", 12, "#ffb81c", 8), 3)
            + blurred(rect(9, 9, 78, 78, "none", 12, "#fff4c0", 2.6), .7))
    yield "frame_glow", sliced(96, 96, halo, 30)
    yield "input_box", sliced(96, 56, sunken(96, 56, "#fffdf6", 1, "#b39a6c", "#8f6a2e"), 14)
    yield "badge_red", sliced(40, 26, rect(1, 1, 38, 24, RUBY, 12, "#ffe9b8", 1.6)
                              + rect(5, 3, 30, 9, GLOSS, 4.5, opacity=.6), 13, 0)
    yield "rounded_white", sliced(32, 32, rect(0, 0, 32, 32, "#fff", 8), 8)
    tip = path("M0 3L16 2.3V3.7ZM14 3L20 0L26 3L20 6Z", "#d9a030") + circle(29, 3, 1.8, "#d9a030")
    yield "divider", sliced(120, 6, mirrored(60, tip) + rect(30, 2.25, 60, 1.5, "#d9a030"), 34, 0)
