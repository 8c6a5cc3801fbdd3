"""The table's buttons, betting labels and signs."""

from pathlib import Path

from flower_cards import card_back, card_face
from motifs import (GILT, GLOSS, IVORY, LACQUER, OUTLINE, RUBY, TRIM, blossom, circle, disc_path, drawing, ellipse,
                    fade, gold_text, line, mirrored, place, plate, rect, shadowed, solid)
from svg import GOLD
from table_motifs import FIRE, HUES, WHITE_INK, korean_amount, tablet, word

BETS = {"check": ("체크", "teal"), "pping": ("삥", "blue"), "tadang": ("따당", "violet"), "half": ("하프", "red"),
        "quarter": ("쿼터", "orange"), "call": ("콜", "green"), "die": ("다이", "slate")}
# These print their amount under the word while they are lit.
PRICED = ("half", "quarter")


def bet_button(words, hue, priced=False):
    """A priced face has room under the word for the amount; without one it looks like any other."""
    flower = blossom(26, 30 if priced else 42, 8, GILT, HUES[hue][3])
    body = tablet(2, 2, 202, 80, hue, 14, 3) + place(0, 0, mirrored(103, flower), opacity=.75)
    if priced:
        return drawing(206, 86, body + word(103, 28, words, 32, HUES[hue][3])
                       + rect(11, 50, 184, 24, "#000", 8, opacity=.45))
    return drawing(206, 86, body + word(103, 42, words, 38, HUES[hue][3]))


def reservation(words, hue):
    return drawing(206, 86, tablet(2, 2, 202, 80, "wood", 14, 3) + rect(22, 25, 34, 34, IVORY, 7, OUTLINE, 2)
                   + word(128, 34, words, 30, fill=fade("#fff", HUES[hue][0]))
                   + word(128, 63, "예약", 16, fill="#d8c098"))


def bet_label(words, hue, resting=False, fill=WHITE_INK):
    dimmer = rect(3, 3, 110, 44, "#000", 22, opacity=.34) if resting else ""
    return drawing(116, 52, tablet(3, 3, 110, 44, hue, 22, 2) + dimmer
                   + word(58, 25, words, 26, HUES[hue][3], "#e4d8c0" if resting else fill))


def bar_button(emblem, words, hue="wood"):
    """The emblem is drawn about the origin, some 28 wide."""
    return drawing(120, 56, tablet(2, 3, 116, 48, hue, 12, 2) + place(27, 27, emblem)
                   + word(78, 27, words, 18, HUES[hue][3]))


def round_button(emblem, words, face=LACQUER):
    return drawing(84, 88, shadowed(solid(disc_path(42, 38, 34), TRIM, weight=2.6, depth=1.2))
                   + circle(42, 38, 29.5, face, OUTLINE, 1.4) + ellipse(42, 24, 21, 12, GLOSS, opacity=.3)
                   + place(42, 35, emblem) + word(42, 73, words, 18))


def gilt(outline):
    return solid(outline, GILT, weight=2, depth=.7)


def corners(outward):
    arrow = gilt("M13-11H3L6-8L1-3L4 0L9-5L13-1Z" if outward else "M1 1H11L8-2L13-7L9-11L4-6L1-9Z")
    return arrow + place(0, 0, arrow, turn=180)


def scroll():
    return (rect(-14, -15, 28, 30, IVORY, 1, OUTLINE) + line("M-8-7H8M-8 0H8M-8 7H3", "#a8241c", 2.4)
            + rect(-18, -20, 36, 6, TRIM, 3, OUTLINE) + rect(-18, 14, 36, 6, TRIM, 3, OUTLINE))


def phrase_tab(words, chosen):
    face = fade("#ffe68a", "#eda016") if chosen else fade("#633519", "#381b0d")
    return drawing(134, 38, rect(1, 1, 132, 36, face, 9, OUTLINE if chosen else "#96612e")
                   + word(67, 19, words, 18, "none", "#2b1305" if chosen else "#c4ad8c"))


