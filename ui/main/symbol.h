#pragma once

#include <QImage>

// The program's 32 x 32 icon: stones stacked up from the bottom edge in five columns.
QImage Varnel_Symbol();
