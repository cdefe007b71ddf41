#!/usr/bin/python3
"""Draws every picture of the setup window and the program icon.

Run it after changing the artwork and commit what it writes; the build only
reads the finished files:
    python3 tools/artwork/make_artwork.py
Needs Pillow and the WenQuanYi Zen Hei font (fonts-wqy-zenhei).

Pictures are 32-bit bottom-up BMPs with straight alpha, the form the window
skin draws from; the icon is an ICO with nine images written by hand, since
Pillow writes neither the palette images nor the AND masks we need.
"""

import io
import os
import struct

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
PICTURES = os.path.join(ROOT, "resources", "pictures")
ICONS = os.path.join(ROOT, "resources", "icons")

CJK_FONT = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc"
LATIN_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

# Drawing happens at this many times the final size and is scaled down, which
# gives smooth edges without a separate anti-aliasing pass.
SCALE = 4

# One palette for everything, so that face, buttons and icon belong together.
BLUE_DARK = (22, 92, 196)
BLUE = (40, 124, 230)
BLUE_LIGHT = (92, 164, 246)
BLUE_PALE = (234, 243, 254)
GREEN = (30, 168, 110)
GREEN_LIGHT = (52, 196, 134)
GREY_BORDER = (204, 210, 220)
GREY_TRACK = (226, 230, 236)
GREY_DISABLED = (168, 176, 188)
WHITE = (255, 255, 255)
TEXT_GREY = (58, 58, 58)

# Places of the window's controls (left, top, width, height), as the window
# description holds them; the face is drawn around them.
WINDOW_SIZE = (615, 475)
HEADER_HEIGHT = 212
PROGRESS_BAR = (10, 332, 595, 4)
PATH_EDIT = (50, 381, 472, 24)
BROWSE_BUTTON = (549, 384, 16, 16)
CONTROL_BUTTON_SIZE = (50, 35)
BUTTON_SIZE = (174, 46)

# The version label (296, 45) draws "1.2版本" from its left edge at 12 px in
# WenQuanYi Zen Hei Sharp, the face our Wine prefix gives for 宋体: its ink
# covers columns 296 to 335 of the window. The mark, the name and the slogan
# stand on that axis, so the label sits centred above the mark.
VERSION_INK = (296, 335)
HEADER_AXIS = (VERSION_INK[0] + VERSION_INK[1] + 1) / 2
LOGO_SIZE = 64


def font(path, size):
    return ImageFont.truetype(path, size * SCALE)


def canvas(size, colour=(0, 0, 0, 0)):
    return Image.new("RGBA", (size[0] * SCALE, size[1] * SCALE), colour)


