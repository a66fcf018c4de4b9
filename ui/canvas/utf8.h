// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The texts are UTF-8 bytes without Qt (texts/, engine/); every widget text goes through here.

#include <QString>
#include <string_view>

inline QString Q(std::string_view Text) {
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}
