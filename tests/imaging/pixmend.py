"""Calls libPixmend.so from a process that has no Qt of its own, as a stranger's program would.

    pixmend.py LIBRARY FOLDER DISPLAY

Resizes without a display first, then opens the editor on DISPLAY and expects it to be cancelled.
Prints what went wrong and ends with 1, or ends with 0. Other scripts import the two halves.
"""

import ctypes
import os
import sys

from PIL import Image, ImageChops, ImageDraw, ImageStat


def text(value):
    return ctypes.create_string_buffer(value.encode("utf-16-le") + b"\0\0")


def photo():
    picture = Image.linear_gradient("L").resize((640, 480)).convert("RGB")
    draw = ImageDraw.Draw(picture)
    for i in range(12):
        draw.ellipse((i * 50, i * 30, i * 50 + 90, i * 30 + 60), fill=(i * 20, 255 - i * 20, 128))
        draw.line((0, i * 40, 640, 480 - i * 40), fill=(255, 255, 255), width=1)
    return picture


def without_display(pixmend, check):
    """Resizes every type in the working folder, which it fills; the editor must refuse to open."""
    pixmend.dxInitialize()
    source = photo()
    source.save("photo.png")

    # Every type is written by its code, whatever the name says; relative paths are the working folder's.
    for code, kind in [(1, "TIFF"), (2, "GIF"), (3, "JPEG"), (5, "BMP"), (8, "PNG")]:
        out = "resized-%d.txt" % code
        result = pixmend.tolmResizeImage(text("photo.png"), text(out), 200, 200, code)
        check(result == 1, "type %d gave %d" % (code, result))
        if os.path.exists(out):
            with Image.open(out) as written:
                check(written.format == kind, "type %d wrote %s" % (code, written.format))
                check(written.size == (200, 150), "type %d wrote %s" % (code, written.size))

    # And every type is read, whatever its name.
    for kind in ["TIFF", "GIF", "JPEG", "BMP", "PNG"]:
        source.save("photo-%s.bin" % kind, kind)
        result = pixmend.tolmResizeImage(text("photo-%s.bin" % kind), text("from.png"), 320, 320, 8)
        check(result == 1, "a %s gave %d" % (kind, result))
        with Image.open("from.png") as written:
            check(written.size == (320, 240), "a %s became %s" % (kind, written.size))

    with Image.open("resized-8.txt") as ours:
        theirs = source.resize((200, 150), Image.LANCZOS)
        difference = ImageChops.difference(ours.convert("RGB"), theirs)
        mean = sum(ImageStat.Stat(difference).mean) / 3
        largest = max(high for _, high in difference.getextrema())
        check(mean < 0.5 and largest <= 16,
              "PNG differs from Pillow's Lanczos: mean %.2f, largest %d" % (mean, largest))
        rough = ImageChops.difference(source.resize((200, 150), Image.BILINEAR), theirs)
        check(sum(ImageStat.Stat(rough).mean) / 3 > 4 * mean, "the comparison cannot tell filters apart")

    check(pixmend.tolmResizeImage(text("missing.png"), text("nothing.png"), 200, 200, 8) == 0,
          "a missing input gave 1")
    check(not os.path.exists("nothing.png"), "a missing input wrote a file")
    check(pixmend.tolmResizeImage(None, None, 200, 200, 8) == 0, "null paths gave 1")
    check(pixmend.tolmProcessImageFileToFile(text("photo.png"), text("edited.jpg"), 0, 800, 800, 3) == 0,
          "the editor opened without a display")
    # A display that is named but cannot be reached is no display either, and must not end this process.
    os.environ["DISPLAY"] = ":1999"
    check(pixmend.tolmProcessImageFileToFile(text("photo.png"), text("edited.jpg"), 0, 800, 800, 3) == 0,
          "the editor opened on a display that is not there")
    del os.environ["DISPLAY"]
    pixmend.dxFinalize()


def with_display(pixmend, check, bracketed=True):
    """Prints "editor" and opens it on the photo of without_display; the caller presses Escape.

    Unless bracketed, the host calls neither dxInitialize nor dxFinalize, and the editor makes its own application."""
    if bracketed:
        pixmend.dxInitialize()
        pixmend.dxInitialize()
    print("editor", flush=True)
    check(pixmend.tolmProcessImageFileToFile(text("photo.png"), text("edited.jpg"), 0, 800, 800, 3) == 0,
          "the cancelled editor gave 1")
    check(not os.path.exists("edited.jpg"), "the cancelled editor wrote a file")
    if bracketed:
        pixmend.dxFinalize()
        pixmend.dxFinalize()


if __name__ == "__main__":
    library_path, folder, display = sys.argv[1:4]
    os.chdir(folder)
    pixmend = ctypes.CDLL(library_path)
    failures = []

    def check(condition, message):
        if not condition:
            failures.append(message)

    without_display(pixmend, check)
    # Now with a display: the test presses Escape in the editor.
    os.environ["DISPLAY"] = display
    os.environ["QT_QPA_PLATFORM"] = "xcb"
    with_display(pixmend, check)

    for failure in failures:
        print(failure, file=sys.stderr)
    sys.exit(1 if failures else 0)