def finish(image):
    """Scales a drawing made at SCALE down to its final size."""
    return image.resize((image.width // SCALE, image.height // SCALE), Image.LANCZOS)


def box(left, top, width, height):
    """A rectangle in final pixels as drawing coordinates of the big canvas."""
    return [left * SCALE, top * SCALE, (left + width) * SCALE - 1, (top + height) * SCALE - 1]


def vertical_gradient(size, top_colour, bottom_colour):
    width, height = size
    strip = Image.new("RGBA", (1, height))
    for y in range(height):
        t = y / max(height - 1, 1)
        strip.putpixel((0, y), tuple(round(a + (b - a) * t) for a, b in zip(top_colour, bottom_colour)) + (255,))
    return strip.resize((width, height))


def horizontal_gradient(size, left_colour, right_colour):
    width, height = size
    strip = Image.new("RGBA", (width, 1))
    for x in range(width):
        t = x / max(width - 1, 1)
        strip.putpixel((x, 0), tuple(round(a + (b - a) * t) for a, b in zip(left_colour, right_colour)) + (255,))
    return strip.resize((width, height))


def rounded_mask(size, radius):
    mask = Image.new("L", size, 0)
    ImageDraw.Draw(mask).rounded_rectangle([0, 0, size[0] - 1, size[1] - 1], radius, fill=255)
    return mask


def centred_text(draw, area, text, text_font, fill):
    left, top, right, bottom = area
    x0, y0, x1, y1 = draw.textbbox((0, 0), text, font=text_font)
    x = left + (right - left - (x1 - x0)) / 2 - x0
    y = top + (bottom - top - (y1 - y0)) / 2 - y0
    draw.text((x, y), text, font=text_font, fill=fill)


def draw_logo(size):
    """The product mark: a blue tile with an arrow going down into a tray."""
    side = size * SCALE
    tile = vertical_gradient((side, side), BLUE_LIGHT, BLUE_DARK)
    logo = Image.new("RGBA", (side, side), (0, 0, 0, 0))
    logo.paste(tile, (0, 0), rounded_mask((side, side), side * 22 // 100))
    draw = ImageDraw.Draw(logo)
    unit = side / 16
    line = max(round(unit * 1.6), 1)
    # Arrow shaft and head.
    draw.rectangle([unit * 7.1, unit * 2.6, unit * 8.9, unit * 8.2], fill=WHITE)
    draw.polygon([(unit * 4.2, unit * 6.8), (unit * 11.8, unit * 6.8), (unit * 8, unit * 10.6)], fill=WHITE)
    # Tray.
    draw.line([(unit * 3.2, unit * 9.6), (unit * 3.2, unit * 12.9), (unit * 12.8, unit * 12.9),
               (unit * 12.8, unit * 9.6)], fill=WHITE, width=line, joint="curve")
    return logo


def draw_face():
    width, height = WINDOW_SIZE
    face = canvas(WINDOW_SIZE, WHITE + (255,))
    header = vertical_gradient((width * SCALE, HEADER_HEIGHT * SCALE), (214, 232, 252), BLUE_PALE)
    face.paste(header, (0, 0))
    draw = ImageDraw.Draw(face)

    # Soft circles give the header some depth without drawing attention.
    for cx, cy, r, alpha in ((540, -30, 150, 40), (70, 200, 120, 30), (600, 190, 70, 25)):
        glow = Image.new("RGBA", face.size, (0, 0, 0, 0))
        ImageDraw.Draw(glow).ellipse([(cx - r) * SCALE, (cy - r) * SCALE, (cx + r) * SCALE, (cy + r) * SCALE],
                                     fill=WHITE + (alpha * 3,))
        face.alpha_composite(glow.crop((0, 0, width * SCALE, HEADER_HEIGHT * SCALE)), (0, 0))
    draw = ImageDraw.Draw(face)
    draw.line([0, HEADER_HEIGHT * SCALE, width * SCALE, HEADER_HEIGHT * SCALE], fill=(214, 226, 242), width=SCALE)

    # Product mark and name below the version label, on its axis.
    logo = draw_logo(LOGO_SIZE)
    face.alpha_composite(logo, (round((HEADER_AXIS - LOGO_SIZE / 2) * SCALE), 70 * SCALE))
    left, right = (HEADER_AXIS - width / 2) * SCALE, (HEADER_AXIS + width / 2) * SCALE
    centred_text(draw, [left, 142 * SCALE, right, 176 * SCALE], "Quillmere", font(LATIN_FONT, 26), BLUE_DARK)
    centred_text(draw, [left, 178 * SCALE, right, 198 * SCALE], "轻松安装 · 即刻开始", font(CJK_FONT, 13),
                 (96, 120, 156))

    # Track of the progress bar; the bar's fill is drawn over it.
    draw.rectangle(box(*PROGRESS_BAR), fill=GREY_TRACK)

    # The path field: edit box and folder button share one white field.
    left, top, field_width, field_height = PATH_EDIT
    field_left, field_right = left - 6, BROWSE_BUTTON[0] + BROWSE_BUTTON[2] + 8
    draw.rounded_rectangle([field_left * SCALE, (top - 3) * SCALE, field_right * SCALE,
                            (top + field_height + 3) * SCALE], 4 * SCALE, fill=WHITE, outline=GREY_BORDER,
                           width=SCALE)
    divider = BROWSE_BUTTON[0] - 10
    draw.line([divider * SCALE, (top + 3) * SCALE, divider * SCALE, (top + field_height - 3) * SCALE],
              fill=GREY_BORDER, width=SCALE)

    # A thin frame keeps the borderless window apart from what lies behind it.
    draw.rectangle([0, 0, width * SCALE - 1, height * SCALE - 1], outline=(190, 204, 224), width=SCALE)
    return finish(face)


def draw_control_button(glyph, hover):
    image = canvas(CONTROL_BUTTON_SIZE)
    draw = ImageDraw.Draw(image)
    width, height = CONTROL_BUTTON_SIZE
    if hover:
        background = (232, 17, 35, 255) if glyph == "close" else (255, 255, 255, 150)
        draw.rectangle(box(0, 0, width, height), fill=background)
    colour = WHITE + (255,) if hover and glyph == "close" else (70, 90, 120, 255)
    cx, cy, half = width / 2 * SCALE, height / 2 * SCALE, 5.5 * SCALE
    line = round(1.4 * SCALE)
    if glyph == "close":
        draw.line([cx - half, cy - half, cx + half, cy + half], fill=colour, width=line)
        draw.line([cx - half, cy + half, cx + half, cy - half], fill=colour, width=line)
    else:
        draw.line([cx - half, cy, cx + half, cy], fill=colour, width=line)
    return finish(image)


def draw_push_button(words, top_colour, bottom_colour, words_size=17):
    image = canvas(BUTTON_SIZE)
    size = image.size
    body = vertical_gradient(size, top_colour, bottom_colour)
    image.paste(body, (0, 0), rounded_mask(size, 6 * SCALE))
    draw = ImageDraw.Draw(image)
    centred_text(draw, [0, 0, size[0], size[1]], words, font(CJK_FONT, words_size), WHITE)
    return finish(image)


def draw_progress_fill():
    width, height = PROGRESS_BAR[2], 10
    return horizontal_gradient((width, height), BLUE_LIGHT, BLUE)


def draw_folder(hover):
    image = canvas((16, 16))
    draw = ImageDraw.Draw(image)
    back = (232, 170, 40) if hover else (214, 150, 30)
    front = (255, 206, 84) if hover else (246, 190, 66)
    s = SCALE
    draw.rounded_rectangle([1 * s, 2 * s, 7 * s, 5 * s], s, fill=back)
    draw.rounded_rectangle([1 * s, 3.5 * s, 15 * s - 1, 13.5 * s], s, fill=back)
    draw.rounded_rectangle([1 * s, 5.5 * s, 15 * s - 1, 13.5 * s], s, fill=front)
    return finish(image)


def draw_check_box(ticked):
    image = canvas((14, 14))
    draw = ImageDraw.Draw(image)
    s = SCALE
    if ticked:
        draw.rounded_rectangle([0, 0, 14 * s - 1, 14 * s - 1], 3 * s, fill=BLUE)
        draw.line([(3.2 * s, 7.2 * s), (5.9 * s, 9.9 * s), (10.8 * s, 4.2 * s)], fill=WHITE,
                  width=round(1.8 * s), joint="curve")
    else:
        draw.rounded_rectangle([0, 0, 14 * s - 1, 14 * s - 1], 3 * s, fill=WHITE, outline=(150, 160, 176),
                               width=s)
    return finish(image)


# ---- File formats ---------------------------------------------------------

def bmp_bytes(image):
    """32bpp BI_RGB bottom-up BMP with straight alpha in the fourth byte."""
    image = image.convert("RGBA")
    width, height = image.size
    rows = []
    pixels = image.tobytes("raw", "BGRA")
    stride = width * 4
    for y in range(height - 1, -1, -1):
        rows.append(pixels[y * stride:(y + 1) * stride])
    data = b"".join(rows)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 32, 0, len(data), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(data), 0, 0, 14 + len(info))
    return header + info + data


def write_bmp(name, image):
    with open(os.path.join(PICTURES, name), "wb") as out:
        out.write(bmp_bytes(image))


def padded(row, multiple=4):
    return row + b"\0" * (-len(row) % multiple)


def and_mask(image):
    """1bpp mask, bottom-up: a set bit lets the screen show through."""
    width, height = image.size
    alpha = image.getchannel("A")
    rows = []
    for y in range(height - 1, -1, -1):
        bits = bytearray((width + 7) // 8)
        for x in range(width):
            if alpha.getpixel((x, y)) < 128:
                bits[x // 8] |= 0x80 >> (x % 8)
        rows.append(padded(bytes(bits)))
    return b"".join(rows)


def indexed(image, bits):
    """Colour indices and palette for a 4- or 8-bit image; transparent pixels get index 0."""
    opaque = Image.new("RGB", image.size, (0, 0, 0))
    opaque.paste(image.convert("RGB"), (0, 0), image.getchannel("A"))
    # A palette of the mark's own colours keeps even the 4-bit images blue.
    colours = (1 << bits) - 1
    result = opaque.quantize(colors=colours, dither=Image.NONE)
    flat = result.getpalette()[:colours * 3]
    flat += [0] * (colours * 3 - len(flat))
    # Index 0 stays black for the transparent area; the real colours follow it.
    palette = [(0, 0, 0)] + [tuple(flat[i:i + 3]) for i in range(0, colours * 3, 3)]
    alpha = image.getchannel("A")
    indices = [0 if alpha.getpixel((x, y)) < 128 else result.getpixel((x, y)) + 1
               for y in range(image.height) for x in range(image.width)]
    return indices, palette


def dib_icon_entry(image, bits):
    width, height = image.size
    if bits == 32:
        pixels = image.tobytes("raw", "BGRA")
        stride = width * 4
        xor = b"".join(pixels[y * stride:(y + 1) * stride] for y in range(height - 1, -1, -1))
        palette_bytes = b""
    else:
        indices, palette = indexed(image, bits)
        rows = []
        for y in range(height - 1, -1, -1):
            row = indices[y * width:(y + 1) * width]
            if bits == 4:
                row = bytes((row[i] << 4) | (row[i + 1] if i + 1 < width else 0) for i in range(0, width, 2))
            else:
                row = bytes(row)
            rows.append(padded(row))
        xor = b"".join(rows)
        palette_bytes = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    mask = and_mask(image)
    colours = len(palette_bytes) // 4
    info = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, bits, 0, len(xor) + len(mask), 0, 0, colours, 0)
    return info + palette_bytes + xor + mask


def png_bytes(image):
    out = io.BytesIO()
    image.save(out, "PNG", optimize=True)
    return out.getvalue()


# Size and bit depth of each image of the icon group, 0 bits meaning PNG.
ICON_IMAGES = [(32, 4), (16, 4), (48, 8), (32, 8), (16, 8), (48, 32), (32, 32), (16, 32), (256, 0)]


def icon_picture(size):
    # The mark is drawn with a little room around it so it does not touch the edge.
    inner = max(size - max(size // 16, 1) * 2, 1)
    picture = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    picture.alpha_composite(finish(draw_logo(inner)), ((size - inner) // 2, (size - inner) // 2))
    return picture


def write_icon(name):
    entries = []
    for size, bits in ICON_IMAGES:
        picture = icon_picture(size)
        data = png_bytes(picture) if bits == 0 else dib_icon_entry(picture, bits)
        entries.append((size, bits, data))
    offset = 6 + 16 * len(entries)
    directory = struct.pack("<HHH", 0, 1, len(entries))
    blobs = b""
    for size, bits, data in entries:
        colour_count = 16 if bits == 4 else 0
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, colour_count, 0, 1, bits or 32, len(data),
                                 offset + len(blobs))
        blobs += data
    with open(os.path.join(ICONS, name), "wb") as out:
        out.write(directory + blobs)


def main():
    os.makedirs(PICTURES, exist_ok=True)
    os.makedirs(ICONS, exist_ok=True)
    write_bmp("face.bmp", draw_face())
    for glyph in ("minimize", "close"):
        write_bmp(glyph + "-normal.bmp", draw_control_button(glyph, hover=False))
        write_bmp(glyph + "-hover.bmp", draw_control_button(glyph, hover=True))
    write_bmp("install-normal.bmp", draw_push_button("立即安装", BLUE_LIGHT, BLUE))
    write_bmp("install-hover.bmp", draw_push_button("单击开始安装", (110, 176, 250), (58, 140, 238)))
    write_bmp("install-disabled.bmp", draw_push_button("安装中...", (190, 198, 208), GREY_DISABLED))
    write_bmp("try-now.bmp", draw_push_button("立即体验", GREEN_LIGHT, GREEN))
    write_bmp("progress-fill.bmp", draw_progress_fill())
    write_bmp("browse-normal.bmp", draw_folder(hover=False))
    write_bmp("browse-hover.bmp", draw_folder(hover=True))
    write_bmp("check-empty.bmp", draw_check_box(ticked=False))
    write_bmp("check-ticked.bmp", draw_check_box(ticked=True))
    write_icon("setup.ico")


if __name__ == "__main__":
    main()
