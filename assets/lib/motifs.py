"""Materials, shapes and ornaments of the shared look.

Paints and filters are plain values, such as GILT or fade("#fff", "#000"). Wrap a finished body in drawing(), which
adds the definitions of those it uses. Motifs take the position of their centre first.
"""

import hashlib
import math
import random
import re

import svg

OUTLINE = "#2b1305"
SERIF = "NanumMyeongjoExtraBold"

_definitions = {}


def define(make):
    """Registers the definition that make(id) returns, and gives the url() that refers to it."""
    name = "m" + hashlib.sha1(make("").encode()).hexdigest()[:8]
    _definitions[name] = make(name)
    return f"url(#{name})"


def drawing(width, height, body, slice_border=None):
    """svg.picture, with every paint, filter and clip that the body refers to."""
    used = sorted(set(re.findall(r"url\(#(\w+)\)", body)) & _definitions.keys())
    return svg.picture(width, height, f"<defs>{''.join(map(_definitions.get, used))}</defs>{body}", slice_border)


def fade(*colors, towards=(0, 1)):
    """A linear gradient, top to bottom unless told otherwise."""
    return define(lambda name: svg.linear(name, *colors, towards=towards))


def bloom(*colors, centre=(0.5, 0.5), radius=0.5):
    """A radial gradient."""
    return define(lambda name: svg.radial(name, *colors, centre=centre, radius=radius))


def _filter(primitives):
    return define(lambda name: f'<filter id="{name}" x="-30%" y="-30%" width="160%" height="160%" '
                               f'color-interpolation-filters="sRGB">{primitives}</filter>')


def _inner_edge(shift, color, opacity, result):
    return (f'<feGaussianBlur in="SourceAlpha" stdDeviation="{abs(shift) * .45:.2f}"/>'
            f'<feOffset dx="{shift * .4:.2f}" dy="{shift:.2f}" result="moved"/>'
            f'<feFlood flood-color="{color}" flood-opacity="{opacity}"/><feComposite in2="moved" operator="out"/>'
            f'<feComposite in2="SourceAlpha" operator="in" result="{result}"/>')


GILT = fade("#fff6c4", (.3, "#ffd54e"), (.62, "#f0a51a"), (1, "#b46c0c"))
TRIM = fade("#fff0b0", (.25, "#f2c24c"), (.7, "#c98c22"), (1, "#8f5a12"))
BRASS = fade("#d99a1e", "#8a4f08")
SILVER = fade("#ffffff", (.4, "#d3dae2"), (1, "#7f8b9a"))
STEEL = fade("#8592a4", "#39424f")
RUBY = fade("#ff6b55", (.45, "#dc261d"), (1, "#8c0f10"))
JADE = fade("#8ae878", (.45, "#2fae48"), (1, "#126a2c"))
AZURE = fade("#72c6ff", (.45, "#2479de"), (1, "#143f96"))
TIMBER = fade("#b06a32", (.5, "#7d4019"), (1, "#4c230e"))
LACQUER = fade("#4d2615", (.5, "#2c140b"), (1, "#190a06"))
IVORY = fade("#fffdf6", "#ead7ae")
GLOSS = fade((0, "#fff", .55), (1, "#fff", .06))


def _tag(tag, **attributes):
    pairs = (f'{key.replace("_", "-")}="{round(value, 2) if isinstance(value, float) else value}"'
             for key, value in attributes.items() if value is not None)
    return f'<{tag} {" ".join(pairs)}/>'


def _shape(tag, fill, stroke, weight, **attributes):
    if stroke:
        attributes.update(stroke=stroke, stroke_width=weight, stroke_linejoin="round", stroke_linecap="round")
    return _tag(tag, fill=fill, **attributes)


def rect(x, y, width, height, fill, radius=0, stroke=None, weight=1.5, **more):
    return _shape("rect", fill, stroke, weight, x=x, y=y, width=width, height=height, rx=radius, **more)


def circle(x, y, radius, fill, stroke=None, weight=1.5, **more):
    return _shape("circle", fill, stroke, weight, cx=x, cy=y, r=radius, **more)


def ellipse(x, y, across, down, fill, stroke=None, weight=1.5, **more):
    return _shape("ellipse", fill, stroke, weight, cx=x, cy=y, rx=across, ry=down, **more)


def path(outline, fill, stroke=None, weight=1.5, **more):
    return _shape("path", fill, stroke, weight, d=outline, **more)


def line(outline, color, weight=1.5, **more):
    return path(outline, "none", color, weight, **more)


