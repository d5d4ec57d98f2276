#!/usr/bin/python3
"""Puts a finger on the virtual fingerprint reader of a running Check-In.

    scripts/put-finger.py IMAGE [--turn DEGREES] [--shift DX DY] [--blank-quarter] [--socket PATH]

The reader is the one that scripts/run.sh gives the sample station; it takes an image only while Check-In waits for a
finger, so this waits up to 20 seconds for it. The image may be any picture; it is sent in grey.
"""

import argparse
import os
import socket
import struct
import sys
import time
from pathlib import Path

from PIL import Image, ImageDraw

ROOT = Path(__file__).resolve().parent.parent


def default_socket():
    if os.environ.get("FP_VIRTUAL_IMAGE"):
        return os.environ["FP_VIRTUAL_IMAGE"]
    sample = os.environ.get("HARBANE_SAMPLE", str(ROOT / "build" / "sample"))
    return str(Path(sample) / "reader.socket")


def finger(args):
    image = Image.open(args.image).convert("L")
    if args.turn:
        image = image.rotate(args.turn, resample=Image.BILINEAR, fillcolor=255)
    if args.shift:
        moved = Image.new("L", image.size, 255)
        moved.paste(image, tuple(args.shift))
        image = moved
    if args.blank_quarter:
        ImageDraw.Draw(image).rectangle((0, 0, image.width // 2, image.height // 2), fill=255)
    return image


def send(path, image):
    message = struct.pack("=ii", image.width, image.height) + image.tobytes()
    deadline = time.monotonic() + 20
    while True:
        try:
            with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as connection:
                connection.connect(path)
                connection.sendall(message)
                # The reader takes the image before it notices that the connection has ended.
                time.sleep(0.3)
                return
        except (FileNotFoundError, ConnectionRefusedError):
            if time.monotonic() > deadline:
                sys.exit(f"No reader is waiting for a finger at {path}.")
            time.sleep(0.05)


def main():
    parser = argparse.ArgumentParser(description="Puts a finger on the virtual fingerprint reader.")
    parser.add_argument("image")
    parser.add_argument("--turn", type=float, default=0, help="degrees, counter-clockwise")
    parser.add_argument("--shift", type=int, nargs=2, metavar=("DX", "DY"))
    parser.add_argument("--blank-quarter", action="store_true", help="blank the top left quarter")
    parser.add_argument("--socket", default=default_socket())
    args = parser.parse_args()
    send(args.socket, finger(args))


if __name__ == "__main__":
    main()
