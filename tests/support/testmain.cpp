#include "testlisting.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <optional>

int main(int argc, char** argv)
{
    std::optional<QCoreApplication> app;
    if (!tarvio::test::onlyListing(argc, argv))
        app.emplace(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
