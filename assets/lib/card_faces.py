"""What is painted on each of the twenty faces, in the card's own 150x228 space."""

import random

import card_motifs as motif
from card_motifs import (BLACK, BLUE, DEEP_GREEN, DEEP_RED, GOLD, GREEN, ORANGE, PALE_GOLD, PAPER, PINK, PURPLE, RED,
                         SKY, WHITE)
from inkwork import along, box, brush, darker, disc, lighter, line, place, shape
from svg import text

LETTERING = "NanumMyeongjoExtraBold"


def scatter(drawing, *spots):
    """Each spot is (x, y[, scale[, turn]])."""
    return "".join(place(drawing, *spot) for spot in spots)


def boughs(*limbs):
    """Each limb is a curve, then its thickness at both ends."""
    return "".join(brush(curve, (thick, (thick + thin) / 2, thin), BLACK) + disc(*curve[4:], thin / 2, BLACK)
                   for *curve, thick, thin in limbs)


def ribbon(color, words="", x=62, y=108, turn=7):
    outline = "M-17-62L19-64C11-26 27 14 17 62L-20 59C-9 14-25-26-17-62Z"
    body = line(outline, PAPER, 4.5) + shape(outline, color, BLACK, 1.5)
    body += shape("M-17-62Q-15-71-6-70L25-72Q19-70 19-64Z", darker(color, 0.45), BLACK, 1.2)
    body += line("M-14-57C-21-26-6 14-16 55", lighter(color, 0.4), 1.1)
    for letter, spot in zip(words, ((0, -10), (3, 28))):
        body += text(*spot, letter, 27, WHITE, LETTERING, WHITE, 0.7)
    return place(body, x, y, 1, turn)


def seal(x=31, y=196):
    return place(motif.light_seal(), x, y)


def pine_and_crane():
    return (disc(104, 50, 43, RED) + scatter(motif.cloud(), (122, 100, 0.9), (40, 150, 1.1))
            + boughs((8, 150, 26, 110, 16, 70, 10, 5))
            + scatter(motif.pine_tuft(), (20, 70, 0.85, 8), (26, 98, 0.95, -4), (10, 124, 0.85), (134, 176, 0.9, -8),
                      (20, 182, 1.1))
            + place(motif.crane(), 84, 200, 1.1)
            + scatter(motif.pine_tuft(), (126, 206, 1.1), (40, 220, 1.2), (90, 226, 1)) + seal())


def pine():
    return (boughs((84, 228, 124, 160, 108, 100, 15, 9), (108, 100, 98, 70, 112, 40, 9, 5),
                   (96, 200, 50, 190, 24, 150, 8, 4))
            + scatter(motif.pine_tuft(), (110, 44, 1.15, 4), (128, 78, 0.95), (104, 104, 1), (126, 138, 1.1, 5),
                      (22, 118, 0.9, -6), (24, 154, 1.1, -6), (116, 182, 1.2), (30, 196, 1.3), (76, 218, 1.3),
                      (132, 220, 1.1), (14, 226, 1))
            + ribbon(RED, "홍단"))


def plum_sprays(blossoms, buds):
    return (scatter(disc(0, 0, 3.8, RED, BLACK, 1) + disc(0, 3.2, 1.8, GREEN), *buds)
            + scatter(motif.plum_blossom(), *blossoms))


def plum_and_warbler():
    return (scatter(motif.cloud(), (104, 26, 1.15))
            + boughs((20, 230, 26, 190, 52, 170, 20, 13), (52, 170, 60, 140, 84, 134, 13, 9),
                     (84, 134, 120, 136, 146, 150, 9, 4), (52, 170, 96, 176, 128, 206, 8, 3),
                     (36, 186, 12, 140, 22, 52, 7, 2), (116, 138, 134, 100, 122, 48, 5, 2))
            + line("M19 100L26 92M122 64L104 50M90 186L96 210M88 136L100 152M30 200L58 206M112 192L124 166", BLACK, 2)
            + plum_sprays(((24, 142, 1.2, 10), (20, 62, 0.95, 30), (122, 62, 1.15), (130, 92, 0.85, 20),
                           (88, 182, 1.35, 15), (124, 166, 1.05, 40), (122, 204, 1.1), (58, 206, 1, 25),
                           (22, 182, 0.9, 50)),
                          ((16, 112), (26, 92), (104, 50), (96, 210), (100, 152)))
            + place(motif.warbler(), 76, 130, 1.22, 6))


