"""Small icons, 64 pixels square."""

from motifs import (AZURE, BRASS, GILT, GLOSS, IVORY, JADE, OUTLINE, RUBY, SILVER, STEEL, around, box_path, circle,
                    coin, coin_pile, diamond, disc_path, drawing, ellipse, fade, line, mirrored, path, place, rect,
                    shadowed, solid, sparkle, star_chip, star_path)
from svg import text


def vault():
    wheel = around(6, line("M0 0V-11", OUTLINE, 4.4) + line("M0 0V-11", "#ffd860", 2.2))
    return (rect(11, 52, 10, 7, "#2b313a", 2, OUTLINE) + rect(43, 52, 10, 7, "#2b313a", 2, OUTLINE)
            + solid(box_path(6, 6, 52, 48, 6), STEEL) + solid(box_path(12, 11, 40, 38, 3), SILVER, "#222a35", 2, 1)
            + rect(9, 16, 6, 8, GILT, 1.5, OUTLINE, 1) + rect(9, 36, 6, 8, GILT, 1.5, OUTLINE, 1)
            + circle(33, 30, 14, STEEL, "#222a35", 1) + place(33, 30, wheel)
            + solid(disc_path(33, 30, 5), GILT, weight=2))


def ticket():
    wheel = (circle(0, 0, 11.5, "#fff6dc", OUTLINE, 1.2) + around(4, path("M0 0V-11A11 11 0 0 1 7.8-7.8Z", "#d8261d"))
             + circle(0, 0, 3, GILT, OUTLINE, 1))
    body = (solid("M-27-17H27V-5A5 5 0 0 0 27 5V17H-27V5A5 5 0 0 0-27-5Z", GILT)
            + rect(-19, -13.5, 29, 27, JADE, 3, "#7a4208", 1) + place(-4.5, 0, wheel)
            + line("M15-14V14", "#7a4208", 1.4, stroke_dasharray="2 3"))
    return place(32, 31, body, turn=-18)


def lottery():
    slip = (solid(box_path(-18, -25, 36, 48, 3), IVORY) + rect(-17, -24, 34, 14, RUBY, 2)
            + "".join(path(star_path(x, -17, 4.6), "#ffe070") for x in (-10, 0, 10))
            + "".join(circle(x, y, 3.6, "#e8b23a", "#8a5a18", .8) for x in (-10, 0, 10) for y in (-2, 7, 16)))
    return (place(26, 31, slip, turn=-10) + solid(disc_path(44, 43, 15), AZURE) + circle(44, 43, 9, "#fff")
            + text(44, 48.5, "7", 15, "#c8211b"))


def lock():
    return (solid("M17 30V20A15 15 0 0 1 47 20V30H40V20A8 8 0 0 0 24 20V30Z", SILVER)
            + solid(box_path(10, 27, 44, 31, 6), GILT) + rect(14, 31, 36, 23, "none", 3, "#a86a10", 1)
            + path("M29.5 43A5 5 0 1 1 34.5 43L36 51H28Z", OUTLINE))


def mail():
    return (solid(box_path(5, 13, 54, 38, 4), IVORY) + line("M7 49L26 31M57 49L38 31", "#b39660", 1.4)
            + path("M6 15L32 37L58 15Q57 13.5 55 13.5H9Q7 13.5 6 15Z", fade("#fff", "#f3e2bc"), "#8a6a34", 1.3)
            + solid(disc_path(32, 35, 7), RUBY, "#5e0a0a", 1.6, 1) + path(star_path(32, 35, 4), "#ffd98a"))


def warning():
    return (solid("M28 8Q32 2 36 8L59 49Q62 56 54 56H10Q2 56 5 49Z", fade("#fff08a", "#ffc21e", "#f09a0c"))
            + path("M28 21Q32 17 36 21L34.4 39H29.6Z", OUTLINE) + circle(32, 46.5, 3.8, OUTLINE))


def bell():
    return (solid(disc_path(32, 9, 4.5), BRASS) + solid(disc_path(32, 52, 6.5), BRASS)
            + solid("M32 10C46 10 48 22 48 31Q48 41 55 45Q57 50 52 50H12Q7 50 9 45Q16 41 16 31C16 22 18 10 32 10Z",
                    GILT)
            + line("M14 42H50", "#9c5a08") + line("M22 31Q21 19 28 16", "#fff", 2.6, opacity=.8))


