"""What can be owned, as the shop and the own room show it: card backs, avatars and passes, and the panel behind them."""

from characters import AVATARS, bust
from flower_cards import HEIGHT, WIDTH, card_back
from inkwork import darker, lighter
from motifs import (AZURE, GILT, IVORY, JADE, OUTLINE, RUBY, SILVER, TRIM, around, bloom, box_path, circle, clipped,
                    disc_path, drawing, fade, fret_corner, gold_text, in_corners, mirrored, path, place, plate, rect,
                    ribbon, shadowed, solid, sparkle, star_path)
from svg import GOLD_LIGHT

SIDE = 180
PANELS = {"": ("#1d6e4b", "#0a2c1d"), "_blue": ("#24559c", "#0c1c44"), "_red": ("#a3241c", "#460a0c"),
          "_violet": ("#56308e", "#1e0e3c")}


def card_pair(number):
    def card(x, y, turn, prefix):
        return shadowed(place(x, y, place(-WIDTH / 2, -HEIGHT / 2, card_back(number, prefix)), .66, turn), 2.5, 2)

    return card(72, 88, -12, "under") + card(106, 90, 8, "over")


def portrait(who):
    ground = bloom(lighter(who.ground, .4), who.ground, darker(who.ground, .4), centre=(.5, .42), radius=.7)
    rays = place(90, 86, around(20, path("M0 0L-7-90H7Z", GOLD_LIGHT, opacity=.2)))
    inside = circle(90, 88, 76, ground) + rays + place(90, 92 if who.hat else 84, bust(who), .88 if who.hat else .98)
    return shadowed(clipped(circle(90, 88, 76, "#000"), inside)
                    + solid(disc_path(90, 88, 82) + disc_path(90, 88, 74), GILT, weight=2.4)
                    + place(90, 88, around(4, place(55, 55, circle(0, 0, 5, RUBY, OUTLINE, 1)))), 2, 2)


def crown(metal, gem):
    pearls = "".join(solid(disc_path(x, y, 4), IVORY, weight=2.2, depth=1) for x, y in ((-28, -16), (0, -28), (28, -16)))
    return (solid("M-22 10L-28-16L-12-3L0-27L12-3L28-16L22 10Z", metal) + solid(box_path(-24, 8, 48, 9, 3), metal)
            + pearls + path("M0-9L5-2L0 5L-5-2Z", gem, OUTLINE, 1))


def crest(letters, metal, field, gem, feathers):
    wing = "".join(place(62, 112, solid("M0 0Q-30 8-54-14Q-22-18 0-8Z", metal, weight=2.4, depth=1), 1 - i * .04,
                         62 - i * 19) for i in range(feathers))
    shield = "M90 50Q112 60 134 57V108Q134 148 90 172Q46 148 46 108V57Q68 60 90 50Z"
    inner = place(90 * .14, 110 * .14, path(shield, field, OUTLINE), .86)
    return shadowed(mirrored(90, wing) + solid(shield, metal) + inner + solid(star_path(90, 77, 11), metal, weight=2)
                    + place(90, 37, crown(metal, gem)) + ribbon(90, 112, 112, 38, field)
                    + gold_text(90, 124, letters, 33, fill=metal) + circle(90, 148, 6, gem, OUTLINE, 1)
                    + sparkle(126, 24, 10), 2, 2)


def panel(light, dark):
    return (rect(1, 4, 218, 296, "#000", 14, opacity=.4)
            + plate(1, 1, 218, 296, fade(light, dark), 13, 2.5)
            + rect(6.5, 6.5, 207, 285, "none", 8, "#000", 3, opacity=.22)
            + rect(10, 10, 200, 278, "none", 2, TRIM, .9, opacity=.35)
            + in_corners(220, 298, fret_corner(10, 10, 15, "#c8962e", 1.1)))


def pictures():
    for number in range(8, 21):
        yield f"shop_img_pae{number}", drawing(SIDE, SIDE, card_pair(number))
    for number in range(18, 23):
        yield f"shop_img_avatar{number}", drawing(SIDE, SIDE, portrait(AVATARS[number]))
    yield "myroom_icon_vip", drawing(SIDE, SIDE, crest("VIP", SILVER, AZURE, RUBY, 4))
    yield "myroom_icon_rvip", drawing(SIDE, SIDE, crest("RVIP", GILT, RUBY, JADE, 5))
    for suffix, colors in PANELS.items():
        yield f"shop_img_panel{suffix}", drawing(220, 300, panel(*colors), (32,) * 4)
