// Reads texts of one of the more formats from tests/browser/format_texts (a
// line "RRGGBB<tab>text" a colour) on its standard input and checks that each
// names its colour by the reference: colorjs.io for HSB (its "hsv" space),
// hwb(), lab(), lch() and color(display-p3) (its "hwb", "lab", "lch" and "p3"
// spaces) and the floats (as "srgb" coordinates from 0 to 1),
// and the format's own definition for #AARRGGBB (alpha FF, then the colour's
// hex). Each read back is rounded to 8 bits. Prints how many were checked and
// missed, and the first misses; exits 1 on any miss.
//   format_texts hsb sample 1 200000 | node tests/reference/formats_by_colorjs.mjs hsb
// colorjs.io is looked for in HUEPEEK_ORACLES (build/oracles).
import { createRequire } from "node:module";

const format = process.argv[2];
const modules = createRequire(`${process.env.HUEPEEK_ORACLES}/package.json`);
const { default: Color } = modules("colorjs.io");

// The numbers after the format's name (display-p3's "3" is none of them).
const numbers = (text) => {
    const start = text.startsWith("color(") ? text.indexOf(" ") : Math.max(0, text.indexOf("("));
    return text.slice(start).match(/-?[0-9.]+/g).map(Number);
};
const byte = (v) => Math.round(Math.min(1, Math.max(0, v)) * 255);
const hexOf = (coords) => coords.map((v) => byte(v).toString(16).toUpperCase().padStart(2, "0")).join("");
const readBack = {
    hsb: (t) => hexOf(new Color("hsv", numbers(t)).to("srgb").coords),
    hwb: (t) => hexOf(new Color("hwb", numbers(t)).to("srgb").coords),
    lab: (t) => hexOf(new Color("lab", numbers(t)).to("srgb").coords),
    lch: (t) => hexOf(new Color("lch", numbers(t)).to("srgb").coords),
    "display-p3": (t) => hexOf(new Color("p3", numbers(t)).to("srgb").coords),
    floats: (t) => {
        const [r, g, b, alpha] = numbers(t);
        return alpha === 1 ? hexOf(new Color("srgb", [r, g, b]).coords) : "alpha";
    },
    argb: (t) => (/^#FF[0-9A-F]{6}$/.test(t) ? t.slice(3) : "not #AARRGGBB"),
}[format];
if (!readBack) {
    console.error("usage: node formats_by_colorjs.mjs hsb|hwb|lab|lch|display-p3|floats|argb < texts");
    process.exit(2);
}

let checked = 0;
let missed = 0;
let rest = "";
const started = Date.now();
const check = (line) => {
    const tab = line.indexOf("\t");
    if (tab < 0) {
        return; // the script's first and last lines
    }
    const hex = line.slice(tab - 6, tab);
    const text = line.slice(tab + 1);
    ++checked;
    const back = readBack(text);
    if (back !== hex && ++missed <= 10) {
        console.log(`#${hex} as ${text} reads back as ${back}`);
    }
};
process.stdin.setEncoding("utf8");
process.stdin.on("data", (chunk) => {
    const lines = (rest + chunk).split("\n");
    rest = lines.pop();
    lines.forEach(check);
});
process.stdin.on("end", () => {
    check(rest);
    const seconds = ((Date.now() - started) / 1000).toFixed(1);
    console.log(`colorjs ${format}: ${checked} checked, ${missed} missed, ${seconds} s`);
    process.exit(missed === 0 && checked > 0 ? 0 : 1);
});
