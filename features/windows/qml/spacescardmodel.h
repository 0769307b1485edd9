#pragma once

#include "model/islandcontext.h"
#include "model/spaces.h"
#include "platform/clock.h"
#include "ui/qmlinstance.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqml.h>
#include <optional>

namespace tarvio {

class DesktopSpaces;

// What the Spaces card on the home grid shows, in the settings' language,
// and its steps, jumps and rename sheet. Main thread.
class SpacesCardModel final : public QObject {
    Q_OBJECT
    // {title, symbol, color}
    Q_PROPERTY(QVariantMap card READ card NOTIFY changed)
    // {available, navigating, unavailableText, currentTitle, positionText,
    //  previousEnabled, nextEnabled, previousHelp, nextHelp,
    //  spaces: [{position, title, current, renamable, named}],
    //  editing, proposedName, renameError, texts: {...}}
    Q_PROPERTY(QVariantMap state READ state NOTIFY changed)

public:
    // Without Spaces the card says they are unavailable.
    SpacesCardModel(Clock& clock, IslandContext& island, DesktopSpaces* spaces, QObject* parent = nullptr);

    QVariantMap card() const;
    QVariantMap state() const;

    // Shown: a forced read now and one each second while it stays shown.
    Q_INVOKABLE void setShown(bool shown);
    // -1 or +1 from the current Space, read afresh.
    Q_INVOKABLE void step(int offset);
    // The Space at `index` of the strip.
    Q_INVOKABLE void jump(int index);
    Q_INVOKABLE void beginRename(int index);
    Q_INVOKABLE void setProposedName(const QString& name);
    // False (and the sheet stays with its message) when refused.
    Q_INVOKABLE bool saveName();
    Q_INVOKABLE void cancelRename();
    Q_INVOKABLE void restoreName(int index);

Q_SIGNALS:
    void changed();

private:
    std::optional<ManagedSpace> spaceAt(int index) const;
    QString tr(const QString& english) const;

    Clock& m_clock;
    IslandContext& m_island;
    DesktopSpaces* m_spaces;
    IslandContext::SettingsWatch m_watch;
    ClockTask m_tick;
    std::optional<ManagedSpace> m_editing;
    QString m_proposedName;
    QString m_renameError;
};

// The card's model as the Spaces singleton of Tarvio.Windows.
struct SpacesCardSingleton : QmlSingleton<SpacesCardModel> {
    Q_GADGET
    QML_FOREIGN(tarvio::SpacesCardModel)
    QML_NAMED_ELEMENT(Spaces)
    QML_SINGLETON
};

} // namespace tarvio
