// Frame tests run headless: one QApplication and the kit's Style for them all.
#include <gtest/gtest.h>

#include <QApplication>

#include "kit/style.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    dl::Style style(nullptr, DEADLINE_RES_DIR);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
