// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

// The program's icon: stones stacked up from the bottom edge in five columns, red and black dots
// on an opaque white ground. The window shows the 32 x 32 design; the installed icons draw the
// same dots at other sizes.
QImage Varnel_Symbol();

// The icon Kante x Kante pixels large. Every dot is a square on whole pixels with its corners
// rounded, so the icon stays sharp at small sizes; Varnel_Symbol(32) is Varnel_Symbol().
QImage Varnel_Symbol(int Kante);

// The 32 x 32 design as SVG, for the scalable icon.
QString Varnel_Symbol_SVG();
