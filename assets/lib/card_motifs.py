"""The flowers, leaves and animals of the cards. Each is drawn about its own origin, to be placed."""

from inkwork import along, around, brush, disc, line, mirrored, oval, place, polar, polygon, shape

BLACK = "#17130f"
WHITE = "#fffdf6"
PAPER = "#fbf3df"
RED = "#d81e18"
DEEP_RED = "#8f0f12"
ORANGE = "#f07a1c"
GOLD = "#f9bb1e"
PALE_GOLD = "#ffe58e"
PINK = "#f9a9b4"
GREEN = "#2a8a45"
DEEP_GREEN = "#10402a"
BLUE = "#1f4fb8"
SKY = "#86bfe8"
PURPLE = "#6b3bb0"
LILAC = "#b79ae6"


def pine_tuft():
    dome = "M-27 4Q-33-6-23-11Q-23-22-11-21Q-2-31 8-22Q21-24 22-12Q33-8 27 4Q14 10 0 7Q-14 10-27 4Z"
    needles = "".join(brush((0, 4, *polar(8, a), *polar(19 + abs(a) / 17, a)), (0.4, 1.7, 0.3), "#55b061")
                      for a in range(-88, 89, 16))
    return shape(dome, "#0e2418", WHITE, 1.3) + needles + oval(0, 3, 4, 2.6, GOLD)


def plum_blossom(petal=RED, edge=BLACK):
    return (around(disc(0, -6.6, 5.6, edge, edge, 1.9), 5) + around(disc(0, -6.6, 5.6, petal), 5)
            + around(line("M0-4V-9.6", edge, 0.6), 5, 36)
            + around(line("M0 0V-6", PALE_GOLD, 0.7) + disc(0, -6.3, 0.9, PALE_GOLD), 10) + disc(0, 0, 2.7, GOLD))


def cherry_blossom(petal=PINK):
    one = shape("M0 0C-8-4-7.5-11-2.6-14L0-11.5L2.6-14C7.5-11 8-4 0 0Z", petal, "#b5182c", 1)
    return around(one, 5) + around(shape("M0 0L-1.5-4L0-8L1.5-4Z", RED), 5) + disc(0, 0, 2, GOLD)


def leaf(fill=BLACK, vein=GREEN):
    return shape("M0 0C-9-7-7-19 0-27C7-19 9-7 0 0Z", fill, BLACK, 1) + line("M0-2V-21", vein, 1.1)


def lobed_leaf(fill=DEEP_GREEN, vein=GOLD):
    outline = "M0 0Q-15-2-18-21Q-11-21-7-17Q-9-28 0-36Q9-28 7-17Q11-21 18-21Q15-2 0 0Z"
    return shape(outline, fill, BLACK, 1.2) + line("M0-1V-28M0-4Q-8-8-13-16M0-4Q8-8 13-16", vein, 0.9)


def frond(curve, color, pairs=9, size=1.0):
    """A stem with paired leaflets that shrink towards its tip."""
    leaflet = shape("M0 0C-4.6-3-4.2-9 0-13C4.2-9 4.6-3 0 0Z", color)
    body = brush(curve, (2, 1.5, 0.8), BLACK)
    for i in range(1, pairs + 1):
        x, y, heading = along(curve, i / pairs)
        for side in (-58, 58) if i < pairs else (-58, 0, 58):
            body += place(leaflet, x, y, size * (1.1 - 0.4 * i / pairs), heading + side)
    return body


def wisteria_cluster(rows):
    floret = (shape("M0-3C4-9 10-3 5 2H-5C-10-3-4-9 0-3Z", LILAC, "#3a1c70", 0.8)
              + shape("M0-2Q5 2 0 8Q-5 2 0-2Z", PURPLE, "#2a1450", 0.7) + disc(0, -1.6, 1.1, PALE_GOLD))
    body = ""
    for row in reversed(range(rows)):
        size = 1.1 - 0.65 * row / rows
        spots = (0,) if row >= rows - 2 else (-7, 7, 0) if row % 2 else (-4.5, 4.5)
        body += "".join(place(floret, x * size * 1.1, row * (8 - 1.6 * row / rows), size, -5 * x) for x in spots)
    return body