def game_mark(count):
    hand = "".join(place(34 + 11 * (index - (count - 1) / 2), 52, place(-75, -228, card, 1), .185,
                         16 * (index - (count - 1) / 2))
                   for index, card in enumerate([card_back(), card_face(3), card_face(8)][-count:]))
    return drawing(188, 62, plate(22, 10, 164, 44, LACQUER, 12, 1.5) + shadowed(hand)
                   + gold_text(124, 40, f"{count}장 다로브", 21))


def seed_sign(amount=""):
    return drawing(176, 46, plate(1, 1, 174, 44, LACQUER, 12, 1.5) + word(36, 23, "기본", 17, fill="#c4ad8c")
                   + gold_text(114, 31, amount, 22))


def pot():
    return drawing(284, 80, rect(2, 2, 280, 76, "#04100a", 16, GOLD + "90", 1.6, fill_opacity=.62)
                   + line("M18 42H266", GOLD, 1, opacity=.25) + word(18, 23, "총액", 20, fill=GILT, anchor="start")
                   + word(18, 58, "콜", 18, fill="#d8c8a8", anchor="start"))


def pictures():
    for name, (words, hue) in BETS.items():
        yield f"ingame_btn_bet_{name}", bet_button(words, hue)
        if name in PRICED:
            yield f"ingame_btn_bet_{name}_priced", bet_button(words, hue, priced=True)
        yield f"ingame_img_bet_{name}", bet_label(words, hue)
        yield f"ingame_img_bet_{name}_off", bet_label(words, hue, resting=True)
    yield "ingame_img_bet_allin", bet_label("올인", "red", fill=FIRE)
    for name in ("die", "call", "half"):
        yield f"ingame_btn_resv_{name}", reservation(*BETS[name])

    door = gilt("M-13-14H3V-9H-8V9H3V14H-13Z") + gilt("M-3-3H6V-8L15 0L6 8V3H-3Z")
    yield "ingame_btn_exit", bar_button(door, "나가기")
    yield "ingame_btn_exit_re", bar_button(door, "예약됨", "red")
    swap = gilt("M-12-9H4V-14L14-6.5L4 1V-4H-12Z")
    yield "ingame_btn_roomchange", bar_button(swap + place(0, 0, swap, turn=180), "방이동")
    yield "ingame_btn_ratio_full", bar_button(corners(False), "꽉 차게")
    yield "ingame_btn_ratio_normal", bar_button(corners(True), "16 : 9")

    speech = (solid("M-9-15H9Q20-15 20-4Q20 8 9 8H0L-11 17L-9 8Q-20 8-20-4Q-20-15-9-15Z", IVORY, weight=2.4, depth=.8)
              + "".join(circle(x, -3.5, 2.8, "#8a4f08") for x in (-9, 0, 9)))
    yield "ingame_btn_chat", round_button(speech, "채팅")
    boot = (solid("M-14-17H1V-2L15 3Q20 5 20 12H-14Z", RUBY, weight=2.4, depth=.8)
            + rect(-15, 11, 36, 5, IVORY, 2, OUTLINE))
    yield "ingame_btn_kick", round_button(place(-2, 0, boot, .92, -22), "강퇴")
    yield "ingame_btn_jokbo_on", round_button(scroll(), "족보")
    yield "ingame_btn_jokbo_off", round_button(scroll(), "닫기", RUBY)

    yield "ingame_img_chat", drawing(408, 188, plate(1, 1, 406, 186, LACQUER, 12, 1.5))
    for name, words in (("phrase", "인사 · 감정"), ("phrase2", "승부")):
        yield f"ingame_btn_{name}", phrase_tab(words, True)
        yield f"ingame_btn_{name}_off", phrase_tab(words, False)

    for count in (2, 3):
        yield f"ingame_img_mark_{count}darov", game_mark(count)
    yield "ingame_txt_seed", seed_sign()
    for amount in Path(__file__).with_name("seed_money.txt").read_text().split():
        yield f"ingame_txt_seed{amount}", seed_sign(korean_amount(int(amount)))
    yield "ingame_img_pot", pot()
    yield "ingame_img_gauge", drawing(300, 12, rect(0, 0, 300, 12,
                                                    fade("#e8301c", "#ffc028", "#7ce060", towards=(1, 0)), 6)
                                      + rect(4, 1.5, 292, 4, GLOSS, 2))
