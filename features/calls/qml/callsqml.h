#pragma once

#include "features/calls/callsandmeetings.h"
#include "features/calls/meetingpreview.h"
#include "features/calls/qml/meetingalertwindow.h"
#include "ui/qmlinstance.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqml.h>

namespace tarvio {

// The calls service as the singleton Calls of Tarvio.Calls, set by
// CallsModule::publish.
struct CallsSingleton : QmlSingleton<CallsAndMeetings> {
    Q_GADGET
    QML_FOREIGN(tarvio::CallsAndMeetings)
    QML_NAMED_ELEMENT(Calls)
    QML_SINGLETON
};

// The full-screen alert's view-model as the singleton MeetingAlert.
struct MeetingAlertSingleton : QmlSingleton<QuickMeetingAlertPanel> {
    Q_GADGET
    QML_FOREIGN(tarvio::QuickMeetingAlertPanel)
    QML_NAMED_ELEMENT(MeetingAlert)
    QML_SINGLETON
};

// The meeting preview's numbers, for its view.
class MeetingPreviewRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    Q_INVOKABLE QVariantMap geometry(double height, double closedHeight) const
    {
        const MeetingPreviewGeometry g = MeetingPreview::geometry(height, closedHeight);
        return {{QStringLiteral("progress"), g.progress},
                {QStringLiteral("expandedOpacity"), g.expandedOpacity},
                {QStringLiteral("expandedTop"), g.expandedTop},
                {QStringLiteral("expandedTakesClicks"), g.expandedTakesClicks}};
    }
    Q_INVOKABLE QVariantMap button(bool available, bool actionPending, const QString& title) const
    {
        const CallButtonState b = MeetingPreview::button(available, actionPending, title);
        return {{QStringLiteral("enabled"), b.enabled}, {QStringLiteral("opacity"), b.opacity},
                {QStringLiteral("tooltip"), b.tooltip}};
    }
};

} // namespace tarvio
