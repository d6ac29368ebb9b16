// The body of a backend's answer, read as a document and mapped to each kind of record that the game asks for. A
// document that was read is written again, as a request's body would be.

#include "fuzz/Fuzzing.h"
#include "remote_api/endpoints/AccountRecords.h"
#include "remote_api/endpoints/CustomMissionRecords.h"
#include "remote_api/endpoints/SessionRecords.h"
#include "remote_api/jsonapi/DocumentConverter.h"

using namespace Corvane::Framework::API;
using JsonApi::RecordClass;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const RecordClass Answers[] = {RecordClass::Of<LoginDTO>(), RecordClass::Of<UserDTO>(),
        RecordClass::Of<OrganisationDTO>(), RecordClass::Of<OrganisationMembershipDTO>(), RecordClass::Of<ScoreDTO>(),
        RecordClass::Of<CustomMissionDTO>(), RecordClass::Of<CustomMissionPromotionDTO>(),
        RecordClass::Of<PromotedMissionDTO>(), RecordClass::Of<MissionSessionDTO>()};

    const QString body = Fuzzing::TextOf(data, size);
    Fuzzing::Refusable([&] {
        const JsonApi::Document document = JsonApi::DocumentConverter::Read(Platform::ParseJson(body));
        for (const RecordClass& answer : Answers) {
            Fuzzing::Refusable([&] { document.GetMainResource(answer); });
            Fuzzing::Refusable([&] { document.GetMainResources(answer); });
        }
        Platform::PrintJson(JsonApi::DocumentConverter::Write(document), Platform::JsonStyle::Standard);
    });
    return 0;
}
