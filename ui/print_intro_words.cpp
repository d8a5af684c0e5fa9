// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// Writes the intro picture's words as JSON (ui/intro_words.h) for both faces' builds: the
// desktop compiles the file in, the page's assembly writes its paragraphs from it.
//
//   print_intro_words intro.svg intro_words.json

#include <fstream>
#include <iostream>
#include <iterator>
#include <exception>
#include <string>

#include "ui/intro_words.h"

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::cerr << "usage: print_intro_words <intro.svg> <output.json>\n";
        return 2;
    }
    std::ifstream input(argv[1], std::ios::binary);
    const std::string svg{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
    if (!input) {
        std::cerr << "print_intro_words: cannot read " << argv[1] << '\n';
        return 1;
    }
    std::string json;
    try {
        json = lumidip::intro::Json(lumidip::intro::Read(svg));
    } catch (const std::exception& error) {
        std::cerr << "print_intro_words: " << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
    std::ofstream output(argv[2], std::ios::binary);
    output << json;
    output.close();
    if (!output) {
        std::cerr << "print_intro_words: cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
