#include "app/shell/shortcuttext.h"

#include "model/tarviosettings.h"

namespace tarvio {

namespace {

// The key names of the binding table that Qt spells differently.
QString qtKeyName(const QString& name)
{
    static const std::pair<const char16_t*, const char*> renamed[] = {
        {u"\u2212", "-"},        {u"\u21A9", "Return"}, {u"\u21E5", "Tab"},  {u"\u232B", "Backspace"},
        {u"\u238B", "Esc"},      {u"\u2190", "Left"},   {u"\u2192", "Right"}, {u"\u2193", "Down"},
        {u"\u2191", "Up"},
    };
    for (const auto& [glyph, qt] : renamed) {
        if (name == QStringView(glyph))
            return QString::fromLatin1(qt);
    }
    return name;
}

} // namespace

QString shortcutText(const GlobalShortcutBinding& binding)
{
    const auto& names = GlobalShortcutBinding::keyNames();
    const auto key = names.find(binding.keyCode);
    if (key == names.end())
        return {};
    QString out;
    if (binding.modifiers & GlobalShortcutBinding::control)
        out += QStringLiteral("Ctrl+");
    if (binding.modifiers & GlobalShortcutBinding::option)
        out += QStringLiteral("Alt+");
    if (binding.modifiers & GlobalShortcutBinding::shift)
        out += QStringLiteral("Shift+");
    if (binding.modifiers & GlobalShortcutBinding::command)
        out += QStringLiteral("Meta+");
    return out + qtKeyName(key->second);
}

QString workingShortcutText(const TarvioSettings& settings, const QStringList& failures, GlobalShortcutAction action)
{
    const GlobalShortcutBinding binding = bindingFor(settings.globalShortcuts, action);
    if (!binding.enabled || failures.contains(rawValue(action)))
        return {};
    if (isWindowSnap(action) && !settings.extra.windowSnapKeyboard)
        return {};
    return shortcutText(binding);
}

} // namespace tarvio
