#include "framework/util/JsonSerializeExtensions.h"
#include "remote_api/endpoints/CustomMissionRecords.h"
#include "remote_api/jsonapi/DocumentBuilder.h"
#include "remote_api/jsonapi/DocumentConverter.h"
#include "remote_api/jsonapi/WireFields.h"
#include "support/Testing.h"

using namespace Testing;
using JsonApi::Document;
using JsonApi::DocumentBuilder;
using JsonApi::JsonApiObject;
namespace API = Corvane::Framework::API;

namespace {

/// The tests write ' for ".
Document Read(QString json)
{
    return JsonSerializeExtensions::JsonDeserialize<Document>(json.replace('\'', '"'));
}

QString Text(const Platform::JsonValue& json)
{
    return PrintJson(json, Platform::JsonStyle::Standard).replace('"', '\'');
}

QString Write(const Document& document)
{
    return Text(Platform::ToJson(document));
}

struct Ship : JsonApiObject {
    using JsonApiObject::JsonApiObject;

    std::optional<QString> name;
    int crew = 0;
    double draught = 0;
    std::shared_ptr<Ship> tug;
    JsonApi::Records<Ship> lifeboats;

    static void Describe(Platform::Record<Ship>& record)
    {
        JsonApi::WireFields(record)
            .Field("name", &Ship::name)
            .Field("crew", &Ship::crew)
            .Field("draught", &Ship::draught)
            .Field("tug", &Ship::tug)
            .Field("lifeboats", &Ship::lifeboats)
            .Inherit<JsonApiObject>();
    }
};

std::shared_ptr<Ship> ReadShip(const QString& members, const QString& included = {})
{
    return Read("{'data':{'type':'ship','id':'1'," + members + "},'included':[" + included + "]}")
        .GetMainResource<Ship>();
}

TEST(Document, EveryMemberSurvivesReadingAndIsWrittenInOrder)
{
    const QString json = "{'jsonapi':{'version':'1.0'},'links':{'self':'/a','prev':{'href':'/b','meta':{'n':1}}},"
                         "'data':[{'type':'t','id':'1','meta':{},'attributes':{'z':7.0,'a':[null,{'$id':4294967296}]},"
                         "'relationships':{'none':{'data':null},'empty':{'data':[]},"
                         "'one':{'links':{'related':'/c'},'data':{'type':'u','id':'2'},'meta':{}}},'links':{}}],"
                         "'errors':[{'id':'e','links':{},'status':'400','code':'c','title':'t','detail':'d',"
                         "'source':{'parameter':'p','pointer':'/data'},'meta':{}}],"
                         "'included':[{'type':'','id':'2'}],'meta':{'b':true}}";
    const Document document = Read(json);
    EXPECT_EQ(Write(document), json);
    EXPECT_EQ(document.links->Previous()->ToString(), "href: </b>, meta: <JsonApi.Meta>");
    EXPECT_EQ(document.errors->front().ToString(), "e\n400\nc\nt\nd\np/data\n");
    EXPECT_EQ(FailureOf([&] { document.data->Resource(); }), "Do not access resource of the incorrect type.");
}

TEST(Document, AMisfitIsLeftOutOrSpoilsTheWhole)
{
    const std::pair<QString, QString> leftOut[] = {
        {"{'data':null,'errors':null}", "{}"},
        {"{'data':{'type':'t'}}", "{}"},
        {"{'meta':[],'jsonapi':1,'included':[3],'errors':[]}", "{'errors':[]}"},
        {"{'links':{'next':null},'errors':[{'status':null}]}", "{'links':{},'errors':[{}]}"},
    };
    for (const auto& [json, kept] : leftOut)
        EXPECT_EQ(Write(Read(json)), kept);

    const std::pair<QString, QString> spoiled[] = {
        {"[]", "Expected a dictionary."},
        {"{'data':'text'}", "Data is not of correct type."},
        {"{'data':[{'type':'t'}]}", "Missing id"},
        {"{'data':{'type':'t','id':1}}", "Expected a text"},
        {"{'data':{'type':'','id':'1'}}", "Type is mandatory in resource identifier object."},
        {"{'included':[{'relationships':{'r':{'data':1}}}]}", "Data of wrong type: expected dictionary or list."},
        {"{'links':{'self':{}}}", "Missing href"},
        {"{'errors':[{'detail':null}]}", "Expected a text"},
    };
    for (const auto& entry : spoiled)
        EXPECT_THAT(FailureOf([&] { Read(entry.first); }), Mentions(entry.second));
}

TEST(Document, TellsIdentifiersFromResources)
{
    EXPECT_TRUE(Read("{'data':[{'type':'t','id':'1'}]}").data->IsIdentifier());
    EXPECT_TRUE(Read("{'data':[{'type':'t','id':'1'},{'type':'t','id':'2','attributes':{}}]}").data->IsResource());
    EXPECT_TRUE(Read("{'data':[]}").data->IsResource());
}

TEST(Document, ValuesAreReadAsWhatTheyStandFor)
{
    using namespace JsonApi::SerializationHelpers;
    for (const QString text : {"6F9619FF-8B86-D011-B42D-00C04FD430C8", " 6f9619ff8b86d011b42d00c04fd430c8 ",
             "{0x6f9619ff,0x8b86,0xd011,{0xb4,0x2d,0x0,0xc0,0x4f,0xd4,0x30,0xc8}}"})
        EXPECT_EQ(Platform::ToString(ToGuid(text)), "6f9619ff-8b86-d011-b42d-00c04fd430c8");
    EXPECT_FALSE(TryParseGuid("6f9619ff"));
    EXPECT_EQ(Platform::ToString(ToDateTime(QString("2021-03-04T06:06:07+01:00"))), "2021-03-04T05:06:07.000000Z");
    EXPECT_EQ(ToInt32(7), 7);
    EXPECT_THROW(ToInt32(std::int64_t(1) << 32), Platform::Error);
}

TEST(Mapping, RecordsBecomeAttributesRelationshipsAndIncludedResources)
{
    Ship ship("1", "ship");
    EXPECT_EQ(Write(DocumentBuilder().SetPrimaryData(ship, true).Build()),
        "{'data':{'type':'ship','id':'1','attributes':{'name':null,'crew':0,'draught':0.0,'tug':null},"
        "'relationships':{}}}");
    EXPECT_EQ(Write(DocumentBuilder().SetPrimaryData(JsonApiObject("bare"), true).Build()), "{'data':{'type':'bare'}}");
    EXPECT_EQ(FailureOf([] { DocumentBuilder().SetPrimaryData(Ship(), false); }),
        "Type is mandatory in resource identifier object.");

    ship.tug = std::make_shared<Ship>("2", "ship");
    ship.lifeboats = {std::make_shared<Ship>("3", "boat"), ship.tug};
    EXPECT_EQ(Write(DocumentBuilder().SetPrimaryData(ship, false).Build()),
        "{'data':{'type':'ship','id':'1','attributes':{'name':null,'crew':0,'draught':0.0},'relationships':{"
        "'tug':{'data':{'type':'ship','id':'2'}},"
        "'lifeboats':{'data':[{'type':'boat','id':'3'},{'type':'ship','id':'2'}]}}}}");
    EXPECT_EQ(Text(JsonApi::JsonApiObjectConverter::Write(ship)),
        "{'type':'ship','id':'1','attributes':{'name':null,'crew':0,'draught':0.0}}");

    const Document withRelations = DocumentBuilder().SetPrimaryData(ship, true).Build();
    EXPECT_EQ(withRelations.included->size(), 3u);
    EXPECT_EQ(withRelations.GetIncludedResource<Ship>("3", "boat")->id, "3");
    EXPECT_FALSE(withRelations.GetIncludedResource<Ship>("3", "ship"));
}

TEST(Mapping, AttributesFillOnlyFieldsOfTheirKind)
{
    const auto ship = ReadShip("'attributes':{'flag':1,'crew':5,'draught':5,'name':null},'relationships':{'a-b':{}}");
    EXPECT_EQ(std::tuple(ship->crew, ship->draught, ship->name), std::tuple(5, 5.0, std::nullopt));
    EXPECT_THAT(TakeLogged(), ElementsAre("field with name flag not found.", "field with name a-b not found."));

    for (const QString text : {"6F9619FF8B86D011B42D00C04FD430C8", "2021-03-04T06:06:07+01:00"})
        EXPECT_EQ(ReadShip("'attributes':{'name':'" + text + "'}")->name, text);
    for (const QString misfit : {"'crew':5.0", "'crew':'5'", "'crew':4294967301", "'name':5", "'name':[]", "'tug':{}"})
        EXPECT_THROW(ReadShip("'attributes':{" + misfit + "}"), Platform::Error) << qPrintable(misfit);
}

TEST(Mapping, RelationshipsShareRecordsSkipWhatIsNotIncludedAndEndInACycle)
{
    const auto ship = ReadShip("'relationships':{'tug':{'data':{'type':'ship','id':'2'}},'life-boats':{'data':["
                               "{'type':'ship','id':'9'},{'type':'ship','id':'2'},{'type':'shi','id':'p2'}]}}",
        "{'type':'ship','id':'2','relationships':{'tug':{'data':{'type':'ship','id':'1'}}}},"
        "{'type':'ship','id':'1'},{'type':'shi','id':'p2'}");
    ASSERT_EQ(ship->lifeboats.size(), 2u);
    EXPECT_EQ(ship->lifeboats[0], ship->tug);
    EXPECT_EQ(ship->lifeboats[1]->id, "p2");
    EXPECT_FALSE(ship->tug->tug);

    EXPECT_EQ(FailureOf([] { ReadShip("'relationships':{'tug':{'data':[]}}"); }),
        "Cannot resolve relationship as the class field is not a collection.");
}

TEST(Mapping, ThePrimaryDataMustHaveTheShapeThatIsAskedFor)
{
    EXPECT_EQ(FailureOf([] { Read("{'data':[]}").GetMainResource<Ship>(); }),
        "T should be a single class but is a collection.");
    EXPECT_EQ(FailureOf([] { Read("{'data':{'type':'t','id':'1'}}").GetMainResources<Ship>(); }),
        "T should be a collection but is a single class.");
    EXPECT_FALSE(Read("{}").GetMainResource<Ship>() || Read("{}").GetMainResources<Ship>());
    EXPECT_THAT(Read("{'data':[]}").GetMainResources<Ship>(), testing::Optional(IsEmpty()));
}

TEST(Mapping, PlainRecordsInsideAnAttributeAreMappedMemberByMember)
{
    const auto mission = Read("{'data':{'type':'t','id':'1','attributes':{'data':{'packedScore':{'two':2,'four':4},"
                              "'objectives':[null,{'name':'Round','number':3}]}}}}")
                             .GetMainResource<API::CustomMissionDTO>();
    EXPECT_THAT(TakeLogged(), ElementsAre("field with name four not found."));
    EXPECT_THAT(Write(DocumentBuilder().SetPrimaryData(*mission, false).Build()),
        Mentions("'data':{'data':null,'packedScore':{'one':0,'two':2,'three':0},'scene':'','iconpath':'','objectives':["
                 "{'id':'00000000-0000-0000-0000-000000000000','name':'','number':0},"
                 "{'id':'00000000-0000-0000-0000-000000000000','name':'Round','number':3}]}"));
}

TEST(Builders, KeepOrderAndRefuseRepeatedKeys)
{
    using JsonApi::LinkType;
    DocumentBuilder builder;
    builder.AddMeta("b", 1).AddMeta("a", 2).AddMeta({{"b", 3}}).AddLink(LinkType::Previous, {"/p"}).SetApiVersion("1");
    EXPECT_THROW(builder.AddMeta("a", 4), Platform::Error);
    EXPECT_THROW(builder.AddLink(LinkType::Previous, {"/q"}), Platform::Error);
    EXPECT_EQ(FailureOf([&] { builder.AddLink(LinkType::About, {}); }), "About is not supported as top level link.");
    builder.IncludeResource(std::vector{JsonApiObject("1", "t")}).IncludeResource(JsonApi::Resource("2", "u"));
    EXPECT_EQ(Write(builder.Build()),
        "{'jsonapi':{'version':'1'},'links':{'prev':'/p'},'included':[{'type':'t','id':'1'},{'type':'u','id':'2'}],"
        "'meta':{'b':3,'a':2}}");

    JsonApi::ErrorDocumentBuilder errors;
    EXPECT_EQ(FailureOf([&] { errors.Build(); }), "Error document should container at least and error or meta.");
    errors.AddError(JsonApi::ErrorBuilder().Code(404).Id("e").Body("t", "d").Source("/p", {}).AboutLink("/a", {}));
    EXPECT_EQ(Write(errors.Build()),
        "{'errors':[{'id':'e','links':{'about':'/a'},'code':'404','title':'t','detail':'d','source':{'pointer':'/"
        "p'}}]}");
}

} // namespace
