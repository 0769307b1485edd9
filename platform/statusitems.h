#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace tarvio {

// Items in the desktop's status area (the tray), keyed by identifier.
class StatusItems {
public:
    struct MenuEntry {
        QString id; // empty: a separator
        QString title;
        QString shortcut; // shown only, e.g. "Ctrl+Alt+Space"
        QString icon;     // a symbol name; empty for none
        bool enabled = true;
        bool checkable = false; // an on/off entry, drawn with its check mark
        bool checked = false;
    };
    virtual ~StatusItems() = default;
    // False while no tray is there; items are kept and appear when one does.
    virtual bool available() const = 0;
    // Creates or updates. `icon` is a theme icon name or a file path.
    virtual void setItem(const QString& identifier, const QString& icon, const QString& tooltip) = 0;
    virtual void removeItem(const QString& identifier) = 0;
    virtual std::vector<QString> identifiers() const = 0;
    // A menu for the item; `build` is asked for the entries each time it opens.
    virtual void setMenu(const QString& identifier, std::function<std::vector<MenuEntry>()> build) = 0;
    virtual void setOnActivated(std::function<void(const QString& identifier)> fn) = 0;
    virtual void setOnMenuEntry(std::function<void(const QString& identifier, const QString& entry)> fn) = 0;
    // A menu of an item opens (true) or closes (false).
    virtual void setOnMenuTracking(std::function<void(const QString& identifier, bool open)> fn) = 0;
};

} // namespace tarvio
