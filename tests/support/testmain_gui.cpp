#include "testlisting.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <optional>

int main(int argc, char** argv)
{
    // Without a display the GUI tests still run, offscreen.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::optional<QGuiApplication> app;
    if (!tarvio::test::onlyListing(argc, argv))
        app.emplace(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