def place(x, y, body, scale=1, turn=0, opacity=1):
    """Moves a body's origin to x, y; turn is in degrees, clockwise."""
    return f'<g transform="translate({x:.2f} {y:.2f}) rotate({turn}) scale({scale})" opacity="{opacity}">{body}</g>'


def mirrored(axis, body):
    """The body and its reflection in the vertical line x = axis."""
    return f'{body}<g transform="matrix(-1 0 0 1 {2 * axis} 0)">{body}</g>'


def in_corners(width, height, body):
    """A top left ornament, repeated in all four corners."""
    top = mirrored(width / 2, body)
    return f'{top}<g transform="matrix(1 0 0 -1 0 {height})">{top}</g>'


def around(count, body):
    """Copies of a body, turned evenly about the origin."""
    return "".join(f'<g transform="rotate({360 * step / count:.2f})">{body}</g>' for step in range(count))


def clipped(shape, body):
    clip = define(lambda name: f'<clipPath id="{name}">{shape}</clipPath>')
    return f'<g clip-path="{clip}">{body}</g>'


def blurred(body, amount):
    return f'<g filter="{define(lambda name: svg.blur(name, amount))}">{body}</g>'


def shadowed(body, amount=1.2, drop=1.5, color="#000", opacity=.55):
    return f'<g filter="{define(lambda name: svg.shadow(name, amount, drop, color, opacity))}">{body}</g>'


def embossed(body, depth=1.5):
    """Lights a body's upper edges and shades its lower ones."""
    bevel = _filter(_inner_edge(depth, "#fff", .8, "light") + _inner_edge(-depth, "#3a1600", .55, "shade")
                    + '<feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="shade"/><feMergeNode in="light"/>'
                      '</feMerge>')
    return f'<g filter="{bevel}">{body}</g>'


def solid(outline, fill, rim=OUTLINE, weight=3, depth=1.5):
    """A path as a bevelled object with a dark rim: what icons are built from."""
    return line(outline, rim, weight) + embossed(path(outline, fill, fill_rule="evenodd"), depth)


def box_path(x, y, width, height, radius=0):
    """The outline of a rounded rectangle."""
    arc = f"a{radius} {radius} 0 0 1"
    return (f"M{x + radius} {y}H{x + width - radius}{arc} {radius} {radius}V{y + height - radius}"
            f"{arc} {-radius} {radius}H{x + radius}{arc} {-radius} {-radius}V{y + radius}{arc} {radius} {-radius}Z")


def disc_path(x, y, radius):
    """The outline of a circle."""
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


def polar_path(x, y, radii):
    """The polygon whose corners lie at these distances, evenly spaced from twelve o'clock."""
    step = math.tau / len(radii)
    return "M" + "L".join(f"{x + r * math.sin(i * step):.2f} {y - r * math.cos(i * step):.2f}"
                          for i, r in enumerate(radii)) + "Z"


def star_path(x, y, radius, points=5, waist=.48):
    return polar_path(x, y, [radius, radius * waist] * points)


def glow(x, y, radius, color="#ffd060", opacity=.6):
    """A soft pool of light."""
    return circle(x, y, radius, bloom((0, color, 1), (.25, color, .66), (.55, color, .22), (.8, color, .05),
                                      (1, color, 0)), opacity=opacity)


def sparkle(x, y, radius, color="#fff"):
    """A four-point glint."""
    star = path("M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10Z", color)
    return place(x, y, glow(0, 0, 7, color, .7) + star, radius / 10)


def plate(x, y, width, height, fill=LACQUER, radius=10, trim=3):
    """A bevelled plate in a gold frame; x, y is its top left corner."""
    return (rect(x, y, width, height, OUTLINE, radius)
            + rect(x + 1, y + 1, width - 2, height - 2, TRIM, radius - 1)
            + rect(x + 1.5, y + 1.5, width - 3, height - 3, "none", radius - 1.5, "#fff6d0", .8, opacity=.45)
            + rect(x + 1 + trim, y + 1 + trim, width - 2 - 2 * trim, height - 2 - 2 * trim, fill,
                   max(radius - 1 - trim, 1), OUTLINE, 1))


def coin(x, y, radius, turn=0):
    """An old Korean coin with a square hole, face on."""
    mark = line("M-3-13.2h6M0-14.6v5M-2.6-9.6h5.2", "#96590a", 1.3)
    face = (circle(0, 0, 19.3, GILT, "#5c3103", 1.4) + circle(0, 0, 17.8, "none", "#fff6c8", .8, opacity=.7)
            + circle(0, 0, 16, fade("#dd9612", "#ffd95c"), "#a5640b", .9) + around(4, mark)
            + rect(-6.5, -6.5, 13, 13, GILT, 1, "#96590a", .8) + rect(-3.8, -3.8, 7.6, 7.6, "#4a2604", .5))
    return place(x, y, face, radius / 20, turn)


