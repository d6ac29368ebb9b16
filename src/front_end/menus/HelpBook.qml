import QtQuick
import QtQuick.Layouts
import Hexharbour.Widgets

// The rules, a page for each topic.
Card {
    id: book

    // Each names a picture of the tutorial, and the keys of its texts.
    readonly property list<string> topics: ["indicators", "offers", "building", "market", "rounds"]
    property int page: 0
    readonly property string topicKey: "Help." + topics[page]

    objectName: "helpBook"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.padding
        spacing: Theme.padding

        RowLayout {
            spacing: Theme.smallGap

            Repeater {
                model: book.topics.length

                SecondaryButton {
                    required property int index

                    objectName: book.topics[index]
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    key: `Help.${book.topics[index]}.Tab`
                    checked: book.page === index
                    onClicked: book.page = index
                }
            }
        }
        RowLayout {
            spacing: 28

            Picture {
                Layout.preferredWidth: Layout.preferredHeight * 4 / 3
                Layout.preferredHeight: book.height - Theme.target - 3 * Theme.padding
                name: "Tutorial/" + book.topics[book.page]
            }
            ScrollColumn {
                Layout.fillWidth: true
                Layout.fillHeight: true

                LocalizedText {
                    Layout.fillWidth: true
                    key: book.topicKey + ".Title"
                    font: Theme.titleFont
                }
                Repeater {
                    model: 3

                    LocalizedRichText {
                        required property int index

                        Layout.fillWidth: true
                        key: `${book.topicKey}.Text${index + 1}`
                        lineHeight: 1.2
                    }
                }
            }
        }
    }
}
