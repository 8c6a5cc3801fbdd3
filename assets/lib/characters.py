"""The cast, and a character's bust as an SVG group on a transparent ground.

A group's origin is between the eyes. Hats reach up to y = -85, the chin is at y = 45, and the bust is cut off at
y = 130, about 150 wide. Ids inside a group come from the character's name; to place one character twice in a picture,
give each a prefix.
"""

from functools import partial
from typing import Callable, NamedTuple

import character_dress as dress
import character_faces as face
import character_hair as hair

FAIR, WARM, TAN, DEEP = "#ffe2cc", "#f8cfa8", "#eab584", "#d39a68"
BLACK, BROWN, GREY, SNOW = "#211c28", "#55301e", "#8a8890", "#ecebf0"


class Character(NamedTuple):
    name: str
    ground: str
    skin: str
    jaw: str
    eyes: str
    brows: str
    mouth: str
    hair: Callable
    hair_color: str
    dress: Callable
    coat: str
    trim: str
    details: tuple = ()
    hat: Callable = None
    hat_color: str = BLACK
    woman: bool = False
    lips: str = "#d8404c"
    stubble: bool = False
    wink: bool = False
    gaze: float = 0
    tilt: float = 0


man = Character
woman = partial(Character, woman=True)

# By avatar number. 1 is everyone's first picture; 18 to 22 are bought.
AVATARS = dict(enumerate((
    man("scholar", "#3f8f9c", WARM, "oval", "soft", "level", "smile", hair.topknot, BLACK,
        dress.hanbok, "#e6eef6", "#6f9cd0", hat=hair.gat, hat_color=face.GOLD, tilt=-3),
    woman("maiden", "#e8869a", FAIR, "oval", "wide", "arched", "beam", hair.braid, BLACK,
          dress.hanbok, "#ffd84e", "#d8323c", tilt=5, lips="#e2606a"),
    man("clerk", "#4a74b8", WARM, "lean", "calm", "level", "smile", hair.side_part, BLACK,
        dress.suit, "#2b3550", "#d8452e", ("frames",), tilt=2),
    woman("auntie", "#e8a23a", WARM, "round", "happy", "high", "laugh", hair.perm, "#4a2630",
          dress.blouse, "#a0348a", "#ffd0dc", ("wrinkles", "pearls"), tilt=-5),
    man("elder", "#6f9a5a", WARM, "lean", "happy", "kind", "smile", hair.cropped, SNOW,
        dress.hanbok, "#f0e8d4", "#8a7250", ("wrinkles", "long beard", "moustache"), hair.sage_cap),
    man("farmhand", "#d8763a", TAN, "round", "wide", "high", "laugh", hair.topknot, BLACK,
        dress.waistcoat, "#eadfc4", "#5a6f8e", ("freckles",), hair.headband, "#f6f0e2", tilt=5),
    woman("dealer", "#2f8a66", FAIR, "oval", "cat", "level", "lips", hair.bob, BLACK,
          dress.bow_tie, "#7a1626", "#211c28", gaze=1.4, tilt=-3),
    man("bouncer", "#a83a34", TAN, "heavy", "sharp", "stern", "firm", hair.bald, BLACK,
        dress.open_shirt, "#24222c", "#d8a028", ("scar", "brush"), stubble=True),
    woman("grandmother", "#9a7cc0", WARM, "round", "droopy", "kind", "smile", hair.granny, "#d4d2da",
          dress.hanbok, "#b9dcc8", "#6a3a78", ("wrinkles", "glasses"), tilt=3),
    man("idler", "#e0b83c", WARM, "oval", "droopy", "cocked", "smirk", hair.tousled, BROWN,
        dress.tracksuit, "#2f62c4", "#ffffff", ("straw",), gaze=-2, tilt=-5),
    woman("student", "#58b4d8", WARM, "oval", "soft", "arched", "beam", hair.ponytail, "#8a4a24",
          dress.tracksuit, "#f06a8a", "#ffffff", ("freckles",), wink=True, tilt=-6, lips="#e2606a"),
    man("pedlar", "#5a8a8a", DEEP, "square", "happy", "kind", "grin", hair.cropped, BLACK,
        dress.waistcoat, "#d8c8a4", "#7a4a2a", ("wrinkles",), hair.straw_hat, "#dcb45e", tilt=4, stubble=True),
    man("chairman", "#7a5a9c", WARM, "heavy", "calm", "kind", "smile", hair.receding, GREY,
        dress.suit, "#5a4636", "#e0b030", ("furrows", "brush", "glasses"), tilt=-2),
    woman("hostess", "#b8405a", FAIR, "oval", "soft", "arched", "lips", hair.chignon, BLACK,
          dress.hanbok, "#fff1e0", "#b81e38", ("jade",), tilt=4, lips="#d42a3e"),
    man("bandit", "#56627a", DEEP, "square", "wide", "stern", "grin", hair.tousled, BLACK,
        dress.waistcoat, "#8a7a62", "#b8782a", ("full beard", "eyepatch"), hair.headband, "#c82a26", tilt=-3),
    man("cabbie", "#8aa84a", TAN, "square", "droopy", "level", "smirk", hair.cropped, "#55525a",
        dress.open_shirt, "#8a5a34", "#e8e0cc", ("wrinkles",), hair.flat_cap, "#6a7078", gaze=1.6, tilt=4,
        stubble=True),
    man("crooner", "#d85a9a", WARM, "lean", "calm", "high", "grin", hair.pompadour, "#3a2420",
        dress.bow_tie, "#1f9aa8", "#e0243c", ("shades",), tilt=-5),
    man("general", "#9a6a3a", TAN, "square", "sharp", "stern", "firm", hair.cropped, BLACK,
        dress.hanbok, "#1f2c58", "#d8452e", ("full beard", "moustache"), hair.officer_hat),
    woman("dancer", "#1f7a7a", FAIR, "oval", "cat", "arched", "lips", hair.wig, BLACK,
          dress.hanbok, "#5a2c8e", "#f0608a", ("jade", "mole"), gaze=-1.8, tilt=-5, lips="#c8182e"),
    man("rogue", "#2a6a9a", WARM, "lean", "sly", "cocked", "grin", hair.cropped, "#33201c",
        dress.open_shirt, "#743a94", "#f0b830", ("scar", "dimple"), hair.fedora, "#ece2cc", gaze=1.6, tilt=4,
        stubble=True),
    woman("madam", "#5a2a6e", FAIR, "oval", "cat", "high", "lips", hair.waves, "#8a2c22",
          dress.fur_stole, "#1c1824", "#f4f0f4", ("hoops", "mole"), gaze=1.6, tilt=4, lips="#b8102a"),
    man("king", "#c8921c", WARM, "round", "calm", "stern", "smile", hair.cropped, BLACK,
        dress.robe, "#c01c22", "#9a1218", ("moustache", "goatee"), hair.royal_cap),
), 1))

