import QtQuick

// Fills a label with so many characters of filler while its screen is being designed.
QtObject {
    property bool enabled: false
    property int maxLength: 0
}
