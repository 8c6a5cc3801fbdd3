"""The parts of the jointed figures, and what they hold. A limb hangs from a joint 20 pixels below its picture's top."""

import character_dress as dress
from character_faces import contour
from characters import AVATARS, head
from inkwork import darker, lighter
from motifs import (GILT, OUTLINE, RUBY, SILVER, TIMBER, blossom, box_path, circle, clipped, disc_path, drawing,
                    ellipse, fade, glow, line, path, place, rect, solid)

COLLAR_SCALE = .68


def helmet():
    return (solid("M-45-24Q-46-74 0-74Q46-74 45-24Z", fade("#ffe25a", "#e89a10"), weight=2.4)
            + line("M-14-71Q-19-50-17-26M14-71Q19-50 17-26", "#b9740c", 1.6)
            + solid(box_path(-53, -29, 106, 10, 5), fade("#ffd23c", "#d0820c"), weight=2.4)
            + solid(disc_path(0, -50, 13), SILVER, weight=2.4) + circle(0, -50, 9, "#fffbe0")
            + glow(0, -50, 34, "#fff6c0", .9))


# Who, the colour of the skirt or trousers, and anything more on the head.
CAST = {
    "maiden": (AVATARS[2]._replace(eyes="happy"), "#d8323c", ""),
    "farmhand": (AVATARS[6]._replace(trim="#2f62c4"), "#f0e8d4", ""),
    "elder": (AVATARS[5]._replace(coat="#7cc4a8", trim="#2a6a58"), "#d8d0e8", ""),
    "miner_left": (AVATARS[12]._replace(hat=None, coat="#d86a2c"), "#3a4a6a", helmet()),
    "miner_right": (AVATARS[15]._replace(hat=None, coat="#4a8ac8"), "#5a4430", helmet()),
}


def cloth(outline, color):
    return path(outline, fade(lighter(color, .18), color, darker(color, .22), towards=(1, .4)), darker(color, .62), 1.6)


def face(who, extra):
    who = who._replace(tilt=0)
    return drawing(200, 240, place(100, 100, who.hair(who.hair_color).behind + head(who) + extra))


def body(who, lower):
    """The hips are at the middle of the picture."""
    if who.woman:
        folds = "".join(f"M{x * .45}-30Q{x * .9} 6 {x} 44" for x in (-40, -14, 14, 40))
        clothes = (cloth("M-28-50C-44-24-60 12-64 38Q0 60 64 38C60 12 44-24 28-50Z", lower)
                   + line(folds, darker(lower, .35), 1.4)
                   + "".join(blossom(x, y, 6, "#ffd860", "#8a4a0c") for x, y in ((-50, 33), (-26, 39), (0, 41),
                                                                                 (26, 39), (50, 33)))
                   + cloth("M-10-82C-20-76-31-76-34-64L-33-34Q0-26 33-34L34-64C31-76 20-76 10-82Z", who.coat))
    else:
        clothes = (cloth("M-12-82C-22-76-34-76-37-64L-38 8Q0 18 38 8L37-64C34-76 22-76 12-82Z", who.coat)
                   + cloth("M-37-12Q0-4 37-12V0Q0 8-37 0Z", who.trim))
    collar = place(0, -82 - 52 * COLLAR_SCALE, dress.neck(who) + who.dress(who), COLLAR_SCALE)
    return drawing(140, 200, place(70, 100, clothes + collar))


def limb(drawn):
    return drawing(60, 100, place(30, 20, drawn))


def forearm(who):
    hand = (ellipse(-8, 36, 4, 6, who.skin, contour(who.skin), 1.2)
            + ellipse(0, 40, 9.5, 11, who.skin, contour(who.skin), 1.2))
    return limb(hand + cloth("M-12 0A12 12 0 0 1 12 0Q17 18 12 32H-12Q-16 18-12 0Z", who.coat)
                + cloth("M-13.5 25H13.5L12 33H-12Z", who.trim))


def leg(lower):
    shoe = path("M-9 50H9Q20 52 21 58Q21 63 14 63H-7Q-12 62-9 50Z", "#2e2630", "#120e14")
    return limb(shoe + cloth("M-17 0A17 17 0 0 1 17 0Q22 32 9 48V53H-9V48Q-22 32-17 0Z", lower)
                + line("M-9 47H9", darker(lower, .5), 2.4))


def fan():
    leaf = "M-16 12L-56 40A69 69 0 0 0 56 40L16 12A20 20 0 0 1-16 12Z"
    ribs = "".join(place(0, 0, line("M0 0V68", "#8a2c44", 1.2, opacity=.6), turn=turn) for turn in range(-54, 55, 18))
    down = "".join(place(0, 0, circle(0, 68, 8, "#ff8cb4", "#d8487c", .8), turn=turn) for turn in range(-54, 55, 9))
    return down + path(leaf, "#fff4e4", "#8a2c44") + ribs + blossom(0, 42, 15, "#f0506c", "#ffd860")


def drum():
    skin = (circle(0, 0, 17, "#2458c0")
            + path("M-17 0A17 17 0 0 1 17 0A8.5 8.5 0 0 1 0 0A8.5 8.5 0 0 0-17 0Z", "#d8281e"))
    return (solid(box_path(-4, -8, 8, 34, 3), TIMBER) + solid(disc_path(0, 48, 30), RUBY)
            + circle(0, 48, 25, "#fbf0d8", OUTLINE, 1) + place(0, 48, skin))


def purse():
    pouch = "M-9 14C-40 28-38 70 0 70C38 70 40 28 9 14L17 0Q0 6-17 0Z"
    return (solid(pouch, RUBY) + clipped(path(pouch, "#000"), rect(-40, 60, 80, 12, GILT))
            + line("M-11 15H11", "#ffd860", 4) + blossom(0, 40, 13, GILT, "#7a4208"))


def pickaxe():
    return (solid(box_path(-4, -16, 8, 94, 3), TIMBER)
            + solid("M-52 54Q-26 66 0 63Q26 66 52 54Q30 80 0 80Q-30 80-52 54Z", SILVER)
            + solid(box_path(-7, 59, 14, 25, 3), fade("#8592a4", "#39424f")))


def pictures():
    for name, (who, lower, extra) in CAST.items():
        yield f"puppet_{name}_head", face(who, extra)
        yield f"puppet_{name}_body", body(who, lower)
        yield f"puppet_{name}_arm", limb(cloth("M-12 0A12 12 0 0 1 12 0V34A12 12 0 0 1-12 34Z", who.coat))
        yield f"puppet_{name}_forearm", forearm(who)
        yield f"puppet_{name}_leg", leg("#fbf6ea" if who.woman else lower)
    # Gripped at the middle of the picture, pointing down like the forearm.
    for name, draw in (("fan", fan), ("drum", drum), ("purse", purse), ("pickaxe", pickaxe)):
        yield f"puppet_prop_{name}", drawing(140, 180, place(70, 90, draw()))