def plum():
    return (boughs((40, 232, 52, 196, 92, 180, 19, 12), (92, 180, 122, 140, 108, 100, 12, 7),
                   (108, 100, 104, 56, 126, 16, 7, 2), (56, 204, 18, 170, 22, 56, 7, 2),
                   (92, 180, 120, 190, 142, 214, 7, 3), (110, 62, 92, 30, 60, 20, 4, 2))
            + line("M108 158L134 160M106 84L96 72M108 98L124 88M74 190L80 204M122 26L132 18M23 128L16 120", BLACK, 2)
            + plum_sprays(((118, 42, 1.3, 10), (84, 24, 0.95, 30), (124, 88, 1.1), (112, 134, 1.35, 20),
                           (122, 192, 1.25, 40), (24, 150, 1.2), (22, 92, 1, 15), (32, 196, 1.3, 25), (80, 204, 1.05)),
                          ((22, 56), (58, 20), (132, 18), (134, 160), (16, 120), (96, 72)))
            + ribbon(RED, "홍단", 64))


def cherry_mass(seed, spots):
    chance = random.Random(seed)
    leaves = "".join(place(motif.leaf(chance.choice((BLACK, DEEP_RED)), RED), x, y, 0.95, chance.uniform(0, 360))
                     for x, y in spots)
    return leaves + "".join(
        place(motif.cherry_blossom((PINK, "#ffdfe0", "#f78a9e")[i % 3]), x, y, chance.uniform(1.1, 1.3), 31 * i)
        for i, (x, y) in enumerate(spots))


def cherry_and_curtain():
    curtain = ""
    for i, color in enumerate((PURPLE, WHITE, RED, GOLD, GREEN, GOLD, RED, WHITE, PURPLE)):
        left, right = 3 + 16 * i, 19 + 16 * i
        top_left, top_right = (along((3, 118, 75, 146, 147, 118), step / 9)[1] for step in (i, i + 1))
        curtain += shape(f"M{left} {top_left:.1f}L{right} {top_right:.1f}Q{right + 5} 170 {right} 205"
                         f"Q{left + 8} 215 {left} 205Q{left + 5} 170 {left} {top_left:.1f}Z", color, BLACK, 1.1)
    valance = shape("M3 116Q75 144 147 116V138Q132 162 111 148Q94 170 75 153Q56 170 39 148Q18 162 3 138Z",
                    RED, BLACK, 1.4)
    valance += line("M3 134Q18 157 39 143Q56 165 75 148Q94 165 111 143Q132 157 147 134", GOLD, 1.5)
    tassel = (line("M0 0V30", BLACK, 3.4) + line("M0 0V30", GOLD, 1.8)
              + shape("M-3 32L-7 52H7L3 32Z", GOLD, BLACK, 1) + disc(0, 30, 4, RED, BLACK, 1)
              + disc(0, 0, 4.5, GOLD, BLACK, 1))
    return (box(0, 190, 150, 38, 0, BLACK) + boughs((150, 96, 80, 80, 30, 30, 9, 4), (90, 76, 50, 84, 10, 110, 5, 3))
            + cherry_mass(3, ((56, 22), (90, 20), (126, 24), (22, 56), (50, 52), (108, 48), (78, 50), (134, 60),
                              (18, 92), (46, 86), (102, 82), (74, 84), (130, 96), (60, 114), (94, 112), (28, 116)))
            + curtain + valance + line("M3 117Q75 145 147 117", BLACK, 6) + line("M3 117Q75 145 147 117", GOLD, 3.4)
            + scatter(tassel, (75, 132), (114, 127)) + seal())


