#include "features/clipboard/clipboardmodule.h"

#include "model/islandcontext.h"
#include "model/tarviosettings.h"
#include "platform/pasteboard.h"
#include "ui/qmlinstance.h"

#include <QPointer>

namespace tarvio {

ClipboardModule::ClipboardModule(Clock& clock, const AppPaths& paths, IslandContext& island, Platform platform)
    : m_clock(clock)
    , m_platform(platform)
    , m_history(clock, island,
                ClipboardHistory::Host{
                    .pasteboard = [this] { return m_platform.pasteboard; },
                    .activeApplication = [this] { return m_platform.activeApplication; },
                    .images = [this] { return m_platform.images; },
                    .ocr = [this] { return m_platform.ocr; },
                })
    , m_lists(paths.dataFolder() + QStringLiteral("/clipboard-lists.json"), clock)
    , m_previews(platform.images, platform.applications)
    , m_tab(island, m_history, clock, m_lists, &m_previews)
    , m_savedListsView(island, m_history, clock, m_lists)
{
    island.addContentSection(m_history);
    // No view shows the rows until the tab opens.
    m_tab.setShown(false);
}

ClipboardModule::~ClipboardModule()
{
    if (m_told)
        m_told->setChangeHandler({});
}

void ClipboardModule::start()
{
    // The tab was built before start-up read the settings record.
    m_tab.reset();
    // A pasteboard that tells of new copies is read when told (in the next
    // pass of the event loop, once for a burst), and looked at once a minute
    // for the retention pass; any other is polled.
    Pasteboard* pasteboard = m_platform.pasteboard;
    if (pasteboard && pasteboard->setChangeHandler([this] {
            if (!m_soon.isActive())
                m_soon.start(m_clock, 0, [this] { m_history.poll(false); });
        })) {
        m_told = pasteboard;
        m_poll.repeat(m_clock, retentionEvery * pollPeriod, [this] { m_history.poll(true); });
        return;
    }
    m_poll.repeat(m_clock, pollPeriod, [this] {
        ++m_polls;
        m_history.poll(m_polls % retentionEvery == 0);
    });
}

void ClipboardModule::publish()
{
    QmlInstance<ClipboardHistory>::set(&m_history);
    QmlInstance<ClipboardViewModel>::set(&m_tab);
    QmlInstance<ClipboardSavedListsViewModel>::set(&m_savedListsView);
}

} // namespace tarvio
