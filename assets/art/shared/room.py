"""The lobby's backdrop: a gaming room at night."""

from motifs import (GILT, LACQUER, TRIM, around, bloom, blossom, blurred, circle, clipped, cloud, coin_stack, drawing,
                    ellipse, fade, glow, lantern, lattice, line, mirrored, path, place, plum_branch, rect, shadowed)

WIDTH, HEIGHT = 1280, 720
CENTRE = WIDTH // 2
FLOOR = 500
FRAME = "#2a1309"


def doors():
    """Paper doors lit from behind, with the shadows of the garden on them."""
    light = bloom("#ffdf94", (.45, "#e9a24a"), (1, "#8a4418"), centre=(.6, .5), radius=.72)
    paper = mirrored(CENTRE, rect(0, 96, 400, 340, light)) + rect(400, 96, 480, 340, fade("#4a220e", "#a05c22"))
    shade = "#5a2a10"
    garden = (plum_branch(0, 380, 330, -32, shade, shade, shade, 4)
              + plum_branch(1290, 170, 330, 155, shade, shade, shade, 9))
    leaves = ""
    for x in range(-10, WIDTH, 100):
        leaves += (lattice(x + 4, 100, 92, 332, "#3d1c0c", 6, 2.6) + rect(x + 3, 100, 94, 396, "none", 0, FRAME, 7)
                   + rect(x + 3, 430, 94, 66, fade("#4a2410", "#26110a"), 0, FRAME, 6)
                   + rect(x + 15, 444, 70, 38, "#2c140a", 6, "#6e401c", 1.2) + line(f"M{x} 96V500", "#0e0603", 1.4))
    return paper + place(0, 0, blurred(garden, 2), opacity=.5) + leaves


def peak(x, top, half, fill):
    def outline(scale):
        w, h = half * scale, (440 - top) * scale
        return (f"M{x - w} 440Q{x - w * .95} {440 - h * .45} {x - w * .62} {440 - h * .5}"
                f"Q{x - w * .6} {440 - h * .8} {x - w * .3} {440 - h * .82}Q{x} {440 - h * 1.18} {x + w * .3} "
                f"{440 - h * .82}Q{x + w * .6} {440 - h * .8} {x + w * .62} {440 - h * .5}"
                f"Q{x + w * .95} {440 - h * .45} {x + w} 440Z")

    return "".join(path(outline(scale), fill, "#d8b050", 1.1) for scale in (1, .8, .58))


def pine():
    trunks = line("M372 470C392 420 360 390 384 340S380 300 392 286M382 380Q410 368 424 350", "#8c2c16", 8)
    crown = path("M-30 6Q-34-6-20-8Q-16-20 0-16Q16-20 20-8Q34-6 30 6Q0 12-30 6Z", fade("#3f8a52", "#0c3422"),
                 "#c9a548", .8)
    return trunks + "".join(place(x, y, crown) for x, y in ((392, 284), (368, 312), (412, 316), (428, 348), (362, 356)))


def painting():
    """Sun, moon and five peaks."""
    green, blue = fade("#3c9a72", (.5, "#14503e"), (1, "#0a2a26")), fade("#2f7c94", (.5, "#143e52"), (1, "#0a2230"))
    peaks = mirrored(CENTRE, peak(440, 300, 90, green) + peak(535, 268, 95, blue)) + peak(CENTRE, 222, 118, green)
    waves = "".join(circle(x + 22 * (row % 2), 440 + row * 12, radius, "#123048", "#b89c5c", .9)
                    for row in range(5) for x in range(320, 960, 44) for radius in (23, 16, 9))
    sky = (rect(330, 150, 620, 350, fade("#101c40", "#27507a")) + glow(485, 218, 70, "#fff6d8", .4)
           + circle(485, 218, 25, "#f6eed4") + glow(795, 218, 70, "#ff7030", .45) + circle(795, 218, 25, "#dc3a22")
           + cloud(528, 238, 66, "#d2ab56", "#6b4210") + cloud(752, 238, 66, "#d2ab56", "#6b4210", True))
    return sky + peaks + waves + mirrored(CENTRE, pine())


