"""The lobby's navigation icons, 96 pixels square."""

from motifs import (AZURE, BRASS, GILT, GLOSS, IVORY, JADE, OUTLINE, RUBY, SILVER, STEEL, TIMBER, around, blossom,
                    box_path, circle, clipped, coin, coin_stack, diamond, disc_path, drawing, ellipse, fade, glow,
                    gold_text, line, mirrored, path, place, polar_path, rect, shadowed, solid, sparkle, star_path)
from svg import INK, RED, text

SKIN = fade("#ffe6c8", "#f0b888")


def shop():
    """A silk lucky pouch."""
    return (solid("M36 32L23 12Q31 6 38 12Q46 3 54 12Q62 6 69 12L56 32Z", RUBY)
            + line("M38 14L42 28M54 14L50 28", "#7c0d0e")
            + solid("M36 30H56C76 38 84 56 80 70Q76 86 46 86Q16 86 12 70C8 56 16 38 36 30Z", RUBY, depth=3)
            + line("M21 56Q23 45 33 39", "#fff", 3, opacity=.45) + circle(46, 61, 16, "#8c0f10", GILT, 2.4)
            + text(46, 69, "복", 22, GILT) + solid(box_path(32, 27, 28, 7, 3.5), GILT, weight=2)
            + line("M58 31Q70 28 73 40M58 31Q64 36 63 44", "#ffd54e", 2.4)
            + coin_stack(78, 79, 13, 4) + coin(18, 77, 12, -15) + sparkle(80, 22, 8))


def my_room():
    """A tiled house with lit doors."""
    door = rect(29, 48, 18, 28, fade("#fff2b8", "#ffb848"), 0, OUTLINE) + line("M35 48v28m6-28v28M29 56h18m-18 6h18"
                                                                              "m-18 6h18", "#7d4019", 1)
    tiles = "".join(line(f"M{48 + i * 5.6} 20Q{48 + i * 6.6} 32 {48 + i * 9} {42 - abs(i) * .8}", "#1c2638", 1.4)
                    for i in range(-4, 5))
    return (rect(18, 40, 60, 38, IVORY, 0, OUTLINE, 2) + mirrored(48, door + rect(16, 40, 7, 38, RUBY, 0, OUTLINE))
            + rect(18, 42, 60, 6, JADE, 0, OUTLINE, 1) + solid(box_path(10, 77, 76, 9, 2), SILVER)
            + solid(box_path(34, 82, 28, 7, 2), SILVER, weight=2)
            + solid("M24 18H72Q77 33 92 31Q88 45 48 45Q8 45 4 31Q19 33 24 18Z", fade("#7c92b8", "#2f3e5c")) + tiles
            + line("M8 35Q18 43 48 43Q78 43 88 35", "#ffd54e", 2)
            + solid("M19 10Q48 19 77 10L74 20Q48 24 22 20Z", STEEL))


def jackpot():
    return (solid(star_path(48, 44, 41, 14, .8), GILT) + circle(48, 44, 29, RUBY, OUTLINE)
            + place(48, 44, around(14, circle(0, -25.5, 1.6, "#fff6c4")))
            + gold_text(48, 55, "777", 31, fill=IVORY, thicken=1.8)
            + coin_stack(22, 79, 14, 3) + coin_stack(74, 79, 14, 3) + coin(48, 77, 13) + sparkle(76, 16, 10))


def bust(robe):
    return (solid("M-23 42Q-24 15 0 14Q24 15 23 42Z", robe) + line("M-8 16L2 30M8 16L-6 37", "#fff", 3.4)
            + solid(disc_path(0, 0, 15), SKIN, weight=2.6)
            + mirrored(0, ellipse(-5.5, 2, 1.6, 2.2, OUTLINE) + ellipse(-9, 7, 3, 1.8, "#f58a7a", opacity=.6))
            + line("M-3.5 8Q0 11.5 3.5 8", "#8c2a18", 1.4))


