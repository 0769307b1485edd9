#pragma once

#include "model/islandbanner.h"

#include <QList>
#include <QString>

namespace tarvio::bannerrules {

// Which face draws a banner; the first that applies.
enum class Face { capsLock, greeting, spaceChange, installer, standard };
Face faceOf(const IslandBanner& banner);

enum class Tint { orange, blue, red, neutral, green };
Tint tintOf(const IslandBanner& banner);
// The tint as a colour name the views can use ("#rrggbb" or with alpha).
QString tintColor(Tint tint);

// A button exists only with both its title and its closure.
bool hasPrimary(const IslandBanner& banner);
bool hasSecondary(const IslandBanner& banner);
bool hasActions(const IslandBanner& banner);
// The banner takes a live activity's place, so its buttons get a row of
// their own.
bool actionsOnOwnRow(const IslandBanner& banner, bool hasLiveActivity);

// The accessory rows as one line ("Left  80%   Right  75%"), or the detail
// when there are none.
QString accessoryLine(const QList<AccessoryBatteryLevel>& levels);
QString secondLine(const IslandBanner& banner);

struct Button {
    int which = 0; // 0 primary, 1 secondary
    QString title; // English; translated when drawn
    bool prominent = false;
    bool red = false; // tint red, else blue
};
// Update banners list their secondary button first.
QList<Button> actionButtons(const IslandBanner& banner);
QList<Button> installerButtons(const IslandBanner& banner);

// The caps-lock glyph: amber only while on and colour is allowed.
QString capsLockGlyphColor(bool on, bool monochrome);
double capsLockGlyphOffset(bool attached, bool hasNotch, double notchWidth);

struct Surface {
    double radius = 28;
    double shoulder = 0;
    bool continuousCorners = false;
};
Surface surfaceOf(const IslandBanner& banner, bool attached);

// Where the content starts below the top of the surface.
inline double topSpacer(bool attached, double notchHeight) { return attached ? notchHeight : 12; }

// The Pomodoro card's accent: cyan after a break, yellow otherwise.
QString pomodoroAccent(const QString& title);

} // namespace tarvio::bannerrules
