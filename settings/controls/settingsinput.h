#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tarvio {

// The look of every text and password field on the settings pages: the
// system font at a fixed size (the interface text scale does not apply, so
// typed keys and addresses stay readable), a dark fill and a hairline.
namespace settingsinput {
inline constexpr int fontPixelSize = 12;
inline constexpr int horizontalPadding = 9;
inline constexpr int verticalPadding = 7;
inline constexpr double radius = 6;
inline constexpr double borderWidth = 0.5;
QColor fill();
QColor border();
} // namespace settingsinput

// The same for QML (SettingsInput.qml).
class SettingsInputLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int fontPixelSize READ fontPixelSize CONSTANT)
    Q_PROPERTY(int horizontalPadding READ horizontalPadding CONSTANT)
    Q_PROPERTY(int verticalPadding READ verticalPadding CONSTANT)
    Q_PROPERTY(double radius READ radius CONSTANT)
    Q_PROPERTY(double borderWidth READ borderWidth CONSTANT)
    Q_PROPERTY(QColor fill READ fill CONSTANT)
    Q_PROPERTY(QColor border READ border CONSTANT)
public:
    explicit SettingsInputLook(QObject* parent = nullptr) : QObject(parent) {}
    int fontPixelSize() const { return settingsinput::fontPixelSize; }
    int horizontalPadding() const { return settingsinput::horizontalPadding; }
    int verticalPadding() const { return settingsinput::verticalPadding; }
    double radius() const { return settingsinput::radius; }
    double borderWidth() const { return settingsinput::borderWidth; }
    QColor fill() const { return settingsinput::fill(); }
    QColor border() const { return settingsinput::border(); }
};

} // namespace tarvio
