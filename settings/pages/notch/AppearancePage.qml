pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Dialogs
import Tarvio.Ui
import Tarvio.Settings

// The Appearance page: pill, material, clock, panel, colours, interface,
// preview, animation, springs, extras and minimal mode.
Column {
    id: root
    readonly property var page: AppearancePageModel
    readonly property int revision: SettingsBindings.revision
    function value(field) { return (void root.revision, SettingsBindings.value(field)) }
    readonly property bool glass: root.value("liquidTouch") === true
    spacing: 16

    // A colour row: the swatch opens the picker; the detail is the text.
    component ColorRow: SettingsRow {
        id: colorRow
        property string field
        readonly property string stored: String(root.value(field))
        symbol: "drop.fill"
        color: "blue"
        localized: true
        detail: stored
        Rectangle {
            objectName: "colorWell_" + colorRow.field
            width: 44
            height: 22
            radius: 6
            color: root.page.storedColor(colorRow.stored)
            border.width: 0.5
            border.color: UiStyle.white(0.2)
            TapHandler { onTapped: { picker.selectedColor = parent.color; picker.open() } }
            Accessible.role: Accessible.Button
            Accessible.name: colorRow.shownTitle
        }
        ColorDialog {
            id: picker
            objectName: "colorDialog"
            onAccepted: root.page.setColor(colorRow.field, selectedColor)
        }
    }

    // The custom fill rows of the panel or the island.
    component FillSection: SettingsSection {
        id: fill
        property bool panel
        property string prefix: panel ? "customPanel" : "customIsland"
        readonly property bool on: root.value(prefix + "Fill") === true
        readonly property string style: String(root.value(prefix + "FillStyle"))
        SettingsToggleRow {
            title: "Custom Fill"; symbol: "paintpalette.fill"; color: "purple"
            detail: fill.panel ? "Replace the panel background with your own color or gradient"
                               : "Color the closed pill and live activities. Black blends with the camera notch."
            field: fill.prefix + "Fill"
        }
        Column {
            objectName: "fillControls"
            visible: fill.on
            width: parent ? parent.width : 0
            SettingsRowRule {}
            SettingsSegmentedRow {
                objectName: "fillStyle"
                title: "Fill Style"; symbol: "square.on.square.dashed"; color: "purple"
                field: fill.prefix + "FillStyle"
                options: [{title: Kit.tr("Solid"), value: "Solid"}, {title: Kit.tr("Gradient"), value: "Gradient"},
                          {title: Kit.tr("Radial"), value: "Radial"}]
            }
            SettingsRowRule {}
            ColorRow { title: Kit.tr("Color"); field: fill.prefix + "FillColor" }
            SettingsRowRule { visible: root.page.showsSecondColor(fill.style) }
            ColorRow {
                objectName: "secondColor"
                visible: root.page.showsSecondColor(fill.style)
                title: Kit.tr("Second color"); field: fill.prefix + "FillColor2"
            }
            SettingsRowRule { visible: root.page.showsAngle(fill.style) }
            SettingsSliderRow {
                objectName: "gradientAngle"
                visible: root.page.showsAngle(fill.style)
                title: "Gradient angle"; symbol: "arrow.up.right"; color: "blue"
                field: fill.prefix + "FillAngle"; from: 0; to: 360; step: 15; suffix: "°"
            }
            SettingsRowRule {}
            SettingsSliderRow {
                title: "Opacity"; symbol: "circle.lefthalf.filled"; color: "blue"
                detail: Number(root.value(fill.prefix + "FillOpacity")) >= 1 ? "Opaque — the glass behind is fully hidden" : ""
                field: fill.prefix + "FillOpacity"; from: 0; to: 1; step: 0.05; multiplier: 100; suffix: "%"
            }
            SettingsRowRule {}
            SettingsToggleRow {
                title: "Fade the Bottom Edge"; symbol: "arrow.down.to.line"; color: "blue"
                detail: "Gradually blend the color into the original surface near its lower edge"
                field: fill.prefix + "BottomShade"
            }
            SettingsRowRule {}
            SettingsRow {
                title: "Restore fill"; symbol: "arrow.counterclockwise"; color: "gray"
                SettingsActionButton { text: Kit.tr("Reset"); onClicked: root.page.restoreFill(fill.panel) }
            }
        }
    }

    component SpringRows: Column {
        id: spring
        property string phase
        property string key
        width: parent ? parent.width : 0
        SettingsRowRule {}
        SettingsSliderRow {
            title: spring.phase + " Response"; symbol: "waveform"; color: "purple"
            field: spring.key + "Response"; from: 0.05; to: 2; step: 0.01; format: "%.2f"
        }
        SettingsRowRule {}
        SettingsSliderRow {
            title: spring.phase + " Damping"; symbol: "waveform.path"; color: "purple"
            field: spring.key + "Damping"; from: 0.05; to: 1; step: 0.01; format: "%.2f"
        }
    }

    SettingsSection {
        title: "Pill"
        SettingsRow {
            title: "Shape"; symbol: "macwindow"; color: "purple"
            SettingsSegments {
                objectName: "shape"
                options: [{title: Kit.tr("Pill"), value: "floating"}, {title: Kit.tr("Notch"), value: "edge"}]
                selection: (void root.revision, root.page.shape())
                onChosen: (v) => root.page.setShape(v)
            }
        }
        SettingsRowRule {}
        SettingsSliderRow {
            title: "Closed Pill Size"; symbol: "arrow.left.and.right"; color: "orange"
            detail: "Scale the resting pill; expanded panel size is set below"
            field: "idlePillScale"; from: 0.7; to: 1.4; step: 0.05; multiplier: 100; suffix: "%"
        }
        SettingsRowRule {}
        SettingsSliderRow {
            title: "Pill Height Adjustment"; symbol: "arrow.up.and.down"; color: "cyan"
            detail: "Make the closed pill taller or shorter without moving it"
            field: "closedHeightAdjustment"; from: -6; to: 6; step: 1; format: "%+.0fpt"
        }
    }

    SettingsSection {
        title: "Material"
        SettingsToggleRow {
            title: "Glass Surfaces"; symbol: "drop.fill"; color: "blue"
            detail: "Blur the desktop behind the panel and cards, with a highlighted edge"
            field: "liquidTouch"
        }
        SettingsRowRule {}
        SettingsSliderRow {
            objectName: "translucency"
            title: "Panel Translucency"; symbol: "circle.lefthalf.filled"; color: "blue"
            detail: "Higher values let more of the desktop show through"
            field: "panelTransparency"; from: 0; to: 1; step: 0.05; multiplier: 100; suffix: "%"
            enabled: root.glass
        }
        SettingsRowRule {}
        SettingsSliderRow {
            title: "Edge Highlight"; symbol: "sparkle"; color: "blue"
            detail: "Brightness of the glass rim; Off removes the highlight"
            field: "edgeHighlight"; from: 0; to: 1; step: 0.05; multiplier: 100; suffix: "%"
            enabled: root.glass
        }
        Column {
            objectName: "glassRows"
            visible: root.glass
            width: parent ? parent.width : 0
            SettingsRowRule {}
            SettingsToggleRow {
                title: "System Liquid Glass"; symbol: "sparkles"; color: "blue"
                detail: "Use the system glass material on the panel and cards."
                field: "systemLiquidGlass"
            }
            SettingsRowRule { visible: presetGrid.visible }
            Grid {
                id: presetGrid
                objectName: "presetGrid"
                visible: root.value("systemLiquidGlass") === true
                x: 12
                width: parent.width - 24
                topPadding: 12
                bottomPadding: 12
                columns: 2
                columnSpacing: 9
                rowSpacing: 9
                Repeater {
                    model: root.page.presets
                    delegate: Column {
                        id: preset
                        required property string modelData
                        objectName: "preset_" + modelData
                        width: (presetGrid.width - 9) / 2
                        spacing: 3
                        Rectangle {
                            width: parent.width
                            height: 38
                            radius: 7
                            color: root.page.presetColor(preset.modelData)
                            border.width: root.value("liquidGlassPreset") === preset.modelData ? 2 : 0.7
                            border.color: root.value("liquidGlassPreset") === preset.modelData ? SettingsPalette.named("blue") : UiStyle.white(0.1)
                            Text { anchors.centerIn: parent; text: "Aa"; font: Kit.font(16, Font.DemiBold); color: "white"; textFormat: Text.PlainText }
                        }
                        Text { text: Kit.tr(preset.modelData); font: Kit.font(10, Font.DemiBold); color: "white"; textFormat: Text.PlainText }
                        TapHandler { onTapped: root.page.setPreset(preset.modelData) }
                    }
                }
            }
            SettingsRowRule {}
            SettingsToggleRow {
                title: "Monochrome glass"; symbol: "circle.lefthalf.filled"; color: "blue"
                detail: "A neutral gray tint softens desktop colors."
                field: "monochromeGlass"
            }
        }
    }

    SettingsSection {
        title: "Clock"
        SettingsToggleRow {
            title: "Clock on the Closed Pill"; symbol: "clock.fill"; color: "cyan"
            detail: "Time and date at rest on displays with no notch"
            field: "closedPillClock"
        }
    }

    SettingsSection {
        title: "Expanded Panel"
        readonly property bool dynamic: root.value("dynamicHeight") === true
        id: panelSection
        SettingsSliderRow {
            objectName: "panelWidth"
            title: "Panel Width"; symbol: "rectangle.compress.vertical"; color: "blue"
            detail: "Preferred width; the panel stays within the display"
            field: "panelWidth"; from: 400; to: 1440; step: 10; tickStep: 20; suffix: "pt"
        }
        SettingsRowRule {}
        SettingsSegmentedRow {
            title: "Panel Sizing"; symbol: "arrow.up.left.and.arrow.down.right"; color: "blue"
            detail: "Tabs size themselves to their content, up to the maximum height below"
            selection: (void root.revision, root.page.sizing())
            options: [{title: Kit.tr("Fixed Size"), value: "Static"}, {title: Kit.tr("Fit Content"), value: "Dynamic"}]
            onChosen: (v) => root.page.setSizing(v)
        }
        SettingsRowRule {}
        SettingsSliderRow {
            objectName: "panelHeight"
            title: panelSection.dynamic ? "Maximum Height" : "Panel Height"; symbol: "arrow.up.and.down"; color: "blue"
            detail: panelSection.dynamic ? "As tall as a tab may grow; short tabs still come out short" : "The height used for every tab"
            field: "panelHeight"; from: 220; to: 700; step: 10; tickStep: 20; suffix: "pt"
        }
        SettingsRowRule {}
        SettingsRow {
            objectName: "compactSize"
            title: "Use Compact Size"; symbol: "rectangle.compress.vertical"; color: "blue"
            detail: "Reduce the panel to its minimum size."
            Symbol { name: "chevron.right"; size: 10; color: UiStyle.white(0.55) }
            TapHandler { onTapped: root.page.useCompactSize() }
        }
    }

    FillSection { title: "Expanded Panel Color"; panel: true; objectName: "panelFill" }
    FillSection { title: "Pill & Island Color"; panel: false; objectName: "islandFill" }

    SettingsSection {
        title: "Interface"
        SettingsToggleRow {
            title: "Monochrome Interface"; symbol: "camera.filters"; color: "blue"
            detail: "Icons and accents go gray; artwork and app icons keep their color"
            field: "monochromeUI"
        }
        SettingsRowRule {}
        SettingsRow {
            title: "Font"; symbol: "textformat"; color: "purple"
            detail: "Applies to the pill, the panel and this window"
            SettingsPopup {
                width: 180
                options: root.page.fontChoices.map((f) => ({title: f, value: f}))
                selection: root.value("fontStyle")
                onPicked: (v) => SettingsBindings.setValue("fontStyle", v)
            }
        }
        SettingsRowRule {}
        SettingsSliderRow {
            title: "Text Size"; symbol: "textformat.size"; color: "purple"
            detail: "Scales every label together"
            field: "textScale"; from: 0.85; to: 1.3; step: 0.05; multiplier: 100; suffix: "%"
        }
    }

    SettingsSection {
        title: "Preview"
        Item {
            objectName: "typePreview"
            width: parent ? parent.width : 0
            height: Math.max(52, sample.implicitHeight + 24)
            Row {
                id: sample
                anchors { left: parent.left; right: parent.right; margins: 12; verticalCenter: parent.verticalCenter }
                spacing: 10
                Item {
                    width: 28; height: 28
                    anchors.verticalCenter: parent.verticalCenter
                    Symbol { anchors.centerIn: parent; name: "music.note"; size: 16; color: SettingsPalette.named("purple") }
                }
                Column {
                    width: parent.width - 28 - clock.width - 20
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 3
                    Text { text: Kit.tr("Now playing"); font: Kit.font(12, Font.DemiBold); color: "white"; textFormat: Text.PlainText }
                    Text { text: Kit.tr("Everything in Tarvio at this size"); font: Kit.font(11, Font.Medium); color: UiStyle.white(0.55); textFormat: Text.PlainText }
                }
                Text {
                    id: clock
                    anchors.verticalCenter: parent.verticalCenter
                    text: "12:34"
                    font: Kit.font(12, Font.DemiBold, 3)
                    color: UiStyle.white(0.55)
                    textFormat: Text.PlainText
                }
            }
        }
    }

    SettingsSection {
        title: "Animation"
        SettingsSegmentedRow {
            title: "Feel"; symbol: "waveform"; color: "purple"
            detail: "Choose how the island settles after opening and changing content."
            field: "animationFeel"
            options: [{title: Kit.tr("Calm"), value: "Calm"}, {title: Kit.tr("Snappy"), value: "Snappy"}, {title: Kit.tr("Bouncy"), value: "Bouncy"}]
        }
        SettingsRowRule {}
        SettingsSliderRow {
            title: "Animation speed"; symbol: "speedometer"; color: "green"
            field: "animationSpeed"; from: 0.6; to: 2.0; step: 0.1; format: "%.1f×"
        }
        SettingsRowRule {}
        SettingsToggleRow { title: "Reduce motion"; symbol: "sparkles"; color: "purple"; field: "reduceMotion" }
        SettingsRowRule {}
        // No trackpad haptics here: the row keeps its setting, unused.
        SettingsToggleRow {
            objectName: "haptics"
            title: "Haptic feedback"; symbol: "hand.tap"; color: "indigo"
            detail: "Not available on this system."
            field: "trackpadHaptics"
            enabled: false
        }
    }

    SettingsSection {
        title: "Advanced"
        SettingsToggleRow {
            title: "Custom springs"; symbol: "slider.horizontal.3"; color: "purple"
            detail: "Use response and damping instead of the named feel."
            field: "customSprings"
        }
        Column {
            objectName: "springRows"
            visible: root.value("customSprings") === true
            width: parent ? parent.width : 0
            SpringRows { phase: "Open"; key: "open" }
            SpringRows { phase: "Close"; key: "close" }
            SpringRows { phase: "Hover"; key: "hover" }
            SpringRows { phase: "Content"; key: "content" }
        }
    }

    SettingsSection {
        title: "Tarvio extras"
        SettingsSliderRow {
            title: "Floating pill position"; symbol: "arrow.up.and.down"; color: "cyan"
            field: "verticalOffset"; from: -20; to: 20; step: 1; suffix: "pt"
        }
        SettingsRowRule {}
        SettingsRow {
            title: "Accent color"; symbol: "paintpalette.fill"; color: "pink"
            Row {
                spacing: 9
                Repeater {
                    model: ["#0A84FF", "#87E7D6", "#BF5AF2", "#FF9F0A", "#FF375F", "#FFFFFF"]
                    delegate: Item {
                        id: swatch
                        required property string modelData
                        objectName: "accent_" + modelData
                        readonly property bool chosen: root.value("accent") === modelData
                        width: 23; height: 23
                        Rectangle {
                            anchors.centerIn: parent
                            width: 17; height: 17; radius: 8.5
                            color: root.page.storedColor(swatch.modelData)
                        }
                        Rectangle {
                            objectName: "ring"
                            anchors.fill: parent
                            visible: swatch.chosen
                            radius: 11.5
                            color: "transparent"
                            border.width: 1
                            border.color: "white"
                        }
                        TapHandler { onTapped: root.page.setAccent(swatch.modelData) }
                        Accessible.role: Accessible.Button
                        Accessible.name: swatch.modelData
                    }
                }
            }
        }
    }

    SettingsSection {
        title: "Minimal mode"
        SettingsToggleRow {
            title: "Enable minimal interface"; symbol: "square.dashed"; color: "purple"
            detail: "Keep selected tabs, hide extra header controls, and make the island smaller."
            field: "minimalInterface"
        }
        Column {
            objectName: "minimalRows"
            visible: root.value("minimalInterface") === true
            width: parent ? parent.width : 0
            SettingsRowRule {}
            SettingsSliderRow {
                title: "Size"; symbol: "arrow.down.right.and.arrow.up.left"; color: "purple"
                field: "minimalScale"; from: 0.65; to: 1.0; step: 0.05; multiplier: 100; suffix: "%"
            }
            Repeater {
                model: root.page.minimalTabRows
                delegate: Column {
                    id: minimalRow
                    required property var modelData
                    width: parent ? parent.width : 0
                    SettingsRowRule {}
                    SettingsToggleRow {
                        objectName: "minimal_" + minimalRow.modelData.raw
                        title: minimalRow.modelData.title
                        symbol: minimalRow.modelData.symbol
                        color: minimalRow.modelData.color
                        checked: (void root.revision, root.page.minimalTab(minimalRow.modelData.raw))
                        onToggled: (on) => root.page.setMinimalTab(minimalRow.modelData.raw, on)
                    }
                }
            }
        }
    }
}
