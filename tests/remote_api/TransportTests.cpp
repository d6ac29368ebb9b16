/*
 * Checks what lies between an endpoint and the network: how addresses are built, how each kind of
 * answer or failure settles a call, and what the watcher and the clock make of it. The tests tell
 * the backend how to answer, start a call and then drive the frame loop, on which both the traffic
 * and the time-outs depend. Time-outs are measured in the seconds given to the loop's steps, so
 * they are tested without waiting for them. OutcomeOf turns a settled call into text for
 * comparison.
 */
#include "Client.h"
#include "remote_api/endpoints/Accounts.h"
#include "remote_api/endpoints/Authentication.h"
#include "remote_api/endpoints/Time.h"
#include "remote_api/time/RemoteTimeService.h"
#include "remote_api/transport/HttpApiService.h"

using namespace Corvane::Framework;
using namespace Testing;
using namespace std::chrono_literals;
using API::Endpoint::Authentication;
using Platform::Promise;
using testing::AllOf;
using testing::Not;

namespace {

class Transport : public Client {
protected:
    // A login times out after five seconds of game time, while GetUser waits without limit. The
    // tests on time-outs rest on that difference.
    auto LogIn() { return Get<Authentication>().WithEmailAndPassword(ada.emailAddress, ada.password); }
    auto GetUser() { return Get<API::Endpoint::Users>().GetOne(ada.token, ada.id); }

    /// "a record", "no record", or the failure's class and message.
    template <class T>
    QString OutcomeOf(const Promise<T>& promise)
    {
        // Failures outside ApiException are not caught and fail the test. typeid of the reference
        // gives the class that was thrown, not the base.
        try {
            return Await(promise) ? "a record" : "no record";
        } catch (const ApiException& failure) {
            return Platform::TypeName(typeid(failure)) + ": " + failure.Message();
        }
    }

