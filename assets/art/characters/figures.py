"""The half-length figures of the title screen and the lobby, each with an overlay that closes its eyes."""

import card_motifs as motif
from character_dress import bow, cloth
from character_faces import EYE_X, GOLD, WHITE, contour, shade
from characters import DANCER, GAMBLER, HOSTESS, ROGUE, bust, tilted
from flower_cards import HEIGHT, WIDTH, card_face
from inkwork import around, box, brush, clipped, darker, disc, is_pale, lighter, line, mirrored, mix, oval, place, shape
from svg import blur, linear, picture, shadow

SIZE = (420, 560)
EYES_AT, SCALE = (210, 160), 1.82


def garment(name, outline, color, pattern="", shadows=(), folds=()):
    """A piece of cloth lit from the upper left. shadows are paths; folds are curves."""
    dark = mix(color, "#d09878", 0.5) if is_pale(color) else darker(color, 0.36)
    inside = (pattern + "".join(shape(path, darker(dark, 0.12 if is_pale(color) else 0.4), opacity=0.4)
                                for path in shadows)
              + "".join(place(brush(curve, (0, 2.6, 0), lighter(color, 0.35), opacity=0.55), -1.6, -1)
                        + brush(curve, (0, 2, 0), darker(dark, 0.2), opacity=0.7) for curve in folds))
    return (linear(f"{name}light", (0, lighter(color, 0.16)), (0.5, color), (1, dark), towards=(1, 0.7))
            + shape(outline, f"url(#{name}light)") + clipped(name, shape(outline, "#000"), inside)
            + line(outline, darker(dark, 0.55), 1.1))


def raised(body):
    """Casts a soft shadow on whatever is under it."""
    return f'<g filter="url(#cast)">{body}</g>'


def digit(who, path, width):
    return line(path, contour(who.skin), width + 1.8) + line(path, who.skin, width)


def palm(who, outline):
    """The outline is left open where the fingers join it."""
    return shape(outline, who.skin) + line(outline, contour(who.skin), 0.9)


def open_hand(who):
    """Seen from the back, with the wrist at the origin and the fingers to the right."""
    width = 4.4 if who.woman else 5.6
    fingers = ("M18 7Q26 10 33 9.6", "M18 2.6Q30 4.6 39 4.6", "M18-2Q31-2 42-0.6", "M18-6.6Q29-8.4 39-6.4")
    return (digit(who, "M7-4Q13-13 23-14.6", width + 0.4) + "".join(digit(who, path, width) for path in fingers)
            + shape("M-4-6Q8-7 12-9L23-9V9.6Q8 10-4 6Z", who.skin)
            + line("M-4-6.4Q2-6 6-7.6M-4 6.4Q8 9.6 18 10.2M15-8.6L22-9.8", contour(who.skin), 0.9)
            + shape("M-4 3Q8 7 22 7V9.6Q8 9.4-4 6Z", shade(who.skin), opacity=0.7))


def gripping_hand(who, held):
    """Upright from the wrist at the origin, its thumb pressing what it holds against the curled fingers."""
    fingers = "".join(digit(who, f"M{12 - i} {-10 - 5.8 * i:.1f}L{3 - i / 2} {-11.6 - 5.8 * i:.1f}", 5.2)
                      for i in range(3))
    thumb = "M-7.6 5L-8-3C-15-10-14-19-11-25L-8-36C-6-42 1-41 0-35L-1-25C3-19 3-11-1-6"
    return (held + palm(who, "M7.6 5L8-2Q15-9 13-24H-8V5") + shape("M0-8L12-9Q10-4 7.4-2V5H2Z", shade(who.skin))
            + fingers + palm(who, thumb) + place(oval(0, 0, 2.1, 3, lighter(who.skin, 0.6), shade(who.skin), 0.5),
                                                -3.8, -35.6, 1, 12)
            + line("M-8-26.6Q-5.6-27.6-3.4-26", shade(who.skin), 0.8))


def fan(numbers, spread, scale):
    """Cards splayed about a point near their lower edge."""
    middle = (len(numbers) - 1) / 2
    return "".join(
        raised(place(place(card_face(number), -WIDTH * scale / 2, 4 - HEIGHT * scale, scale),
                     turn=(i - middle) * spread))
        for i, number in enumerate(numbers))


def sprinkled(drawing, *spots):
    return "".join(place(drawing, x, y, size, 7 * x) for x, y, size in spots)


def folding_fan():
    """Open, and held at its pin, which is the origin."""
    leaf = "M-17-13L-51-39A64 64 0 0 1 51-39L17-13A21 21 0 0 0-17-13Z"
    turns = range(-52, 53, 13)
    pleats = "".join(place(shape("M0 0V-66H7.5Z", "#c08a4a", opacity=0.22), turn=turn) for turn in turns)
    painting = (disc(0, 0, 62, "none", GOLD, 7)
                + sprinkled(motif.plum_blossom("#e8384c", GOLD), (-27, -36, 0.6), (0, -44, 0.8), (27, -35, 0.55)))
    ribs = "".join(place(line("M0 4V-24", "#4a2410", 2), turn=turn) for turn in turns)
    return raised(ribs + shape(leaf, "#fff4dc") + clipped("leaf", shape(leaf, "#000"), painting + pleats)
                  + line(leaf, "#6a3a14", 1))


