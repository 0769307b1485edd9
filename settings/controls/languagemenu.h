#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tarvio {

// The interface language menu's options: "System language" in the current
// language, then every language under its own name, valued by its code.
QVariantList languageMenuOptions(const QString& currentLanguage);

class LanguageMenuOptions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit LanguageMenuOptions(QObject* parent = nullptr) : QObject(parent) {}
    Q_INVOKABLE QVariantList options(const QString& currentLanguage) const { return languageMenuOptions(currentLanguage); }
};

} // namespace tarvio