    void WaitForHanging(int count)
    {
        // Requests reach the backend, and aborted ones leave it, as frames go by, so the count has
        // to be waited for. It must match exactly.
        RunUntil(loop, [&] { return backend.HangingCount() == count; });
    }
};

TEST(Request, TheAddressHoldsPagingSortingAndFiltersInThatOrder)
{
    using JsonApi::Query::SortMode;
    const auto users = [] { return JsonApi::RequestBuilder().ToApiUrl("b/").OnResource("users"); };
    // The builder fixes the order, whatever the order of the calls. An id is encoded whole, so
    // "../a?b" cannot climb out of its path. A page number or size of 0 is left out, though its
    // separator stays, as in "?&sort=a". Values for the same filter are joined by a bare comma,
    // while a comma within a value becomes %2C.
    const std::pair<JsonApi::RequestBuilder, QString> cases[] = {
        {users(), "b/users/"},
        {users().One("../a?b"), "b/users/..%2Fa%3Fb/"},
        {users().WithPaging(20, 0), "b/users/?page[size]=20"},
        {users().WithPaging(0, 0).WithSorting({{"a"}}), "b/users/?&sort=a"},
        {users().WithFilter({{"x", "1"}, {"y", "a,b &#%"}, {"x", "2"}})
                .WithSorting({{"a"}, {"b", SortMode::Descending}})
                .WithPaging(10, 2),
            "b/users/?page[number]=2&page[size]=10&sort=a,-b&filter[x]=1,2&filter[y]=a%2Cb%20%26%23%25"},
    };
    for (const auto& [builder, address] : cases)
        EXPECT_EQ(builder.Build().FullUrl(), address);
    EXPECT_THROW(users().WithHeader("A", "1").WithHeader("A", "2"), Platform::Error);
}

TEST_F(Transport, EveryKindOfAnswerSettlesOnceWithItsOutcome)
{
    const auto answer = [this](RawAnswer raw) { return [this, raw] { backend.AnswerWith("", raw); }; };
    const auto fault = [this](Fault kind) { return [this, kind] { backend.Misbehave("", kind); }; };
    const QString unreadable = "ApiFormatException: Could not parse server response to JsonApi Document format. \n";
    // The order matters, as nothing is undone between cases: a later instruction overrides an
    // earlier one, but a closed backend stays closed. The offline case comes last and shows that
    // connectivity is checked before a connection is tried. An empty errors list fails the call
    // even with status 200, and an empty data list is unreadable where one record is expected.
    // Drop and CutOff give just the class, since the comparison below looks at the start of the
    // text.
    const std::pair<std::function<void()>, QString> cases[] = {
        {[] {}, "a record"},
        {answer({401, R"({"errors":[{"code":"a"},{"code":"b"}]})", {"WWW-Authenticate: Basic realm=\"r\""}}),
            "HttpClientErrorException: HttpClientErrorException\nUnauthorized\na\n\nb\n\n"},
        {answer({404}), "HttpClientErrorException: HttpClientErrorException\nNotFound\n"},
        {answer({499}), "HttpClientErrorException: HttpClientErrorException\n499\n"},
        {fault(Fault::Error500), "HttpServerErrorException: HttpServerErrorException\nInternalServerError\n500"},
        {fault(Fault::Html502), unreadable + "<html>Bad Gateway</html>"},
        {answer({200, R"({"errors":[]})"}),
            "RequestErrorException: RequestErrorException\nThe server has returned errors on your request."},
        {fault(Fault::Redirect),
            "RequestErrorException: RequestErrorException\nThe server has answered with status 302"},
        {fault(Fault::Empty204), "no record"},
        {answer({200, R"({"data":[]})"}), unreadable + R"({"data":[]})"},
        {answer({200, QByteArray(Platform::HttpExchange::LargestAnswer + 1, ' ')}),
            "ServerErrorException: The answer is too large."},
        {fault(Fault::Drop), "ServerErrorException"},
        {fault(Fault::CutOff), "ServerErrorException"},
        {fault(Fault::Hang), "TimeOutException: The request has timed out."},
        {[this] { backend.Close(); }, "ServerErrorException: Connection refused"},
        {[this] { network.isOnline = false; }, "NoConnectivityException: The internet is not reachable."},
    };
    for (const auto& [prepare, outcome] : cases) {
        prepare();
        int settlements = 0;
        const auto login = LogIn().Finally([&] { ++settlements; });
        RunUntil(loop, [&] { return !login.IsPending() || backend.HangingCount() == 1; });
        StepFrames(loop, 21, 0.25f); // Past the time-out, which only a call that hangs has waited for.
        const QString actual = OutcomeOf(login);
        EXPECT_EQ(actual.left(outcome.size()), outcome);
        // Gives a second settlement time to show itself before the count is checked.
        loop.Step(10);
        EXPECT_EQ(settlements, 1);
        EXPECT_FALSE(Watcher().IsFetching());
        EXPECT_EQ(Watcher().HasNoConnectivity(), !network.isOnline);
        // An aborted request must be gone from the backend, or the next case would take it for its
        // own hanging call.
        WaitForHanging(0);
    }
    EXPECT_THAT(backend.Requests("/moved/"), IsEmpty());
}

TEST_F(Transport, WithoutABackendACallIsRejectedAtOnce)
{
    settings.production.apiUrl.clear();
    // Result is read without running a frame, so the call must have been rejected by the time
    // LogIn returns.
    EXPECT_THROW(LogIn().Result(), NoConnectivityException);
    EXPECT_FALSE(Watcher().IsFetching());
    EXPECT_FALSE(Get<Time::ITimeService>().Initialize().IsPending());
}

TEST_F(Transport, ATimeOutAbortsTheRequestAndOnlyThatOfADocumentRunsInAPause)
{
    backend.Misbehave("", Fault::Hang);
    const auto login = LogIn();
    const auto time = Get<API::Endpoint::Time>().Get();
    const auto withoutLimit = GetUser();
    WaitForHanging(3);

    loop.SetTimeScale(0);
    // In a pause the time request goes on counting while the login does not. Its limit is 1.5
    // seconds and has to be exceeded: at exactly 1.5 it is still pending.
    loop.Step(1.5f);
    EXPECT_TRUE(time.IsPending());
    loop.Step(100);
    EXPECT_THROW(time.Result(), TimeOutException);

    loop.SetTimeScale(1);
    // Twenty frames of 0.25 make exactly five seconds of game time, which is not yet past the
    // login's limit. The 0.1 after it is.
    StepFrames(loop, 20, 0.25f);
    EXPECT_TRUE(login.IsPending());
    loop.Step(0.1f);
    EXPECT_EQ(OutcomeOf(login), "TimeOutException: The request has timed out.");
    // The two calls that timed out were aborted at the backend as well, which leaves the one
    // without a limit.
    WaitForHanging(1);

    backend.Release();
    EXPECT_EQ(OutcomeOf(withoutLimit), "a record");
    EXPECT_FALSE(Watcher().IsFetching());
}

TEST_F(Transport, RedirectsStayOnTheOriginAndNeverTurnAWriteIntoARead)
{
    backend.AnswerWith("/users/", {302, "", {"Location: ./?again"}}, 1);
    EXPECT_EQ(OutcomeOf(GetUser()), "a record");
    backend.AnswerWith("/token/", {307, "", {"Location: /token/"}}, 1);
    EXPECT_EQ(OutcomeOf(LogIn()), "a record");

    // A redirected POST is repeated after a 307, which keeps the method, but not after a 302,
    // which would turn it into a GET.
    backend.AnswerWith("/token/", {302, "", {"Location: /time/"}}, 1);
    EXPECT_THAT(OutcomeOf(LogIn()), Mentions("status 302"));
    // A second backend has another origin. The redirect must not be followed there, as the request
    // carries the user's token.
    TestBackend elsewhere;
    backend.AnswerWith("/users/", {307, "", {"Location: " + elsewhere.Url()}}, 1);
    EXPECT_THAT(OutcomeOf(GetUser()), Mentions("status 307"));
    EXPECT_THAT(elsewhere.Requests(), IsEmpty());
    // Without a count this answer repeats, and it points back at the same address, so following it
    // has to end at some point.
    backend.AnswerWith("/users/", {301, "", {"Location: ."}});
    EXPECT_THAT(OutcomeOf(GetUser()), Mentions("status 301"));
}

TEST_F(Transport, ATokenCannotAddHeaders)
{
    // A line break would end the header and let the rest pass as another one. The call fails
    // before anything is sent.
    EXPECT_THAT(OutcomeOf(Get<API::Endpoint::Users>().GetOne("a\r\nX-Admin: 1", ada.id)), Mentions("line break"));
    EXPECT_THAT(backend.Requests(), IsEmpty());
}

TEST_F(Transport, NoFailureQuotesASecret)
{
    const QByteArray echo = "you sent test-api-key";
    // The secret has to go from JSON with an escaped quote in the value, from JSON that is cut
    // off, and from free text. The first shows that hiding must not stop at the escaped quote, or
    // the second half would remain.
    for (const QByteArray& body : {R"({"data":7,"meta":{"token" : "sesame\"sesame"}})"_qba, R"({"token":"sesame)"_qba,
             "<p>eyJhbGci.sesame.sig, " + echo + " and open sesame</p>",
             R"({"errors":[{"detail":")" + echo + R"( and open sesame"}]})"}) {
        backend.AnswerWith("", {400, body});
        EXPECT_THAT(OutcomeOf(LogIn()), AllOf(Mentions("[hidden]"), Not(Mentions("sesame")), Not(Mentions("api-key"))));
    }
    backend.AnswerWith("", {500, "Bearer " + ada.token.toUtf8()});
    EXPECT_THAT(OutcomeOf(GetUser()), Mentions("\nBearer [hidden]"));
}

