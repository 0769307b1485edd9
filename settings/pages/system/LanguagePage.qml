pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Settings

// The Language page: the General page's language choice on a page of its own.
Column {
    id: root
    spacing: 16
    SettingsSection {
        title: "Language"
        SettingsRow {
            title: "Language"
            symbol: "globe"
            color: "cyan"
            detail: "Changes apply immediately."
            LanguageMenu { width: 185 }
        }
    }
}
