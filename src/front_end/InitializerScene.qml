import QtQuick
import Hexharbour.Widgets

// Lies over every screen for the whole run, and shows nothing by itself.
Item {
    objectName: "initializer"
    z: Theme.overlayLayer
}
