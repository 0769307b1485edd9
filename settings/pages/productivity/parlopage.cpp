#include "settings/pages/productivity/parlopage.h"

#include "features/notes/parlostore.h"
#include "model/localizer.h"

namespace tarvio {

ParloPage::ParloPage(Clock* clock, Host host, QObject* parent)
    : QObject(parent), m_clock(clock), m_host(std::move(host))
{
}

int ParloPage::wordCount(const QString& script)
{
    int words = 0;
    bool inWord = false;
    for (const QChar c : script) {
        const bool space = c.isSpace();
        if (!space && !inWord)
            ++words;
        inWord = !space;
    }
    return words;
}

QString ParloPage::wordCountText(const QString& script) const
{
    const QString language = m_host.language ? m_host.language() : QStringLiteral("system");
    return QString::number(wordCount(script)) + QLatin1Char(' ') + Localizer::translate(QStringLiteral("words"), language);
}

QVariantList ParloPage::speedPresets() const
{
    QVariantList list;
    for (int p : presets)
        list << p;
    return list;
}

void ParloPage::setSpeed(double speed)
{
    if (m_host.store)
        m_host.store->setSpeed(speed);
}

void ParloPage::restore()
{
    if (ParloStore* store = m_host.store) {
        store->setSpeed(30);
        store->setFontSize(30);
        store->setOpacity(1);
        store->setMirrored(false);
    }
}

void ParloPage::start()
{
    if (m_host.showTab)
        m_host.showTab();
    if (m_host.closeWindow)
        m_host.closeWindow();
    if (!m_host.openParloTab)
        return;
    if (m_clock)
        m_open.start(*m_clock, 0.15, m_host.openParloTab);
    else
        m_host.openParloTab();
}

} // namespace tarvio
