"""The lucky roulette: its stage, the wheel and its prizes, and the start button."""

import math

from motifs import (GILT, GLOSS, IVORY, OUTLINE, RUBY, TRIM, around, bloom, blossom, blurred, box_path, circle, cloud,
                    coin, coin_pile, coin_stack, disc_path, drawing, ellipse, fade, glow, gold_text, lantern, line,
                    mirrored, path, place, plate, rect, ribbon, solid, sparkle, star_chip, star_path)
from svg import BRUSH, CREAM, GOLD, text

FACE, RIM = 238, 276
BULBS, BULB_RING = 24, 257
# Light, then deep, clockwise from slice 0.
SLICES = (("#5cc8f0", "#1458b0"), ("#fffaf0", "#e8cf9c"), ("#c078f8", "#52189c"), ("#fffaf0", "#e8cf9c"),
          ("#62dc84", "#0e7038"), ("#fffaf0", "#e8cf9c"), ("#ff7050", "#a80e14"), ("#fffaf0", "#e8cf9c"))
# In 만, smallest first.
PRIZES = (10, 30, 100, 250, 500, 30_000, 50_000, 100_000)


def stage():
    beams = place(640, 372, around(24, path("M0 0L-52-800H52Z", "#ff9a4a")), opacity=.07)
    boards = "".join(f"M{640 + i * 70} 566L{640 + i * 118} 720" for i in range(-10, 11))
    floor = (rect(0, 566, 1280, 154, fade("#5a2a12", "#200c05")) + line(boards, "#120602", 2, opacity=.5)
             + rect(0, 562, 1280, 6, TRIM) + ellipse(640, 650, 460, 70, bloom((0, "#ffc060", .5), (1, "#ffc060", 0))))
    velvet = fade("#4a060c", (.45, "#c01c24"), (1, "#56080e"), towards=(1, 0))
    drape = "".join(path(f"M{i * 44} 60h46Q{i * 40 + 40} 330 {i * 13 + 14} 450L{i * 24 + 26} 640H{i * 24}"
                         f"L{i * 13} 450Q{i * 40} 330 {i * 44} 60Z", velvet) for i in range(4, -1, -1))
    drape += line("M0 440Q36 466 70 444", GILT, 9)
    valance = "".join(path(f"M{x} 60V92Q{x + 80} 150 {x + 160} 92V60Z", fade("#5a080e", "#c01c24"))
                      + line(f"M{x} 92Q{x + 80} 150 {x + 160} 92", GOLD, 3.5) for x in range(0, 1280, 160))
    clouds = place(0, 0, cloud(300, 500, 190, "none", GOLD) + cloud(250, 300, 120, "none", GOLD), opacity=.22)
    return (rect(0, 0, 1280, 720, bloom("#8c2440", (.5, "#4a1030"), (1, "#1a0616"), radius=.62)) + beams + floor
            + mirrored(640, clouds + drape + lantern(340, 178, 58)) + valance)


def wedge(radius):
    x, y = radius * math.sin(math.pi / 8), -radius * math.cos(math.pi / 8)
    return f"M0 0L{-x:.2f} {y:.2f}A{radius} {radius} 0 0 1 {x:.2f} {y:.2f}Z"


def face():
    slices = "".join(place(0, 0, path(wedge(FACE), bloom(*colors, centre=(.5, .35), radius=.75)), turn=45 * index)
                     for index, colors in enumerate(SLICES))
    spoke = (line(f"M0 0V{-FACE}", OUTLINE, 6) + line(f"M0 0V{-FACE}", "#f8cc50", 3.4)
             + circle(0, 12 - FACE, 7, GILT, OUTLINE, 1.4))
    return slices + place(0, 0, around(8, spoke), turn=22.5)


def rim():
    ring = disc_path(0, 0, RIM) + disc_path(0, 0, FACE - 2)
    socket = circle(0, -BULB_RING, 9, bloom("#ffe08a", "#b8680c", centre=(.4, .3)), OUTLINE, 1.4)
    return (circle(0, 0, FACE, bloom((.88, "#000", 0), (1, "#000", .45))) + solid(ring, TRIM, depth=2.5)
            + circle(0, 0, BULB_RING, "none", OUTLINE, 27)
            + circle(0, 0, BULB_RING, "none", fade("#b81a1c", "#5e0a0e"), 24)
            + around(BULBS, socket) + around(BULBS, place(0, 0, circle(0, -BULB_RING, 2.4, GOLD), turn=180 / BULBS)))


def hub():
    return (circle(0, 4, 58, bloom((.7, "#000", .5), (1, "#000", 0))) + solid(disc_path(0, 0, 50), GILT, depth=2)
            + circle(0, 0, 40, RUBY, OUTLINE) + blossom(0, 0, 32, GILT, "#8a4a0c")
            + ellipse(0, -20, 26, 15, GLOSS, opacity=.5))


def stand():
    return (solid("M130 0H290L350 70H70Z", fade("#3a0a0c", "#8c1418")) + solid(box_path(30, 66, 360, 30, 10), TRIM)
            + mirrored(210, cloud(62, 52, 110, flip=True)))


