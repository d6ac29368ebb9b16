/*
 * Checks how values become JSON text and come back, first for the text alone and then for graphs
 * of described types. Text and Read carry most of the checks: one goes through ToJson and
 * PrintJson, the other through ParseJson and FromJson. The small types in the middle supply what
 * the graph tests need: an enum with combinable values, an abstract base with two subtypes, and
 * records that can share or contain one another. Errors are compared by a part of their message.
 */
#include "platform/Color.h"
#include "platform/json/JsonForm.h"
#include "support/Testing.h"

using namespace Platform;
using namespace Testing;

namespace {

template <class T>
QString Text(const T& value)
{
    return PrintJson(ToJson(value));
}

// Starts from a value-initialised T, so a field that the text leaves out keeps its default; the
// length of 9 in the graph tests relies on this.
template <class T>
T Read(const QString& text)
{
    T value{};
    FromJson(ParseJson(text), value);
    return value;
}

TEST(JsonText, NumbersHaveOneFormInEveryLocale)
{
    // German writes a decimal comma, so a number formatted through the default locale would show
    // up here. The default is global to the process and has to be put back at the end for the
    // tests that follow.
    QLocale::setDefault(QLocale("de_DE"));
    // The sum 0.1 + 0.2 is stored as 0.30000000000000004 but printed as 0.3, and negative zero
    // loses its sign. Exponents begin at 1e15 and are in use at 0.000015, while 0.0001 is still
    // written out.
    const std::pair<double, QString> forms[] = {{60000, "60000.0"}, {1234.5, "1234.5"}, {0, "0.0"}, {-0.0, "0.0"},
        {0.0001, "0.0001"}, {0.000015, "1.5E-05"}, {1e15, "1.0E+15"}, {999999999999999, "999999999999999.0"},
        {0.1 + 0.2, "0.3"}, {1.1e308, "1.1E+308"}, {-INFINITY, "-Infinity"}, {NAN, "NaN"}};
    for (const auto& [number, text] : forms) {
        EXPECT_EQ(Text(number), text);
        // The ".0" on whole numbers is what keeps them doubles when they are parsed again.
        EXPECT_TRUE(ParseJson(text).If<double>()) << text.toStdString();
    }
    EXPECT_EQ(Text(0.1f), "0.1");
    EXPECT_EQ(Text(std::int64_t(-60000)), "-60000");
    QLocale::setDefault(QLocale::c());
}

TEST(JsonText, TheDialectAndTheStandardEscapeDifferently)
{
    // The length is given because the text contains a null character, which would otherwise end
    // it. It counts UTF-16 units, of which the emoji takes two.
    const JsonValue value = JsonObject{{"a\"", QString::fromUtf16(u"é\t\a\0\1/😀", 8)}};

    EXPECT_EQ(PrintJson(value), "{\"a\\\"\":\"\\u00e9\\t\\a\\0\1/\\ud83d\\ude00\"}");
    EXPECT_EQ(PrintJson(value, JsonStyle::Standard), R"({"a\"":"\u00e9\t\u0007\u0000\u0001/\ud83d\ude00"})");
    EXPECT_EQ(ParseJson(PrintJson(value)), value);
    EXPECT_EQ(PrintJson(double(NAN), JsonStyle::Standard), "null");
}

TEST(JsonText, ThePrettyStyleIndentsByFour)
{
    // An empty object still gets a line between its braces, whereas an empty array stays on one
    // line.
    EXPECT_EQ(PrintJson(ParseJson(uR"({"a":[1,{}],"b":[]})"), JsonStyle::Pretty),
        "{\n    \"a\": [\n        1,\n        {\n\n        }\n    ],\n    \"b\": []\n}");
}

TEST(JsonText, TheParserIsLenientAboutCommasAndComments)
{
    EXPECT_EQ(PrintJson(ParseJson(u"/* a */ { \"a\" : [1 2, ] // b\n \"b\":null, } rest")), R"({"a":[1,2],"b":null})");
}

