// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The words of the status lines and of the money window's message, in the language of the
// moment: what the engine reports, said once, here.

#include <string_view>

#include "engine/spielanzeige.h"
#include "texts/sprache.h"

std::string_view Worte(Statusmeldung Meldung, Sprache Tysk);
std::string_view Worte(Zugmeldung Meldung, Sprache Tysk);
std::string_view Worte(Geldmeldung Meldung, Sprache Tysk);
