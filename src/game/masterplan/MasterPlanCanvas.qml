import QtQuick
import Hexharbour.Game

// Holds the palette during the master plan, and for the second in which it fades out.
Loader {
    id: canvas

    required property MasterPlanCanvasModel view
    property bool isCovered: false

    objectName: "masterPlan"
    opacity: view.isPlanning ? 1 : 0
    active: opacity > 0
    visible: active
    enabled: view.isPlanning && opacity === 1 && !isCovered
    sourceComponent: PlanPalette {
        view: canvas.view
    }

    Behavior on opacity {
        NumberAnimation { duration: 1000 }
    }
}
