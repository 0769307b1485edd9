#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tarvio {

// The family names the four built-in styles stand for on this desktop.
struct FontFamilies {
    QString system;               // the desktop's default font
    QString rounded;              // a rounded family, or the system font when none is installed
    QString serif = QStringLiteral("serif");
    QString monospace = QStringLiteral("monospace");

    static FontFamilies detect();
};

// One text style and one text scale for every view.
struct InterfaceTypography {
    enum class Design { Default = 0, Rounded = 1, Serif = 2, Monospaced = 3 };

    QString style = QStringLiteral("System");
    double scale = 1.0;

    bool operator==(const InterfaceTypography&) const = default;

    // NaN and infinities count as 1; otherwise limited to 0.85...1.3.
    double effectiveScale() const;
    // Requested size times the effective scale, not rounded.
    double scaledSize(double size) const;

    // The family a view font of this style uses. `fixedFamily` is true for a
    // named installed family, whose name is passed on unchanged.
    struct Resolved {
        QString family;
        double size = 0;
        bool fixedFamily = false;
        bool operator==(const Resolved&) const = default;
    };
    Resolved resolve(double size, Design design, const FontFamilies& families) const;
    // The native-control font: the style's family at the scaled size, regular weight.
    Resolved nativeResolve(double size, const FontFamilies& families) const;

    static const QStringList& builtInStyles();
    // "System", "Rounded", "Serif", "Monospaced", then the installed families
    // without those names and without the greeting's handwriting family,
    // sorted as a file browser sorts (case-insensitive, digits by value).
    static QStringList choicesFrom(const QStringList& installed);
    // choicesFrom() of the installed families, computed once per process.
    static const QStringList& choices();
};

inline constexpr const char* kHandwritingFamily = "Marck Script";

// A QFont for a resolved typography at a size in logical pixels.
QFont makeFont(const InterfaceTypography::Resolved& resolved, int weight);

// The typography of the island and the settings window, shared with QML. The
// root views set style and scale from the settings record.
class Typography : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString style READ style WRITE setStyle NOTIFY changed)
    Q_PROPERTY(double scale READ scale WRITE setScale NOTIFY changed)
    Q_PROPERTY(double effectiveScale READ effectiveScale NOTIFY changed)
    Q_PROPERTY(QStringList choices READ choices CONSTANT)
public:
    enum Design { Default = 0, Rounded = 1, Serif = 2, Monospaced = 3 };
    Q_ENUM(Design)

    // The families are detected at the first font asked for: finding them
    // loads the font database, which a view without text never needs.
    explicit Typography(QObject* parent = nullptr);
    explicit Typography(FontFamilies families, QObject* parent = nullptr);

    QString style() const { return m_value.style; }
    void setStyle(const QString& style);
    double scale() const { return m_value.scale; }
    void setScale(double scale);
    double effectiveScale() const { return m_value.effectiveScale(); }
    const InterfaceTypography& value() const { return m_value; }
    void setValue(const InterfaceTypography& value);
    const FontFamilies& families() const;
    QStringList choices() const { return InterfaceTypography::choices(); }

    // `size` in points at scale 1; weight a QFont weight (100...900).
    Q_INVOKABLE QFont font(double size, int weight = 400, int design = Default) const;
    Q_INVOKABLE QFont nativeFont(double size) const;
    Q_INVOKABLE double scaled(double size) const { return m_value.scaledSize(size); }

Q_SIGNALS:
    void changed();

private:
    mutable std::optional<FontFamilies> m_families;
    InterfaceTypography m_value;
};

} // namespace tarvio
