"""Particles and lights. All but the coin and the petal are white, to be tinted."""

from motifs import (around, bloom, blurred, circle, clipped, coin, drawing, fade, glow, line, path, place, rect,
                    sparkle)


def rays():
    beams = "".join(path(outline, "#000", transform=f"rotate({turn} 192 192)") for turn in range(0, 360, 30)
                    for outline in ("M192 192L172 0H212Z", "M192 192L239 0H249Z"))
    light = circle(192, 192, 192, bloom((0, "#fff", 1), (.35, "#fff", .65), (.7, "#fff", .2), (1, "#fff", 0)))
    return blurred(clipped(beams, light), 1.2) + glow(192, 192, 110, "#fff", .9)


def pictures():
    yield "fx_glow", drawing(128, 128, glow(64, 64, 64, "#fff", 1))
    yield "fx_spark", drawing(64, 64, sparkle(32, 32, 31) + place(32, 32, around(4, path("M0 2L10 10L2 0Z", "#fff"))))
    yield "fx_rays", drawing(384, 384, rays())
    ring = bloom((.55, "#fff", 0), (.78, "#fff", .3), (.85, "#fff", 1), (.88, "#fff", 1), (.93, "#fff", .25),
                 (1, "#fff", 0))
    yield "fx_ring", drawing(128, 128, circle(64, 64, 64, ring))
    petal = (path("M0 14C-13 5-11-10-4-14L0-10L4-14C11-10 13 5 0 14Z", fade("#fff0f3", "#ffbccb", "#f2789a"))
             + line("M0 12V0", "#e8648a", .7, opacity=.5))
    yield "fx_petal", drawing(32, 32, place(16, 16, petal, turn=30))
    yield "fx_coin", drawing(40, 40, coin(20, 20, 19.5))
    yield "fx_confetti", drawing(16, 16, path("M3 2Q8 4 14 2L13 13Q8 15 2 13Z", fade("#fff", "#d8d8d8")))
    streak = fade((0, "#fff", 0), (.3, "#fff", .9), (.7, "#fff", .9), (1, "#fff", 0))
    shine = rect(39, 2, 14, 156, streak, transform="skewX(-11)") + rect(59, 20, 3, 120, streak, transform="skewX(-11)")
    yield "fx_shine", drawing(64, 160, blurred(shine, 2.6))
