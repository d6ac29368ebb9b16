/*
 * Logs players in, registers them and logs them out through the screens of the game, and checks
 * the screen, error key, token and stored details that result. The fixture joins a test backend, a
 * network switch and a driver; tests bend the backend's answers or its clock, or take the network
 * away, and then act as a player would. Starting the game again within a test keeps the data
 * folder, which is how remembered logins are tried. After each test the log and the data folder
 * are searched for passwords and tokens, so a test must leave the game in a state that can quit.
 */
#include "framework/bootstrap/Settings.h"
#include "framework/localisation/ILocalisationService.h"
#include "framework/preferences/IGamePreferenceService.h"
#include "framework/time/ITimeService.h"
#include "framework/util/IO.h"
#include "framework/util/TokenSealer.h"
#include "front_end/accounts/CredentialsService.h"
#include "players/IGame.h"
#include "players/users/UserRepository.h"
#include "support/GameDriver.h"
#include "support/SwitchedReachability.h"
#include "support/TestBackend.h"
#include "support/Testing.h"

#include <QDirIterator>
#include <QQuickItem>
#include <QRegularExpression>

#include <sqlite3.h>

using namespace Corvane::Framework;
using namespace Testing;
using testing::Contains;
using testing::Not;

namespace {

/// The number of rows that the statement changed in the database, or -1 when it fails.
int Change(const QString& database, const QString& sql)
{
    sqlite3* handle = nullptr;
    // Stays -1 when the file does not open or the statement fails, as the count is read only after
    // both have succeeded.
    int changed = -1;
    if (sqlite3_open(qUtf8Printable(database), &handle) == SQLITE_OK
        && sqlite3_exec(handle, qUtf8Printable(sql), nullptr, nullptr, nullptr) == SQLITE_OK)
        changed = sqlite3_changes(handle);
    // SQLite wants the handle closed even after a failed open, and closing a null handle does
    // nothing.
    sqlite3_close(handle);
    return changed;
}

// Builds a JSON:API error document around the code, which goes in unescaped and so must hold no
// quotes. The code "invalid-code" gives {"errors": [{"code": "invalid-code"}]}.
RawAnswer Refusal(int status, const QByteArray& code)
{
    return {status, R"({"errors": [{"code": ")" + code + R"("}]})"};
}

// The order of the fields counts. The account is made by the backend, so it follows it; the log
// and its subscription come before the driver, so they are there while the driver is built and
// still there while it is destroyed.
struct Accounts : testing::Test {
    Accounts()
    {
        // The switch is shared with the game, so a test can change it while the game runs.
        game.surroundings.reachability = network;
        game.Use(backend);
    }

    /// Whatever a test has done, it has left no secret behind.
    void TearDown() override
    {
        // Quitting comes first, so that what the game writes on its way out is searched as well.
        game.Quit();
        // Removed before the search, so that its content does not count as a trace left by the
        // game.
        QFile::remove(game.folders.Path("backend.json"));
        QByteArray traces = log.toUtf8();
        QDirIterator files(
            game.surroundings.folders.persistentData, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext())
            traces += Utilities::IO::ReadAllBytes(files.next());
        // Shows that the search does read stored log-in details. Without it an empty folder would
        // pass the checks that follow.
        EXPECT_TRUE(traces.contains("DemoCredentials"));
        // Nor a token kept in a form that only a password opens, which would tell that the account has one.
        EXPECT_FALSE(traces.contains("p1:"));
        for (const QString& secret : {ada.password, ada.token, QString(TestBackend::DemoToken)})
            EXPECT_FALSE(traces.contains(secret.toUtf8())) << secret.toStdString();
    }

    // May be called again within a test to run the game anew. It waits for the introduction, so a
    // start that leads elsewhere, as from a link, calls the driver directly.
    void Start()
    {
        game.Start();
        game.WaitForScreen("Introduction");
    }

    // Waits for the login form. Where a remembered login should carry the player past the form, a
    // test presses the button itself and waits for the screen that comes next.
    void OpenLogin()
    {
        game.Press("introduction/login");
        game.WaitForScreen("Login");
    }

    void EnterAddress(const QString& address)
    {
        game.Type("emailPage/email", address);
        game.Key(Qt::Key_Return);
    }

    void EnterPassword(const QString& password)
    {
        game.Type("password", password);
        game.Key(Qt::Key_Return);
    }

    // Returns without waiting for the outcome, so the caller waits for a screen or for an error.
    void LogIn(const TestBackend::Account& account)
    {
        OpenLogin();
        EnterAddress(account.emailAddress);
        EnterPassword(account.password);
    }

    /// With the code that the backend mails, to the start screen.
    void LogInByCode(const TestBackend::Account& account)
    {
        OpenLogin();
        EnterAddress(account.emailAddress);
        game.Press("sendCode");
        game.WaitFor("loginCodePage");
        // The complete code is sent as soon as it is typed: no key or button follows.
        game.Type("loginCodePage/code", backend.MailedCode(account.emailAddress));
        game.WaitForScreen("StartGame");
    }

    void LogOut()
    {
        game.Press("menuBar/logout");
        game.WaitForScreen("Introduction");
    }

    /// The key of the error that comes to be shown there.
    QString ErrorIn(const QString& notice)
    {
        game.WaitFor(notice);
        const QString key = game.PropertyOf(notice, "key").toString();
        // A key without a translation would be shown as it is, so the text must not contain it.
        EXPECT_THAT(game.AllText(notice), Not(Mentions(key)));
        return key;
    }

