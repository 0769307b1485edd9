#pragma once

#include "features/clipboard/clipboardsavedlists.h"
#include "features/clipboard/qml/clipboardviewmodels.h"
#include "ui/qmlinstance.h"

#include <QtQml/qqml.h>

namespace tarvio {

// The clipboard tab's view-models, built by the composition root and set
// with QmlInstance<T>::set before the tab loads.
struct ClipboardViewSingleton : QmlSingleton<ClipboardViewModel> {
    Q_GADGET
    QML_FOREIGN(tarvio::ClipboardViewModel)
    QML_NAMED_ELEMENT(ClipboardTab)
    QML_SINGLETON
};

struct ClipboardSavedListsSingleton : QmlSingleton<ClipboardSavedListsViewModel> {
    Q_GADGET
    QML_FOREIGN(tarvio::ClipboardSavedListsViewModel)
    QML_NAMED_ELEMENT(ClipboardSavedLists)
    QML_SINGLETON
};

} // namespace tarvio