def cherry():
    return (boughs((70, 230, 124, 160, 112, 20, 10, 3), (84, 206, 20, 180, 22, 70, 6, 2))
            + cherry_mass(13, ((92, 22), (126, 28), (108, 56), (132, 80), (106, 98), (128, 126), (104, 146), (22, 66),
                               (20, 104), (22, 144), (130, 170), (24, 182), (100, 188), (62, 192), (38, 212),
                               (126, 208), (82, 214)))
            + ribbon(RED, "홍단", 64, 102))


def wisteria_bower(fronds, clusters):
    return ("".join(place(motif.wisteria_cluster(rows), x, y) for x, y, rows in clusters)
            + "".join(motif.frond(curve, BLACK, pairs) for *curve, pairs in fronds)
            + boughs((0, 16, 60, 0, 150, 16, 9, 7)))


def wisteria_and_cuckoo():
    return (shape("M106 110A54 54 0 1 1 28 180C62 204 130 170 106 110Z", RED, BLACK)
            + wisteria_bower(((30, 10, 16, 60, 22, 118, 11), (80, 8, 72, 40, 78, 80, 7),
                              (124, 8, 136, 50, 128, 104, 10)), ((50, 20, 13), (103, 20, 11)))
            + place(motif.cuckoo(), 68, 150, 1.16, -8))


def wisteria():
    return (wisteria_bower(((28, 10, 14, 100, 26, 200, 18), (76, 8, 88, 110, 74, 206, 18),
                            (126, 8, 138, 90, 126, 186, 17)), ((50, 110, 14), (104, 20, 14), (103, 116, 13),
                                                               (52, 18, 8)))
            + ribbon(RED, "", 66, 104))


def blades(*curves):
    return "".join(brush(curve, (5, 8, 0), (DEEP_GREEN, GREEN, BLACK)[i % 3], BLACK, 0.8)
                   for i, curve in enumerate(curves))


def water(top):
    ripples = "".join(line(f"M{-14 * (row % 2)} {y}" + "q7-5 14 0t14 0" * 6, WHITE, 1.3)
                      for row, y in enumerate(range(top + 9, 228, 11)))
    return shape(f"M0 {top}" + "q12-6 25 0t25 0" * 3 + "V228H0Z", "#3f86d2", BLACK, 1) + ripples


def iris_and_bridge():
    def span(length):
        planks = "".join(f"M{x} -13V13" for x in range(11, length, 11))
        posts = box(10, 10, 7, 30, 1, BLACK) + box(length - 20, 10, 7, 30, 1, BLACK)
        return (posts + box(0, 12, length, 7, 0, RED, BLACK, 1.3) + box(0, -13, length, 26, 0, GOLD, BLACK, 1.4)
                + line(planks, "#7a4a10", 1))

    return (water(148)
            + blades((20, 170, 22, 100, 10, 48), (34, 170, 26, 120, 12, 96), (52, 170, 60, 90, 62, 22),
                     (70, 170, 66, 100, 80, 52), (90, 170, 92, 120, 76, 84), (112, 170, 126, 100, 138, 24),
                     (126, 170, 128, 130, 144, 100), (100, 170, 106, 110, 116, 70))
            + line("M42 170L40 80M98 170L102 46", DEEP_GREEN, 3)
            + scatter(motif.iris(), (42, 76, 1.15, -5), (102, 44, 1.15, 6), (112, 112, 0.85, 8))
            + place(span(112), 50, 142, 1, 15) + place(span(116), -4, 198, 1, -17))


