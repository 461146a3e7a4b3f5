// Writes format_table.inc, the known colours of tests/formats_test.cpp, with
// colorjs.io (by the editors of CSS Color 4) as the reference: its hsl and
// oklch coordinates of each colour, rounded half up to the decimals Huepeek
// writes, trailing zeros dropped.
//   npm install colorjs.io && node tests/reference/format_table.mjs > tests/reference/format_table.inc
import Color from "colorjs.io";

const colours = [
    [0, 0, 0], [255, 255, 255], [128, 128, 128], [7, 7, 7], [255, 0, 0], [0, 255, 0],
    [0, 0, 255], [0, 255, 255], [255, 0, 255], [255, 255, 0], [86, 52, 18], [18, 52, 86],
    [200, 10, 90], [255, 128, 0], [1, 2, 3], [254, 253, 252], [119, 0, 255], [63, 191, 127],
];

function fixed(value, decimals) {
    const units = Math.floor(value * 10 ** decimals + 0.5);
    const text = (units / 10 ** decimals).toFixed(decimals);
    return text.includes(".") ? text.replace(/0+$/, "").replace(/\.$/, "") : text;
}

const hex = (v) => v.toString(16).toUpperCase().padStart(2, "0");
for (const [r, g, b] of colours) {
    const srgb = new Color("srgb", [r / 255, g / 255, b / 255]);
    const grey = r === g && g === b;
    let [h, s, l] = srgb.to("hsl").coords;
    let [L, C, H] = srgb.to("oklch").coords;
    if (grey) {
        [h, s, C, H] = [0, 0, 0, 0];
    }
    let hue = fixed(h, 1);
    if (hue === "360") hue = "0";
    let okHue = fixed(H, 2);
    if (okHue === "360") okHue = "0";
    const texts = [
        `#${hex(r)}${hex(g)}${hex(b)}`,
        `rgb(${r}, ${g}, ${b})`,
        `hsl(${hue}, ${fixed(s, 1)}%, ${fixed(l, 1)}%)`,
        `oklch(${fixed(L * 100, 2)}% ${fixed(C, 5)} ${okHue})`,
        `${r}, ${g}, ${b}`,
    ];
    console.log(`    {{${r}, ${g}, ${b}}, ${texts.map((t) => JSON.stringify(t)).join(", ")}},`);
}
