// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The window's controls as the page's markup and style, written from the layout table
// (ui/layout_json.h) while the page is built: ids are the designer names, each kind
// becomes the element a browser offers for it, and every box, colour and font comes from
// the table. How a kind of control looks is page.css's.

// A label whose control is one of these is a <label for>; the bars are named by
// aria-labelledby instead.
const fieldKinds = new Set(['Edit', 'ResultEdit']);
// Where a radio button's or a check box's caption starts, beside the drawn indicator, is
// page.css's (.radio + .caption, .checkbox + .caption).
const choiceKinds = new Set(['RadioButton', 'CheckBox']);
const textKinds = new Set(['Label', 'Button', 'Edit', 'ResultEdit', ...choiceKinds]);

const escaped = (text) => String(text).replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);

function attributes(pairs) {
    return Object.entries(pairs)
        .filter(([, value]) => value !== undefined && value !== false && value !== '')
        .map(([name, value]) => (value === true ? ` ${name}` : ` ${name}="${escaped(value)}"`))
        .join('');
}

function fail(message) {
    throw new Error(`layout: ${message}`);
}

// The children with those that take the focus in the table's tab stops' order, so that
// the markup's order is the focus order; the controls that take no focus keep their
// places among them. The radio buttons of a stop come in its order, the one on screen,
// which the arrow keys follow.
function inFocusOrder(layout, children) {
    const names = new Set(children.map((child) => child.name));
    const stops = layout.tabStops.flat().filter((name) => names.has(name)).map((name) => controlNamed(layout, name));
    const focused = new Set(stops);
    return children.map((child) => (focused.has(child) ? stops.shift() : child));
}

function controlNamed(layout, name) {
    return layout.controls.find((control) => control.name === name) ?? fail(`no control ${name}`);
}

function controlFor(layout, role) {
    return layout.controls.find((control) => control.role === role) ?? fail(`no control is the ${role}`);
}

function childrenOf(layout, parent) {
    return layout.controls.filter((control) => control.parent === parent);
}

function element(layout, control, pictures) {
    const { name, kind, caption } = control;
    const label = control.screenReaderName || undefined;
    const inner = () => inFocusOrder(layout, childrenOf(layout, name)).map((child) => element(layout, child, pictures))
        .join('\n');
    switch (kind) {
    case 'Form': {
        // The intro page lies on top at start-up and hides every other panel: those come
        // in a template that the page puts in place once the intro page is on the screen,
        // so that the first frame lays out only what shows.
        const intro = controlFor(layout, 'introPage');
        const panels = childrenOf(layout, name).filter((child) => child !== intro)
            .map((child) => element(layout, child, pictures));
        return `<div${attributes({ id: name, class: 'form' })}>\n<template>\n${panels.join('\n')}\n</template>\n` +
            `${element(layout, intro, pictures)}\n</div>`;
    }
    case 'Panel':
        // Inert until the core has started and says which panels can be used.
        return `<div${attributes({ id: name, class: control.raisedBevel ? 'panel raised' : 'panel', role: 'group',
            'data-role': control.role, 'aria-label': label, inert: true })}>\n${inner()}\n</div>`;
    case 'Label': {
        const target = layout.controls.find((other) => other.name === control.labelFor);
        const tag = target !== undefined && fieldKinds.has(target.kind) ? 'label' : 'div';
        return `<${tag}${attributes({ id: name, for: tag === 'label' ? target.name : undefined, class: 'label' })}>` +
            `${escaped(caption)}</${tag}>`;
    }
    case 'RadioButton':
    case 'CheckBox': {
        const type = kind === 'RadioButton' ? 'radio' : 'checkbox';
        return `<input${attributes({ type, name: kind === 'RadioButton' ? control.parent : undefined, id: name,
            class: `choice ${type}`, checked: control.checked })}>` +
            `<label${attributes({ for: name, class: 'caption' })}>${escaped(caption)}</label>`;
    }
    case 'Edit':
        return `<input${attributes({ type: 'text', id: name, class: 'edit', spellcheck: 'false', autocomplete: 'off',
            'aria-label': label })}>`;
    case 'ResultEdit':
        return `<input${attributes({ type: 'text', id: name, class: 'edit result', readonly: true, 'aria-label': label })}>`;
    case 'Button':
        // Disabled until the core has started: before, there is no window to press.
        return `<button${attributes({ type: 'button', id: name, disabled: true, 'aria-label': label })}>` +
            `${escaped(caption)}</button>`;
    case 'ScrollBar': {
        const namer = layout.controls.find((other) => other.labelFor === name);
        const { minimum, maximum, position, singleStep, pageStep } = control.range;
        // The bars zoom the plot.
        return `<div${attributes({ id: name, class: 'zoom-bar', role: 'scrollbar', tabindex: '0',
            'aria-orientation': 'horizontal', 'aria-controls': controlFor(layout, 'plot').name,
            'aria-labelledby': namer?.name, 'aria-label': label, 'aria-valuemin': minimum, 'aria-valuemax': maximum,
            'aria-valuenow': position, 'data-single-step': singleStep, 'data-page-step': pageStep })}>` +
            '<div class="arrow sub"></div><div class="thumb"></div><div class="arrow add"></div></div>';
    }
    case 'Image':
        // A picture the build brings is markup; the plot is the canvas the page draws on.
        if (control.role !== 'plot') {
            const picture = pictures[control.role] ?? fail(`the build brings no picture for ${name}`);
            return `<div${attributes({ id: name, class: 'picture', 'aria-label': label })}>${picture}</div>`;
        }
        // WebKit hands a screen reader no aria-description: the canvas names a hidden
        // element that holds the plot's description.
        return `<canvas${attributes({ id: name, class: 'plot', width: control.rect.width, height: control.rect.height,
            role: 'img', 'aria-label': label, 'aria-describedby': `${name}Description` })}></canvas>` +
            `<p${attributes({ id: `${name}Description`, hidden: true })}></p>`;
    case 'Rule':
        return `<div${attributes({ id: name, class: 'rule', role: 'separator' })}></div>`;
    default:
        return fail(`${name} is of the unknown kind ${kind}`);
    }
}

