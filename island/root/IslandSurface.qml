pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Tarvio.Ui
import Tarvio.Island

// The island's background inside its outline: the glass layer, the fill
// (black, a preset tone or the custom colour or gradient) and the edge
// highlight, as the settings ask. `panel` picks the open panel's custom fill.
Item {
    id: surface
    property real radius: 12
    property bool panel: false
    property real shoulder: 0
    property bool continuousCorners: false
    property bool attached: AppModel ? AppModel.isAttachedToEdge : true
    // Smooth outline edges, made only while the size holds still: a moving
    // surface would redraw and reallocate them at every frame, for edges
    // nobody sees in motion. The software renderer antialiases shapes itself.
    property bool antialiased: true
    // False while the island's window moves: a surface whose own size holds
    // still for a moment (a spring's tail, a panel at its cap) is still in
    // motion, and its pass would be made and dropped again mid-way.
    property bool resting: true
    readonly property bool moving: motion.moving
    SettlingSize {
        id: motion
        width: surface.width
        height: surface.height
    }

    // Read in the condition: the compiled binding drops a bare "void" read,
    // and the surface then kept its look until it was rebuilt.
    readonly property var look: IslandRootModel.revision < 0 ? undefined : IslandRootModel.surfaceLook(surface.panel)
    readonly property bool ready: look !== undefined && look !== null && look.fill !== undefined
    // One opaque colour and nothing over it: a surface of the same look and
    // outline beneath already shows every pixel this one would.
    readonly property bool uniform: ready && !look.glass && !look.highlight && !look.bottomShade
                                    && look.fillOpacity >= 1 && look.color1.a >= 1
                                    && (look.fill === "black" || look.fill === "solid")

    // Without a compositor the screen shows a window pixel's colour without
    // its coverage, inside the cut to the outline: a black edge smoothed
    // against transparency shows exactly as the unsmoothed one.
    readonly property bool smoothingShows: !(ready && look.fill === "black" && !look.glass && !look.highlight)
                                           || !(surface.Window.window && surface.Window.window.composited === false)
    readonly property bool smoothed: antialiased && smoothingShows && resting && !moving && visible && width > 0
                                     && height > 0 && GraphicsInfo.api !== GraphicsInfo.Software
    // One colour is painted with smooth edges as it fills; the richer looks
    // take a multisampled offscreen pass of the whole surface.
    layer.enabled: smoothed && !uniform
    layer.samples: 4

    component Outline: NotchSilhouette {
        anchors.fill: parent
        radius: surface.radius
        attached: surface.attached
        shoulder: surface.shoulder
        continuousCorners: surface.continuousCorners
    }

    // The layers a look may leave out are made only while it shows them:
    // hidden, they would still follow every frame of a move. A repeater of
    // one keeps its layer's place in the stack; a loader would make nothing,
    // as it refuses this file's components, bound to their context.

    // Glass: the translucent material, tinted for the system glass look.
    Repeater {
        model: surface.ready && surface.look.glass ? 1 : 0
        Outline {
            opacity: surface.ready ? surface.look.glassOpacity : 0
            fillColor: surface.ready ? surface.look.material : "transparent"
        }
    }
    Repeater {
        model: surface.ready && surface.look.glass && surface.look.glassTinted ? 1 : 0
        Outline {
            opacity: surface.ready ? surface.look.glassOpacity : 0
            fillColor: surface.ready ? surface.look.glassTint : "transparent"
        }
    }

    // The fill.
    Outline {
        id: fill
        objectName: "surfaceFill"
        visible: !(surface.smoothed && surface.uniform)
        readonly property string kind: surface.ready ? surface.look.fill : "black"
        opacity: surface.ready ? surface.look.fillOpacity : 1
        fillColor: surface.ready ? surface.look.color1 : "black"
        fillGradient: kind === "gradient" ? linear.object : kind === "radial" ? radial.object : null
    }
    SmoothSilhouette {
        objectName: "smoothFill"
        anchors.fill: parent
        visible: surface.smoothed && surface.uniform
        radius: surface.radius
        attached: surface.attached
        shoulder: surface.shoulder
        continuousCorners: surface.continuousCorners
        color: surface.ready ? surface.look.color1 : "black"
    }
    // The fill's gradients, made only for the kind that takes them.
    Instantiator {
        id: linear
        active: fill.kind === "gradient"
        delegate: LinearGradient {
            x1: surface.ready ? surface.look.x1 * surface.width : 0
            y1: surface.ready ? surface.look.y1 * surface.height : 0
            x2: surface.ready ? surface.look.x2 * surface.width : 0
            y2: surface.ready ? surface.look.y2 * surface.height : 0
            GradientStop { position: 0; color: surface.ready ? surface.look.color1 : "black" }
            GradientStop { position: 1; color: surface.ready ? surface.look.color2 : "black" }
        }
    }
    Instantiator {
        id: radial
        active: fill.kind === "radial"
        delegate: RadialGradient {
            centerX: surface.width / 2
            centerY: surface.height / 2
            focalX: centerX
            focalY: centerY
            centerRadius: surface.ready ? surface.look.radialRadius : 380
            focalRadius: 0
            GradientStop { position: 0; color: surface.ready ? surface.look.color1 : "black" }
            GradientStop { position: 1; color: surface.ready ? surface.look.color2 : "black" }
        }
    }
    Repeater {
        model: surface.ready && surface.look.fill !== "black" && surface.look.fill !== "preset" && surface.look.bottomShade ? 1 : 0
        Outline {
            fillGradient: LinearGradient {
                x1: 0; y1: 0
                x2: 0; y2: surface.height
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: Qt.rgba(0, 0, 0, surface.ready ? surface.look.bottomShadeOpacity : 0) }
            }
        }
    }

    // Edge highlight: a soft light band under a thin gradient line.
    Repeater {
        model: surface.ready && surface.look.highlight ? 1 : 0
        Outline {
            edge: 4
            fillColor: Qt.rgba(1, 1, 1, surface.ready ? surface.look.highlightShadow * 0.5 : 0)
        }
    }
    Repeater {
        model: surface.ready && surface.look.highlight ? 1 : 0
        Outline {
            edge: surface.ready ? surface.look.highlightWidth : 1.2
            fillGradient: LinearGradient {
                x1: 0; y1: 0
                x2: surface.width; y2: surface.height
                GradientStop { position: 0; color: Qt.rgba(1, 1, 1, surface.ready ? surface.look.highlight0 : 0) }
                GradientStop { position: 0.42; color: Qt.rgba(1, 1, 1, surface.ready ? surface.look.highlight1 : 0) }
                GradientStop { position: 1; color: Qt.rgba(1, 1, 1, surface.ready ? surface.look.highlight2 : 0) }
            }
        }
    }
}
