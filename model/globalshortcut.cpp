#include "model/globalshortcut.h"

#include "model/settingscoding.h"

#include <array>

namespace tarvio {

namespace {

struct ActionInfo {
    GlobalShortcutAction action;
    const char* raw;
    const char* title;
    const char* symbol;
    quint32 keyCode;
    quint32 modifiers;
    bool enabled;
};

constexpr quint32 kCtrlOpt = GlobalShortcutBinding::control | GlobalShortcutBinding::option;
constexpr quint32 kCtrlOptCmd = kCtrlOpt | GlobalShortcutBinding::command;

constexpr std::array<ActionInfo, 16> kActions{{
    {GlobalShortcutAction::openIsland, "openIsland", "Open Tarvio", "rectangle.topthird.inset.filled", 49, kCtrlOpt, true},
    {GlobalShortcutAction::hideIsland, "hideIsland", "Hide Tarvio", "eye.slash", 53, kCtrlOpt, true},
    {GlobalShortcutAction::palette, "palette", "Command palette", "command", 40, kCtrlOpt, true},
    {GlobalShortcutAction::clipboard, "clipboard", "Clipboard", "doc.on.clipboard", 9, kCtrlOpt, true},
    {GlobalShortcutAction::home, "home", "Home", "house", 4, kCtrlOpt, true},
    {GlobalShortcutAction::media, "media", "Now playing", "music.note", 46, kCtrlOpt, true},
    {GlobalShortcutAction::timer, "timer", "Timer", "timer", 17, kCtrlOpt, true},
    {GlobalShortcutAction::notes, "notes", "Notes", "note.text", 45, kCtrlOpt, true},
    {GlobalShortcutAction::settings, "settings", "Settings", "gearshape", 1, kCtrlOpt, true},
    {GlobalShortcutAction::siri, "siri", "Siri", "waveform", 34, kCtrlOpt, false},
    {GlobalShortcutAction::pomodoro, "pomodoro", "Start Pomodoro", "brain.head.profile", 35, kCtrlOpt, false},
    {GlobalShortcutAction::snapLeft, "snapLeft", "Snap left", "rectangle.lefthalf.inset.filled", 123, kCtrlOptCmd, true},
    {GlobalShortcutAction::snapFull, "snapFull", "Fill screen", "arrow.up.left.and.arrow.down.right", 36, kCtrlOptCmd, true},
    {GlobalShortcutAction::snapRight, "snapRight", "Snap right", "rectangle.righthalf.inset.filled", 124, kCtrlOptCmd, true},
    {GlobalShortcutAction::previousSpace, "previousSpace", "Previous Space", "chevron.left", 123, GlobalShortcutBinding::control, false},
    {GlobalShortcutAction::nextSpace, "nextSpace", "Next Space", "chevron.right", 124, GlobalShortcutBinding::control, false},
}};

const ActionInfo& info(GlobalShortcutAction a) { return kActions[static_cast<size_t>(a)]; }

} // namespace

QString GlobalShortcutBinding::label() const
{
    if (!enabled)
        return QStringLiteral("\u2014");
    // Spelled as the desktop's keyboards and menus spell them.
    QString out;
    if (modifiers & control)
        out += QStringLiteral("Ctrl+");
    if (modifiers & option)
        out += QStringLiteral("Alt+");
    if (modifiers & shift)
        out += QStringLiteral("Shift+");
    if (modifiers & command)
        out += QStringLiteral("Super+");
    static const std::pair<const char16_t*, const char*> spelled[] = {
        {u"\u2212", "-"}, {u"\u21A9", "Enter"}, {u"\u21E5", "Tab"}, {u"\u232B", "Backspace"}, {u"\u238B", "Esc"},
    };
    const auto& names = keyNames();
    auto it = names.find(keyCode);
    if (it == names.end())
        return out + QStringLiteral("Key %1").arg(keyCode);
    for (const auto& [glyph, word] : spelled)
        if (it->second == QStringView(glyph))
            return out + QString::fromLatin1(word);
    return out + it->second;
}

const std::map<quint32, QString>& GlobalShortcutBinding::keyNames()
{
    static const std::map<quint32, QString> names = {
        {0, "A"}, {1, "S"}, {2, "D"}, {3, "F"}, {4, "H"}, {5, "G"}, {6, "Z"}, {7, "X"}, {8, "C"}, {9, "V"},
        {11, "B"}, {12, "Q"}, {13, "W"}, {14, "E"}, {15, "R"}, {16, "Y"}, {17, "T"}, {18, "1"}, {19, "2"},
        {20, "3"}, {21, "4"}, {22, "6"}, {23, "5"}, {24, "="}, {25, "9"}, {26, "7"}, {27, QStringLiteral("\u2212")},
        {28, "8"}, {29, "0"}, {30, "]"}, {31, "O"}, {32, "U"}, {33, "["}, {34, "I"}, {35, "P"},
        {36, QStringLiteral("\u21A9")}, {37, "L"}, {38, "J"}, {39, "'"}, {40, "K"}, {41, ";"}, {42, "\\"},
        {43, ","}, {44, "/"}, {45, "N"}, {46, "M"}, {47, "."}, {48, QStringLiteral("\u21E5")}, {49, "Space"},
        {50, "`"}, {51, QStringLiteral("\u232B")}, {53, QStringLiteral("\u238B")}, {96, "F5"}, {97, "F6"},
        {98, "F7"}, {99, "F3"}, {100, "F8"}, {101, "F9"}, {103, "F11"}, {109, "F10"}, {111, "F12"},
        {118, "F4"}, {120, "F2"}, {122, "F1"}, {123, QStringLiteral("\u2190")}, {124, QStringLiteral("\u2192")},
        {125, QStringLiteral("\u2193")}, {126, QStringLiteral("\u2191")},
    };
    return names;
}

GlobalShortcutBinding globalShortcutBindingFromJson(const nlohmann::json& j)
{
    coding::requireObject(j, "shortcut binding");
    GlobalShortcutBinding b;
    b.keyCode = coding::toUInt32(coding::required(j, "keyCode"), "keyCode");
    b.modifiers = coding::toUInt32(coding::required(j, "modifiers"), "modifiers");
    b.enabled = coding::toBool(coding::required(j, "enabled"), "enabled");
    return b;
}

nlohmann::json toJson(const GlobalShortcutBinding& b)
{
    return {{"keyCode", b.keyCode}, {"modifiers", b.modifiers}, {"enabled", b.enabled}};
}

const QList<GlobalShortcutAction>& allGlobalShortcutActions()
{
    static const QList<GlobalShortcutAction> all = [] {
        QList<GlobalShortcutAction> l;
        for (const auto& a : kActions)
            l.append(a.action);
        return l;
    }();
    return all;
}

QString rawValue(GlobalShortcutAction action) { return QString::fromLatin1(info(action).raw); }

std::optional<GlobalShortcutAction> globalShortcutActionFromRawValue(const QString& raw)
{
    for (const auto& a : kActions)
        if (raw == QLatin1String(a.raw))
            return a.action;
    return std::nullopt;
}

QString title(GlobalShortcutAction action) { return QString::fromUtf8(info(action).title); }
QString symbolName(GlobalShortcutAction action) { return QString::fromLatin1(info(action).symbol); }

GlobalShortcutBinding defaultBinding(GlobalShortcutAction action)
{
    const auto& i = info(action);
    return {i.keyCode, i.modifiers, i.enabled};
}

bool isWindowSnap(GlobalShortcutAction action)
{
    return action == GlobalShortcutAction::snapLeft || action == GlobalShortcutAction::snapFull
        || action == GlobalShortcutAction::snapRight;
}

const GlobalShortcutMap& defaultGlobalShortcuts()
{
    static const GlobalShortcutMap defaults = [] {
        GlobalShortcutMap m;
        for (const auto& a : kActions)
            m[QString::fromLatin1(a.raw)] = defaultBinding(a.action);
        return m;
    }();
    return defaults;
}

GlobalShortcutMap globalShortcutsFromStored(const nlohmann::json& stored)
{
    if (!stored.is_object())
        coding::fail("globalShortcuts", "an object of bindings");
    std::map<std::string, GlobalShortcutBinding> decoded;
    for (auto it = stored.begin(); it != stored.end(); ++it)
        decoded[it.key()] = globalShortcutBindingFromJson(it.value());

    GlobalShortcutMap result = defaultGlobalShortcuts();
    for (const auto& a : kActions) {
        auto it = decoded.find(a.raw);
        if (it == decoded.end())
            continue;
        const GlobalShortcutBinding& b = it->second;
        if (b.keyCode < 127 && (b.modifiers & ~GlobalShortcutBinding::allModifiers) == 0)
            result[QString::fromLatin1(a.raw)] = b;
    }
    return result;
}

GlobalShortcutBinding bindingFor(const GlobalShortcutMap& map, GlobalShortcutAction action)
{
    auto it = map.find(rawValue(action));
    return it != map.end() ? it->second : defaultBinding(action);
}

} // namespace tarvio