TEST_F(Transport, AnUnreadableAnswerIsQuotedInShort)
{
    // Half the largest size passes the size check, so the answer fails in parsing. The control
    // characters are written as escapes, since the sequence after \x01 would clear a terminal that
    // shows the log.
    backend.AnswerWith("", {200, "<html>\x01\x1b[2J" + QByteArray(Platform::HttpExchange::LargestAnswer / 2, 'x')});
    const QString outcome = OutcomeOf(LogIn());
    EXPECT_THAT(outcome, Mentions("format. \n<html>\\u0001\\u001b[2Jxxx"));
    EXPECT_LT(outcome.size(), 1000);
}

TEST_F(Transport, TheClientMayEndWithCallsInFlightEvenFromAHandler)
{
    backend.Misbehave("/users/", Fault::Hang);
    const auto abandoned = GetUser();
    WaitForHanging(1);
    // Destroys the client while one of its own handlers is running. The hanging request is
    // aborted, but its promise is left pending, so no handler runs against a client that is gone.
    LogIn().Then([this](const auto&) { container.reset(); }).Done();
    WaitForHanging(0);
    EXPECT_TRUE(abandoned.IsPending());
}

TEST_F(Transport, TheTwinTakesAFailedExchangeForBeingOfflineAndRenewsItsPools)
{
    EXPECT_EQ(FailureOf([&] { API::HttpApiService(0, Get<Platform::HttpClient>(), loop); }),
        "pool size must be bigger than 0");
    backend.Close();
    API::WebRequestApiService twin(1, Get<Platform::HttpClient>(), loop);
    const auto request = [&] { return twin.GetRequestBuilder().ToApiUrl(backend.Url()).WithHeader("A", "b").Build(); };
    // The same refused connection comes out as two classes: being offline for a resource, a server
    // error for a document.
    EXPECT_THROW(Await(twin.RequestResource<API::UserDTO>(request())), NoConnectivityException);
    EXPECT_THROW(Await(twin.RequestDocument(request())), ServerErrorException);
}