// The window's markup; `pictures` holds the markup of the images the build brings, by
// their role (the intro picture's).
export function controlsMarkup(layout, pictures) {
    const [form, ...others] = layout.controls.filter((control) => control.parent === '');
    if (form?.kind !== 'Form' || others.length > 0) {
        fail('the table must hold exactly one window');
    }
    // The panels lie in the markup's order, the intro page last and on top: that must be
    // the order of their stops too.
    const panels = childrenOf(layout, form.name).map((panel) => panel.name);
    const panelOfStops = layout.tabStops.map(([first]) => panels.indexOf(controlNamed(layout, first).parent));
    if (panelOfStops.some((panel, i) => panel < 0 || panel < (panelOfStops[i - 1] ?? 0))
        || panels.at(-1) !== controlFor(layout, 'introPage').name) {
        fail('the panels\' tab order differs from their stacking order');
    }
    return element(layout, form, pictures);
}

const rgb = ([red, green, blue]) => `rgb(${red}, ${green}, ${blue})`;
const font = ({ pixels, bold }) => `font-size: ${pixels}px; font-weight: ${bold ? 'bold' : 'normal'};`;
const box = ({ left, top, width, height }) => `left: ${left}px; top: ${top}px; width: ${width}px; height: ${height}px;`;
// A box that holds a caption is the table's at the least and grows with its text, as
// larger spacing of letters, words or lines asks, the way the table says (ui/layout.h,
// Growth); with the page's own style it is the table's exactly.
function textBox({ left, top, width, height }, grows, parentWidth) {
    const size = `width: max-content; min-width: ${width}px; height: auto; min-height: ${height}px;`;
    switch (grows) {
    case 'bothWays':
        return `left: ${left + width / 2}px; transform: translateX(-50%); top: ${top}px; ${size}`;
    case 'leftward':
        return `right: ${parentWidth - left - width}px; top: ${top}px; ${size}`;
    case 'downward':
        return `left: ${left}px; top: ${top}px; width: ${width}px; height: auto; min-height: ${height}px; ` +
            'white-space: normal;';
    default:
        return `left: ${left}px; top: ${top}px; ${size}`;
    }
}

function controlStyle(control, layout) {
    const { name, kind, rect } = control;
    const background = control.background === null ? '' : ` background-color: ${rgb(control.background)};`;
    if (kind === 'Form') {
        return `body { ${font(control.font)}${background} }\n#${name} { ${box(rect)} color: ${rgb(control.textColour)}; }`;
    }
    if (choiceKinds.has(kind)) {
        // The input covers the whole control and draws the indicator; its caption shows the text.
        return `#${name} { ${box(rect)} }\n` +
            `#${name} + .caption { left: ${rect.left}px; top: ${rect.top}px; min-height: ${rect.height}px; ` +
            `line-height: ${rect.height}px; color: ${rgb(control.textColour)}; ${font(control.font)} }`;
    }
    const text = textKinds.has(kind) ? ` ${font(control.font)}` : '';
    // A label's line is as tall as its box, so its text sits in the middle.
    const line = kind === 'Label' ? ` line-height: ${rect.height}px;` : '';
    const place = layout.growingKinds.includes(kind)
        ? textBox(rect, control.grows, controlNamed(layout, control.parent).rect.width) : box(rect);
    return `#${name} { ${place} color: ${rgb(control.textColour)};${background}${text}${line} }`;
}

// Every control's box, colours and font, the window's font families, the sizes of a zoom
// bar's arrows and thumb, the focus ring's colours and width, and the size of the intro
// page's button, which the page's own button after "Ende" takes too.
export function controlsStyle(layout) {
    const families = layout.fontFamilies.map((family) => `"${family}"`).join(', ');
    const intro = controlFor(layout, 'introPage').name;
    const button = layout.controls.find((control) => control.parent === intro && control.kind === 'Button')
        ?? fail('the intro page has no button');
    const root = `:root { --window-fonts: ${families}; --intro-button-width: ${button.rect.width}px; ` +
        `--intro-button-height: ${button.rect.height}px; --zoom-bar-arrow-width: ${layout.zoomBar.arrowWidth}px; ` +
        `--zoom-bar-thumb-length: ${layout.zoomBar.thumbLength}px; --focus-dark: ${rgb(layout.focusRing.dark)}; ` +
        `--focus-light: ${rgb(layout.focusRing.light)}; --focus-width: ${layout.focusRing.width}px; }`;
    return [root, ...layout.controls.map((control) => controlStyle(control, layout))].join('\n') + '\n';
}
