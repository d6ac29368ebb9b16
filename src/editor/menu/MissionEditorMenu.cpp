/*
 * Backs the draft menu: it shows missions as rows and runs what the player does with them.
 * Publishing, trashing and duplicating go through Ask, which runs the action once the player
 * confirms, while new, edit and close are raised as events for others to handle. Fetching and
 * publishing are answered later, so their callbacks are bound to the menu's lifetime and look
 * again at the room or the rows as they are by then. Row changes are made on a copy of the list,
 * which then replaces the old one.
 */
#include "editor/menu/MissionEditorMenu.h"

#include "framework/util/SpriteCache.h"

#include <QDateTime>
#include <QLocale>

namespace Corvane::Framework::Examples {

using Platform::Guarded;

namespace {

const QString NoRoom = "You have hit the storage limit of 25 drafts. Trash a mission draft and try again.";

} // namespace

QString MissionEditorDraftItem::Date() const
{
    // The default locale is only the game's number format.
    const auto sinceEpoch = std::chrono::floor<std::chrono::seconds>(mission.CreatedAt().time_since_epoch());
    // The time is converted to the local zone before the date is taken: a draft made at 23:30 UTC
    // bears the next day's date in a zone one hour ahead.
    return QLocale::system().toString(QDateTime::fromSecsSinceEpoch(sinceEpoch.count()).date(), QLocale::LongFormat);
}

QUrl MissionEditorDraftItem::Picture() const
{
    // A mission whose icon is not found gets an empty URL instead of an error.
    return MissionIconPool::Instance().GetIcon(mission.IconPath()).value_or(QUrl());
}

MissionEditorMenu::MissionEditorMenu(CustomMissionEditorService& editorService, const DraftStore& store,
    MissionEditorConfirmChoice& confirmChoice, const DraftCheck& check)
    : editorService(editorService)
    , store(store)
    , confirmChoice(confirmChoice)
    , check(check)
{
}

void MissionEditorMenu::Initialize(const std::vector<CustomMission>& drafts)
{
    std::vector<MissionEditorDraftItem> items;
    for (const CustomMission& draft : drafts)
        items.push_back({draft});
    rows.Set(std::move(items));
}

void MissionEditorMenu::OnClickNewMission()
{
    Guarded([this] {
        if (CheckForRoom())
            NewMission.Raise(editorService.New(false, "New Mission", CustomMission::DefaultIconPath));
    });
}

void MissionEditorMenu::OnClickFetchFromServer()
{
    Guarded([this] {
        if (!CheckForRoom())
            return;
        processing.Enable();
        // Another draft may have taken the last place while the answer was on its way. The check of the mission
        // needs nothing of the scene, which may be gone by then.
        const auto checkOnArrival = [this, menu = lifetime.Watch(), check = check](const CustomMission& draft) {
            // The expiry test must come first, because HasRoom uses this object, which may be
            // gone. The captured check is a copy of its own and can run even then.
            if (!menu.expired() && !HasRoom())
                throw Platform::Error(NoRoom);
            check(draft);
        };
        // The code field is cleared on success alone, so a mistyped code stays there to be
        // corrected. The failure handler keeps the code as it was asked for, since the field may
        // have changed before the answer arrives.
        editorService.LoadFromWeb(code, checkOnArrival)
            .For(lifetime)
            .Then([this](const CustomMission& draft) {
                AddRow(draft);
                code.clear();
                Q_EMIT codeChanged();
                processing.Disable();
            })
            .Catch([this, asked = code](
                       const std::exception& failure) { processing.ShowErrorPopup(FetchFailure(asked, failure)); })
            .Done();
    });
}

QString MissionEditorMenu::FetchFailure(const QString& code, const std::exception& failure) const
{
    // The room is looked at anew, not read from the failure, so a full store is named before any
    // other cause.
    if (!HasRoom())
        return NoRoom;
    // Length serves here to word a failure that has already happened: a code such as AB12, with
    // four characters, gets this answer and not "not found".
    if (code.size() != CodeLength)
        return "Custom mission code is not 6 characters long.";
    if (const auto* cause = dynamic_cast<const std::nested_exception*>(&failure)) {
        try {
            // Throwing the nested exception again is how its type is found out. An unfit mission
            // is reported with its own reason; for other causes the outer exception decides below.
            cause->rethrow_nested();
        } catch (const Game::Model::UnfitMission& unfit) {
            return "The mission with code " + code + " cannot be opened. " + unfit.Message();
        } catch (...) {
            // Any other cause is answered as before.
        }
    }
    if (dynamic_cast<const CustomMissionNotFoundException*>(&failure))
        return "Custom mission with code " + code + " not found.";
    return "An unknown error occurred";
}

void MissionEditorMenu::OnClickCloseEditor()
{
    confirmChoice.Enable([this] { CloseEditor.Raise(); }, "You are about to close the editor.");
}

void MissionEditorMenu::OnClickEdit(int row)
{
    // Passes a handle of its own and not a reference into the rows, which would dangle if a
    // listener refilled the list. A row out of range makes at throw.
    Guarded([&] { EditMission.Raise(CustomMission(rows.Values().at(row).mission)); });
}

void MissionEditorMenu::OnClickPublish(int row)
{
    Ask("You are about to publish this mission to the server. Published missions cannot be edited.",
        &MissionEditorMenu::Publish, row);
}

void MissionEditorMenu::OnClickTrash(int row)
{
    Ask("You are about to trash this mission. This cannot be undone.", &MissionEditorMenu::Trash, row);
}

void MissionEditorMenu::OnClickDuplicate(int row)
{
    // Room is checked before the question, so the player is not asked to confirm something that
    // would be refused.
    if (CheckForRoom())
        Ask("You are about to duplicate this mission.", &MissionEditorMenu::Duplicate, row);
}

bool MissionEditorMenu::CheckForRoom()
{
    if (HasRoom())
        return true;
    processing.ShowErrorPopup(NoRoom);
    return false;
}

void MissionEditorMenu::Ask(const QString& question, DraftAction action, int row)
{
    Guarded([&] {
        // The draft is captured when the question is asked. A row number could point at another
        // draft by the time of the answer, because late answers from the server change the list.
        const auto act = [this, action, draft = rows.Values().at(row).mission] {
            processing.Try([&] { (this->*action)(draft); }, "Your drafts could not be changed.");
        };
        confirmChoice.Enable(act, question);
    });
}

void MissionEditorMenu::Publish(const CustomMission& draft)
{
    // A draft stored before the editor knew better must not spread.
    if (!processing.Try([&] { check(draft); }, "The mission cannot be published."))
        return;
    processing.Enable();
    // The draft's id is captured and its row searched for on arrival, because rows may have been
    // added or removed since.
    editorService.Publish(draft)
        .For(lifetime)
        .Then([this, draftId = draft.Id()](const CustomMission& published) {
            std::vector<MissionEditorDraftItem> items = rows.Values();
            const auto row = std::ranges::find(items, draftId, [](const auto& item) { return item.mission.Id(); });
            // Replacing the row is right when the draft has left the store. If it is still stored,
            // its row stays and the published mission gets one of its own, so both remain within
            // reach.
            if (row == items.end() || store.Find(draftId))
                items.push_back({published}); // The draft was trashed or changed while the answer was on its way.
            else
                row->mission = published;
            rows.Set(std::move(items));
            processing.Disable();
            publishingSuccessful.Enable(published.Code().value_or(QString()));
        })
        .Catch([this](const std::exception&) { processing.ShowErrorPopup("An unkown error occurred."); })
        .Done();
}

void MissionEditorMenu::Trash(const CustomMission& draft)
{
    // Trashing comes before the row is removed: if it throws, the row stays, and Ask reports the
    // failure.
    editorService.Trash(draft);
    std::vector<MissionEditorDraftItem> items = rows.Values();
    std::erase_if(items, [&](const auto& item) { return item.mission.Id() == draft.Id(); });
    rows.Set(std::move(items));
}

void MissionEditorMenu::Duplicate(const CustomMission& draft)
{
    // The copy holds the stored text as it is; only its longer name may be more than a mission holds.
    AddRow(editorService.Duplicate(draft, [](const CustomMission& copy) {
        using Game::Model::MissionLimits::LongestText;
        // Tested ahead of the general name check to give advice that fits: the draft's name needs
        // shortening, not the copy's. Either exception leaves the menu without a new row.
        if (copy.Name().size() > LongestText)
            throw Game::Model::UnfitMission(QString("With \"%1\" added, the name of the copy has %2 characters, more "
                                                    "than %3. Shorten the name of the draft and duplicate it again.")
                                                .arg(CopySuffix)
                                                .arg(copy.Name().size())
                                                .arg(LongestText));
        Game::Model::CheckMissionName(copy);
    }));
}

void MissionEditorMenu::AddRow(const CustomMission& draft)
{
    // The new row goes to the end, whatever the order of the others.
    std::vector<MissionEditorDraftItem> items = rows.Values();
    items.push_back({draft});
    rows.Set(std::move(items));
}

} // namespace Corvane::Framework::Examples
