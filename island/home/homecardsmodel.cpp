#include "island/home/homecardsmodel.h"

#include "island/home/homecards.h"
#include "island/root/rootrules.h"
#include "model/timetexts.h"
#include "island/state/appmodel.h"
#include "features/clipboard/clipboardhistory.h"
#include "features/notes/quicknotes.h"
#include "model/contentrecords.h"
#include "model/homewidgetgrid.h"
#include "model/localizer.h"

#include <QColor>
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
