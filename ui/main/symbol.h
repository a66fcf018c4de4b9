// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// The window's icon: stones stacked up from the bottom edge in five columns, red and black dots
// on an opaque white ground, 32 x 32 as designed. (The installed icons are drawn apart, in
// data/spielsymbol.cpp.)
QImage Varnel_Symbol();

// The icon Kante x Kante pixels large. Every dot is a square on whole pixels with its corners
// rounded, so the icon stays sharp at small sizes; Varnel_Symbol(32) is Varnel_Symbol().
QImage Varnel_Symbol(int Kante);
