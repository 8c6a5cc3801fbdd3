"""The list of user-made rooms: the games' badges, the seats, the creation panel's options and the guest house."""

from flower_cards import HEIGHT, WIDTH, card_face
from motifs import (AZURE, GILT, IVORY, JADE, OUTLINE, RUBY, SILVER, TIMBER, blossom, bloom, box_path, circle, clipped,
                    coin_stack, drawing, ellipse, fade, glow, gold_text, lantern, lattice, line, mirrored, path, place,
                    plate, rect, shadowed, solid)
from svg import BRUSH


def fan(cards, scale, spread):
    """Cards held about the origin."""
    middle = (len(cards) - 1) / 2
    return "".join(shadowed(place(0, 0, place(-WIDTH / 2, -HEIGHT * 1.1, card_face(card)), scale, (i - middle) * spread), .8, .6)
                   for i, card in enumerate(cards))


def game_badge(cards, ground):
    return drawing(116, 64, plate(1, 5, 114, 54, ground, 12, 1.6) + place(34, 55, fan(cards, .175, 22))
                   + gold_text(86, 41, f"{len(cards)}장", 24, fill=IVORY, thicken=.3))


def seats():
    guest = circle(0, 5.5, 4.2, "#fff") + path("M-7.5 19Q-7.5 10.5 0 10.5Q7.5 10.5 7.5 19Z", "#fff")
    return drawing(95, 20, "".join(place(9.5 + 19 * seat, 0, guest) for seat in range(5)))


def option(chosen):
    fill, rim = (fade("#fff6cf", "#ffd76a"), "#c8841a") if chosen else (fade("#efe2c4", "#e4d2aa"), "#c4a872")
    mark = line("M18 42l6 7l10-14", "#c8211b", 4.5) if chosen else ""
    return drawing(232, 88, rect(1, 4, 230, 83, "#000", 12, opacity=.22 if chosen else 0)
                   + rect(2, 2, 228, 82, fill, 11, rim, 3 if chosen else 1.5)
                   + circle(26, 42, 14, "#fffdf6", rim, 2) + mark)


def house():
    """Its doors stand open on a mat that is laid for a game."""
    door = (rect(38, 70, 40, 104, fade("#fff2b8", "#ffb040"), 0, OUTLINE) + lattice(38, 70, 40, 104, "#7d4019", 5, 1.1)
            + solid(box_path(29, 56, 10, 122), RUBY, weight=2))
    room = (rect(76, 66, 98, 110, bloom("#ffe9a8", "#d9822c", "#7a3410", centre=(.5, .4), radius=.75))
            + rect(76, 142, 98, 34, TIMBER) + path("M94 146H156L170 170H80Z", JADE, GILT, 1.6)
            + place(125, 157, fan((3, 1, 8), .215, 24)) + coin_stack(95, 164, 7, 3) + coin_stack(156, 164, 7, 2))
    shape = "M56 16H194Q206 44 247 40Q238 68 125 66Q12 68 3 40Q44 44 56 16Z"
    tiles = "".join(f"M{125 + i * 7.6:.1f} 16Q{125 + i * 8.6:.1f} 46 {125 + i * 13.2:.1f} 68" for i in range(-9, 10))
    roof = (solid(shape, fade("#7f96bd", "#27344e"), weight=2.4)
            + clipped(path(shape, "#000"), line(tiles, OUTLINE, 1.1, opacity=.55))
            + solid("M48 5Q125 17 202 5L196 18Q125 24 54 18Z", SILVER, weight=2, depth=1))
    steps = solid(box_path(22, 174, 206, 10, 2), TIMBER, weight=2) + solid(box_path(78, 185, 94, 10, 3), SILVER, weight=2)
    sign = plate(88, 48, 74, 32, radius=5, trim=1.6) + gold_text(125, 72, "사랑방", 27, BRUSH, thicken=.8)
    flowers = mirrored(125, blossom(24, 180, 10) + blossom(40, 189, 7, turn=30) + blossom(13, 191, 6, turn=10))
    return drawing(250, 204, ellipse(125, 192, 120, 10, "#000", opacity=.3) + room + mirrored(125, door)
                   + rect(30, 60, 190, 14, JADE, 0, OUTLINE) + glow(125, 120, 80, opacity=.25) + steps
                   + shadowed(roof + sign) + flowers)


def pictures():
    yield "choice_img_2darov", game_badge((3, 8), JADE)
    yield "choice_img_3darov", game_badge((1, 3, 8), AZURE)
    yield "choice_img_seats", seats()
    yield "choice_option_on", option(True)
    yield "choice_option_off", option(False)
    yield "choice_img_house", house()
    yield "choice_img_lantern", drawing(100, 84, place(50, 34, lantern(0, 0, 28, 120)))
