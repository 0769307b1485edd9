import QtQuick
import QtTest
import Tarvio.Island
import Tarvio.HomeTest

// The home grid's edit mode: enter and leave it, remove, resize, drag to
// reorder, add; outside it cards neither drag nor take drops.
Item {
    id: top
    width: 640
    height: 440

    Component {
        id: homeComponent
        // Tall enough for the two-row media card and its size control.
        HomeView { width: 620; height: 420 }
    }

    TestCase {
        name: "HomeEdit"
        when: windowShown

        property var view: null

        function init() {
            HomeRig.reset(["media", "weather", "camera", "shelf"])
            view = createTemporaryObject(homeComponent, top)
            verify(view !== null)
            waitForRendering(view)
        }
        function find(name) {
            const item = findChild(view, name)
            verify(item !== null, "no " + name)
            return item
        }
        function enterEditing() {
            mouseClick(find("homeCustomize"))
            tryCompare(IslandRootModel.panel, "editingHome", true)
            waitForRendering(view)
        }
        // The menu is the bar's, which the view makes only in edit mode.
        function addMenu() {
            const menu = findChild(find("homeEditBar"), "homeAddMenu")
            verify(menu !== null, "no homeAddMenu")
            return menu
        }
        function centre(item) { return item.mapToItem(view, item.width / 2, item.height / 2) }
        function drag(fromName, toName) {
            const from = centre(find(fromName))
            const to = centre(find(toName))
            mousePress(view, from.x, from.y)
            const steps = 8
            for (let i = 1; i <= steps; ++i)
                mouseMove(view, from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps)
            mouseRelease(view, to.x, to.y)
        }

        function test_customizeAndDone() {
            verify(findChild(view, "homeEditBar") === null, "the bar is made for edit mode only")
            enterEditing()
            verify(find("homeEditBar").visible)
            verify(find("homeRemove_weather").visible)
            verify(!find("homeCustomize").visible)
            mouseClick(find("homeDone"))
            tryCompare(IslandRootModel.panel, "editingHome", false)
            verify(!find("homeRemove_weather").visible)
            tryVerify(() => findChild(view, "homeEditBar") === null)
        }

        // Edit mode ended from elsewhere takes the open menu with the bar,
        // and the hold the menu put on the island.
        function test_leavingEditModeWithTheMenuOpenReleasesTheHold() {
            enterEditing()
            mouseClick(find("homeAddWidget"))
            tryCompare(addMenu(), "opened", true)
            verify(AppModel.transientInteraction)
            IslandRootModel.panel.editingHome = false
            tryVerify(() => findChild(view, "homeEditBar") === null)
            tryCompare(AppModel, "transientInteraction", false)
        }

        function test_removeTakesTheCardAway() {
            enterEditing()
            mouseClick(find("homeRemove_weather"))
            tryCompare(AppModel, "homeWidgets", ["media", "camera", "shelf"])
            tryVerify(() => findChild(view, "homeCell_weather") === null)
        }

        function test_resizeStaysWithinTheLimits() {
            enterEditing()
            mouseClick(find("homeSize_weather_1")) // one column more
            tryVerify(() => AppModel.widgetSize("weather").columns === 2)
            mouseClick(find("homeSize_media_2")) // media keeps two rows
            compare(AppModel.widgetSize("media").rows, 2)
            mouseClick(find("homeSize_media_3"))
            tryVerify(() => AppModel.widgetSize("media").rows === 3)
            mouseClick(find("homeSize_shelf_0")) // never below one column
            compare(AppModel.widgetSize("shelf").columns, 1)
            // The cell follows the new size: weather now spans two columns.
            tryVerify(() => find("homeCell_weather").width > find("homeCell_shelf").width * 1.9)
        }

        function test_cellTakesItsNewSizeAtOnce() {
            enterEditing()
            const shelf = find("homeCell_shelf")
            const single = shelf.width
            const low = shelf.height
            mouseClick(find("homeSize_shelf_1")) // one column more
            tryVerify(() => shelf.width > single * 1.9)
            mouseClick(find("homeSize_shelf_3")) // one row more
            tryVerify(() => shelf.height > low * 1.9)
        }

        // The size controls go with edit mode; the ones made on coming back
        // act on their own card and show its size as it stands.
        function test_resizeWorksAfterLeavingAndComingBack() {
            enterEditing()
            mouseClick(find("homeSize_weather_1"))
            tryVerify(() => AppModel.widgetSize("weather").columns === 2)
            mouseClick(find("homeDone"))
            tryCompare(IslandRootModel.panel, "editingHome", false)
            enterEditing()
            const control = find("homeSize_weather")
            compare(findChild(control, "homeSizeColumns").text, "\u2194 2")
            mouseClick(find("homeSize_weather_3")) // one row more
            tryVerify(() => AppModel.widgetSize("weather").rows === 2)
            compare(AppModel.widgetSize("weather").columns, 2)
            tryCompare(findChild(control, "homeSizeRows"), "text", "\u2195 2")
            compare(AppModel.widgetSize("shelf").rows, 1, "only the clicked card grows")
        }

        function test_dragPutsTheCardBeforeTheTarget() {
            enterEditing()
            drag("homeDrag_camera", "homeDrop_media")
            tryCompare(AppModel, "homeWidgets", ["camera", "media", "weather", "shelf"])
            drag("homeDrag_media", "homeDrop_shelf")
            tryCompare(AppModel, "homeWidgets", ["camera", "weather", "media", "shelf"])
        }

        function test_outsideEditingNothingDragsAndCardsClick() {
            drag("homeCell_camera", "homeCell_media")
            compare(AppModel.homeWidgets, ["media", "weather", "camera", "shelf"])
            mouseClick(find("shelfCard"))
            tryVerify(() => HomeRig.activeTab() === "Shelf")
        }

        function test_editingCardsTakeNoClicks() {
            enterEditing()
            const card = find("shelfCard")
            const p = card.mapToItem(view, card.width / 2, card.height / 2)
            mouseClick(view, p.x, p.y)
            wait(50)
            compare(HomeRig.activeTab(), "Home")
            compare(AppModel.homeWidgets, ["media", "weather", "camera", "shelf"])
        }

        function test_addWidgetAppendsAtTheEnd() {
            enterEditing()
            mouseClick(find("homeAddWidget"))
            const menu = addMenu()
            tryCompare(menu, "opened", true)
            const entry = findChild(menu.contentItem, "homeAdd_notes")
            verify(entry !== null)
            verify(findChild(menu.contentItem, "homeAdd_weather") === null, "widgets on the grid are not offered")
            waitForRendering(view)
            mouseClick(entry)
            tryCompare(AppModel, "homeWidgets", ["media", "weather", "camera", "shelf", "notes"])
        }
    }
}
