// The model's start-up sequence, its content file and the state that
// start-up reads from the user defaults.
#include "island/state/appmodel.h"

#include "model/localjsonarchive.h"
#include "platform/privatefile.h"
#include "platform/storedform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QThread>

namespace tarvio {

AppModel::AppModel(DefaultsDomains& defaults, Clock& clock, AppPaths paths, Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_defaults(defaults), m_clock(clock), m_paths(std::move(paths))
{
}

void AppModel::start()
{
    if (m_started)
        return;
    m_started = true;

    migrateLegacyDefaults(m_defaults);
    migrateBrandKeys(defaults());
    prepareDataFolder();
    std::optional<ContentFileRead> content;
    if (m_services.readContentInBackground)
        openContentFile();
    else
        content = readContentFile(m_paths.contentFile(), m_clock.now());
    loadSettings();
    if (content)
        useContentFile(std::move(*content));

    resumeTick();

    if (m_localArchive)
        for (ContentSection* section : m_contentSections)
            section->contentRead(false, {});
}


void AppModel::prepareDataFolder()
{
    // A failure shows later, as the save error of the content file.
    ensurePrivateFolder(m_paths.dataFolder());

    const QString current = m_paths.contentFile();
    const QString earlier = m_paths.earlierDataFolder() + QStringLiteral("/data.json");
    const QFileInfo currentInfo(current);
    if (currentInfo.exists() || currentInfo.isSymLink() || !QFileInfo(earlier).isFile())
        return;
    // Copied, never moved: the earlier product may still be installed.
    QFile legacy(earlier);
    if (!legacy.open(QIODevice::ReadOnly))
        return;
    writePrivateFile(current, legacy.readAll());
}

void AppModel::openContentFile()
{
    m_contentLoader = std::make_unique<ContentFileLoader>(m_paths.contentFile(), m_clock.now(),
                                                          [this](ContentFileRead read) { useContentFile(std::move(read)); });
}

void AppModel::useContentFile(ContentFileRead read)
{
    m_localArchive = std::move(read.archive);
    if (read.aside)
        showBanner(damagedContentBanner(*read.aside));
    m_contentWriter = std::make_unique<ContentFileWriter>(m_paths.contentFile(), m_localArchive->value());
    m_contentWriter->onWritten = [this](const std::optional<ArchiveError>& error) {
        setContentSaveError(error ? std::optional<QString>(error->description()) : std::nullopt);
    };

    // Read at start-up: the lists hold only what came in while it was read.
    const bool replaced = m_contentLoader && m_contentLoader->replaced;
    const StoredData added = content();
    if (const auto& stored = m_localArchive->value(); stored && !replaced) {
        const StoredData merged = mergeAddedWhileReading(*stored, added);
        for (ContentSection* section : m_contentSections)
            section->takeRecords(merged);
    }
    if (const auto& error = m_localArchive->readError())
        setContentSaveError(error->description());
    if (!m_contentLoader)
        return;
    for (ContentSection* section : m_contentSections)
        section->contentRead(true, added);
    if (m_contentLoader->saveAsked || replaced)
        save();
}

// ---- Content ----------------------------------------------------------------

void AppModel::setContentSaveError(std::optional<QString> text)
{
    for (ContentSection* section : m_contentSections)
        section->saveErrorChanged(text);
}

void AppModel::addContentSection(ContentSection& section) { m_contentSections.append(&section); }

StoredData AppModel::content() const
{
    StoredData data;
    for (const ContentSection* section : m_contentSections)
        section->putRecords(data);
    return data;
}

void AppModel::save()
{
    // While the file is read, what is added is kept for the merge; at quit
    // (no event loop) the read is waited for, then written once.
    if (m_contentLoader && !m_localArchive) {
        m_contentLoader->saveAsked = true;
        if (QThread::currentThread()->loopLevel() == 0)
            m_contentLoader->wait();
        return;
    }
    // Before start-up nothing was read, so nothing may be written over.
    if (!m_localArchive)
        return;
    if (const auto& error = m_localArchive->readError())
        return setContentSaveError(error->description());
    m_contentWriter->save(content());
}

void AppModel::keepContentUntilExit()
{
    if (m_contentWriter)
        m_contentWriter->keepUntilExit();
    // Shared with the feature lists, the views' rows and the writer's copy:
    // the last reference is this one.
    keepUntilExit(content());
    if (m_localArchive && m_localArchive->value())
        keepUntilExit(*m_localArchive->value());
}

void AppModel::restoreBackup(const TarvioSettings& settings, const StoredData& content)
{
    for (ContentSection* section : m_contentSections)
        section->aboutToRestore();
    if (m_contentLoader && !m_localArchive)
        m_contentLoader->replaced = true;
    updateSettings(settings);
    for (ContentSection* section : m_contentSections)
        section->takeRecords(content);
    for (ContentSection* section : m_contentSections)
        section->restored();
    save();
    if (onLayoutChange)
        onLayoutChange();
}

} // namespace tarvio
