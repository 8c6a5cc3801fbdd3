"""A seat's panel with its rank frames, and the marks that a hand puts on it."""

from motifs import (GILT, GLOSS, IVORY, LACQUER, OUTLINE, RUBY, SILVER, TRIM, blurred, box_path, circle,
                    disc_path, drawing, ellipse, fade, fret_corner, line, mirrored, path, place, plate, rect,
                    ribbon, shadowed, solid, sparkle)
from table_motifs import FIRE, HUES, brushed, enamel, tablet, word

BRONZE = fade("#f6c08c", (.45, "#c47838"), (1, "#743a14"))
RANKS = 10


def panel(fill, width=158):
    return drawing(width + 8, 174, blurred(rect(5, 8, width - 2, 163, "#000", 13, opacity=.6), 2)
                   + plate(4, 4, width, 166, fill, 13, 1.5)
                   + mirrored(width / 2 + 4, fret_corner(12, 12, 13, "#b98428", 1))
                   + rect(12, 137, width - 16, 25, "#000", 8, opacity=.5))


def frame(metal, ornament=""):
    rim = box_path(-46, -46, 92, 92, 8) + box_path(-41, -41, 82, 82, 4)
    return drawing(124, 112, place(62, 56, solid(rim, metal, weight=2, depth=.8) + ornament))


def rank_frame(rank, high):
    metal = (GILT, SILVER, BRONZE)[rank - 1] if rank <= 3 else enamel("violet" if high else "teal")
    wing = solid("M-45 30Q-60 14-59-14Q-54-6-51-6Q-55-18-53-30Q-49-20-45-19Z", metal, weight=1.6, depth=.7)
    crown = solid("M-14-42L-17-53L-8-48L0-55L8-48L17-53L14-42Z", metal, weight=1.6, depth=.7)
    shield = (solid("M-13-12H13V2Q13 11 0 16Q-13 11-13 2Z", RUBY if high else enamel("blue"), weight=2, depth=.8)
              + word(0, 0, rank, 15))
    return frame(metal, (mirrored(0, wing) + crown if high else "") + place(-41, 33, shield))


def bubble(hue):
    shape = "M26 4H66Q82 4 82 20V32Q82 48 66 48H26Q12 48 12 34L2 26L12 20Q12 4 26 4Z"
    return drawing(116, 56, shadowed(path(shape, enamel(hue), "#fff8e4", 2.4, transform="translate(-1 1)")
                                     + rect(18, 9, 56, 14, GLOSS, 7, opacity=.5)))


def dots(raised):
    return drawing(56, 30, "".join(circle(15 + 15 * dot, 12 if dot == raised else 16, 5, "#fff",
                                          opacity=1 if dot == raised else .6) for dot in range(3)))


def sandwatch():
    glass = "M-8-11H8Q8-3 2 0Q8 3 8 11H-8Q-8 3-2 0Q-8-3-8-11Z"
    return drawing(32, 32, place(16, 16, path(glass, "#cfe8f055", "#e8f6fa", 1.2)
                                 + path("M-5-5H5L0 0ZM-7 10Q0 2 7 10Z", GILT)
                                 + rect(-10, -14, 20, 3.5, TRIM, 1.5) + rect(-10, 10.5, 20, 3.5, TRIM, 1.5)))


def tag(width, height, hue, words, size):
    return drawing(width, height, tablet(1, 1, width - 2, height - 4, hue, 9, 1.5)
                   + word(width / 2, height / 2 - 1, words, size, HUES[hue][3]))


def seal(hue, words):
    return drawing(150, 76, shadowed(ribbon(75, 34, 104, 38, enamel(hue))) + word(75, 34, words, 23, HUES[hue][3]))


def winner():
    leaf = path("M0 0Q-9-4-12-14Q-1-12 0 0Z", GILT, OUTLINE, .8)
    laurel = "".join(place(x, y, leaf, 1.05, turn) for x, y, turn in
                     ((54, 50, -62), (43, 48, -38), (34, 43, -14), (28, 35, 12), (27, 26, 40)))
    return drawing(192, 90, tablet(2, 12, 188, 74, "red", 12, 3) + mirrored(96, laurel) + brushed(96, 30, "승리", 62)
                   + rect(10, 55, 172, 26, "#000", 8, opacity=.65) + sparkle(172, 14, 11))