TEST(EndpointWatcher, AnnouncesTheLastCallOfAKindOnceWhateverItsHandlersDo)
{
    EndpointWatcher watcher;
    Platform::EventHandles handles;
    QStringList heard;
    handles += watcher.FireWhenNoMoreFetching.Subscribe([] { throw Platform::Error("Clumsy handler"); });
    // A subscription lasts for one announcement, and one made during an announcement waits for the
    // next. The flag is still up while the handlers run, hence "still fetching".
    handles += watcher.FireWhenNoMoreFetching.Subscribe([&] {
        heard += watcher.IsFetching() ? "still fetching" : "idle";
        handles += watcher.FireWhenNoMoreFetching.Subscribe([&] { heard += "next time"; });
    });
    handles += watcher.FireWhenNoMoreSending.Subscribe([&] { heard += "sent"; });

    const Promise<int> first, second, upload;
    const Promise<int> watched[] = {
        watcher.WatchFetching(first), watcher.WatchFetching(second), watcher.WatchSending(upload)};
    // The second fetch is still under way, so nothing is announced. Its success then also clears
    // the lack of connectivity that this failure reported.
    first.Reject(NoConnectivityException());
    EXPECT_THAT(heard, IsEmpty());
    second.Resolve(2);
    EXPECT_THAT(TakeLogged(), ElementsAre(Mentions("Clumsy handler")));
    EXPECT_EQ(watched[1].Result(), 2);
    EXPECT_TRUE(!watcher.IsFetching() && watcher.IsSending() && !watcher.HasNoConnectivity());

    upload.Resolve(3);
    // These calls have settled before they are watched. The first brings "next time"; by the
    // second no subscription is left.
    for (int call = 0; call < 2; ++call)
        watcher.WatchFetching(Promise<int>::Resolved(4)).Done();
    EXPECT_THAT(heard, ElementsAre("still fetching", "sent", "next time"));
}

TEST(EndpointWatcher, ASendThatGotNoAnswerCountsAsFailedUntilOneGetsThrough)
{
    EndpointWatcher watcher;
    // Settles one watched call and gives the watcher's verdict afterwards. The watcher is shared,
    // so each expectation builds on the ones before it, and the Catch keeps a rejection from being
    // reported as unhandled.
    const auto settle = [&](const std::function<void(const Promise<int>&)>& outcome, bool isSend = true) {
        const Promise<int> call;
        const Promise<int> watched = isSend ? watcher.WatchSending(call) : watcher.WatchFetching(call);
        outcome(call);
        watched.Catch([](const std::exception&) { return 0; }).Done();
        return watcher.HasFailedSending();
    };
    EXPECT_TRUE(settle([](const auto& call) { call.Reject(ServerErrorException("Connection closed")); }));
    // A fetch that succeeds does not make up for a failed send.
    EXPECT_TRUE(settle([](const auto& call) { call.Resolve(1); }, false));
    // For a plain send, a conflict is still an answer, so the send got through.
    EXPECT_FALSE(
        settle([](const auto& call) { call.Reject(HttpClientErrorException(HttpClientErrorCode::Conflict)); }));
    // A refused token sends nothing more.
    for (const auto code : {HttpClientErrorCode::Unauthorized, HttpClientErrorCode::Forbidden}) {
        EXPECT_TRUE(settle([code](const auto& call) { call.Reject(HttpClientErrorException(code)); }));
        EXPECT_FALSE(settle([](const auto& call) { call.Resolve(1); }));
    }
    EXPECT_TRUE(settle([](const auto& call) { call.Reject(TimeOutException()); }));
    EXPECT_FALSE(settle([](const auto& call) { call.Resolve(1); }));

    // An upload that the backend refuses is not sent, whatever the refusal.
    for (const auto code : {HttpClientErrorCode::NotFound, HttpClientErrorCode::Conflict,
             HttpClientErrorCode::UnprocessableEntity, HttpClientErrorCode::TooManyRequests}) {
        // Under WatchUpload the same conflict counts as a failure. The successful send that
        // follows resets the state for the next code.
        const Promise<int> upload;
        watcher.WatchUpload(upload).Catch([](const std::exception&) { return 0; }).Done();
        upload.Reject(HttpClientErrorException(code));
        EXPECT_TRUE(watcher.HasFailedSending());
        EXPECT_FALSE(settle([](const auto& call) { call.Resolve(1); }));
    }
}

