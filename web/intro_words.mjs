// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The intro picture's words as the page's heading and paragraphs, from the JSON the build
// reads from assets/intro.svg (ui/intro_words.h), which the desktop's screen reader
// takes too: the lines, scripts, paragraphs and diagrams are the core's, and the page only
// writes them as markup. A paragraph's lines run on as one text; a sub- or superscript is
// a <sub> or <sup> of its size; a diagram is its part of the picture at its own size,
// named by its description.
//
//   {"kind":"formula","size":16,"lines":[[{"text":"δ","size":16,"script":"none","italic":true,…},
//   {"text":"P","size":11.2,"script":"sub",…}]]}
//   → <p class="intro-s16 intro-formula"><i>δ</i><sub class="intro-s11-2">P</sub></p>

const escaped = (text) => String(text).replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);

const sizeClass = (size) => `intro-s${String(size).replace('.', '-')}`;

// A diagram's own picture: its art, with its ids its own, since the whole picture in the
// page holds them too.
function diagramMarkup({ description, box: { left, top, width, height }, art }, index) {
    const suffix = `-diagram${index}`;
    // Its labels are part of the picture, which its description names: not heard on
    // their own, which Firefox would do for the children of an image.
    const hidden = art.replace(/^<g/, '<g aria-hidden="true"')
        .replace(/\sid="([^"]+)"/g, ` id="$1${suffix}"`)
        .replace(/url\(#([^)]+)\)/g, `url(#$1${suffix})`);
    return `<div class="intro-diagram"><svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" ` +
        `viewBox="${left} ${top} ${width} ${height}" role="img" aria-label="${escaped(description)}">${hidden}</svg></div>`;
}

function pieceMarkup({ text, italic, family }, families) {
    let markup = escaped(text);
    if (family !== null) {
        families.add(family);
        markup = `<span class="intro-font-${[...families].indexOf(family)}">${markup}</span>`;
    }
    return italic ? `<i>${markup}</i>` : markup;
}

// Consecutive pieces of one script and size share their <sub> or <sup>.
function lineMarkup(line, families, sizes) {
    const groups = [];
    for (const piece of line) {
        const last = groups.at(-1);
        if (last !== undefined && piece.script !== 'none' && last.script === piece.script && last.size === piece.size) {
            last.pieces.push(piece);
        } else {
            groups.push({ script: piece.script, size: piece.size, pieces: [piece] });
        }
    }
    return groups.map(({ script, size, pieces }) => {
        const text = pieces.map((piece) => pieceMarkup(piece, families)).join('');
        if (script === 'none') {
            return text;
        }
        sizes.add(size);
        return `<${script} class="${sizeClass(size)}">${text}</${script}>`;
    }).join('');
}

// The words' markup and the style of the sizes and font families they use.
export function introWords({ family, blocks }) {
    const families = new Set();
    const sizes = new Set();
    let diagrams = 0;
    const markup = blocks.map((block) => {
        if (block.kind === 'diagram') {
            diagrams += 1;
            return diagramMarkup(block, diagrams);
        }
        sizes.add(block.size);
        const text = block.lines.map((line) => lineMarkup(line, families, sizes)).join(' ');
        if (block.kind === 'heading') {
            return `<h2 class="${sizeClass(block.size)}">${text}</h2>`;
        }
        const formula = block.kind === 'formula' ? ' intro-formula' : '';
        return `<p class="${sizeClass(block.size)}${formula}">${text}</p>`;
    });
    const style = [
        `.intro-words { font-family: "${family}", sans-serif; }`,
        ...[...sizes].map((size) => `.${sizeClass(size)} { font-size: ${size}px; }`),
        ...[...families].map((name, i) => `.intro-font-${i} { font-family: "${name}", sans-serif; }`),
    ];
    return { markup: `<div class="intro-words">\n${markup.join('\n')}\n</div>`, style: `${style.join('\n')}\n` };
}
