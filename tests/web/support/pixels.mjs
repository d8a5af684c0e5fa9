// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// Pictures as lists of their pixels that are not white: x and y as 16-bit little
// endian, then red, green, blue, in base64; what scenario_player writes and what
// nonWhitePixels reads off a canvas. A picture's size is the canvas's, checked apart.
const white = 0xffffff;

// Each pixel that is not white by its place, y times 2^16 plus x: in the order of rows.
function colouredPixels(base64) {
    const pixels = new Map();
    const bytes = Buffer.from(base64, 'base64');
    for (let i = 0; i + 7 <= bytes.length; i += 7) {
        const x = bytes[i] | (bytes[i + 1] << 8);
        const y = bytes[i + 2] | (bytes[i + 3] << 8);
        pixels.set(y * 0x10000 + x, (bytes[i + 4] << 16) | (bytes[i + 5] << 8) | bytes[i + 6]);
    }
    return pixels;
}

// The differing pixels of two such lists, with the first few for the report.
export function comparePictures(expectedBase64, actualBase64) {
    const expected = colouredPixels(expectedBase64);
    const actual = colouredPixels(actualBase64);
    const places = [...new Set([...expected.keys(), ...actual.keys()])].sort((a, b) => a - b);
    let count = 0;
    const first = [];
    for (const place of places) {
        const [core, web] = [expected.get(place) ?? white, actual.get(place) ?? white];
        if (core !== web) {
            ++count;
            if (first.length < 5) {
                const hex = (v) => v.toString(16).padStart(6, '0');
                first.push(`(${place % 0x10000}, ${Math.floor(place / 0x10000)}) core ${hex(core)} web ${hex(web)}`);
            }
        }
    }
    return { count, first };
}

// Runs in the page: the canvas' pixels in the same form, and how many are not opaque.
export function nonWhitePixels(canvas) {
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let binary = '';
    let translucent = 0;
    const chunk = [];
    for (let i = 0, p = 0; i < data.length; i += 4, ++p) {
        if (data[i + 3] !== 255) {
            ++translucent;
        }
        if (data[i] !== 255 || data[i + 1] !== 255 || data[i + 2] !== 255) {
            const x = p % canvas.width;
            const y = Math.floor(p / canvas.width);
            chunk.push(x & 255, x >> 8, y & 255, y >> 8, data[i], data[i + 1], data[i + 2]);
            if (chunk.length > 7000) {
                binary += String.fromCharCode(...chunk);
                chunk.length = 0;
            }
        }
    }
    binary += String.fromCharCode(...chunk);
    return { pixels: btoa(binary), translucent, width: canvas.width, height: canvas.height };
}
