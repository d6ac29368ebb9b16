/*
 * Checks small widgets one by one: keyboard handling in a form, the scroll handle's size, a
 * button's glyph colours and a card's look while it fades. Each test builds its own StageDriver,
 * shows a short QML scene and reads the result from properties, from keyboard focus or from pixels
 * of the window.
 */
#include "platform/Device.h"
#include "support/StageDriver.h"
#include "support/Testing.h"

#include <QQuickItem>
#include <QQuickWindow>

using namespace Testing;

namespace {

// The hidden field must be skipped by the keyboard, "save" is enabled only while "code" has text,
// and "outside" lies beyond the form. `submitted` counts the clicks on "save", including those the
// form makes for the Enter key.
constexpr auto Form = R"(Column {
    Column {
        objectName: "form"
        property int submitted: 0
        InputForm { initialySelected: name; submitButton: save }
        InputField { id: name; objectName: "name" }
        InputField { visible: false }
        Dropdown { objectName: "size"; options: ["S", "M"]; currentIndex: 0; onChosen: index => currentIndex = index }
        InputField { id: code; objectName: "code" }
        PrimaryButton { id: save; objectName: "save"; text: "Save"; enabled: code.text !== ""; onClicked: ++parent.submitted }
    }
    InputField { objectName: "outside" }
})";

// The window must have a focused item when this is called. An item without an object name gives an
// empty string.
QString Focused(StageDriver& driver)
{
    return driver.stage.Window().activeFocusItem()->objectName();
}

TEST(InputForm, TheKeyboardWalksItsControlsAndStaysInside)
{
    StageDriver driver;
    driver.Show(Form);
    EXPECT_EQ(Focused(driver), "name");

    // Up on the first control stays there. Down passes over the hidden field to "size", whose list
    // then keeps the next Down for itself. Tab goes to "code", and a second Tab stays because
    // "save" is disabled while "code" is empty. Backtab returns to "size".
    const std::pair<Qt::Key, const char*> walk[] = {{Qt::Key_Up, "name"}, {Qt::Key_Down, "size"},
        {Qt::Key_Down, "size"}, {Qt::Key_Tab, "code"}, {Qt::Key_Tab, "code"}, {Qt::Key_Backtab, "size"}};
    for (const auto& [key, focused] : walk) {
        driver.Key(key);
        EXPECT_EQ(Focused(driver), focused);
    }
    EXPECT_EQ(driver.PropertyOf("size", "open"), true);
    EXPECT_EQ(driver.TextOf("size"), "S") << "A key only moves through the open list.";
    // Down moves to "M" in the open list, and only Return makes it the choice.
    driver.Key(Qt::Key_Down);
    driver.Key(Qt::Key_Return);
    EXPECT_EQ(driver.PropertyOf("size", "open"), false);
    EXPECT_EQ(driver.TextOf("size"), "M");

    QQuickItem& form = driver.Find("form");
    // Showing the form again puts the focus back on its initial control, although "size" had it
    // before.
    form.setVisible(false);
    form.setVisible(true);
    driver.Step();
    EXPECT_EQ(Focused(driver), "name");
}

TEST(InputForm, EnterSubmitsOnlyFromInsideAndOnlyWhenTheButtonAllows)
{
    StageDriver driver;
    driver.Show(Form);
    // Neither Return may submit: at the first "code" is empty and so "save" is disabled, and at
    // the second the button is enabled but the focus is outside.
    driver.Key(Qt::Key_Return);
    driver.Type("code", "x");
    driver.Press("outside");
    driver.Key(Qt::Key_Return);
    EXPECT_EQ(driver.PropertyOf("form", "submitted"), 0);

    // With text in "code", Return submits from any field of the form, here from "name", without
    // the button having focus.
    driver.Press("name");
    driver.Key(Qt::Key_Return);
    EXPECT_EQ(driver.PropertyOf("form", "submitted"), 1);
}

TEST(InputForm, DoesNotCallUpAnOnScreenKeyboard)
{
    StageDriver driver;
    // The device must be bound before Show, since the form chooses its first focus when it
    // appears. Focusing a text field would raise the on-screen keyboard.
    driver.services.BindInstance(std::make_shared<Platform::Device>(Platform::Device{.hasOnScreenKeyboard = true}));
    driver.Show(Form);
    EXPECT_NE(Focused(driver), "name");
}

