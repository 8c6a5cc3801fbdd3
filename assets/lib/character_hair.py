"""Hair and hats, in the head's space. Each gives what lies behind the body, what lies in front, and its shadow."""

from collections import namedtuple

import card_motifs as motif
from character_faces import GOLD, WHITE
from inkwork import along, box, brush, darker, disc, lighter, line, mirrored, mix, oval, place, polar, shape

Layers = namedtuple("Layers", "behind front overhang", defaults=((),))

BLACK = "#17141c"


def _mass(path, color):
    return shape(path, color, darker(color, 0.6), 1.1)


def _gleams(color, *curves):
    return "".join(brush(curve, (0, 2.3, 0), mix(color, "#dfe0ff", 0.3)) for curve in curves)


def _style(color, front, gleams, behind="", over=""):
    return Layers(behind, _mass(front, color) + _gleams(color, *gleams) + over, (front,))


_PARTED = "M0-33C-8-22-24-19-31-4L-33 6C-44-16-38-54 0-54C38-54 44-16 33 6L31-4C24-19 8-22 0-33Z"
_PARTED_GLEAMS = [(side * a, b, side * c, d, side * e, f) for side in (-1, 1)
                  for a, b, c, d, e, f in ((4, -39, 20, -34, 33, -17), (5, -45, 24, -43, 33, -27))]


def _parted(color, behind, over=""):
    return _style(color, _PARTED, _PARTED_GLEAMS, behind, line("M0-34V-52", lighter(color, 0.3), 0.7) + over)


def _plait(color, points, size):
    return "".join(place(oval(0, 0, size, size * 0.72, color, darker(color, 0.7), 1)
                         + _gleams(color, (-size * 0.7, 0, 0, -size * 0.6, size * 0.7, 0)), x, y, 1, turn)
                   for x, y, turn in points)


def chignon(color):
    pin = (line("M-42 36L58 25", "#7a4c08", 4.2) + line("M-42 36L58 25", GOLD, 2.6)
           + disc(59, 25, 4.6, "#3cb58a", "#14543a", 0.9) + disc(58, 23.6, 1.3, WHITE))
    bun = oval(24, 30, 20, 17, color, darker(color, 0.6)) + _gleams(color, (34, 18, 45, 30, 34, 42))
    flowers = place(motif.cherry_blossom(), 37, -17, 0.5, 20) + place(motif.plum_blossom(edge="#6e0c0c"), 30, -31, 0.8)
    wisp = brush((-31, -8, -27, 12, -32, 30), (1.6, 1.1, 0), color)
    return _parted(color, pin + bun, wisp + flowers)


def granny(color):
    return _parted(color, line("M-46 30L46 26", "#c9ced8", 3.4) + oval(-20, 28, 17, 14, color, darker(color, 0.5)))


def braid(color):
    plait = _plait(color, [(33 + 1.6 * i, 22 + 8 * i, 35 if i % 2 else -35) for i in range(7)], 7.6)
    bow = place(mirrored(shape("M0 0L13-7V7ZM0 0L9 20L1 18Z", "#d8232c", "#6e0c0c", 0.9)) + disc(0, 0, 3, GOLD), 43, 73)
    return _parted(color, oval(0, 4, 37, 32, color), plait + bow)


def wig(color):
    crown = _plait(color, [(*polar(43, a), a + 40) for a in range(-100, 101, 20)], 15)
    pins = "".join(place(motif.chrysanthemum(), x, y, size) for x, y, size in ((-38, -42, 0.42), (42, -30, 0.3)))
    return _parted(color, place(crown, 0, -16), pins + place(motif.butterfly(motif.SKY), 24, -52, 0.45, 25))


def bob(color):
    front = ("M-29-14L-12-16L-9-25L-7-16L13-16L16-23L18-15L29-14Q33 14 25 36Q44 36 44 8C46-32 30-55 0-55"
             "C-30-55-46-32-44 8Q-44 36-25 36Q-33 14-29-14Z")
    return _style(color, front, ((-32, -30, -22, -44, -4, -44), (4, -44, 22, -44, 32, -30), (-38, -16, -42, 6, -36, 26),
                                 (38, -16, 42, 6, 36, 26)), oval(0, 14, 38, 25, darker(color)))


def waves(color):
    front = ("M12-35C2-18-18-14-29-4C-33 14-24 28-32 44C-38 56-28 66-38 78C-58 68-46 52-51 38C-55 24-44 14-45-6"
             "C-46-40-24-58 6-55C34-56 46-30 44-6C44 12 54 22 50 38C48 50 56 62 42 74C32 62 40 52 33 40"
             "C29 28 35 10 30-6C27-18 17-24 12-35Z")
    return _style(color, front, ((6, -42, -20, -36, -36, -12), (4, -49, -24, -48, -37, -26),
                                 (18, -44, 34, -36, 38, -12),
                                 (-39, 6, -38, 24, -44, 42), (39, 6, 40, 22, 44, 38), (-42, 48, -38, 58, -42, 68)),
                  box(-38, -10, 76, 76, 10, darker(color)))


