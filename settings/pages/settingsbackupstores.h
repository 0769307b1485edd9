#pragma once

namespace tarvio {

class AppLauncherStore;
class ClipboardSavedListStore;
class Defaults;
class HomeWeather;
class LocalTodoStore;
class ParloStore;
class QuickSearchStore;
class TranslateWorkbench;

// The stores a backup reads and writes; any may be null, and its part is
// then neither exported nor restored. The calendar's sources have no store
// on this desktop: the desktop's calendars are all read, so the part is
// exported as such, checked on import and changes nothing.
struct SettingsBackupStores {
    ParloStore* parlo = nullptr;
    ClipboardSavedListStore* clipboardLists = nullptr;
    LocalTodoStore* todos = nullptr;
    HomeWeather* weather = nullptr;
    QuickSearchStore* quickSearch = nullptr;
    AppLauncherStore* launcher = nullptr;
    TranslateWorkbench* translation = nullptr;
    Defaults* defaults = nullptr; // the emoji skin tone
};

} // namespace tarvio
