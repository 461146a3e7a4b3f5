#!/usr/bin/env python3
"""Paints the texts of every format in headless Chromium and Firefox and
reads each pixel back (readback.html): every text must paint its own colour.
HUEPEEK_BROWSER_FORMATS="lab lch" limits a run to the formats it names.

  readback.py sample <seed> <count> <junit.xml>   count colours of each format,
                                                  seeded (the test tier)
  readback.py all <junit.xml>                     all 16,777,216 colours of
                                                  each format, in chunks

Prints a line per format and browser ("chromium oklch: 200000 checked,
0 missed, 0.9 s"), the first misses, and writes a JUnit file with one case
per format and browser. Exits 1 if a text missed or a browser gave no answer.
"""
import os
import re
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
FORMAT_TEXTS = os.path.join(ROOT, "build", "native", "format_texts")
HOME = os.path.join(ROOT, "build", "browser-home")
# The CSS formats; HUEPEEK_BROWSER_FORMATS may name some of them alone.
FORMATS = (os.environ.get("HUEPEEK_BROWSER_FORMATS", "").split()
           or ["hex", "rgb", "hsl", "oklch", "numbers", "hwb", "lab", "lch", "display-p3"])
CHUNK = 1 << 20  # colours a page checks at once in the full run
RESULT = re.compile(r"checked (\d+) missed (\d+) in \d+ ms")
AGREED = re.compile(r"one-pixel canvases agreed (\d+) of (\d+)")


def browser_env():
    env = dict(os.environ, HOME=HOME)
    env.pop("DISPLAY", None)  # headless: no X server needed or wanted
    return env


def run_chromium(page):
    out = subprocess.run(
        ["chromium", "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
         "--user-data-dir=" + os.path.join(HOME, "chromium"), "--dump-dom", page],
        capture_output=True, text=True, env=browser_env(), timeout=600)
    match = re.search(r'<pre id="result">(.*?)</pre>', out.stdout, re.S)
    return match.group(1) if match else "no answer: " + out.stderr[-400:]


def run_firefox(page):
    profile = os.path.join(HOME, "firefox")
    os.makedirs(profile, exist_ok=True)
    with open(os.path.join(profile, "user.js"), "w") as prefs:
        # dump() writes to standard output: the page's lines reach us there.
        prefs.write('user_pref("browser.dom.window.dump.enabled", true);\n')
    with tempfile.TemporaryDirectory() as folder:
        shot = os.path.join(folder, "page.png")
        out = subprocess.run(
            ["firefox-esr", "--headless", "--no-remote", "--profile", profile,
             "--screenshot", shot, "--window-size", "64,64", page],
            capture_output=True, text=True, env=browser_env(), timeout=600)
        lines = [l for l in out.stdout.splitlines()
                 if l.startswith(("checked ", "one-pixel ", "miss ", "no cases"))]
        # The page's colour says pass (green) or fail (red): the two must agree.
        colour = subprocess.run(["convert", shot, "-format", "%[hex:p{0,0}]", "info:"],
                                capture_output=True, text=True).stdout.strip()[:6]
    text = "\n".join(lines) if lines else "no answer: " + out.stderr[-400:]
    verdict = RESULT.search(text)
    agreed = AGREED.search(text)
    passed = verdict and verdict.group(2) == "0" and agreed and agreed.group(1) == agreed.group(2)
    if verdict and bool(passed) != (colour.upper() == "00FF00"):
        text += f"\nthe page's colour ({colour}) does not match its text"
    return text


BROWSERS = {"chromium": run_chromium, "firefox": run_firefox}


def texts(folder, fmt, how, first, count):
    path = os.path.join(folder, f"{fmt}-{first}.js")
    with open(path, "wb") as out:
        subprocess.run([FORMAT_TEXTS, fmt, how, str(first), str(count)], stdout=out, check=True)
    return path


def check(browser, path):
    """The page's answer in the browser, and the seconds it took."""
    page = "file://" + os.path.join(HERE, "readback.html") + "?cases=file://" + path
    started = time.monotonic()
    answer = BROWSERS[browser](page)
    return answer, time.monotonic() - started


def main(argv):
    if len(argv) == 5 and argv[1] == "sample":
        how, seed, count, junit = "sample", int(argv[2]), int(argv[3]), argv[4]
        chunks = [(seed, count)]
    elif len(argv) == 3 and argv[1] == "all":
        how, junit = "range", argv[2]
        chunks = [(first, CHUNK) for first in range(0, 1 << 24, CHUNK)]
    else:
        print(__doc__, file=sys.stderr)
        return 2
    os.makedirs(HOME, exist_ok=True)
    suite = ET.Element("testsuite", name="browsers")
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        for fmt in FORMATS:
            totals = {b: [0, 0, 0.0, []] for b in BROWSERS}  # checked, missed, seconds, notes
            for first, count in chunks:
                path = texts(folder, fmt, how, first, count)
                # The two browsers side by side: one core each.
                with ThreadPoolExecutor(len(BROWSERS)) as pool:
                    answers = dict(zip(BROWSERS, pool.map(lambda b: check(b, path), BROWSERS)))
                os.remove(path)
                for browser, (answer, elapsed) in answers.items():
                    total = totals[browser]
                    verdict = RESULT.search(answer)
                    total[2] += elapsed
                    if not verdict or int(verdict.group(1)) != count:
                        total[3].append(answer.splitlines()[0] if answer else "no answer")
                        total[1] += count
                        continue
                    total[0] += int(verdict.group(1))
                    total[1] += int(verdict.group(2))
                    agreed = AGREED.search(answer)
                    if not agreed or agreed.group(1) != agreed.group(2):
                        total[3].append(agreed.group(0) if agreed else "no one-pixel canvases")
                    total[3] += [l for l in answer.splitlines()
                                 if not l.startswith(("checked", "one-pixel"))]
            for browser, (checked, missed, seconds, notes) in totals.items():
                name = f"{browser} {fmt}"
                line = f"{name}: {checked} checked, {missed} missed, {seconds:.1f} s"
                print(line, flush=True)
                for note in notes[:10]:
                    print("  " + note, flush=True)
                case = ET.SubElement(suite, "testcase", name=name, classname="browsers",
                                     time=f"{seconds:.1f}")
                if missed or notes:
                    failures += 1
                    ET.SubElement(case, "failure", message=line).text = "\n".join(notes[:20])
    suite.set("tests", str(len(suite)))
    suite.set("failures", str(failures))
    ET.ElementTree(suite).write(junit, encoding="utf-8", xml_declaration=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
