pragma Singleton
import QtQuick

// The glyphs of the icon font that the interface uses, by meaning.
QtObject {
    readonly property string add: "\uf067"
    readonly property string back: "\uf060"
    readonly property string check: "\uf00c"
    readonly property string close: "\uf00d"
    readonly property string copy: "\uf0c5"
    readonly property string down: "\uf078"
    readonly property string eraser: "\uf12d"
    readonly property string forward: "\uf061"
    readonly property string lock: "\uf023"
    readonly property string minus: "\uf068"
    readonly property string play: "\uf04b"
    readonly property string star: "\uf005"
    readonly property string starOutline: "\uf006"
    readonly property string trash: "\uf1f8"
    readonly property string warning: "\uf071"
}