def chest():
    return (solid("M-30-4L-25-27H25L30-4Z", fade("#7c1414", "#3c0808")) + coin_stack(-14, -4, 12, 3)
            + coin_stack(14, -3, 12, 3) + coin(0, -10, 13) + solid(box_path(-32, -2, 64, 30, 4), RUBY)
            + mirrored(0, rect(-25, -2, 7, 30, GILT, 0, OUTLINE, 1))
            + solid(box_path(-7, 3, 14, 15, 3), GILT, weight=2))


def ingots(rows):
    bar = solid("M-17 7L-12-7H12L17 7Z", GILT, weight=2.4, depth=1) + line("M-9-3H7", "#fffbe0", 1.6)
    return "".join(place(32 * (index - row / 2), 15 * row - 10, bar) for row in range(rows) for index in range(row + 1))


def treasure(rank):
    return (coin(0, 0, 20), coin(-11, -3, 18, -12) + coin(11, 6, 18, 14), coin_stack(-9, 12, 21, 4) + coin(16, 10, 15),
            coin_pile(0, 0, 58), coin_pile(-14, 2, 50) + coin_pile(14, 6, 56), place(0, 0, ingots(2), 1.2),
            place(0, 0, ingots(3), .9) + sparkle(-18, -14, 10), place(0, 2, chest(), 1.1) + sparkle(24, -22, 11))[rank]


def prize(rank, event):
    amount = PRIZES[rank] * (2 if event else 1)
    great = amount >= 10_000
    words = f"{amount // 10_000}억" if great else f"{amount}만"
    size = 52 if great else 38 if len(words) < 5 else 33
    if rank >= 4:
        lettering = gold_text(75, 54, words, size)
    else:
        lettering = text(75, 54, words, size, "#c8141c" if event else "#5a2c0c", outline="#fff", outline_width=5)
    doubled = (solid(star_path(75, 141, 17, 10, .76), RUBY, weight=2, depth=1) + text(75, 146, "x2", 14, "#fff")
               if event else "")
    return drawing(150, 164, lettering + place(75, 98, treasure(rank)) + doubled)


def start_button(free, pushed):
    paint = fade("#ff8ab8", (.45, "#dc2c78"), (1, "#8c1048")) if free else RUBY
    price = "" if free else star_chip(112, 117, 15) + text(166, 125, "100개", 23, CREAM)
    top = (plate(4, 4, 292, 142, paint, 28, 5) + rect(18, 14, 264, 36, GLOSS, 17, opacity=.6)
           + rect(22, 100, 256, 34, "#24060e", 17, opacity=.88) + price
           + gold_text(150, 80, "무료 시작" if free else "시 작", 54 if free else 62))
    shade = rect(4, 4, 292, 142, "#000", 28, opacity=.35) if pushed else ""
    return drawing(300, 160, rect(4, 14, 292, 142, "#4a2406", 28, OUTLINE) + place(0, 8 * pushed, top + shade))


def sign():
    return (glow(170, 110, 110, "#ffb040", .5) + cloud(62, 132, 104, flip=True) + cloud(280, 60, 100)
            + gold_text(150, 84, "행운의", 92, BRUSH, thicken=3) + gold_text(186, 190, "룰렛", 140, BRUSH, thicken=4)
            + sparkle(64, 34, 14) + sparkle(290, 160, 11))


def pictures():
    def centred(side, body):
        return drawing(side, side, place(side / 2, side / 2, body))

    yield "bg_roulette", drawing(1280, 720, stage())
    yield "roulette_face", centred(2 * FACE + 8, face())
    yield "roulette_rim", centred(2 * RIM + 8, rim())
    yield "roulette_hub", centred(128, hub())
    yield "roulette_stand", drawing(420, 100, stand())
    yield "roulette_bulb", centred(56, glow(0, 0, 28, "#ffe9a0", .95) + circle(0, 0, 8, "#fffef4"))
    yield "roulette_selector", drawing(64, 92, solid("M32 88L9 40A26 26 0 1 1 55 40Z", GILT, depth=2)
                                       + solid(disc_path(32, 29, 14), RUBY, weight=2) + circle(27, 24, 3.5, IVORY))
    outline = wedge(FACE - 6)
    yield "roulette_slice_light", drawing(220, 264, place(110, 252, path(outline, "#fff0b0", opacity=.2)
                                          + blurred(line(outline, "#ffc028", 14), 5) + line(outline, "#fff", 5)))
    for rank in range(len(PRIZES)):
        yield f"roulette_icon_prize_{rank + 1}", prize(rank, False)
        yield f"roulette_icon_prize_e{rank + 1}", prize(rank, True)
    for name, free in (("start", False), ("freestart", True)):
        yield f"roulette_btn_{name}", start_button(free, False)
        yield f"roulette_btn_{name}_push", start_button(free, True)
    yield "roulette_sign", drawing(340, 220, sign())
    yield "roulette_event", drawing(340, 76, ribbon(170, 31, 272, 52) + gold_text(170, 41, "당첨금 2배 이벤트", 28))
