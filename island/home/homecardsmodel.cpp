#include "island/home/homecardsmodel.h"

#include "features/info/calendar.h"
#include "island/home/homecards.h"
#include "island/root/rootrules.h"
#include "island/timetexts.h"
#include "island/state/appmodel.h"
#include "features/clipboard/clipboardhistory.h"
#include "features/notes/quicknotes.h"
#include "model/contentrecords.h"
#include "model/homewidgetgrid.h"
#include "model/localizer.h"

#include <QColor>
#include <QLocale>
#include <QQmlEngine>

namespace tarvio {

namespace {

QString l1(const char* s) { return QString::fromLatin1(s); }

} // namespace

HomeCardsModel::HomeCardsModel(AppModel& model, const ClipboardHistory* clipboard, const QuickNotes* notes,
                               QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_clipboard(clipboard)
    , m_notes(notes)
{
    if (clipboard)
        connect(clipboard, &ClipboardHistory::clipsChanged, this, &HomeCardsModel::bump);
    if (notes)
        connect(notes, &QuickNotes::notesChanged, this, &HomeCardsModel::bump);
    for (auto signal : {&AppModel::settingsChanged, &AppModel::liveActivityInputsChanged,
                        &AppModel::islandLayoutChanged})
        connect(&model, signal, this, &HomeCardsModel::bump);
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

QVariantMap HomeCardsModel::calendar() const
{
    const HomeCalendar* service = m_model.services().calendar;
    const std::optional<MeetingAlertEvent> next = service ? service->nextMeeting() : std::nullopt;
    // No calendar store means no access to the desktop's calendars.
    const auto card = homecards::calendarCard(next ? std::optional(next->title) : std::nullopt,
                                              next && next->start.isValid(), service == nullptr);
    return {{l1("heading"), translate(QStringLiteral("Next")).toUpper()},
            {l1("hasEvent"), card.hasEvent},
            {l1("title"), card.title},
            {l1("time"), card.hasTime ? QLocale::system().toString(next->start.toLocalTime().time(), QLocale::ShortFormat)
                                      : QString()},
            {l1("symbol"), card.symbol},
            {l1("caption"), translate(card.caption)}};
}

QVariantMap HomeCardsModel::weather() const
{
    // Without a forecast the card names itself and shows a dash for the
    // temperature.
    const QString name = translate(QStringLiteral("Weather"));
    return {{l1("symbol"), symbolName(HomeWidget::weather)},
            {l1("temperature"), QStringLiteral("—")},
            {l1("summary"), name},
            {l1("accessibleName"), name}};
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
        const QList<QuickNote> notes = activeNotes(m_notes ? m_notes->notes() : QList<QuickNote>());
        body = homecards::notesBody(notes.isEmpty() ? std::nullopt : std::optional(notes.first().text));
    } else if (*w == HomeWidget::assistant) {
        body = {QStringLiteral("Ask your AI"), true};
    }
    out.insert(l1("body"), body.isKey && !body.text.isEmpty() ? translate(body.text) : body.text);
    return out;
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

void HomeCardsModel::calendarClicked()
{
    // Access to the desktop's calendars is the calendar application's to
    // grant, so both cases open it.
    if (m_model.services().openCalendar)
        m_model.services().openCalendar();
}

HomeCardsModel::~HomeCardsModel()
{
    if (QmlInstance<HomeCardsModel>::get() == this)
        QmlInstance<HomeCardsModel>::set(nullptr);
}

HomeCardsModel* HomeCardsSingleton::create(QQmlEngine* qml, QJSEngine* js)
{
    if (!QmlInstance<HomeCardsModel>::get())
        if (AppModel* model = QmlInstance<AppModel>::get()) {
            auto* cards = new HomeCardsModel(*model, QmlInstance<ClipboardHistory>::get(),
                                             QmlInstance<QuickNotes>::get(), model);
            QmlInstance<HomeCardsModel>::set(cards);
        }
    return QmlInstance<HomeCardsModel>::create(qml, js);
}

} // namespace tarvio