def iris():
    standard = shape("M0 2C-9-6-7-18 0-26C7-18 9-6 0 2Z", "#8464d8", BLACK, 1.1) + line("M0-3V-17", "#dccfff", 1)
    fall = shape("M0 0C-7 3-13 14-8 22Q-4 27 0 29Q4 27 8 22C13 14 7 3 0 0Z", "#3a3fb8", BLACK, 1.1)
    fall += line("M0 8L-5 19M0 8L5 19M0 8V23", "#a9b4ff", 0.7) + shape("M0 1Q-4 9 0 17Q4 9 0 1Z", GOLD)
    return (mirrored(place(standard, 0, 0, 0.75, 36)) + standard + mirrored(place(fall, 0, 0, 0.92, 68))
            + place(fall, 0, 0, 0.9))


def peony():
    def petal(fill):
        outline = "M0 0C-12-6-21-18-16-27Q-14-34-7-32Q0-39 7-32Q14-34 16-27C21-18 12-6 0 0Z"
        return shape(outline, fill, "#4a0608", 1.2) + line("M-13-26Q-11-30-6-28Q0-34 6-28Q11-30 13-26", "#ffb9b0", 1.3)

    return (around(petal("#bd1219"), 7) + place(around(petal(RED), 6, 25), 0, -2, 0.74)
            + place(around(petal("#f2483f"), 5, 5), 0, -4, 0.47) + disc(0, -4, 6, GOLD, "#4a0608", 0.8)
            + place(around(disc(0, -3.3, 0.9, DEEP_RED), 7), 0, -4))


def chrysanthemum(outer=GOLD, inner=PALE_GOLD):
    petal = "M0 0L-4-20C-4.6-28 4.6-28 4-20Z"
    return (around(shape(petal, outer, BLACK, 1), 18)
            + place(around(shape(petal, inner, BLACK, 1.1), 14, 8), 0, 0, 0.64)
            + disc(0, 0, 6, RED if outer == GOLD else GOLD, BLACK, 1) + around(disc(0, -2.8, 0.8, BLACK), 6))


def maple_leaf(fill):
    half = ((0, 5), (7, 8), (13, 8), (9.5, 3), (16, 1), (22, -6), (15, -6), (16, -10), (16.5, -17), (9, -14),
            (5.5, -10), (6.5, -16), (3.5, -17), (0, -25))
    outline = polygon((*half, *((-x, y) for x, y in reversed(half))))
    veins = mirrored(line("M0 1L12-12M0 1L15-3M0 1L8 6", BLACK, 0.6, 0.7))
    return shape(outline, fill, BLACK, 1.1) + veins + line("M0-17V1Q0 9 2 13", BLACK, 0.9)


def cloud(fill=GOLD, edge=BLACK):
    outline = "M-38 8Q-46 2-36-2Q-34-12-22-9Q-16-21-2-15Q10-22 17-10Q29-13 31-3Q42-2 52 4Q36 9 24 8Z"
    return shape(outline, fill, edge, 1.1) + line("M-22-9Q-14-6-17 0Q-22 3-24-1M17-10Q18-1 10 0Q4-2 8-6", edge, 0.9)