def bonus(words):
    return drawing(184, 78, tablet(2, 2, 180, 72, "violet", 11, 2) + word(92, 23, words, 23, HUES["violet"][3], FIRE)
                   + rect(9, 45, 166, 25, "#000", 7, opacity=.6))


def bankrupt():
    stamp = (rect(-74, -32, 148, 64, "#2a0606", 9, "#ff4a38", 4, opacity=.92)
             + rect(-68, -26, 136, 52, "none", 5, "#ff4a38", 1.4)
             + word(0, 0, "올인", 40, "#2a0606", fade("#ff9a80", "#f02c1c")))
    return drawing(176, 100, shadowed(place(88, 48, stamp, turn=-9)))


def all_in():
    flames = "".join(path(f"M{x - 11} 22Q{x - 12} 10 {x + 2} {top}Q{x + 1} 10 {x + 11} 22Z", FIRE)
                     for x, top in ((22, 5), (40, 0), (58, 4), (75, -1), (92, 4), (110, 0), (128, 5)))
    return drawing(150, 48, place(0, 1, flames) + tablet(6, 14, 138, 30, "red", 8, 1.5)
                   + word(75, 29, "ALL IN", 20, fill=FIRE))


def balloon(right):
    shape = "M18 2H62Q78 2 78 18V22Q78 38 62 38H38L24 46L25 38H18Q2 38 2 22V18Q2 2 18 2Z"
    body = path(shape, IVORY, "#5a3410", 2, transform="matrix(-1 0 0 1 80 0)" if right else None)
    return drawing(80, 47, body, (20, 18, 40, 27) if right else (40, 18, 20, 27))


def pictures():
    yield "ingame_img_seat", panel(fade("#45220f", "#1a0b05"))
    # Wide enough for the longest nickname at a size that reads.
    yield "ingame_img_seat_own", panel(fade("#74200f", "#2a0a06"), 208)
    yield "ingame_img_picborder", frame(TRIM)
    for rank in range(1, RANKS + 1):
        yield f"ingame_img_rank{rank}", rank_frame(rank, False)
        yield f"ingame_img_highrank{rank}", rank_frame(rank, True)

    yield "ingame_icon_boss", drawing(44, 44, shadowed(solid(disc_path(22, 21, 18), GILT, weight=2.4, depth=1))
                                      + circle(22, 21, 14.5, RUBY, OUTLINE, 1) + word(22, 21, "선", 19, "#5e0a0a"))
    yield "ingame_img_timer", drawing(80, 80, circle(40, 40, 38, "#1a0806", opacity=.85)
                                      + circle(40, 40, 35, "none", OUTLINE, 8)
                                      + circle(40, 40, 35, "none", FIRE, 5)
                                      + ellipse(40, 24, 22, 12, GLOSS, opacity=.25))
    yield "ingame_icon_sandwatch", sandwatch()
    for hue in ("blue", "orange"):
        yield f"ingame_icon_bubble_{hue}", bubble(hue)
    for step in range(3):
        yield f"ingame_icon_ani{step + 1}", dots(step)
    yield "ingame_icon_mark", drawing(56, 36, line("M18 18L27 27L42 8", "#5a2202", 9)
                                      + line("M18 18L27 27L42 8", "#fff", 5.5))

    yield "ingame_img_kick", tag(92, 30, "red", "강퇴 예약", 16)
    yield "ingame_txt_freecharge", tag(120, 36, "green", "무료충전", 20)
    yield "ingame_img_side", tag(84, 30, "teal", "사이드", 17)
    yield "ingame_img_allin_betting", all_in()
    yield "ingame_img_allin", bankrupt()
    yield "ingame_img_winner", winner()
    yield "ingame_img_daengbg", bonus("땡값")
    yield "ingame_img_ad", bonus("올인 · 땡값")
    yield "ingame_img_enter", seal("green", "참가")
    yield "ingame_img_enter_no", seal("slate", "불참")
    yield "ingame_img_selecting", seal("blue", "선택중")
    yield "ingame_img_balloon_left", balloon(False)
    yield "ingame_img_balloon_right", balloon(True)
    yield "ingame_img_best", drawing(64, 40, shadowed(solid(box_path(4, 5, 56, 28, 14), RUBY, "#ffe9b8", 3, .8))
                                     + word(32, 19, "추천", 17, "#5e0a0a"))
    yield "ingame_img_shade", drawing(166, 174, blurred(rect(6, 6, 154, 162, "#000", 16, opacity=.5), 2.5))
