"""The jackpot scene's sign, its treasure and the marks of rank."""

from motifs import (AZURE, GILT, GLOSS, IVORY, JADE, OUTLINE, RUBY, SILVER, STEEL, TIMBER, TRIM, bloom, box_path, circle,
                    coin, coin_stack, diamond, disc_path, drawing, ellipse, fade, glow, gold_text, line, mirrored, path,
                    plate, rect, shadowed, solid, sparkle, star_path)
from svg import text

SIGN = 820, 132
BRONZE = fade("#f6c08c", (.45, "#c47838"), (1, "#743a14"))
METALS = GILT, SILVER, BRONZE, STEEL, STEEL


def sign():
    width, height = SIGN
    return drawing(width, height, shadowed(plate(4, 2, width - 8, height - 6, fade("#b02018", "#5a0c0c"), 30, 2), 2, 2)
                   + plate(26, 22, width - 52, height - 46, fade("#0c0503", "#24100a"), 14, 1.5)
                   + gold_text(136, 64, "JACKPOT", 36) + line("M252 34V96", "#8a5a1c", 1.4))


def bulbs(phase):
    width, height = SIGN
    top = [(36 + 25.8 * step, 14) for step in range(30)]
    right = [(width - 17, y) for y in (39, 65, 91)]
    spots = top + right + [(width - x, height - 2 - y) for x, y in top + right]
    return drawing(width, height, "".join(
        glow(x, y, 14, "#ffd860", 1) + circle(x, y, 4.2, "#fffbe6") if index % 2 == phase
        else circle(x, y, 3.8, "#d88a28", OUTLINE, .8) for index, (x, y) in enumerate(spots)))


def hoard():
    """A pot that runs over with coins."""
    heap = "".join(coin(x, y, 13, x * 7) for x, y in ((100, 22), (82, 30), (118, 30), (66, 42), (134, 42), (100, 36),
                                                      (84, 46), (116, 46)))
    glaze = bloom("#ff7a58", (.5, "#c8211b"), (1, "#5c0a0a"), centre=(.36, .3), radius=.8)
    pot = (solid("M62 56C30 76 38 122 72 128H128C162 122 170 76 138 56Z", glaze)
           + solid(box_path(50, 48, 100, 13, 6), GILT) + coin(100, 93, 22))
    return drawing(200, 136, heap + pot + coin_stack(30, 120, 17, 5) + coin_stack(172, 120, 17, 3)
                   + coin(52, 119, 13, 20) + diamond(150, 118, 34) + sparkle(128, 20, 10))


def figure(x, y, place_number, size):
    return text(x, y, place_number, size, "#fffaf0", outline=OUTLINE, outline_width=5)


def crown(rank):
    """Of the all-time ranking."""
    metal = METALS[rank - 1]
    pearls = "".join(solid(disc_path(x, y, 4), IVORY, weight=2.4, depth=1) for x, y in ((8, 20), (38, 8), (68, 20)))
    return drawing(76, 68, shadowed(solid("M14 56L8 21L24 32L38 10L52 32L68 21L62 56Z", metal)
                                    + solid(box_path(11, 54, 54, 9, 3), metal) + pearls)
                   + figure(38, 52, rank, 27) + (sparkle(60, 34, 8) if rank == 1 else ""))


def rosette(rank):
    """Of the week's."""
    cloth = (RUBY, AZURE, JADE, TIMBER, TIMBER)[rank - 1]
    tails = mirrored(38, path("M36 40L28 66L23 59L14 61L22 34Z", cloth, OUTLINE))
    return drawing(76, 68, shadowed(tails + solid(star_path(38, 29, 26, 14, .86), METALS[rank - 1], weight=2.6))
                   + circle(38, 29, 17.5, cloth, OUTLINE, 1.2) + ellipse(38, 21, 12, 7, GLOSS, opacity=.5)
                   + figure(38, 38, rank, 25))


def pictures():
    yield "jackpot_sign", sign()
    for phase in (0, 1):
        yield f"jackpot_bulbs_{phase + 1}", bulbs(phase)
    yield "jackpot_hoard", hoard()
    sheen = fade((0, "#ffc028", .42), (.5, "#ffc028", .06), (1, "#ffc028", .2), towards=(1, 0))
    yield "jackpot_first_row", drawing(1176, 74, rect(1.5, 1.5, 1173, 71, sheen, 9, TRIM, 2.4))
    for rank in range(1, 6):
        yield f"jackpot_icon_high{rank}", crown(rank)
        yield f"jackpot_icon_rank{rank}", rosette(rank)
