// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The Tab key follows the markup's order, which is the table's stops'. Where the core
// flows a panel its controls read in another order (PageTable.tabOrders, one entry a range
// of viewports, its media features from the core's ranges), and the panel's controls are
// put in that order in the markup, each in the place one of them held; a radio button or
// a check box takes its caption along. A resize or a turned tablet puts them back.

const TabOrder = (() => {
    const byId = (id) => document.getElementById(id);

    function elementsOf(stop) {
        return stop.flatMap((name) => {
            const control = byId(name);
            const caption = control.nextElementSibling;
            return caption !== null && caption.htmlFor === name ? [control, caption] : [control];
        });
    }

    function inRange({ lower, upper }) {
        return lower.every((feature) => matchMedia(feature).matches) && !upper.some((feature) => matchMedia(feature).matches);
    }

    function put(chain) {
        const focused = document.activeElement;
        const byPanel = new Map();
        for (const stop of chain) {
            const panel = byId(stop[0]).parentElement;
            byPanel.set(panel, [...(byPanel.get(panel) ?? []), elementsOf(stop)]);
        }
        let moved = false;
        for (const [panel, wanted] of byPanel) {
            const now = [...panel.children].filter((child) => wanted.some((group) => group[0] === child));
            if (now.every((first, i) => first === wanted[i][0])) {
                continue;
            }
            const places = now.map((first) => {
                const place = document.createComment('');
                first.before(place);
                return place;
            });
            places.forEach((place, i) => place.replaceWith(...wanted[i]));
            moved = true;
        }
        if (moved && focused !== null && focused !== document.activeElement) {
            focused.focus({ preventScroll: true });
        }
    }

    function follow() {
        const { stops, ranges } = PageTable.tabOrders;
        const update = () => put(ranges.find(inRange)?.stops ?? stops);
        const features = new Set(ranges.flatMap(({ lower, upper }) => [...lower, ...upper]));
        for (const feature of features) {
            matchMedia(feature).addEventListener('change', update);
        }
        update();
    }

    return { follow };
})();
