#include "island/panel/quicksettings.h"

#include "model/settingsfields.h"

#include <array>

namespace tarvio {

namespace quicksettings {

namespace {

using Tiles = std::array<QuickSettingsTile, 6>;

constexpr Tiles kInteraction = {{
    {"Open on hover", "cursorarrow.rays", "openOnHover"},
    {"Close when cursor leaves", "arrow.down.and.line.horizontal.and.arrow.up", "closeOnMouseExit"},
    {"Hide in Full Screen", "arrow.up.left.and.arrow.down.right", "hideInFullscreen"},
    {"Show on hover", "cursorarrow.motionlines", "revealInFullscreen"},
    {"Record clipboard history", "doc.on.doc", "clipboardEnabled"},
    {"Show in Dock", "dock.rectangle", "showInDock"},
}};
constexpr Tiles kMedia = {{
    {"Now playing", "music.note", "mediaActivity"},
    {"Preview on hover", "cursorarrow.rays", "mediaPreviewOnHover"},
    {"Show artwork", "photo", "showArtwork"},
    {"Synced lyrics", "text.quote", "syncedLyrics"},
    {"Hide paused media", "pause.circle", "hidePausedMedia"},
    {"Long-form controls", "play.rectangle", "longMediaControls"},
}};
constexpr Tiles kNotifications = {{
    {"Battery alerts", "battery.25percent", "batteryAlerts"},
    {"Charging", "bolt", "chargingAlerts"},
    {"Download alerts", "arrow.down.circle", "downloadAlerts"},
    {"Camera alerts", "camera", "cameraAlerts"},
    {"Volume HUD", "speaker.wave.2", "showVolumeHUD"},
    {"Brightness HUD", "sun.max", "showBrightnessHUD"},
}};
constexpr Tiles kAppearance = {{
    {"Liquid Touch", "drop", "liquidTouch"},
    {"Reduce motion", "figure.walk", "reduceMotion"},
    {"Monochrome UI", "circle.lefthalf.filled", "monochromeUI"},
    {"Fit content", "arrow.up.and.down", "dynamicHeight"},
    {"Hide during screen capture", "record.circle", "hideDuringScreenCapture"},
    {"Hide during screen mirroring", "rectangle.on.rectangle", "hideDuringScreenMirroring"},
}};

constexpr std::array<const Tiles*, 4> kAll = {&kInteraction, &kMedia, &kNotifications, &kAppearance};

// Each tile switches a field the settings table knows as a switch of the record.
constexpr bool tilesNameSwitches()
{
    for (const Tiles* tiles : kAll)
        for (const QuickSettingsTile& tile : *tiles)
            if (settingsMember<bool>(tile.field) == nullptr)
                return false;
    return true;
}
static_assert(tilesNameSwitches());

const QString kAppearanceKey = QStringLiteral("Quick settings appearance");
} // namespace

const QStringList& categories()
{
    static const QStringList list = {QStringLiteral("Interaction"), QStringLiteral("Media"),
                                     QStringLiteral("Notifications"), kAppearanceKey};
    return list;
}

std::span<const QuickSettingsTile> tiles(const QString& category)
{
    if (category == QLatin1String("Media"))
        return kMedia;
    if (category == QLatin1String("Notifications"))
        return kNotifications;
    if (category == kAppearanceKey)
        return kAppearance;
    return kInteraction;
}

bool hasTile(const QString& field)
{
    for (const Tiles* tiles : kAll)
        for (const QuickSettingsTile& tile : *tiles)
            if (field == QLatin1String(tile.field))
                return true;
    return false;
}

QString categoryTitle(const QString& category, bool english)
{
    if (category == kAppearanceKey && english)
        return QStringLiteral("Appearance");
    return category;
}

// The settings keep textScale within its bounds.
double tileHeight(double textScale) { return 56 * textScale; }

} // namespace quicksettings

QuickSettingsModel::QuickSettingsModel(QuickSettingsSource& source, QObject* parent)
    : QAbstractListModel(parent), m_source(source)
{
}

int QuickSettingsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(quicksettings::tiles(m_category).size());
}

QVariant QuickSettingsModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QuickSettingsTile& tile = quicksettings::tiles(m_category)[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole: return QString::fromLatin1(tile.title);
    case SymbolRole: return QString::fromLatin1(tile.symbol);
    case FieldRole: return QString::fromLatin1(tile.field);
    case OnRole: return m_source.flag(QString::fromLatin1(tile.field));
    default: return {};
    }
}

QHash<int, QByteArray> QuickSettingsModel::roleNames() const
{
    return {{TitleRole, "title"}, {SymbolRole, "symbol"}, {FieldRole, "field"}, {OnRole, "on"}};
}

void QuickSettingsModel::setCategory(const QString& category)
{
    if (category == m_category)
        return;
    beginResetModel();
    m_category = category;
    endResetModel();
    Q_EMIT categoryChanged();
}

void QuickSettingsModel::setOn(int row, bool on)
{
    const auto list = quicksettings::tiles(m_category);
    if (row < 0 || row >= static_cast<int>(list.size()))
        return;
    const QString field = QString::fromLatin1(list[static_cast<std::size_t>(row)].field);
    if (m_source.flag(field) == on)
        return;
    m_source.setFlag(field, on);
    Q_EMIT dataChanged(index(row), index(row), {OnRole});
}

void QuickSettingsModel::toggle(int row)
{
    const auto list = quicksettings::tiles(m_category);
    if (row < 0 || row >= static_cast<int>(list.size()))
        return;
    setOn(row, !m_source.flag(QString::fromLatin1(list[static_cast<std::size_t>(row)].field)));
}

void QuickSettingsModel::reload()
{
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), {OnRole});
    Q_EMIT settingsChanged();
}

} // namespace tarvio
