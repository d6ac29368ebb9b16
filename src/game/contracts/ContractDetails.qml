import QtQuick
import QtQuick.Layouts
import Hexharbour.Game
import Hexharbour.Widgets

// The chosen offer, and the button that accepts it.
ColumnLayout {
    id: block

    required property OffersModel view
    required property int openContracts

    objectName: "details"
    spacing: Theme.smallGap + 2
    opacity: 0
    visible: view.hasOffer || opacity > 0

    Connections {
        target: block.view

        function onOfferSelected() {
            page.contentY = 0;
            entrance.stop();
            departure.stop();
            (block.view.hasOffer ? entrance : departure).start();
        }
    }
    ParallelAnimation {
        id: entrance

        NumberAnimation { target: block; property: "opacity"; from: 0; to: 1; duration: 1000 / 6 }
        Pulse { target: block; size: 0.7; rate: 6 }
    }
    ParallelAnimation {
        id: departure

        NumberAnimation { target: block; property: "opacity"; to: 0; duration: 1000 / 10 }
        Pulse { target: block; size: 0.7; rate: 10; from: 1; to: size }
    }

    FunctionHeading {
        details: block.view.functionDetails
    }
    ScrollColumn {
        id: page

        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitHeight: 0 // Or its content would lay the panel out again.

        ContractFacts {
            details: block.view.functionDetails
            columns: block.parent.width > 1000 ? 2 : 1
        }
    }
    RowLayout {
        spacing: Theme.gap

        Reason {
            text: {
                if (!block.view.canAccept)
                    return block.view.functionDetails.lockReason;
                return block.openContracts > 0 ? `Waiting under Construction: ${block.openContracts}` : "You pay when you build it.";
            }
            color: block.view.canAccept ? Theme.muted : Theme.danger
        }
        PrimaryButton {
            objectName: "accept"
            glyph: Icons.check
            text: "Accept offer"
            enabled: block.view.canAccept
            onClicked: block.view.Accept()
        }
    }
}
