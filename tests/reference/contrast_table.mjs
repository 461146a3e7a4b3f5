// Writes contrast_table.inc, the pairs of tests/apca_test.cpp and
// tests/colour_vision_test.cpp with their references: APCA's Lc of text on
// background by npm's apca-w3 0.1.9 (APCAcontrast(sRGBtoY(text),
// sRGBtoY(background))), and the deltaEOK of the pair by colorjs.io. The
// pairs: known ones, near black and near white, around the soft clamp near
// black (Y 0.022), equal colours, and seeded random ones in both polarities.
//   npm install apca-w3@0.1.9 colorjs.io && node tests/reference/contrast_table.mjs \
//       > tests/reference/contrast_table.inc
import { APCAcontrast, sRGBtoY } from "apca-w3";
import Color from "colorjs.io";

let seed = 20261213;
const random = () => {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    return seed / 2147483648;
};
const byte = () => Math.floor(random() * 256);
const near = (v, spread) => Math.max(0, Math.min(255, v + Math.floor(random() * (2 * spread + 1)) - spread));

const pairs = [
    [[0, 0, 0], [255, 255, 255]], [[255, 255, 255], [0, 0, 0]], [[136, 136, 136], [255, 255, 255]],
    [[255, 255, 255], [136, 136, 136]], [[255, 0, 0], [0, 255, 0]], [[0, 0, 255], [255, 255, 0]],
    [[86, 52, 18], [255, 255, 255]], [[7, 7, 7], [119, 119, 119]], [[119, 119, 119], [7, 7, 7]],
    [[18, 52, 86], [18, 52, 86]], [[0, 0, 0], [0, 0, 0]], [[255, 255, 255], [255, 255, 255]],
];
for (let i = 0; i < 150; ++i) { // near black, near white, both ways
    const dark = [near(0, 20), near(0, 20), near(0, 20)];
    const light = [near(255, 20), near(255, 20), near(255, 20)];
    pairs.push(i % 2 ? [dark, light] : [light, dark]);
    pairs.push([dark, [near(0, 30), near(0, 30), near(0, 30)]]);
}
for (let v = 30; v <= 50; ++v) { // around the clamp: (v/255)^2.4 passes 0.022 near v = 52
    pairs.push([[v, v, v], [255, 255, 255]], [[v + 10, v + 10, v + 10], [v, v, v]]);
}
for (let i = 0; i < 50; ++i) { // equal and nearly equal
    const c = [byte(), byte(), byte()];
    pairs.push([c, c], [c, [c[0], c[1], Math.min(255, c[2] + 1)]]);
}
for (let i = 0; i < 1000; ++i) {
    pairs.push([[byte(), byte(), byte()], [byte(), byte(), byte()]]);
}

const text = (c) => `{${c.join(", ")}}`;
const exact = (v) => (Object.is(v, -0) ? 0 : v).toPrecision(17);
for (const [t, b] of pairs) {
    const lc = APCAcontrast(sRGBtoY(t), sRGBtoY(b));
    const ok = (c) => new Color("srgb", c.map((v) => v / 255));
    const deltaEOK = ok(t).deltaE(ok(b), "OK");
    console.log(`{${text(t)}, ${text(b)}, ${exact(lc)}, ${exact(deltaEOK)}},`);
}