class Clock : public Transport {
protected:
    struct StoppedClock : Platform::IClock {
        DateTime UtcNow() const override { return *Platform::ParseDateTime(u"2000-01-01T00:00:00Z"); }
    };

    QString Now() const { return Platform::ToString(clock.GetDateTime(Time::TimeFormat::UTC)); }

    StoppedClock device;
    // The fixture's own clock, apart from the one bound in the container. It is declared after
    // device because it is built with it.
    Time::RemoteTimeService clock{Get<API::Endpoint::Time>(), loop, device, CurrentBundleVersion::OfThisBuild()};
};

TEST_F(Clock, FollowsAServerThatIsAnHourAhead)
{
    backend.clockOffset = 1h;
    const DateTime before = Platform::SystemClock().UtcNow();
    auto& bound = Get<Time::ITimeService>();
    Await(bound.Initialize());
    // The lower bound allows a second, as the clock starts from whole seconds.
    EXPECT_GE(bound.GetDateTime(Time::TimeFormat::UTC), before + 1h - 1s);
    EXPECT_LE(bound.GetDateTime(Time::TimeFormat::UTC), Platform::SystemClock().UtcNow() + 1h);
}

TEST_F(Clock, AveragesTheAnswersThatHoldATimeAndRunsOnInAPause)
{
    // The clock asks five times. These three forms give 12:00:00.9, 12:00:03 and 12:00:09 in UTC,
    // whose mean is 4.3 seconds past noon, shown as a whole 12:00:04. The two answers below hold
    // no readable time and are left out of the mean.
    for (const QByteArray time :
        {"2030-05-06T13:00:00.9+01:00", "2030-05-06 12:00:03", "Mon, 06 May 2030 12:00:09 GMT"})
        backend.AnswerWith("/time/", {200, R"({"meta":{"time":")" + time + R"("}})"}, 1);
    backend.AnswerWith("/time/", {200, R"({"meta":{"time":"noon"}})"}, 1);
    backend.Misbehave("/time/", Fault::Html502, 1);
    int announcements = 0;
    const auto handle = clock.OnTimeServiceInitialized.Subscribe([&] { ++announcements; });

    loop.Step(30);
    loop.Step(0); // A frame of thirty seconds would use up the time-out of a call sent in it.
    EXPECT_EQ(FailureOf([&] { Now(); }), "type not yet initialized");
    Await(clock.Initialize());
    EXPECT_EQ(Now(), "2030-05-06T12:00:04.000000Z");
    EXPECT_TRUE(clock.IsServerTime() && announcements == 1);

    loop.SetTimeScale(0);
    // The clock runs on while the game is paused, so these 60 seconds make one minute.
    loop.Step(60);
    EXPECT_EQ(Now(), "2030-05-06T12:01:04.000000Z");
}

TEST_F(Clock, TakesTheDevicesTimeAfterOneTimeOutWhenTheServerHangs)
{
    backend.Misbehave("", Fault::Hang);
    loop.Step(30);
    loop.Step(0.5f); // The frame in which the clock asks counts.
    const Promise<> ready = clock.Initialize();
    // The five requests hang side by side, so they run out together. With the 0.5 from before, the
    // next frame reaches exactly 1.5 seconds, and the 0.01 after it exceeds the limit.
    WaitForHanging(5);
    loop.Step(1);
    EXPECT_TRUE(ready.IsPending());
    loop.Step(0.01f);
    EXPECT_TRUE(!ready.IsPending() && clock.IsLocalTime());
    EXPECT_EQ(Now(), "2000-01-01T00:00:00.000000Z");
}

TEST_F(Clock, IsReadyAtOnceWhenOffline)
{
    network.isOnline = false;
    EXPECT_FALSE(clock.Initialize().IsPending());
    EXPECT_TRUE(clock.IsInitialized());
}

TEST_F(Clock, IsReadyWithoutWaitingForATimeOutWhenTheServerRefuses)
{
    backend.Close();
    // As no time passes, no time-out can end this wait: the refused connections themselves must
    // make the clock fall back on the device.
    Await(clock.Initialize()); // On frames that take no time.
    EXPECT_TRUE(clock.IsLocalTime());
    EXPECT_EQ(Now(), "2000-01-01T00:00:00.000000Z");
}

} // namespace
