/*
 * Checks how a link with a signed token becomes launch data, and which links are turned away. A
 * link comes in as the address the game starts with, through the query string handler, or over a
 * local socket. Start binds, installs and resolves in that order, runs one frame and then
 * subscribes. Data from the start address is therefore read through the listener's Last methods,
 * while later links also show in heard. Tokens are signed by the openssl program, which must be
 * installed.
 */
#include "remote_api/ApiInstaller.h"
#include "remote_api/launch/ExternalDataListener.h"
#include "support/Await.h"
#include "support/TestFolders.h"
#include "support/Testing.h"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>

using namespace Corvane::Framework;
using namespace Testing;
using testing::AllOf;
using testing::Not;

namespace {

QByteArray Encoded(const QByteArray& bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

/// Signed by another implementation than the one that verifies.
QString Token(const QByteArray& payload, const QString& key = "key", const QByteArray& algorithm = "HS256")
{
    // The algorithm changes the header alone, as the signature is HMAC with SHA-256 in each case.
    // A token can thus be signed correctly and still name an algorithm that is refused.
    const QByteArray content = Encoded(R"({"alg":")" + algorithm + R"("})") + '.' + Encoded(payload);
    QProcess openssl;
    openssl.start("openssl", {"dgst", "-sha256", "-binary", "-hmac", key});
    openssl.write(content);
    // openssl reads until its input ends, so without this it would not finish.
    openssl.closeWriteChannel();
    EXPECT_TRUE(openssl.waitForFinished() && openssl.bytesAvailable() == 32);
    return content + '.' + Encoded(openssl.readAll());
}

const QByteArray WhoPlays = R"("user":{"id":"0b6f5d32-1c4e-4a8f-9d27-5e3a1f6c8b90","displayName":"Zoë"},
    "group":{"id":"1c7a6e43-2d5f-4b90-8e38-6f4b2a7d9ca1"},"organisation":{"id":"2d8b7f54-3e6a-4ca1-9f49-7a5c3b8eadb2"})";

/// A payload with these members beside data that names who plays.
QByteArray Payload(const QByteArray& members = {})
{
    return "{" + members + (members.isEmpty() ? "" : ",") + R"("data":{)" + WhoPlays + "}}";
}

QString Link(const QString& token)
{
    return "hexharbour://play?from=portal&widgetInputData=" + token + "#top";
}

class Launch : public testing::Test {
protected:
    struct StoppedClock : Platform::IClock {
        DateTime UtcNow() const override { return DateTime(std::chrono::seconds(1000)); }
    };

    IExternalDataListener& Start(const QString& address)
    {
        // Bound by reference, so a test can still change the configuration after the start, as the
        // one that clears the key does.
        container.BindReference(deployment);
        container.BindReference<Platform::Folders>(folders);
        container.Bind<StoppedClock>().As<Platform::IClock>();
        InstallLaunchData(container, address);
        InstallLaunchListener(container);
        container.ResolveRoots();
        loop.Step(0);
        auto& listener = container.Resolve<IExternalDataListener>();
        handles += listener.SunburstJwtDataReceived.Subscribe(
            [this](const API::JwtMetaDTO& meta, const auto&) { heard += meta.language.value_or("none"); });
        return listener;
    }

    void Receive(const QString& token)
    {
        container.Resolve<Utilities::IQueryStringHandler>().SimulateQueryString("?widgetInputData=" + token);
    }

