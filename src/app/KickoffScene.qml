import QtQuick
import Hexharbour.Widgets

// What the window shows until the router takes over.
Splash {
    objectName: "kickoff"
    z: Theme.loadingLayer
}