def irises():
    return (water(204)
            + blades((20, 228, 24, 130, 12, 46), (34, 228, 26, 160, 8, 120), (52, 228, 40, 130, 34, 56),
                     (70, 228, 66, 190, 50, 160), (86, 228, 100, 140, 92, 70), (112, 228, 130, 140, 140, 62),
                     (126, 228, 128, 180, 144, 150), (76, 228, 84, 190, 104, 160))
            + line("M100 228L112 46M36 228L34 180M120 228L118 130", DEEP_GREEN, 3)
            + ribbon(RED, "", 62, 96)
            + scatter(motif.iris(), (112, 44, 1.15, 6), (116, 128, 1, 8), (36, 178, 1.1, -8)))


def peony_bush(x, y, size, turns):
    return (scatter(motif.lobed_leaf(), *((x, y, size * 1.55, turn) for turn in turns))
            + place(motif.peony(), x, y, size))


def peony_and_butterflies():
    return (scatter(motif.cloud(RED), (116, 18, 0.9)) + peony_bush(122, 196, 0.75, (0, -110, 60))
            + peony_bush(58, 164, 1.2, (-45, 30, 85, 150, 205, 260))
            + place(motif.butterfly(), 46, 68, 1.1, -18) + place(motif.butterfly(SKY, BLUE), 110, 70, 0.92, 24))


def peonies():
    return (boughs((90, 228, 124, 140, 110, 60, 6, 3))
            + scatter(motif.lobed_leaf(), (114, 140, 1, 40), (112, 146, 0.9, -30), (36, 130, 0.9, -35),
                      (112, 214, 1.1, 30))
            + peony_bush(112, 52, 0.85, (-50, 20, 150, 210)) + ribbon(BLUE, "청단", 60, 96)
            + peony_bush(50, 190, 0.98, (-55, 60, 110, 250)))


def clover(*stems):
    return "".join(motif.frond(curve, color, pairs, 1.1) for *curve, pairs, color in stems)


def clover_and_boar():
    return (clover((30, 160, 12, 100, 26, 56, 10, RED), (52, 150, 40, 70, 62, 24, 12, DEEP_RED),
                   (76, 150, 68, 70, 94, 22, 12, RED), (100, 150, 100, 80, 124, 28, 12, DEEP_RED),
                   (122, 150, 122, 110, 138, 76, 7, RED))
            + shape("M0 190Q70 176 150 190V228H0Z", GOLD, BLACK) + place(motif.boar(), 77, 152, 1.03, -3)
            + clover((70, 228, 44, 200, 16, 206, 6, RED), (70, 228, 100, 200, 134, 206, 7, RED)))


def bush_clover():
    return (clover((40, 228, 10, 140, 24, 56, 16, RED), (56, 228, 44, 190, 22, 176, 6, BLACK),
                   (70, 228, 60, 90, 76, 22, 19, BLACK), (84, 228, 96, 100, 108, 24, 19, RED),
                   (100, 228, 126, 150, 132, 56, 16, RED), (110, 228, 116, 200, 136, 176, 5, BLACK),
                   (60, 228, 54, 200, 52, 170, 5, RED))
            + ribbon(RED, "", 64, 104))


def pampas_hill(top):
    chance = random.Random(8)
    grass = ""
    for row, y in enumerate(range(top + 34, 250, 20)):
        for x in range(8 + 9 * (row % 2), 150, 18):
            foot = y + (x - 70) ** 2 / 260 + chance.uniform(-3, 3)
            grass += "".join(brush((x, foot, x + lean * 0.2, foot - 16, x + lean, foot - 22 + abs(lean) / 2),
                                   (0.3, 1.2, 0.2), "#a39a86") for lean in (-5, 4, 11))
    return shape(f"M0 {top + 20}Q70 {top - 22} 150 {top + 26}V228H0Z", BLACK) + grass


def pampas_and_moon():
    return box(0, 0, 150, 228, 0, RED) + disc(76, 76, 45, WHITE, BLACK, 1.3) + pampas_hill(132) + seal()


