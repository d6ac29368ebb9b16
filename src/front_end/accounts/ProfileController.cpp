/*
 * Fills two linked dropdowns from the player's group subscriptions and stores the group that is
 * picked. The constructor fills the organisations; choosing one raises Chosen, which refills the
 * groups, while choosing a group only refreshes canContinue. Nothing is stored until
 * ApplyToPlayer, which writes the user and routes to the start of the game. Without an active
 * player both dropdowns stay empty.
 */
#include "front_end/accounts/ProfileController.h"

#include "framework/localisation/Culture.h"
#include "framework/util/ExtensionMethods.h"
#include "front_end/accounts/CredentialsService.h"
#include "front_end/app_router/ScreenNames.h"
#include "front_end/routing/ScreenRouter.h"
#include "players/IGame.h"
#include "players/users/UserGroupSubscriptionService.h"
#include "players/users/UserRepository.h"

namespace Corvane::Framework::Models::Profile {

void SelectionView::Fill(std::vector<Option> candidates, const Guid& preferred)
{
    std::ranges::stable_sort(candidates, Culture::TextOrder(), &Option::displayName);
    options.clear();
    for (const Option& candidate : LinqExtenstions::DistinctBy(candidates, &Option::id))
        options.push_back(candidate);
    interactable = options.size() != 1;

    // With B preferred among A, B and C the index is 1. An empty list counts as interactable too,
    // finds nothing and ends at -1.
    const auto chosen = interactable ? std::ranges::find(options, preferred, &Option::id) : options.begin();
    Choose(chosen == options.end() ? -1 : static_cast<int>(chosen - options.begin()));
}

QStringList SelectionView::Names() const
{
    QStringList names;
    for (const Option& option : options)
        names << option.displayName;
    return names;
}

// Emits changed even for the same index, because Fill relies on it to announce the new names.
// Chosen is raised only for a real choice.
void SelectionView::Choose(int index)
{
    currentIndex = index;
    Q_EMIT changed();
    if (index >= 0)
        Platform::Guarded([this] { Chosen.Raise(); });
}

} // namespace Corvane::Framework::Models::Profile

namespace Corvane::Framework::Controllers::Profile {

ProfileController::ProfileController(const IGame& game, IUserRepository& userRepository,
    IUserGroupSubscriptionService& userGroupSubscriptionService, ScreenRouter& router,
    ICredentialsService& credentialsService)
    : game(game)
    , userRepository(userRepository)
    , userGroupSubscriptionService(userGroupSubscriptionService)
    , router(router)
    , credentialsService(credentialsService)
{
    const auto player = game.ActivePlayer();
    if (!player)
        return; // Logged out on the way here; the router moves on.
    userId = player->UserId();
    user = player->DisplayName();
    currentGroupId = player->Group().Id();
    showsWelcome = !player->Group().IsSet();

    // Subscribed before Fill runs below, because Fill can choose an organisation at once, and that
    // event is what fills the groups.
    subscriptions += organisationSelectionView.Chosen.Subscribe([this] { OnOrganisationSet(); });
    subscriptions += groupSelectionView.Chosen.Subscribe([this] { Q_EMIT changed(); });

    std::vector<SelectionView::Option> organisations;
    for (const GroupSubscription& subscription : userGroupSubscriptionService.Subscriptions(userId)) {
        const auto group = subscription.Group();
        // Several groups of one organisation add it several times here; Fill reduces them to one
        // entry.
        if (const auto organisation = group ? group->Organisation() : std::nullopt)
            organisations.push_back({organisation->Id(), organisation->DisplayName()});
    }
    organisationSelectionView.Fill(organisations, player->Organisation().Id());
}

// A null id means that no group is chosen. With group A stored, choosing A again gives false and
// choosing B gives true.
bool ProfileController::CanContinue() const
{
    const Guid chosen = groupSelectionView.ChosenId();
    return !chosen.isNull() && chosen != currentGroupId;
}

void ProfileController::ApplyToPlayer()
{
    Platform::Guarded([this] {
        User stored = userRepository.Get(userId);
        stored.SetGroupId(groupSelectionView.ChosenId());
        userRepository.InsertOrUpdate(stored);
        // Reached only if the write did not throw. From here on canContinue is false for the group
        // just stored.
        currentGroupId = stored.GroupId();
        Q_EMIT changed();
        router.Route(ScreenNames::StartGame);
    });
}

void ProfileController::OnClickBack()
{
    Platform::Guarded([this] {
        credentialsService.Delete();
        if (const auto player = game.ActivePlayer())
            player->Logout(SessionEndType::Standard);
    });
}

void ProfileController::OnOrganisationSet()
{
    std::vector<SelectionView::Option> groups;
    for (const GroupSubscription& subscription : userGroupSubscriptionService.Subscriptions(userId)) {
        const auto group = subscription.Group();
        if (group && group->State()->organisationId == organisationSelectionView.ChosenId())
            groups.push_back({group->Id(), group->DisplayName()});
    }
    // Only the first filling prefers the stored group; after that, an organisation with several
    // groups waits for a choice.
    groupSelectionView.Fill(groups, std::exchange(firstTime, false) ? currentGroupId : Guid());
    // Needed besides Fill: when no group gets chosen, the group view raises no Chosen, and QML
    // would not read canContinue again.
    Q_EMIT changed();
}

} // namespace Corvane::Framework::Controllers::Profile
