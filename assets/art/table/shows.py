"""The jackpot, the best hand of all, and a draw."""

from flower_cards import card_face
from motifs import (GILT, LACQUER, OUTLINE, RUBY, TIMBER, TRIM, bloom, box_path, circle, cloud, coin, coin_pile,
                    drawing, ellipse, fade, glow, gold_text, mirrored, path, place, plate, rect, ribbon, shadowed,
                    solid, sparkle)
from table_motifs import FIRE, ICE, brushed


def counter(lit):
    bulbs = "".join(circle(x, y, 2.2, "#fffbe0" if lit else "#8a6420") + (glow(x, y, 7, "#ffe070", .9) if lit else "")
                    for x in range(28, 390, 20) for y in (8.5, 51.5))
    return drawing(416, 60, shadowed(plate(4, 3, 408, 54, RUBY if lit else LACQUER, 18, 1.5)) + bulbs
                   + rect(150, 14, 246, 32, "#0c0402", 10, "#8a5a1c", 1, opacity=.85))


def counter_title(count, lit):
    return drawing(130, 40, gold_text(65, 28, f"{count}장 잭팟", 24, fill=FIRE if lit else fade("#f0dcb0", "#b08c50")))


def chest(lid, turn=0):
    """lid is how far it is open, from 0 to 1."""
    bands = mirrored(0, rect(-58, 0, 14, 62, TRIM, 1, OUTLINE))
    box = solid(box_path(-76, 0, 152, 62, 6), TIMBER) + bands + rect(-78, -3, 156, 10, TRIM, 3, OUTLINE)
    top = (solid("M-76 0V-18Q-76-50-44-50H44Q76-50 76-18V0Z", fade("#5a1410", "#260806") if lid else RUBY)
           + mirrored(0, path("M-58 0V-47L-44-50V0Z", TRIM, OUTLINE)))
    heap = ((-52, 4), (52, 5), (-28, 14), (28, 16), (0, 24), (-10, 4), (16, 3))
    gold = glow(0, -14, 110 * lid) + "".join(coin(x, -4 - lid * rise, 15, x) for x, rise in heap) if lid else ""
    lock = solid(box_path(-13, -6, 26, 30, 6), GILT, weight=2) + circle(0, 7, 4, OUTLINE)
    return drawing(240, 220, shadowed(place(120, 124, place(0, -24 * lid, top) + gold + box + lock, turn=turn), 4, 4))


def bright38():
    cards = "".join(place(x, 330, place(-75, -228, card_face(card)), 1.3, turn)
                    for x, card, turn in ((214, 3, -11), (426, 8, 11)))
    return drawing(640, 480, shadowed(mirrored(320, cloud(96, 318, 180, flip=True)) + cards, 6, 6)
                   + shadowed(ribbon(320, 384, 470, 92), 4, 4) + brushed(320, 378, "삼팔광땡", 156, fill=FIRE)
                   + sparkle(96, 70, 26) + sparkle(552, 110, 20))


def jackpot_win():
    piles = coin_pile(190, 150, 150) + coin_pile(450, 150, 150) + coin_pile(320, 108, 200)
    return drawing(640, 460, shadowed(piles + mirrored(320, cloud(100, 214, 170, flip=True))
                                      + ribbon(320, 258, 480, 96), 5, 5)
                   + brushed(320, 250, "잭팟 당첨", 148, fill=FIRE) + shadowed(plate(80, 330, 480, 76, LACQUER, 38, 3))
                   + sparkle(130, 70, 26) + sparkle(520, 90, 20))


def pictures():
    for suffix, lit in (("", False), ("_on", True)):
        yield f"ingame_img_bg1{suffix}", counter(lit)
        for count in (2, 3):
            yield f"ingame_txt_jackpot{count}{suffix}", counter_title(count, lit)
    for frame, pose in enumerate(((0, 0), (0, 4), (.5, -2), (1, 0)), 1):
        yield f"ingame_img_chest{frame}", chest(*pose)
    yield "ingame_txt_jackpot_open", drawing(340, 90, shadowed(ribbon(170, 42, 260, 54))
                                             + gold_text(170, 55, "잭팟 오픈!", 38, fill=FIRE))
    yield "ingame_img_jackpot_win", jackpot_win()
    yield "ingame_img_38", bright38()

    yield "ingame_txt_draw", drawing(480, 130, brushed(240, 66, "무승부", 88, fill=ICE))
    yield "ingame_txt_94re", drawing(480, 130, brushed(240, 66, "구사 재경기", 84))
    yield "ingame_img_spotlight", drawing(520, 290, ellipse(260, 145, 260, 145, bloom(
        (0, "#ffd878", .62), (.55, "#ffc050", .4), (.8, "#ffa838", .14), (1, "#ffa838", 0))))
