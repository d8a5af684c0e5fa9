// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// Writes the layout table as JSON (ui/layout_json.h) to the file named by its argument,
// for the page's build: run under node at build time.
//
//   node print_layout.js layout.json

#include <fstream>
#include <iostream>

#include "ui/layout_json.h"

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: print_layout <output.json>\n";
        return 2;
    }
    std::ofstream output(argv[1], std::ios::binary);
    output << lumidip::layout::LayoutJson();
    output.close();
    if (!output) {
        std::cerr << "print_layout: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