def folding_screen():
    folds = [(344 + 74 * index, 7 * (index % 2 == 0)) for index in range(9)]

    def outline(top, bottom):
        corners = [f"{x} {top - near}" for x, near in folds] + [f"{x} {bottom + near}" for x, near in folds[::-1]]
        return "M" + "L".join(corners) + "Z"

    lit = fade((0, "#ffd890", .14), (1, "#000", .2), towards=(1, 0))
    unlit = fade((0, "#000", .42), (1, "#000", .1), towards=(1, 0))
    shading = "".join(rect(x, 130, 74, 400, lit if near else unlit) + line(f"M{x} 130V530", "#140803", 1.4)
                      for x, near in folds[:-1])
    whole = path(outline(146, 514), "#5c1a12", "#170a05", 7)
    return (shadowed(whole, 14, 4, opacity=.8) + clipped(path(outline(166, 474), "#000"), painting())
            + line(outline(166, 474), "#c99a3c", 2) + clipped(whole, shading) + line(outline(148, 512), "#9c6c24", 1))


def beams():
    """The ceiling and its painted beam."""
    bands = "".join(path(f"M{x} 48q14 19 0 38h10q14-19 0-38Z", color)
                    for x, color in ((34, "#a8301c"), (44, "#d08a34"), (54, "#d8c79a"), (64, "#24588a")))
    rosette = mirrored(0, bands) + circle(0, 67, 17, "#14284a", "#c99a3c") + blossom(0, 67, 14, "#cc5a34", "#ffd070")
    rafters = "".join(circle(x, 26, 14, "#17402f", "#0a0402", 2) + blossom(x, 26, 10, "#a8623a", "#4a1008")
                      for x in range(10, WIDTH, 60))
    return (rect(0, 0, WIDTH, 48, "#150904") + rafters + rect(0, 48, WIDTH, 38, "#1a4a38")
            + line(f"M0 60H{WIDTH}M0 74H{WIDTH}", "#b8964a", 1, opacity=.6)
            + "".join(place(x, 0, rosette) for x in range(0, WIDTH + 1, 320))
            + rect(0, 0, WIDTH, 88, fade((0, "#000", .7), (1, "#000", .2)))
            + rect(0, 86, WIDTH, 14, LACQUER) + line(f"M0 87H{WIDTH}M0 47H{WIDTH}", "#8a5c20", 1.4)
            + rect(0, 100, WIDTH, 60, fade((0, "#000", .55), (1, "#000", 0))))


def pillar():
    wood = fade("#1c0805", (.55, "#5e1c10"), (.8, "#8a3418"), (1, "#2a0c06"), towards=(1, 0))
    return (rect(44, 0, 54, 548, wood) + path("M42 536H100L108 566Q71 576 34 566Z", fade("#5a4636", "#1e140e"))
            + rect(43, 516, 56, 7, TRIM, opacity=.6))


def floor():
    seams = "".join(f"M{CENTRE + step * 70} {FLOOR}L{CENTRE + step * 150} {HEIGHT}" for step in range(-9, 10))
    pools = "".join(path(f"M{x + 8} 506h84L{x + 92 + (x - 548) * .8} 690L{x + 8 + (x - 632) * .8} 690Z",
                         fade((0, "#f0a040", .5), (1, "#f0a040", 0))) for x in (90, 190, 290))
    return (rect(0, FLOOR, WIDTH, HEIGHT - FLOOR, fade("#331709", "#1a0b05")) + mirrored(CENTRE, blurred(pools, 6))
            + line(seams, "#0a0402", 1.6, opacity=.6) + rect(0, FLOOR - 4, WIDTH, 9, "#140803"))


