import QtQuick

// Everything that lies over the board.
Item {}
