import QtQuick
import Hexharbour.Widgets

Splash {
    objectName: "introduction"
    z: Theme.contentLayer
}
