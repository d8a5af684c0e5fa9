// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The intro picture's words as the page's paragraphs, read from assets/intro.svg while
// the page is built, so that the picture stays their one source. The rules are those by
// which the desktop reads the same picture to a screen reader (desktop/intro_text.cpp):
// each <text> is one piece; a smaller piece close to the line's baseline is a sub- or
// superscript of that line, and the piece after it continues the line. Lines of one size
// that start at one x and follow each other at most 1.6 of their size apart are one
// paragraph; a bold line is the heading, under the page's own (the window's caption). A group with a <desc>, line art with its own
// labels, becomes a diagram of its own: its part of the picture, at its own size, named
// by its description.
//
//   <text x="34" y="146" font-size="16">δ</text><text x="42" y="149.5" font-size="11.2">P</text>
//   → <p class="intro-s16">δ<sub class="intro-s11-2">P</sub></p>

const scriptOffset = 8;  // lines lie 20 px apart; scripts sit at most 6 px off their baseline
const paragraphSpacing = 1.6;
const diagramMargin = 2;  // beyond the line art's points, for the strokes' width

const entities = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };
const decoded = (text) => text.replace(/&(#x[0-9a-f]+|#[0-9]+|[a-z]+);/gi, (whole, name) => {
    if (name.startsWith('#')) {
        return String.fromCodePoint(Number.parseInt(name.slice(name[1] === 'x' ? 2 : 1), name[1] === 'x' ? 16 : 10));
    }
    return entities[name] ?? whole;
});
const escaped = (text) => String(text).replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);

function fail(message) {
    throw new Error(`intro: ${message}`);
}

