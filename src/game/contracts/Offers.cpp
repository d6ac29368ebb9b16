/*
 * Lets the player browse the functions that have a contract, group by group, and open a contract
 * for one. A pressed group runs through SetButtons, SetFunctionDetails and Refresh, while a
 * pressed offer joins at SetFunctionDetails. Refresh rebuilds both button lists from the current
 * group and function, so these must be set before it runs. Accept changes neither of them and only
 * refreshes.
 */
#include "game/contracts/Offers.h"

#include "game/board/Colors.h"
#include "game/hud/Texts.h"

namespace Game::Offers {

Groups::Groups(Menu::PopupManager& popupManager, Model::MissionEntities& missionEntities,
    Model::BuildCollection& buildCollection, Model::ContractCollection& contractCollection,
    Construction::FunctionDetails::Factory& detailsFactory)
    : buildCollection(buildCollection)
    , contractCollection(contractCollection)
    , groups(Texts::SortedByName(missionEntities.Groups()))
    , functions(Texts::SortedByName(missionEntities.Functions()))
    , functionDetails(detailsFactory.Create())
{
    // Builds change only while the panel is closed.
    shown = popupManager.OnShow(Menu::PopupTypes::Offers).Subscribe([this] {
        // The first showing picks the first group by name. Later ones keep the player's choice but
        // fill the details anew, since locks may have changed in the meantime.
        if (!currentGroup && !groups.empty())
            SetButtons(groups.front());
        else
            SetFunctionDetails(currentFunction);
    });
}

void Groups::PressGroup(int index)
{
    // An index out of range makes at throw before any state changes; a negative one turns into a
    // huge unsigned value and throws as well.
    Platform::Guarded([&] { SetButtons(groups.at(index)); });
}

void Groups::PressOffer(int index)
{
    // Rows were built from the same OffersOf list in the same order, so the row number is a valid
    // index into it.
    Platform::Guarded([&] { SetFunctionDetails(OffersOf(currentGroup).at(index)); });
}

void Groups::Accept()
{
    Platform::Guarded([this] {
        // Asked again at the press, so no contract is opened without an offer or for a locked one.
        if (CanAccept())
            contractCollection.New(*currentFunction);
        // Brings the contract counts and locks on the buttons up to date; the details are left as
        // they are.
        Refresh();
    });
}

void Groups::SetButtons(GroupPtr group)
{
    currentGroup = std::move(group);
    const std::vector<FunctionPtr> offers = OffersOf(currentGroup);
    // A group without offers leaves no current function, and HasOffer turns false.
    SetFunctionDetails(offers.empty() ? nullptr : offers.front());
}

void Groups::SetFunctionDetails(FunctionPtr function)
{
    // Taken by value, so passing currentFunction itself, as the showing handler does, is fine.
    currentFunction = std::move(function);
    if (currentFunction)
        functionDetails->SetDetails(*currentFunction);
    Refresh();
    Q_EMIT offerSelected();
}

void Groups::Refresh()
{
    std::vector<Group> buttons;
    for (const GroupPtr& group : groups) {
        // Locked offers are left out: five offers with two locked show 3.
        const auto amount =
            std::ranges::count_if(OffersOf(group), [&](const auto& offer) { return IsUnlocked(*offer); });
        buttons.push_back({group->Name(), group->FontAwesomeIcon(), ToColor(group->Color()), static_cast<int>(amount),
            group == currentGroup});
    }
    groupButtons.Set(std::move(buttons));

    std::vector<FunctionContract> offers;
    for (const FunctionPtr& function : OffersOf(currentGroup))
        offers.push_back(ButtonOf(function));
    functionContractButtons.Set(std::move(offers));
    Q_EMIT changed();
}

std::vector<Groups::FunctionPtr> Groups::OffersOf(const GroupPtr& group) const
{
    std::vector<FunctionPtr> offers;
    // Groups are compared by address, so a null group matches nothing. The copy keeps the order by
    // name.
    std::ranges::copy_if(functions, std::back_inserter(offers),
        [&](const FunctionPtr& function) { return function->HasContract() && &function->Group() == group.get(); });
    return offers;
}

FunctionContract Groups::ButtonOf(const FunctionPtr& function) const
{
    // Serves builds and contracts alike, matching their function by address: two builds and one
    // open contract give 2 and 1.
    const auto countIn = [&](const auto& all) {
        return static_cast<int>(
            std::ranges::count_if(all, [&](const auto& one) { return &one->Function() == function.get(); }));
    };
    return {
        .functionName = function->Name(),
        .functionTypeName = function->Group().Name(),
        .functionIcon = function->FontAwesomeIcon(),
        .tileContent = ToColor(function->Color()),
        .multiContracts = function->ContractType() == Model::Entities::ContractTypes::Multiple,
        .amountBuilds = countIn(buildCollection.Values()),
        .amountContracts = countIn(contractCollection.OpenContracts()),
        .locked = !IsUnlocked(*function),
        .isSelected = function == currentFunction,
    };
}

bool Groups::IsUnlocked(const Model::Entities::Function& function) const
{
    return buildCollection.IsFunctionUnlocked(function, true);
}

} // namespace Game::Offers
