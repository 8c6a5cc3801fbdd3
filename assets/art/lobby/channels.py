"""The six channels: places to play, from a roadside tavern up to the palace, and the friends' room."""

from characters import GAMBLER, HOSTESS, ROGUE, bust
from flower_cards import HEIGHT as CARD_HEIGHT, WIDTH as CARD_WIDTH, card_face
from motifs import (GILT, IVORY, JADE, LACQUER, OUTLINE, RUBY, SILVER, TIMBER, TRIM, around, bloom, circle, clipped,
                    cloud, coin_pile, drawing, ellipse, fade, glow, lantern, lattice, line, path, place,
                    plate, plum_branch, rect, shadowed, solid, sparkle)
from svg import CREAM, GOLD, HEAVY, text

WIDTH, HEIGHT = 252, 204
MIDDLE = WIDTH / 2
# Where the picture ends and the name plate begins.
GROUND = 148
LIT = fade("#fff2b8", "#ffb040")


def sky(*colors):
    return rect(0, 0, WIDTH, GROUND, fade(*colors))


def hills(y, color, shift=0):
    return place(shift, y, path("M-60 10Q-20-26 14-8Q44-38 80-10Q112 6 140-14Q172-40 204-12Q240-30 312 6V90H-60Z", color))


def ground(y, *colors):
    return rect(0, y, WIDTH, GROUND - y, fade(*colors))


def paper_door(x, y, width, height):
    return rect(x, y, width, height, LIT, 0, OUTLINE, 1.2) + lattice(x, y, width, height, "#7d4019", 4, .7)


def jar(x, y, size):
    body = (solid("M-7-22Q-17-12-9 0H9Q17-12 7-22Z", fade("#9a5a30", "#42200e"), weight=1.6)
            + ellipse(0, -22, 9, 2.6, "#6a3618", OUTLINE, 1))
    return place(x, y, body, size)


def tiled_roof(y, half, height, fill=fade("#6f86ad", "#27344e")):
    """Centred on the picture, with its eaves at y."""
    top, ridge = y - height, half * .58
    shape = (f"M{-ridge} {top}H{ridge}Q{half * .7} {y - height * .35} {half} {y - height * .45}"
             f"Q{half * .9} {y} 0 {y}Q{-half * .9} {y} {-half} {y - height * .45}"
             f"Q{-half * .7} {y - height * .35} {-ridge} {top}Z")
    tiles = "".join(f"M{ridge * i / 8:.1f} {top}Q{ridge * i / 7.4:.1f} {y - height / 2} {half * i / 8.2:.1f} {y}"
                    for i in range(-8, 9))
    crest = f"M{-ridge - 4} {top - 6}Q0 {top + 1} {ridge + 4} {top - 6}L{ridge} {top + 2}Q0 {top + 4} {-ridge} {top + 2}Z"
    return place(MIDDLE, 0, solid(shape, fill, weight=2) + clipped(path(shape, "#000"), line(tiles, OUTLINE, .9, opacity=.55))
                 + solid(crest, SILVER, weight=1.6, depth=.8))


def storey(y, half, height, bays):
    """Red pillars under a painted beam, with lit doors between them."""
    pitch = 2 * half / bays
    left = MIDDLE - half
    doors = "".join(paper_door(left + pitch * i, y, pitch, height) for i in range(bays))
    pillars = "".join(rect(left + pitch * i - 2.5, y, 5, height, RUBY, 0, OUTLINE, .9) for i in range(bays + 1))
    studs = "".join(circle(left + 4 + i * (2 * half - 8) / 10, y + 4, 1.3, GOLD) for i in range(11))
    return doors + pillars + rect(left - 4, y - 4, 2 * half + 8, 11, JADE, 0, OUTLINE, .9) + studs


def tavern():
    straw = "".join(f"M{134 + i * 6} {50 + abs(i) * 1.3}Q{134 + i * 8.6} 66 {134 + i * 9.4} 88" for i in range(-7, 8))
    house = (rect(78, 84, 112, 42, fade("#e8c890", "#b88a50"), 0, OUTLINE) + paper_door(92, 94, 24, 30)
             + paper_door(116, 94, 24, 30) + paper_door(156, 96, 22, 17)
             + "".join(rect(x, 86, 5, 40, TIMBER, 0, OUTLINE, 1) for x in (77, 145, 186))
             + solid("M60 88Q66 44 134 44Q202 44 208 88Q134 97 60 88Z", fade("#ffdf86", "#b47a26"), weight=2.4)
             + line(straw, "#8a5414", .9, opacity=.6) + line("M70 70Q134 78 198 70", "#6a3c0c", 1.2)
             + circle(166, 56, 6.5, IVORY, OUTLINE, 1) + circle(177, 63, 5, IVORY, OUTLINE, 1)
             + solid("M74 125H194V131H74Z", TIMBER, weight=1.6))
    sign = (line("M30 138V58H58", "#3a1c0a", 3) + glow(48, 82, 36) + rect(37, 63, 23, 36, IVORY, 2, "#b42018", 2.4)
            + text(48.5, 88, "주", 17, "#b42018"))
    return (sky("#5a3a86", "#e8704a", "#ffd070") + glow(216, 78, 60, "#fff0b0", .9) + circle(216, 78, 15, "#fff2c0")
            + hills(104, "#8a4450") + ground(118, "#8a5428", "#46240f") + house + sign + jar(210, 138, 1.1)
            + jar(232, 134, .85) + jar(60, 142, .7))


