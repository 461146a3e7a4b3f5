"""The reference of the colour-blind views: Debian's python3-colorspacious
("sRGB1+CVD", protanomaly and deuteranomaly at severity 100).

  views.py <colours> <seed>
      prints, for the primaries, secondaries and greys and then seeded random
      colours, a line "r g b  protanopia r g b  deuteranopia r g b", each view
      encoded sRGB from 0 to 1 before clipping, for tests/native/oracle_check
  views.py --every-colour <oracle_check>
      compares our 8-bit view of all 16,777,216 colours, for each reader,
      with colorspacious's rounded the same way (clipped, times 255, half up),
      and prints how many differ, each channel that lies within 1e-9 of a
      rounding edge (where two exact computations may round apart: listed,
      not compared) and how long it took

Run with Debian's Python (/usr/bin/python3), where the package is."""
import subprocess
import sys
import time

import numpy as np
from colorspacious import cspace_convert

READERS = ("protanomaly", "deuteranomaly")


def view_of(rgb, reader):
    """The encoded view of an (n, 3) array of 8-bit colours by one reader."""
    cvd = {"name": "sRGB1+CVD", "cvd_type": reader, "severity": 100}
    return cspace_convert(rgb.astype(float) / 255, cvd, "sRGB1")


def print_sample(count, seed):
    fixed = [(r, g, b) for r in (0, 255) for g in (0, 255) for b in (0, 255)]
    fixed += [(v, v, v) for v in range(1, 255, 17)]
    rng = np.random.default_rng(seed)
    rgb = np.concatenate([np.array(fixed), rng.integers(0, 256, size=(count - len(fixed), 3))])
    out = sys.stdout
    for start in range(0, len(rgb), 50000):
        chunk = rgb[start:start + 50000]
        protan, deutan = (view_of(chunk, reader) for reader in READERS)
        out.write("".join(
            "%d %d %d %r %r %r %r %r %r\n" % (*c, *p, *d)
            for c, p, d in zip(chunk.tolist(), protan.tolist(), deutan.tolist())))


def rounded(encoded):
    return np.floor(np.clip(encoded, 0, 1) * 255 + 0.5).astype(np.uint8)


def compare_every_colour(oracle_check):
    started = time.monotonic()
    index = np.arange(256 ** 3, dtype=np.uint32)
    rgb = np.stack([index & 255, (index >> 8) & 255, index >> 16], axis=1)  # red fastest
    failed = False
    for reader, name in zip(READERS, ("protanopia", "deuteranopia")):
        ours = np.frombuffer(subprocess.run([oracle_check, "view-bytes", name], check=True,
                                            stdout=subprocess.PIPE).stdout, dtype=np.uint8)
        ours = ours.reshape(-1, 3)
        off = edges = edges_same = 0
        for start in range(0, len(rgb), 1 << 20):
            chunk = slice(start, start + (1 << 20))
            view = view_of(rgb[chunk], reader)
            scaled = view * 255
            edge = (view > 0) & (view < 1) & (np.abs(scaled - np.floor(scaled) - 0.5) < 1e-9 * 255)
            edges += int(edge.sum())
            edges_same += int((edge & (ours[chunk] == rounded(view))).sum())
            for row, channel in zip(*np.nonzero(edge)):
                print(f"{tuple(int(v) for v in rgb[start + row])} as {name} sees it: channel"
                      f" {channel} is {view[row, channel] * 255!r} of 255, within 1e-9 of a"
                      f" rounding edge; ours {int(ours[start + row, channel])}")
            differ = (ours[chunk] != rounded(view)) & ~edge
            off += int(differ.any(axis=1).sum())
            for row in np.nonzero(differ.any(axis=1))[0][:10]:
                print(f"{tuple(rgb[start + row])} as {name} sees it: ours {tuple(ours[start + row])},"
                      f" colorspacious {tuple(view[row])}")
        print(f"{name}: {len(rgb)} colours, {off} off colorspacious, "
              f"{edges} channels within 1e-9 of a rounding edge ({edges_same} of them the same"
              f" there too)")
        failed = failed or off > 0
    print(f"took {time.monotonic() - started:.0f} s")
    return 1 if failed else 0


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--every-colour":
        sys.exit(compare_every_colour(sys.argv[2]))
    if len(sys.argv) == 3:
        print_sample(int(sys.argv[1]), int(sys.argv[2]))
        sys.exit(0)
    print(__doc__, file=sys.stderr)
    sys.exit(2)
