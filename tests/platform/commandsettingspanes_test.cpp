#include "platform/linux/commandsettingspanes.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

TEST(CommandSettingsPanes, FixedCommandsAndRecordedNoOps)
{
    QStringList started;
    bool starts = true;
    CommandSettingsPanes panes([&](const QString& program, const QStringList& args) {
        started.append(program + QLatin1Char(' ') + args.join(QLatin1Char(' ')));
        return starts;
    });
    struct Case {
        QString pane;
        const char* command; // nullptr: no pane here
    };
    const Case cases[] = {
        {SettingsPanes::privacyPane("Camera"), "gnome-control-center camera"},
        {SettingsPanes::privacyPane("Microphone"), "gnome-control-center microphone"},
        {SettingsPanes::privacyPane("Bluetooth"), "gnome-control-center bluetooth"},
        {SettingsPanes::privacyPane("Automation"), nullptr},
        // A text that only starts like an address is no address.
        {SettingsPanes::privacyPane("Camera") + QStringLiteral("; rm -rf ~"), nullptr},
        {QString(), nullptr},
    };
    for (const Case& c : cases) {
        started.clear();
        EXPECT_EQ(panes.open(c.pane), c.command != nullptr) << c.pane.toStdString();
        EXPECT_EQ(started, c.command ? QStringList{QString::fromLatin1(c.command)} : QStringList())
            << c.pane.toStdString();
    }
    EXPECT_EQ(panes.unopened().size(), 3);
    starts = false; // the settings program is missing
    EXPECT_FALSE(panes.open(SettingsPanes::privacyPane("Camera")));
    EXPECT_EQ(panes.unopened().size(), 4);
}

} // namespace
} // namespace tarvio
