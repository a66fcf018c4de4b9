// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Values put into a text of texts/ at the places %1, %2, ... it marks.

#include <initializer_list>
#include <string>
#include <string_view>

// Vorlage with %1 ... %9 replaced by the first to the ninth of Werte, in one pass: a value that
// itself holds "%2" (a path may) stays as it is. A number without a value stays too.
std::string Einsetzen(std::string_view Vorlage, std::initializer_list<std::string_view> Werte);
