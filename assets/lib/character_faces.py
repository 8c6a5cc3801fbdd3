"""Faces. The origin is between the eyes; a head is about 68 wide and runs from y = -48 to the chin at y = 45."""

from inkwork import brush, clipped, darker, disc, is_pale, lighter, line, mirrored, mix, oval, place, shape
from svg import radial

INK = "#2a1414"
WHITE = "#fffdf8"
GOLD = "#f5c242"
EYE_X = 15

_SKULL = "C34-38 20-48 0-48C-20-48-34-38-34-12Z"
JAWS = {
    "oval": "M-34-12C-34 8-31 21-23 30C-15 39-6 44 0 44C6 44 15 39 23 30C31 21 34 8 34-12" + _SKULL,
    "round": "M-34-12C-38 8-37 24-27 34C-19 42-8 44 0 44C8 44 19 42 27 34C37 24 38 8 34-12" + _SKULL,
    "square": "M-34-12C-35 4-34 20-30 30C-24 38-16 44-10 47H10C16 44 24 38 30 30C34 20 35 4 34-12" + _SKULL,
    "lean": "M-34-12C-34 4-31 18-26 28C-20 37-12 45-6 48H6C12 45 20 37 26 28C31 18 34 4 34-12" + _SKULL,
    "heavy": "M-34-12C-36 4-43 22-35 36C-28 47-12 50 0 50C12 50 28 47 35 36C43 22 36 4 34-12" + _SKULL,
}

# How far the upper lid rises, the lower lid drops and the outer corner lifts.
EYES = {"wide": (10, 6, 1), "soft": (8, 5, 1.5), "cat": (7, 4.4, 3.6), "calm": (6, 3.8, 1), "sharp": (4.8, 3.6, 3),
        "sly": (3.6, 3.4, 1.6), "droopy": (6.4, 3.6, -2)}

# A brow's curve from the nose outwards.
BROWS = {"arched": (7, -13, 17, -19, 26, -13), "level": (6, -12, 16, -16, 27, -13), "stern": (5, -8, 17, -14, 28, -16),
         "kind": (6, -16, 17, -18, 27, -10), "high": (6, -14, 18, -25, 27, -15)}


def shade(skin):
    return mix(skin, "#a8442e", 0.3)


def contour(skin):
    return mix(skin, "#4a160c", 0.72)


def _open_eye(who, name, gaze):
    rise, drop, lift = EYES[who.eyes]
    upper = f"M-8 2C-6 {1 - rise} 4 {-rise - lift / 3:.1f} 8.5 {1 - lift}"
    outline = f"{upper}C6 {drop} -3 {drop + 1} -8 2Z"
    radius = 4.9 if who.woman or rise > 8 else 4.1
    iris = (disc(gaze, -0.2, radius, "#4a2412", INK, 0.8) + oval(gaze, 2, radius * 0.65, radius * 0.4, "#a5622a")
            + disc(gaze, -0.5, radius * 0.52, "#120808"))
    crest = -rise - lift / 3
    tip = f"12 {-1.4 - lift:.1f}" if who.woman else f"10.4 {1 - lift:.1f}"
    lid = (f"M-8.4 2.4C-7 {-0.6 - rise:.1f} 4 {crest - 2.6:.1f} {tip}"
           f"L8.2 {2 - lift:.1f}C4 {crest + 0.5:.1f} -6 {1.4 - rise:.1f} -8.4 2.4Z")
    body = shape(outline, WHITE) + clipped(name, shape(outline, "#000"), iris + line(upper, "#30101c", 3.6, 0.25))
    body += line(f"M8.3 {1.4 - lift}C6 {drop} 0 {drop + 0.4} -4 {drop * 0.8 + 0.4:.1f}", contour(who.skin), 0.7)
    body += line(f"M-6 {-rise / 2 - 1.6}Q1 {-rise - 3.6} 8 {-rise / 2 - lift / 2 - 2}", contour(who.skin), 0.6, 0.6)
    return body + shape(lid, INK)


def _shut_eye(who, smiling):
    curve = (-8, 2.5, 0, -6, 9.5, 2.5) if smiling else (-8, 1.6, 1, 6.6, 10, 0)
    lashes = line("M8 1L11.5 1.6M5.5 2.6L8 4.6", INK, 0.9) if who.woman and not smiling else ""
    return brush(curve, (0.8, 2.5, 0.9), INK) + lashes


def eyes(who, name, closed):
    body = ""
    for side in (-1, 1):
        smiling = who.eyes == "happy" or (who.wink and side == 1)
        if smiling or closed:
            body += place(_shut_eye(who, smiling), side * EYE_X, flip=side < 0)
            continue
        body += place(_open_eye(who, f"{name}eye{side + 1}", side * who.gaze - 0.2), side * EYE_X, flip=side < 0)
        body += disc(side * EYE_X + who.gaze - 1.6, -1.9 if EYES[who.eyes][0] > 5 else -0.8, 1.25, WHITE)
    return body


