#!/usr/bin/env python3
"""Fills a bodymaker folder with a year of simulated measurements for the
trend screen: weekly runs of the simulated bodymaker whose tool-pack offset
creeps upwards, a repair after week 40 that brings it back (and moves the dome
station), a monthly run at the die-end gauge position.

usage: scripts/trend_demo.py ROOT [WEEKS]
Makes ROOT/Data Files/Plant 1/Line 2/BM3 through the built qvn-cli (build/ or
$QV_BUILD_DIR), each run on the virtual clock, then dated one week apart from
5 Jan 2026. Needs nothing beyond Python's standard library.
"""
import datetime
import os
import pathlib
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent.parent
CLI = pathlib.Path(os.environ.get("QV_BUILD_DIR", HERE / "build")) / "qvn-cli"
PLANT, LINE, BODYMAKER = "Plant 1", "Line 2", "BM3"
DATE_AT, TIME_AT, TEXT = 101, 110, 9  # byte offsets of DateText, TimeText (9 bytes each)


def machine(week, die_end):
    repaired = week > 40
    creep = 0.035 * (week - 41 if repaired else week)
    lines = {
        "seed": week + 1,
        "toolpack_h": round((0.4 if repaired else 0.6) + creep, 3),
        "toolpack_v": round(-0.3 - 0.4 * creep, 3),
        "dome_h": 3.5 if repaired else 1.5,
        "dome_v": 3.0 if repaired else 2.5,
        "speed_cpm": 250 + (week * 7) % 30,
    }
    if die_end:
        lines["zone_width_deg"] = 146
    return "".join(f"{k} = {v}\n" for k, v in lines.items())


def run(*args):
    subprocess.run([str(CLI), *args], check=True, stdout=subprocess.DEVNULL)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    root = pathlib.Path(sys.argv[1]).resolve()
    weeks = int(sys.argv[2]) if len(sys.argv) == 3 else 52
    (root / "Data Files" / PLANT / LINE / BODYMAKER).mkdir(parents=True, exist_ok=True)
    (root / "Hardware").mkdir(parents=True, exist_ok=True)
    start = datetime.datetime(2026, 1, 5, 9, 30)
    with tempfile.TemporaryDirectory() as scratch:
        for week in range(weeks):
            for die_end in (False, True) if week % 4 == 2 else (False,):
                (root / "Hardware" / "hardware.ini").write_text(machine(week, die_end))
                dat = pathlib.Path(scratch) / "run.dat"
                run("measure", "--root", str(root), "--strokes", "20", "--out", str(dat))
                when = start + datetime.timedelta(weeks=week, hours=3 if die_end else 0)
                data = bytearray(dat.read_bytes())
                data[DATE_AT:DATE_AT + TEXT] = when.strftime("%d-%m-%y").encode().ljust(TEXT, b"\0")
                data[TIME_AT:TIME_AT + TEXT] = when.strftime("%H:%M").encode().ljust(TEXT, b"\0")
                dat.write_bytes(data)
                info = ["--info", "after repair"] if week == 41 else []
                run("db", "save", str(dat), "--plant", PLANT, "--line", LINE,
                    "--bodymaker", BODYMAKER, "--root", str(root), *info)
    (root / "Hardware" / "hardware.ini").unlink()
    print(root / "Data Files" / PLANT / LINE / BODYMAKER)


if __name__ == "__main__":
    main()
