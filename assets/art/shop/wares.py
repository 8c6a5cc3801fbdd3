"""The diamond packs, the special chances, and the seals and badges that go on the shop's cards."""

from flower_cards import HEIGHT, WIDTH, card_face
from motifs import (AZURE, GILT, IVORY, JADE, OUTLINE, RUBY, SERIF, TIMBER, around, bloom, box_path, circle,
                    clipped, cloud, coin, diamond, drawing, ellipse, fade, fret_corner, glow, gold_text, in_corners,
                    line, mirrored, path, place, plate, rect, ribbon, shadowed, solid, sparkle, star_path)
from svg import BRUSH, CREAM, GOLD_LIGHT, text

SIDE = 180
# The wares are lent for a time. How long is the server's to say, so every badge is the same hourglass.
PERIOD_BADGES = range(8, 16)
# The hand that each chance is named after, its cards and its ground.
# The wrapping of each limited offer's box, which says nothing of what is inside.
WRAPS = (RUBY, AZURE, JADE, fade("#ff9ec0", (.45, "#e0487e"), (1, "#8c1444")),
         fade("#7ee8dc", (.45, "#1ea69a"), (1, "#0c5a54")))
CHANCES = {1: ("38광땡", (3, 8), ("#d8452a", "#5a0c10")), 2: ("땡잡이", (3, 7), ("#2fa070", "#0a3524")),
           3: ("암행어사", (4, 7), ("#6a58d8", "#1a1248"))}


def gems(*spots):
    return "".join(place(x, y, diamond(0, 0, width), 1, turn) for x, y, width, turn in spots)


def heap(x, y, rows, width):
    """Gems piled into a mound; y is the lowest row."""
    return gems(*((x + (i - (count - 1) / 2) * width * .62, y - (len(rows) - 1 - row) * width * .4, width,
                   (i * 37 + row * 23) % 50 - 25) for row, count in enumerate(rows) for i in range(count)))


def handful():
    return gems((52, 116, 56, -22), (130, 118, 52, 20), (90, 92, 96, 0))


def dish():
    bowl = fade("#e2f6ea", (.5, "#8cc8b0"), (1, "#4a8a78"))
    return (ellipse(90, 106, 70, 14, "#3c7464", OUTLINE, 3) + heap(90, 100, (1, 2, 3), 58)
            + solid(box_path(64, 146, 52, 13, 4), bowl) + solid("M19 106Q90 130 161 106Q152 150 90 152Q28 150 19 106Z", bowl)
            + line("M23 114Q90 138 157 114", "#f2c24c", 2.4) + cloud(92, 139, 36, "#f4fff8", "#3c7464"))


def pouch():
    return (ellipse(90, 56, 40, 10, "#4a0c0c", OUTLINE, 3) + heap(90, 50, (1, 2), 48)
            + solid("M68 80L48 56Q70 68 90 66Q110 68 132 56L112 80Z", RUBY)
            + solid("M68 78H112C146 92 156 118 150 140Q144 166 90 166Q36 166 30 140C24 118 34 92 68 78Z", RUBY, depth=4)
            + line("M44 124Q46 104 62 94", "#fff", 4, opacity=.4) + circle(90, 126, 25, "#8c0f10", GILT, 3)
            + text(90, 137, "복", 31, GILT) + solid(box_path(63, 73, 54, 10, 5), GILT, weight=2.4)
            + line("M116 79Q136 76 141 94M116 79Q126 88 124 100", "#ffd54e", 3.4)
            + gems((30, 152, 42, -20), (150, 154, 38, 18)))


def chest(wood, rows):
    return (solid("M34 98L24 48Q26 24 50 24H130Q154 24 156 48L146 98Z", GILT)
            + path("M42 96L34 50Q36 34 52 34H128Q144 34 146 50L138 96Z", fade("#12204a", "#2a5cb0"), OUTLINE, 1)
            + glow(90, 78, 70, "#bfeaff", .9) + heap(90, 94, rows, 40) + solid("M26 104H154L148 162H32Z", wood)
            + line("M30 128H150M31 145H149", "#1c0a04", 1.4, opacity=.6)
            + mirrored(90, solid("M26 104H44L47 162H32Z", GILT, weight=2.4) + circle(38, 140, 3, RUBY, OUTLINE, .8))
            + solid(box_path(20, 99, 140, 13, 5), GILT) + solid("M75 104H105V128L90 140L75 128Z", GILT, weight=2.4)
            + path("M87.6 121A5 5 0 1 1 92.4 121L94 130H86Z", OUTLINE))


def treasury():
    return (place(9, -2, chest(RUBY, (2, 3, 4, 5)), .9) + gems((90, 42, 66, 0)) + heap(38, 158, (1, 2), 40)
            + heap(142, 158, (1, 2), 40) + coin(76, 158, 13, 10) + coin(102, 160, 13, -20))


