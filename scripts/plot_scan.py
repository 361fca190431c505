#!/usr/bin/env python3
"""Plots the CSV of `qvn-cli scan` (time, volts of ch0..ch3) to a PNG.

usage: qvn-cli scan --hardware usb --scans 1300 | scripts/plot_scan.py OUT.png
Needs nothing beyond Python's standard library.
"""
import struct
import sys
import zlib

W, H, M = 900, 420, 40
COLOURS = [(200, 30, 30), (30, 30, 200), (20, 150, 20), (200, 130, 0)]  # ch0..ch3


def main():
    rows = [list(map(float, line.split(","))) for line in sys.stdin.read().splitlines()[1:] if line]
    if not rows:
        sys.exit("no scans on standard input")
    t0, t1 = rows[0][0], rows[-1][0]
    px = [[255, 255, 255] * W for _ in range(H)]

    def put(x, y, c):
        if 0 <= x < W and 0 <= y < H:
            px[y][3 * x:3 * x + 3] = c

    def to_xy(t, v):
        x = M + int((t - t0) / ((t1 - t0) or 1) * (W - 2 * M))
        y = H - M - int(v / 10.5 * (H - 2 * M))
        return x, y

    for v in range(0, 11, 2):  # grid every 2 V
        _, y = to_xy(t0, v)
        for x in range(M, W - M):
            put(x, y, (220, 220, 220))
    for ch in range(4):
        last = None
        for r in rows:
            x, y = to_xy(r[0], r[1 + ch])
            if last:
                for k in range(min(last[1], y), max(last[1], y) + 1):
                    put(x, k, COLOURS[ch])
            put(x, y, COLOURS[ch])
            last = (x, y)
    raw = b"".join(b"\0" + bytes(row) for row in px)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(sys.argv[1], "wb") as f:
        f.write(png)


if __name__ == "__main__":
    main()
