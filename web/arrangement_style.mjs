// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The core's arrangements of the window (the layout JSON's "arrangements", see
// ui/arrangement_json.h) as the page's style, written while the page is built: one media
// query per range of viewport sizes, each placing the panels, the plot's size and the
// controls of a panel that flows. So the first frame is arranged before any script runs,
// and a resize or a turned tablet re-arranges the page without one.

// The plot's size in CSS px, which every length of an arrangement may follow.
const plotWidth = 'var(--plot-width)';
const plotHeight = 'var(--plot-height)';
// The room an arrangement leaves the plot, which the plot's width is rounded from.
const plotRoom = 'var(--plot-room)';

// The plot's box stands on whole device pixels as the core rounds it (ui/arrangement.h,
// "plot"'s "size" and "place"): the page keeps the size of a device pixel in CSS px in
// --device-pixel. An engine without round() shows the plot in the room's size, as before.
const devicePixel = 'var(--device-pixel)';
const snapped = (rounding, value) => `round(${rounding}, ${value}, ${devicePixel})`;
const withRound = (rules) => `@supports (width: round(down, 1px, 1px)) {\n${rules}\n}`;

function term([pixels, widths, heights]) {
    const parts = [
        ...(pixels !== 0 || (widths === 0 && heights === 0) ? [`${pixels}px`] : []),
        ...(widths !== 0 ? [`${widths} * ${plotWidth}`] : []),
        ...(heights !== 0 ? [`${heights} * ${plotHeight}`] : []),
    ];
    return parts.length === 1 && pixels !== 0 ? parts[0] : `calc(${parts.join(' + ')})`;
}

// The largest of the terms.
function length(terms) {
    const values = terms.map(term);
    return values.length === 1 ? values[0] : `max(${values.join(', ')})`;
}

// min(750, viewport width − widthLeft, (viewport height − heightLeft) × 3 / 2), at least
// the core's minimum; 750 where the rule leaves the plot its size.
function plotWidthRule({ widthLeft, heightLeft }, { plot, minimumPlotWidth }) {
    const bounds = [`${plot.width}px`];
    if (widthLeft !== null) {
        bounds.push(`calc(100vw - ${widthLeft}px)`);
    }
    if (heightLeft !== null) {
        bounds.push(`calc((100vh - ${heightLeft}px) * ${plot.width} / ${plot.height})`);
    }
    return bounds.length === 1 ? bounds[0] : `max(${minimumPlotWidth}px, min(${bounds.join(', ')}))`;
}

// A half-open range of widths and heights as media features, each a minimum, so that
// every edge holds exactly whatever fraction of a pixel the zoom gives: a viewport in the
// range meets every lower one and none of the upper ones. A range for one kind of pointer
// alone meets a finger's feature as a lower one, or, for a mouse, never as an upper one.
const fingerFeature = '(any-pointer: coarse)';
function rangeFeatures({ minWidth, maxWidth, minHeight, maxHeight, coarsePointer }) {
    const features = (bounds) => bounds.filter(([bound]) => bound !== null && bound > 0)
        .map(([bound, feature]) => `(${feature}: ${bound}px)`);
    return { lower: [...features([[minWidth, 'min-width'], [minHeight, 'min-height']]),
        ...(coarsePointer === true ? [fingerFeature] : [])],
    upper: [...features([[maxWidth, 'min-width'], [maxHeight, 'min-height']]),
        ...(coarsePointer === false ? [fingerFeature] : [])] };
}

// The rules inside the range: each upper bound is a nested "not" query.
function inRange(range, rules) {
    const { lower, upper } = rangeFeatures(range);
    const inner = upper.reduceRight((held, feature) => `@media not all and ${feature} {\n${held}\n}`, rules);
    return `@media ${lower.length > 0 ? lower.join(' and ') : 'all'} {\n${inner}\n}`;
}

// The media query list that a viewport outside the range meets: below a lower bound or
// at an upper one.
export function outsideRange(range) {
    const { lower, upper } = rangeFeatures(range);
    return [...lower.map((feature) => `not all and ${feature}`), ...upper].join(', ') || 'not all';
}

