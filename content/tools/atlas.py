"""Lays rasterised pictures out on one texture and describes where they are."""

import xml.etree.ElementTree as ET
from dataclasses import dataclass
from pathlib import Path

from drawing import Picture

MAX_SIDE = 4096
# Each picture's outermost pixels are repeated once around it, so filtering never reaches a neighbour.
BORDER = 1


@dataclass(frozen=True)
class Sprite:
    """A picture as pixels."""

    picture: Picture
    png: Path
    width: int
    height: int
    scale: float


@dataclass(frozen=True)
class Layout:
    width: int
    height: int
    places: dict[Sprite, tuple[int, int]]


def stack(sprites, limit):
    """Each in turn, as high up as the pictures before it allow, within `limit` pixels of width."""
    skyline = [(0, 0)]  # Steps from left to right: where each starts, and how far down it is filled.
    places, right = {}, 1
    for sprite in sprites:
        width = sprite.width + 2 * BORDER
        y, x = min((max(depth for start, depth in skyline[index:] if start < x + width), x)
                   for index, (x, _) in enumerate(skyline) if x == 0 or x + width <= limit)
        beyond = [depth for start, depth in skyline if start <= x + width][-1]
        skyline = sorted([step for step in skyline if not x <= step[0] <= x + width]
                         + [(x, y + sprite.height + 2 * BORDER), (x + width, beyond)])
        places[sprite] = (x + BORDER, y + BORDER)
        right = max(right, x + width)
    return Layout(right, max(1, *(depth for _, depth in skyline)), places)


def lay_out(sprites):
    """The smallest layout that fits a texture, or None."""
    orders = (sorted(sprites, key=lambda s: (-s.height, -s.width, s.picture.name)),
              sorted(sprites, key=lambda s: (-s.width, -s.height, s.picture.name)))
    layouts = (stack(order, limit) for order in orders for limit in range(256, MAX_SIDE + 1, 64))
    return min((layout for layout in layouts if max(layout.width, layout.height) <= MAX_SIDE),
               key=lambda layout: layout.width * layout.height, default=None)


def texture_svg(layout):
    def strips(start, size):
        """Along one axis: where a strip starts, its length, and the pixel of the picture it starts with."""
        return (start - BORDER, BORDER, 0), (start, size, 0), (start + size, BORDER, size - BORDER)

    cells = [f'<svg x="{x}" y="{y}" width="{width}" height="{height}"><image x="{-u}" y="{-v}" '
             f'width="{sprite.width}" height="{sprite.height}" href="{sprite.png.name}"/></svg>'
             for sprite, (left, top) in layout.places.items()
             for x, width, u in strips(left, sprite.width)
             for y, height, v in strips(top, sprite.height)]
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{layout.width}" height="{layout.height}">'
            f'{"".join(cells)}</svg>')


def description(layout, image_name, scale):
    root = ET.Element("TextureAtlas", imagePath=image_name, scale=f"{scale:g}")
    for sprite, (x, y) in sorted(layout.places.items(), key=lambda place: place[0].picture.name):
        entry = ET.SubElement(root, "SubTexture", name=sprite.picture.name, x=str(x), y=str(y),
                              width=str(sprite.width), height=str(sprite.height))
        if sprite.scale != scale:
            entry.set("scale", f"{sprite.scale:g}")
        if sprite.picture.slice:
            entry.set("slice", sprite.picture.slice)
    ET.indent(root)
    return ET.tostring(root, "utf-8") + b"\n"