def market():
    def stall(x, y, color, wares, scale):
        stripes = "".join(path(f"M{-30 + i * 12}-52h12L{-24 + i * 16}-32q-8 8-16 0Z", CREAM if i % 2 else color,
                               OUTLINE, 1) for i in range(5))
        heap = "".join(circle(side * 16 + dx, -13 + dy, 4.4, ware, OUTLINE, .7) for side, ware in zip((-1, 1), wares)
                       for dx, dy in ((-8, 0), (0, 0), (8, 0), (-4, -6), (4, -6)))
        return place(x, y, rect(-33, -34, 66, 26, "#3a1c0a", opacity=.55) + line("M-34-34V10M34-34V10", "#4c230e", 3)
                     + heap + solid("M-37-10H37V8H-37Z", TIMBER, weight=1.6) + line("M-36-1H36", OUTLINE, .7) + stripes,
                     scale)

    colors = ("#e0301f", "#ffc028", "#2479de", "#fff3d0", "#2fae48")
    flags = "".join(path(f"M{x} {54 - (x - 120) ** 2 / 900:.1f}h13l-6.5 13Z", colors[x // 20 % 5], OUTLINE, .6)
                    for x in range(0, WIDTH, 20))
    return (sky("#3c9ae8", "#c4ecff") + cloud(112, 26, 62, IVORY, "#7aa8d0") + hills(92, "#6cb482", 20)
            + ground(108, "#e0b874", "#a8763c") + line("M0 38Q120 72 252 36", "#5a3410", 1) + flags
            + stall(42, 122, "#2479de", ("#8ac840", "#f4e8c8"), .85) + stall(210, 122, "#2fae48", ("#8a44d8", GOLD), .85)
            + shadowed(stall(126, 132, "#dc261d", ("#ff8a20", "#e0301f"), 1.15), 2, 2))


def ferry():
    ripples = "".join(line(f"M{x} {y}h{length}", "#ffeeb0", 1.5, opacity=.6)
                      for x, y, length in ((58, 106, 26), (52, 113, 36), (62, 120, 18), (44, 136, 22)))
    waves = "".join(line(f"M{x} {y}q6-5 12 0q6-5 12 0", "#7cc4e8", 1, opacity=.6)
                    for x, y in ((96, 142), (160, 143), (208, 114), (206, 140), (14, 116)))
    battens = "".join(f"M{122 - i} {50 + i * 12}Q148 {44 + i * 12} {176 + i * 1.4} {47 + i * 12}" for i in range(1, 5))
    boat = (line("M146 38V118", "#3a1c0a", 3)
            + solid("M122 50Q148 42 174 46Q186 76 180 106Q150 102 116 108Q124 80 122 50Z", fade("#ffe0a0", "#d88a34"),
                    weight=1.8) + line(battens, "#7a4208", 1)
            + solid("M84 108Q140 124 208 106Q198 134 170 135H116Q94 132 84 108Z", TIMBER, weight=2)
            + line("M92 118Q144 132 202 117", OUTLINE, .8) + line("M98 112L92 84H84", "#3a1c0a", 2)
            + lantern(85, 97, 15, 90))
    reeds = "".join(line(f"M{x} 150Q{x} 124 {x + 7} {top}", "#0a2030", 1.5) + ellipse(x + 7, top, 2, 6, "#d8c090")
                    for x, top in ((12, 108), (19, 116), (27, 110), (232, 116), (239, 108)))
    stars = "".join(sparkle(x, y, 3.4) for x, y in ((108, 24), (212, 56), (26, 62), (232, 70), (128, 16)))
    return (sky("#101a54", "#3a68b0") + stars + glow(72, 58, 62, "#fff0b0") + circle(72, 58, 22, fade("#fffbe0", "#ffdc80"))
            + cloud(56, 78, 56, fade("#a8bce8", "#5a74b8"), "#1a2a60") + hills(100, "#1a3068", -30)
            + ground(100, "#2a64a8", "#0c2450") + ripples + waves + boat + reeds)


def pavilion():
    rail = (rect(70, 112, 112, 11, "none", 0, "#8c1410", 2.4)
            + line("".join(f"M{x} 112v11" for x in range(78, 182, 8)), "#8c1410", 1.5))
    base = solid("M64 124H188L194 140H58Z", SILVER, weight=2) + solid("M110 124H142L148 146H104Z", IVORY, weight=1.6)
    return (sky("#6a3aa0", "#e87ab0", "#ffd8c0") + glow(MIDDLE, 84, 110, "#fff", .5) + hills(104, "#8a58a8", -10)
            + ground(126, "#3c9a62", "#14543a") + storey(82, 48, 42, 4) + rail + base
            + line("M108 131H144M106 138H146", "#8a7850", 1) + tiled_roof(84, 82, 36)
            + lantern(56, 92, 15, 130) + lantern(196, 92, 15, 130)
            + plum_branch(0, 136, 120, -62, "#3c1c14", "#fff0f4", "#d8344c", 4)
            + plum_branch(WIDTH, 140, 120, -112, "#3c1c14", "#fff0f4", "#d8344c", 9))


def palace():
    rays = place(MIDDLE, 84, around(16, path("M0 0L-17-180H17Z", "#fff2b0")), opacity=.22)
    gates = "".join(path(f"M{x - w} 148V{134}a{w} {w} 0 0 1 {2 * w} 0V148Z", RUBY, OUTLINE, 1.2) + line(
        f"M{x} {134 - w}V148", OUTLINE, 1) for x, w in ((MIDDLE, 11), (MIDDLE - 36, 8), (MIDDLE + 36, 8)))
    wall = solid("M48 117H204L210 150H42Z", IVORY, weight=2) + line("M47 127H205M45 138H207", "#b09868", .8) + gates
    return (rect(0, 0, WIDTH, GROUND, bloom("#ffd860", (.5, "#e0501c"), (1, "#7c0c0c"), radius=.7)) + rays
            + storey(97, 60, 20, 5) + storey(64, 42, 20, 3) + tiled_roof(99, 90, 19, GILT) + tiled_roof(66, 70, 24, GILT)
            + wall + cloud(24, 84, 54, IVORY, "#7a4208", True) + cloud(230, 70, 50, IVORY, "#7a4208")
            + shadowed(coin_pile(32, 128, 50) + coin_pile(222, 128, 50)) + sparkle(58, 50, 8) + sparkle(196, 52, 6))


def card(number, x, y, scale, turn):
    return shadowed(place(x, y, place(-CARD_WIDTH / 2, -CARD_HEIGHT / 2, card_face(number)), scale, turn))


def company(width, height):
    """Three players behind a mat, in a lamplit room."""
    middle, edge, scale = width / 2, height * .83, height / 290
    doors = "".join(lattice(x, 0, 42, height, "#6a3814", 3, 1.2) + line(f"M{x} 0V{height}", "#3c1b0a", 4)
                    for x in range(0, width, 42))
    players = "".join(place(middle + side * height * .5, height * (.54 if side else .5), bust(who), scale)
                      for side, who in ((-1, GAMBLER), (1, ROGUE), (0, HOSTESS)))
    return (rect(0, 0, width, height, bloom("#ffe6a0", (1, "#b86420"), radius=.7)) + place(0, 0, doors, opacity=.6)
            + shadowed(players, 2, 1) + rect(-2, edge, width + 4, height, fade("#23845a", "#0c3a26"), 0, "#4c230e", 4)
            + card(3, middle - height * .07, edge + 3, scale * .36, -14)
            + card(8, middle + height * .07, edge + 3, scale * .36, 12)
            + coin_pile(middle - height * .32, edge + 6, height * .2) + coin_pile(middle + height * .32, edge + 6, height * .2))


def framed(number, scene):
    window = rect(5, 5, WIDTH - 10, GROUND - 5, "#000", 8)
    seal = (shadowed(circle(27, 26, 15, RUBY, GILT, 2.4)) + text(27, 33, number, 19, CREAM, HEAVY, "#5e0a0a", 2))
    return drawing(WIDTH, HEIGHT, plate(0, 0, WIDTH, HEIGHT, LACQUER, 12, 3) + clipped(window, scene)
                   + rect(4, GROUND - 3, WIDTH - 8, 4, TRIM, 0, OUTLINE, .8) + seal)


def pictures():
    for number, scene in enumerate((tavern(), market(), ferry(), pavilion(), palace(), company(WIDTH, GROUND)), 1):
        yield f"main_channel_{number}", framed(number, scene)
    yield "main_channel_cover", drawing(WIDTH, HEIGHT, rect(0, 0, WIDTH, HEIGHT, "#0c0604", 12, opacity=.52))
    yield "main_count_plate", drawing(100, 26, rect(1, 1, 98, 24, "#140803", 12, "#c8962e", 1, opacity=.82))
    for name, numbers in (("main_icon_2card", (3, 8)), ("main_icon_3card", (1, 3, 8))):
        spread = [index - (len(numbers) - 1) / 2 for index in range(len(numbers))]
        yield name, drawing(96, 68, "".join(card(number, 48 + step * 21, 33 + abs(step) * 2, .22, step * 18)
                                            for number, step in zip(numbers, spread)))
    yield "main_img_friends", drawing(420, 220, plate(0, 0, 420, 220, LACQUER, 14, 3)
                                      + clipped(rect(5, 5, 410, 210, "#000", 10), company(420, 220)))
