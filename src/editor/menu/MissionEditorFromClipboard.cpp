/*
 * Carries missions between players as clipboard text: a bracketed bundle identifier followed by a
 * JSON record. Export writes the last saved state of the open draft. Detect watches the clipboard
 * and the canvas and turns the import offer on in the menu; Import then parses the text, checks it
 * and has the editor service store a duplicate. Failures are put into the player's words by
 * ReasonFor, and both outcomes end in OnClickCancel, which withdraws the offer.
 */
#include "editor/menu/MissionEditorFromClipboard.h"

#include "framework/bootstrap/CurrentBundleVersion.h"
#include "framework/bootstrap/SymanticVersion.h"
#include "framework/util/JsonSerializeExtensions.h"
#include "mission_data/file/MissionLimits.h"
#include "platform/json/JsonValue.h"
#include "platform/quick/Desktop.h"
#include "players/custom_missions/PackedMission.h"

#include <QRegularExpression>

namespace Corvane::Framework::Examples {
namespace {

using Platform::Guarded;

/// A mission that fits, but whose copy would not.
class NameOfCopyTooLong : public Platform::Error {
public:
    using Error::Error;
};

// The name and the game version travel beside the packed data. Import reads the name from the
// nested mission record, so that record must be filled here.
API::CustomMissionDTO RecordOf(const CustomMission& mission)
{
    API::CustomMissionDTO record;
    record.id = Platform::ToString(mission.Id());
    record.code = mission.Code();
    record.createdAt = mission.CreatedAt();
    record.data = Pack(mission);
    record.gameVersion = mission.CreatedWithGameVersion().ToString();
    record.mission = std::make_shared<API::MissionDTO>();
    record.mission->id = Platform::ToString(mission.PortalMissionId());
    record.mission->displayName = mission.Name();
    record.mission->firstGameVersion = record.gameVersion;
    return record;
}

/// The first thing that is wrong with the text, in the player's words.
QString ReasonFor(const std::exception& failure)
{
    if (dynamic_cast<const InvalidVersion*>(&failure))
        return "Its game version is not three numbers, such as 2.1.0.";
    // Works on the first line of the message, without a comma at its end, since the patterns below
    // are anchored to the end of the text.
    const QString first = QString::fromUtf8(failure.what()).section(u'\n', 0, 0).remove(QRegularExpression(",$"));
    if (first.startsWith("Error while parsing"))
        return "The text has been cut off or changed.";
    static const QRegularExpression Mismatch(R"(^Expected (.+) but found (.+) in ("[^"]*")$)");
    // For example, Expected number but found string in "rounds" becomes "rounds" holds string
    // where number belongs. The three texts go into one call of arg, so a %1 inside a captured
    // text is not taken for a placeholder.
    if (const QRegularExpressionMatch match = Mismatch.match(first); match.hasMatch())
        return QString("%1 holds %2 where %3 belongs.").arg(match.captured(3), match.captured(2), match.captured(1));
    // Has to follow the pattern above: it would match those longer messages too and take "number
    // but found string" for what was expected.
    static const QRegularExpression Expected(R"(^Expected (.+) in ("[^"]*")$)");
    if (const QRegularExpressionMatch match = Expected.match(first); match.hasMatch())
        return QString("%1 needs %2.").arg(match.captured(2), match.captured(1));
    static const QRegularExpression Missing(R"(^Missing (.+)\.$)");
    if (const QRegularExpressionMatch match = Missing.match(first); match.hasMatch())
        return QString("The text has no %1.").arg(match.captured(1));
    return first.endsWith(u'.') ? first : first + u'.';
}

} // namespace

MissionEditorFromClipboard::MissionEditorFromClipboard(MissionEditorController& controller,
    CustomMissionEditorService& editorService, const DraftCheck& check, MapEditorController& mapEditorController,
    MissionEditorConfirmChoice& confirmChoice, Platform::Clipboard& clipboard, const CurrentBundleVersion& bundle)
    : controller(controller)
    , editorService(editorService)
    , check(check)
    , mapEditorController(mapEditorController)
    , confirmChoice(confirmChoice)
    , clipboard(clipboard)
    , prefix("[" + bundle.bundleIdentifier + "]")
{
    // Reading the clipboard can mean a round trip to another program, which is too slow for every frame.
    subscriptions += clipboard.Changed.Subscribe([this] { Detect(); });
    // Detect ignores the clipboard while another canvas is shown, so a mission copied meanwhile is
    // noticed on the return to the menu.
    subscriptions += mapEditorController.CanvasChangeEvent.Subscribe([this](auto) { Detect(); });
}

void MissionEditorFromClipboard::OnClickSaveToClipboard()
{
    confirmChoice.Enable(
        [this] { controller.Processing()->Try([this] { Export(); }, "The mission could not be exported."); },
        "You are about to save your mission to the clipboard, are you sure?");
}

void MissionEditorFromClipboard::Export()
{
    const CustomMission mission = controller.LastSavedMission();
    clipboard.SetText(prefix + JsonSerializeExtensions::JsonSerialize(RecordOf(mission), true));
    // Compares the state objects and not their contents. A stored draft has a state of its own,
    // which gives true; a draft that was never saved comes back on the working copy's state, which
    // gives false.
    Q_EMIT exported(mission.State() != controller.CurrentEditMission()->State());
}

void MissionEditorFromClipboard::Detect()
{
    if (mapEditorController.CurrentCanvas() == MapEditorController::Canvas::Start
        && clipboard.Text().startsWith(prefix)) {
        // Detect turns the offer on but never off. The player may copy something else while it
        // stands, which is why Import tests the prefix again.
        offersImport = true;
        Q_EMIT changed();
    }
}

void MissionEditorFromClipboard::OnClickCreateMission()
{
    try {
        Import(clipboard.Text());
    } catch (const NameOfCopyTooLong& refused) {
        // Handled apart from other failures because the data is valid here: the message is shown
        // alone, without calling the clipboard invalid.
        Platform::Log::Exception(refused);
        controller.Processing()->ShowErrorPopup(refused.Message());
    } catch (const std::exception& failure) {
        Platform::Log::Exception(failure);
        controller.Processing()->ShowErrorPopup("The data on your clipboard is invalid.\n" + ReasonFor(failure));
    }
    // Reached after success and failure alike, so the same text is not offered a second time.
    OnClickCancel();
}

void MissionEditorFromClipboard::Import(const QString& text)
{
    if (!text.startsWith(prefix))
        throw Platform::Error("The clipboard no longer holds a mission.");
    const QString json = text.mid(prefix.size());
    const auto record = JsonSerializeExtensions::JsonDeserialize<API::CustomMissionDTO>(json);
    Platform::Required(record.data, "packed mission");
    // A mission may have no objectives, but a record that leaves out their list is not one that was exported.
    const Platform::JsonValue tree = Platform::ParseJson(json);
    const Platform::JsonValue* packed = tree.Find(u"data");
    const Platform::JsonValue* objectives = packed ? packed->Find(u"objectives") : nullptr;
    // A record without data, without the list or with null for it is refused here, while an empty
    // list passes.
    if (!objectives || objectives->IsNull())
        throw Platform::Error("The text has no list of objectives.");
    using Game::Model::MissionLimits::LongestText;
    // Were the limit 30 and the suffix 7 characters, a name of 23 would pass and one of 24 be
    // refused here. A name of 31 is too long even without the suffix, so it skips this message,
    // which blames the copy.
    if (const qsizetype name = record.mission ? record.mission->displayName.size() : 0;
        name <= LongestText && name + CopySuffix.size() > LongestText)
        throw NameOfCopyTooLong(
            QString("The mission on your clipboard cannot be pasted: with \"%1\" added, its name has "
                    "%2 characters, more than %3. Shorten its name and copy it again.")
                .arg(CopySuffix)
                .arg(name + CopySuffix.size())
                .arg(LongestText));
    editorService.Duplicate(record, check);
    // The new draft went to the store and not to the menu, so the list is read again. A refused
    // import throws before this.
    controller.InitializeMapsView();
}

void MissionEditorFromClipboard::OnClickCancel()
{
    Guarded([this] {
        // Whatever the player has copied since is theirs.
        if (clipboard.Text().startsWith(prefix))
            clipboard.SetText({});
        // Clearing the clipboard first matters: a Detect that follows finds no prefix and leaves
        // the offer off.
        offersImport = false;
        Q_EMIT changed();
    });
}

} // namespace Corvane::Framework::Examples
