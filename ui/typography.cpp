#include "ui/typography.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace tarvio {

namespace {
const QString kSystem = QStringLiteral("System");
const QString kRounded = QStringLiteral("Rounded");
const QString kSerif = QStringLiteral("Serif");
const QString kMonospaced = QStringLiteral("Monospaced");

// Rounded families we know how to find, most preferred first.
const QStringList kRoundedCandidates = {QStringLiteral("Comfortaa"), QStringLiteral("M PLUS Rounded 1c"),
                                        QStringLiteral("Nunito"), QStringLiteral("Varela Round")};
// The file browser's order: case-insensitive, runs of digits by their value.
// Written out because the C locale's collator has no numeric mode.
int finderCompare(const QString& a, const QString& b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype ie = i, je = j;
            while (ie < a.size() && a[ie].isDigit())
                ++ie;
            while (je < b.size() && b[je].isDigit())
                ++je;
            QStringView da = QStringView(a).mid(i, ie - i), db = QStringView(b).mid(j, je - j);
            while (da.size() > 1 && da.front() == u'0')
                da = da.mid(1);
            while (db.size() > 1 && db.front() == u'0')
                db = db.mid(1);
            if (da.size() != db.size())
                return da.size() < db.size() ? -1 : 1;
            if (const int c = da.compare(db); c != 0)
                return c;
            i = ie;
            j = je;
            continue;
        }
        const int c = QString::compare(QString(a[i]), QString(b[j]), Qt::CaseInsensitive);
        if (c != 0)
            return c;
        ++i;
        ++j;
    }
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}
} // namespace

FontFamilies FontFamilies::detect()
{
    FontFamilies f;
    f.system = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    if (f.system.isEmpty())
        f.system = QStringLiteral("sans-serif");
    f.rounded = f.system;
    const QStringList installed = QFontDatabase::families();
    for (const QString& name : kRoundedCandidates) {
        if (installed.contains(name)) {
            f.rounded = name;
            break;
        }
    }
    return f;
}

double InterfaceTypography::effectiveScale() const
{
    if (!std::isfinite(scale))
        return 1.0;
    return std::clamp(scale, 0.85, 1.3);
}

double InterfaceTypography::scaledSize(double size) const { return size * effectiveScale(); }

InterfaceTypography::Resolved InterfaceTypography::resolve(double size, Design design,
                                                           const FontFamilies& families) const
{
    Resolved r;
    r.size = scaledSize(size);
    Design effective = design;
    if (style == kSystem) {
        effective = design;
    } else if (style == kRounded) {
        effective = Design::Rounded;
    } else if (style == kSerif) {
        effective = Design::Serif;
    } else if (style == kMonospaced) {
        effective = Design::Monospaced;
    } else {
        r.family = style;
        r.fixedFamily = true;
        return r;
    }
    switch (effective) {
    case Design::Default: r.family = families.system; break;
    case Design::Rounded: r.family = families.rounded; break;
    case Design::Serif: r.family = families.serif; break;
    case Design::Monospaced: r.family = families.monospace; break;
    }
    return r;
}

InterfaceTypography::Resolved InterfaceTypography::nativeResolve(double size, const FontFamilies& families) const
{
    return resolve(size, Design::Default, families);
}

const QStringList& InterfaceTypography::builtInStyles()
{
    static const QStringList list = {kSystem, kRounded, kSerif, kMonospaced};
    return list;
}

QStringList InterfaceTypography::choicesFrom(const QStringList& installed)
{
    QStringList rest;
    for (const QString& family : installed) {
        if (builtInStyles().contains(family) || family == QLatin1String(kHandwritingFamily) || rest.contains(family))
            continue;
        rest.append(family);
    }
    std::stable_sort(rest.begin(), rest.end(),
                     [](const QString& a, const QString& b) { return finderCompare(a, b) < 0; });
    return builtInStyles() + rest;
}

const QStringList& InterfaceTypography::choices()
{
    // A function-local static is initialised exactly once, also under races.
    static const QStringList list = choicesFrom(QFontDatabase::families());
    return list;
}

QFont makeFont(const InterfaceTypography::Resolved& resolved, int weight)
{
    QFont font(resolved.family);
    // Sizes are logical pixels; QFont keeps fractional sizes only in points.
    double dpi = 96.0;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        dpi = screen->logicalDotsPerInchY();
    font.setPointSizeF(std::max(0.1, resolved.size * 72.0 / dpi));
    font.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 100, 900)));
    if (!resolved.fixedFamily)
        font.setStyleHint(QFont::AnyStyle);
    return font;
}

Typography::Typography(QObject* parent) : QObject(parent) {}

Typography::Typography(FontFamilies families, QObject* parent) : QObject(parent), m_families(std::move(families)) {}

const FontFamilies& Typography::families() const
{
    if (!m_families)
        m_families = FontFamilies::detect();
    return *m_families;
}

void Typography::setStyle(const QString& style)
{
    InterfaceTypography v = m_value;
    v.style = style;
    setValue(v);
}

void Typography::setScale(double scale)
{
    InterfaceTypography v = m_value;
    v.scale = scale;
    setValue(v);
}

void Typography::setValue(const InterfaceTypography& value)
{
    // NaN never equals itself; treat two non-finite scales as the same value.
    const bool sameScale = value.scale == m_value.scale || (std::isnan(value.scale) && std::isnan(m_value.scale));
    if (value.style == m_value.style && sameScale)
        return;
    m_value = value;
    Q_EMIT changed();
}

QFont Typography::font(double size, int weight, int design) const
{
    const auto d = static_cast<InterfaceTypography::Design>(std::clamp(design, 0, 3));
    return makeFont(m_value.resolve(size, d, families()), weight);
}

QFont Typography::nativeFont(double size) const { return makeFont(m_value.nativeResolve(size, families()), 400); }

} // namespace tarvio
