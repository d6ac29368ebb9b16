import QtQuick
import Hexharbour.Widgets

// The game's emblem, which a language may have its own drawing of.
LocalizedImage {
    key: "Game.Icon"
    visible: status !== Image.Null
    width: 200
    height: width
}