def hand(cards, x, y, scale):
    def card(number, side):
        face = place(-WIDTH / 2, -HEIGHT / 2, card_face(number))
        return shadowed(place(x + side * 62 * scale, y, face, scale, side * 11), 3, 2)

    return card(cards[0], -1) + card(cards[1], 1)


def poster(name, cards, ground):
    width, height = 640, 280
    rays = place(170, 140, around(24, path("M0 0L-36-560H36Z", GOLD_LIGHT, opacity=.13)))
    scene = (rays + glow(170, 140, 220, "#ffe9a0", .6) + cloud(570, 40, 150, "#ffffff18", "#ffffff30", True)
             + hand(cards, 165, 128, .84) + heap(62, 258, (1, 2, 3), 50) + heap(276, 260, (1, 2), 50))
    return (plate(0, 0, width, height, bloom(*ground, centre=(.27, .5), radius=.85), 12)
            + clipped(rect(4.5, 4.5, width - 9, height - 9, "#000", 8), scene)
            + in_corners(width, height, fret_corner(11, 11, 16, "#f2c24c", 1.2))
            + gold_text(468, 104, name, 104, BRUSH, thicken=3) + sparkle(590, 42, 13) + sparkle(346, 52, 9))


def wrapped(wrap):
    loop = solid("M0-34C-20-78-64-66-50-44Q-40-32 0-34Z", GILT) + path("M-10-39C-24-58-44-58-38-47Q-30-40-10-39Z", "#9c5a08")
    body = (mirrored(0, loop) + solid(box_path(-56, -12, 112, 82, 5), wrap, depth=3)
            + rect(-56, -12, 112, 8, "#000", opacity=.22) + solid(box_path(-64, -36, 128, 28, 5), wrap, depth=3)
            + solid(box_path(-12, -36, 24, 106, 2), GILT, weight=2) + solid(box_path(-13, -47, 26, 17, 7), GILT)
            + sparkle(-46, 40, 9) + sparkle(70, -40, 11))
    return place(SIDE / 2, 98, body, 1.05)


def hourglass():
    glass = "M23.5 20H40.5Q40.5 27.5 33.6 32Q40.5 36.5 40.5 44H23.5Q23.5 36.5 30.4 32Q23.5 27.5 23.5 20Z"
    return (path(glass, "#e4f6ff", OUTLINE, 1.4) + path("M26.6 23.4H37.4Q36.4 28 32 30.4Q27.6 28 26.6 23.4Z", GILT)
            + line("M32 30.4V41", GILT, 1.3) + path("M25.8 42.2Q32 35.2 38.2 42.2Z", GILT)
            + line("M26 22.6Q26.6 27 29.6 29.4", "#fff", 1.2, opacity=.7)
            + solid(box_path(20, 15.5, 24, 5, 2), TIMBER, weight=1.8, depth=.8)
            + solid(box_path(20, 43.5, 24, 5, 2), TIMBER, weight=1.8, depth=.8))


def period():
    return (solid(star_path(32, 32, 29, 14, .86), GILT, weight=2.4, depth=1) + circle(32, 32, 22, AZURE, OUTLINE, 1.2)
            + hourglass())


def seal(words, size):
    return (solid(star_path(40, 40, 37, 12, .8), RUBY, weight=2.4) + circle(40, 40, 27, "none", GILT, 1.4)
            + gold_text(40, 40 + size * .36, words, size, fill=IVORY))


def sold_out():
    return (rect(5, 5, 250, 110, "#2a0806", 14, "#f0402c", 7, opacity=.94) + rect(16, 16, 228, 88, "none", 7, "#f0402c", 2)
            + text(130, 83, "매 진", 64, "#ff5a44", SERIF))


def pictures():
    for number, body in enumerate((handful(), dish(), pouch(), chest(TIMBER, (2, 3, 4)), treasury()), 1):
        yield f"shop_img_dia{number}", drawing(SIDE, SIDE, shadowed(body, 2, 2))
    for number, (name, cards, ground) in CHANCES.items():
        yield f"shop_img_chance{number}", drawing(SIDE, SIDE, hand(cards, 90, 78, .56) + heap(90, 154, (2, 3), 44))
        yield f"special_img_chance{number}", drawing(640, 280, poster(name, cards, ground))
    for number, wrap in enumerate(WRAPS, 1):
        yield f"shop_img_offer{number}", drawing(SIDE, SIDE, shadowed(wrapped(wrap), 2, 2))
    for number in PERIOD_BADGES:
        yield f"shop_img_paeday{number}", drawing(64, 64, shadowed(period()))
    yield "shop_img_double", drawing(80, 80, shadowed(seal("1+1", 26)))
    yield "shop_img_discount", drawing(80, 80, shadowed(seal("20%", 23)))
    yield "shop_img_limited", drawing(220, 60, ribbon(110, 24, 160, 40) + text(110, 32, "기간 한정", 22, CREAM))
    yield "shop_img_soldout", drawing(260, 120, sold_out())
