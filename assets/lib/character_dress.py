"""Clothes, in the head's space. A dress is what is drawn over a plain torso and neck: collars, lapels and ties."""

import card_motifs as motif
from character_faces import GOLD, WHITE, contour, shade
from inkwork import along, darker, disc, lighter, line, mirrored, place, shape


def cloth(path, color, width=1.1):
    return shape(path, color, darker(color, 0.6), width)


def torso(who):
    outline = "M-13 52C-24 60-46 60-57 70C-67 80-70 104-72 130H72C70 104 67 80 57 70C46 60 24 60 13 52Z"
    body = (cloth(outline, who.coat) + shape("M44 64Q68 70 71 130H48Q56 92 44 64Z", darker(who.coat), opacity=0.5)
            + line("M-26 62Q-50 64-57 75", lighter(who.coat), 1.8, 0.7)
            + mirrored(line("M50 88Q48 106 50 130", darker(who.coat, 0.5), 1)))
    return f'<g transform="scale({0.86 if who.woman else 1.08} 1)">{body}</g>'


def neck(who):
    half = 10.5 if who.woman else 14
    return (shape(f"M{-half} 26V50L-16 56Q-14 78 0 85Q14 78 16 56L{half} 50V26Z", who.skin, contour(who.skin), 1)
            + shape(f"M{-half} 30V45Q0 58 {half} 54V30Z", shade(who.skin)))


def crossed_collar(who):
    """The wearer's left lapel lies over the right, each edged with a white strip."""
    under = cloth("M-13 47L-24 56Q-16 76 0 88L9 74Q-8 64-13 47Z", who.trim) + cloth("M-13 47L-17 51Q-11 69 5 79L8 73"
                                                                                   "Q-8 64-13 47Z", WHITE, 0.6)
    over = (cloth("M13 47L25 56Q14 84-14 102L-23 91Q6 74 13 47Z", who.trim)
            + cloth("M13 47L17.4 51Q9 76-13 90L-16 86Q6 72 13 47Z", WHITE, 0.6))
    return under + over


def hanbok(who):
    return crossed_collar(who) + place(bow(who.trim), -16, 97)


def bow(color, length=46):
    return (cloth(f"M-2 0Q-10 {length / 2} -9 {length}L1 {length + 2}Q-1 {length / 2} 3 0Z", darker(color, 0.15))
            + cloth(f"M0 0Q6 {length / 2} 3 {length * 0.8}L13 {length * 0.78}Q13 {length / 3} 5-1Z", color)
            + cloth("M0-3Q16-11 28-5L26 4Q14 6 0 3Z", color) + line("M5 0L20-1", darker(color, 0.5), 0.8)
            + cloth("M-4-5H5L6 5H-4Z", lighter(color, 0.12)))


def waistcoat(who):
    return mirrored(cloth("M24 57L46 63Q42 92 52 130H0V104Q18 84 24 57Z", darker(who.trim, 0.1))) + crossed_collar(
        who._replace(trim=who.coat))


def robe(who):
    crest = place(motif.chrysanthemum(GOLD, motif.ORANGE), 0, 0, 0.55)
    return (crossed_collar(who._replace(trim=WHITE)) + mirrored(place(crest, 50, 80))
            + cloth("M-20 52Q-18 74 0 74Q18 74 20 52L29 58Q27 84 0 84Q-27 84-29 58Z", who.trim)
            + shape("M-26 76Q0 92 26 76V112H-26Z", who.coat) + place(crest, 0, 104, 1.4))


def _lapels(color):
    return mirrored(cloth("M15 50L29 59L35 77L27 79L31 86L0 132L1 112Q15 82 15 50Z", lighter(color, 0.1)))


def suit(who):
    return (shape("M-15 54L0 66L15 54L17 80L0 120L-17 80Z", WHITE) + cloth("M-3 71H3L7 106L0 120L-7 106Z", who.trim)
            + cloth("M-5 63H5L3 72H-3Z", who.trim) + mirrored(cloth("M14 48L0 63L9 73L19 56Z", WHITE, 0.7))
            + _lapels(who.coat))


def bow_tie(who):
    return (shape("M-15 54L0 62L15 54L20 80L0 124L-20 80Z", WHITE) + _lapels(who.coat)
            + mirrored(cloth("M12 48L0 61L9 68L18 56Z", WHITE, 0.7) + cloth("M0 64L13 57V72Z", who.trim))
            + disc(0, 64, 3, who.trim, darker(who.trim, 0.6), 0.8) + disc(0, 81, 1.3, "#222"))


def _necklace(color, size, depth):
    return "".join(disc(*along((-13, 55, 0, depth, 13, 55), i / 10)[:2], size, color, darker(color, 0.45), 0.5)
                   for i in range(11))


def open_shirt(who):
    return (cloth("M-17 58L0 84L17 58L19 82L0 122L-19 82Z", who.trim) + _necklace(GOLD, 1.8, 86) + _lapels(who.coat)
            + mirrored(cloth("M14 47L22 53L33 76L16 72L1 85Q13 66 14 47Z", who.trim)) + disc(0, 95, 1.3, WHITE))


def blouse(who):
    flowers = "".join(place(motif.plum_blossom(who.trim, darker(who.coat)), x, y, 0.5, x)
                      for x, y in ((-42, 76), (40, 74), (-26, 92), (30, 94), (-50, 100), (52, 102), (0, 104)))
    collar = mirrored(cloth("M12 51L25 58Q30 80 12 78L0 86Q13 68 12 51Z", WHITE, 0.8))
    return flowers + _necklace(WHITE, 2.1, 80) + collar


def fur_stole(who):
    fur = "M13 52Q24 46 31 54Q44 50 49 60Q63 62 61 74Q70 86 58 94Q56 108 42 106Q32 120 20 110Q6 112 6 98Q18 76 13 52Z"
    return (_necklace("#bfe6ff", 1.9, 78) + shape("M0 67L4 73L0 80L-4 73Z", "#e0243c", GOLD, 1)
            + mirrored(cloth(fur, who.trim, 0.8) + line("M28 62L33 68M42 68L48 73M26 80L31 87M42 84L47 91",
                                                        darker(who.trim, 0.25), 1)))


def tracksuit(who):
    return (mirrored(line("M24 62Q42 63 49 73Q55 84 56 110", who.trim, 3.4)
                     + cloth("M11 46L22 51L23 66L0 86Q2 68 9 60Z", lighter(who.coat, 0.12)))
            + line("M0 84V130", who.trim, 1.8))