def hostess(closed):
    return lady(HOSTESS, "#c41e3a", place(fan((1, 3, 8, 6, 9), 19, 0.27), 0, -25, 1.12, -42), closed)


def dancer(closed):
    return lady(DANCER, "#14806e", place(folding_fan(), -2, -24, 1.15, -46), closed)


def lady(who, skirt, held, closed):
    gilt = motif.plum_blossom(GOLD, "#8a4a0c")
    blossom = motif.cherry_blossom("#ffd2d8")
    body = garment("skirt", "M-38 112C-62 140-86 180-98 224H98C86 180 62 140 38 112Z", skirt,
                   sprinkled(gilt, (-72, 208, 0.55), (-46, 198, 0.4), (-24, 211, 0.55), (4, 213, 0.4), (30, 214, 0.5),
                             (76, 210, 0.55)),
                   ("M-44 112H44V130Q0 140-50 132Z",),
                   [(x * 0.4, 130, x * 0.85, 180, x, 240) for x in range(-80, 81, 23)])
    body += place(open_hand(who), 44, 187, 0.86, -4, True)
    body += garment("far", "M40 66C56 68 62 84 68 104C76 128 90 150 86 172C80 194 60 200 44 198L42 177Q54 172 56 160"
                           "L36 104Z", who.coat, shape("M30 170H52L56 204H30Z", who.trim),
                    ("M36 100L58 160L66 156L46 96Z",), ((56, 164, 66, 166, 76, 160), (58, 172, 66, 180, 76, 180)))
    body += garment("jacket", "M-11 52C-20 60-36 61-46 68L-42 122Q0 132 42 122L46 68C36 61 20 60 11 52Z", who.coat,
                    sprinkled(blossom, (34, 74, 0.36), (-34, 76, 0.36)), ("M30 64Q40 96 30 128H50V64Z",))
    sleeve = garment("sleeve", "M-44 66C-58 70-64 88-70 108C-76 128-88 150-78 168C-62 192-14 184 22 163L16 142"
                               "Q-20 146-46 138L-38 104Q-36 80-44 66Z", who.coat,
                     sprinkled(blossom, (-58, 96, 0.45), (-66, 120, 0.32), (-48, 168, 0.5), (-28, 164, 0.36),
                               (-64, 156, 0.3))
                     + shape("M1 136L10 180L30 170L20 136Z", who.trim) + line("M-1 138L8 178", GOLD, 1.6),
                     ("M-84 160Q-44 186 24 156V190H-84Z",),
                     ((-44, 138, -58, 136, -68, 144), (-44, 132, -52, 124, -60, 124), (-42, 142, -30, 152, -12, 152)))
    hand = place(gripping_hand(who, held), 22, 151, 0.88, 58)
    return bust(who, closed, body=body) + hand + raised(sleeve)


def gambler(closed):
    who = GAMBLER
    thread = lighter(who.coat, 0.2)
    weave = sprinkled(disc(0, 0, 13, "none", thread, 1) + around(oval(0, -6, 2.6, 4.4, thread), 6),
                      (42, 84, 0.7), (-40, 80, 0.7), (30, 118, 0.7), (-24, 190, 0.7), (14, 206, 0.7))
    body = garment("arm", "M-52 65C-74 70-80 96-88 124L-100 176L-50 180Z", who.coat, shadows=("M-62 90L-70 180H-40Z",))
    body += garment("coat", "M-14 52C-26 60-44 60-58 68L-54 140L-68 224H68L54 140L58 68C44 60 26 60 14 52Z", who.coat,
                    weave, ("M40 62Q50 130 44 224H80V62Z",),
                    ((-20, 100, -30, 160, -36, 240), (-6, 146, -8, 190, -6, 240), (24, 146, 32, 190, 36, 240)))
    tassel = cloth("M-2 0L-5 22H5L2 0Z", "#d8232c", 0.7) + disc(0, 0, 3, GOLD, "#7a4c08", 0.6)
    sash = (line("M-54 132Q0 142 54 132M-26 137Q-34 160-32 184M-26 137Q-20 160-20 192", "#5a0c10", 4.2)
            + line("M-54 132Q0 142 54 132M-26 137Q-34 160-32 184M-26 137Q-20 160-20 192", "#d8232c", 2.6)
            + place(tassel, -32, 184) + place(tassel, -20, 192) + disc(-26, 137, 4.4, "#3cb58a", "#14543a"))
    pipe = (line("M-8 186L92 104", "#2a1408", 4.4) + line("M-8 186L92 104", "#a8682a", 2.6)
            + line("M-10 187.6L0 179.4M84 110.6L94 102.4Q98 98 96 93", "#d8dce4", 4)
            + cloth("M89 88H103Q102 97 96 97Q90 97 89 88Z", GOLD, 0.8) + oval(96, 88, 7, 2, "#e8541c", "#7a4c08", 0.8))
    smoke = ('<g filter="url(#haze)">'
             + line("M96 84C86 70 106 62 98 46C92 34 78 34 84 18C88 8 100 10 98-2", WHITE, 2.6, 0.55) + "</g>")
    right = garment("right", "M54 65C76 70 82 96 88 122C96 150 104 178 92 202C78 220 52 206 38 180L42 152L58 146"
                             "Q50 100 54 65Z", who.coat, line("M41 150L37 182", WHITE, 11),
                    ("M36 178Q70 206 100 170V224H36Z",),
                    ((58, 146, 70, 142, 82, 150), (56, 158, 66, 180, 84, 190), (62, 90, 62, 116, 70, 136)))
    left = garment("left", "M-86 128Q-72 120-56 130C-50 156-48 190-62 210C-86 222-110 202-106 176Q-100 148-86 128Z",
                   who.coat, line("M-90 130Q-72 121-54 133", WHITE, 11), ("M-64 134Q-58 190-84 220H-40V134Z",),
                   ((-80, 140, -92, 166, -92, 196), (-70, 142, -70, 172, -78, 204)))
    cards = place(gripping_hand(who, place(fan((3, 8), 34, 0.29), -3, -31, 1, -6)), -71, 124, 1.05, 6)
    return (bust(who, closed, body=body + sash + place(bow(who.trim, 30), -18, 99)) + cards + raised(left) + smoke
            + right + raised(pipe) + place(open_hand(who), 36, 165, 0.95, 7, True))