def cushion():
    return (blurred(ellipse(0, 26, 96, 16, "#000", opacity=.7), 6)
            + path("M-92 14Q-96 32-76 32H60Q76 32 78 16L88-20Z", "#3c0a0a")
            + path("M-50-24Q20-32 88-22Q88 0 76 18Q-10 28-92 16Q-78-8-50-24Z",
                   bloom("#a82a1e", "#5e100e"), "#a87828", 1.2)
            + ellipse(4, -3, 28, 10, "none", "#c99a3c", 1.4) + ellipse(4, -3, 16, 5.5, "none", "#c99a3c", 1))


def table():
    """A low table, laid for a game."""
    backs = "".join(place(0, 0, rect(-13, -62, 26, 40, "#b8241a", 3, "#4a0808", 1.2), turn=turn)
                    for turn in (-40, -20, 0, 20, 40))
    emblem = circle(0, 0, 92, "none", "#c9b060", 2, opacity=.3)
    emblem += around(16, circle(0, -102, 3, "#c9b060", opacity=.3))
    return (blurred(ellipse(CENTRE, 676, 290, 26, "#000", opacity=.8), 10)
            + mirrored(CENTRE, path("M396 640H446Q424 660 430 684H398Q410 676 400 664Q394 654 396 640Z", LACQUER))
            + rect(378, 626, 524, 20, LACQUER, 5) + path("M462 544H818L902 628H378Z", "#4a2210", "#a87828", 1.6)
            + path("M472 550H808L874 620H406Z", bloom("#23805a", "#0e4630", radius=.65), "#c99a3c", 1)
            + f'<g transform="translate({CENTRE} 584) scale(1 .3)">{emblem}</g>'
            + f'<g transform="translate({CENTRE} 606) scale(1 .45)">{backs}</g>'
            + coin_stack(506, 592, 11, 4) + coin_stack(528, 599, 11, 2) + coin_stack(768, 586, 11, 5)
            + coin_stack(790, 596, 11, 3) + mirrored(CENTRE, rect(380, 630, 34, 12, GILT, 2, opacity=.55)))


def moon_jar():
    glaze = bloom("#f0dcb4", (.6, "#a88c68"), (1, "#44301e"), centre=(.35, .3), radius=.8)
    return (blurred(ellipse(0, 44, 48, 8, "#000", opacity=.8), 4)
            + plum_branch(0, -36, 170, -98, "#1c0c06", "#f7b4b8", "#b8243c", 3)
            + path("M-17-44H17V-37C54-24 52 30 20 44H-20C-52 30-54-24-17-37Z", glaze))


def chest():
    """A lacquer chest with brass fittings."""
    door = (rect(-46, -34, 45, 56, "#2a0f08", 1, "#7a4a1c", 1) + blossom(-26, -6, 9, "#7f9c94", "#2a0f08")
            + rect(-49, -28, 7, 9, TRIM, 1) + rect(-49, 8, 7, 9, TRIM, 1)
            + path("M-54 28H-30Q-42 34-44 44H-56Z", FRAME))
    return (blurred(ellipse(0, 44, 68, 8, "#000", opacity=.8), 4)
            + rect(-54, -42, 108, 72, fade("#6a2412", "#34110a"), 0, "#140803") + mirrored(0, door)
            + path("M-66-54Q-60-49-52-49H52Q60-49 66-54L62-41H-62Z", "#7c3418", "#140803", 1)
            + circle(0, -6, 9, TRIM, FRAME, 1) + rect(-5, -8, 10, 4, FRAME, 1))


def pictures():
    gloom = bloom((.45, "#0a0302", 0), (1, "#0a0302", .8), radius=.75)
    body = (rect(0, 0, WIDTH, HEIGHT, "#1a0b05") + doors() + floor() + beams()
            + rect(0, 0, WIDTH, HEIGHT, "#140603", opacity=.16) + folding_screen() + mirrored(CENTRE, pillar())
            + place(240, 504, chest()) + place(1040, 512, moon_jar())
            + mirrored(CENTRE, place(272, 626, cushion())) + table()
            + rect(0, 0, WIDTH, HEIGHT, gloom) + mirrored(CENTRE, lantern(190, 196, 104) + lantern(296, 140, 66)))
    yield "bg_room", drawing(WIDTH, HEIGHT, body)
