// Writes the tables of the colour names and keywords:
//   src/colour/names/css_keywords.inc   the CSS named colours, one spelling of each
//                                 colour (gray, cyan, magenta), for the program
//   tests/reference/css_keywords.inc   all 148, with colorjs.io's Oklab of each
//                                 (by the editors of CSS Color 4), for the tests
//   tests/reference/xkcd_names.inc     the 949 colours of the xkcd colour survey
//                                 (CC0), from npm's color-name-lists
//   npm install colorjs.io color-name-lists && node tests/reference/name_tables.mjs
import Color from "colorjs.io";
import fs from "fs";
import { createRequire } from "module";

const require = createRequire(import.meta.url);
const here = new URL(".", import.meta.url).pathname;
const keywords = (await import("colorjs.io/src/keywords.js")).default;
const xkcd = require("color-name-lists/lib/colors/xkcd.json");

// Of each pair of spellings of one colour, the one the program writes.
const otherSpelling = new Set(["aqua", "fuchsia", "grey", "darkgrey", "darkslategrey", "dimgrey",
    "lightgrey", "lightslategrey", "slategrey"]);
const byte = (v) => Math.round(v * 255);
const names = Object.keys(keywords).sort();

// Each name after the first as the count of letters it shares with the name
// before it and the rest ("darkblue", then 4 and "cyan" for "darkcyan").
let previous = "";
const program = names.filter((n) => !otherSpelling.has(n)).map((n) => {
    const [r, g, b] = keywords[n].map(byte);
    let shared = 0;
    while (shared < previous.length && shared < n.length && previous[shared] === n[shared]) {
        shared++;
    }
    previous = n;
    return `KEYWORD(${shared}, "${n.slice(shared)}", ${r}, ${g}, ${b})`;
});
fs.writeFileSync(here + "../../src/colour/names/css_keywords.inc",
    "// Made by tests/reference/name_tables.mjs from colorjs.io's CSS named colours:\n" +
    "// KEYWORD(letters shared with the name before, the rest, red, green, blue).\n" +
    program.join("\n") + "\n");

const reference = names.map((n) => {
    const [r, g, b] = keywords[n].map(byte);
    const [L, A, B] = new Color("srgb", keywords[n]).to("oklab").coords;
    return `    {"${n}", {${r}, ${g}, ${b}}, ${L.toPrecision(17)}, ${A.toPrecision(17)}, ${B.toPrecision(17)}},`;
});
fs.writeFileSync(here + "css_keywords.inc", reference.join("\n") + "\n");

const survey = xkcd.map(({ name, hex }) => `    {"${name}", 0x${hex.slice(1).toUpperCase()}},`);
fs.writeFileSync(here + "xkcd_names.inc", survey.join("\n") + "\n");
