"""The settings: switches, the betting buttons to arrange, and the icons."""

from motifs import (AZURE, BRASS, GILT, GLOSS, IVORY, JADE, OUTLINE, RUBY, SILVER, STEEL, TIMBER, TRIM, blossom,
                    box_path, circle, cloud, coin, coin_stack, disc_path, drawing, fade, line, mirrored, path,
                    place, plate, rect, shadowed, solid, sparkle)
from svg import CREAM, text

UNLIT = fade("#1c1410", "#4c4038")
# The caption, and the face from top to bottom, in the hue that the button has at the table.
BETS = {
    "die": ("다이", "#8592a4", "#39424f"),
    "pping": ("삥", "#4ea6f4", "#1754ac"),
    "tadang": ("따당", "#9a62e0", "#4c1e96"),
    "call": ("콜", "#56c65c", "#157a30"),
    "quarter": ("쿼터", "#ffa63c", "#c2560a"),
    "half": ("하프", "#f4614c", "#a81614"),
}


def switch(caption, track, knob_on_right, ink="#fff"):
    knob_x, text_x = (98, 44) if knob_on_right else (26, 80)
    return drawing(124, 54, rect(1.5, 4, 121, 46, TRIM, 23, OUTLINE) + rect(4.5, 7, 115, 40, track, 20, OUTLINE, 1)
                   + text(text_x, 35, caption, 21, ink) + circle(knob_x, 29, 23.5, "#000", opacity=.35)
                   + solid(disc_path(knob_x, 27, 22), IVORY, weight=2.4) + blossom(knob_x, 27, 11, TRIM, "#8a5208"))


def bet(caption, top, bottom):
    grip = "".join(circle(x, y, 1.8, "#fff", opacity=.55) for x in (18, 24) for y in (37, 44, 51))
    return drawing(176, 92, shadowed(plate(3, 2, 170, 84, fade(top, bottom), 14, 2.5))
                   + rect(10, 8, 156, 34, GLOSS, 9, opacity=.45) + mirrored(88, grip)
                   + text(88, 57, caption, 36, CREAM, outline=OUTLINE, outline_width=5))


def voice_card(chosen):
    frame = (plate(1, 1, 170, 226, fade("#238058", "#0e402c"), 12, 3) if chosen
             else rect(2, 2, 168, 224, fade("#63351b", "#3d1e0f"), 11, "#1a0b04"))
    radio = circle(46, 190, 13, TRIM, OUTLINE) + circle(46, 190, 10, IVORY if chosen else UNLIT, "#6b4210", 1)
    return drawing(172, 228, frame + radio + (circle(46, 190, 6.5, RUBY, "#5e0a0a", 1) if chosen else ""))


def music():
    return (solid("M22 12L56 4V44H50V18L28 23V51H22Z", GILT)
            + solid("M28 51C28 60 9 63 9 54C9 45 28 42 28 51Z", GILT)
            + solid("M56 44C56 53 37 56 37 47C37 38 56 35 56 44Z", GILT))


def effects():
    waves = "M43 23Q50 32 43 41M50 15Q63 32 50 49"
    return (solid(box_path(5, 23, 14, 18, 3), STEEL) + solid("M17 23L35 8V56L17 41Z", SILVER)
            + line(waves, OUTLINE, 7) + line(waves, "#ffd54e", 4))


def voice():
    return (solid("M32 7C50 7 60 16 60 28S50 48 32 48Q28 48 25 47L11 58L14 43Q4 38 4 28C4 16 14 7 32 7Z", IVORY)
            + line("M17 25v6M24.5 20v16M32 15v26M39.5 20v16M47 25v6", "#d0271e", 4))


def jewel():
    return (solid("M22 6H42L54 18V46L42 58H22L10 46V18Z", JADE, "#08330f")
            + path("M26 17H38L44 23V41L38 47H26L20 41V23Z", fade("#c8ffd0", "#34c060"), "#e8ffe8", 1)
            + line("M22 7L26 17M42 7L38 17M53 18L44 23M53 46L44 41M42 57L38 47M22 57L26 47M11 46L20 41M11 18L20 23",
                   "#d8ffdc", .9) + sparkle(22, 16, 10))


