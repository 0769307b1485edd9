#pragma once

#include "settings/pages/media/calendarpage.h"
#include "settings/pages/media/recognitionservicepage.h"
#include "settings/pages/media/weatherpage.h"
#include "settings/pages/productivity/parlopage.h"
#include "settings/pages/productivity/timerpage.h"
#include "settings/pages/system/displayspage.h"
#include "settings/pages/system/keepawakepage.h"
#include "settings/pages/tarvio/aiconnectionpage.h"
#include "settings/pages/tarvio/filespage.h"
#include "ui/qmlinstance.h"

#include <QtQml/qqml.h>

namespace tarvio {

class AIController;

// The AI connection page's values, one set per engine, over the assistant
// that Tarvio.Ai publishes; a test may set its own with QmlInstance.
struct AIConnectionSingleton {
    Q_GADGET
    QML_FOREIGN(tarvio::AIConnectionPage)
    QML_NAMED_ELEMENT(AIConnection)
    QML_SINGLETON
public:
    static AIConnectionPage* create(QQmlEngine* qml, QJSEngine* js)
    {
        if (QmlInstance<AIConnectionPage>::get())
            return QmlInstance<AIConnectionPage>::create(qml, js);
        return new AIConnectionPage(QmlInstance<AIController>::get());
    }
};

// The keep-awake page, built by the window's owner over the island's
// keep-awake.
struct KeepAwakeSettingsSingleton : QmlSingleton<KeepAwakePage> {
    Q_GADGET
    QML_FOREIGN(tarvio::KeepAwakePage)
    QML_NAMED_ELEMENT(KeepAwakeSettings)
    QML_SINGLETON
};

// The Displays page, built by the window's owner over the screens and the
// backlight.
struct DisplaysSettingsSingleton : QmlSingleton<DisplaysPage> {
    Q_GADGET
    QML_FOREIGN(tarvio::DisplaysPage)
    QML_NAMED_ELEMENT(DisplaysSettings)
    QML_SINGLETON
};

// The Parlo page's rules, built by the window's owner.
struct ParloSettingsSingleton : QmlSingleton<ParloPage> {
    Q_GADGET
    QML_FOREIGN(tarvio::ParloPage)
    QML_NAMED_ELEMENT(ParloSettings)
    QML_SINGLETON
};

struct FilesSettingsSingleton : QmlSingleton<FilesPage> {
    Q_GADGET
    QML_FOREIGN(tarvio::FilesPage)
    QML_NAMED_ELEMENT(FilesSettings)
    QML_SINGLETON
};

struct TimerSettingsSingleton : QmlSingleton<TimerPage> {
    Q_GADGET
    QML_FOREIGN(tarvio::TimerPage)
    QML_NAMED_ELEMENT(TimerSettings)
    QML_SINGLETON
};

// The Now playing page's recognition service, built by the window's owner.
struct RecognitionServiceSingleton : QmlSingleton<RecognitionServicePage> {
    Q_GADGET
    QML_FOREIGN(tarvio::RecognitionServicePage)
    QML_NAMED_ELEMENT(RecognitionService)
    QML_SINGLETON
};

// The Weather and Calendar pages, built by the window's owner over the
// information area's services.
struct WeatherSettingsSingleton : QmlSingleton<WeatherPage> {
    Q_GADGET
    QML_FOREIGN(tarvio::WeatherPage)
    QML_NAMED_ELEMENT(WeatherSettings)
    QML_SINGLETON
};

struct CalendarSettingsSingleton : QmlSingleton<CalendarPage> {
    Q_GADGET
    QML_FOREIGN(tarvio::CalendarPage)
    QML_NAMED_ELEMENT(CalendarSettings)
    QML_SINGLETON
};

} // namespace tarvio
