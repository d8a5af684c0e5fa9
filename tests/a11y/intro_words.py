# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Lumidip-Team
"""What a screen reader should hear of the intro picture, from its SVG, the words' one
source: its pieces of text and the descriptions of its line art, in the picture's order,
and the check that a text holds them so. The desktop reads them from the picture's
description, the page from its paragraphs."""
import xml.etree.ElementTree as ElementTree

SVG = '{http://www.w3.org/2000/svg}'


def simplified(text):
    return ' '.join(text.split())


def pieces(svg_path, labels=True):
    """Every piece of text and every description of line art, in the SVG's order, with
    the labels of the line art or without them (where its description stands for it).
    One-letter sub- and superscripts are left out: they are part of the words before them."""
    svg = ElementTree.parse(svg_path).getroot()
    found = []

    def walk(element, in_art):
        for child in element:
            if child.tag == SVG + 'desc':
                found.append(simplified(child.text))
            elif child.tag == SVG + 'text':
                piece = simplified(''.join(child.itertext()))
                if len(piece) >= 2 and (labels or not in_art):
                    found.append(piece)
            else:
                walk(child, in_art or child.find(SVG + 'desc') is not None)
    walk(svg, False)
    return found


def missing(text, expected):
    """The first of the expected pieces that the text lacks, or has out of order; None
    when it holds them all in order."""
    position = 0
    for piece in expected:
        found = text.find(piece, position)
        if found < 0:
            return piece
        position = found + len(piece)
    return None
