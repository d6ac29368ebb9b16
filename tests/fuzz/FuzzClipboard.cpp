// Clipboard text, read as the editor's paste reads it: the bundle's prefix, the record of a custom mission, its packed
// data unpacked into a draft, and the draft loaded into a throw-away model as the editor's check does.

#include "framework/bootstrap/CurrentBundleVersion.h"
#include "framework/util/JsonSerializeExtensions.h"
#include "fuzz/Fuzzing.h"
#include "mission_data/MissionDataService.h"
#include "players/custom_missions/PackedMission.h"
#include "support/HeadlessPort.h"

using namespace Corvane::Framework;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString prefix = "[" + CurrentBundleVersion::OfThisBuild().bundleIdentifier + "]";
    const QString text = Fuzzing::TextOf(data, size);
    if (!text.startsWith(prefix))
        return 0;
    Fuzzing::Refusable([&] {
        const auto record = JsonSerializeExtensions::JsonDeserialize<API::CustomMissionDTO>(text.mid(prefix.size()));
        if (Platform::Required(record.data, "packed mission").objectives.empty())
            return;
        CustomMission draft(std::make_shared<CustomMissionState>());
        draft.State()->createdWithGameVersion = SymanticVersion(record.gameVersion).ToString();
        draft.State()->name = Platform::Required(record.mission, "mission record").displayName;
        Unpack(record.data, draft);
        Testing::HeadlessPort port;
        port.Get<Game::Model::MissionDataService>().Load(draft);
    });
    return 0;
}