def crane():
    """Stands on the origin, facing right."""
    legs = line("M-2-44L1-22L-1 0M-9 2L-1 0L8 2M8-46L21-31L5-25L2-19", BLACK, 2.4)
    plumes = "".join(brush((-14, -66, -40, -66 + 3 * i, -50 + 6 * i, -42 + 4 * i), (9, 11, 0), BLACK, WHITE, 0.7)
                     for i in range(5))
    body = shape("M15-82C-8-90-32-72-37-52C-20-38 14-36 27-56C33-66 31-76 25-84Z", WHITE, BLACK, 1.5)
    wing = line("M14-72C18-56-6-46-33-52M-22-62Q-16-55-11-63Q-4-56 0-66Q7-61 9-70M-13-73Q-7-68-3-76"
                "M-20-51L-13-57M-9-51L-2-57M2-54L7-60", BLACK, 1)
    neck = shape("M14-81C12-92 1-102 2-117C3-129 13-133 21-127L23-120C16-119 11-118 12-112C14-101 27-93 29-76"
                 "L24-81L22-75L18-81Z", BLACK, WHITE, 0.7)
    head = (shape("M3-115C1-127 9-133 17-130L16-123Q8-123 3-115Z", WHITE, BLACK, 1)
            + shape("M9-130Q15-136 22-128Q15-126 9-130Z", RED, BLACK, 0.8)
            + shape("M21-128L46-130L22-121Z", GOLD, BLACK, 1)
            + disc(16.5, -124.5, 2, WHITE) + disc(16.8, -124.5, 1.1, BLACK))
    return legs + plumes + body + wing + neck + head


def warbler():
    """Perched on the origin, facing left."""
    outline = "M-27-38C-24-51-8-52-1-41C12-38 24-26 28-16C14-2-10-2-21-18C-25-24-26-30-27-33Z"
    return (line("M-5-9L-7 1L-11 3M-7 1L-4 4M5-8L3 1L-1 3M3 1L6 4", DEEP_RED, 1.8)
            + shape("M20-24L54-13L50-8L52-3L19-12Z", DEEP_GREEN, BLACK) + line("M28-16L49-8", GOLD, 0.8)
            + shape(outline, "#6fae35")
            + shape("M-27-34Q-14-35-9-26Q2-12 24-13C10-2-10-2-21-18Q-26-26-27-34Z", "#ffd836")
            + line(outline, BLACK, 1.5) + shape("M-6-33C6-40 24-28 34-12C16-12-6-18-6-33Z", "#23733a", BLACK)
            + line("M4-28Q16-22 27-15M2-23Q10-18 19-16M10-31Q19-26 24-21", PALE_GOLD, 0.9)
            + shape("M-26-41L-38-42L-28-36L-36-32L-26-32Z", ORANGE, BLACK, 1)
            + disc(-17, -40, 3.8, WHITE) + disc(-17.3, -40, 2.4, BLACK) + disc(-18, -41, 0.7, WHITE))


def cuckoo():
    """In flight to the left."""
    wing = (shape("M-10 0C-16-18-2-36 30-48L25-37L31-37L22-27L28-26L18-17L22-14L12-7L13 0Z", "#7a4a1c", BLACK, 1.3)
            + shape("M-10 0C-14-15-6-27 8-35Q4-16 6 0Z", GOLD, BLACK, 0.9)
            + line("M7-29L23-37M6-20L21-27M6-12L17-17", PALE_GOLD, 0.9))
    far_wing = '<g transform="translate(-2 5) scale(.85 -.68)">' + wing + "</g>"
    return (far_wing + shape("M16-3L54-6L50 0L56 3L49 6L52 12L16 7Z", BLACK) + line("M26 1L46-2M26 4L45 7", GOLD, 0.9)
            + place(wing, 0, -3)
            + shape("M-35-4C-31-14-19-13-13-7C0-8 16-4 26 2C12 14-14 16-26 5Q-32 3-35 1Z", GOLD, BLACK, 1.4)
            + shape("M-27 3Q0 2 20 5C6 13-15 14-27 3Z", WHITE)
            + line("M-15 5L-13 9M-8 5L-6 10M-1 5L1 10M6 5L8 8", BLACK)
            + shape("M-34-6L-46-3L-36-1L-43 4L-33 2Z", RED, BLACK, 1)
            + disc(-26, -4.5, 3.2, WHITE, BLACK, 0.6) + disc(-26.3, -4.5, 1.8, BLACK))


