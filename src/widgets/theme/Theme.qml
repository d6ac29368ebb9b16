pragma Singleton
import QtQuick

// Every colour, font and measure of the game.
QtObject {
    // The harbour
    readonly property color deepSea: "#0D5C6E"
    readonly property color sea: "#1B8A9B"
    readonly property color shallows: "#63C3C6"
    readonly property color foam: "#DDF1F0"
    readonly property color sand: "#EEDDB4"
    readonly property color quay: "#C9B283"

    // Panels, and what is written on them
    readonly property color card: "#FCFBF7"
    readonly property color well: "#EEF2F1"
    readonly property color line: "#CFD9DC"
    readonly property color outline: "#74899A"
    readonly property color navy: "#14304A"
    readonly property color night: "#040B12"
    readonly property color muted: "#4C6377"
    readonly property color white: "#FFFFFF"
    readonly property color scrim: "#A6102A3F"
    readonly property color shadow: "#2E0B2233"

    // The accent marks the next thing to press, and nothing else.
    readonly property color accent: "#F7962D"
    readonly property color danger: "#B3261E"
    readonly property color dangerWell: "#FBE9E6"
    readonly property color success: "#2A7431"
    readonly property color star: "#F5B81F"

    // People, Profit and Planet, and each by its name.
    readonly property color people: "#7A4FB5"
    readonly property color profit: "#9A6700"
    readonly property color planet: "#2A7431"
    readonly property var indicatorColor: ({ People: people, Profit: profit, Planet: planet })
    readonly property color caution: "#B07A00"
    readonly property color cautionWell: "#FDF1D3"

    readonly property string textFamily: "Inter"
    readonly property string glyphFamily: "FontAwesome"
    readonly property font captionFont: Qt.font({ family: textFamily, pixelSize: 13 })
    readonly property font bodyFont: Qt.font({ family: textFamily, pixelSize: 15 })
    readonly property font strongFont: Qt.font({ family: textFamily, pixelSize: 15, weight: Font.DemiBold })
    readonly property font leadFont: Qt.font({ family: textFamily, pixelSize: 19 })
    readonly property font headingFont: Qt.font({ family: textFamily, pixelSize: 19, weight: Font.Bold })
    readonly property font codeFont: Qt.font({ family: textFamily, pixelSize: 34, weight: Font.Bold, letterSpacing: 12 })
    readonly property font titleFont: Qt.font({ family: textFamily, pixelSize: 26, weight: Font.Bold })
    readonly property font brandFont: Qt.font({ family: textFamily, pixelSize: 38, weight: Font.ExtraBold })
    readonly property font displayFont: Qt.font({ family: textFamily, pixelSize: 46, weight: Font.ExtraBold })

    readonly property int smallGap: 6
    readonly property int gap: 12
    readonly property int padding: 20
    readonly property int radius: 10
    readonly property int cardRadius: 16
    readonly property int target: 44
    readonly property int largeTarget: 56
    readonly property int missionTileWidth: 232
    readonly property int fadeTime: 160
    readonly property int slideTime: 100
    readonly property int sidePanelWidth: 280
    readonly property int pauseMenuWidth: 360
    readonly property int topBarHeight: 60
    readonly property int bottomBarHeight: 84

    // The z of a scene's root.
    readonly property int backgroundLayer: 0
    readonly property int contentLayer: 10
    readonly property int menuLayer: 20
    readonly property int loadingLayer: 30
    readonly property int overlayLayer: 40
}
