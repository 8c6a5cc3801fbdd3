"""The reel's four symbols, named by their worth in ten thousands: the richer the prize, the bigger the hoard."""

from motifs import (AZURE, BRASS, GILT, JADE, OUTLINE, RUBY, TIMBER, blossom, box_path, circle, cloud, coin, coin_stack,
                    diamond, drawing, ellipse, fade, glow, gold_text, line, mirrored, path, place, ribbon, shadowed,
                    solid, sparkle, star_path)
from svg import text

VIOLET = fade("#c08cff", (.45, "#7c38d4"), (1, "#42178c"))


def coins():
    return (coin_stack(4, 34, 44, 8) + coin_stack(-62, 54, 40, 4) + coin_stack(66, 52, 38, 5) + coin(-8, 40, 42, -12)
            + sparkle(-44, -62, 17) + sparkle(84, -24, 11))


def pouch():
    bag = (solid("M-24-50L-52-88Q-34-100-18-88Q0-104 18-88Q34-100 52-88L24-50Z", AZURE, weight=4, depth=3)
           + line("M-18-84L-9-56M18-84L9-56", "#143f96", 2.5)
           + solid("M-24-54H24C70-36 88 6 80 42Q72 80 0 80Q-72 80-80 42C-88 6-70-36-24-54Z", AZURE, weight=4, depth=6)
           + line("M-62 8Q-58-20-34-35", "#fff", 6, opacity=.45) + circle(0, 14, 37, "#143f96", GILT, 5)
           + text(0, 32, "복", 50, GILT) + solid(box_path(-32, -60, 64, 14, 7), GILT)
           + line("M28-53Q58-60 66-32M28-53Q44-42 42-24", "#ffd54e", 5) + blossom(-56, 40, 11) + blossom(57, 2, 8))
    return coin_stack(-98, 58, 34, 5) + coin_stack(100, 58, 34, 4) + bag + coin(74, 52, 28, 15) + sparkle(-76, -52, 16)


def gold_bars():
    bar = (solid("M-36-24H36L41-10L49 22H-49L-41-10Z", fade("#ffd54e", "#d9880e"), weight=4, depth=2)
           + path("M-36-24H36L41-10H-41Z", fade("#fffbe0", "#ffe27a"), "#b9780f", 1)
           + path(box_path(-27, -4, 54, 20, 4), "none", "#a5640b", 1.6) + path(star_path(0, 6.5, 8), "#a5640b")
           + line("M-38-4L-43 16", "#fff", 2.5, opacity=.7))
    rows = ((52, (-98, 0, 98)), (10, (-49, 49)), (-32, (0,)))
    return ("".join(place(x, y, bar) for y, columns in rows for x in columns) + diamond(0, -76, 56)
            + coin(-112, 10, 20, -20) + coin(113, 11, 19, 20) + sparkle(-66, -40, 18) + sparkle(72, -52, 13))


def chest():
    spots = ((-30, -32), (6, -40), (38, -28), (-62, -12), (64, -10), (-32, -6), (30, -4), (0, -12))
    return (solid("M-84 0L-96-62Q-94-96-60-96H60Q94-96 96-62L84 0Z", GILT, weight=4, depth=3)
            + path("M-73-4L-83-60Q-81-84-58-84H58Q81-84 83-60L73-4Z", fade("#4a0c0c", "#c8381c"), OUTLINE, 2)
            + glow(0, -26, 100, "#ffe680", 1) + "".join(coin(x, y, 20, x * 7) for x, y in spots)
            + diamond(44, -40, 52) + solid("M-92 8H92L84 80H-84Z", TIMBER, weight=4, depth=3)
            + line("M-88 36H88M-86 58H86", "#3c1b0a", 2)
            + mirrored(0, solid("M-92 8H-66L-62 80H-84Z", GILT) + circle(-77, 36, 3.5, BRASS)
                       + coin_stack(-122, 58, 32, 7) + coin(-96, 56, 24, 14))
            + solid(box_path(-98, 2, 196, 16, 6), GILT) + solid("M-20 8H20V40L0 56L-20 40Z", GILT)
            + ellipse(0, 29, 9, 11, RUBY, OUTLINE) + sparkle(-48, -58, 20) + sparkle(122, -52, 16)
            + sparkle(-126, -36, 12))


PRIZES = {10: (coins, JADE, "#7ed88a"), 25: (pouch, AZURE, "#7cc0ff"), 50: (gold_bars, VIOLET, "#c89cff"),
          100: (chest, RUBY, "#ff9c48")}


def pictures():
    for worth, (hoard, silk, halo) in PRIZES.items():
        backing = glow(200, 128, 128, halo, 1) + mirrored(200, cloud(62, 96, 84, "#fff8e4", "#d9b466", flip=True))
        yield f"slot_img_{worth}", drawing(400, 280, backing + shadowed(place(200, 116, hoard()), 3, 4)
                                           + shadowed(ribbon(200, 224, 270, 66, silk), 2, 3)
                                           + gold_text(200, 243, f"{worth}만금", 52, thicken=1.5))
        yield f"slot_prize_{worth}", drawing(96, 64, place(48, 34, hoard(), .3))
