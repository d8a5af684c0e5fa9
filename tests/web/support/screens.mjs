// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The screens the page is looked at on: a W × H screen at a browser zoom of Z shows the
// page a viewport of W / Z × H / Z CSS px at a device pixel ratio of Z; touch marks a
// screen whose pointer is a finger.
export const screens = [
    { name: '1366x657@100', width: 1366, height: 657, zoom: 1, touch: false },
    { name: '1366x657@200', width: 1366, height: 657, zoom: 2, touch: false },
    { name: '1366x657@400', width: 1366, height: 657, zoom: 4, touch: false },
    { name: '1920x947@150', width: 1920, height: 947, zoom: 1.5, touch: false },
    { name: '1920x947@200', width: 1920, height: 947, zoom: 2, touch: false },
    { name: '1024x650@100', width: 1024, height: 650, zoom: 1, touch: false },
    { name: '820x1106@100', width: 820, height: 1106, zoom: 1, touch: true },
    { name: '1180x820@100', width: 1180, height: 820, zoom: 1, touch: true },
    { name: '844x390@100', width: 844, height: 390, zoom: 1, touch: true },
    { name: '390x664@100', width: 390, height: 664, zoom: 1, touch: true },
    { name: '320x568@100', width: 320, height: 568, zoom: 1, touch: false },
];
