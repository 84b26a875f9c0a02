#!/usr/bin/env python3
"""Recompresses PNG files in place without loss, their image data deflated at zlib's highest level: the driver's
screenshots shrink by about a quarter. A file that would not shrink is left as it is.

    scripts/recompress-png.py FILE.png...
"""
import struct
import sys
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"


def chunks(data):
    position = len(SIGNATURE)
    while position < len(data):
        (length,) = struct.unpack(">I", data[position : position + 4])
        yield data[position + 4 : position + 8], data[position + 8 : position + 8 + length]
        position += 12 + length


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


def recompress(data):
    parts = list(chunks(data))
    pixels = zlib.decompress(b"".join(body for kind, body in parts if kind == b"IDAT"))
    out, written = SIGNATURE, False
    for kind, body in parts:
        if kind != b"IDAT":
            out += chunk(kind, body)
        elif not written:
            out += chunk(b"IDAT", zlib.compress(pixels, 9))
            written = True
    return out


for name in sys.argv[1:]:
    with open(name, "rb") as file:
        data = file.read()
    if not data.startswith(SIGNATURE):
        sys.exit(f"{name}: not a PNG file")
    smaller = recompress(data)
    if len(smaller) < len(data):
        with open(name, "wb") as file:
            file.write(smaller)
    print(f"{name}: {len(data)} -> {min(len(data), len(smaller))} bytes")