def clock():
    return (solid(disc_path(32, 31, 26), GILT) + circle(32, 31, 20.5, IVORY, "#7a4208")
            + place(32, 31, around(12, line("M0-18V-16", "#8a6a34", 1.2)) + around(4, line("M0-18V-14.5", OUTLINE, 2)))
            + line("M32 18V31L41 37", OUTLINE, 3.2) + circle(32, 31, 3, RUBY, OUTLINE, 1))


def trophy():
    return (mirrored(32, solid("M18 11H5Q4 31 22 34L21 29Q11 26 10.5 16H18Z", GILT, depth=1))
            + solid("M28 36H36Q35 46 43 49H21Q29 46 28 36Z", BRASS)
            + solid("M16 6H48Q50 36 32 40Q14 36 16 6Z", GILT) + solid(box_path(16, 49, 32, 10, 2), RUBY)
            + rect(25, 52, 14, 4, GILT, 1) + path(star_path(32, 21, 9), "#fff8d8", "#a86a10", 1))


def crown():
    pearls = ((7, 21), (32, 10), (57, 21))
    return (path("M14 40Q12 18 32 20Q52 18 50 40Z", RUBY, OUTLINE)
            + solid("M12 47L7 22L21 34L32 11L43 34L57 22L52 47Z", GILT) + solid(box_path(10, 45, 44, 10, 3), GILT)
            + "".join(solid(disc_path(x, y, 3.6), IVORY, weight=2.4, depth=1) for x, y in pearls)
            + path("M32 28L37 35L32 42L27 35Z", RUBY, OUTLINE, 1)
            + "".join(circle(x, 50, 2.6, gem, OUTLINE, .8) for x, gem in ((20, JADE), (32, AZURE), (44, JADE))))


def gift():
    return (solid(box_path(10, 29, 44, 29, 3), RUBY) + rect(10, 31, 44, 5, "#000", opacity=.25)
            + mirrored(32, solid("M32 20C26 2 11 4 14 14Q17 21 32 20Z", GILT) + path("M28 18Q19 9 19 14Z", "#9c5a08"))
            + solid(box_path(6, 20, 52, 12, 3), RUBY) + rect(27, 20, 10, 38, GILT, 0, "#7a4208", 1)
            + solid(box_path(27.5, 15, 9, 8, 3), GILT, weight=2))


def link_lost():
    return (solid("M4 21Q30-3 56 21L50 28Q30 10 10 28Z", SILVER)
            + solid("M15 33Q30 19 45 33L39 40Q30 32 21 40Z", SILVER)
            + solid(disc_path(30, 48, 5.5), SILVER) + solid(disc_path(48, 46, 12), RUBY)
            + line("M43.5 41.5l9 9m0-9l-9 9", "#fff", 3.4))


ICONS = {
    "gold": coin_pile(32, 31, 59),
    "diamond": diamond(32, 30, 60),
    "starchip": star_chip(32, 31, 29),
    "vault": vault(),
    "ticket": ticket(),
    "lottery": lottery(),
    "lock": lock(),
    "mail": mail(),
    "warning": warning(),
    "bell": bell(),
    "clock": clock(),
    "check": solid("M6 33L15 24L26 36Q37 18 51 8L58 17Q41 31 27 56Z", JADE, "#08330f"),
    "arrow": solid("M17 14L26 6L51 31L26 56L17 48L34 31Z", GILT),
    "trophy": trophy() + sparkle(45, 10, 7),
    "crown": crown(),
    "gift": gift(),
    "link_lost": link_lost(),
}


def pictures():
    for name, body in ICONS.items():
        yield f"icon_{name}", drawing(64, 64, shadowed(body, 1, 1.4))
    # The size that stands beside an amount in a row.
    yield "icon_money", drawing(36, 36, shadowed(coin(18, 17, 16), .6, 1))
    yield "icon_chip", drawing(36, 36, shadowed(star_chip(18, 17, 16), .6, 1))
    white = fade("#fff", "#e4e4e4")
    yield "icon_person", drawing(64, 64, circle(32, 19, 13, white) + path("M8 58Q8 35 32 35Q56 35 56 58Z", white))
    dots = "".join(place(32, 32, circle(0, -24, 2.6 + step * .3, "#ffe9a0", "#a86a10", .6), turn=step * 36,
                         opacity=round(.19 + step * .09, 2)) for step in range(10))
    yield "icon_spinner", drawing(64, 64, dots)
    yield "icon_new", drawing(32, 32, circle(16, 16, 15.5, "#5e0a0a") + circle(16, 16, 14, RUBY, "#ffe9b8", 1.6)
                              + ellipse(16, 9.5, 9, 5.5, GLOSS) + line("M11.5 22V10L20.5 22V10", "#fff", 3.2))
