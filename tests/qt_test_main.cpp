// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point of every widget test program: the tests drive real widgets on Qt's
// offscreen platform unless the caller asked for another one (e.g. xcb under Xvfb).
#include <gtest/gtest.h>
#include <QApplication>
#include <cstdlib>

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