def pampas_and_geese():
    return (shape("M0 108Q50 94 80 104T150 98V170H0Z", PALE_GOLD) + pampas_hill(138)
            + place(motif.goose(), 98, 44, 1.05, 8) + place(motif.goose(), 56, 78, 1.05, 4)
            + place(motif.goose(ORANGE), 106, 116, 1, 8))


def chrysanthemum_leaves(*spots):
    return scatter(motif.lobed_leaf(DEEP_GREEN, "#7cc576"), *spots)


def chrysanthemum_and_cup():
    return (boughs((132, 190, 120, 100, 104, 50, 5, 3), (120, 130, 80, 120, 48, 84, 4, 3)) + water(176)
            + chrysanthemum_leaves((104, 60, 1.2, -70), (110, 70, 1.1, 130), (44, 90, 1.3, -150), (50, 90, 1.4, 115),
                                   (126, 160, 1, 10), (40, 76, 1, -50))
            + place(motif.chrysanthemum(), 104, 44, 1.25) + place(motif.chrysanthemum(), 44, 80, 1.2, 10)
            + place(motif.chrysanthemum(RED, ORANGE), 116, 110, 0.85) + place(motif.cup(), 64, 164, 1.2, -8))


def chrysanthemums():
    return (boughs((90, 228, 124, 140, 112, 50, 5, 3))
            + chrysanthemum_leaves((112, 70, 1.1, 150), (112, 110, 1, -20), (106, 200, 1.1, 50), (36, 160, 1.1, -25),
                                   (56, 196, 1.3, 100), (30, 112, 0.8, -20), (108, 160, 1, -120))
            + place(motif.chrysanthemum(), 110, 42, 1.15) + place(motif.chrysanthemum(RED, ORANGE), 116, 136, 0.95)
            + ribbon(BLUE, "청단", 60, 96) + place(motif.chrysanthemum(), 42, 186, 1.2))


def maple_leaves(*spots):
    colors = (RED, ORANGE, RED, GOLD, "#b01218")
    return "".join(place(motif.maple_leaf(colors[i % len(colors)]), *spot) for i, spot in enumerate(spots))


def maple_and_deer():
    return (boughs((150, 110, 124, 50, 60, 20, 8, 3)) + shape("M0 200Q70 186 150 202V228H0Z", DEEP_GREEN, BLACK)
            + maple_leaves((60, 28, 0.95, -70), (92, 24, 0.9, 20), (126, 30, 1.05, 50), (128, 68, 0.85, 110),
                           (98, 58, 0.95, -150), (122, 102, 0.95, 170), (22, 58, 0.7, -150))
            + place(motif.deer(), 72, 208, 1.08) + maple_leaves((20, 204, 0.7, -30), (76, 210, 0.55, 60)))


def maple():
    return (boughs((150, 190, 104, 120, 108, 20, 8, 3), (132, 164, 80, 200, 24, 180, 5, 2))
            + line("M120 150Q50 150 22 84M110 70Q100 30 84 24", BLACK, 2)
            + maple_leaves((118, 32, 1.1, 30), (84, 24, 0.8, -50), (110, 76, 1.1, -130), (128, 108, 0.95, 80),
                           (106, 140, 1.05, -160), (28, 184, 1.15, -100), (124, 176, 1, 120), (70, 198, 1.1, 190),
                           (26, 136, 0.95, -110), (112, 208, 0.85, 140), (24, 82, 0.95, -20))
            + ribbon(BLUE, "청단", 62, 102))


# A month's first card has its number; its second card has that number plus 100.
FACES = {
    1: pine_and_crane, 101: pine,
    2: plum_and_warbler, 102: plum,
    3: cherry_and_curtain, 103: cherry,
    4: wisteria_and_cuckoo, 104: wisteria,
    5: iris_and_bridge, 105: irises,
    6: peony_and_butterflies, 106: peonies,
    7: clover_and_boar, 107: bush_clover,
    8: pampas_and_moon, 108: pampas_and_geese,
    9: chrysanthemum_and_cup, 109: chrysanthemums,
    10: maple_and_deer, 110: maple,
}
