// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the record's numbers are written in the statistics and money windows.

#include <QString>
#include <cstdint>

// A count: a blank before a number of 0 or more (" 12", " 0"), a minus before a negative one.
QString Zahltext(std::int64_t n);

// A stake or credit: the bare digits, a minus before a negative value ("5000", "0", "-30").
QString Dezimaltext(std::int64_t n);

// The score percentage in single precision: won plus half the drawn games, out of Spiele; 0
// when there are no games.
float Prozentwert(std::int32_t gewonnen, std::int32_t remis, std::int32_t Spiele);

// A percentage in the pattern "###.00": integer digits without leading zeros (none for 0),
// the decimal separator, two decimals. A value halfway between two hundredths rounds away from
// zero (1 won of 32 games, 3.125, gives "3.13").
QString Prozenttext(float Prozent, QChar Dezimalzeichen);
