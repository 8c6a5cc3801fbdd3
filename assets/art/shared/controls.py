"""Buttons, tabs, ticks, switches and bars."""

from motifs import (GILT, GLOSS, IVORY, JADE, LACQUER, OUTLINE, RUBY, SILVER, TRIM, blossom, circle, disc_path, drawing,
                    ellipse, fade, line, path, place, rect, solid)

# Face from top to bottom, then the lip under it.
BUTTONS = {
    "gold": ("#ffeb96", "#ffc72e", "#f2a114", "#ffc43c", "#9c5a08"),
    "green": ("#56c65c", "#229a3e", "#157a30", "#249a3e", "#0a4419"),
    "red": ("#f4614c", "#d0271e", "#a81614", "#c8281c", "#5e0a0a"),
    "blue": ("#4ea6f4", "#2270d2", "#1754ac", "#2170ce", "#0c2c66"),
    "wood": ("#a06234", "#743e1d", "#582b13", "#6e3a1a", "#2e1408"),
    "grey": ("#9b9995", "#747270", "#5c5a59", "#6c6a68", "#333130"),
}


def button(top, upper, lower, bottom, lip):
    body = (rect(.5, 3, 119, 61, "#000", 13, opacity=.35) + rect(1.5, 1, 117, 60.5, lip, 12, OUTLINE, 1.5)
            + rect(2.5, 2, 115, 55, fade(top, (.42, upper), (.8, lower), (1, bottom)), 11)
            + rect(3.2, 2.7, 113.6, 53.6, "none", 10.3, fade((0, "#fff", .8), (.3, "#fff", .25), (1, "#fff", .3)), 1.2)
            + path("M6 13Q6 5 14 5H106Q114 5 114 13V23Q114 29 106 29H14Q6 29 6 23Z",
                   fade((0, "#fff", .32), (1, "#fff", .07)))
            + line("M8.5 12Q9 7.5 14 7.5", "#fff", 1.8, opacity=.7))
    return drawing(120, 64, body, (18, 15, 18, 17))


def tab(face, rim, light):
    body = (path("M1.5 55V14Q1.5 1.5 14 1.5H106Q118.5 1.5 118.5 14V55Z", face, OUTLINE)
            + line("M3.2 53V14Q3.2 3.2 14 3.2H106Q116.8 3.2 116.8 14V53", rim, 1.3)
            + path("M6 26V15Q6 6 15 6H105Q114 6 114 15V26Z", GLOSS, opacity=light)
            + rect(2, 51.5, 116, 3, "#000", opacity=.22))
    return drawing(120, 56, body, (18, 16, 18, 8))


def disc(size, face, emblem=""):
    """A gold-rimmed disc. The emblem is drawn about the origin, for a disc 72 wide."""
    body = (circle(0, 1.5, 34.3, "#000", opacity=.4) + solid(disc_path(0, 0, 32.5), TRIM, weight=2.6, depth=1.2)
            + circle(0, 0, 28, face, OUTLINE, 1.4) + ellipse(0, -13.5, 20, 12.5, GLOSS, opacity=.4) + emblem)
    return drawing(size, size, place(size / 2, size / 2 - .4, body, size / 72))


def stroke_emblem(outline, rim, weight):
    return line(outline, rim, weight + 4) + line(outline, "#fff8e4", weight)


def check_box():
    return rect(3, 4, 33, 33, TRIM, 8, OUTLINE) + rect(6.5, 7.5, 26, 26, fade("#dccba4", "#fffdf6"), 5, "#6b4210", 1)


def radio():
    return circle(20, 20, 17, TRIM, OUTLINE) + circle(20, 20, 13.5, fade("#dccba4", "#fffdf6"), "#6b4210", 1)


def switch(track, knob, knob_x, mark):
    return drawing(96, 44, rect(1.5, 3, 93, 38, TRIM, 19, OUTLINE) + rect(4.5, 6, 87, 32, track, 16, OUTLINE, 1) + mark
                   + circle(knob_x, 24, 19.5, "#000", opacity=.35) + solid(disc_path(knob_x, 22, 18), knob, weight=2.4)
                   + line(f"M{knob_x - 5} 16v12m5-12v12m5-12v12", "#6b5430", 1.8, opacity=.45))


def pictures():
    for name, colors in BUTTONS.items():
        yield f"button_{name}", button(*colors)
    yield "tab_on", tab(fade("#ffe68a", "#ffc52c", "#eda016"), "#fff6cc", .8)
    yield "tab_off", tab(fade("#633519", "#381b0d"), "#96612e", .2)
    yield "button_round", disc(72, LACQUER)
    yield "button_close", disc(56, RUBY, stroke_emblem("M-11-11L11 11M11-11L-11 11", "#640a0a", 7))
    yield "button_back", disc(64, LACQUER, solid("M-20 0L-2-17V-7H17V7H-2V17Z", GILT))
    yield "button_plus", disc(32, JADE, stroke_emblem("M-14 0H14M0-14V14", "#0a4419", 9))
    yield "check_off", drawing(40, 40, check_box())
    yield "check_on", drawing(40, 40, check_box() + solid("M8 20L13 15.5L18 22Q25 10 34 3L38 8Q27 17 19 33Z", RUBY,
                                                          "#4d0808", 2, 1))
    yield "radio_off", drawing(40, 40, radio())
    bead = circle(20, 20, 9, RUBY, "#5e0a0a", 1) + ellipse(20, 16, 5.5, 3.5, GLOSS)
    yield "radio_on", drawing(40, 40, radio() + bead)
    yield "switch_on", switch(fade("#126a2c", "#45c455"), IVORY, 74, line("M22 22l6 6l11-12", "#f2ffe8", 3.6))
    yield "switch_off", switch(fade("#1c1410", "#4c4038"), SILVER, 22, circle(66, 22, 6.5, "none", "#a1948a", 3))
    track = rect(1, 1, 38, 18, fade("#0c0503", "#3a1f10"), 9, fade("#7a4e16", "#d6a442"), 1.6)
    yield "bar_track", drawing(40, 20, track, (10, 0, 10, 0))
    fill = rect(1, 1, 38, 18, GILT, 9, "#6b3c06", 1.2) + rect(5, 3, 30, 6, GLOSS, 3)
    yield "bar_fill", drawing(40, 20, fill, (10, 0, 10, 0))
    yield "slider_knob", disc(44, RUBY, blossom(0, 0, 18, GILT, "#7a4208"))
    yield "scroll_thumb", drawing(8, 32, rect(.5, .5, 7, 31, "#d6a23c", 3.5, "#7a4e16", 1), (0, 5, 0, 5))
    yield "dot_on", drawing(14, 14, circle(7, 7, 6, GILT, "#6b3c06", 1.2))
    yield "dot_off", drawing(14, 14, circle(7, 7, 4.8, "#4a3422", "#a08050", 1.2))
