#include "features/windows/qml/spacescardmodel.h"

#include "features/windows/spacesservice.h"
#include "model/homewidget.h"
#include "model/islandappearance.h"
#include "model/localizer.h"
#include "model/tarviosettings.h"

#include <QColor>
#include <QVariantList>

namespace tarvio {

SpacesCardModel::SpacesCardModel(Clock& clock, IslandContext& island, DesktopSpaces* spaces, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_island(island)
    , m_spaces(spaces)
    , m_watch(island.watchSettings([this](const TarvioSettings&) { Q_EMIT changed(); }))
{
    if (m_spaces)
        connect(m_spaces, &DesktopSpaces::changed, this, &SpacesCardModel::changed);
}

QString SpacesCardModel::tr(const QString& english) const
{
    return Localizer::translate(english, m_island.settings().language);
}

QVariantMap SpacesCardModel::card() const
{
    const HomeWidget w = HomeWidget::spaces;
    return {{QStringLiteral("title"), tr(title(w))},
            {QStringLiteral("symbol"), symbolName(w)},
            {QStringLiteral("color"), QColor(systemColor(colorName(w)).name())}};
}

QVariantMap SpacesCardModel::state() const
{
    const auto translate = [this](const QString& t) { return tr(t); };
    const TarvioSettings& settings = m_island.settings();
    QVariantMap out;
    const bool navigating = m_spaces && m_spaces->navigating();
    out[QStringLiteral("navigating")] = navigating;
    out[QStringLiteral("unavailableText")] = tr(QStringLiteral("Space information is unavailable."));
    out[QStringLiteral("previousHelp")] = tr(QStringLiteral("Previous Space"));
    out[QStringLiteral("nextHelp")] = tr(QStringLiteral("Next Space"));
    out[QStringLiteral("texts")] = QVariantMap{
        {QStringLiteral("rename"), tr(QStringLiteral("Rename Space"))},
        {QStringLiteral("restore"), tr(QStringLiteral("Restore default name"))},
        {QStringLiteral("placeholder"), tr(QStringLiteral("Space name"))},
        {QStringLiteral("cancel"), tr(QStringLiteral("Cancel"))},
        {QStringLiteral("save"), tr(QStringLiteral("Save"))},
    };
    out[QStringLiteral("editing")] = m_editing.has_value();
    out[QStringLiteral("proposedName")] = m_proposedName;
    out[QStringLiteral("renameError")] = m_renameError.isEmpty() ? QString() : tr(m_renameError);
    const auto display = m_spaces ? m_spaces->selected() : std::nullopt;
    const auto current = display ? display->current() : std::nullopt;
    out[QStringLiteral("available")] = current.has_value();
    if (!current)
        return out;
    out[QStringLiteral("currentTitle")] = spaceTitle(*current, settings, translate);
    // Each %d in turn: the position, then the count.
    QString position = tr(QStringLiteral("%d of %d"));
    qsizetype at = 0;
    for (const QString& n : {QString::number(current->position), QString::number(display->spaces.size())}) {
        at = position.indexOf(QLatin1String("%d"), at);
        if (at < 0)
            break;
        position.replace(at, 2, n);
        at += n.size();
    }
    out[QStringLiteral("positionText")] = position;
    out[QStringLiteral("previousEnabled")] = !navigating && display->neighbor(-1).has_value();
    out[QStringLiteral("nextEnabled")] = !navigating && display->neighbor(1).has_value();
    QVariantList spaces;
    if (display->spaces.size() >= 2) {
        for (const ManagedSpace& s : display->spaces)
            spaces.append(QVariantMap{
                {QStringLiteral("position"), s.position},
                {QStringLiteral("title"), spaceTitle(s, settings, translate)},
                {QStringLiteral("current"), s.id == display->currentID},
                {QStringLiteral("renamable"), !s.identity.startsWith(QLatin1String("session:"))},
                {QStringLiteral("named"), settings.extra.spaceNames.count(s.identity) != 0},
            });
    }
    out[QStringLiteral("spaces")] = spaces;
    // The current row's menu acts on the current Space.
    int currentIndex = 0;
    for (int i = 0; i < display->spaces.size(); ++i)
        if (display->spaces[i].id == display->currentID)
            currentIndex = i;
    out[QStringLiteral("currentIndex")] = currentIndex;
    out[QStringLiteral("currentRenamable")] = !current->identity.startsWith(QLatin1String("session:"));
    out[QStringLiteral("currentNamed")] = settings.extra.spaceNames.count(current->identity) != 0;
    return out;
}

void SpacesCardModel::setShown(bool shown)
{
    if (!m_spaces)
        return;
    if (!shown)
        return m_tick.cancel();
    m_spaces->refresh(true, [](auto) {});
    m_tick.repeat(m_clock, 1.0, [this] { m_spaces->refresh(false, [](auto) {}); });
}

void SpacesCardModel::step(int offset)
{
    if (!m_spaces)
        return;
    DesktopSpaces* spaces = m_spaces;
    spaces->refresh(true, [spaces, offset](std::optional<ManagedSpacesDisplay> display) {
        if (!display)
            return;
        if (const auto n = display->neighbor(offset))
            spaces->move(n->id, display->id);
    });
}

std::optional<ManagedSpace> SpacesCardModel::spaceAt(int index) const
{
    const auto display = m_spaces ? m_spaces->selected() : std::nullopt;
    if (!display || index < 0 || index >= display->spaces.size())
        return std::nullopt;
    return display->spaces[index];
}

void SpacesCardModel::jump(int index)
{
    const auto display = m_spaces ? m_spaces->selected() : std::nullopt;
    if (const auto s = spaceAt(index); s && display)
        m_spaces->move(s->id, display->id);
}

void SpacesCardModel::beginRename(int index)
{
    const auto s = spaceAt(index);
    if (!s || s->identity.startsWith(QLatin1String("session:")))
        return;
    const auto& names = m_island.settings().extra.spaceNames;
    const auto it = names.find(s->identity);
    m_proposedName = it == names.end() ? QString() : it->second;
    m_renameError.clear();
    m_editing = s;
    Q_EMIT changed();
}

void SpacesCardModel::setProposedName(const QString& name)
{
    if (name == m_proposedName)
        return;
    m_proposedName = name;
    Q_EMIT changed();
}

bool SpacesCardModel::saveName()
{
    if (!m_editing || !m_spaces)
        return false;
    if (!m_spaces->rename(*m_editing, m_proposedName)) {
        m_renameError = QStringLiteral("Use up to 64 characters without line breaks.");
        Q_EMIT changed();
        return false;
    }
    m_editing.reset();
    m_renameError.clear();
    Q_EMIT changed();
    return true;
}

void SpacesCardModel::cancelRename()
{
    m_editing.reset();
    m_renameError.clear();
    Q_EMIT changed();
}

void SpacesCardModel::restoreName(int index)
{
    if (const auto s = spaceAt(index); s && m_spaces)
        m_spaces->rename(*s, QString());
}

} // namespace tarvio
