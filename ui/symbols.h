#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <QQuickImageProvider>

#include "ui/symbolname.h"

namespace tarvio {

// System symbol names (the keys used everywhere) to the Material Symbols
// icon that draws each of them.
namespace symbols {
// The icon file (without ".svg"), or an empty string for an unknown name.
QString iconFor(const QString& name);
QStringList names();
// Resource path of an icon file, e.g. ":/tarvio/symbols/search.svg".
QString resourcePath(const QString& icon);
inline constexpr const char* kProviderId = "tarviosymbol";
} // namespace symbols

// Draws a symbol as a tinted image: "image://tarviosymbol/<name>?color=#aarrggbb".
class SymbolImageProvider : public QQuickImageProvider {
public:
    SymbolImageProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

class SymbolTable : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit SymbolTable(QObject* parent = nullptr) : QObject(parent) {}
    Q_INVOKABLE bool contains(const QString& name) const { return !symbols::iconFor(name).isEmpty(); }
    Q_INVOKABLE QString source(const QString& name, const QColor& color) const;
};

} // namespace tarvio
