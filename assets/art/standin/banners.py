"""The banners and the daily notice that the stand-in server's pages serve."""

from flower_cards import HEIGHT, WIDTH, card_face
from motifs import (GILT, IVORY, OUTLINE, TRIM, around, bloom, cloud, coin, coin_pile, diamond, drawing, fade,
                    fret_corner, glow, gold_text, in_corners, lantern, path, place, plum_branch, rect, ribbon,
                    shadowed, sparkle, star_chip)
from svg import BRUSH, CREAM, GOLD, text

BANNER = 440, 160
NOTICE = 760, 480


def rays(x, y, color, opacity):
    return place(x, y, around(18, path("M0 0L-52-620H52Z", color)), opacity=opacity)


def card(number, x, y, scale, turn):
    return shadowed(place(x, y, place(-WIDTH / 2, -HEIGHT / 2, card_face(number)), scale, turn), 3, 3)


def frame(width, height, ornament):
    return (rect(1.5, 1.5, width - 3, height - 3, "none", 0, TRIM, 3)
            + in_corners(width, height, fret_corner(8, 8, ornament, GOLD, 1.1)))


def banner(colors, kicker, title, promise, subject):
    """The bottom centre stays clear for the lobby's page dots."""
    ground = rect(0, 0, *BANNER, bloom(*colors, centre=(.78, .5), radius=.85)) + rays(345, 82, "#fff", .06)
    words = (text(144, 35, kicker, 16, GOLD, outline=OUTLINE, outline_width=3)
             + shadowed(gold_text(144, 91, title, 56, BRUSH, thicken=2.2), 2, 2)
             + text(144, 126, promise, 18, CREAM, outline=OUTLINE))
    return drawing(*BANNER, ground + glow(345, 82, 125) + subject + words + frame(*BANNER, 13))


def welcome():
    riches = (shadowed(coin_pile(348, 80, 128), 3, 3) + shadowed(diamond(296, 116, 46))
              + shadowed(star_chip(400, 118, 21)) + coin(404, 42, 12, 20) + sparkle(292, 46, 11))
    return banner(("#d8402a", (.5, "#8e1612"), (1, "#3c0808")), "처음 오신 분께", "가입 축하 선물",
                  "수신함에서 60억금을 받으세요", riches)


def jackpot():
    brights = (card(3, 322, 82, .5, -12) + card(8, 372, 82, .5, 11) + coin(284, 128, 13, -15) + coin(410, 128, 11, 25)
               + sparkle(282, 36, 12) + sparkle(416, 40, 8))
    return banner(("#2f9a62", (.5, "#14543a"), (1, "#06200f")), "판마다 쌓이는 큰 상금", "잭팟을 잡아라",
                  "오늘의 주인공은 바로 당신", brights)


def jewels():
    gems = (shadowed(diamond(346, 78, 122), 3, 3) + shadowed(star_chip(290, 120, 18) + star_chip(402, 118, 15))
            + sparkle(312, 42, 15) + sparkle(404, 46, 9) + sparkle(372, 96, 7))
    return banner(("#4a62d8", (.5, "#232a7a"), (1, "#0c0c2c")), "30분마다 무료 채굴", "보석 캐기",
                  "다이아몬드 하나에 100억금", gems)


def notice():
    width, height = NOTICE
    night = rect(0, 0, width, height, bloom("#7a2418", (.55, "#3c120c"), (1, "#170706"), centre=(.5, .5), radius=.75))
    garden = (plum_branch(0, 330, 190, -38, "#5a2c12", "#ffd3dc", "#d8344c", 4)
              + plum_branch(width, 330, 190, -142, "#5a2c12", "#ffd3dc", "#d8344c", 9)
              + lantern(78, 92, 84) + lantern(width - 78, 92, 84))
    hand = (card(1, 290, 274, .68, -15) + card(8, 470, 274, .68, 15) + card(3, 380, 262, .72, 0)
            + shadowed(coin_pile(206, 322, 96) + coin_pile(556, 322, 96), 3, 3)
            + cloud(290, 356, 120, IVORY, "#7a4208", True) + cloud(472, 356, 120, IVORY, "#7a4208"))
    words = (ribbon(380, 52, 250, 38) + text(380, 60, "오늘도 반갑습니다", 22, CREAM)
             + shadowed(gold_text(380, 156, "매일매일 출석 선물", 92, BRUSH, GILT, thicken=3), 3, 3)
             + rect(3, 390, width - 6, 66, fade((0, "#000", 0), (.5, "#000", .6), (1, "#000", 0), towards=(1, 0)))
             + text(380, 418, "접속만 해도 금과 스타칩, 7일째에는 다이아까지!", 24, GOLD)
             + text(380, 445, "선물은 수신함에서 7일 동안 기다립니다", 17, CREAM))
    return drawing(width, height, night + rays(380, 270, GOLD, .06) + glow(380, 270, 250) + garden + hand + words
                   + sparkle(214, 216, 15) + sparkle(552, 228, 11) + frame(width, height, 24))


def pictures():
    for number, make in enumerate((welcome, jackpot, jewels), 1):
        yield f"standin_banner_{number}", make()
    yield "standin_notice_1", notice()
