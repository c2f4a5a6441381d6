// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Desktop icons drawn from pixel art: every size is a whole-number enlargement
// of one picture of the art, so each art pixel stays a sharp square.
#pragma once

#include <QImage>
#include <QString>

#include <vector>

// The icon of size x size: of the square pictures in art, the one whose
// largest whole-number enlargement fills the most of the square (the larger
// picture when two fill it alike), enlarged by repeating pixels and centred on
// a transparent square. A null image when every picture is larger than size.
QImage iconAtSize(const std::vector<QImage>& art, int size);

// The picture as an SVG document of the same size: one rectangle for each run
// of pixels of one colour in a row, drawn with crisp edges; transparent
// pixels are left out.
QString svgOfPixels(const QImage& picture);
