// The GUI thread's pause for one copy with a long history: the clipboard tab's
// view-model while its tab is closed (as most of the time) and while it shows.
// The history keeps at most 200 unpinned clips, so those past that are pinned,
// and the copies run inside the event loop, as the program's do: the content
// file is then written on its own thread, not inside the pause.
//   bench_clipboard_copy [clips] [copies]
#include "features/clipboard/clipboardhistory.h"
#include "features/clipboard/qml/clipboardviewmodels.h"
#include "tests/island/state/modelrig.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace tarvio;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int clips = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int copies = argc > 2 ? std::atoi(argv[2]) : 200;
    test::ModelRig rig;
    AppModel& model = rig.start();
    model.updateSettings([clips](TarvioSettings& s) {
        s.clipboardEnabled = true;
        s.clipboardLimit = clips;
    });
    ClipboardHistory& history = rig.clipboard();
    const int unpinned = std::min(clips, ClipboardHistory::clipLimit(clips));
    QList<Clip> all;
    for (int i = 0; i < clips; ++i)
        all << Clip{QUuid::createUuid(), QStringLiteral("clip %1 https://example.org/a?utm_source=x&id=%1").arg(i),
                    rig.clock.now(), i >= unpinned, {}, {}, {}};
    ClipboardViewModel& tab = rig.clipboardModule->tab();
    QTimer::singleShot(0, &app, [&] {
        for (const bool shown : {false, true}) {
            history.setClips(all);
            tab.setShown(shown);
            std::vector<double> ms;
            for (int i = 0; i < copies; ++i) {
                const auto t0 = std::chrono::steady_clock::now();
                history.addClip(QStringLiteral("copy %1").arg(i));
                ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
                // What the copy posted (the writer's answer) lands between copies.
                QCoreApplication::processEvents();
            }
            std::sort(ms.begin(), ms.end());
            std::printf("tab %-6s %d clips: copy pauses median %6.2f ms, p90 %6.2f, max %6.2f (%lld rows)\n",
                        shown ? "shown" : "closed", int(history.clips().size()), ms[ms.size() / 2],
                        ms[ms.size() * 9 / 10], ms.back(), static_cast<long long>(tab.rowsModel().rowCount()));
        }
        app.quit();
    });
    return app.exec();
}
