"""The own room: its icons, the safe, and the panels that only it uses."""

from flower_cards import HEIGHT, WIDTH, card_face
from motifs import (AZURE, BRASS, GILT, GLOSS, IVORY, JADE, OUTLINE, RUBY, SILVER, STEEL, TIMBER, around, bloom,
                    blurred, box_path, circle, cloud, coin, coin_stack, disc_path, drawing, ellipse, fade, fret_corner,
                    in_corners, line, mirrored, path, place, plate, rect, shadowed, solid, sparkle)
from svg import GOLD, text


def hand(*numbers):
    """Cards fanned out in a 64 pixel icon."""
    middle = (len(numbers) - 1) / 2
    return "".join(
        shadowed(place(32 + (i - middle) * 11, 32, place(-WIDTH / 2, -HEIGHT / 2, card_face(number)), .2,
                       (i - middle) * 17)) for i, number in enumerate(numbers))


def gallery():
    view = (rect(-20, -16, 40, 30, fade("#6cc4ff", "#e2f6ff")) + circle(10, -7, 4.5, "#ffd54e")
            + path("M-20 14V7L-9-6L2 7L9 1L20 11V14Z", JADE))
    sheet = solid(box_path(-24, -20, 48, 41, 3), IVORY, depth=1)
    return place(30, 31, sheet, turn=-13) + place(33, 33, sheet + view, turn=6)


def camera():
    return (solid("M20 18L24 9H40L44 18Z", SILVER) + rect(9, 12, 8, 6, RUBY, 2, OUTLINE)
            + solid(box_path(4, 17, 56, 38, 7), STEEL) + rect(5, 27, 54, 17, "#232a35")
            + solid(disc_path(32, 36, 15), SILVER) + circle(32, 36, 10, AZURE, OUTLINE)
            + ellipse(29, 32, 4.5, 3, "#fff", opacity=.75) + rect(49, 20, 7, 4, "#fff3b0", 1))


def safe():
    """Without its wheel, which turns."""
    rivets = "".join(circle(x, y, 3, GILT, OUTLINE, 1) for x in (100, 268) for y in (42, 194))
    hinges = "".join(solid(box_path(76, y, 18, 36, 4), GILT, weight=2.4) for y in (56, 144))
    dial = (solid(disc_path(184, 118, 66), STEEL, depth=2) + circle(184, 118, 57, "#1b212b", GOLD, 1.4)
            + place(184, 118, around(36, line("M0-64V-60", "#dfe6ee", 1.2))))
    body = (mirrored(180, solid(box_path(86, 218, 40, 22, 5), BRASS))
            + solid(box_path(66, 10, 228, 216, 20), fade("#56637a", "#222935"), weight=4, depth=3)
            + plate(84, 26, 200, 184, fade("#a82a1e", "#4e0e0c"), 12, 4) + rivets + hinges + dial
            + cloud(124, 190, 44) + cloud(244, 48, 44, flip=True))
    money = (coin_stack(42, 222, 26, 7) + coin_stack(78, 238, 22, 3) + coin_stack(318, 224, 26, 5)
             + coin(284, 230, 21, 14) + coin(24, 238, 14, -20))
    return blurred(ellipse(180, 242, 160, 9, "#000", opacity=.6), 3) + body + money + sparkle(284, 22, 13)


def wheel():
    spoke = solid(box_path(-4.5, -46, 9, 42, 3), GILT, weight=2.4, depth=1) + solid(disc_path(0, -48, 7), GILT)
    rim = solid(disc_path(0, 0, 36) + disc_path(0, 0, 28), GILT, weight=2.4, depth=1)
    return place(60, 60, around(6, spoke) + rim + solid(disc_path(0, 0, 15), GILT) + circle(0, 0, 8, RUBY, OUTLINE, 1))


def empty_chest():
    bands = "".join(solid(box_path(x, 108, 18, 78, 3), BRASS, weight=2) for x in (52, 170))
    return (blurred(ellipse(120, 188, 100, 7, "#000", opacity=.6), 3)
            + solid("M48 86L38 26Q120 2 202 26L192 86Z", TIMBER, depth=2)
            + path("M58 80L51 35Q120 16 189 35L182 80Z", fade("#7c1612", "#3c0908"), OUTLINE)
            + solid("M48 84H192L212 110H28Z", TIMBER) + path("M54 89H186L198 107H42Z", "#160904")
            + solid(box_path(28, 108, 184, 78, 6), TIMBER, depth=2) + line("M30 134H210M30 160H210", "#3a1a09", 1.6)
            + bands + solid(box_path(104, 108, 32, 38, 6), GILT)
            + path("M117 127A5 5 0 1 1 123 127L125 138H115Z", OUTLINE))


def blinking_frame(color):
    return drawing(96, 96, blurred(rect(10, 10, 76, 76, "none", 10, color, 8), 3)
                   + rect(10, 10, 76, 76, "none", 10, color, 4), (30,) * 4)


def membership_panel():
    velvet = bloom("#6a2a8c", "#240c3c", centre=(.5, .45), radius=.75)
    return plate(1, 1, 218, 298, velvet, 14, 3) + in_corners(220, 300, fret_corner(11, 11, 17))


def summary_row():
    return (plate(1, 1, 94, 68, fade("#1c6b49", "#0e402c"), 10, 1.5) + rect(6, 6, 84, 26, GLOSS, 6, opacity=.14))


def complete_stamp():
    ink = "#ff5a48"
    return place(66, 33, rect(-58, -22, 116, 44, "#3a0b08", 8, ink, 3, fill_opacity=.9)
                 + rect(-53, -17, 106, 34, "none", 5, ink, 1) + text(0, 8, "미션 완료", 22, ink), turn=-7)


def pictures():
    icons = {"two": hand(3, 8), "three": hand(1, 3, 8), "gallery": gallery(), "camera": camera()}
    for name, body in icons.items():
        yield f"myroom_icon_{name}", drawing(64, 64, body)
    yield "myroom_img_vault", drawing(360, 260, safe())
    yield "myroom_img_vault_wheel", drawing(120, 120, wheel())
    yield "myroom_img_empty", drawing(240, 200, empty_chest())
    yield "myroom_img_field", drawing(96, 56, rect(1, 1, 94, 54, fade("#070302", "#1e0f08"), 9, "#9a6c2c", 2), (14,) * 4)
    yield "myroom_img_stroke_y", blinking_frame(GOLD)
    yield "myroom_img_stroke_g", blinking_frame("#9fd030")
    yield "myroom_img_vippanel", drawing(220, 300, membership_panel(), (32,) * 4)
    yield "myroom_img_summary", drawing(96, 70, summary_row(), (16,) * 4)
    yield "myroom_img_complete", drawing(132, 66, complete_stamp())
