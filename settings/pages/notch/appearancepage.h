#pragma once

#include "model/islandtab.h"

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <optional>

namespace tarvio {

class AppModel;

// The Appearance page's rules.
namespace appearancepage {
// "floating" shows "Pill"; every other stored value shows "Notch" ("edge").
QString shapeSelection(const QString& placement);
// The swatch grey of a glass preset; Graphite and unknown names 0.19.
QColor presetColor(const QString& name);
// A picked colour as stored: sRGB channels × 255 rounded half away from
// zero, "#RRGGBB"; nullopt when it has no sRGB form.
std::optional<QString> hexText(const QColor& color);
// The swatch of a stored colour text, by the system's parser.
QColor storedColor(const QString& text);
// The fill rows a style shows beyond the first colour.
bool showsSecondColor(const QString& style);
bool showsAngle(const QString& style);
// The minimal tabs after a switch: on appends once; off removes every copy
// unless fewer than two entries are listed (the last one stays).
QStringList minimalTabsAfter(QStringList tabs, IslandTab tab, bool on);
} // namespace appearancepage

// The Appearance page's bindings beyond plain fields.
class AppearancePageModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList fontChoices READ fontChoices CONSTANT)
    Q_PROPERTY(QStringList presets READ presets CONSTANT)
    // {raw, title, symbol, color, detail} of all 22 tabs; the title is the raw value.
    Q_PROPERTY(QVariantList minimalTabRows READ minimalTabRows CONSTANT)
public:
    explicit AppearancePageModel(AppModel& model, QObject* parent = nullptr);

    QStringList fontChoices() const;
    QStringList presets() const;
    QVariantList minimalTabRows() const;

    Q_INVOKABLE QString shape() const;
    Q_INVOKABLE void setShape(const QString& value);
    Q_INVOKABLE QString sizing() const;
    Q_INVOKABLE void setSizing(const QString& value);
    Q_INVOKABLE void useCompactSize();
    Q_INVOKABLE void setPreset(const QString& name);
    Q_INVOKABLE QColor presetColor(const QString& name) const { return appearancepage::presetColor(name); }
    Q_INVOKABLE QColor storedColor(const QString& text) const { return appearancepage::storedColor(text); }
    // Stores the picked colour in the text field `field`; nothing for a
    // colour without an sRGB form.
    Q_INVOKABLE void setColor(const QString& field, const QColor& color);
    Q_INVOKABLE bool showsSecondColor(const QString& style) const { return appearancepage::showsSecondColor(style); }
    Q_INVOKABLE bool showsAngle(const QString& style) const { return appearancepage::showsAngle(style); }
    Q_INVOKABLE void restoreFill(bool panel);
    Q_INVOKABLE bool minimalTab(const QString& raw) const;
    Q_INVOKABLE void setMinimalTab(const QString& raw, bool on);
    Q_INVOKABLE void setAccent(const QString& hex);

private:
    AppModel& m_model;
};

} // namespace tarvio