HOSTESS = AVATARS[14]
DANCER = AVATARS[19]
ROGUE = AVATARS[20]
GAMBLER = man("gambler", "#2a3a5a", WARM, "lean", "sharp", "stern", "smirk", hair.topknot, BLACK,
              dress.crossed_collar, "#27508e", "#1a3666", ("moustache", "goatee"), hair.gat, face.GOLD, gaze=-1,
              tilt=-4)

_NECK_PIVOT = 36


def _layers(who):
    return [who.hair(who.hair_color)] + ([who.hat(who.hat_color)] if who.hat else [])


def tilted(who, body):
    """Moves something drawn in the head's space with the tilt of the head."""
    return f'<g transform="rotate({who.tilt} 0 {_NECK_PIVOT})">{body}</g>'


def head(who, eyes_closed=False, prefix=""):
    name, layers = prefix + who.name, _layers(who)
    features = face.nose(who) + face.mouth(who, name) + face.eyes(who, name, eyes_closed) + face.brows(who)
    return tilted(who, face.ears(who) + face.bare_head(who, name, [path for layer in layers for path in layer.overhang])
                  + features + "".join(face.DETAILS[detail](who) for detail in who.details)
                  + "".join(layer.front for layer in layers))


def bust(who, eyes_closed=False, prefix="", body=None):
    """body replaces the plain torso, for a figure with arms."""
    behind = "".join(layer.behind for layer in _layers(who))
    clothed = (body or dress.torso(who)) + dress.neck(who) + who.dress(who)
    return f"<g>{tilted(who, behind)}{clothed}{head(who, eyes_closed, prefix)}</g>"
