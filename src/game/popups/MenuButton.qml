import QtQuick
import Hexharbour.Game
import Hexharbour.Widgets

// The tab of one page of a popup.
SecondaryButton {
    required property Pages pages
    required property int page

    checked: pages.current === page
    onClicked: pages.current = page
}
