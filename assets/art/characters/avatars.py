"""The built-in profile pictures."""

from card_motifs import cloud, sparkle
from characters import AVATARS, bust
from inkwork import around, box, darker, disc, lighter, place, shape
from svg import GOLD, GOLD_LIGHT, picture, radial, shadow

SIZE = 160
FIRST_BOUGHT = 18


def ground(color, bought):
    body = (radial("ground", lighter(color, 0.35), color, darker(color, 0.4), centre=(0.5, 0.42), radius=0.78)
            + box(0, 0, SIZE, SIZE, 0, "url(#ground)"))
    if not bought:
        mist = cloud(lighter(color, 0.2), lighter(color, 0.4))
        return (body + disc(80, 76, 66, lighter(color, 0.5), opacity=0.2)
                + f'<g opacity=".45">{place(mist, 14, 112, 0.7)}{place(mist, 150, 24, 0.6)}</g>')
    return (body + place(around(shape("M0 0L-9-130H9Z", GOLD_LIGHT, opacity=0.2), 20), 80, 76)
            + disc(80, 76, 68, "none", GOLD, 1.6)
            + "".join(place(sparkle(GOLD_LIGHT), *spot) for spot in ((17, 19, 0.9), (144, 104, 0.7), (14, 108, 0.5))))


def pictures():
    for number, who in AVATARS.items():
        y, scale = (80, 0.96) if who.hat else (73, 1.03)
        portrait = f'<g filter="url(#lift)">{place(bust(who), SIZE / 2, y, scale)}</g>'
        yield f"Character/char_{number}", picture(
            SIZE, SIZE, shadow("lift", 3, 2, opacity=0.35) + ground(who.ground, number >= FIRST_BOUGHT) + portrait)
