import QtQuick
import QtTest
import Tarvio.Settings

// Arabic mirrors the window: texts and insets that lead start on the right,
// English texts included.
Item {
    width: 212 + 740
    height: 900
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true

    FeaturesPage {
        id: page
        width: 740
    }
    SettingsSidebar {
        id: pane
        x: 740
        width: 212
        height: parent.height
    }

    TestCase {
        name: "MirroredSettings"
        when: windowShown

        // The list sits 12 in from the pane's edges, a heading 14 in from the list's.
        function rightEdgeInPane(item) { return item.mapToItem(pane, 0, 0).x + item.width }

        function test_sidebar_headings_and_results_lead_from_the_right() {
            SettingsSidebarModel.search = ""
            waitForRendering(pane)
            const heading = findChild(pane, "sidebarHeading.NOTCH")
            verify(heading)
            compare(rightEdgeInPane(heading), pane.width - 12 - 14)

            SettingsSidebarModel.search = "sound"
            waitForRendering(pane)
            compare(rightEdgeInPane(findChild(pane, "sidebarResultsHeading")), pane.width - 12 - 14)
            const title = findChild(findChild(pane, "sidebarResult.0"), "resultTitle")
            verify(title)
            compare(title.effectiveHorizontalAlignment, Text.AlignRight)
            SettingsSidebarModel.search = ""
        }

        function test_feature_card_text_and_off_knob_lead_from_the_right() {
            const card = findChild(page, "card.Knock")
            verify(card)
            const title = findChild(findChild(card, "cardText"), "cardTitle")
            verify(title)
            compare(title.effectiveHorizontalAlignment, Text.AlignRight)
            const state = findChild(card, "cardState")
            verify(!state.isOn, "Knock starts off")
            compare(findChild(state, "knob").x, 44 - 2 - 23)
            compare(findChild(page, "featureSummary").effectiveHorizontalAlignment, Text.AlignRight)
        }
    }
}