def coin_stack(x, y, radius, count):
    """Coins lying on each other; x, y is the centre of the lowest."""
    edge = fade("#b36d0c", (.3, "#ffe27a"), (.6, "#e9a31c"), (1, "#94560a"), towards=(1, 0))
    one = (path("M-20 0v5.5a20 8.5 0 0 0 40 0V0Z", edge, "#5c3103", 1.2)
           + ellipse(0, 0, 20, 8.5, fade("#fff3b0", "#ffc933"), "#8a5208", 1)
           + ellipse(0, 0, 15.5, 6, "#f3b526", "#b9780f", .9) + path("M-6 0L0-2.7L6 0L0 2.7Z", "#6a3806"))
    return place(x, y, "".join(place((0, 1, -.8)[i % 3], -6 * i, one) for i in range(count)), radius / 20)


def coin_pile(x, y, width):
    """Stacks of coins with one standing before them, about as high as wide."""
    pile = (coin_stack(-2, 2, 17, 6) + coin_stack(-17, 17, 15, 4) + coin_stack(18, 10, 14, 4)
            + coin(9, 14, 16, 12) + sparkle(-13, -23, 7))
    return place(x, y, pile, width / 66)


def diamond(x, y, width):
    """A cut blue gem."""
    facets = (("M-16-20L-28-6H-13Z", "#8fe0ff"), ("M-16-20L-13-6L0-20Z", "#d9f7ff"), ("M0-20L-13-6H13Z", "#f4fdff"),
              ("M16-20L13-6L0-20Z", "#9be4ff"), ("M16-20L28-6H13Z", "#49b4f5"), ("M-28-6H-13L0 25Z", "#35a3ee"),
              ("M-13-6H13L0 25Z", fade("#a5ecff", "#3fb2f7")), ("M28-6H13L0 25Z", "#1768cc"))
    gem = line("M-16-20H16L28-6L0 25L-28-6Z", "#0a2a60", 3.6)
    gem += "".join(path(outline, color, "#e6faff", .5) for outline, color in facets)
    return place(x, y, gem + sparkle(-15, -15, 9), width / 60)


def star_chip(x, y, radius):
    """A violet gaming chip with a gold star."""
    chip = (circle(0, 1.6, 27, "#2c1160", "#170833", 2) + circle(0, -1, 27, fade("#b06cff", "#5a22b8"), "#170833")
            + place(0, -1, around(8, path("M-4.6-25.8Q0-26.8 4.6-25.8L3.6-20H-3.6Z", "#fff5e0")))
            + circle(0, -1, 18, fade("#2f1170", "#6b30cc"), GILT, 2)
            + solid(star_path(0, -.4, 14), GILT, weight=2, depth=1))
    return place(x, y, chip, radius / 29)


def gold_text(x, y, words, size, family=svg.HEAVY, fill=GILT, rim=OUTLINE, thicken=1):
    """Bevelled gold lettering with a dark rim and its baseline at y. thicken adds weight to thin brush strokes."""
    def layer(paint, weight, drop=0):
        return svg.text(x, y + drop, words, size, paint, family, paint, weight)

    rim_weight = thicken + min(size * .14, 13)
    return (layer(rim, rim_weight, size * .03) + layer(rim, rim_weight)
            + embossed(layer(fill, thicken), min(size * .03, 3)))


def ribbon(x, y, width, height, fill=RUBY):
    """A banner with folded, swallow-tailed ends, which reach 0.6 heights beyond its width."""
    left, half = -width / 2, height / 2
    tail = (path(f"M{left + half} {-half * .5}H{left - height * .6}l{half * .7} {half}l{-half * .7} {half}"
                 f"H{left + half}Z", fill, OUTLINE)
            + path(f"M{left} {half}h{half}v{half * .5}Z", OUTLINE))
    trim = line(f"M{left + 1} {-half * .76}h{width - 2}M{left + 1} {half * .76}h{width - 2}", svg.GOLD, height / 28)
    return place(x, y, mirrored(0, tail) + rect(left, -half, width, height, fill, 2, OUTLINE) + trim)


