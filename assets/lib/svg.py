"""The palette and the few SVG building blocks that every picture family shares."""

GOLD = "#ffc028"
GOLD_LIGHT = "#ffe9a0"
GOLD_DARK = "#a86a10"
CREAM = "#faf4e8"
PAPER = "#f3e8d0"
INK = "#1e1c18"
LACQUER = "#24120b"
WOOD = "#4a2514"
MAT = "#14543a"
RED = "#c8211b"

BRUSH = "Nanum Brush Script"
HEAVY = "NanumSquare ExtraBold"


def picture(width, height, body, slice_border=None):
    """A whole picture, sized in design pixels. slice_border is (left, top, right, bottom): the rim that never stretches."""
    sliced = f' data-slice="{" ".join(map(str, slice_border))}"' if slice_border else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}"{sliced}>{body}</svg>')


def _stops(colors):
    """Each entry is a colour, or (offset, colour), or (offset, colour, opacity)."""
    stops = ""
    for index, entry in enumerate(colors):
        offset, color, *opacity = (index / (len(colors) - 1), entry) if isinstance(entry, str) else entry
        stops += f'<stop offset="{offset:.3f}" stop-color="{color}" stop-opacity="{opacity[0] if opacity else 1}"/>'
    return stops


def linear(name, *colors, towards=(0, 1)):
    return (f'<linearGradient id="{name}" x1="0" y1="0" x2="{towards[0]}" y2="{towards[1]}">'
            f'{_stops(colors)}</linearGradient>')


def radial(name, *colors, centre=(0.5, 0.5), radius=0.5):
    return (f'<radialGradient id="{name}" cx="{centre[0]}" cy="{centre[1]}" r="{radius}">'
            f'{_stops(colors)}</radialGradient>')


def blur(name, amount):
    return (f'<filter id="{name}" x="-50%" y="-50%" width="200%" height="200%">'
            f'<feGaussianBlur stdDeviation="{amount}"/></filter>')


def shadow(name, amount=3, drop=2, color="#000", opacity=0.55):
    return (f'<filter id="{name}" x="-30%" y="-30%" width="160%" height="160%" color-interpolation-filters="sRGB">'
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{amount}"/><feOffset dy="{drop}" result="shape"/>'
            f'<feFlood flood-color="{color}" flood-opacity="{opacity}"/><feComposite in2="shape" operator="in"/>'
            f'<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')


def text(x, y, words, size, fill, family=HEAVY, outline=None, outline_width=4, anchor="middle"):
    """Lettering with its baseline at y, optionally rimmed."""
    common = f'x="{x}" y="{y}" font-family="{family}" font-size="{size}" text-anchor="{anchor}"'
    rim = (f'<text {common} fill="{outline}" stroke="{outline}" stroke-width="{outline_width}" '
           f'stroke-linejoin="round">{words}</text>') if outline else ""
    return f'{rim}<text {common} fill="{fill}">{words}</text>'
