"""Outlined shapes and tapering brush strokes, for the hand-drawn pictures: cards and characters."""

import math


def _paint(fill, edge, width, opacity):
    paint = f'fill="{fill}"'
    if edge:
        paint += f' stroke="{edge}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'
    return paint if opacity == 1 else f'{paint} opacity="{opacity}"'


def shape(path, fill, edge=None, width=1.2, opacity=1):
    return f'<path d="{path}" {_paint(fill, edge, width, opacity)}/>'


def line(path, color, width=1.2, opacity=1):
    return shape(path, "none", color, width, opacity)


def oval(x, y, rx, ry, fill, edge=None, width=1.2, opacity=1):
    return f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx:.2f}" ry="{ry:.2f}" {_paint(fill, edge, width, opacity)}/>'


def disc(x, y, radius, fill, edge=None, width=1.2, opacity=1):
    return oval(x, y, radius, radius, fill, edge, width, opacity)


def box(x, y, w, h, corner, fill, edge=None, width=1.2, opacity=1):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{corner}" {_paint(fill, edge, width, opacity)}/>'


def place(body, x=0, y=0, scale=1, turn=0, flip=False):
    return (f'<g transform="translate({x:.2f} {y:.2f}) rotate({turn:.1f}) '
            f'scale({-scale if flip else scale:.3f} {scale:.3f})">{body}</g>')


def mirrored(body, axis=0):
    """The drawing and its reflection in the upright line x = axis."""
    return body + place(body, 2 * axis, flip=True)


def around(body, count, start=0):
    """The drawing repeated evenly about the origin."""
    return "".join(f'<g transform="rotate({start + 360 * i / count:.1f})">{body}</g>' for i in range(count))


def clipped(name, outline, body):
    return f'<clipPath id="{name}">{outline}</clipPath><g clip-path="url(#{name})">{body}</g>'


def polar(radius, degrees):
    """Degrees run clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def polygon(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def along(curve, t):
    """The point and the heading, in degrees clockwise from up, at t on a quadratic curve of six numbers."""
    x0, y0, x1, y1, x2, y2 = curve
    u = 1 - t
    heading = math.atan2(u * (x1 - x0) + t * (x2 - x1), -(u * (y1 - y0) + t * (y2 - y1)))
    return u * u * x0 + 2 * u * t * x1 + t * t * x2, u * u * y0 + 2 * u * t * y1 + t * t * y2, math.degrees(heading)


def brush(curve, widths, fill, edge=None, width=1, opacity=1):
    """A stroke along a quadratic curve whose thickness passes through the (start, middle, end) widths."""
    start, middle, end = widths
    left, right = [], []
    for step in range(15):
        t = step / 14
        x, y, heading = along(curve, t)
        thickness = start * (1 - t) * (1 - 2 * t) + middle * 4 * t * (1 - t) + end * t * (2 * t - 1)
        dx, dy = polar(max(thickness, 0) / 2, heading + 90)
        left.append((x - dx, y - dy))
        right.append((x + dx, y + dy))
    return shape(polygon(left + right[::-1]), fill, edge, width, opacity)


def mix(color, other, amount):
    """Both colours are #rrggbb."""
    channels = (int(color[i:i + 2], 16) * (1 - amount) + int(other[i:i + 2], 16) * amount for i in (1, 3, 5))
    return "#" + "".join(f"{round(channel):02x}" for channel in channels)


def is_pale(color):
    return all(int(color[i:i + 2], 16) > 0xb0 for i in (1, 3, 5))


def darker(color, amount=0.3):
    return mix(color, "#180818", amount)


def lighter(color, amount=0.3):
    return mix(color, "#fffaf0", amount)
