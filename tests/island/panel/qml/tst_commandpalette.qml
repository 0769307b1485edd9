import QtQuick
import QtTest
import Tarvio.Island

// The palette as a person uses it: type a query, see the matching tabs in
// catalogue order, click one and land on it with the palette closed.
Item {
    id: host
    width: 640
    height: 420

    Component {
        id: paletteComponent
        CommandPalette { width: host.width }
    }

    TestCase {
        name: "CommandPalette"
        when: windowShown

        function init() {
            AppModel.openPalette()
        }

        function rows(palette) {
            const grid = findChild(palette, "paletteGrid")
            const out = []
            for (let i = 0; i < grid.children.length; ++i) {
                const c = grid.children[i]
                if (c.objectName && c.objectName.startsWith("palette-"))
                    out.push(c.objectName.substring(8))
            }
            return out
        }

        function test_typeThenChoose() {
            const palette = createTemporaryObject(paletteComponent, host)
            verify(palette)
            tryCompare(palette, "visible", true)
            compare(rows(palette).length, 22, "an empty query lists every tab")

            const field = findChild(palette, "paletteQuery")
            tryVerify(() => field.activeFocus, 2000, "the field takes the typing")
            for (const c of "Quick")
                keyClick(c)
            compare(AppModel.commandQuery, "Quick")
            tryCompare(palette, "objectName", "commandPalette")
            compare(rows(palette), ["Quick Search", "Quick settings"])

            const item = findChild(palette, "palette-Quick settings")
            mouseClick(item)
            compare(AppModel.activeTab, "Quick settings")
            compare(AppModel.commandPaletteOpen, false)
            compare(AppModel.commandQuery, "Quick", "closing keeps the query")
        }

        function test_noMatchAndTheCloseControl() {
            const palette = createTemporaryObject(paletteComponent, host)
            const field = findChild(palette, "paletteQuery")
            tryVerify(() => field.activeFocus, 2000)
            for (const c of "now p")
                keyClick(c)
            compare(rows(palette), [], "the music tab is found under Media, not its title")

            // The close control widens to its title like a header action.
            const close = findChild(palette, "closePalette")
            compare(close.width, 30)
            mouseMove(close, 15, 15)
            tryCompare(close, "width", 144)
            compare(close.title, "Close palette")
            compare(IslandRootModel.panel.hoveredHeaderAction, "Close palette")
            mouseClick(close, 15, 15)
            compare(AppModel.commandPaletteOpen, false)
            AppModel.openPalette()
            compare(AppModel.commandQuery, "", "opening again starts empty")
        }

        function test_aTabIsChosenAsItIs() {
            const palette = createTemporaryObject(paletteComponent, host)
            AppModel.commandQuery = "stock"
            tryCompare(palette, "objectName", "commandPalette")
            compare(rows(palette), ["Stocks"])
            mouseClick(findChild(palette, "palette-Stocks"))
            compare(AppModel.activeTab, "Stocks")
        }
    }
}
