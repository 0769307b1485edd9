// Qt Quick Test runner for the clipboard tab (qml/tst_*.qml), over a model
// on fakes. `ClipFixture` lets the cases lay out the history and settings;
// with TARVIO_SHOTS_DIR set, the cases also save screenshots there.
#include "features/clipboard/clipboardpreviews.h"
#include "features/clipboard/qml/clipboardpreviewprovider.h"
#include "features/clipboard/qml/clipboardsingletons.h"
#include "tests/island/state/modelrig.h"
#include "ui/qmlinstance.h"
#include "ui/uikit.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Tarvio_UiPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_ClipboardPlugin)

using namespace tarvio;

class ClipFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString shotsDir READ shotsDir CONSTANT)
    Q_PROPERTY(QString pasteboardText READ pasteboardText)
    Q_PROPERTY(bool expanded READ expanded)
    Q_PROPERTY(bool transient READ transient)
    Q_PROPERTY(int clipCount READ clipCount)
public:
    ClipFixture(test::ModelRig& rig, ClipboardSavedListStore& lists) : m_rig(rig), m_lists(lists) {}
    QString shotsDir() const { return qEnvironmentVariable("TARVIO_SHOTS_DIR"); }
    QString pasteboardText() const { return QString::fromUtf8(m_rig.pasteboard.items().value(PasteboardType::plainText)); }
    bool expanded() const { return m_rig.model->isExpanded(); }
    bool transient() const { return m_rig.model->transientInteraction(); }
    int clipCount() const { return int(m_rig.clipboard().clips().size()); }

    Q_INVOKABLE void reset(bool recording)
    {
        AppModel& m = *m_rig.model;
        m.updateSettings([recording](TarvioSettings& s) { s.clipboardEnabled = recording; });
        m_rig.clipboard().setClips({});
        m_rig.clipboard().setQuery({});
        m_lists.commit({});
        if (!m.isExpanded())
            m.toggleExpanded(IslandTab::clipboard);
    }
    // Newest first, as given; "img:<title>" makes an image clip, "pin:" a pinned one.
    Q_INVOKABLE void setClips(const QStringList& entries)
    {
        QList<Clip> clips;
        int minute = 0;
        for (QString e : entries) {
            Clip c{QUuid::createUuid(), {}, m_rig.clock.now().addSecs(-60 * minute++), false, {}, {}, {}};
            if (e.startsWith(QLatin1String("pin:"))) {
                c.pinned = true;
                e = e.mid(4);
            }
            if (e.startsWith(QLatin1String("img:"))) {
                const QString title = e.mid(4).section(QLatin1Char('|'), 0, 0);
                c.text = e.section(QLatin1Char('|'), 1);
                c.image = storedPicture(title, clips.size());
            } else {
                c.text = e;
            }
            clips << c;
        }
        m_rig.clipboard().setClips(clips);
    }
    Q_INVOKABLE void addList(const QString& name, const QStringList& items)
    {
        const auto id = m_lists.create(name);
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            m_lists.save(*it, *id);
    }
    Q_INVOKABLE QStringList listItems(int list) const
    {
        QStringList out;
        if (list < m_lists.lists().size())
            for (const auto& i : m_lists.lists()[list].items)
                out << i.text;
        return out;
    }

private:
    // A small picture in the fake store, drawn so rows have something to show.
    ClipboardImageAsset storedPicture(const QString& title, int seed)
    {
        QImage image(76, 52, QImage::Format_RGB32);
        QLinearGradient g(0, 0, 76, 52);
        g.setColorAt(0, QColor::fromHsv((seed * 70) % 360, 160, 230));
        g.setColorAt(1, QColor::fromHsv((seed * 70 + 140) % 360, 200, 120));
        QPainter p(&image);
        p.fillRect(image.rect(), g);
        p.setBrush(QColor(255, 255, 255, 180));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPoint(26, 30), 12, 12);
        p.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        std::optional<ClipboardImageAsset> asset;
        m_rig.images.prepare(bytes, PasteboardType::png, title, [&](auto a) { asset = a; });
        return *asset;
    }
    test::ModelRig& m_rig;
    ClipboardSavedListStore& m_lists;
};

class ClipboardSetup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        // One model for the whole run: the singletons outlive every engine.
        static test::ModelRig rig;
        static bool started = [] {
            rig.withImages = true;
            rig.start();
            return true;
        }();
        (void)started;
        static UiKit kit(rig.clock);
        static ClipboardSavedListStore lists(rig.folder.file("Tarvio/clipboard-lists.json"), rig.clock);
        static ClipboardPreviewCache previews(&rig.images, &rig.applications);
        static ClipboardViewModel tab(*rig.model, rig.clipboard(), rig.clock, lists, &previews);
        static ClipboardSavedListsViewModel saved(*rig.model, rig.clipboard(), rig.clock, lists);
        static ClipFixture fixture(rig, lists);
        QmlInstance<ClipboardViewModel>::set(&tab);
        QmlInstance<ClipboardSavedListsViewModel>::set(&saved);
        installUiKit(*engine, kit);
        engine->addImageProvider(QLatin1String(ClipboardPreviewProvider::name), new ClipboardPreviewProvider(previews));
        engine->rootContext()->setContextProperty(QStringLiteral("ClipFixture"), &fixture);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tarvio_clipboard_views, ClipboardSetup)

#include "quicktest_main.moc"