TEST(JsonText, BrokenTextIsAParseError)
{
    // The remainder makes the fortieth name "n0" again, so a duplicate has to be noticed in a
    // large object as well as in the pair of names below.
    QString manyNames;
    for (int i = 0; i < 40; ++i)
        manyNames += QString("\"n%1\":0,").arg(i % 39);
    const QString broken[] = {"", " ", "[1", "{\"a\"", "{\"a\":}", "{a:1}", "\"abc", "\"\\", "\"\\x\"", "\"\\u12\"",
        "tru", "[,]", "1.2.3", "-inf", "99999999999999999999", R"({"a":1,"a":2})", "{" + manyNames + "}",
        QString(300'000, u'[')};
    for (const QString& text : broken)
        EXPECT_THAT(FailureOf([&] { ParseJson(text); }), Mentions("Error while parsing: "))
            << text.left(20).toStdString();

    // Nesting 512 deep is still accepted, while the 300,000 open brackets above must end in a
    // parse error and not in an exhausted stack.
    EXPECT_NO_THROW(ParseJson(QString(QString(512, u'[') + QString(512, u']'))));
}

enum class Cargo { Bulk = 1, Fuel = 2 };

// The flag lets values combine: 3 is 1 | 2 and is written as "Bulk,Fuel".
EnumNames NamesOf(Cargo)
{
    return {{{1, "Bulk"}, {2, "Fuel"}}, true};
}

struct Ship;
struct Quay;

struct IPlace {
    virtual ~IPlace() = 0;
    static void Describe(Record<IPlace>& record);
};
// A pure virtual destructor still needs a body, because the destructors of Quay and Ship call it.
IPlace::~IPlace() = default;

struct Quay : IPlace {
    int length = 9;
    static void Describe(Record<Quay>& record)
    {
        record.Named("Place`1[[Quay, Game, Version=0.0.0.0]]").Field("length", &Quay::length);
    }
};

struct Ship : IPlace {
    std::shared_ptr<Quay> quay;
    std::shared_ptr<Ship> tug;
    static void Describe(Record<Ship>& record)
    {
        record.Named("Ship").Field("quay", &Ship::quay).Field("tug", &Ship::tug);
    }
};

// Defined here because Quay and Ship are complete types only from this point on.
void IPlace::Describe(Record<IPlace>& record)
{
    record.Subtype<Quay>().Subtype<Ship>();
}

struct Port {
    Array<Color> flags;
    OrderedMap<QString, std::shared_ptr<IPlace>> places;
    static void Describe(Record<Port>& record) { record.Field("flags", &Port::flags).Field("places", &Port::places); }
};

TEST(JsonGraph, ASharedRecordIsWrittenOnceAndReadBackShared)
{
    const auto ship = std::make_shared<Ship>();
    ship->quay = std::make_shared<Quay>();
    // The quay is reached first under "q", so it is written in full there with an "$id", and the
    // ship holds a mere "$ref". Nothing refers to the ship, which therefore has no id.
    const QString text = Text(Port{{Color{1, 0, 0, 1}}, {{"q", ship->quay}, {"s", ship}}});

    EXPECT_EQ(text,
        R"({"flags":[{"r":1.0,"g":0.0,"b":0.0,"a":1.0}],"places":{)"
        R"("q":{"length":9,"$type":"Place`1[[Quay, Game, Version=0.0.0.0]]","$id":"2"},)"
        R"("s":{"quay":{"$ref":"2"},"tug":null,"$type":"Ship"}}})");
    // Changes the assembly part of the type name, which must not matter when the kind is looked
    // up.
    const auto port = Read<Port>(QString(text).replace("Game", "Other"));
    // Compares addresses: both places must hold the same object, not two equal ones.
    EXPECT_EQ(dynamic_cast<Ship&>(*port.places.At("s")).quay, port.places.At("q"));
}

TEST(JsonGraph, TheOlderFormsOfTypeAndReferenceAreRead)
{
    const auto port = Read<Port>(R"({"places":{"q":{"SourceId":"1","Data":{"Type":"Place`1[[Quay, X]]","Data":{}}},
                                               "again":{"ReferenceId":"1"}}})");
    EXPECT_EQ(dynamic_cast<Quay&>(*port.places.At("again")).length, 9);
}

TEST(JsonGraph, AReferenceToACollectionGivesACopyWithinReason)
{
    using Lists = std::vector<std::vector<int>>;
    // The elements and the references are separated by spaces or nothing at all, which the lenient
    // parser accepts.
    const auto referredTo = [](int elements, int times) {
        return R"([{"$id":"1","$content":[)" + QString("7 ").repeated(elements) + "]}"
            + QString(R"({"$ref":"1"})").repeated(times) + "]";
    };

    EXPECT_EQ(Read<Lists>(referredTo(2, 1)), (Lists{{7, 7}, {7, 7}}));
    // A few kilobytes of text would expand to 2000 × 2000, or four million, elements.
    EXPECT_THAT(FailureOf([&] { Read<Lists>(referredTo(2000, 2000)); }), Mentions("too many elements"));
    EXPECT_THAT(FailureOf([] { Read<Port>(R"({"flags":{"$id":"1","$content":[]},"places":{"$ref":"1"}})"); }),
        Mentions("No earlier collection"));
}

TEST(JsonGraph, ValuesAreConvertedToTheirDeclaredType)
{
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_THAT(Read<std::vector<int>>("[2.5, 3.5, -7]"), ElementsAre(2, 4, -7));
    // This is 2^53 + 1, which a double cannot hold, so the digits must not pass through one.
    EXPECT_EQ(Read<std::int64_t>("\"9007199254740993\""), 9007199254740993);
    EXPECT_EQ(Read<float>("5"), 5);
    EXPECT_EQ(Text(Read<Cargo>("3")), "\"Bulk,Fuel\"");
    EXPECT_EQ(Text(Read<Guid>("\"0123456789ABCDEF0123456789abcdef\"")), "\"01234567-89ab-cdef-0123-456789abcdef\"");
    EXPECT_EQ(Text(Read<DateTime>("\"2026-01-01T01:00:00.5+02:00\"")), "\"2025-12-31T23:00:00.500000Z\"");
    EXPECT_EQ(Text(Read<OrderedMap<int, bool>>(R"([{"Key":2,"Value":true}])")), R"([{"Key":2,"Value":true}])");
    EXPECT_EQ(Text(OrderedMap<int, bool>()), "{}");
}

TEST(JsonGraph, AGraphThatDoesNotFitIsRefusedWithoutALeak)
{
    // In the fifth case the ship's tug is the ship itself before the length fails, as 3e9 does not
    // fit an int. Shared pointers in such a cycle never free themselves, so the reader has to undo
    // it when it gives up.
    const std::pair<QString, QString> cases[] = {
        {R"({"a":{}})", "needs a \"$type\""},
        {R"({"a":{"$type":"Crane"}})", "names no kind"},
        {R"({"a":{"$ref":"4"}})", "No earlier object"},
        {R"({"a":{"$type":"Ship","$id":"1","quay":{"$ref":"1"}}})", "A reference to Ship"},
        {R"({"a":{"$type":"Ship","$id":"1","tug":{"$ref":"1"},"quay":{"length":3e9}},"b":5})", "\"length\",\n"},
        {R"({"a":{"$type":"Ship","quay":{"length":NaN}}})", "Expected a whole number"},
    };
    for (const auto& [places, message] : cases)
        EXPECT_THAT(FailureOf([text = "{\"places\":" + places + "}"] { Read<Port>(text); }), Mentions(message));
    EXPECT_THROW(Read<Guid>("\"01234567-89ab-cdef-0123-456789abcdeg\""), JsonError);
    EXPECT_THROW(Read<Cargo>("\"bulk\""), JsonError);
}

} // namespace