def cloud(x, y, width, fill=GILT, ink=OUTLINE, flip=False):
    """A traditional curled cloud whose tail trails to the right, or to the left if flipped."""
    body = path("M-36 14C-54 14-54-9-38-9C-39-25-18-29-11-18C-2-29 18-22 16-8C27-10 31-1 28 4C37 7 45 4 52-1"
                "C47 14 30 18 14 15C6 23-9 22-14 16C-21 21-31 20-36 14Z", fill, ink, 1.6)
    curls = line("M-38-9C-28-9-25 3-33 5C-39 6-41-1-36-1M-11-18C-18-9-12 2-3 0C4-2 2-11-4-9"
                 "M16-8C8-5 9 6 17 6M-14 16C-18 10-12 6-7 9", ink, 1.4)
    return place(x, y, f'<g transform="scale({-1 if flip else 1} 1)">{body}{curls}</g>', width / 100)


def blossom(x, y, radius, fill="#ffd3dc", heart="#d8344c", turn=0):
    """A five-petalled plum flower."""
    flower = (around(5, circle(0, -5.6, 4.4, fill, heart, .35)) + circle(0, 0, 2, heart)
              + around(5, line("M0-2V-4.6", heart, .5) + circle(0, -4.8, .7, svg.GOLD)))
    return place(x, y, flower, radius / 10, turn)


def fret_corner(x, y, size, color=svg.GOLD, weight=1.4):
    """A key-pattern ornament for the top left corner at x, y."""
    return place(x, y, line("M0 20V9H14V0H20M9 0V14H0M0 0H5V5H0Z", color, weight * 20 / size), size / 20)


def lattice(x, y, width, height, color, columns=6, weight=3):
    """The bars of a paper door: close uprights crossed by three bands. x, y is its top left corner."""
    pitch = width / columns
    bars = "".join(f"M{x + pitch * i:.1f} {y}v{height}" for i in range(1, columns))
    for middle, count in ((.13, 3), (.5, 5), (.87, 3)):
        bars += "".join(f"M{x} {y + height * middle + pitch * (i - count // 2):.1f}h{width}" for i in range(count))
    return line(bars, color, weight)


def plum_branch(x, y, length, heading, wood, petal, heart, seed=1):
    """A crooked bough in flower that grows from x, y. heading is in degrees, clockwise from the right."""
    chance = random.Random(seed)
    twigs, flowers = [], []

    def grow(x, y, reach, heading, weight, forks):
        for step in range(5):
            angle = math.radians(heading + chance.uniform(8, 30) * (-1) ** step)
            end_x, end_y = x + reach / 5 * math.cos(angle), y + reach / 5 * math.sin(angle)
            twigs.append(line(f"M{x:.1f} {y:.1f}L{end_x:.1f} {end_y:.1f}", wood, weight))
            x, y, weight = end_x, end_y, weight * .76
            if forks and step < 4 and (forks == 2 or step == 1):
                grow(x, y, reach * chance.uniform(.34, .5), heading + chance.uniform(35, 55) * (-1) ** step,
                     weight * .7, forks - 1)
            luck = chance.random()
            if luck < .3:
                size = length * chance.uniform(.022, .036)
                flowers.append(blossom(x, y, size, petal, heart, chance.randrange(72)))
            elif luck < .55:
                flowers.append(circle(x + 2, y - 2, length * .009, petal))

    grow(x, y, length, heading, length / 24, 2)
    return "".join(twigs + flowers)


def lantern(x, y, height, cord=300):
    """A lit red and blue silk lantern, hanging on a cord of this length."""
    silk = "M-24-50Q-40-44-40-10V22Q-40 46-26 50H26Q40 46 40 22V-10Q40-44 24-50Z"
    flame = bloom("#fff3b8", (.3, "#ffab42"), (.68, "#e23c1c"), (1, "#9c1410"), centre=(.5, .45), radius=.62)
    hem = rect(-42, 24, 84, 30, bloom("#58a8e0", "#16307c", centre=(.5, 0), radius=.8))
    ribs = line("M-10-50Q-20 0-11 50M10-50Q20 0 11 50M-20-50Q-43 0-22 50M20-50Q43 0 22 50", "#5e0a0a", 1, opacity=.4)
    body = (glow(0, 0, 170, "#ff8a30", .5) + line(f"M0-56V{-cord}", "#140803", 2.4) + path(silk, flame)
            + clipped(path(silk, "#000"), hem + ribs + line("M-42 24H42", svg.GOLD, 1.6))
            + rect(-26, -57, 52, 9, LACQUER, 2, "#b98428", 1.2) + rect(-27, 48, 54, 7, LACQUER, 2, "#b98428", 1.2)
            + line("M0 56V70", "#b98428", 1.6) + path("M-3 70H3L7 104H-7Z", RUBY) + circle(0, 68, 4.4, GILT))
    return place(x, y, body, height / 100)
