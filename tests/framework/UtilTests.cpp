#include "framework/util/BCryptExtensions.h"
#include "framework/util/CoroutineCreator.h"
#include "framework/util/ExtensionMethods.h"
#include "framework/util/GZipExtensions.h"
#include "framework/util/IO.h"
#include "framework/util/JsonSerializeExtensions.h"
#include "framework/util/MethodAccessor.h"
#include "framework/util/PropertyAccessor.h"
#include "framework/util/ReadOnlyCollections.h"
#include "framework/util/Stopwatch.h"
#include "framework/util/Timer.h"
#include "framework/util/UriExtensions.h"
#include "support/TestFolders.h"
#include "support/Testing.h"

#include <QDateTime>
#include <QProcess>
#include <QtEndian>

using namespace Corvane::Framework::Utilities;
using Corvane::Framework::CoroutineCreator;
using namespace Testing;
using Platform::Color;

namespace {

QByteArray RunGzip(const QStringList& arguments, const QByteArray& input)
{
    QProcess gzip;
    gzip.start("gzip", arguments);
    gzip.write(input);
    gzip.closeWriteChannel();
    EXPECT_TRUE(gzip.waitForFinished() && gzip.exitCode() == 0);
    return gzip.readAll();
}

TEST(GZip, AgreesWithTheGzipProgramBothWays)
{
    for (const QString& text : {QString(), QString("Kade één ⚓").repeated(5000)}) {
        const QByteArray packed = GZipExtensions::GZip(text);
        EXPECT_EQ((packed.left(4) + packed.mid(8, 2)).toHex(), "1f8b080000ff");
        EXPECT_EQ(RunGzip({"-d"}, packed), text.toUtf8());
        EXPECT_EQ(GZipExtensions::GUnzip(RunGzip({}, text.toUtf8())), text);
    }
    EXPECT_EQ(GZipExtensions::GUnzip(RunGzip({}, QByteArray::fromHex("fffe68006900"))), "hi");
}

TEST(GZip, StampsTheLocalTimeAsIfItWereUniversal)
{
    const QByteArray oldZone = qgetenv("TZ");
    qputenv("TZ", "UTC-3"); // Three hours ahead.
    const QByteArray stamp = GZipExtensions::GZip("quay").mid(4, 4);
    const qint64 expected = QDateTime::currentSecsSinceEpoch() + 3 * 3600;
    qputenv("TZ", oldZone);

    const auto seconds = qFromLittleEndian<quint32>(stamp.constData());
    EXPECT_NEAR(double(seconds), double(expected), 2);
}

TEST(GZip, RefusesDamagedAndOversizedData)
{
    const QByteArray packed = GZipExtensions::GZip("harbour");
    EXPECT_THAT(FailureOf([&] { GZipExtensions::GUnzip(packed.chopped(3)); }), Mentions("too soon"));
    EXPECT_THAT(FailureOf([&] { GZipExtensions::GUnzip(packed.chopped(1) + 'x'); }), Mentions("damaged"));
    EXPECT_THAT(FailureOf([&] { GZipExtensions::GUnzip(RunGzip({"-1"}, QByteArray((64 << 20) + 1, 'a'))); }),
        Mentions("too large"));
}

TEST(BCrypt, AgreesWithPublishedVectorsAndItsOwnHashes)
{
    using namespace BCryptExtensions;
    const std::pair<QString, QString> published[] = {
        {"U*U", "$2a$05$CCCCCCCCCCCCCCCCCCCCC.E5YPO9kmyuRGyh0XouQYb4YMJKvyOeW"},
        {"U*U*", "$2a$05$CCCCCCCCCCCCCCCCCCCCC.VGOzA784oUp/Z0DY336zx7pLYAy0lwK"},
        {"", "$2y$05$CCCCCCCCCCCCCCCCCCCCC.7uG0VCzI2bS7j6ymqJi9CdcdxiRTWNy"},
        {"0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789chars after 72 are ignored",
            "$2a$05$abcdefghijklmnopqrstuu5s2v8.iXieOjg/.AySBTTZIIVFJeBui"},
    };
    for (const auto& [password, hash] : published)
        EXPECT_TRUE(BCryptVerify(password, hash)) << password.toStdString();
    EXPECT_FALSE(BCryptVerify("U*U", "$2a$05$CCCCCCCCCCCCCCCCCCCCC.VGOzA784oUp/Z0DY336zx7pLYAy0lwK"));
    EXPECT_FALSE(BCryptVerify("", ""));

    const QString hash = BCryptHash("gehéim", 4);
    EXPECT_TRUE(hash.startsWith("$2a$04$") && hash.size() == 60);
    EXPECT_TRUE(BCryptVerify("gehéim", hash));
    EXPECT_NE(BCryptHash("gehéim", 4), hash);
}

TEST(IO, WritingCreatesPrivateFoldersAndAFailedCopyChangesNothing)
{
    const TestFolders folders;
    const QString path = folders.Path("a/b/file");
    EXPECT_EQ(IO::ReadAllBytes(path), "");

    IO::WriteAllText(path, "één");
    EXPECT_THROW(IO::CopyFile(folders.Path("missing"), path), Platform::Error);
    IO::CreateFile(path);

    EXPECT_EQ(IO::ReadAllBytes(path), "één");
    for (const QString& made : {path, folders.Path("a/b")})
        EXPECT_FALSE(QFile::permissions(made) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST(Helpers, AddressesAndJsonTexts)
{
    EXPECT_EQ(UriExtensions::CombineUriToString("https://a.test/v1/old", "time?x=1"), "https://a.test/v1/time?x=1");
    EXPECT_THROW(UriExtensions::CombineUri("v1/", "time"), Platform::Error);
    EXPECT_EQ(JsonSerializeExtensions::JsonDeserialize<Color>(""), Color());
    EXPECT_FALSE(JsonSerializeExtensions::TryJsonDeserialize<Color>(" "));
}

TEST(Helpers, ColoursAreCutOffAndSurviveTheirText)
{
    using namespace ExtensionMethods;
    EXPECT_EQ(ColorToHex({1, 0.5f, 0.1f, 0}), "#FF7F19");
    EXPECT_EQ(HexToColor("x00FF80CC"), (Color{0, 1, 128 / 255.0f, 1}));
    for (const char* text : {"#12", "#12345G", "#-12345", "#  1234"})
        EXPECT_FALSE(IsHexToColor(text)) << text;
}

TEST(Helpers, ASnapshotDoesNotFollowItsSource)
{
    Platform::OrderedMap<QString, int> source{{"b", 1}, {"a", 1}, {"c", 2}};
    const auto snapshot = ExtensionMethods::AsReadOnly(source);
    source.Remove("b");

    std::vector<std::pair<QString, int>> distinct;
    for (const auto& pair : LinqExtenstions::DistinctBy(snapshot, [](const auto& pair) { return pair.second; }))
        distinct.push_back(pair);
    EXPECT_THAT(distinct, ElementsAre(std::pair<QString, int>("b", 1), std::pair<QString, int>("c", 2)));
    EXPECT_THROW(snapshot["d"], Platform::Error);
}

TEST(Helpers, DistinctByReadsItsSourceAnewOnEachEnumerationAndNotBefore)
{
    std::vector<std::pair<int, QString>> groups{{1, "a"}, {2, "b"}, {1, "c"}};
    int keysTaken = 0;
    const auto distinct = LinqExtenstions::DistinctBy(groups, [&](const auto& group) {
        ++keysTaken;
        return group.first;
    });
    const auto names = [&] {
        QStringList names;
        for (const auto& [id, name] : distinct)
            names << name;
        return names;
    };
    EXPECT_EQ(keysTaken, 0);

    EXPECT_EQ(names(), QStringList({"a", "b"}));
    groups.push_back({3, "d"});
    EXPECT_EQ(names(), QStringList({"a", "b", "d"}));
    EXPECT_EQ(keysTaken, 7);
}

struct Clocks : testing::Test {
    Clocks()
    {
        container.Bind<TimerFactory>();
        container.Bind<StopwatchFactory>();
        container.ResolveRoots();
    }

    Platform::FrameLoop loop;
    Platform::Container container{loop};
};

TEST_F(Clocks, ATimerRunsOutOnceAndARepeatingOneKeepsItsOvershoot)
{
    const auto once = container.Resolve<TimerFactory>().Create();
    const auto repeating = container.Resolve<TimerFactory>().Create();
    int depletions = 0;
    const auto subscription = once->OnTimerDepleted.Subscribe([&](Timer&) { ++depletions; });
    loop.SetTimeScale(0.5f);
    once->Start(0.6f);
    repeating->Start(0.3125f, true, true);

    StepFrames(loop, 4, 0.25f);

    EXPECT_EQ(depletions, 1);
    EXPECT_EQ(once->Remaining(), 0);
    EXPECT_EQ(repeating->Remaining(), 0.125f);
}

TEST_F(Clocks, AStopwatchCountsRealTimeUnlessPaused)
{
    const auto stopwatch = container.Resolve<StopwatchFactory>().Create();
    loop.SetTimeScale(0);
    loop.Step(1);
    stopwatch->Start();
    loop.Step(2);
    stopwatch->Pause();
    loop.Step(4);

    EXPECT_EQ(stopwatch->Time(), 2);
}

TEST_F(Clocks, ADurationRoutineNeverReachesOne)
{
    Platform::RoutineHost host(loop);
    std::vector<float> seen;
    loop.Step(0.25f);
    host.Start(ExtensionMethods::Coroutine(
        1.0f, [&](float progress) { seen.push_back(progress); }, [&] { seen.push_back(-1); }));
    StepFrames(loop, 6, 0.25f);

    EXPECT_THAT(seen, ElementsAre(0, 0.25f, 0.5f, 0.75f, -1));
}

TEST_F(Clocks, TheRunnerOfPlainObjectsWaitsScaledTimeAndThereIsOneAtATime)
{
    int calls = 0;
    const auto later = [&] { CoroutineCreator::ExecuteAfterSeconds(2, [&] { ++calls; }); };
    EXPECT_EQ(FailureOf(later), "Instance not initialized");
    {
        Platform::Container services{loop};
        services.Bind<CoroutineCreator>();
        services.Resolve<CoroutineCreator>();
        Platform::Container second{loop};
        second.Bind<CoroutineCreator>();
        EXPECT_EQ(FailureOf([&] { second.Resolve<CoroutineCreator>(); }), "Instance already not initialized");

        loop.SetTimeScale(0.5f);
        later();
        StepFrames(loop, 15, 0.25f);
        EXPECT_EQ(calls, 0);
        loop.Step(0.25f);
        EXPECT_EQ(calls, 1) << "after four seconds of real time";
        StepFrames(loop, 4, 0.25f);
        EXPECT_EQ(calls, 1);
    }
    EXPECT_EQ(FailureOf(later), "Instance not initialized");
}

struct Tally {
    int Add(const int& amount) { return total += amount; }
    int total = 1;
};

TEST(Accessors, ReachDescribedMembersAndRefuseOtherClasses)
{
    Color color;
    Tally tally;
    const Platform::PropertyInfo& green = Platform::RecordInfoOf<Color>().properties[1];
    const IPropertyAccessor& property = PropertyInfoHelper::GetAccessor(green);
    property.SetValue(color, 0.5f);
    EXPECT_EQ(std::any_cast<float>(JitPropertyWrapper<Color, float>(green).GetValue(color)), 0.5f);
    EXPECT_EQ(&property, &PropertyInfoHelper::GetAccessor(green));
    EXPECT_THROW(property.GetValue(tally), Platform::Error);

    const IMethodAccessor& method = MethodInfoHelper::GetAccessor(MethodInfoOf<&Tally::Add>());
    const std::any arguments[] = {2};
    EXPECT_EQ(std::any_cast<int>(method.Invoke(tally, arguments)), 3);
    EXPECT_THROW(method.Invoke(tally), Platform::Error);
}

} // namespace