// The Tab stops of the table, and of each range where they differ, by its media
// features (a viewport in it meets every lower one and none of the upper ones), for the
// page's script (tab_order.js).
export function tabOrders(layout) {
    const same = (stops) => JSON.stringify(stops) === JSON.stringify(layout.tabStops);
    return { stops: layout.tabStops, ranges: layout.arrangements.list.filter((entry) => !same(entry.tabStops))
        .map((entry) => ({ ...rangeFeatures(entry), stops: entry.tabStops })) };
}

const box = ({ left, top, width, height }) => `left: ${left}; top: ${top}; width: ${width}; height: ${height};`;

// A panel over the viewport stays there whatever scrolls beneath, in by its left and top
// from each edge, at least its width and height.
function overViewport({ name, left, top, width, height }) {
    return `#${name} { position: fixed; left: ${length(left)}; top: ${length(top)}; right: ${length(left)}; ` +
        `bottom: ${length(top)}; width: auto; height: auto; min-width: ${length(width)}; min-height: ${length(height)}; }`;
}

function panelRules(panel, kinds, { plotPanel, place }) {
    if (panel.overViewport) {
        return [overViewport(panel)];
    }
    const rules = [`#${panel.name} { ${box({ left: length(panel.left), top: length(panel.top),
        width: length(panel.width), height: length(panel.height) })} }`];
    if (panel.name === plotPanel) {
        rules.push(withRound(`#${panel.name} { left: ${snapped(place, length(panel.left))}; ` +
            `top: ${snapped(place, length(panel.top))}; }`));
    }
    for (const control of panel.controls ?? []) {
        // From its left, whichever edge the table's place keeps.
        const place = `left: ${control.left}px; top: ${control.top}px; right: auto; transform: none;`;
        rules.push(`#${control.name} { ${place} }`);
        if (kinds[control.name] === 'RadioButton' || kinds[control.name] === 'CheckBox') {
            rules.push(`#${control.name} + .caption { ${place} }`);
        }
    }
    return rules;
}

export function arrangementsStyle(layout) {
    const { arrangements } = layout;
    const plot = layout.controls.find((control) => control.role === 'plot');
    const kinds = Object.fromEntries(layout.controls.map((control) => [control.name, control.kind]));
    const form = layout.controls.find((control) => control.kind === 'Form').name;
    const { width, height, size, place } = arrangements.plot;
    // Two thirds of a whole number of device pixels lie on a whole one or a third off it: a
    // 64th of a device pixel more keeps an engine's rounding error from taking it a pixel lower.
    const snappedHeight = snapped(size, `calc(${plotWidth} * ${height} / ${width} + ${devicePixel} / 64)`);
    // On whole device pixels the canvas is shown 1 : 1; where an engine still scales it by a
    // hair (WebKitGTK at a width of half a CSS px), each pixel stays the core's.
    const base = `#${plot.name} { width: ${plotWidth}; height: ${plotHeight}; image-rendering: pixelated; }\n` +
        `:root { --device-pixel: 1px; --plot-width: ${plotRoom}; ` +
        `--plot-height: calc(${plotWidth} * ${height} / ${width}); }\n` +
        withRound(`:root { --plot-width: ${snapped(size, plotRoom)}; --plot-height: ${snappedHeight}; }`);
    // Outside the table every control a pointer works is high enough to hit.
    const targets = arrangements.targets.map(({ name, height }) => `#${name} { height: ${height}px; }`);
    const ranges = arrangements.list.map((entry) => inRange(entry, [
        `:root { --plot-room: ${plotWidthRule(entry.plot, arrangements)}; }`,
        ...(entry.kind === 'table' ? [] : targets),
        `#${form} { width: ${length(entry.width)}; height: ${length(entry.height)}; }`,
        ...entry.panels.flatMap((panel) => panelRules(panel, kinds, { plotPanel: plot.parent, place })),
    ].join('\n')));
    return [base, ...ranges].join('\n') + '\n';
}
