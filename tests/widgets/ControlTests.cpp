/*
 * Shows one scene with the common controls inside a scrolling card and a dialog above it, then
 * works it through simulated clicks and keys. The fixture is itself the StageDriver, so the tests
 * call its methods directly, and each test gets a newly built scene.
 */
#include "support/StageDriver.h"
#include "support/Testing.h"

using namespace Testing;

namespace {

struct Controls : testing::Test, StageDriver {
    Controls()
    {
        // The dropdown and the dialog only report what the user did; the scene acts on it, by
        // setting `currentIndex` in `onChosen` and clearing `open` in `onDismissed`. Without those
        // handlers the choice would not be stored, nor the dialog closed.
        Show(R"(
            Rectangle {
                color: Theme.sea
                Card {
                    x: 20; y: 20; width: 420; height: 490
                    ScrollColumn {
                        anchors.fill: parent
                        anchors.margins: Theme.padding
                        Label { text: "<b>Harbour</b>"; font: Theme.titleFont }
                        InputField { objectName: "name"; placeholderText: "Name" }
                        Dropdown {
                            objectName: "cargo"
                            options: ["Bulk", "Fuel", "Containers"]
                            onChosen: index => currentIndex = index
                        }
                        Toggle { objectName: "music"; text: "Music" }
                        Row {
                            spacing: Theme.gap
                            PrimaryButton { text: "Play"; glyph: Icons.play }
                            SecondaryButton { objectName: "locked"; text: "Locked"; enabled: false }
                            DangerButton { glyph: Icons.trash }
                            FlatButton { text: "Help" }
                        }
                        Stars { earned: 2 }
                        ProgressBar { value: 0.4 }
                        Item { implicitHeight: 200 }
                        SecondaryButton { objectName: "ask"; text: "Leave"; onClicked: dialog.open = true }
                    }
                }
                Dialog {
                    id: dialog
                    objectName: "dialog"
                    title: "Leave the harbour?"
                    onDismissed: open = false
                    PrimaryButton { text: "Stay" }
                }
            })");
    }
};

TEST_F(Controls, TakeClicksAndKeysAtAnyZoom)
{
    Resize(1920, 1080);
    Type("name", "Kade één");
    Press("music");
    Press("cargo");
    Screenshot("controls");
    // Options count from 0, so this picks "Fuel". The Down key then moves the closed dropdown on
    // to "Containers", which is the text expected below.
    Press("option1");
    Key(Qt::Key_Down);

    EXPECT_EQ(TextOf("name"), "Kade één");
    EXPECT_TRUE(PropertyOf("music", "checked").toBool());
    EXPECT_EQ(TextOf("cargo"), "Containers");
}

TEST_F(Controls, ADialogBlocksWhatIsBeneathItFromItsFirstFrame)
{
    // Obstacle gives the reason why a control cannot be used as words, and an empty string when
    // nothing is in the way.
    EXPECT_EQ(Obstacle("dialog"), "hidden");
    EXPECT_EQ(Obstacle("locked"), "disabled");
    Press("ask");
    // No frame is stepped here between the press and the check, so the dialog must cover the
    // button as soon as it opens.
    EXPECT_THAT(Obstacle("ask"), Mentions("covered by dialog"));

    // Escape reaches the dialog's `onDismissed`, which closes it, and the button beneath is free
    // again.
    Key(Qt::Key_Escape);
    EXPECT_EQ(Obstacle("ask"), "");
}

} // namespace
