// A mission file of any schema, through loading and one played round. An input that starts with a digit names the
// version of the game that wrote it on its first line; any other is of the current schema.

#include "fuzz/Fuzzing.h"
#include "mission_data/MissionDataService.h"
#include "mission_data/legacy/VersionDispatch.h"
#include "support/Replay.h"

using Corvane::Framework::SymanticVersion;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzzing::Refusable([text = Fuzzing::TextOf(data, size)]() mutable {
        SymanticVersion version = Game::Model::Legacy::FirstCurrentVersion;
        if (!text.isEmpty() && text[0].isDigit()) {
            const qsizetype lineEnd = text.contains(u'\n') ? text.indexOf(u'\n') : text.size();
            version = SymanticVersion(text.first(lineEnd));
            text.remove(0, lineEnd + 1);
        }
        Testing::HeadlessPort port;
        port.Get<Game::Model::MissionDataService>().LoadText(text, version);
        port.BeginPlay();
        Testing::Replay(port, "next");
    });
    return 0;
}