def friends():
    hair = fade("#4c4452", "#17131c")
    lady = (circle(13, 10, 7, hair, OUTLINE) + bust(RUBY)
            + path("M-16 3C-19-22 19-22 16 3Q6-2 0-10Q-6-2-16 3Z", hair, OUTLINE) + blossom(12, -11, 6))
    scholar = (bust(AZURE) + path("M-11-11L-9-28Q0-31 9-28L11-11Z", hair, "#8f8aa0", 1)
               + ellipse(0, -10, 26, 5.5, hair, "#8f8aa0", 1) + line("M-10-14Q0-11 10-14", "#ffd54e", 2))
    return place(66, 36, lady) + place(33, 44, scholar, 1.03)


def minigame():
    """A prize wheel and a die."""
    colors = ("#e0301f", "#fff3d0", "#2479de", "#ffc028", "#2fae48", "#fff3d0", "#8a44d8", "#ffc028")
    wedges = "".join(place(0, 0, path("M0 0V-29A29 29 0 0 1 20.5-20.5Z", color, OUTLINE, .8), turn=45 * index)
                     for index, color in enumerate(colors))
    wheel = (solid(disc_path(0, 0, 36), GILT) + wedges + around(12, circle(0, -32.5, 1.7, "#fff", "#9c5a08", .6))
             + ellipse(0, -14, 23, 14, GLOSS, opacity=.5) + solid(disc_path(0, 0, 7), GILT, weight=2)
             + solid("M-7-41H7L0-25Z", RUBY, weight=2.4))
    die = (solid(box_path(-14, -14, 28, 28, 6), IVORY, depth=2) + circle(0, 0, 3.2, RED)
           + around(4, circle(7, 7, 2.6, INK)))
    return place(44, 47, wheel) + place(74, 72, die, turn=16)


def settings():
    def gear(radius, teeth, hole):
        return polar_path(0, 0, ([radius] * 3 + [radius * .77] * 3) * teeth) + disc_path(0, 0, hole)

    return (place(70, 68, solid(gear(20, 7, 6), SILVER))
            + place(40, 41, solid(gear(34, 8, 10), GILT, depth=2) + circle(0, 0, 18, "none", "#a86a10", 2)))


def mailbox():
    letter = (solid(box_path(-21, -14, 42, 28, 3), IVORY) + line("M-20-13L0 4L20-13", "#9a7840")
              + circle(0, 3, 4.5, RUBY, "#5e0a0a", 1))
    return (solid(box_path(19, 79, 52, 9, 2), STEEL) + solid("M22 80V26H68V80Z", RUBY, depth=2.5)
            + solid("M17 28Q17 8 45 8Q73 8 73 28Z", RUBY, depth=2.5) + solid(box_path(15, 25, 60, 6, 3), GILT, weight=2)
            + rect(30, 38, 30, 8, OUTLINE, 3, GILT, 2) + blossom(38, 63, 9, GILT, "#7a4208")
            + place(69, 65, letter, turn=-14))


def mission():
    """A scroll of ticked tasks."""
    tasks = "".join(rect(27, y - 5, 10, 10, "#fff", 2, "#8a6a34", 1.2) + line(f"M43 {y}H67", "#9a7c4c", 3.4)
                    for y in (31, 46, 61))
    ticks = "".join(line(f"M28 {y - 1}l4 4l8-10", RED, 3) for y in (31, 46))
    rollers = "".join(solid(box_path(9, y + 2, 76, 7, 3.5), GILT) + solid(box_path(16, y, 62, 11, 4), JADE)
                      for y in (8, 73))
    return (solid(box_path(20, 14, 54, 64), IVORY) + tasks + ticks + rollers + solid(star_path(74, 69, 18), GILT)
            + sparkle(83, 53, 6))


def notice():
    """A loudhailer."""
    horn = (solid("M-22 8L-17 32H-6L-9 8Z", TIMBER) + solid(box_path(-36, -11, 20, 22, 7), GILT)
            + solid("M-20-12Q2-14 17-29V29Q2 14-20 12Z", RUBY, depth=2.5)
            + line("M-14-7Q0-9 9-17", "#fff", 2.4, opacity=.6)
            + ellipse(18, 0, 10, 30, GILT, OUTLINE, 2) + ellipse(19, 0, 6, 24, fade("#3a0808", "#8c1410"))
            + ellipse(17, 0, 4, 7, GILT))
    waves = "M35-15l9-6M37 0h10M35 15l9 6"
    return place(43, 49, horn + line(waves, OUTLINE, 6.5) + line(waves, "#ffd54e", 3.6), turn=-14)


