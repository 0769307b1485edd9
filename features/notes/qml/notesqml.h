#pragma once

#include "features/notes/localtodostore.h"
#include "features/notes/noteeditorbridge.h"
#include "features/notes/notereminderservice.h"
#include "features/notes/notesmodule.h"
#include "features/notes/notesworkspace.h"
#include "features/notes/parlocontroller.h"
#include "features/notes/parlostore.h"
#include "features/notes/quicknotes.h"
#include "model/keyedlistmodel.h"
#include "ui/qmlinstance.h"

#include <QtQml/qqml.h>

namespace tarvio {

// The notes feature's states as singletons of Tarvio.Notes, set by
// NotesModule::publish.
struct NotesAreaSingleton : QmlSingleton<NotesModule> {
    Q_GADGET
    QML_FOREIGN(tarvio::NotesModule)
    QML_NAMED_ELEMENT(NotesArea)
    QML_SINGLETON
};

struct NotesSingleton : QmlSingleton<QuickNotes> {
    Q_GADGET
    QML_FOREIGN(tarvio::QuickNotes)
    QML_NAMED_ELEMENT(Notes)
    QML_SINGLETON
};

struct TodosSingleton : QmlSingleton<LocalTodoStore> {
    Q_GADGET
    QML_FOREIGN(tarvio::LocalTodoStore)
    QML_NAMED_ELEMENT(Todos)
    QML_SINGLETON
};

struct ParloSingleton : QmlSingleton<ParloStore> {
    Q_GADGET
    QML_FOREIGN(tarvio::ParloStore)
    QML_NAMED_ELEMENT(Parlo)
    QML_SINGLETON
};

struct NoteRemindersSingleton : QmlSingleton<NoteReminderService> {
    Q_GADGET
    QML_FOREIGN(tarvio::NoteReminderService)
    QML_NAMED_ELEMENT(NoteReminders)
    QML_SINGLETON
};

// The tab's own state objects, made by the views.
struct ParloControllerForeign {
    Q_GADGET
    QML_FOREIGN(tarvio::ParloController)
    QML_NAMED_ELEMENT(ParloController)
};

struct NotesWorkspaceForeign {
    Q_GADGET
    QML_FOREIGN(tarvio::NotesWorkspace)
    QML_NAMED_ELEMENT(NotesWorkspaceModel)
};

struct NoteEditorCommandsForeign {
    Q_GADGET
    QML_FOREIGN(tarvio::NoteEditorCommands)
    QML_NAMED_ELEMENT(NoteEditorCommands)
};

struct NoteEditorBridgeForeign {
    Q_GADGET
    QML_FOREIGN(tarvio::NoteEditorBridge)
    QML_NAMED_ELEMENT(NoteEditorBridge)
};

struct KeyedListModelForeign {
    Q_GADGET
    QML_FOREIGN(tarvio::KeyedListModelBase)
    QML_ANONYMOUS
};

} // namespace tarvio