def rogue(closed):
    who = ROGUE
    stripes = line("".join(f"M{x} 50V230" for x in range(-108, 112, 7)), lighter(who.coat, 0.45), 0.4, 0.55)
    body = garment("akimbo", "M-54 65C-76 70-88 100-106 138Q-110 148-102 158L-58 206L-44 184L-74 146L-52 112Z",
                   who.coat,
                   stripes, ("M-52 96L-84 146L-50 196L-30 180Z",), ((-74, 146, -86, 142, -96, 146),
                                                                     (-74, 142, -80, 132, -88, 128)))
    body += garment("arm", "M52 65C74 70 82 100 90 128L98 170Q80 190 64 172L50 120Z", who.coat, stripes,
                    ("M56 80L72 180H40Z",))
    body += garment("coat", "M-14 52C-26 60-44 60-60 68C-54 110-50 150-52 170L-60 224H60L52 170C50 150 54 110 60 68"
                            "C44 60 26 60 14 52Z", who.coat, stripes, ("M42 62Q40 140 42 224H80V62Z",),
                    ((-4, 160, -24, 160, -44, 150), (6, 162, 24, 166, 42, 160)))
    edge = darker(who.coat, 0.6)
    body += (shape("M0 186L-14 224H14Z", "#2a2230") + line("M0 130V186L-14 224M0 186L14 224", edge, 1.1)
             + mirrored(line("M24 190L48 187", edge, 1.1)) + disc(4, 146, 3, GOLD, edge, 0.7)
             + disc(4, 170, 3, GOLD, edge, 0.7)
             + line("M4 170Q16 204 36 189", "#8a5a0c", 2.4) + line("M4 170Q16 204 36 189", GOLD, 1.2)
             + clipped("pocket", shape("M-60 80H-10V114L-60 118Z", "#000"),
                       place(card_face(10), -49, 100, 0.11, -14) + place(card_face(4), -38, 96, 0.11, 8))
             + cloth("M-49 115L-22 113V118L-49 120Z", who.coat, 0.8))
    forearm = garment("forearm", "M66 112Q78 106 90 112C98 134 106 156 102 174C96 188 72 188 66 172Q62 140 66 112Z",
                      who.coat, stripes, ("M88 110Q98 160 80 190H112V110Z",), ((68, 160, 76, 172, 90, 174),))
    cuff = cloth("M67 103Q77 99 88 103L89 114H66Z", who.trim) + disc(84, 107, 1.7, GOLD)
    card = place(fan((1,), 0, 0.29), -2, -32, 1, -4, True)
    return (bust(who, closed, body=body) + place(gripping_hand(who, card), 77, 100, 1.05, 0, True) + cuff
            + raised(forearm)
            + place(motif.sparkle("#fff3bd"), 104, 5, 0.9) + place(motif.sparkle(), 11.4, 28, 0.4))


def framed(body):
    return picture(*SIZE, shadow("cast", 1.3, 1, opacity=0.45) + blur("haze", 0.8) + place(body, *EYES_AT, SCALE))


def pictures():
    for name, who, draw in (("hostess", HOSTESS, hostess), ("gambler", GAMBLER, gambler), ("rogue", ROGUE, rogue),
                            ("dancer", DANCER, dancer)):
        yield f"figure_{name}", framed(draw(False))
        # Cut from the whole figure, so that the skin around the lids matches what it covers.
        lids = "".join(box(side * (EYE_X + 1.5) - 12.5, -9.6, 25, 17, 6, "#fff") for side in (-1, 1))
        yield f"figure_{name}_blink", framed(f'<mask id="lids">{tilted(who, lids)}</mask>'
                                             f'<g mask="url(#lids)">{draw(True)}</g>')
