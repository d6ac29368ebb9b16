/*
 * Checks that localised labels, buttons and pictures show the right text for the current language,
 * and what they show when no service is there. BindServices puts a translation service into a
 * container and adds test texts, Choose switches the language, and Run evaluates a script on a
 * control in the scene. The services must be bound before the controls look for them, so tests
 * bind them ahead of Show or in the callback passed to it.
 */
#include "framework/localisation/ILocalisationService.h"
#include "framework/localisation/LocalisationDTO.h"
#include "framework/localisation/LoremIpsum.h"
#include "support/StageDriver.h"
#include "support/Testing.h"

#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>

using namespace Corvane::Framework;
using namespace Testing;

namespace {

/// The shipped languages, with a few keys of our own.
struct Localised : testing::Test {
    // The container is a parameter because the services can go into the stage's own container or
    // into that of a single scene.
    void BindServices(Platform::Container& container)
    {
        stage.BindTranslations(container);
        localisation = &container.Resolve<ILocalisationService>();
        const API::LocalisationDTO texts{{
            {"Ships",
                {{"en", "<b>{name}</b> has {count, plural, one {# ship} other {# ships}}"},
                    {"nl", "<b>{name}</b> heeft {count, plural, one {# schip} other {# schepen}}"}}},
            {"Sail", {{"en", "Sail"}, {"nl", "Varen"}}},
        }};
        // The texts are imported under "Test", which is why the scenes ask for "Test.Ships" and
        // "Test.Sail".
        localisation->JsonImport(texts, true, "Test", true);
    }

    void Choose(const QString& language)
    {
        // Uses the pointer that BindServices sets, so BindServices must have run first.
        localisation->SetCurrentLanguage(localisation->GetLanguageByIdentifier(language));
    }

    QVariant Run(const QString& control, const QString& script)
    {
        // The script runs in the item's own QML context with the item as its scope, so it can use
        // ids from the scene and the item's properties without a prefix, as in `ships = 3`.
        QQuickItem& item = stage.Find(control);
        QQmlExpression expression(qmlContext(&item), &item, script);
        const QVariant result = expression.evaluate();
        // A script error fails the test here, with QML's message, rather than passing as an empty
        // result.
        EXPECT_FALSE(expression.hasError()) << qPrintable(expression.error().toString());
        return result;
    }

    // Not owned: it points to the service in the container given to BindServices, and is null
    // until then.
    ILocalisationService* localisation = nullptr;
    StageDriver stage;
};

TEST_F(Localised, LabelsButtonsAndPicturesFollowTheLanguage)
{
    BindServices(stage.services);
    // "plain" gets its parameters through a binding to `port.ships`, while "rich" gets them from a
    // call, so both ways are covered.
    stage.Show(R"(Column {
        id: port
        objectName: "port"
        property int ships: 1
        LocalizedText { objectName: "plain"; key: "Test.Ships"; parameters: ({ name: "Ada", count: port.ships }) }
        LocalizedRichText { objectName: "rich"; key: "Test.Ships" }
        PrimaryButton { objectName: "button"; key: "Test.Sail" }
        LocalizedImage { objectName: "flag"; key: "Language.Flag"; width: 60; height: 40 }
        RichLabel { markup: "<#F44336>\uf005\uf13d</color> <i>a</i>   b\n<indent=15>c</indent> <link=id_1>d</link>" }
    })");
    Run("rich", "applyParameters({ name: '<img src=x><i>', count: 2 })");
    // A count of 1 selects the `one` form, and "#" is replaced by the number.
    EXPECT_EQ(stage.TextOf("plain"), "<b>Ada</b> has 1 ship");
    EXPECT_EQ(stage.TextOf("button"), "Sail");

    Choose("nl");
    EXPECT_EQ(stage.TextOf("plain"), "<b>Ada</b> heeft 1 schip");
    // Tags in a parameter are escaped, while the tags of the translation itself remain. The
    // parameters were applied before the language changed, so the label must have kept them.
    EXPECT_EQ(stage.TextOf("rich"), "<b>&lt;img src=x&gt;&lt;i&gt;</b> heeft 2 schepen");
    EXPECT_EQ(stage.TextOf("button"), "Varen");
    EXPECT_EQ(stage.PropertyOf("flag", "source").toUrl(), Platform::Resources().Picture("Flags/nl"));

    // Changing the property re-evaluates the binding, and the label formats its text again without
    // a call.
    Run("port", "ships = 3");
    EXPECT_EQ(stage.TextOf("plain"), "<b>Ada</b> heeft 3 schepen");
    stage.Screenshot("localised");

    // The language changes once more after the scenes are gone. A control that was still
    // subscribed would be called after its destruction.
    stage.scenes.UnloadAll();
    Choose("en");
}

TEST_F(Localised, WithoutAServiceAPlainLabelSaysSoAndARichOneKeepsItsText)
{
    stage.Show(R"(Column {
        LocalizedText { objectName: "plain"; key: "Test.Sail" }
        LocalizedRichText { objectName: "rich"; key: "Test.Sail"; markup: "draft" }
    })");
    // BindServices is not called in this test, so the labels find no service.
    EXPECT_EQ(stage.TextOf("plain"), "No Language set.");
    EXPECT_EQ(stage.TextOf("rich"), "draft");
    Run("plain", "applyParameters({})");
    EXPECT_THAT(TakeLogged(), ElementsAre("Cannot apply parameters: LocalisationService is null."));
}

TEST_F(Localised, APreviewUsesTheServiceThatItIsGiven)
{
    // The services are bound in the container of this scene alone, not in the stage's as in the
    // other tests.
    stage.Show(R"(LocalizedText {
        id: label
        objectName: "plain"
        key: "Test.Sail"
        property TranslationSource own: TranslationSource {}
        property TextConverterUtility kind: TextConverterUtility { target: label }
    })",
        [this](Platform::SceneContext& scene) { BindServices(scene.container); });
    Run("plain", "internalSetExplicit(own)");
    EXPECT_EQ(stage.TextOf("plain"), "Sail");
    EXPECT_THAT(TakeLogged(), ElementsAre("Do not invoke this method in playmode."));
    EXPECT_EQ(Run("plain", "kind.textComponentLocalized === label && !kind.hasRichTextComponent"), true);
}

TEST_F(Localised, FillerStandsInUntilAKeyIsSet)
{
    BindServices(stage.services);
    stage.Show(R"(LocalizedText {
        objectName: "plain"; key: "Test.Ships"; placeHolderText { enabled: true; maxLength: 20 }
    })");
    // The filler takes precedence over the key in the declaration and is cut at exactly 20
    // characters, even in the middle of a word. Assigning a key at run time replaces it.
    EXPECT_EQ(stage.TextOf("plain"), "Lorem ipsum dolor si");
    Run("plain", "key = 'Test.Sail'");
    EXPECT_EQ(stage.TextOf("plain"), "Sail");

    // Pins the length and paragraph breaks of the full filler, so an accidental edit of that text
    // is noticed.
    EXPECT_EQ(LoremIpsum::Get().size(), 7174);
    EXPECT_EQ(LoremIpsum::Get().count("\n\n"), 9);
}

} // namespace
