#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace tarvio {

// The kit's way to the translation table: the application hands in the
// localizer (with the settings' language); until then texts show as written.
class UiText : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(bool english READ english NOTIFY changed)
public:
    using Translate = std::function<QString(const QString& key)>;
    explicit UiText(QObject* parent = nullptr) : QObject(parent) {}

    void setTranslator(Translate translate, bool english);
    int revision() const { return m_revision; }
    bool english() const { return m_english; }
    Q_INVOKABLE QString translate(const QString& key) const { return m_translate ? m_translate(key) : key; }

Q_SIGNALS:
    void changed();

private:
    Translate m_translate;
    bool m_english = true;
    int m_revision = 0;
};

} // namespace tarvio
