import QtQuick

// Makes its target jump in size and settle again.
NumberAnimation {
    property real size: 1.2
    property real rate: 3

    property: "scale"
    from: size
    to: 1
    duration: 1000 * Math.sqrt(3) * Math.abs(size - 1) / rate
}
