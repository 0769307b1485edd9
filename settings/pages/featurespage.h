#pragma once

#include "settings/pages/featureswitches.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <functional>

namespace tarvio {

class AppModel;
class SettingsPanes;

// The permission suggestions above the cards: one row per missing grant,
// in this order.
struct PermissionState {
    bool cameraGranted = false;
    bool microphoneGranted = false;
    bool bluetoothAuthorized = false;
    bool hasWeatherSource = false;
};
struct PermissionSuggestion {
    QString kind; // "camera", "microphone", "bluetooth", "location"
    QString title;
    QString symbol;
    QString color;
    QString detail;
};
QList<PermissionSuggestion> permissionSuggestions(const PermissionState& state);

// The Features page: the suggestions, the count of features that are off
// and the 58 cards with their switches.
class FeaturesPageModel : public QObject {
    Q_OBJECT
    // {id, symbol, detail, configurationPage, hasSwitch, isOn}
    Q_PROPERTY(QVariantList cards READ cards NOTIFY cardsChanged)
    Q_PROPERTY(int disabledCount READ disabledCount NOTIFY cardsChanged)
    Q_PROPERTY(QString summary READ summary NOTIFY cardsChanged)
    Q_PROPERTY(double cardHeight READ cardHeight NOTIFY cardsChanged)
    // {kind, title, symbol, color, detail}; the detail says so when Allow
    // found no settings pane on this desktop.
    Q_PROPERTY(QVariantList suggestions READ suggestions NOTIFY suggestionsChanged)

public:
    struct Hooks {
        // Asks for a grant that was never asked for; false when it was asked
        // before (the pane is opened instead) or the kind has no request.
        std::function<bool(const QString& kind)> requestAccess;
        // Bluetooth and location: their services ask or open their panes;
        // without one, Allow opens the pane itself.
        std::function<void(const QString& kind)> requestService;
        // Closes the settings window; the tour starts 0.2 s later.
        std::function<void()> replayFeatureTour;
        // Opens the settings guide overlay.
        std::function<void()> openSettingsGuide;
    };

    // `bindings` may be null: switches then read but write nothing.
    FeaturesPageModel(AppModel& model, FeatureSwitchBindings* bindings, SettingsPanes* panes, Hooks hooks = {},
                      QObject* parent = nullptr);

    QVariantList cards() const;
    int disabledCount() const;
    QString summary() const;
    double cardHeight() const;
    QVariantList suggestions() const;

    // The window refreshes these when it shows and becomes active.
    void setPermissionState(const PermissionState& state);
    const PermissionState& permissionState() const { return m_permissions; }

    // Opens the card's configuration page.
    Q_INVOKABLE void selectCard(const QString& id);
    Q_INVOKABLE void setCardOn(const QString& id, bool on);
    Q_INVOKABLE void allow(const QString& kind);
    Q_INVOKABLE void replayFeatureTour();
    Q_INVOKABLE void openSettingsGuide();

    static constexpr double baseCardHeight = 112;

Q_SIGNALS:
    void cardsChanged();
    void suggestionsChanged();
    void pageChosen(const QString& id);

private:
    QString translate(const QString& english) const;

    AppModel& m_model;
    FeatureSwitchBindings* m_bindings;
    SettingsPanes* m_panes;
    Hooks m_hooks;
    PermissionState m_permissions;
    QStringList m_unopened; // kinds whose Allow found no pane to open
};

} // namespace tarvio
