"""The pictures in the local device's gallery, from which a player chooses a profile photo."""

from svg import CREAM, GOLD, INK, RED, linear, picture, radial

SIZE = 128


def photo(sky, body):
    return picture(SIZE, SIZE, f'{linear("sky", *sky)}<rect width="{SIZE}" height="{SIZE}" fill="url(#sky)"/>{body}')


def moonrise():
    stars = "".join(f'<circle cx="{x}" cy="{y}" r="1" fill="{CREAM}"/>'
                    for x, y in ((14, 18), (30, 40), (44, 12), (116, 14), (12, 58), (120, 66)))
    return photo(("#101a45", "#4a4f96"), f"""{radial("halo", (0.45, CREAM, 0.5), (1, CREAM, 0))}{stars}
        <circle cx="80" cy="48" r="46" fill="url(#halo)"/><circle cx="80" cy="48" r="23" fill="#fff3c9"/>
        <path d="M0 92 26 64 46 84 60 74 92 100 112 80 128 92V128H0Z" fill="#262c5e"/>
        <path d="M0 108Q30 90 62 108T128 104V128H0Z" fill="#11152f"/>""")


def sunrise():
    glints = "".join(f'<rect x="{64 - half}" y="{y}" width="{2 * half}" height="3" rx="1.5" fill="#ffd98a"/>'
                     for y, half in ((86, 24), (94, 17), (102, 11), (110, 6)))
    return photo(("#f7826a", "#ffe2a0", "#ffe2a0"), f"""{linear("sea", "#2f8fb0", "#123f6b")}
        <circle cx="64" cy="72" r="27" fill="{RED}"/><rect y="82" width="128" height="46" fill="url(#sea)"/>{glints}
        <path d="M18 32q6-7 11 0q5-7 11 0M88 20q5-6 9 0q4-6 9 0" fill="none" stroke="{INK}" stroke-width="2"
              stroke-linecap="round"/>""")


def cat():
    half = """<path d="M26 58 28 18 56 38Z" fill="#e8963c"/><path d="M33 46 34 29 47 39Z" fill="#f9c5b4"/>"""
    face = f"""<ellipse cx="47" cy="66" rx="5" ry="7" fill="{INK}"/><circle cx="48.5" cy="63" r="1.8" fill="#fff"/>
        <path d="M64 80q-1 9-10 7M38 80 14 76M38 85 16 91" fill="none" stroke="{INK}" stroke-width="1.5"
              stroke-linecap="round"/>"""

    def both(side):
        return f'{side}<g transform="matrix(-1 0 0 1 128 0)">{side}</g>'

    return photo(("#bfe6d2", "#6dbb9a"), f"""<ellipse cx="64" cy="132" rx="40" ry="36" fill="#d9832c"/>{both(half)}
        <ellipse cx="64" cy="69" rx="42" ry="35" fill="#f0a54a"/><ellipse cx="64" cy="86" rx="21" ry="16" fill="{CREAM}"/>
        <path d="M64 36v13M54 38l2 9M74 38l-2 9" stroke="#b8641c" stroke-width="3.5" stroke-linecap="round"/>
        {both(face)}<path d="M59 75h10l-5 6Z" fill="#d6605a"/><circle cx="64" cy="110" r="6" fill="{GOLD}"/>""")


def plum_blossom():
    def flower(x, y, scale):
        petals = "".join(f'<circle cy="-9" r="7.5" transform="rotate({72 * turn})"/>' for turn in range(5))
        return (f'<g transform="translate({x} {y}) scale({scale})"><g fill="#ee6f8f" stroke="#c63d64" '
                f'stroke-width="0.8">{petals}</g><circle r="4.5" fill="{GOLD}"/></g>')

    flowers = "".join(flower(*place) for place in ((60, 66, 1.35), (98, 32, 1), (28, 40, 0.85), (100, 92, 0.8)))
    return photo(("#fff6e6", "#f6d3cc"), f"""<path d="M-4 122Q30 104 56 72T122 16M34 98Q22 70 28 42M50 80Q78 98 102 92"
        fill="none" stroke="#4a2514" stroke-width="5" stroke-linecap="round"/>{flowers}""")


def pictures():
    for number, draw in enumerate((moonrise, sunrise, cat, plum_blossom), start=1):
        yield f"gallery_{number}", draw()
