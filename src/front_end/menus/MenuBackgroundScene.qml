import QtQuick
import Hexharbour.FrontEnd
import Hexharbour.Platform
import Hexharbour.Widgets

Rectangle {
    id: scene

    required property BackgroundSwitcherController slideshow

    component Panorama: Image {
        required property int number
        required property BackgroundSwitcherController slideshow
        // In steps, so that dragging the window's edge does not draw the picture anew for every pixel.
        readonly property int pixels: 320 * Math.ceil(Math.max(width, height * 16 / 9) * Stage.zoom / 320)

        anchors.fill: parent
        z: slideshow.activeImage === number ? 1 : 0
        opacity: slideshow.activeImage === number ? slideshow.alpha : 1
        visible: slideshow.activeImage === number || slideshow.alpha < 1
        source: pixels === 0 ? "" : number === 1 ? slideshow.imageSwapOne : slideshow.imageSwapTwo
        sourceSize.width: pixels
        fillMode: Image.PreserveAspectCrop
    }

    objectName: "menuBackground"
    z: Theme.backgroundLayer
    color: Theme.sea
    Component.onCompleted: slideshow.timePerImage = 12

    Panorama {
        objectName: "imageSwapOne"
        number: 1
        slideshow: scene.slideshow
    }
    Panorama {
        objectName: "imageSwapTwo"
        number: 2
        slideshow: scene.slideshow
    }
}