TEST(MissionSelectionScrollRect, TheHandleShowsTheShareInView)
{
    StageDriver driver;
    driver.Show(R"(Item { MissionSelectionScrollRect {
        width: 300; height: 100; spacing: 0; model: 9; delegate: Item { width: 100 }
    } })");
    // Nine items of width 100 without spacing make 900, of which 300 are in view: 300 / 900 = 1/3.
    EXPECT_NEAR(driver.PropertyOf("scrollBar", "size").toDouble(), 1.0 / 3, 1e-6);
}

TEST(FontAwesomeButton, TheGlyphFollowsThePointerOnlyWhileEnabled)
{
    StageDriver driver;
    driver.Show(R"(Item { FontAwesomeButton { objectName: "button"; glyph: Icons.trash } })");
    QQuickItem& button = driver.Find("button");
    // Compares the glyph's actual colour with the button's own property of the given name, so the
    // test does not depend on the theme's values.
    const auto shows = [&](const char* color) {
        return button.property("contentItem").value<QQuickItem*>()->property("color") == button.property(color);
    };

    driver.MouseMove({20, 20});
    EXPECT_TRUE(shows("highlightColor"));
    driver.MouseDown({20, 20});
    EXPECT_TRUE(shows("pressedColor"));
    driver.MouseUp({20, 20});
    // The glyph is back to normal after the release, although the pointer is still over the
    // button.
    EXPECT_TRUE(shows("normalColor"));

    button.setEnabled(false);
    driver.MouseMove({22, 22});
    EXPECT_TRUE(shows("disabledColor"));
    // The pointer leaves before the button is enabled again, so no hover is left to colour the
    // glyph.
    driver.MouseMove({200, 200});
    button.setEnabled(true);
    EXPECT_TRUE(shows("normalColor"));
}

TEST(Card, LooksTheSameWhileAnythingThatHoldsItFades)
{
    // Beside the card, a plain panel of its colour, corners and shadow, which has nothing laid inside it.
    StageDriver driver;
    driver.Show(R"(Rectangle {
        color: "black"
        Item {
            objectName: "fading"
            Item {
                objectName: "holder"
                Card { objectName: "card"; width: 100; height: 100 }
            }
            Item {
                x: 200
                Rectangle { y: 4; width: 100; height: 100; color: Theme.shadow; radius: Theme.cardRadius }
                Rectangle { width: 100; height: 100; color: Theme.card; radius: Theme.cardRadius }
            }
        }
        Item { objectName: "elsewhere"; opacity: 0.5 }
    })");
    QQuickItem& fading = driver.Find("fading");
    QQuickItem& holder = driver.Find("holder");
    // The plain panel starts at x = 200, so (250, 50) on it corresponds to (50, 50) on the card,
    // and likewise at height 30. The step lets a change of opacity reach the screen before the
    // grab.
    const auto looksAlike = [&] {
        driver.Step();
        const QImage shown = driver.stage.Window().grabWindow();
        return shown.pixel(50, 50) == shown.pixel(250, 50) && shown.pixel(50, 30) == shown.pixel(250, 30);
    };
    // Relies on the card's last child being the one with the `drawn` property, so adding a child
    // after it in Card would break this.
    const auto isDrawn = [&] { return driver.Find("card").childItems().last()->property("drawn").toBool(); };

    EXPECT_TRUE(looksAlike());
    EXPECT_TRUE(isDrawn());
    // The inner layer may be drawn only at full opacity: 0.99 must already turn it off, and 1.0
    // must bring it back.
    for (const double opacity : {0.5, 0.99, 1.0}) {
        fading.setOpacity(opacity);
        EXPECT_TRUE(looksAlike()) << opacity;
        EXPECT_EQ(isDrawn(), opacity == 1) << opacity;
    }

    // Here no opacity changes, only the parent of the card's holder. The card must therefore
    // follow changes in its chain of ancestors as well as in their opacity.
    holder.setParentItem(&driver.Find("elsewhere"));
    EXPECT_FALSE(isDrawn());
    holder.setParentItem(&fading);
    EXPECT_TRUE(isDrawn());
}

} // namespace
