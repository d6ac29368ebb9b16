import QtQuick
import Hexharbour.Platform

// A shipped drawing, rendered as sharp as the display shows it. Give it a size, and a `name` or a `source`.
Image {
    property string name

    source: name && width > 0 && height > 0 ? `qrc:/content/pictures/${name}.svg` : ""
    sourceSize.width: Math.ceil(width * Stage.zoom)
    sourceSize.height: Math.ceil(height * Stage.zoom)
    fillMode: Image.PreserveAspectFit
}
