#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace tarvio {

class AIController;
class IslandContext;
class Pasteboard;

// What the assistant tab adds to the controller: the provider's label, the
// send button's state, the clipboard buttons, the templates and the way to
// the connection settings.
class AssistantView : public QObject {
    Q_OBJECT
    // The provider's name, or the English "AI connection" to translate.
    Q_PROPERTY(QString provider READ provider NOTIFY changed)
    Q_PROPERTY(bool providerIsName READ providerIsName NOTIFY changed)
    // Cancel while a request runs; Send only for a prompt that is not blank.
    Q_PROPERTY(bool sendEnabled READ sendEnabled NOTIFY changed)
    // The answer area shows text (an error or an answer), not its empty state.
    Q_PROPERTY(bool showsText READ showsText NOTIFY changed)
public:
    static constexpr auto connectionPage = "AI connection";

    // `pasteboard` may be null: Paste then empties the prompt, Copy does nothing.
    // `setSettingsPage` names the page the settings window opens on.
    AssistantView(AIController& ai, IslandContext& island, Pasteboard* pasteboard,
                  std::function<void(const QString& page)> setSettingsPage, QObject* parent = nullptr);

    // The label of a base address as typed; nothing for one that names no
    // provider and has no host.
    static std::optional<QString> providerName(const QString& baseURL);
    // A writing template put in front of the prompt.
    static QString withTemplate(const QString& title, const QString& prompt);

    QString provider() const;
    bool providerIsName() const;
    bool sendEnabled() const;
    bool showsText() const;

    Q_INVOKABLE void sendOrCancel();
    // The clipboard's text replaces the prompt; no text empties it.
    Q_INVOKABLE void paste();
    // `title` is the template's name as shown (translated).
    Q_INVOKABLE void applyTemplate(const QString& title);
    Q_INVOKABLE void copyResponse();
    Q_INVOKABLE void openConnectionSettings();

Q_SIGNALS:
    void changed();

private:
    AIController& m_ai;
    IslandContext& m_island;
    Pasteboard* m_pasteboard;
    std::function<void(const QString&)> m_setSettingsPage;
};

} // namespace tarvio