def goose(fill=GOLD):
    """In flight to the left."""
    wing = (shape("M-5 0C-9-12-1-22 19-29L15-21L19-20L12-13L15-11L9-5L10 1Z", BLACK, WHITE, 0.6)
            + shape("M-4 0C-7-9-3-16 4-20Q2-9 4 0Z", RED))
    return ('<g transform="translate(1 4) scale(.9 -.62)">' + wing + "</g>" + wing
            + shape("M-26-3Q-16-1-8-2Q6-5 16 0L27 0L22 5Q4 13-9 5Q-16 2-26 2Z", fill, BLACK, 1.2)
            + shape("M-32-3L-40 0L-32 2Z", ORANGE, BLACK, 0.8)
            + shape("M-15-2Q-22-2-26-5Q-33-6-33 0Q-31 4-25 2.5L-15 3Z", BLACK) + disc(-28.5, -1.6, 1.1, WHITE)
            + line("M0 3Q3 6 6 3Q9 6 12 3", BLACK, 0.8))


def butterfly(wing=GOLD, spot=RED):
    half = (shape("M1 1C14-1 23 6 19 14L21 24L14 18C6 20 2 11 1 1Z", wing, BLACK, 1.8)
            + shape("M1-2C6-17 20-24 29-21C30-10 22 3 1 2Z", wing, BLACK, 1.8)
            + shape("M20-22L29-21C30-14 26-6 20-2Q25-12 20-22Z", BLACK) + line("M2-1L19-16M2 0L20-6", BLACK, 0.7)
            + disc(26, -17, 1.1, WHITE) + disc(25.4, -12, 1, WHITE) + disc(14, -9, 3, spot) + disc(12, 10, 3.3, spot)
            + line("M1-8Q2-17 8-21", BLACK, 0.9))
    return mirrored(half) + oval(0, 3, 2.4, 11, BLACK) + disc(0, -8, 2.8, BLACK)


def boar():
    """Charging to the left, its hooves at y = 36."""
    hide, dark = "#b9761f", "#5c3211"
    far_legs = shape("M-8 14L-2 28L-6 37H2L7 27L6 14ZM22 14L22 27L17 36H25L32 26L36 12Z", dark, BLACK, 1.3)
    mane = shape("M-32-20L-29-33L-23-29L-18-40L-12-34L-5-43L0-35L8-41L11-33L20-37L22-29L31-31L31-24L39-23L30-10Z",
                 BLACK)
    body = shape("M-58 0C-46-6-38-18-26-25C-6-38 28-30 43-16C53-6 51 8 47 16L54 25L55 36H47L45 28L33 20"
                 "Q12 26-10 21L-19 28L-26 37L-34 35L-26 23L-24 17Q-40 19-55 12Z", hide, BLACK, 1.6)
    bristles = "".join(brush((x, y, x + 5, y, x + 10, y + 4), (0.3, 1.8, 0), dark)
                       for x, y in ((-8, -22), (6, -22), (20, -19), (-4, -13), (10, -13), (25, -10), (34, -3),
                                    (-3, -3), (11, -4), (3, 5), (18, 3)))
    return (far_legs + line("M47-8Q58-14 56-4Q55 2 60 3", BLACK, 2.2) + mane + body
            + shape("M-10 15Q12 19 30 13L33 19Q12 25-10 20Z", "#edc273") + bristles
            + line("M-17-13Q-9 3-23 16M33 19Q27 10 32 3", BLACK, 1.1)
            + shape("M-30-16Q-29-30-17-33Q-14-20-22-13Z", dark, BLACK) + shape("M-26-17L-20-27L-21-17Z", PINK)
            + place(oval(0, 0, 4, 7.5, "#e8897b", BLACK, 1.3) + oval(-0.5, -2.5, 1, 1.5, BLACK)
                    + oval(-0.5, 2.5, 1, 1.5, BLACK), -57, 6, 1, -12)
            + line("M-51 12Q-42 12-35 8", BLACK) + shape("M-38 10Q-51 11-49-8Q-46 3-38 4Z", WHITE, BLACK, 1.1)
            + oval(-35, -6, 3.6, 2.8, WHITE, BLACK, 0.8) + disc(-35.8, -6, 1.8, BLACK)
            + line("M-41-8L-31-11", BLACK, 1.6) + shape("M-31 31L-23 33L-26 37L-34 35ZM46 32H55V37H47Z", BLACK))


