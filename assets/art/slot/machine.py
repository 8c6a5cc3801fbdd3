"""The free-spin machine: a small pavilion with one reel. Its window is 440 by 310, centred 5 above the middle."""

from motifs import (BRASS, GILT, GLOSS, JADE, LACQUER, OUTLINE, RUBY, SILVER, STEEL, blossom, bloom, box_path, circle,
                    clipped, cloud, disc_path, drawing, ellipse, fade, fret_corner, glow, gold_text, lantern, line,
                    mirrored, path, place, plate, rect, shadowed, solid)
from svg import BRUSH

WIDTH, HEIGHT, MIDDLE = 760, 700, 380
WINDOW = (160, 190, 440, 310)
FRAME = (126, 160, 508, 370)


def bulb_places():
    """Clockwise round the window's frame."""
    x, y, width, height = FRAME[0] + 17, FRAME[1] + 15, FRAME[2] - 34, FRAME[3] - 30
    across, down = [i / 12 for i in range(12)], [i / 9 for i in range(9)]
    return ([(x + width * t, y) for t in across] + [(x + width, y + height * t) for t in down]
            + [(x + width * (1 - t), y + height) for t in across] + [(x, y + height * (1 - t)) for t in down])


def roof():
    slope = "M196 34H564Q600 96 738 84Q722 138 620 138H140Q38 138 22 84Q160 96 196 34Z"
    ribs = "".join(f"M{MIDDLE + i * 15} 30Q{MIDDLE + i * 17} 92 {MIDDLE + i * 29} 140" for i in range(-12, 13))
    tiles = line(ribs, "#141c2c", 9) + line(ribs, "#6d82a8", 5) + line(ribs, "#b4c4e0", 1.2, opacity=.7)
    eave = "M24 86Q40 136 140 136H620Q720 136 736 86"
    caps = "".join(circle(MIDDLE + i * 28.4, 135 - max(abs(i) - 8, 0) ** 2.3 * 1.15, 7, GILT, OUTLINE)
                   + circle(MIDDLE + i * 28.4, 135 - max(abs(i) - 8, 0) ** 2.3 * 1.15, 2.6, BRASS)
                   for i in range(-12, 13))
    ridge = (solid("M168 8Q190 24 380 24Q570 24 592 8L578 42Q380 52 182 42Z", STEEL, depth=2)
             + line("M184 32Q380 44 576 32", "#ffd54e", 2.4) + mirrored(MIDDLE, solid(disc_path(172, 16, 11), GILT)))
    return (solid(slope, fade("#5a6e94", "#232e46"), depth=3) + clipped(path(slope, "#000"), tiles)
            + line(eave, OUTLINE, 11) + line(eave, "#c98c22", 7) + caps + ridge)


def painted_beam():
    flowers = "".join(blossom(x, 153, 9, "#ffd3dc") for x in range(104, 660, 46))
    return solid(box_path(78, 132, 604, 36, 4), JADE) + line("M80 164H680", "#ffd54e", 2) + flowers


def pillar():
    wood = fade("#6c0a0c", (.35, "#f0483a"), (.6, "#c41e18"), "#5c080a", towards=(1, 0))
    bands = "".join(solid(box_path(80, y, 50, 12, 3), GILT, weight=2) for y in (168, 504))
    return rect(85, 160, 40, 380, wood, 0, OUTLINE, 2) + bands + place(105, 345, cloud(0, 0, 62), turn=-90)


def console():
    return (solid("M78 526H682L702 596H58Z", RUBY, depth=3) + solid(box_path(58, 592, 644, 84, 6), LACQUER, depth=2)
            + solid(box_path(50, 588, 660, 11, 5), GILT, weight=2) + solid(box_path(42, 672, 676, 18, 7), GILT)
            + plate(134, 534, 492, 50, fade("#0b0604", "#26130a"), 14)
            + mirrored(MIDDLE, cloud(160, 638, 116, flip=True) + fret_corner(70, 607, 22)
                       + blossom(101, 559, 15, GILT, "#7a4208")))


def cabinet():
    drum = fade("#b9a377", (.22, "#fbf1d8"), (.5, "#fffdf4"), (.78, "#fbf1d8"), "#b9a377")
    x, y, width, height = WINDOW
    sockets = "".join(circle(*spot, 7.5, bloom("#f0c878", "#9a5c14"), OUTLINE, 1.4) for spot in bulb_places())
    sign = (plate(246, 58, 268, 92, fade("#5c1010", "#2a0808"), 14, 6)
            + gold_text(MIDDLE, 128, "무료 스핀", 76, BRUSH, thicken=2.2))
    return (solid(box_path(668, 372, 50, 72, 12), GILT) + rect(692, 380, 16, 56, OUTLINE, 7)
            + rect(100, 150, 560, 390, LACQUER)
            + mirrored(MIDDLE, pillar()) + painted_beam() + console()
            + plate(*FRAME, fade("#b01c16", "#6c0a0c"), 24) + sockets + rect(x, y, width, height, drum) + roof()
            + shadowed(sign, 3, 4))


def glass():
    """Lies over the reel, with a margin of 20 for the pointers."""
    shade = fade((0, "#2b1305", .72), (.13, "#2b1305", .12), (.25, "#2b1305", 0), (.8, "#2b1305", 0),
                 (.9, "#2b1305", .1), (1, "#2b1305", .65))
    return (rect(20, 20, 440, 310, shade) + path("M20 20H200L80 330H20Z", "#fff", opacity=.06)
            + rect(19, 19, 442, 312, "none", 8, OUTLINE, 9) + rect(19, 19, 442, 312, "none", 8, GILT, 6)
            + mirrored(240, shadowed(solid("M16 155L48 175L16 195Z", RUBY, "#ffe9a0", 4))))


def lights(phase):
    """Every third bulb lit; the three phases in turn chase round the frame."""
    left, top = FRAME[0] - 10, FRAME[1] - 10
    return "".join(glow(x - left, y - top, 22, "#ffd060", .9) + circle(x - left, y - top, 6.6, bloom("#fff", "#ffeea0"))
                   for x, y in bulb_places()[phase::3])


def knob():
    ball = bloom("#ffb0a0", (.3, "#ee3424"), (1, "#7c0a0c"), centre=(.36, .3), radius=.75)
    return circle(30, 30, 27, ball, OUTLINE, 2) + ellipse(23, 17, 11, 7, GLOSS)


def pictures():
    yield "slot_cabinet", drawing(WIDTH, HEIGHT, cabinet())
    yield "slot_glass", drawing(480, 350, glass())
    for phase in range(3):
        yield f"slot_lights_{phase + 1}", drawing(FRAME[2] + 20, FRAME[3] + 20, lights(phase))
    yield "slot_lantern", drawing(180, 170, lantern(90, 80, 50, 156))
    yield "slot_lever", drawing(20, 120, solid("M3 2H17L14 118H6Z", SILVER))
    yield "slot_knob", drawing(60, 60, knob())
    hand = ("M26 40V11Q26 4 32 4Q38 4 38 11V28Q47 24 49 32Q57 29 59 37Q68 35 68 44V56Q68 68 62 74H32Q26 68 12 50"
            "Q8 43 14 40Q19 38 26 48Z")
    yield "slot_touch", drawing(80, 92, shadowed(
        solid(hand, fade("#fffdf6", "#f0d8b0"), depth=2) + line("M38 28V42M49 32V43M59 37V45", "#9a7840", 1.8)
        + solid(box_path(28, 72, 38, 12, 3), RUBY)))