// The picture as a tree of { name, attributes, children }, a child being an element or
// a string. The picture is the project's own: elements, attributes, text and comments.
export function parsedSvg(svg) {
    const root = { name: '', attributes: {}, children: [] };
    const open = [root];
    const tokens = /<!--[\s\S]*?-->|<\?[\s\S]*?\?>|<!DOCTYPE[^>]*>|<(\/?)([\w:-]+)((?:\s+[\w:-]+\s*=\s*(?:"[^"]*"|'[^']*'))*)\s*(\/?)>|([^<]+)/giy;
    let read = 0;
    for (let match = tokens.exec(svg); match !== null && match[0] !== ''; match = tokens.exec(svg)) {
        read = tokens.lastIndex;
        const [, closing, name, attributeText, selfClosing, text] = match;
        const parent = open.at(-1);
        if (text !== undefined) {
            parent.children.push(decoded(text));
        } else if (closing) {
            if (parent.name !== name) {
                fail(`</${name}> closes <${parent.name}>`);
            }
            open.pop();
        } else if (name !== undefined) {
            const attributes = {};
            for (const [, key, , double, single] of attributeText.matchAll(/([\w:-]+)\s*=\s*("([^"]*)"|'([^']*)')/g)) {
                attributes[key] = decoded(double ?? single);
            }
            const element = { name, attributes, children: [] };
            parent.children.push(element);
            if (!selfClosing) {
                open.push(element);
            }
        }
    }
    if (read !== svg.length || open.length !== 1) {
        fail('the picture is not well-formed');
    }
    const svgElement = root.children.find((child) => child.name === 'svg') ?? fail('no <svg>');
    return svgElement;
}

const elements = (node) => node.children.filter((child) => typeof child !== 'string');
const textOf = (node) => node.children.map((child) => (typeof child === 'string' ? child : textOf(child))).join('');
const isDiagram = (node) => node.name === 'g' && elements(node).some((child) => child.name === 'desc');
const simplified = (text) => text.replace(/\s+/g, ' ').trim();

export function serialised(node) {
    if (typeof node === 'string') {
        return escaped(node);
    }
    const attributes = Object.entries(node.attributes).map(([key, value]) => ` ${key}="${escaped(value)}"`).join('');
    return node.children.length === 0 ? `<${node.name}${attributes}/>`
        : `<${node.name}${attributes}>${node.children.map(serialised).join('')}</${node.name}>`;
}

// A piece's runs: its text with the looks a tspan gives it (italic, another font family).
function runsOf(node, inherited = {}) {
    const looks = { ...inherited };
    if (node.attributes['font-style'] !== undefined) {
        looks.italic = node.attributes['font-style'] === 'italic';
    }
    if (node.attributes['font-family'] !== undefined) {
        looks.family = node.attributes['font-family'];
    }
    return node.children.flatMap((child) => (typeof child === 'string' ? [{ text: child, ...looks }] : runsOf(child, looks)));
}

// The lines of a run of <text> pieces, by the desktop's rule.
function linesOf(pieces) {
    const lines = [];
    let lastWasScript = false;
    for (const piece of pieces) {
        const a = piece.attributes;
        const y = Number(a.y);
        const size = Number(a['font-size']);
        const line = lines.at(-1);
        const onBaseline = line !== undefined && a.transform === undefined;
        const script = onBaseline && size < line.size && Math.abs(y - line.y) <= scriptOffset;
        const afterScript = onBaseline && lastWasScript && size === line.size && y === line.y;
        const runs = runsOf(piece, { family: undefined });
        if (script) {
            line.parts.push({ script: y < line.y ? 'sup' : 'sub', size, runs });
        } else if (afterScript) {
            line.parts.push({ runs });
        } else {
            lines.push({ x: Number(a.x), y, size, bold: a['font-weight'] === 'bold', parts: [{ runs }] });
        }
        lastWasScript = script;
    }
    return lines;
}

// The page's blocks in the picture's order: paragraphs of lines, and the diagrams.
function blocksOf(svg) {
    const blocks = [];
    let pieces = [];
    const flush = () => {
        for (const line of linesOf(pieces)) {
            const last = blocks.at(-1);
            const continues = last?.lines !== undefined && !line.bold && !last.bold && last.size === line.size
                && last.x === line.x && line.y - last.lines.at(-1).y <= paragraphSpacing * line.size;
            if (continues) {
                last.lines.push(line);
            } else {
                blocks.push({ x: line.x, size: line.size, bold: line.bold, lines: [line] });
            }
        }
        pieces = [];
    };
    const walk = (node, inherited) => {
        for (const child of elements(node)) {
            if (child.name === 'text') {
                blocks.family ??= inherited['font-family'];
                pieces.push(child);
            } else if (isDiagram(child)) {
                flush();
                blocks.push({ diagram: child, inherited });
            } else if (child.name === 'g') {
                walk(child, { ...inherited, ...child.attributes });
            }
        }
    };
    walk(svg, {});
    flush();
    return blocks;
}

// Every point the diagram's line art passes through; its labels lie within.
function pointsOf(node) {
    const a = node.attributes;
    const n = (key) => Number(a[key]);
    const own = {
        rect: () => [[n('x'), n('y')], [n('x') + n('width'), n('y') + n('height')]],
        line: () => [[n('x1'), n('y1')], [n('x2'), n('y2')]],
        circle: () => [[n('cx') - n('r'), n('cy') - n('r')], [n('cx') + n('r'), n('cy') + n('r')]],
        polyline: () => pairs(a.points),
        path: () => pairs(a.d),
    }[node.name]?.() ?? [];
    return [...own, ...elements(node).flatMap(pointsOf)];
}

function pairs(text) {
    const numbers = (text.match(/-?[0-9.]+/g) ?? []).map(Number);
    return numbers.flatMap((value, i) => (i % 2 === 0 ? [[value, numbers[i + 1]]] : []));
}

// A diagram's own picture: its part of the intro picture, with the looks the groups round
// it give (the font, the colour) and its ids its own, which the whole picture holds too.
function diagramMarkup({ diagram, inherited }, index) {
    const points = pointsOf(diagram);
    const xs = points.map(([x]) => x);
    const ys = points.map(([, y]) => y);
    const left = Math.floor(Math.min(...xs) - diagramMargin);
    const top = Math.floor(Math.min(...ys) - diagramMargin);
    const width = Math.ceil(Math.max(...xs) + diagramMargin) - left;
    const height = Math.ceil(Math.max(...ys) + diagramMargin) - top;
    const description = simplified(textOf(elements(diagram).find((child) => child.name === 'desc')));
    const suffix = `-diagram${index}`;
    // Its labels are part of the picture, which its description names: not heard on
    // their own, which Firefox would do for the children of an image.
    const art = serialised({ name: 'g', attributes: { ...inherited, 'aria-hidden': 'true' },
        children: diagram.children.filter((child) => child.name !== 'desc') })
        .replace(/\sid="([^"]+)"/g, ` id="$1${suffix}"`)
        .replace(/url\(#([^)]+)\)/g, `url(#$1${suffix})`);
    return `<div class="intro-diagram"><svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" ` +
        `viewBox="${left} ${top} ${width} ${height}" role="img" aria-label="${escaped(description)}">${art}</svg></div>`;
}

const sizeClass = (size) => `intro-s${String(size).replace('.', '-')}`;

function runsMarkup(runs, families) {
    return runs.map(({ text, italic, family }) => {
        let markup = escaped(text);
        if (family !== undefined) {
            families.add(family);
            markup = `<span class="intro-font-${[...families].indexOf(family)}">${markup}</span>`;
        }
        return italic ? `<i>${markup}</i>` : markup;
    }).join('');
}

function lineMarkup(line, families, sizes) {
    return line.parts.map(({ script, size, runs }) => {
        const text = runsMarkup(runs, families);
        if (script === undefined) {
            return text;
        }
        sizes.add(size);
        return `<${script} class="${sizeClass(size)}">${text}</${script}>`;
    }).join('');
}

// The words' markup and the style of the sizes and font families they use. A paragraph
// whose lines start further in than the picture's margin is a formula, set on its own line.
export function introWords(svgText) {
    const blocks = blocksOf(parsedSvg(svgText));
    const families = new Set();
    const sizes = new Set();
    const margin = Math.min(...blocks.filter((block) => block.lines !== undefined).map((block) => block.x));
    let diagrams = 0;
    const markup = blocks.map((block) => {
        if (block.diagram !== undefined) {
            diagrams += 1;
            return diagramMarkup(block, diagrams);
        }
        sizes.add(block.size);
        const text = block.lines.map((line) => lineMarkup(line, families, sizes)).join(' ');
        if (block.bold) {
            return `<h2 class="${sizeClass(block.size)}">${text}</h2>`;
        }
        const formula = block.x > margin ? ' intro-formula' : '';
        return `<p class="${sizeClass(block.size)}${formula}">${text}</p>`;
    });
    const style = [
        `.intro-words { font-family: "${blocks.family}", sans-serif; }`,
        ...[...sizes].map((size) => `.${sizeClass(size)} { font-size: ${size}px; }`),
        ...[...families].map((family, i) => `.intro-font-${i} { font-family: "${family}", sans-serif; }`),
    ];
    return { markup: `<div class="intro-words">\n${markup.join('\n')}\n</div>`, style: `${style.join('\n')}\n` };
}
