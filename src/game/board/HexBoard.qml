import QtQuick
import QtQuick.Window
import Hexharbour.Game
import Hexharbour.Platform
import Hexharbour.Widgets

// The sea and the board in it. The map is framed in what the margins leave free.
Rectangle {
    id: root

    required property BoardView view
    property real topMargin: Theme.topBarHeight
    property real bottomMargin: Theme.bottomBarHeight
    property real leftMargin: 0
    property real rightMargin: 0
    // Under a popup or a menu the sea lies still.
    property bool isCovered: false
    readonly property real pixels: Stage.zoom * Screen.devicePixelRatio

    color: Theme.sea

    // Measured in pixels of the display, so that nothing in it is stretched.
    Item {
        width: Math.ceil(root.width * root.pixels)
        height: Math.ceil(root.height * root.pixels)
        scale: 1 / root.pixels
        transformOrigin: Item.TopLeft

        Image {
            readonly property int period: Math.round(420 * root.pixels)
            property point offset

            objectName: "water"
            x: (offset.x % 1 - 1) * period
            y: (offset.y % 1 - 1) * period
            width: parent.width + period
            height: parent.height + period
            source: "qrc:/content/pictures/board/waves.svg"
            sourceSize.width: period
            sourceSize.height: period
            fillMode: Image.Tile
            smooth: root.view.hasGpu

            // Each step draws the window again, which a sea that nobody watches need not: it stays where it was.
            Binding on offset {
                when: root.visible && !root.isCovered
                value: root.view.water.offset
                restoreMode: Binding.RestoreNone
            }
        }

        BoardItem {
            objectName: "board"
            anchors.fill: parent
            view: root.view
            freeArea: Qt.rect(root.leftMargin * root.pixels, root.topMargin * root.pixels,
                width - (root.leftMargin + root.rightMargin) * root.pixels,
                height - (root.topMargin + root.bottomMargin) * root.pixels)
            style: BoardStyle {
                shallows: Theme.shallows
                foam: Theme.foam
                sand: Theme.sand
                quay: Theme.quay
                shadow: Theme.shadow
                navy: Theme.navy
                accent: Theme.accent
                danger: Theme.danger
                glyphFamily: Theme.glyphFamily
                addGlyph: Icons.add
                removeGlyph: Icons.minus
                lockGlyph: Icons.lock
            }

            // Triangles go into a multisampled texture, which is kept while only the water moves.
            layer.enabled: root.view.hasGpu
            layer.samples: root.view.samples
            layer.textureSize.width: width / Screen.devicePixelRatio
            layer.textureSize.height: height / Screen.devicePixelRatio
        }
    }
}