def deer():
    """Stands on the origin, its chest to the left and its head turned back."""
    coat, dark = "#e59a26", "#9c5a16"
    far_legs = shape("M-20-42L-17-20L-18 0H-13L-12-21L-9-42ZM18-44L24-22L20 0H25L30-23L29-44Z", dark, BLACK, 1.1)
    antler = line("M0 0C-5-8-8-18-3-30M-3-6L5-13M-6-15L-15-22M-5-21L3-26", BLACK, 2.6)
    body = shape("M-28-98C-30-84-39-72-37-57Q-36-47-31-41L-30-21L-32 0H-27L-24-21L-20-39Q2-33 22-42Q26-32 36-24"
                 "L36 0H41L42-26Q37-34 41-46C47-62 36-71 22-69Q2-65-12-70Q-16-78-12-88L2-87Q8-89 6-94L-8-103"
                 "C-14-110-26-108-28-98Z", coat, BLACK, 1.5)
    spots = "".join(oval(x, y, 2.2, 1.7, WHITE) for x, y in (
        (-14, -59), (-4, -59), (7, -59), (18, -61), (29, -61), (-9, -51), (2, -51), (13, -53), (24, -53), (33, -52)))
    return (far_legs + place(antler, -14, -105, 0.95, 16, True) + place(antler, -20, -105, 1, -12)
            + shape("M38-65Q49-72 49-62Q46-57 41-58Z", WHITE, BLACK, 1.1) + body
            + shape("M-18-41Q2-43 20-45L21-43Q2-35-18-40ZM-31-80Q-39-62-32-47Q-27-62-31-80Z", "#fff0c8")
            + brush((-12, -68, 8, -64, 34, -67), (1, 4, 0), dark) + spots
            + shape("M-24-99Q-32-110-43-106Q-38-95-26-95Z", coat, BLACK) + shape("M-28-98L-38-104L-33-98Z", DEEP_RED)
            + oval(-11, -98, 2.7, 2.2, BLACK) + disc(-11.7, -98.8, 0.7, WHITE) + oval(5, -92, 2.6, 2.3, BLACK)
            + line("M-12-88Q-18-88-21-92", BLACK, 0.9)
            + line("M-31-1H-28M-17-1H-14M21-1H24M37-1H40", BLACK, 3.6))


def cup():
    # The roundel in the bowl is the long-life sign.
    sign = line("M-9-8H9M-14-4H14M-14 4H14M-9 8H9M0-10V10M-15 0H-6M6 0H15", GOLD, 1.9)
    return (shape("M-14 24L-17 35Q0 41 17 35L14 24Z", BLACK, BLACK) + line("M-15 34Q0 39 15 34", GOLD, 1.4)
            + shape("M-42 0C-38 36 38 36 42 0Z", DEEP_RED, BLACK, 1.5) + oval(0, 0, 42, 19, GOLD, BLACK, 1.5)
            + oval(0, 0, 38, 15.8, RED, BLACK, 0.7) + oval(0, 0, 20, 12.5, "none", GOLD, 1.3) + sign
            + line("M-32-3Q-29-8-23-10", WHITE, 1.6, 0.8))


def light_seal():
    """The 光 of the bright cards, as strokes: the fonts in use have no brush form of it."""
    strokes = (line("M0-11.5V-2M-10.5-1.5H10.5M-8-9L-5.5-5M8-9L5.5-5M-3.5-1Q-3.5 7-10 10"
                    "M3.2-1V7Q3.2 10 6.5 10Q10.5 10 10.5 6", WHITE, 2.7))
    return disc(0, 0, 19.5, WHITE, BLACK, 1.2) + disc(0, 0, 17, RED) + strokes


def sparkle(fill=WHITE):
    return shape(polygon(polar(1.7 if i % 2 else 10, 45 * i) for i in range(8)), fill)
