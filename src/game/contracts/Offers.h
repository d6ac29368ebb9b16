/*
 * Declares the model behind the offers panel and the two kinds of button rows it hands to QML. The
 * rows are plain values that are replaced as a whole on a refresh, so a button never updates
 * itself. Presses come back as row numbers, which are looked up in the same name-sorted lists that
 * the rows were made from.
 */
#pragma once

#include "game/contracts/FunctionDetails.h"
#include "game/popups/PopupManager.h"

namespace Game::Offers {

/// The button of a group, with the number of its offers that can be accepted.
struct Group {
    // QML sees icon and color under the names sign and tint.
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString sign MEMBER icon)
    Q_PROPERTY(QColor tint MEMBER color)
    Q_PROPERTY(int amount MEMBER amount)
    Q_PROPERTY(bool isSelected MEMBER isSelected)

public:
    // Refresh fills these fields by position, so a change in their order must be made there too.
    QString name;
    QString icon;
    QColor color;
    int amount = 0;
    bool isSelected = false;
};

/// The button of an offer.
struct FunctionContract {
    Q_GADGET
    Q_PROPERTY(QString functionName MEMBER functionName)
    Q_PROPERTY(QString functionTypeName MEMBER functionTypeName)
    Q_PROPERTY(QString functionIcon MEMBER functionIcon)
    Q_PROPERTY(QColor tileContent MEMBER tileContent)
    Q_PROPERTY(bool multiContracts MEMBER multiContracts)
    Q_PROPERTY(int amountBuilds MEMBER amountBuilds)
    Q_PROPERTY(int amountContracts MEMBER amountContracts)
    Q_PROPERTY(bool locked MEMBER locked)
    Q_PROPERTY(bool isSelected MEMBER isSelected)

public:
    // ButtonOf names these fields in its initializer, which C++ accepts only in the order of
    // declaration.
    QString functionName;
    QString functionTypeName;
    QString functionIcon;
    QColor tileContent;
    // True if the contract type of the function is Multiple.
    bool multiContracts = false;
    int amountBuilds = 0;
    int amountContracts = 0;
    bool locked = false;
    bool isSelected = false;
};

/// Where the player takes on work: the groups, the offers of the chosen group, and the details of the chosen offer.
/// Accepting one only opens a contract; it costs nothing and places nothing.
class Groups : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(OffersModel)
    QML_UNCREATABLE("")
    Q_PROPERTY(Widgets::Rows* groups READ GroupButtons CONSTANT)
    Q_PROPERTY(Widgets::Rows* contracts READ ContractButtons CONSTANT)
    Q_PROPERTY(Game::Construction::FunctionDetails* functionDetails READ Details CONSTANT)
    Q_PROPERTY(QString groupTitle READ GroupTitle NOTIFY changed)
    Q_PROPERTY(bool hasOffer READ HasOffer NOTIFY changed)
    Q_PROPERTY(bool canAccept READ CanAccept NOTIFY changed)

public:
    Groups(Menu::PopupManager& popupManager, Model::MissionEntities& missionEntities,
        Model::BuildCollection& buildCollection, Model::ContractCollection& contractCollection,
        Construction::FunctionDetails::Factory& detailsFactory);

    Widgets::Rows* GroupButtons() { return &groupButtons; }
    Widgets::Rows* ContractButtons() { return &functionContractButtons; }
    Construction::FunctionDetails* Details() { return functionDetails.get(); }
    // Empty until a group is chosen, which first happens when the panel is shown.
    QString GroupTitle() const { return currentGroup ? currentGroup->Name() : QString(); }
    bool HasOffer() const { return currentFunction != nullptr; }
    // Worked out on each read rather than stored, but QML reads it again only after changed.
    bool CanAccept() const { return currentFunction && IsUnlocked(*currentFunction); }

    Q_INVOKABLE void PressGroup(int index);
    Q_INVOKABLE void PressOffer(int index);
    Q_INVOKABLE void Accept();

Q_SIGNALS:
    // Comes from Refresh, after both button lists have been replaced.
    void changed();
    /// Another offer is shown, or the same one anew.
    void offerSelected();

private:
    using GroupPtr = std::shared_ptr<const Model::Entities::Group>;
    using FunctionPtr = std::shared_ptr<const Model::Entities::Function>;

    // Chooses the group and, with it, its first offer.
    void SetButtons(GroupPtr group);
    void SetFunctionDetails(FunctionPtr function);
    // Must follow any change to the current group or function, or the selection marks go stale.
    void Refresh();
    std::vector<FunctionPtr> OffersOf(const GroupPtr& group) const;
    FunctionContract ButtonOf(const FunctionPtr& function) const;
    bool IsUnlocked(const Model::Entities::Function& function) const;

    Model::BuildCollection& buildCollection;
    Model::ContractCollection& contractCollection;
    // Sorted once in the constructor and not changed afterwards, which keeps the row numbers
    // valid.
    std::vector<GroupPtr> groups;
    std::vector<FunctionPtr> functions;
    GroupPtr currentGroup;
    // Null if the current group has no offers, and before the first choice.
    FunctionPtr currentFunction;
    Widgets::RowModel<Group> groupButtons;
    Widgets::RowModel<FunctionContract> functionContractButtons;
    // One object for the panel's whole life, refilled for each chosen offer, so the pointer given
    // to QML stays the same.
    std::unique_ptr<Construction::FunctionDetails> functionDetails;
    // Declared last and so destroyed first, before the members that the subscribed handler uses.
    Platform::EventHandle shown;
};

} // namespace Game::Offers