def perm(color):
    def curls(radius, angles, size):
        return "".join(place(disc(0, 0, size, color, darker(color, 0.5), 1)
                             + line("M-4 1A4 4 0 1 1 2 4", lighter(color, 0.22), 1.3), *polar(radius, a), 1, 3 * a)
                       for a in angles)

    return Layers(place(curls(40, range(-126, 127, 18), 11), 0, -9),
                  place(curls(39, range(-72, 73, 18), 10) + curls(31, range(-80, 81, 20), 8), 0, -7))


def ponytail(color):
    tail = (_mass("M16-50C40-76 68-52 60-18C56 2 64 20 54 38C42 22 44-4 38-24Z", color)
            + _gleams(color, (36, -56, 60, -50, 52, -10))
            + place(oval(0, 0, 9, 4.6, "#ff5a7a", "#7a1430"), 29, -49, 1, 42))
    front = ("M-8-32Q-14-18-29-12L-31 22C-44-10-42-54 0-54C40-54 44-14 32 20L30-12Q18-14 12-24L12-16Q-2-20-8-32Z")
    return _style(color, front, ((-4, -42, 14, -40, 30, -22), (-14, -42, -28, -36, -34, -18),
                                 (-2, -35, 2, -27, 8, -23)),
                  tail)


def side_part(color):
    front = ("M-17-33Q-26-26-29-14L-31 4L-35-2C-42-26-36-46-22-49C-12-62 24-60 34-42Q42-26 35-2L31 4L29-17"
             "Q4-17-17-33Z")
    return _style(color, front, ((-14, -39, 8, -28, 30, -26), (-15, -45, 10, -46, 31, -33), (-10, -51, 8, -55, 24, -46),
                                 (-23, -41, -33, -32, -34, -16)))


def pompadour(color):
    front = ("M0-28Q-14-35-25-30Q-30-20-30 10L-35 4C-40-20-40-38-30-47C-28-66 14-72 32-54Q43-40 35 4L30 10"
             "Q30-20 25-30Q14-35 0-28Z")
    return _style(color, front, ((-22, -36, -28, -52, -8, -59), (-9, -36, -14, -52, 8, -60), (4, -35, 2, -50, 20, -55),
                                 (17, -36, 18, -46, 30, -46)))


def tousled(color):
    front = ("M-31 8L-37-6L-44-12L-39-20L-46-32L-36-36L-37-49L-24-49L-17-62L-6-55L8-65L13-55L30-57L29-47L43-42L38-32"
             "L45-20L38-14L36-2L31 8L29-18L22-12L19-26Q14-16 5-12L5-27Q-2-18-12-14L-10-27Q-20-20-29-17Z")
    return _style(color, front, ((-30, -30, -24, -42, -12, -46), (-6, -34, 0, -46, 10, -51),
                                 (16, -34, 22, -42, 30, -41)))


def cropped(color):
    front = "M-31 2L-35-4C-39-34-28-53 0-53C28-53 39-34 35-4L31 2L29-18L24-31Q0-35-24-31L-29-18Z"
    return _style(color, front, ((-24, -39, -12, -49, 6, -47),))


def bald(_):
    return Layers("", place(oval(0, 0, 10, 4, WHITE, opacity=0.5), -13, -37, 1, -25))


def receding(color):
    side = _mass("M31 4L29-16Q27-26 28-34Q43-28 39-10L36-2Z", color)
    return Layers("", mirrored(side) + bald(color).front + line("M-26-34Q0-56 27-36M-22-40Q0-57 22-42", color, 1.2))


def topknot(color):
    knot = oval(0, -60, 8, 11, color, darker(color, 0.6)) + box(-8, -56, 16, 4, 1, "#b8322a")
    hair = cropped(color)
    band = (shape("M-35-17Q0-29 35-17L34-29Q0-41-34-29Z", "#39333d", BLACK, 1)
            + mirrored(disc(32, -21, 2, GOLD)))
    return Layers(knot, hair.front + band, ("M-35-17Q0-29 35-17V-40H-35Z",))


def gat(color):
    """The scholar's horsehair hat: the brim is a gauze that light passes through."""
    beads = line("M33 14Q36 88 0 92", "#3a1408", 0.9)
    beads += "".join(disc(*along((33, 14, 36, 88, 0, 92), i / 21)[:2], 2.3 if i % 3 == 0 else 1.6,
                          color if i % 3 == 0 else "#9a3418", "#3a1408", 0.4) for i in range(22))
    weave = "".join(oval(0, -34, 76 * k, 17 * k, "none", "#8a8ea6", 0.35, 0.6) for k in (0.55, 0.66, 0.77, 0.88))
    brim = oval(0, -34, 76, 17, "#1b1a26", opacity=0.8) + weave + oval(0, -34, 76, 17, "none", "#4a4a62", 1.4)
    crown = (shape("M-26-36L-22-78Q0-84 22-78L26-36Q0-27-26-36Z", "#1b1a26", "#4a4a62", 0.9)
             + oval(0, -78, 22, 3.6, "#33334a") + shape("M-19-73L-14-72L-16-41L-22-42Z", "#7a7f9e", opacity=0.45)
             + line("M-25.4-40Q0-31 25.4-40", "#4a4a62", 2.2) + line("M-70-38Q-56-47-30-49.4", "#a9aec8", 0.9, 0.7))
    return Layers("", mirrored(beads) + brim + crown)


