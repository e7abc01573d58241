"""Pages that show pictures side by side under their names, for judging them by eye."""

from html import escape

PAGE = 1800
GAP = 10
CAPTION = 16
LETTER_WIDTH = 6.5


def pages(sprites):
    """Yields (svg, width, height) for each page. Pictures are shown at their logical size."""
    cells, x, y, row_height = [], GAP, GAP, 0
    for sprite in sorted(sprites, key=lambda s: (s.picture.height, s.picture.name)):
        picture = sprite.picture
        width = round(max(picture.width, len(picture.name) * LETTER_WIDTH))
        if x + width > PAGE:
            x, y = GAP, y + row_height
        row_height = round(picture.height) + CAPTION + GAP
        if cells and y + row_height > PAGE:
            yield page(cells, PAGE)
            cells, x, y = [], GAP, GAP
        cells.append(f'<text x="{x}" y="{y + 11}">{escape(picture.name)}</text><image x="{x}" y="{y + CAPTION}" '
                     f'width="{picture.width}" height="{picture.height}" href="{sprite.png.name}"/>')
        x += width + GAP
    if cells:
        yield page(cells, y + row_height)


def page(cells, height):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{PAGE}" height="{height}" font-size="12" fill="#fff" '
            f'font-family="Noto Sans CJK SC"><rect width="100%" height="100%" fill="#666a76"/>{"".join(cells)}</svg>',
            PAGE, height)