    // Options count from 0 in the order in which the list shows them, so option 1 is the second
    // one.
    void Choose(const QString& dropdown, int option)
    {
        game.Press("profileScene/" + dropdown);
        game.Press(QString("option%1").arg(option));
    }

    void Screenshots(const QString& name)
    {
        auto& localisation = game.Service<ILocalisationService>();
        // English comes last and stays set, because tests go on to compare English texts after
        // their screenshots.
        for (const QString language : {"nl", "en"}) {
            localisation.SetCurrentLanguage(localisation.GetLanguageByIdentifier(language));
            game.Screenshots(name + u'-' + language);
        }
    }

    // Fails when nobody is logged in, so call it only after a login has reached its screen.
    IPlayer& Player() { return Platform::Required(game.Service<IGame>().ActivePlayer(), "player"); }

    TestBackend backend;
    // The tag in the name shows whether a screen escapes it, and the password holds a space and
    // backquotes.
    TestBackend::Account ada = backend.AddPlayer("ada@harbour.test", "open `sesame`", "<b>Ada");
    std::shared_ptr<SwitchedReachability> network = std::make_shared<SwitchedReachability>();
    QString log;
    Platform::EventHandle logging =
        Platform::Log::MessageReceived().Subscribe([this](auto, const QString& line) { log += line; });
    GameDriver game;
};

TEST_F(Accounts, APasswordLoginIsRememberedUntilALogout)
{
    Start();
    OpenLogin();
    // Without a dot in the domain the address is incomplete, and the form does not let the player
    // go on.
    game.Type("emailPage/email", "ada@harbour");
    EXPECT_FALSE(game.Find("emailPage/continue").isEnabled());
    Screenshots("login-address");
    // Typed with capitals on purpose: the password of the account in lower case must still fit.
    EnterAddress("Ada@Harbour.test");
    EXPECT_FALSE(game.Find("logIn").isEnabled());
    EnterPassword("wrong");
    EXPECT_EQ(ErrorIn("topError"), "Error.InvalidCredentials");
    EXPECT_TRUE(game.Find("password").hasActiveFocus());
    Screenshots("login-password");
    // The field shows a mask in place of the password until the player asks to see it.
    EXPECT_NE(game.PropertyOf("password", "displayText"), "wrong");
    game.Press("showPassword");
    EXPECT_EQ(game.PropertyOf("password", "displayText"), "wrong");

    EnterPassword(ada.password);
    game.WaitForScreen("StartGame");
    EXPECT_EQ(Player().AuthenticationType(), AuthenticationType::Remote);
    EXPECT_EQ(Player().Group().Id(), backend.groupId);

    // Counted before the second start. An equal count afterwards proves that the stored token was
    // used and no password was sent again.
    const auto loginsSoFar = backend.Requests("POST /token").size();
    Start();
    game.Press("introduction/login");
    // A login stores no group, so an only group is confirmed once.
    game.WaitForScreen("SelectGroupProfile");
    EXPECT_FALSE(game.Find("profileScene/group").isEnabled());
    game.Press("profileScene/continue");
    game.WaitForScreen("StartGame");
    EXPECT_EQ(Player().AuthToken(), ada.token);
    EXPECT_EQ(backend.Requests("POST /token").size(), loginsSoFar);

    LogOut();
    Start();
    OpenLogin();
    // Gives a remembered login the time to fill in the form. Without the pause the field would be
    // empty at first in either case, and the check would prove nothing.
    game.Wait(1);
    EXPECT_EQ(game.TextOf("emailPage/email"), "");
}

TEST_F(Accounts, ARememberedLoginThatIsOfNoUseLeavesTheForm)
{
    Start();
    // Stored details for an address that the backend does not know, as if the account had gone.
    game.Service<ICredentialsService>().Save("gone@harbour.test", "token");
    OpenLogin();
    game.Wait(1);
    EXPECT_EQ(game.TextOf("emailPage/email"), "");
    game.Press("emailPage/back");
    game.WaitForScreen("Introduction");

    game.Service<ICredentialsService>().Delete();
    LogIn(ada);
    game.WaitForScreen("StartGame");
    // One hour beyond the time that a login stays valid. The token is then forgotten, but the
    // address is still filled in for the player.
    backend.clockOffset = std::chrono::hours(game.Service<MenuConfiguration>().loginTokenValidTimeInHours + 1);
    Start();
    OpenLogin();
    game.Wait(1);
    EXPECT_EQ(game.TextOf("emailPage/email"), ada.emailAddress);
    EXPECT_FALSE(game.Service<ICredentialsService>().TryFind());
}

TEST_F(Accounts, OfflineTheLastPasswordStillWorks)
{
    Start();
    LogIn(ada);
    game.WaitForScreen("StartGame");
    LogOut();

    network->isOnline = false;
    LogIn({.emailAddress = ada.emailAddress, .password = "wrong"});
    // Offline, a wrong password is reported as a missing connection, not as wrong: without the
    // backend the game cannot say that it is.
    EXPECT_EQ(ErrorIn("topError"), "Error.Client.NoInternetConnection");
    EnterPassword(ada.password);
    game.WaitForScreen("StartGame");
    EXPECT_EQ(Player().AuthenticationType(), AuthenticationType::Cached);
    EXPECT_EQ(Player().AuthToken(), "") << "The logout dropped it.";
}

TEST_F(Accounts, AfterALogoutNoTokenIsKeptAndWhatWaitsGoesUpAtTheNextOnlineLogin)
{
    // Every text in the data folder that its own key opens to the token. In a file a text may run on into its
    // neighbours, so each stretch of the length of a sealed token is tried.
    const auto openTokens = [this] {
        const TokenSealer sealer(game.surroundings.folders);
        // The length of a sealed token is measured here by sealing the same token once more, and
        // serves as the width of the window below.
        const qsizetype width = sealer.Seal(ada.token).size(); // The game has made the key by now.
        QStringList opened;
        QDirIterator files(game.surroundings.folders.persistentData, QDir::Files | QDir::Hidden);
        while (files.hasNext()) {
            // Latin-1 turns each byte into exactly one character, so binary content keeps its
            // length and positions.
            const QString bytes = QString::fromLatin1(Utilities::IO::ReadAllBytes(files.next()));
            for (const auto& match : QRegularExpression("[A-Za-z0-9+/=]+").globalMatch(bytes)) {
                const QString run = match.captured();
                // A run two characters longer than a sealed token is tried at the starts 0, 1 and
                // 2, and a shorter run not at all. A stretch that does not open adds an empty
                // string, which the comparisons with the token ignore.
                for (qsizetype start = 0; start + width <= run.size(); ++start)
                    opened += sealer.Open(run.sliced(start, width)).value_or(QString());
            }
        }
        return opened;
    };
    const auto uploadsOf = [this](
                               const QString& login) { return backend.Requests("PUT /game-player-sessions/" + login); };
    Start();
    LogIn(ada);
    game.WaitForScreen("StartGame");
    // Proves that the search finds a token that is there. If it could not, the later checks that
    // none is found would be worthless, so the test stops here.
    ASSERT_THAT(openTokens(), Contains(ada.token));
    LogOut();
    EXPECT_THAT(openTokens(), Not(Contains(ada.token)));

    // With the backend down the password still logs in, but with nothing to send with until the next login online.
    backend.Misbehave("POST /token", Fault::Html502, 1);
    LogIn(ada);
    game.WaitForScreen("StartGame");
    EXPECT_EQ(Player().AuthenticationType(), AuthenticationType::Cached);
    EXPECT_EQ(Player().AuthToken(), "");
    // Noted while the player is still logged in, because the upload is looked up by this session
    // after a later login.
    const QString offline = Player().SessionId().toString(QUuid::WithoutBraces);
    game.WaitUntil([&] { return game.IsShown("activity/notSent"); }, "the login to count as not sent", 40);
    // Time in which an upload without a token would have reached the backend.
    game.Wait(4);
    EXPECT_THAT(uploadsOf(offline), IsEmpty());
    EXPECT_TRUE(game.IsShown("activity/notSent"));
    EXPECT_FALSE(game.IsShown("activity/everythingUpdated"));
    LogOut();
    EXPECT_THAT(openTokens(), Not(Contains(ada.token)));

    LogIn(ada);
    game.WaitForScreen("StartGame");
    game.WaitUntil([&] { return !uploadsOf(offline).empty(); }, "the upload of the offline login", 40);
    // The session of the offline login goes up with the token of the later login, as it never had
    // one of its own.
    EXPECT_EQ(uploadsOf(offline).back().Header("Authorization"), "bearer " + ada.token);
    game.WaitFor("activity/everythingUpdated");
    LogOut();
    EXPECT_THAT(openTokens(), Not(Contains(ada.token)));

    // The same for an offline login that was left before the backend was back.
    network->isOnline = false;
    LogIn(ada);
    game.WaitForScreen("StartGame");
    const QString leftOffline = Player().SessionId().toString(QUuid::WithoutBraces);
    // Here the player leaves before anything could be sent, so the session must wait in storage
    // for the next login.
    LogOut();
    network->isOnline = true;
    LogIn(ada);
    game.WaitForScreen("StartGame");
    game.WaitUntil([&] { return !uploadsOf(leftOffline).empty(); }, "the upload of the offline login", 40);
    game.WaitFor("activity/everythingUpdated");
    LogOut();

    // A login by code brings a token as well, which the logout has to drop in the same way.
    LogInByCode(ada);
    LogOut();
    EXPECT_THAT(openTokens(), Not(Contains(ada.token)));
}

TEST_F(Accounts, ABackendThatFailsCountsAsOfflineButARefusalStillRefuses)
{
    Start();
    LogIn(ada);
    game.WaitForScreen("StartGame");
    LogOut();

    // The logout dropped the token, unless the backend gave a new one before it failed.
    const auto logInWhen = [&](const std::function<void()>& fault, const QString& keyForAWrongPassword,
                               const QString& token = {}) {
        backend.Release();
        fault();
        // The wrong password goes first, since it shows which error the fault turns into. The
        // right one then hides the fault, because the stored password lets the player in.
        LogIn({.emailAddress = ada.emailAddress, .password = "wrong"});
        EXPECT_EQ(ErrorIn("topError"), keyForAWrongPassword);
        EnterPassword(ada.password);
        game.WaitForScreen("StartGame");
        EXPECT_EQ(Player().AuthenticationType(), AuthenticationType::Cached);
        EXPECT_EQ(Player().AuthToken(), token);
        LogOut();
    };
    logInWhen([&] { backend.Misbehave("POST /token", Fault::Hang); }, "Error.Server.TimeOut");
    // Here the token request still works and only the one after it hangs. The wrong password is
    // therefore refused as wrong, and the right one has already brought a token, which the offline
    // login keeps.
    logInWhen([&] { backend.Misbehave("/organisations", Fault::Hang); }, "Error.InvalidCredentials", ada.token);
    EXPECT_THAT(TakeLogged(), ElementsAre(Mentions("timed out")));
    // As a backend behind a gateway looks while it is down.
    logInWhen([&] { backend.Misbehave("POST /token", Fault::Html502); }, "Error.Server.ResponseParseError");
    logInWhen([&] { backend.Misbehave("POST /token", Fault::Error500); }, "Error.Server.Unknown");
    logInWhen([&] { backend.Misbehave("POST /token", Fault::Garbage); }, "Error.Server.ResponseParseError");
    logInWhen([&] { backend.Misbehave("POST /token", Fault::CutOff); }, "Error.Server.Unreachable");
    // As a gateway that sends to its own page does, and as a proxy or a wrong address refuses: no JSON:API answer.
    logInWhen([&] { backend.Misbehave("POST /token", Fault::Redirect); }, "Error.Unknown");
    // With an HTML page these statuses do not come from the backend itself, so they count as a
    // failure and the last password still works.
    for (const int status : {404, 407, 429}) {
        logInWhen(
            [&] {
                backend.AnswerWith("POST /token", {status, "<html>Refused</html>"});
            },
            "Error.Server.ResponseParseError");
    }
    // Last of the faults, because the backend is not opened again in this test.
    logInWhen([&] { backend.Close(); }, "Error.Server.Unreachable");

    OpenLogin();
    EnterAddress(ada.emailAddress);
    // A code or a registration needs the backend, with no stored password to fall back on, so
    // these end in the error.
    game.Press("sendCode");
    EXPECT_EQ(ErrorIn("topError"), "Error.Server.Unreachable");
    game.Press("signInPage/back");
    game.Press("register");
    game.Type("signUpPage/name", "Ada");
    game.Press("consent");
    game.Press("signUp");
    EXPECT_EQ(ErrorIn("signUpPage/error"), "Error.Server.Unreachable");
    network->isOnline = false;
    game.Wait(1); // for the refusals of calls that were under way
    TakeLogged();
}

/// A refusal other than that of the password is an answer too, with a JSON:API document or none: it lets nobody in
/// offline.
TEST_F(Accounts, ABackendThatRefusesOtherwiseLetsNobodyInWithTheLastPassword)
{
    Start();
    LogIn(ada);
    game.WaitForScreen("StartGame");
    LogOut();

    // The empty 404 counts as a refusal, unlike the 404 with an HTML page in the test before. In
    // the last case the token is granted and the refusal comes one request later.
    const std::pair<QString, RawAnswer> refusals[] = {
        {"POST /token", Refusal(403, "auth-account-blocked")},
        {"POST /token", Refusal(429, "too-many-requests")},
        {"POST /token", {404, ""}},
        {"/organisations", Refusal(403, "auth-account-blocked")},
    };
    OpenLogin();
    EnterAddress(ada.emailAddress);
    for (const auto& [pattern, answer] : refusals) {
        SCOPED_TRACE(pattern.toStdString() + " " + answer.body.toStdString());
        // Holds for one answer only, so that each refusal meets a single attempt.
        backend.AnswerWith(pattern, answer, 1);
        EnterPassword(ada.password);
        EXPECT_EQ(ErrorIn("topError"), "Error.Unknown");
        // The error alone is not enough: the stored password would fit, so it must not have let
        // the player in behind the message.
        EXPECT_FALSE(game.Service<IGame>().IsPlayerActive());
        TakeLogged();
    }
}

TEST_F(Accounts, EachFailureHasItsTextAndStoresNobody)
{
    // A user document that is complete but for its token, with the id of a real account, so that a
    // game which stored the user too early would be caught below.
    const QByteArray withoutToken =
        R"({"data": {"type": "user", "id": ")" + ada.id.toByteArray(QUuid::WithoutBraces) + R"("}})";
    // The status goes before the code: "auth-unknown-user" means wrong credentials with 401, but a
    // server error with 500. Ada has not logged in on this game before, so no stored password can
    // hide any of these errors.
    const std::pair<RawAnswer, QString> cases[] = {
        {Refusal(401, "auth-unknown-user"), "Error.InvalidCredentials"},
        {Refusal(500, "auth-unknown-user"), "Error.Server.Unknown"},
        {Refusal(422, "invalid-code"), "Error.Unknown"},
        {{403, R"({"errors": []})"}, "Error.Unknown"},
        {{200, "<html>"}, "Error.Server.ResponseParseError"},
        {{200, R"({"data": null})"}, "Error.Server.ResponseParseError"},
        {{200, withoutToken}, "Error.Server.ResponseParseError"},
    };
    Start();
    OpenLogin();
    EnterAddress(ada.emailAddress);
    for (const auto& [answer, key] : cases) {
        backend.AnswerWith("POST /token", answer, 1);
        EnterPassword(ada.password);
        EXPECT_EQ(ErrorIn("topError"), key) << answer.body.toStdString();
    }
    EXPECT_FALSE(game.Service<IUserRepository>().Exists(ada.id));

    backend.Misbehave("POST /token", Fault::Hang);
    EnterPassword(ada.password);
    EXPECT_TRUE(game.IsShown("signInPage/busy"));
    // While a login is under way nothing may be changed, sent twice or left.
    for (const QString control : {"password", "logIn", "sendCode", "signInPage/back"})
        EXPECT_FALSE(game.Find(control).isEnabled());
    // Waits until the request has reached the backend and hangs there, so that the error comes
    // from the time-out.
    game.WaitUntil([this] { return backend.HangingCount() == 1; });
    game.KeepRealTimeWhile({});
    EXPECT_EQ(ErrorIn("topError"), "Error.Server.TimeOut");
}

TEST_F(Accounts, AnOrganisationWithoutTheGameGivesNoAccess)
{
    const auto bob = backend.AddUser("bob@harbour.test", "secret", "Bob");
    // Bob does belong to a group, but its organisation does not have the game, so his right
    // password ends in an error about rights.
    backend.Join(bob.id, backend.AddGroup(backend.AddOrganisation("Elsewhere", false), "Class"));
    Start();
    LogIn(bob);
    EXPECT_EQ(ErrorIn("topError"), "Error.InvalidUserRights");
    EXPECT_THAT(TakeLogged(), ElementsAre(Mentions("User has no group subscriptions.")));

    // Offline the password is accepted and remembered, with no group to choose.
    network->isOnline = false;
    EnterPassword(bob.password);
    game.WaitForScreen("SelectGroupProfile");
    EXPECT_TRUE(game.IsShown("profileScene/noGroup"));
    Screenshots("no-group");
    game.Press("profileScene/back");
    game.WaitForScreen("Introduction");
    // Going back without a group leaves no remembered login behind.
    EXPECT_FALSE(game.Service<ICredentialsService>().TryFind());
}

TEST_F(Accounts, AMailedCodeLogsIn)
{
    Start();
    OpenLogin();
    EnterAddress("nobody@harbour.test");
    game.Press("sendCode");
    // An error about the code appears at the bottom, beside its button, while one about the
    // password appears at the top.
    EXPECT_EQ(ErrorIn("bottomError"), "Error.Key.InvalidDomainOrUserExists");
    game.Press("signInPage/back");
    EnterAddress(ada.emailAddress);
    // Another address starts afresh, without the error of the one before.
    EXPECT_FALSE(game.IsShown("bottomError"));
    game.Press("sendCode");
    game.WaitFor("loginCodePage");
    EXPECT_THAT(game.TextOf("loginCodePage/sentTo"), Mentions(ada.emailAddress));

    // The form turns these down by itself: 100000, a leading zero, and letters. The count of
    // requests afterwards confirms that none was sent, whereas 100001 below does go out.
    for (const QString neverSent : {"100000", "012345", "abcdef"}) {
        game.Type("loginCodePage/code", neverSent);
        EXPECT_EQ(ErrorIn("loginCodePage/error"), "Error.InvalidPassPhrase");
        EXPECT_EQ(game.TextOf("loginCodePage/code"), "");
    }
    EXPECT_THAT(backend.Requests("verifications"), IsEmpty());
    for (const QByteArray reason : {"invalid-code", "login-not-found"}) {
        backend.AnswerWith("verifications", Refusal(422, reason), 1);
        game.Type("loginCodePage/code", "100001");
        // The field is usable again once the answer is in. Without this wait the error left by the
        // attempt before could be taken for the new one.
        game.WaitUntil([this] { return game.Find("loginCodePage/code").isEnabled(); });
        EXPECT_EQ(ErrorIn("loginCodePage/error"), "Error.InvalidPassPhrase");
    }
    Screenshots("login-code");

    game.Type("loginCodePage/code", backend.MailedCode(ada.emailAddress));
    game.WaitForScreen("StartGame");
    EXPECT_EQ(game.Service<ICredentialsService>().TryFind().value().token, ada.token);
}

TEST_F(Accounts, ANewPlayerRegistersWithACode)
{
    Start();
    game.Service<DeploymentConfiguration>().privacyPolicyURL = "https://harbour.test/privacy";
    OpenLogin();
    game.Press("register");
    game.Press("privacyPolicy");
    EXPECT_THAT(game.openedAddresses, ElementsAre(QUrl("https://harbour.test/privacy")));
    game.Type("signUpPage/email", ada.emailAddress);
    game.Type("signUpPage/name", "Cleo");
    // Name and address are filled in, yet without consent the button stays disabled.
    EXPECT_FALSE(game.Find("signUp").isEnabled());
    game.Press("consent");
    game.Press("signUp");
    EXPECT_EQ(ErrorIn("signUpPage/error"), "Error.InvalidRegistration");
    Screenshots("sign-up");

    game.Type("signUpPage/email", "cleo@harbour.test");
    // Fails once, so the second Return sends the same form again and succeeds.
    backend.Misbehave("registrations", Fault::Error500, 1);
    game.Key(Qt::Key_Return);
    EXPECT_EQ(ErrorIn("signUpPage/error"), "Error.Server.Unknown");
    game.Key(Qt::Key_Return);
    game.WaitFor("registrationCodePage");
    // The player is stored only after the code has been confirmed, not when it is asked for.
    EXPECT_FALSE(game.Service<IUserRepository>().FindByEmailAddress("cleo@harbour.test"));

    game.Type("registrationCodePage/code", backend.MailedCode("cleo@harbour.test"));
    game.WaitForScreen("StartGame");
    EXPECT_EQ(Player().DisplayName(), "Cleo");
}

TEST_F(Accounts, ALoginByCodeKeepsThePasswordUntilTheBackendRefusesIt)
{
    Start();
    LogIn(ada);
    game.WaitForScreen("StartGame");
    LogOut();
    // This login knows no password, and must not overwrite or clear the one stored by the login
    // before.
    LogInByCode(ada);
    LogOut();

    network->isOnline = false;
    LogIn(ada);
    game.WaitForScreen("StartGame");
    EXPECT_EQ(Player().AuthenticationType(), AuthenticationType::Cached);
    LogOut();

    // As when the password has been changed elsewhere.
    network->isOnline = true;
    backend.AnswerWith("POST /token", Refusal(401, "auth-invalid-credentials"), 1);
    LogIn(ada);
    EXPECT_EQ(ErrorIn("topError"), "Error.InvalidCredentials");
    network->isOnline = false;
    EnterPassword(ada.password);
    // The refusal has dropped the stored password. Even the one that worked offline a moment ago
    // now finds nothing to be compared with.
    EXPECT_EQ(ErrorIn("topError"), "Error.Client.NoInternetConnection");
}

TEST_F(Accounts, BlanksAroundAnAddressOrACodeAreLeftOut)
{
    Start();
    OpenLogin();
    // The blanks must go before the address is sent and before it is stored, as the last check
    // reads the stored one.
    EnterAddress(" " + ada.emailAddress + " ");
    game.Press("sendCode");
    game.WaitFor("loginCodePage");
    game.Type("loginCodePage/code", " " + backend.MailedCode(ada.emailAddress));
    game.WaitForScreen("StartGame");
    EXPECT_EQ(game.Service<ICredentialsService>().TryFind().value().emailAddress, ada.emailAddress);
}

TEST_F(Accounts, ARegistrationCodeThatGotNoAnswerLeadsToALoginWithANewCode)
{
    Start();
    // The account is made, but its answer comes too late, or breaks off.
    for (const auto& [fault, address] :
        {std::pair(Fault::Late, "cleo@harbour.test"), {Fault::CutOff, "dora@harbour.test"}}) {
        OpenLogin();
        game.Press("register");
        game.Type("signUpPage/email", address);
        game.Type("signUpPage/name", "Cleo");
        game.Press("consent");
        game.Press("signUp");
        game.WaitFor("registrationCodePage");

        // The fault applies to one answer. The account exists all the same, which the game cannot
        // know, so its text says that it may.
        backend.Misbehave("registration-verifications", fault, 1);
        game.Type("registrationCodePage/code", backend.MailedCode(address));
        EXPECT_EQ(ErrorIn("registrationCodePage/error"), "Login.Registration.MayExist");
        EXPECT_TRUE(game.IsShown("registrationCodePage/newCode"));
        if (fault == Fault::Late)
            Screenshots("registration-may-exist");

        game.Press("registrationCodePage/back");
        // The form still holds the address, name and consent, so signing up again at once finds
        // the account that was made.
        game.Press("signUp");
        EXPECT_EQ(ErrorIn("signUpPage/error"), "Login.Registration.Exists");
        if (fault == Fault::Late)
            Screenshots("registration-exists");
        // Asks for a login code, not a registration code, for the address that is already on the
        // form.
        game.Press("signUpPage/newCode");
        game.WaitFor("loginCodePage");
        EXPECT_THAT(game.TextOf("loginCodePage/sentTo"), Mentions(address));
        game.Type("loginCodePage/code", backend.MailedCode(address));
        game.WaitForScreen("StartGame");
        // The name given at the registration has survived, though the player came in by a login.
        EXPECT_EQ(Player().DisplayName(), "Cleo");
        LogOut();
    }
}

TEST_F(Accounts, ALoginCodeThatGotNoAnswerMayBeUsedUpAndANewOneIsOffered)
{
    Start();
    for (const Fault fault : {Fault::Late, Fault::CutOff}) {
        OpenLogin();
        EnterAddress(ada.emailAddress);
        game.Press("sendCode");
        game.WaitFor("loginCodePage");
        // The backend may have accepted the code before its answer was lost, so trying the same
        // one again could fail. That is why a new code is offered.
        backend.Misbehave("login-verifications", fault, 1);
        game.Type("loginCodePage/code", backend.MailedCode(ada.emailAddress));
        EXPECT_EQ(ErrorIn("loginCodePage/error"), "Login.Code.MayBeUsed");
        EXPECT_TRUE(game.IsShown("loginCodePage/newCode"));
        if (fault == Fault::Late)
            Screenshots("login-code-may-be-used");

        game.Press("loginCodePage/newCode");
        game.WaitFor("loginCodePage");
        game.Type("loginCodePage/code", backend.MailedCode(ada.emailAddress));
        game.WaitForScreen("StartGame");
        LogOut();
    }
}

TEST_F(Accounts, TheSettingsDecideTheWaysToLogIn)
{
    Start();
    // Changed after the start and before the login opens, so that the form is built from these
    // values.
    game.Service<MenuConfiguration>().loginTypes = LoginTypes::Email;
    game.Service<MenuConfiguration>().enableIntroductionScreen = false;
    game.Service<DeploymentConfiguration>().reviewAccountEmailAddress = "review@harbour.test";
    OpenLogin();
    EXPECT_FALSE(game.IsShown("emailPage/back"));
    // With login by address alone, only the address of the review account is still asked for a
    // password. The separator between the two ways comes and goes with the password field.
    for (const auto& [address, hasPassword] : {std::pair("review@harbour.test", true), {"ada@harbour.test", false}}) {
        EnterAddress(address);
        EXPECT_EQ(game.IsShown("password"), hasPassword);
        EXPECT_EQ(game.IsShown("signInPage/separator"), hasPassword);
        EXPECT_TRUE(game.IsShown("sendCode"));
        game.Press("signInPage/back");
    }
}

TEST_F(Accounts, WithoutABackendTheLoginSaysSoAndTheGuestIsNotRemembered)
{
    // Cleared before the start, so that the game finds no backend in its settings.
    game.surroundings.settingsFile.clear();
    Start();
    OpenLogin();
    EXPECT_TRUE(game.IsShown("noBackend"));
    Screenshots("login-no-backend");
    EnterAddress(ada.emailAddress);
    EnterPassword(ada.password);
    EXPECT_EQ(ErrorIn("topError"), "Error.Client.NoBackend");

    game.Press("signInPage/back");
    game.Press("emailPage/back");
    game.WaitForScreen("Introduction");
    game.Press("introduction/guest");
    game.WaitForScreen("StartGame");
    // The guest plays without being remembered, so a later start does not log the guest in by
    // itself.
    EXPECT_FALSE(game.Service<ICredentialsService>().TryFind());
}

TEST_F(Accounts, TheGuestGetsTheTokenOfSettingsThatCameAfterTheFirstRun)
{
    network->isOnline = false; // The test backend has no membership for the guest.
    // Takes the settings away for the first run and keeps them for the second.
    const QString withBackend = std::exchange(game.surroundings.settingsFile, {});
    Start();
    game.surroundings.settingsFile = withBackend;
    Start();
    game.EnterAsGuest();
    // The first run stored details for the guest without this token, so the second must renew them
    // and not go on with what it finds.
    EXPECT_EQ(Player().AuthToken(), TestBackend::DemoToken);
}

/// Stored log-in details that cannot be read are forgotten with a line in the log, as if none were stored: the guest
/// gets them made again, and a remembered account is asked for its log-in.
TEST_F(Accounts, StoredLoginDetailsThatCannotBeReadAreForgotten)
{
    // A case without SQL is damaged through the preferences of the running game, the others in the
    // database after it has quit. The SQL puts a dollar sign in place of the comma between address
    // and token, so that a single changed byte spoils the JSON. "Values" is quoted because it is a
    // keyword in SQL.
    const struct {
        const char* damage;
        bool remembered;
        QString sql;
    } damages[] = {
        {"the guest's cut short", false, ""},
        {"one byte of the guest's", false,
            R"(UPDATE GamePreferences SET "Values" = replace("Values", 'example\",\"token', 'example\"$\"token'))"},
        {"one byte of the account's", true,
            R"(UPDATE GamePreferences SET "Values" = replace("Values", 'test\",\"token', 'test\"$\"token'))"},
    };
    for (const auto& [damage, remembered, sql] : damages) {
        SCOPED_TRACE(damage);
        // Each case begins without a database, so no damage carries over from the one before.
        QFile::remove(game.folders.Path("db1.box"));
        Start();
        if (remembered) {
            LogIn(ada);
            game.WaitForScreen("StartGame");
        }
        if (sql.isEmpty()) {
            auto& preferences = game.Service<IGamePreferenceService>();
            // A lone opening brace is the beginning of a JSON object that breaks off.
            preferences.GetGamePreferences().SetString(CredentialsService::demoCredentialsKey, "{");
            preferences.UpdateGamePreferences();
        }
        // The game has to be closed before the file is changed, so that it neither holds the
        // database nor writes over the damage.
        game.Quit();
        if (!sql.isEmpty()) {
            // A failed statement gives -1 and ends the test here.
            ASSERT_EQ(Change(game.folders.Path("db1.box"), sql), 1);
        }

        Start();
        game.Wait(1);
        EXPECT_TRUE(game.IsShown("introduction/guest"));
        if (remembered) {
            OpenLogin();
            game.Wait(1);
            EXPECT_EQ(game.TextOf("emailPage/email"), "");
        }
        // Exactly one line: the damaged details are reported, and the undamaged ones raise no
        // complaint.
        EXPECT_THAT(TakeLogged(), ElementsAre(Mentions("could not be read")));
        if (remembered) {
            EnterAddress(ada.emailAddress);
            EnterPassword(ada.password);
            game.WaitForScreen("StartGame");
            EXPECT_EQ(Player().AuthToken(), ada.token);
            LogOut();
        }
        game.Press("introduction/guest");
        game.WaitForScreen("StartGame");
        EXPECT_TRUE(Player().IsPartOfDemo());
        TakeLogged(); // The test backend has no membership for the guest.
        game.Quit();
        Start();
        EXPECT_THAT(TakeLogged(), IsEmpty()) << "What could not be read was forgotten.";
        game.Quit();
    }
}

TEST_F(Accounts, APlayerInSeveralGroupsChoosesAndMayChange)
{
    const QUuid academy = backend.AddOrganisation("academy of the sea");
    // Tugs is added first but listed second: the choices below find Pilots at 0 and Tugs at 1.
    const QUuid tugs = backend.AddGroup(academy, "Tugs");
    const QUuid pilots = backend.AddGroup(academy, "Pilots");
    backend.Join(ada.id, tugs);
    backend.Join(ada.id, pilots);
    Start();
    LogIn(ada);
    game.WaitForScreen("SelectGroupProfile");
    // The welcome is formatted text, so the tag in the name has to be escaped in it.
    EXPECT_THAT(game.TextOf("profileScene/welcome"), Mentions("&lt;b&gt;Ada"));
    // The groups depend on the organisation, so there is nothing to choose from until one is
    // chosen.
    EXPECT_FALSE(game.Find("profileScene/group").isEnabled());
    Choose("organisation", 0);
    EXPECT_EQ(game.TextOf("profileScene/group"), "Choose a group");
    EXPECT_FALSE(game.IsShown("profileScene/continue"));
    Choose("group", 1);
    Screenshots("choose-group");
    game.Press("profileScene/continue");
    game.WaitForScreen("StartGame");
    EXPECT_EQ(Player().Group().Id(), tugs);

    game.OpenMenu("profile");
    EXPECT_EQ(game.TextOf("profileScene/group"), "Tugs");
    EXPECT_FALSE(game.IsShown("profileScene/welcome") || game.IsShown("profileScene/continue"));
    Screenshots("profile");
    Choose("organisation", 1);
    // Ada has one group in this organisation, which is chosen for her, so she can continue at
    // once.
    EXPECT_TRUE(game.IsShown("profileScene/continue"));
    Choose("organisation", 0);
    // Coming back to the academy does not bring back Tugs, although it is still her group: the
    // choice has to be made again.
    EXPECT_EQ(game.TextOf("profileScene/group"), "Choose a group");
    Choose("group", 0);
    game.Press("profileScene/continue");
    game.WaitForScreen("StartGame");
    EXPECT_EQ(game.TextOf("profileInfo/group"), "Pilots");

    Start();
    game.Press("introduction/login");
    // The confirmed group is stored with the player, so the next start passes the choice of a
    // group.
    game.WaitForScreen("StartGame");
    EXPECT_EQ(Player().Group().Id(), pilots);
}

TEST_F(Accounts, AServerClockThatCannotBeRightForgetsNoLogin)
{
    Start();
    LogIn(ada);
    game.WaitForScreen("StartGame");
    for (const int year : {2100, 9999}) {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // Moves the backend's clock to the same moment in the given year. If it were 2030 now, the
        // year 2100 would lie 70 years ahead.
        backend.clockOffset = std::chrono::seconds(now.secsTo(now.addYears(year - now.date().year())));
        Start();
        game.Press("introduction/login");
        // By that clock the login expired long ago, yet it still leads on, here to the group that
        // has not been confirmed yet.
        game.WaitForScreen("SelectGroupProfile");
        EXPECT_THAT(TakeLogged(), ElementsAre(Mentions(QString::number(year))));
        // The game must not have taken over the clock. For 2100 the bound is 130 years after 1970,
        // which is about the beginning of that year.
        EXPECT_LT(game.Service<Time::ITimeService>().GetDateTime(Time::TimeFormat::UTC).time_since_epoch(),
            std::chrono::years(year - 1970));
    }
}

TEST_F(Accounts, ALinkLeavesTheCredentialsAndTheNameOfAStoredAccountAlone)
{
    const auto identity = [](const QUuid& id, const QString& name) {
        return QJsonObject{{"id", id.toString(QUuid::WithoutBraces)}, {"displayName", name}};
    };
    Start();
    LogIn(ada);
    game.WaitForScreen("StartGame");
    // The link names the same account by its id but calls it Ada, without the tag, so a name taken
    // over from the link would show.
    const QJsonObject data{{"user", identity(ada.id, "Ada")}, {"group", identity(backend.groupId, "Class")},
        {"organisation", identity(backend.organisationId, "School")},
        {"mission", identity(QUuid("6f1d2c84-3b7a-4e59-a0c6-1d8e5b92f401"), "First")}};
    game.surroundings.launchAddress = TestBackend::LaunchAddress({{"data", data}});
    // The link goes straight to its mission, so there is no introduction to wait for.
    game.Start();
    game.WaitForMission();
    EXPECT_EQ(Player().AuthenticationType(), AuthenticationType::WebToken);
    EXPECT_EQ(Player().AuthToken(), TestBackend::DefaultLaunchToken);

    // Without this the next start would follow the link again.
    game.surroundings.launchAddress.clear();
    Start();
    TakeLogged(); // Of the mission that was left running.
    game.Press("introduction/login");
    game.WaitForScreen("StartGame");
    // The token of the password login, not the one that came with the link.
    EXPECT_EQ(Player().AuthToken(), ada.token);
    EXPECT_EQ(Player().DisplayName(), "<b>Ada");
    EXPECT_EQ(game.TextOf("profileInfo/displayName"), "<b>Ada");
    LogOut();
    network->isOnline = false;
    // The stored password has to have survived the link too, and offline it is the only thing that
    // can let Ada in.
    LogIn(ada);
    game.WaitForScreen("StartGame");
    EXPECT_EQ(Player().AuthenticationType(), AuthenticationType::Cached);
}

} // namespace
