// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/einsetzen.h"

std::string Einsetzen(std::string_view Vorlage, std::initializer_list<std::string_view> Werte) {
    std::string Text;
    for (std::size_t i = 0; i < Vorlage.size(); ++i) {
        const char c = Vorlage[i];
        // Only a digit from 1 to 9 makes a placeholder. In "%2 %," and when '%' is the last
        // character, the percent sign is copied as it is.
        if (c == '%' && i + 1 < Vorlage.size() && Vorlage[i + 1] >= '1' && Vorlage[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(Vorlage[i + 1] - '1');
            if (n < Werte.size()) {
                Text += Werte.begin()[n];
                // Skips the digit, so the value that was put in is never scanned again.
                ++i;
                continue;
            }
        }
        Text += c;
    }
    return Text;
}