def guide():
    """A book bound with thread."""
    return (solid(box_path(20, 12, 62, 76, 4), IVORY) + solid(box_path(14, 8, 62, 76, 4), AZURE)
            + line("M26 9V83M15 20h11M15 37h11M15 55h11M15 72h11", "#f6e2a8", 2)
            + rect(36, 18, 30, 44, IVORY, 2, OUTLINE, 1.2) + text(51, 53, "?", 36, "#c8211b") + cloud(51, 73, 30))


def terms():
    roller = solid(box_path(12, 0, 72, 10, 5), TIMBER) + mirrored(48, solid(disc_path(11, 5, 6), GILT, weight=2))
    return (solid(box_path(20, 14, 56, 68, 1), IVORY) + line("M29 30h38M29 39h38M29 48h38M29 57h18", "#8a6a34", 2.6)
            + rect(53, 56, 17, 17, RUBY, 2, "#7c0d0e", 1) + blossom(61.5, 64.5, 6, "#ffe9d0")
            + place(0, 8, roller) + place(0, 78, roller))


def support():
    boom = "M76 62Q74 82 52 82"
    return (solid("M15 50A33 38 0 0 1 81 50H73A25 30 0 0 0 23 50Z", SILVER) + line(boom, OUTLINE, 7)
            + line(boom, "#c4ccd6", 3.6) + solid(box_path(40, 76, 18, 12, 6), GILT)
            + mirrored(48, solid(box_path(8, 42, 20, 28, 8), RUBY) + solid(box_path(24, 39, 9, 34, 4), STEEL)))


def rest():
    """An hourglass among clouds."""
    glass = "M-36-56H36Q36-18 7 0Q36 18 36 56H-36Q-36 18-7 0Q-36-18-36-56Z"
    sand = path("M-27-30H27Q20-14 2-2V34Q24 40 33 55H-33Q-24 40-2 34V-2Q-20-14-27-30Z", GILT)
    body = (path(glass, fade((0, "#dff4ff", .6), (1, "#8cc8f0", .35)), "#e8f6ff", 2) + sand
            + line("M-27-48Q-27-36-22-28", "#fff", 3, opacity=.8)
            + mirrored(0, solid(box_path(-50, -58, 8, 116, 3), BRASS))
            + "".join(solid(box_path(-58, y, 116, 16, 6), TIMBER) for y in (-72, 56)))
    return place(85, 85, body, turn=8) + cloud(36, 140, 62, IVORY, flip=True) + cloud(138, 46, 54, IVORY)


def budget():
    """A money pouch under lock."""
    return (solid("M88 72L62 24Q80 12 94 24Q114 6 134 24Q150 12 166 24L140 72Z", AZURE, depth=3)
            + solid("M88 68H140C186 88 202 130 194 164Q186 204 114 204Q42 204 34 164C26 130 42 88 88 68Z", AZURE,
                    weight=4, depth=6)
            + line("M56 132Q60 104 84 90", "#fff", 6, opacity=.4) + solid(box_path(80, 60, 68, 16, 8), GILT)
            + solid("M94 134V120A20 20 0 0 1 134 120V134H124V120A10 10 0 0 0 104 120V134Z", SILVER)
            + solid(box_path(82, 130, 64, 52, 9), GILT, depth=2) + text(114, 168, "₩", 34, OUTLINE)
            + coin_stack(190, 198, 28, 5) + coin(40, 190, 25, -15) + sparkle(184, 58, 14))


def pictures():
    yield "setting_btn_on", switch("켜짐", fade("#126a2c", "#35b045"), True)
    yield "setting_btn_off", switch("꺼짐", UNLIT, False, "#bdb0a4")
    yield "setting_btn_auto", switch("자동", fade("#143f96", "#3a8ce6"), True)
    yield "setting_btn_manual", switch("수동", fade("#5a2a0e", "#a8622a"), False)
    for name, look in BETS.items():
        yield f"setting_img_bet_{name}", bet(*look)
    yield "setting_img_voice_on", voice_card(True)
    yield "setting_img_voice_off", voice_card(False)
    for side, icons in ((64, (music, effects, voice, jewel)), (96, (guide, terms, support))):
        for icon in icons:
            yield f"setting_icon_{icon.__name__}", drawing(side, side, shadowed(icon()))
    yield "setting_img_rest", drawing(170, 170, shadowed(rest()))
    yield "setting_img_budget", drawing(230, 230, shadowed(budget(), 2, 3))
