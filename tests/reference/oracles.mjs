// The references of the colour maths, run in every test run and read by
// tests/native/oracle_check: APCA's Lc by npm's apca-w3 0.1.9
// (APCAcontrast(sRGBtoY(text), sRGBtoY(background))), and the Oklab
// distance by colorjs.io (deltaE(..., "OK")), a line for each seeded pair.
//   node tests/reference/oracles.mjs apca|deltaeok <pairs> <seed>
// The packages are looked for in HUEPEEK_ORACLES (build/oracles, where
// scripts/test installs them from tests/reference/package-lock.json).
import { createRequire } from "node:module";
import { pathToFileURL } from "node:url";

const [mode, count, seedText] = process.argv.slice(2);
const modules = createRequire(`${process.env.HUEPEEK_ORACLES}/package.json`);
const { APCAcontrast, sRGBtoY } = await import(pathToFileURL(modules.resolve("apca-w3")));
const { default: Color } = modules("colorjs.io");

// xorshift32: the same pairs for the same seed on every machine.
let state = Number(seedText) >>> 0 || 1;
const random = () => {
    state ^= state << 13;
    state >>>= 0;
    state ^= state >>> 17;
    state ^= state << 5;
    state >>>= 0;
    return state / 4294967296;
};
const byte = () => Math.floor(random() * 256);
const near = (v, spread) => Math.max(0, Math.min(255, v + Math.floor(random() * (2 * spread + 1)) - spread));
const colour = () => [byte(), byte(), byte()];
const grey = (v) => [v, v, v];

// The pair of the i-th line: at random for most, and in turn near black,
// near white, dark and light in both polarities, around the soft clamp near
// black (a channel over 255 raised to 2.4 passes 0.022 near 52), and equal
// or nearly equal colours.
function pairOf(i) {
    const dark = () => [near(0, 24), near(0, 24), near(0, 24)];
    const light = () => [near(255, 24), near(255, 24), near(255, 24)];
    switch (i % 10) {
    case 0: return [dark(), dark()];
    case 1: return [light(), light()];
    case 2: return [dark(), light()];
    case 3: return [light(), dark()];
    case 4: {
        const v = near(52, 14);
        return random() < 0.5 ? [grey(v), colour()] : [colour(), [near(v, 3), near(v, 3), near(v, 3)]];
    }
    case 5: {
        const c = colour();
        return random() < 0.5 ? [c, c.slice()] : [c, c.map((v) => near(v, 1))];
    }
    default: return [colour(), colour()];
    }
}

const exact = (v) => (Object.is(v, -0) ? 0 : v).toPrecision(17);
const srgb = (c) => new Color("srgb", c.map((v) => v / 255));
const lineOf = {
    apca: (t, b) => `${t.join(" ")} ${b.join(" ")} ${exact(APCAcontrast(sRGBtoY(t), sRGBtoY(b)))}`,
    deltaeok: (a, b) => `${a.join(" ")} ${b.join(" ")} ${exact(srgb(a).deltaE(srgb(b), "OK"))}`,
}[mode];
if (!lineOf || !(Number(count) > 0)) {
    console.error("usage: node oracles.mjs apca|deltaeok <pairs> <seed>");
    process.exit(2);
}

const write = (text) => new Promise((resolve) => process.stdout.write(text, resolve));
let lines = [];
for (let i = 0; i < Number(count); ++i) {
    const [a, b] = pairOf(i);
    lines.push(lineOf(a, b));
    if (lines.length === 20000) {
        await write(lines.join("\n") + "\n");
        lines = [];
    }
}
await write(lines.length ? lines.join("\n") + "\n" : "");