    DeploymentConfiguration deployment{.launchTokenKey = "key", .defaultLaunchToken = "configured"};
    TestFolders folders;
    Platform::FrameLoop loop;
    Platform::Container container{loop};
    QStringList heard;
    // Declared last and so destroyed first, before the container and the list that the handlers
    // write to.
    Platform::EventHandles handles;
};

TEST(QueryString, IsSplitAndDecodedPieceByPiece)
{
    Utilities::QueryStringHandler handler;
    int announcements = 0;
    const auto handle = handler.OnQueryStringReceived.Subscribe([&] { ++announcements; });
    // Pieces end at & and also at a further question mark. The later a wins, + and %20 both become
    // a space, and bare is known with an empty value. The piece with two equals signs is dropped,
    // so x is not found.
    handler.SimulateQueryString("?a=1&bare&&x=y=z?b%2B=%C3%A9+%20&a=2");
    // Without a question mark nothing is read, so a stays 2, yet the announcement is made.
    handler.SimulateQueryString("a=3");

    EXPECT_EQ(announcements, 2);
    EXPECT_EQ(handler.GetParameter("a"), "2");
    EXPECT_EQ(handler.GetParameter("b+"), "é  ");
    EXPECT_EQ(handler.GetParameter("bare") + handler.GetParameter("x"), "");
    EXPECT_THAT(TakeLogged(), ElementsAre(Mentions("Invalid URI parameter."), "x not found. Returned empty string."));
}

TEST_F(Launch, ASignedTokenInTheLaunchAddressIsKeptForLateListeners)
{
    // The clock stands at 1000, so this token starts 60 seconds ahead and expired 60 seconds ago.
    // Both are just within the leeway, as 1061 and 939 are refused further down. The token inside
    // data gives way to the configured one.
    const auto& listener = Start(Link(Token(R"({"iat":1,"nbf":1060,"exp":940,"aud":"x",
        "meta":{"referrer":"https://portal.test/","language":"nl"},
        "data":{"token":"smuggled","session":{"id":"s"},)"
        + WhoPlays + "}}")));
    EXPECT_EQ(listener.LastReferrer(), "https://portal.test/");
    EXPECT_EQ(listener.LastLanguage(), "nl");
    const API::SunburstJwtData data = listener.LastReceivedData().value();
    EXPECT_EQ(data.user->displayName, "Zoë");
    EXPECT_EQ(data.token, "configured");
    EXPECT_FALSE(data.mission);

    Receive(Token(Payload()));
    EXPECT_THAT(heard, ElementsAre("none"));
    // New data replaces the old as a whole: what the second token leaves out is gone.
    EXPECT_FALSE(listener.LastReferrer() || listener.LastReceivedData()->session);
}

TEST_F(Launch, OnceLinksAreLeftToADecisionOnlyAKeptOneTakesEffect)
{
    auto& listener = Start(Link(Token(Payload(R"("meta":{"language":"nl"})"))));
    int announced = 0;
    handles += listener.LaunchDataReceived.Subscribe([&] { ++announced; });
    listener.LeaveLinksToDecision();

    // Listeners hear of this link, but what the Last methods give stays as it was.
    // LaunchDataReceived announces the keeping of a link, not its arrival.
    Receive(Token(Payload(R"("meta":{"language":"de","referrer":"https://other.test/"})")));
    EXPECT_THAT(heard, ElementsAre("de"));
    EXPECT_EQ(listener.LastLanguage(), "nl");
    EXPECT_FALSE(listener.LastReferrer());
    EXPECT_EQ(announced, 0);

    listener.Keep({.referrer = "https://other.test/", .language = "de"}, {});
    EXPECT_EQ(listener.LastLanguage(), "de");
    EXPECT_EQ(listener.LastReferrer(), "https://other.test/");
    EXPECT_EQ(announced, 1);
}

TEST_F(Launch, ABadTokenChangesNothing)
{
    const QByteArray payload = Payload(R"("meta":{"language":"de"})");
    const QStringList good = Token(Payload(R"("meta":{"language":"nl"})")).split('.');
    const auto& listener = Start(Link(good.join('.')));
    // Each token must be refused for the reason beside it. The two that name "none" show the order
    // of the checks: the signature is judged first, so the algorithm is blamed when the signature
    // is right.
    const std::pair<QString, QString> cases[] = {
        {good[0] + '.' + Encoded(payload) + '.' + good[2], "signature"},
        {good.join('.').chopped(3), "signature"},
        {Token(payload, "another key"), "signature"},
        {Encoded(R"({"alg":"none"})") + '.' + Encoded(payload) + '.', "signature"},
        {Token(payload, "key", "none"), "algorithm"},
        {good[0] + '.' + good[1], "malformed"},
        {Token(R"({"nbf":1061})"), "not valid yet"},
        {Token(R"({"exp":939})"), "expired"},
        {Token(R"({"data":7})"), "cannot be read"},
        {Token("null"), "cannot be read"},
        {Token(R"({"meta":{"language":"de"}})"), "user"},
        {Token(QByteArray(Payload()).replace("1c7a6e43-2d5f-4b90-8e38-6f4b2a7d9ca1", "class")), "group"},
        {Token(QByteArray(Payload()).replace("organisation", "school")), "organisation"},
    };
    for (const auto& [token, reason] : cases) {
        Receive(token);
        // One line is logged for each token and none quotes it: eyJ is how the Base64 of such a
        // header begins.
        EXPECT_THAT(TakeLogged(), ElementsAre(AllOf(Mentions(reason), Not(Mentions("eyJ")))));
    }
    // A token signed with the empty key would match an empty setting, so a missing key has to be
    // refused by itself.
    deployment.launchTokenKey.clear();
    Receive(Token(payload, ""));
    EXPECT_THAT(TakeLogged(), ElementsAre(Mentions("no launch token key")));

    EXPECT_EQ(listener.LastLanguage(), "nl");
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Launch, LinksAreHandedToTheRunningGameOverAPrivateSocket)
{
    ASSERT_TRUE(QFile(folders.Path("links.socket")).open(QFile::WriteOnly)); // As a crash leaves it.
    EXPECT_FALSE(Start("").LastReceivedData());
    const auto ofOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    EXPECT_FALSE(QFile::permissions(folders.Path("links.socket")) & ofOthers);

    // HandOver tells that a link was delivered, not that it was of use: it returns true for the
    // link without a token and the one with 70,000 characters too, but just the last is heard.
    for (const QString& link : {QString("hexharbour://play?other=1"), Link(QString(70'000, 'x')),
             Link(Token(Payload(R"("meta":{"language":"nl"})")))})
        EXPECT_TRUE(DeepLinks::HandOver(folders, link));
    RunUntil(loop, [this] { return !heard.isEmpty(); });
    EXPECT_THAT(heard, ElementsAre("nl"));
}

TEST_F(Launch, IdleConnectionsToTheSocketAreFewAndShortLived)
{
    Start("");
    std::vector<std::unique_ptr<QLocalSocket>> idle;
    for (int i = 0; i < 40; ++i) {
        idle.push_back(std::make_unique<QLocalSocket>());
        idle.back()->connectToServer(folders.Path("links.socket"));
        ASSERT_TRUE(idle.back()->waitForConnected(1000));
    }
    const auto stillOpen = [&] {
        return std::ranges::count_if(idle, [](const auto& socket) {
            socket->waitForReadyRead(0); // Notices a close by the other end.
            return socket->state() == QLocalSocket::ConnectedState;
        });
    };
    // Well before the idle ones time out, the oldest have made room for the newest.
    const QElapsedTimer sinceConnected = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    RunUntil(loop, [&] { return stillOpen() <= 8; });
    EXPECT_LT(sinceConnected.elapsed(), 2000);

    // A link gets through while idle connections may still hold places. After that, those that are
    // left have to be closed as well.
    ASSERT_TRUE(DeepLinks::HandOver(folders, Link(Token(Payload(R"("meta":{"language":"nl"})")))));
    RunUntil(loop, [this] { return !heard.isEmpty(); });
    RunUntil(loop, [&] { return stillOpen() == 0; });
}

TEST_F(Launch, ADataFolderWithALongPathGetsItsLinksToo)
{
    // The path of a Unix socket has room for about a hundred bytes, which a folder name of 120
    // characters exceeds by itself. The short folder is therefore offered as the runtime folder
    // before its path is replaced.
    qputenv("XDG_RUNTIME_DIR", folders.persistentData.toUtf8());
    folders.persistentData = folders.Path(QString(120, 'd'));
    Platform::CreatePrivateFolder(folders.persistentData);
    Start("");
    ASSERT_TRUE(DeepLinks::HandOver(folders, Link(Token(Payload()))));
    RunUntil(loop, [this] { return !heard.isEmpty(); });
}

} // namespace
