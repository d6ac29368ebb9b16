import QtQuick
import Hexharbour.Game

// Its one child exists only in missions with a master plan, or only in those without.
Loader {
    required property GameController controller
    property bool whenMasterplan: true
    default property Component content

    active: controller.hasMasterplan === whenMasterplan
    visible: active
    sourceComponent: content
}
