import QtQuick
import QtTest
import Tarvio.Settings

Flickable {
    width: 760
    height: 900
    contentHeight: page.implicitHeight

    FeaturesPage {
        id: page
        width: 740
    }

    TestCase {
        name: "FeaturesPage"
        when: windowShown

        function cardData(id) {
            const cards = FeaturesPageModel.cards
            for (let i = 0; i < cards.length; ++i)
                if (cards[i].id === id)
                    return cards[i]
            return null
        }

        function test_card_text_and_icon_open_the_configuration_page() {
            const card = findChild(page, "card.Camera mirror")
            verify(card)
            mouseClick(findChild(card, "cardText"))
            compare(SettingsSidebarModel.selectedPage, "Home")
            mouseClick(findChild(findChild(page, "card.Knock"), "cardIcon"))
            compare(SettingsSidebarModel.selectedPage, "Knock")
        }

        function test_state_control_only_switches() {
            SettingsSidebarModel.selectPage("Features")
            const before = FeaturesPageModel.disabledCount
            const wasOn = cardData("Synced lyrics").isOn
            mouseClick(findChild(findChild(page, "card.Synced lyrics"), "cardState"))
            compare(cardData("Synced lyrics").isOn, !wasOn)
            compare(FeaturesPageModel.disabledCount, before + (wasOn ? 1 : -1))
            compare(SettingsSidebarModel.selectedPage, "Features")
            wait(20) // the cards of the earlier list go first
            mouseClick(findChild(findChild(page, "card.Synced lyrics"), "cardState"))
            compare(cardData("Synced lyrics").isOn, wasOn)
        }

        function test_card_without_switch_is_one_button() {
            const card = findChild(page, "card.Caffeine")
            verify(!findChild(card, "cardState").visible)
            mouseClick(findChild(card, "cardButton"))
            compare(SettingsSidebarModel.selectedPage, "Caffeine")
        }

        function test_settings_guide_opens_general() {
            mouseClick(findChild(page, "openGuide"))
            compare(SettingsSidebarModel.selectedPage, "General")
        }
    }
}
