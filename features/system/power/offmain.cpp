#include "features/system/power/offmain.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThreadPool>

namespace tarvio {

OffMain threadPoolOffMain()
{
    return [](std::function<std::function<void()>()> work) {
        QThreadPool::globalInstance()->start([work = std::move(work)] {
            std::function<void()> then = work();
            if (QCoreApplication* app = QCoreApplication::instance())
                QMetaObject::invokeMethod(app, [then = std::move(then)] { if (then) then(); }, Qt::QueuedConnection);
        });
    };
}

} // namespace tarvio
