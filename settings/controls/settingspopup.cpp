#include "settings/controls/settingspopup.h"

namespace tarvio {

namespace {

QVariant valueOf(const QVariant& option) { return option.toMap().value(QStringLiteral("value")); }

} // namespace

int SettingsPopupModel::indexOf(const QVariantList& options, const QVariant& selection)
{
    for (qsizetype i = 0; i < options.size(); ++i)
        if (valueOf(options[i]) == selection)
            return int(i);
    return -1;
}

void SettingsPopupModel::setOptions(const QVariantList& options)
{
    const bool wasEnabled = buttonEnabled();
    m_options = options;
    QStringList titles;
    for (const QVariant& o : options)
        titles << o.toMap().value(QStringLiteral("title")).toString();
    if (titles != m_titles) {
        m_titles = titles;
        Q_EMIT titlesChanged();
    }
    Q_EMIT optionsChanged();
    if (wasEnabled != buttonEnabled())
        Q_EMIT enabledChanged();
    reselect();
}

void SettingsPopupModel::setSelection(const QVariant& selection)
{
    m_selection = selection;
    Q_EMIT selectionChanged();
    reselect();
}

void SettingsPopupModel::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    Q_EMIT enabledChanged();
}

void SettingsPopupModel::reselect()
{
    const int index = indexOf(m_options, m_selection);
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    Q_EMIT selectedIndexChanged();
}

bool SettingsPopupModel::pick(int index)
{
    if (index < 0 || index >= m_options.size())
        return false;
    Q_EMIT picked(valueOf(m_options[index]));
    return true;
}

} // namespace tarvio
