import QtQuick
import QtTest
import Tarvio.Island

// The tour over the open panel as a person meets it: clicks on the dimmed
// panel reach the panel, the card's buttons take theirs, and in a short
// panel only the card's body scrolls.
Item {
    id: host
    width: 640
    height: 420

    Component {
        id: panelComponent
        ExpandedPanel {}
    }

    TestCase {
        name: "FeatureTour"
        when: windowShown

        function init() {
            AppModel.replayFeatureTour()
        }
        function cleanup() {
            if (FeatureTour.open)
                AppModel.dismissWhatsNew()
        }

        // Along the item tree: a repeater's items are not its QObject children.
        function find(item, name) {
            if (item.objectName === name)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = find(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }
        function openPanel(width, height) {
            const panel = createTemporaryObject(panelComponent, host, {width: width, height: height})
            verify(panel)
            tryVerify(() => find(panel, "featureTourOverlay") !== null, 3000, "the tour's overlay shows")
            return panel
        }
        // Positioners place their items before the next frame: click after it.
        function click(item) {
            verify(item && item.visible)
            wait(50)
            mouseClick(item)
        }
        function within(inner, outer) {
            const r = inner.mapToItem(outer, 0, 0, inner.width, inner.height)
            return r.x >= -0.5 && r.y >= -0.5 && r.x + r.width <= outer.width + 0.5 && r.y + r.height <= outer.height + 0.5
        }

        function test_clickOnTheShadeReachesTheTab() {
            const panel = openPanel(640, 420)
            // Step 4 rings the volume control, so the tab row lies under the shade.
            for (let i = 0; i < 3; ++i)
                FeatureTour.next()
            compare(FeatureTour.page, 3)
            const ring = find(panel, "tourRing")
            tryVerify(() => ring.visible && ring.width > 0, 2000, "the step rings its target")
            const tab = find(panel, "tab-Media")
            verify(tab)
            verify(!within(tab, ring), "the tab is outside the hole")
            click(tab)
            tryCompare(FeatureTour, "page", 1)
            compare(AppModel.activeTab, "Media")
        }

        function test_theCardsButtonsTakeClicks() {
            const panel = openPanel(640, 420)
            const card = find(panel, "tourCard")
            tryVerify(() => card.height > 0)
            click(find(card, "tourNext"))
            compare(FeatureTour.page, 1)
            click(find(card, "tourNext"))
            compare(FeatureTour.page, 2)
            click(find(card, "tourLeading"))
            compare(FeatureTour.page, 1, "Back")
            click(find(card, "tourSkip"))
            verify(!FeatureTour.open, "Skip ends the tour")
        }

        function test_lastStepLinkSitsBelowItsText() {
            const panel = openPanel(640, 420)
            for (let i = 0; i < 6; ++i)
                FeatureTour.next()
            compare(FeatureTour.page, 6)
            const card = find(panel, "tourCard")
            const link = find(card, "tourOpenSettings")
            const detail = find(card, "tourDetail")
            tryVerify(() => link.visible && link.height > 0)
            wait(50)
            const d = detail.mapToItem(card, 0, 0, detail.width, detail.height)
            const l = link.mapToItem(card, 0, 0, link.width, link.height)
            verify(l.y >= d.y + d.height, "the link comes after the text, not over it")
            const body = find(card, "guidedTourBody")
            tryVerify(() => body.height >= body.contentHeight - 0.5, 2000, "a body with room shows whole")
            verify(!find(card, "tourSkip").visible, "no second Skip on the last step")
        }

        function test_aShortPanelScrollsOnlyTheBody() {
            const panel = openPanel(640, 250)
            const card = find(panel, "tourCard")
            const body = find(card, "guidedTourBody")
            tryVerify(() => body.contentHeight > 0)
            tryVerify(() => body.height < body.contentHeight, 2000, "the body is cut to the room left")
            verify(body.interactive, "and scrolls")
            for (const part of ["guidedTourHeader", "guidedTourFooter"]) {
                const item = find(card, part)
                verify(item.height > 0 && within(item, card), part + " stays whole")
            }
            verify(within(card, panel), "the card stays inside the panel")
            body.contentY = body.contentHeight - body.height
            compare(body.atYEnd, true)
        }
    }
}