def poker():
    spade = "M0-13C5-6 12-2 12 4C12 10 4 11 1.5 6Q2 11 5 14H-5Q-2 11-1.5 6C-4 11-12 10-12 4C-12-2-5-6 0-13Z"
    heart = "M0 13C-20-2-9-18 0-7C9-18 20-2 0 13Z"

    def card(rank, suit, color):
        return (solid(box_path(-21, -62, 42, 60, 5), fade("#fff", "#e6e2da"), weight=2.4, depth=1)
                + text(-13, -49, rank, 13, color) + place(-13, -42, path(suit, color), .33)
                + place(2, -27, path(suit, color)))

    return (place(40, 80, card("Q", "M0-14L11 0L0 14L-11 0Z", RED), turn=-19)
            + place(47, 77, card("K", heart, RED), turn=0) + place(55, 83, card("A", spade, INK), turn=19))


def spin(phase=0):
    """A slot machine. As phase goes from 0 to 1 its lever is pulled and its reels roll round."""
    reel = fade("#b8b0a0", "#fff", "#fff", "#b8b0a0")
    reels = ""
    for turns, x in enumerate((25, 43, 61), 1):
        window, roll = rect(x - 8, 35, 16, 25, reel, 2), phase * turns % 1 * 25
        reels += window + clipped(window, "".join(text(x, y + roll, "7", 20, RED, outline=RED, outline_width=1.4)
                                                  for y in (30, 55)))
    knob = 24 + 44 * max(1 - abs(phase * 4 - 1), 0)
    arm = f"M76 58H85V{knob}"
    return (line(arm, OUTLINE, 6) + line(arm, "#d3dae2", 3) + solid(disc_path(85, knob, 6), RUBY)
            + solid("M10 78V28Q10 8 43 8Q76 8 76 28V78Z", RUBY, depth=2.5) + rect(14, 32, 58, 31, OUTLINE, 4, GILT, 3)
            + reels + solid(star_path(43, 20, 8.5), GILT, weight=2, depth=1)
            + mirrored(43, circle(20, 24, 2.4, "#fff2a8") + circle(29, 19, 2.4, "#fff2a8"))
            + solid("M10 67H76L81 77V87H5V77Z", GILT) + rect(26, 79, 34, 5, OUTLINE, 2)
            + "".join(ellipse(x, 72, 5.5, 2.6, paint, OUTLINE, 1)
                      for x, paint in ((25, JADE), (43, RUBY), (61, AZURE))))


def offer():
    """An open treasure chest."""
    hoard = "".join(coin(x, y, 9, x * 7) for x, y in ((36, 40), (50, 36), (24, 48), (72, 48), (44, 48), (58, 48)))
    return (solid("M17 50L11 22Q12 9 26 9H70Q84 9 85 22L79 50Z", GILT)
            + path("M22 48L17 23Q18 15 27 15H69Q78 15 79 23L74 48Z", fade("#4a0c0c", "#b8301a"), OUTLINE, 1)
            + glow(48, 40, 40, "#ffe680", .95) + hoard + diamond(65, 37, 24)
            + solid("M12 54H84L80 87H16Z", TIMBER) + line("M15 68H81M16 78H80", "#3c1b0a", 1.2)
            + mirrored(48, solid("M12 54H23L25 87H16Z", GILT, weight=2) + circle(19.5, 74, 1.6, BRASS))
            + solid(box_path(9, 51, 78, 8, 3), GILT) + solid("M39 54H57V68L48 75L39 68Z", GILT, weight=2.4)
            + path("M46.6 64A3.2 3.2 0 1 1 49.4 64L50.4 69H45.6Z", OUTLINE) + sparkle(30, 27, 9))


ICONS = {"shop": shop, "myroom": my_room, "jackpot": jackpot, "friends": friends, "minigame": minigame,
         "settings": settings, "mailbox": mailbox, "mission": mission, "notice": notice, "poker": poker, "offer": offer}


def pictures():
    for name, draw in ICONS.items():
        yield f"nav_{name}", drawing(96, 96, shadowed(draw(), 1.4, 2))
    for frame in range(12):
        yield f"main_icon_slot_{frame + 1:02}", drawing(96, 96, shadowed(spin(frame / 12), 1.4, 2))