def straw_hat(color):
    edge = darker(color, 0.55)
    ribs = "".join(f"M{x * 0.4:.0f}-40L{x} {-17 - x * x / 400:.1f}" for x in range(-54, 55, 9))
    cotton = "".join(disc(x, y, 8, WHITE, "#b8b0a4", 0.7) for x, y in ((-31, -50), (-37, -42), (-27, -41)))
    return Layers("", oval(0, -32, 63, 15, color, edge) + line(ribs, edge, 0.5, 0.6)
                  + shape("M-28-36C-28-74 28-74 28-36Q0-27-28-36Z", lighter(color, 0.15), edge)
                  + line("M-25-50Q0-42 25-50M-18-59Q0-53 18-59M0-64V-33M-11-62Q-17-48-15-34M11-62Q17-48 15-34", edge,
                         0.6)
                  + line("M-27-37Q0-28 27-37", "#8a2a1c", 3) + cotton, ("M-40-20Q0-12 40-20V-40H-40Z",))


def fedora(color):
    edge = darker(color, 0.65)
    brim = "M-58-30Q-46-42-30-38H30Q48-44 58-35Q44-17 0-20Q-40-18-58-30Z"
    hat = (shape(brim, color, edge) + shape("M-33-35L-28-64Q-16-75 0-67Q16-75 28-64L33-35Q0-25-33-35Z", color, edge)
           + shape("M14-70Q22-70 28-64L33-35L22-32Q24-52 14-70Z", darker(color, 0.2))
           + shape("M-33-35L-31.4-45Q0-36 31.4-45L33-35Q0-25-33-35Z", "#8e1620", edge, 0.8)
           + line("M0-67Q-3-59 0-52", edge, 1, 0.5) + line("M-50-30Q-30-22 0-23.4M-25-61L-27-50", lighter(color), 1.4))
    return Layers("", place(hat, 0, -2, 1, -6), ("M-40-18L40-25V-40H-40Z",))


def flat_cap(color):
    edge = darker(color, 0.6)
    return Layers("", shape("M-37-22C-54-42-26-61 4-60C34-60 52-40 37-22Z", color, edge)
                  + line("M2-58Q-18-48-22-30M2-58Q20-48 24-30M2-58V-32", edge, 0.7) + oval(2, -60, 4, 2, edge)
                  + shape("M-37-23Q0-42 37-23Q30-17 0-21Q-30-17-37-23Z", darker(color, 0.2), edge),
                  ("M-37-18Q0-22 37-18V-40H-37Z",))


def headband(color):
    band = "M-36-17Q0-29 36-17L36-28Q0-41-36-28Z"
    edge = darker(color, 0.55)
    return Layers(shape("M34-24Q52-38 60-28Q50-20 36-21Q56-16 56 0Q42-4 34-20Z", color, edge),
                  shape(band, color, edge) + line("M-30-24Q0-33 20-28", edge, 0.6, 0.6), (band,))


def sage_cap(color):
    def tier(y, size):
        return place(shape("M-33 4L-43-28L-20-15L0-38L20-15L43-28L33 4Q0-5-33 4Z", color, "#6d6a80", 1), 0, y, size)

    return Layers("", tier(-44, 0.8) + tier(-26, 1.03))


def royal_cap(color):
    cap = "M-35-18C-39-40-28-50 0-50C28-50 39-40 35-18Q0-30-35-18Z"
    return Layers(mirrored(shape("M2-56L3-72Q12-79 21-72L24-52Z", lighter(color, 0.12), GOLD, 0.8)),
                  shape("M-26-42C-28-74 28-74 26-42Z", color, "#000") + shape(cap, color, "#000")
                  + line("M-34-21Q0-33 34-21M-24-45Q0-55 24-45", GOLD, 1.6)
                  + _gleams(color, (-28, -30, -24, -44, -8, -44))
                  + disc(0, -38, 4.4, "#d8232c", GOLD, 1.6), (cap,))


def officer_hat(color):
    plume = "".join(brush((0, -66, 24, -80 + 3 * i, 46 - 3 * i, -50 + 3 * i), (2, 6, 0), "#d8232c", "#6e0c0c", 0.5)
                    for i in range(4))
    return Layers("", oval(0, -30, 60, 13, color, GOLD, 1.4)
                  + shape("M-29-32C-30-76 30-76 29-32Q0-24-29-32Z", color, "#000")
                  + _gleams(color, (-22, -42, -20, -58, -6, -60)) + plume + disc(0, -67, 4.4, GOLD, "#7a4c08")
                  + "".join(disc(*along((-28, -35, 0, -26, 28, -35), i / 9)[:2], 2.8, GOLD if i % 2 else "#d8232c")
                            for i in range(10)), ("M-40-18Q0-14 40-18V-40H-40Z",))
