#pragma once

#include "support/test_backend/LoopbackServer.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QUuid>

#include <functional>
#include <list>

namespace Testing {

/// A stand-in for the backend, which keeps what it is given for as long as it lives. It shares no JSON or mapping code
/// with the client, so that a fault in one cannot hide in the other.
///
/// It starts with one organisation and one group, which those who register under `Domain` join.
class TestBackend : public LoopbackServer {
public:
    static constexpr const char* ApiKey = "test-api-key";
    static constexpr const char* ApiVersion = "1.4.0";
    static constexpr const char* GameId = "0a0a0a0a-0000-4000-8000-000000000001";
    static constexpr const char* Domain = "harbour.test";
    static constexpr const char* LaunchTokenKey = "test-launch-key";
    // Accepted as bearers besides the users' own.
    static constexpr const char* DefaultLaunchToken = "test-launch-bearer";
    static constexpr const char* DemoToken = "test-demo-bearer";

    struct Resource {
        QString type;
        QUuid id;
        QJsonObject attributes;
        QHash<QString, QUuid> related;
    };

    struct Account {
        QUuid id;
        QString emailAddress;
        QString password;
        QString token;
        QUuid membershipId; ///< Of the organisation that it joined first.
    };

    explicit TestBackend(quint16 port = 0);

    /// A settings file that points the game here, with uploading switched on.
    QByteArray SettingsJson() const;
    /// A link that launches the game with the payload, signed with `LaunchTokenKey`.
    static QString LaunchAddress(const QJsonObject& payload);

    QUuid AddOrganisation(const QString& displayName, bool subscribesToGame = true);
    QUuid AddGroup(const QUuid& organisation, const QString& displayName);
    /// A user who belongs to nothing.
    Account AddUser(const QString& emailAddress, const QString& password, const QString& displayName);
    /// Gives the id of the user's membership of the group's organisation.
    QUuid Join(const QUuid& user, const QUuid& group);
    /// A user in the first group.
    Account AddPlayer(const QString& emailAddress = "ada@harbour.test", const QString& password = "open sesame",
        const QString& displayName = "Ada");
    /// The login or registration code that was last sent there and is still unused.
    QString MailedCode(const QString& emailAddress) const;

    /// Keeps the higher score, as the upload of a completed mission session does.
    void AddScore(const QUuid& membership, const QUuid& mission, int score);
    QUuid AddAchievement(const QString& identifier, int target);
    QUuid AddProgress(const QUuid& membership, const QUuid& achievement, int progress, const QDateTime& completed = {});
    /// Publishes as an upload would, and gives the code.
    QString AddCustomMission(
        const QString& name, const QJsonObject& packedData, const QString& gameVersion, const QUuid& creator = {});
    /// An invalid `to` is an open end.
    QUuid Promote(const QString& code, const QUuid& organisation, const QDateTime& from, const QDateTime& to = {});

    /// What it holds of a type such as "game-mission-session" or "achievement-progress", oldest first.
    std::vector<Resource> All(const QString& type) const;
    /// Open to change; null when there is none.
    Resource* Find(const QString& type, const QUuid& id);

    QUuid organisationId;
    QUuid groupId;
    /// How far its clock is ahead of the machine's.
    std::chrono::seconds clockOffset{0};
    std::function<void(const QString& emailAddress, const QString& code)> onMail;

private:
    class Call;
    using Resources = std::vector<Resource>;

    struct Mail {
        QString code;
        std::optional<QString> nameToRegister;
    };

    RawAnswer Serve(const RawRequest& request) override;
    RawAnswer Route(const Call& call);
    void CheckHeaders(const RawRequest& request, bool needsBearer) const;

    QJsonObject GetTime(const Call&);
    QJsonObject PostToken(const Call& call);
    QJsonObject PostEmailLogin(const Call& call);
    QJsonObject PostRegistration(const Call& call);
    QJsonObject PostVerification(const Call& call);
    QJsonObject GetOrganisations(const Call&);
    QJsonObject GetOne(const Call& call);
    QJsonObject GetUsers(const Call& call);
    QJsonObject GetMemberships(const Call& call);
    QJsonObject GetHighScores(const Call& call);
    QJsonObject PutSessions(const Call& call);
    QJsonObject GetCustomMissions(const Call& call);
    QJsonObject PostCustomMission(const Call& call);
    QJsonObject GetPromotions(const Call& call);
    QJsonObject GetAchievements(const Call& call);
    QJsonObject GetProgress(const Call& call);
    QJsonObject PostProgress(const Call& call);
    QJsonObject PatchProgress(const Call& call);

    QJsonObject LoginAnswer(const Account& account);
    QJsonObject SendMail(const QString& emailAddress, std::optional<QString> nameToRegister);
    void StoreSession(const Resource& session);
    QJsonObject Answer(const Resources& resources, bool isList = true) const;

    Resource& Add(const QString& type, QJsonObject attributes, QHash<QString, QUuid> related = {});
    Resource& Existing(const QString& type, const QUuid& id);
    /// Those whose attribute or relation has the value; an empty value takes all.
    Resources Where(const QString& type, const QHash<QString, QString>& conditions) const;
    QString Now() const;

    std::list<Resource> store;
    QHash<QString, Account> accounts; ///< By address in lower case, as are the mails.
    QHash<QString, Mail> mails;
    QList<QUuid> subscribers;
};

} // namespace Testing
