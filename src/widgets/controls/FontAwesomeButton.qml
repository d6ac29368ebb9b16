import QtQuick
import QtQuick.Templates as T
import Hexharbour.Platform
import Hexharbour.Widgets

// A bare glyph to press. Its colour tells the last thing that happened to it.
T.Button {
    id: button

    property string glyph
    // At rest it has the ink of the screens' links; the pointer and the focus darken it, a press lightens it.
    property color normalColor: Theme.deepSea
    property color pressedColor: Theme.sea
    property color highlightColor: Theme.navy
    property color selectColor: Theme.navy
    property color disabledColor: Theme.line
    property color shownColor: normalColor

    implicitWidth: Theme.target
    implicitHeight: Theme.target
    hoverEnabled: true
    onPressed: Sound.Play("press")
    onHoveredChanged: shownColor = hovered ? highlightColor : normalColor
    onDownChanged: shownColor = down ? pressedColor : normalColor
    onActiveFocusChanged: shownColor = activeFocus ? selectColor : normalColor
    onEnabledChanged: shownColor = normalColor
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Glyph {
        text: button.glyph
        color: button.enabled ? button.shownColor : button.disabledColor
    }
    background: FocusRing {
        visible: button.visualFocus
    }
}