def brows(who):
    color = who.hair_color if is_pale(who.hair_color) else darker(who.hair_color, 0.25)
    widths = (1.7, 2, 0.3) if who.woman else (3.6, 4.4, 1)
    left, right = ("stern", "high") if who.brows == "cocked" else (who.brows, who.brows)
    edge = darker(color, 0.4)
    return (place(brush(BROWS[left], widths, color, edge, 0.4), flip=True)
            + brush(BROWS[right], widths, color, edge, 0.4))


def nose(who):
    dark, edge = shade(who.skin), contour(who.skin)
    if who.woman:
        return (shape("M2 4Q2.5 11 4.6 15Q2 18.6-2 17.4Q3 15 2 4Z", dark, opacity=0.75)
                + line("M-2.8 16.6Q0 18.4 3 16.6", edge, 0.9) + oval(-0.6, 13, 1.2, 1.7, WHITE, opacity=0.55))
    wide = 7.5 if who.jaw in ("round", "heavy") else 5.8
    return (shape(f"M3-4Q3 7 {wide + 1} 16Q3 23-4 19.6Q5 17 2.4 8Z", dark, opacity=0.85)
            + line(f"M{1 - wide} 13.5Q{-1.6 - wide} 18 -3 18.4Q0 20.6 3 18.4Q{wide + 1.6} 18 {wide - 1} 13.5", edge, 1)
            + oval(-1, 13, 1.4, 2.2, WHITE, opacity=0.4))


def mouth(who, name):
    edge, dark = contour(who.skin), shade(who.skin)
    if who.mouth == "lips":
        return (shape("M-9 26.4Q-5 25.8-2.4 24.4L0 25.3L2.4 24.4Q5 25.6 9 25.8Q5.4 32.6 0 32.4Q-5.4 32.6-9 26.4Z",
                      who.lips) + brush((-10, 25.8, 0, 30.6, 10, 25.2), (0.6, 1.3, 0.6), darker(who.lips, 0.6))
                + oval(-1.6, 30.2, 2.4, 0.75, WHITE, opacity=0.6))
    closed = {"smile": (-11, 27, 0, 34, 11, 27), "smirk": (-9, 30, 4, 32, 13, 25.4), "firm": (-10, 31, 0, 28, 10, 31)}
    if who.mouth in closed:
        return brush(closed[who.mouth], (0.9, 1.9, 0.9), edge) + brush((-5, 35, 0, 37, 6, 34.6), (0, 2.4, 0), dark)
    outline, inside = {
        "beam": ("M-10 25Q0 27.6 10 25Q7 34 0 34Q-7 34-10 25Z", shape("M-12 22H12V28Q0 32-12 28Z", WHITE)),
        "laugh": ("M-13 25Q0 27.6 13 25Q10 39 0 39Q-10 39-13 25Z",
                  oval(0, 39, 8, 5, "#e8656a") + shape("M-14 22H14V28Q0 32-14 28Z", WHITE)),
        "grin": ("M-14 26.6Q1 29.6 17 22.6Q13 37 0 36.6Q-9 36-14 26.6Z",
                 shape("M-16 20H18V38H-16Z", WHITE) + shape("M6 22H11V30L6 32Z", GOLD)
                 + line("M-13 30Q2 36 16 27.6M-6 27V32M0 28V32.6M6 27V32M11 25V30", "#9a7a6a", 0.55)),
    }[who.mouth]
    return (shape(outline, "#6e1620") + clipped(f"{name}mouth", shape(outline, "#000"), inside)
            + line(outline, who.lips if who.woman else edge, 1.6 if who.woman else 1.1))


def ears(who):
    return mirrored(shape("M32-3C40-10 42 1 39 8C38 13 35 17 31 15Z", who.skin, contour(who.skin), 1.1)
                    + line("M35 1Q39-2 37 7", shade(who.skin), 1.6))


def bare_head(who, name, overhang):
    """overhang is the outline of whatever hangs over the forehead and shades it."""
    outline = JAWS[who.jaw]
    blush = radial(f"{name}blush", (0, "#f0545a", 0.42 if who.woman else 0.24), (1, "#f0545a", 0))
    modelling = (shape("M26-50Q32-14 29 6Q27 28 4 46L-20 52H50V-50Z", shade(who.skin), opacity=0.6)
                 + "".join(place(shape(path, shade(who.skin)), 0.6, 3.4) for path in overhang)
                 + mirrored(oval(20, 15, 14, 10, f"url(#{name}blush)"))
                 + line("M-31-4Q-31 16-22 27", lighter(who.skin, 0.6), 2, 0.6))
    if who.stubble:
        modelling += shape("M-40 6Q-26 32-14 24Q0 17 14 24Q26 32 40 6V56H-40Z", "#4a3038", opacity=0.17)
    return (blush + shape(outline, who.skin) + clipped(f"{name}face", shape(outline, "#000"), modelling)
            + line(outline, contour(who.skin), 1.2))


