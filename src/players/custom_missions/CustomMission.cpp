/*
 * Implements missions and objectives made in the editor as handles over shared records, and
 * decides which changes a record still takes. Setters check the state of the mission first and
 * only then change the record. The mission text is kept compressed and is unpacked on demand.
 * Publish ends the draft stage, and DeleteData opens a published mission for content again.
 */
#include "players/custom_missions/CustomMission.h"

#include "framework/util/GZipExtensions.h"

namespace Corvane::Framework {
namespace {

// Base64 consists of ASCII characters only, so the conversion to and from Latin-1 loses nothing.
QString Zip(const QString& text)
{
    return QString::fromLatin1(GZipExtensions::GZip(text).toBase64());
}

QString Unzip(const QString& stored)
{
    // Without this option Qt skips invalid characters and decodes the rest, so damage would show
    // up later or not at all.
    const auto bytes = QByteArray::fromBase64Encoding(stored.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes)
        throw Platform::Error("The stored mission data is not valid Base64.");
    return GZipExtensions::GUnzip(*bytes);
}

Platform::Error NotADraft(const char* action)
{
    return Platform::Error(QString("Cannot %1 if not a local draft version.").arg(action));
}

} // namespace

// The link to a mission stays empty, so SetNumber and SetName throw until there is one. The first
// values are therefore written straight to the record.
CustomObjective::CustomObjective(const Guid& id, std::optional<QString> name, int number)
    : BaseObjective(std::make_shared<CustomObjectiveState>())
{
    state->id = id;
    state->name = std::move(name);
    state->number = number;
}

void CustomObjective::SetNumber(int number)
{
    RequireShownInEditor("number");
    BaseObjective::SetNumber(number);
}

void CustomObjective::SetName(const std::optional<QString>& name)
{
    RequireShownInEditor("name");
    BaseObjective::SetName(name);
}

void CustomObjective::RequireShownInEditor(const char* what) const
{
    // The link is weak, so an objective whose mission is gone is refused like one that never had
    // any.
    const auto mission = state->mission.lock();
    if (!mission || !mission->showInEditor)
        throw Platform::Error(QString("Cannot modify a non local custom mission objective %1.").arg(what));
}

std::optional<CustomMission> CustomMissionPromotion::CustomMission() const
{
    return Framework::CustomMission::Map(state->customMission.lock());
}

Stars CustomMission::Stars() const
{
    return {state->oneStarScore, state->twoStarScore, state->threeStarScore};
}

bool CustomMission::IsCompatibleWithVersion(const SymanticVersion& version) const
{
    const SymanticVersion created = CreatedWithGameVersion();
    // Pairs compare the major number first and the minor only on a tie. A mission made with 2.3.9
    // can be played by 2.3.0 and 3.0.0, but not by 2.2.9.
    return std::pair(version.Major(), version.Minor()) >= std::pair(created.Major(), created.Minor());
}

std::optional<QString> CustomMission::Data() const
{
    if (!state->data)
        return std::nullopt;
    // Handles can share a record, so the cache is checked against the stored text and not merely
    // for being filled. If Unzip throws, the previous pair stays whole.
    if (cachedUnzippedData.stored != *state->data)
        cachedUnzippedData = {*state->data, Unzip(*state->data)};
    return cachedUnzippedData.text;
}

void CustomMission::SetData(const std::optional<QString>& data)
{
    RequireOpenForContent("modify data");
    // Clearing what is already empty raises no event; setting the same text again does.
    if (!state->data && !data)
        return;
    state->data = data ? std::optional(Zip(*data)) : std::nullopt;
    EventAggregator::Publish(AggregateEvents::MissionDataChangedEvent(Id()));
}

void CustomMission::DeleteData()
{
    // Both go together: with the fetch time still set, RequireOpenForContent would keep a
    // published mission closed to a new download.
    state->data.reset();
    state->dataFetchedAt.reset();
}

void CustomMission::AddObjective(const CustomObjective& objective)
{
    RequireOpenForContent("add objective");
    LinkObjective(objective.State());
}

void CustomMission::RemoveObjective(const CustomObjective& objective)
{
    RequireOpenForContent("remove objective");
    UnlinkObjective(objective.State());
}

void CustomMission::SetName(const std::optional<QString>& name)
{
    if (IsPublished())
        throw NotADraft("modify name");
    BaseMission::SetName(name);
}

void CustomMission::SetScene(const std::optional<QString>& scene)
{
    RequireOpenForContent("modify scene");
    BaseMission::SetScene(scene);
}

void CustomMission::SetIconPath(const std::optional<QString>& path)
{
    RequireOpenForContent("modify icon path");
    BaseMission::SetIconPath(path);
}

void CustomMission::SetScoresForStars(int one, int two, int three)
{
    RequireOpenForContent("set scores");
    BaseMission::SetScoresForStars(one, two, three);
}

void CustomMission::Publish(const QString& code, const Guid& portalMissionId)
{
    if (IsPublished())
        throw NotADraft("publish");
    state->code = code;
    state->portalMissionId = portalMissionId;
}

void CustomMission::RequireOpenForContent(const char* action) const
{
    // A draft passes whatever its fetch time. A published mission is closed once that time is set,
    // so whoever fills one must set it last.
    if (IsPublished() && IsDataFetched())
        throw NotADraft(action);
}

} // namespace Corvane::Framework
