#include "island/home/homecardsmodel.h"

#include "features/media/mediastate.h"
#include "features/system/hudstate.h"
#include "features/system/systemmodule.h"
#include "features/timer/focustimer.h"
#include "island/home/homecards.h"
#include "island/home/mediacard.h"
#include "island/root/rootrules.h"
#include "island/timetexts.h"
#include "island/state/appmodel.h"
#include "features/shelf/fileshelf.h"
#include "features/clipboard/clipboardhistory.h"
#include "model/contentrecords.h"
#include "model/homewidgetgrid.h"
#include "model/localizer.h"

#include <QColor>
#include <QQmlEngine>

namespace tarvio {

namespace {

QString l1(const char* s) { return QString::fromLatin1(s); }

} // namespace

HomeCardsModel::HomeCardsModel(AppModel& model, SystemModule& system, const FileShelf* shelf,
                               const ClipboardHistory* clipboard, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_system(system)
    , m_shelf(shelf)
    , m_clipboard(clipboard)
{
    if (clipboard)
        connect(clipboard, &ClipboardHistory::clipsChanged, this, &HomeCardsModel::bump);
    if (shelf)
        connect(shelf, &FileShelf::shelfChanged, this, &HomeCardsModel::bump);
    for (auto signal : {&AppModel::settingsChanged, &AppModel::contentChanged,
                        &AppModel::liveActivityInputsChanged, &AppModel::timerChanged, &AppModel::islandLayoutChanged})
        connect(&model, signal, this, &HomeCardsModel::bump);
    connect(&model.media(), &MediaState::mediaChanged, this, &HomeCardsModel::bump);
    connect(&system, &SystemModule::batteryChanged, this, &HomeCardsModel::bump);
    connect(&system.hudState(), &HudState::outputAudioChanged, this, &HomeCardsModel::bump);
}

void HomeCardsModel::bump()
{
    ++m_revision;
    Q_EMIT changed();
}

QString HomeCardsModel::translate(const QString& english) const
{
    return Localizer::translate(english, m_model.settings().language);
}

QString HomeCardsModel::title(const QString& widget) const
{
    const auto w = homeWidgetFromRawValue(widget);
    return w ? translate(tarvio::title(*w)) : QString();
}

bool HomeCardsModel::glass() const { return m_model.settings().liquidTouch; }

double HomeCardsModel::cardHeight() const { return m_model.settings().homeCardHeight; }

bool HomeCardsModel::reduceMotion() const { return m_model.settings().reduceMotion; }

QVariantMap HomeCardsModel::battery() const
{
    const auto reading = m_system.battery();
    const auto card = homecards::batteryCard(reading ? std::optional(reading->percent) : std::nullopt,
                                             reading && reading->charging);
    return {{l1("title"), translate(QStringLiteral("Battery"))},
            {l1("charge"), card.charge},
            {l1("status"), translate(card.status)},
            {l1("hasReading"), reading.has_value()}};
}

QVariantMap HomeCardsModel::shelf() const
{
    QStringList paths;
    if (m_shelf)
        for (const ShelfItem& item : m_shelf->shelf())
            paths.append(item.path);
    const auto card = homecards::shelfCard(paths);
    return {{l1("title"), translate(QStringLiteral("File shelf"))},
            {l1("count"), qint64(card.count)},
            {l1("caption"), card.captionIsKey ? translate(card.caption) : card.caption}};
}

QVariantMap HomeCardsModel::focus() const
{
    FocusTimer& timer = m_model.focusTimer();
    const auto card = homecards::focusCard(m_model.pomodoro(), m_model.timerIsBreak(), m_model.timerStarted(),
                                           timer.end().has_value(), timer.remaining());
    return {{l1("title"), translate(card.title)},
            {l1("symbol"), card.symbol},
            {l1("time"), card.time},
            {l1("status"), translate(card.status)}};
}

QVariantMap HomeCardsModel::volume() const
{
    const double level = m_system.hudState().outputVolume();
    return {{l1("title"), title(QStringLiteral("volume"))},
            {l1("level"), level},
            {l1("percent"), homecards::volumePercent(level)},
            {l1("accessibleName"), translate(QStringLiteral("System volume"))}};
}

QVariantMap HomeCardsModel::media() const
{
    const MediaState& m = m_model.media();
    const bool hasSource = m.musicSource().has_value();
    const double duration = m.musicDuration();
    const double position = m.musicPosition();
    const bool skip = mediacard::skipMode(m_model.settings().longMediaControls, duration);
    const auto button = [&](mediacard::TransportSlot slot) {
        const auto b = mediacard::transportButton(slot, skip, m.musicIsPlaying(), hasSource, position);
        return QVariantMap{{l1("symbol"), b.symbol}, {l1("label"), translate(b.label)}};
    };
    QString artwork;
    if (m_model.settings().ambientArtwork && !m.musicArtwork().isEmpty())
        artwork = QStringLiteral("data:image/*;base64,") + QString::fromLatin1(m.musicArtwork().toBase64());
    return {{l1("hasSource"), hasSource},
            {l1("title"), m.musicTitle()},
            {l1("artist"), m.musicArtist()},
            {l1("playing"), m.musicIsPlaying()},
            {l1("unavailable"), m.mediaUnavailable()},
            {l1("seekRow"), mediacard::showsSeekRow(duration)},
            {l1("position"), position},
            {l1("maximum"), mediacard::seekMaximum(duration)},
            {l1("elapsedText"), islandtime::duration(position)},
            {l1("totalText"), islandtime::duration(duration)},
            {l1("artwork"), artwork},
            {l1("left"), button(mediacard::TransportSlot::left)},
            {l1("middle"), button(mediacard::TransportSlot::middle)},
            {l1("right"), button(mediacard::TransportSlot::right)},
            {l1("nothingPlaying"), translate(QStringLiteral("Nothing playing"))},
            {l1("retry"), translate(QStringLiteral("Retry"))}};
}

QVariantMap HomeCardsModel::card(const QString& widget) const
{
    const auto w = homeWidgetFromRawValue(widget);
    if (!w)
        return {};
    QVariantMap out{{l1("title"), translate(tarvio::title(*w))},
                    {l1("symbol"), symbolName(*w)},
                    {l1("color"), QColor(islandroot::systemColor(colorName(*w)).name())}};
    homecards::LinkBody body;
    if (*w == HomeWidget::clipboard) {
        static const QList<Clip> none;
        const auto& clips = m_clipboard ? m_clipboard->clips() : none;
        body = homecards::clipboardBody(clips.isEmpty() ? std::nullopt : std::optional(clips.first().text));
    } else if (*w == HomeWidget::notes) {
        const QList<QuickNote> notes = activeNotes(m_model.notes());
        body = homecards::notesBody(notes.isEmpty() ? std::nullopt : std::optional(notes.first().text));
    } else if (*w == HomeWidget::assistant) {
        body = {QStringLiteral("Ask your AI"), true};
    }
    out.insert(l1("body"), body.isKey && !body.text.isEmpty() ? translate(body.text) : body.text);
    return out;
}

QVariantMap HomeCardsModel::stopwatch() const
{
    const LiveActivityInputs& in = m_model.liveActivityInputs();
    const double seconds = homecards::stopwatchSeconds(in.stopwatchElapsed, in.stopwatchStarted, m_model.clock().now());
    const bool running = in.stopwatchStarted.has_value();
    return {{l1("time"), homecards::stopwatchTime(seconds)},
            {l1("running"), running},
            {l1("toggleTitle"), translate(running ? QStringLiteral("Pause") : QStringLiteral("Start"))},
            {l1("reset"), translate(QStringLiteral("Reset"))}};
}

QVariantMap HomeCardsModel::placements(const QStringList& widgets, int columns, double width, double rowHeight,
                                       double spacing) const
{
    QList<HomeWidgetSize> sizes;
    for (const QString& raw : widgets) {
        const auto w = homeWidgetFromRawValue(raw);
        sizes.append(w ? m_model.widgetSize(*w) : HomeWidgetSize{});
    }
    const auto p = HomeWidgetGridGeometry::placements(sizes, columns, width, rowHeight, spacing);
    QVariantList frames;
    for (const QRectF& f : p.frames)
        frames.append(QVariantMap{{l1("x"), f.x()}, {l1("y"), f.y()}, {l1("width"), f.width()}, {l1("height"), f.height()}});
    return {{l1("frames"), frames}, {l1("height"), p.height}};
}

void HomeCardsModel::transport(int slot)
{
    if (slot < 0 || slot > 2)
        return;
    MediaState& m = m_model.media();
    const bool skip = mediacard::skipMode(m_model.settings().longMediaControls, m.musicDuration());
    const auto b = mediacard::transportButton(mediacard::TransportSlot(slot), skip, m.musicIsPlaying(),
                                              m.musicSource().has_value(), m.musicPosition());
    switch (b.kind) {
    case mediacard::TransportKind::command: m.musicCommand(b.command); break;
    case mediacard::TransportKind::seek: m.seekMusic(b.seekTo); break;
    case mediacard::TransportKind::startMedia: m.startMedia(); break;
    }
}

void HomeCardsModel::requestCameraAccess()
{
    // No capture session is built in: the answer is no, and the card keeps
    // its no-access layer.
}

HomeCardsModel::~HomeCardsModel()
{
    if (QmlInstance<HomeCardsModel>::get() == this)
        QmlInstance<HomeCardsModel>::set(nullptr);
}

HomeCardsModel* HomeCardsSingleton::create(QQmlEngine* qml, QJSEngine* js)
{
    if (!QmlInstance<HomeCardsModel>::get())
        if (AppModel* model = QmlInstance<AppModel>::get(); model && QmlInstance<SystemModule>::get()) {
            auto* cards = new HomeCardsModel(*model, *QmlInstance<SystemModule>::get(), QmlInstance<FileShelf>::get(),
                                             QmlInstance<ClipboardHistory>::get(), model);
            QmlInstance<HomeCardsModel>::set(cards);
        }
    return QmlInstance<HomeCardsModel>::create(qml, js);
}

} // namespace tarvio