def _whiskers(path, who):
    return shape(path, who.hair_color, darker(who.hair_color, 0.45), 0.7)


# Drawn over the features; each takes the character.
DETAILS = {
    "wrinkles": lambda who: mirrored(line("M25 3L29 5M25.6 0H30M9 17Q15 21 16 28M10 8Q16 10.6 22 8",
                                          contour(who.skin), 0.7, 0.55)),
    "furrows": lambda who: line("M-14-25Q0-28 14-25M-10-30Q0-32.6 10-30", contour(who.skin), 0.7, 0.5),
    "dimple": lambda who: line("M16 19.6Q20 21 20 25.6", contour(who.skin), 0.8, 0.7),
    "mole": lambda who: disc(-15, 21, 0.95, INK),
    "freckles": lambda who: mirrored("".join(disc(x, y, 0.7, "#b5643c") for x, y in ((13, 12), (18, 14), (22, 11)))),
    "scar": lambda who: line("M-25 7L-17 22M-25.6 13L-20.6 10.6M-22.6 18.6L-17.6 16", "#a23a32", 1.1),
    "moustache": lambda who: mirrored(_whiskers("M0.6 21.6Q8 19.6 12 24Q15 28 20 29Q12 31 8 26.6Q4 25 0.6 25Z", who)),
    "brush": lambda who: _whiskers("M0 21.6Q11 19 15 28Q6 28 0 25.6Q-6 28-15 28Q-11 19 0 21.6Z", who),
    "goatee": lambda who: _whiskers("M-7 40Q-3 41 0 37Q3 41 7 40Q8 52 0 63Q-8 52-7 40Z", who)
    + line("M-2 44L-1 55M3 44L2 52", lighter(who.hair_color, 0.25), 0.6),
    "long beard": lambda who: _whiskers("M-24 28Q-14 40 0 36Q14 40 24 28Q24 58 0 84Q-24 58-24 28Z", who)
    + mirrored(line("M14 42Q13 56 6 68M5 43Q5 56 1 70", darker(who.hair_color, 0.25), 0.7)),
    "full beard": lambda who: _whiskers("M-34 6Q-29 26-16 28Q-10 38 0 35Q10 38 16 28Q29 26 34 6L38 24L34 25L35 38"
                                        "L29 37L26 50L19 47L12 59L7 55L0 64L-7 55L-12 59L-19 47L-26 50L-29 37L-35 38"
                                        "L-34 25L-38 24Z", who),
    "glasses": lambda who: mirrored(disc(15.4, 1, 11.4, WHITE, opacity=0.16)
                                    + disc(15.4, 1, 11.4, "none", "#8a5a1c", 1.4)
                                    + line("M0-2Q2-2 4-0.6M27-1L34-3", "#8a5a1c", 1.4)),
    "frames": lambda who: mirrored(line("M4-6Q16-9 28-6Q29 9 19 9H12Q4 9 4-6M0-3H4M28-4H34", "#1c1a22", 2)),
    "shades": lambda who: mirrored(shape("M3-6Q16-9 30-6Q31 12 18 12Q5 11 3-6Z", "#191622", GOLD, 1.2)
                                   + line("M0-5H3M30-5H34", GOLD, 1.4))
    + line("M-23 5L-16-4M-18 6L-13 0M10 5L17-4M15 6L20 0", WHITE, 1.5, 0.4),
    "eyepatch": lambda who: line("M-20-27L34 9", "#17131a", 2)
        + shape("M5-7Q16-9 26-4Q26 11 15 10Q5 8 5-7Z", "#17131a"),
    "straw": lambda who: line("M9 29Q28 26 42 32", "#d8c060", 1.4)
        + brush((38, 30, 46, 32, 52, 40), (1, 4, 0), "#d8c060"),
    "pearls": lambda who: mirrored(disc(35.6, 17, 2.8, WHITE, "#a8988a", 0.6)),
    "hoops": lambda who: mirrored(oval(36, 22, 4.4, 7, "none", GOLD, 1.7)),
    "jade": lambda who: mirrored(line("M35 14V21", GOLD, 1) + disc(35, 15, 1.4, GOLD)
                                 + shape("M35 20Q40 28 35 29.6Q30 28 35 20Z", "#3cb58a", "#14543a", 0.6)),
}
