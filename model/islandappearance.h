#pragma once

#include <QString>
#include <Qt>

namespace tarvio {

struct TarvioSettings;

// An sRGB colour, each channel 0…1.
struct SrgbColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    double opacity = 1;
    // "#RRGGBB" (channels rounded), for QML's colour conversion.
    QString name() const;
    bool operator==(const SrgbColor&) const = default;
};

// The system's colour parser: drops the first character and reads the rest
// as a signed 64-bit base-16 integer; RRGGBB are its low 24 bits. Anything
// unreadable gives 0x87E7D6. Never fails.
SrgbColor colorFromHex(const QString& text);

// The platform's standard colours of the dark appearance the island uses:
// "blue", "indigo", "clear"...; black for a name it does not know.
SrgbColor systemColor(const QString& name);

enum class FontDesign { standard, rounded, serif, monospaced };
FontDesign interfaceFontDesign(const QString& fontStyle);
QString rawValue(FontDesign design); // "default", "rounded", "serif", "monospaced"

// Right-to-left only for Arabic.
Qt::LayoutDirection contentDirection(const QString& resolvedLanguage);
// A light grey in the monochrome interface, else the settings' accent.
SrgbColor accentColor(const TarvioSettings& settings);

} // namespace tarvio
