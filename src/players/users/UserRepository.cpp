/*
 * Stores users together with their login data and finds them again. A login passes through
 * InsertOrUpdate, which seals the token and hashes the password before touching the record;
 * ForgetTokens later wipes the token from the user and from the user's sessions.
 */
#include "players/users/UserRepository.h"

#include "framework/util/BCryptExtensions.h"
#include "framework/util/TokenSealer.h"
#include "players/store/GameContext.h"

namespace Corvane::Framework {

UserRepository::UserRepository(
    GameContext& context, const TokenSealer& sealer, const DeploymentConfiguration& deployment)
    : Repository(context, sealer, deployment)
    , context(context)
    , sealer(sealer)
{
}

std::optional<User> UserRepository::FindByEmailAddress(const QString& emailAddress)
{
    // Matches in any case only because InsertOrUpdate stores addresses in lower case.
    return SelectFirst("where EmailAddress == ?", {emailAddress.toLower()});
}

std::optional<User> UserRepository::FindDemoUser()
{
    return SelectFirst("where IsPartOfDemo == ?", {true});
}

User UserRepository::InsertOrUpdate(const Guid& id, const std::optional<QString>& emailAddress,
    const std::optional<QString>& password, const QString& displayName, const QString& token)
{
    // These two can fail, so they come before the record changes.
    const QString sealedToken = sealer.Seal(token);
    std::optional<QString> passwordHash;
    if (password)
        passwordHash = BCryptExtensions::BCryptHash(*password, passwordHashFactor);

    SharedRecord record = set.Find(id);
    // A new record gets just its id here; its group stays null and its demo flag false.
    if (!record) {
        record = set.Create();
        record->id = id;
    }
    record->emailAddress = emailAddress ? std::optional(emailAddress->toLower()) : std::nullopt;
    if (password)
        record->passwordHash = passwordHash;
    record->displayName = displayName;
    record->token = sealedToken;

    const User user = Wrap(record);
    // Calls the inherited overload that takes a user, not this method again.
    InsertOrUpdate(user);
    return user;
}

void UserRepository::ForgetTokens(const Guid& userId)
{
    // User and sessions are changed within one save action. Records whose token is already empty
    // are skipped, which spares them an update.
    context.SaveAtOnce([&] {
        if (const SharedRecord record = set.Find(userId); record && !record->token.isEmpty()) {
            Wrap(record).ForgetToken();
            set.Update(record);
        }
        for (const auto& login : context.playerSessions.SelectWhere("where PlayerId == ?", {userId})) {
            if (login->authenticationToken.isEmpty())
                continue;
            login->authenticationToken.clear();
            context.playerSessions.Update(login);
        }
    });
}

void UserRepository::Clear()
{
    // Removes users only; their sessions are not touched here.
    context.SaveAtOnce([this] { set.RemoveRange(set.All()); });
}

} // namespace Corvane::Framework
