# Writes colour_vision_table.inc, the colours of tests/colour_vision_test.cpp
# with Debian's python3-colorspacious as the reference: each colour as
# protanopia and deuteranopia see it ("sRGB1+CVD", protanomaly and
# deuteranomaly at severity 100), encoded sRGB from 0 to 1 before clipping.
# The colours: the primaries and secondaries, greys, the examples of the
# README, and seeded random ones.
#   /usr/bin/python3 tests/reference/colour_vision_table.py > tests/reference/colour_vision_table.inc
import random

import numpy as np
from colorspacious import cspace_convert

colours = [
    (0, 0, 0), (255, 255, 255), (128, 128, 128), (255, 0, 0), (0, 255, 0), (0, 0, 255),
    (255, 255, 0), (0, 255, 255), (255, 0, 255), (86, 52, 18), (218, 165, 32), (112, 128, 144),
    (200, 10, 90), (1, 2, 3), (254, 253, 252), (0, 128, 0), (255, 128, 0),
]
chooser = random.Random(20261213)
colours += [tuple(chooser.randrange(256) for _ in range(3)) for _ in range(1000)]

rgb1 = np.array(colours, dtype=float) / 255
views = {
    kind: cspace_convert(rgb1, {"name": "sRGB1+CVD", "cvd_type": kind, "severity": 100}, "sRGB1")
    for kind in ("protanomaly", "deuteranomaly")
}
for i, colour in enumerate(colours):
    p = ", ".join(repr(float(v)) for v in views["protanomaly"][i])
    d = ", ".join(repr(float(v)) for v in views["deuteranomaly"][i])
    print(f"{{{{{colour[0]}, {colour[1]}, {colour[2]}}}, {{{p}}}, {{{d}}}}},")
