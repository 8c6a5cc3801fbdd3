"""The attendance board and the pictures of the pop-ups that greet a player."""

from motifs import (GILT, GLOSS, OUTLINE, RUBY, SERIF, SILVER, STEEL, around, blossom, box_path, circle, coin, coin_pile,
                    coin_stack, disc_path, drawing, fade, glow, line, mirrored, path, place, rect, shadowed, solid,
                    sparkle, star_path)
from svg import text

VERMILION = "#d01c14"


def header(fill, rim):
    return drawing(64, 42, path("M1 41V10Q1 1 10 1H54Q63 1 63 10V41Z", fill, rim, 1.2)
                   + rect(5, 3, 54, 15, GLOSS, 6, opacity=.5), (14, 0, 14, 0))


def stamp():
    return drawing(96, 96, circle(48, 48, 44, "#fff6e4", VERMILION, 4.5, fill_opacity=.82)
                   + circle(48, 48, 37.5, "none", VERMILION, 1.4)
                   + text(48, 59, "출석", 31, VERMILION, SERIF, VERMILION, 1)
                   + blossom(48, 22, 7, VERMILION, "#fff6e4")
                   + "".join(path(star_path(x, y, 4.4), VERMILION) for x, y in ((36, 72), (48, 75), (60, 72))))


def pouch():
    """A silk purse full of coins, 100 across, about the origin."""
    return (solid("M-12-18L-26-40Q-17-47-9-40Q0-50 9-40Q17-47 26-40L12-18Z", RUBY)
            + solid("M-11-20H11C34-12 42 8 38 24Q33 42 0 42Q-33 42-38 24C-42 8-34-12-11-20Z", RUBY, depth=3)
            + blossom(0, 13, 16, GILT, "#7a4208") + solid(box_path(-15, -24, 30, 7, 3.5), GILT, weight=2)
            + coin_stack(38, 35, 14, 4) + coin(-36, 32, 13, -15) + sparkle(32, -26, 9))


def vault():
    bolts = around(4, circle(40, 40, 3, SILVER, OUTLINE, .8))
    wheel = (solid(disc_path(0, 0, 25), GILT) + circle(0, 0, 17, STEEL, OUTLINE)
             + around(6, line("M0 0V-30", OUTLINE, 6.5) + line("M0 0V-30", "#ffd54e", 3.6))
             + solid(disc_path(0, 0, 8), GILT, weight=2))
    return (mirrored(0, solid(box_path(-48, 54, 20, 14, 3), STEEL)) + solid(box_path(-60, -60, 120, 120, 12), STEEL, depth=3)
            + solid(box_path(-49, -49, 98, 98, 7), SILVER) + bolts + wheel + coin_stack(56, 58, 18, 5)
            + coin(-54, 54, 16, -12))


def present():
    """A box in red silk with a gold ribbon, 150 across, about the origin."""
    loop = solid("M0-34C-20-78-64-66-50-44Q-40-32 0-34Z", GILT) + path("M-10-39C-24-58-44-58-38-47Q-30-40-10-39Z", "#9c5a08")
    return (mirrored(0, loop) + solid(box_path(-56, -12, 112, 82, 5), RUBY, depth=3)
            + solid(box_path(-64, -36, 128, 28, 5), RUBY, depth=3) + solid(box_path(-12, -36, 24, 106, 2), GILT, weight=2)
            + solid(box_path(-13, -47, 26, 17, 7), GILT) + mirrored(0, blossom(34, 30, 11)))


def gift():
    return present() + mirrored(0, sparkle(84, -34, 10)) + coin_pile(-78, 48, 66) + coin_pile(80, 48, 66)


def centred(width, height, body, scale=1):
    return drawing(width, height, shadowed(place(width / 2, height / 2, body, scale), 1.6, 2, opacity=.4))


def pictures():
    yield "check_img_panal1_off", header(fade("#ecdcb8", "#d6bf90"), "#c9ab70")
    yield "check_img_panal1_on", header(fade("#ffe98a", "#f5a81c"), "#a86a10")
    yield "check_img_stamp", stamp()
    # The server chooses each day's reward, so the board shows a wrapped present and no prize.
    yield "check_img_present", centred(140, 112, present(), .62)
    yield "check_img_present_big", centred(220, 190, present() + mirrored(0, sparkle(70, -58, 14)), 1.05)
    yield "main_img_freecharge", centred(180, 170, glow(0, 0, 52, opacity=.5) + pouch(), 1.5)
    yield "main_img_vault", centred(180, 180, vault(), 1.1)
    yield "main_img_comeback", centred(300, 210, gift(), 1.2)
