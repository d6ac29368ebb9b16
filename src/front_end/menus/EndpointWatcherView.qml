import QtQuick
import Hexharbour.FrontEnd
import Hexharbour.Widgets

Row {
    id: indicator

    required property EndpointWatcherModel view

    component Sign: Row {
        property alias glyph: icon.text
        property alias key: caption.key

        spacing: Theme.smallGap

        Glyph {
            id: icon

            height: caption.height
            color: Theme.line
            size: 14
        }
        LocalizedText {
            id: caption

            font: Theme.captionFont
            color: Theme.line
        }
    }

    objectName: "activity"
    spacing: Theme.gap

    Sign {
        objectName: "sending"
        visible: indicator.view.sendingIcon
        glyph: Icons.upload
        key: "Activity.Sending"
    }
    Sign {
        objectName: "fetching"
        visible: indicator.view.fetchingIcon
        glyph: Icons.download
        key: "Activity.Fetching"
    }
    // One above the other, so that both leave room for the rest of the bar.
    Column {
        anchors.verticalCenter: parent.verticalCenter
        visible: indicator.view.notSentIcon || indicator.view.notSavedIcon

        Sign {
            objectName: "notSent"
            visible: indicator.view.notSentIcon
            glyph: Icons.warning
            key: "Activity.NotSent"
        }
        Sign {
            objectName: "notSaved"
            visible: indicator.view.notSavedIcon
            glyph: Icons.warning
            key: "Activity.NotSaved"
        }
    }
    Sign {
        objectName: "noConnectivity"
        visible: indicator.view.noConnectivityIcon
        glyph: Icons.offline
        key: "Activity.Offline"
    }
    Sign {
        objectName: "everythingUpdated"
        visible: indicator.view.everythingUpdatedIcon
        glyph: Icons.check
        key: "Activity.Updated"
    }
}
