#pragma once

#include "editor/panels/FormControls.h"
#include "simulation/ModelTypes.h"

namespace Corvane::Framework::Examples {
class MissionEditorConfirmChoice;
}

namespace Game::MapEditor::Interface {

namespace Entities = Model::Entities;

struct FormSection {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QList<Game::FormControl*> controls MEMBER controls)

public:
    QString title;
    QList<FormControl*> controls;
};

/// The controls of a panel, under their headings.
class Form : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(FormModel)
    QML_UNCREATABLE("")
    Q_PROPERTY(Widgets::Rows* sections READ Sections CONSTANT)
    Q_PROPERTY(bool isInputsValid READ IsInputsValid NOTIFY changed)
    Q_PROPERTY(QString missing READ Missing NOTIFY changed)

public:
    Widgets::Rows* Sections() { return &sections; }
    const QList<FormControl*>& Controls() const { return controls; }

    bool IsInputsValid() const { return Missing().isEmpty(); }
    /// The labels of the controls that are not acceptable.
    QString Missing() const;

Q_SIGNALS:
    void changed();

protected:
    void Arrange(std::vector<FormSection> arrangement);
    void ClearInputs();
    /// Makes the empty controls say why that will not do.
    void Insist();

    Platform::EventHandles subscriptions;

private:
    Widgets::RowModel<FormSection> sections;
    QList<FormControl*> controls;
};

/// The row of an entity.
struct EntityItem {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString sign MEMBER icon)
    Q_PROPERTY(QColor tint MEMBER tint)
    Q_PROPERTY(QString details MEMBER details)
    Q_PROPERTY(bool isSelected MEMBER isSelected)

public:
    QString name;
    QString icon; ///< Markup.
    QColor tint = Qt::transparent;
    QString details; ///< Markup.
    Guid id;
    bool isSelected = false;
};

/// The rows of one kind of entity, of which at most one is selected.
class EntityList : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(EntityListModel)
    QML_UNCREATABLE("")
    Q_PROPERTY(Widgets::Rows* rows READ Rows CONSTANT)
    Q_PROPERTY(Order order READ CurrentOrder NOTIFY changed)
    Q_PROPERTY(bool isItemSelected READ IsItemSelected NOTIFY changed)

public:
    /// The numeric orders are those of the store.
    enum Order { AlphaDesc, AlphaAsc, NumericDesc, NumericAsc };
    Q_ENUM(Order)

    /// A row was selected, or the selected one no longer is.
    Platform::Event<> SelectionChangedEvent;

    Widgets::RowModel<EntityItem>* Rows() { return &rows; }
    Order CurrentOrder() const { return order; }
    bool IsItemSelected() const { return SelectedItem() != nullptr; }
    const EntityItem* SelectedItem() const;

    /// Takes them in store order. Like a sort, it drops the selection.
    void SetItems(std::vector<EntityItem> inStoreOrder);

    Q_INVOKABLE void Sort(Order newOrder);
    Q_INVOKABLE void Click(int row);

Q_SIGNALS:
    void changed();

private:
    void Rebuild();

    std::vector<EntityItem> items;
    Widgets::RowModel<EntityItem> rows;
    Order order = NumericAsc;
};

/// What the panels edit and draw on.
struct PanelServices {
    Model::MissionEntities& missionEntities;
    Model::ContractCollection& contractCollection;
    Model::BuildCollection& buildCollection;
    const FontAwesomeCollection& icons;
    /// Asks before an edit takes more than its own entity.
    Corvane::Framework::Examples::MissionEditorConfirmChoice& confirmChoice;
};

/// A list of entities beside a form. Accept stores the form as the selected entity or else as a new one; Remove
/// deletes the selected one with whatever could not be loaded without it. Either asks first when it takes more than
/// the selected entity.
class EntityPanel : public Game::MapEditor::Interface::Form, protected PanelServices {
    Q_OBJECT
    QML_NAMED_ELEMENT(EntityPanelModel)
    QML_UNCREATABLE("")
    Q_PROPERTY(Game::MapEditor::Interface::EntityList* list READ List CONSTANT)
    Q_PROPERTY(QString noun READ Noun CONSTANT)
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(QString status READ Status NOTIFY changed)
    Q_PROPERTY(bool areButtonsShown READ AreButtonsShown NOTIFY changed)

public:
    EntityList* List() { return &entityList; }
    QString Noun() const { return noun; }
    QString Title() const;
    QString Status() const;
    /// Also for an entity that was stored incomplete, so that it can be removed.
    bool AreButtonsShown() const { return IsInputsValid() || isJustLoaded; }

    Q_INVOKABLE void Accept();
    Q_INVOKABLE void Remove();

Q_SIGNALS:
    /// The form shows another entity, or none.
    void reloaded();

protected:
    /// `consequence` tells what else a removal does.
    EntityPanel(const PanelServices& services, QString noun, QString consequence = {});

    void Arrange(std::vector<FormSection> arrangement);
    virtual void SetOptions() = 0;

    void SetIconOptions(IconDropdown& dropdown) const;
    void AddColorsInUse(InputColor& input) const;

    /// What else removing the entity removes or changes, each a phrase that follows "also"; none when nothing.
    virtual QStringList AlsoRemoved(Guid /*id*/) const { return {}; }
    /// What else storing the form as the entity removes, each a noun such as "2 builds".
    virtual QStringList AlsoLostByStoring(Guid /*id*/) const { return {}; }

    /// "1 build", "2 contracts": those of the functions, if any.
    QStringList BuildsAndContractsOf(const std::vector<Guid>& functions) const;

private:
    virtual std::vector<EntityItem> Items() const = 0;
    virtual void Load(Guid id) = 0;
    virtual void Store(std::optional<Guid> id) = 0;
    virtual void Delete(Guid id) = 0;

    /// Runs the edit of the selected entity at once, or once the player agrees to the rest going too.
    void AskThen(const QString& question, const QStringList& alsoGone, std::function<void(Guid)> edit);

    void MissionEntities_CollectionChangedEvent();
    void ShowSelection();

    QString noun;
    QString consequence;
    EntityList entityList;
    bool isJustLoaded = false;
    std::weak_ptr<Entities::IEntityWrapper> shownMap;
};

/// The panel of one kind of entity, which states only what differs from the others.
template <class TEntity>
class EntityInput : public EntityPanel {
protected:
    using Fields = std::remove_cvref_t<decltype(TEntity().Fields())>;
    using EntityPanel::EntityPanel;

    virtual EntityItem ItemOf(const TEntity& entity) const = 0;
    virtual void SetInputs(const TEntity& entity) = 0;
    /// Overwrites the fields that the form has.
    virtual void ReadInputs(Fields& fields) const = 0;
    virtual void ReplaceEntity(const TEntity& /*old*/, const TEntity& edited) { missionEntities.ReplaceEntity(edited); }
    virtual void RemoveEntity(const TEntity& entity) { missionEntities.RemoveEntity(entity); }

private:
    /// A copy, which outlasts the removal of its cell.
    TEntity EntityOf(Guid id) const
    {
        return Platform::Required(missionEntities.WrapperCollection()->template Find<TEntity>(id), "entity of a row")
            .Entity();
    }

    std::vector<EntityItem> Items() const final
    {
        std::vector<EntityItem> items;
        for (const auto& entity : missionEntities.GetEntitiesOfType<TEntity>())
            items.emplace_back(ItemOf(*entity)).id = entity->Id();
        return items;
    }

    void Load(Guid id) final { SetInputs(EntityOf(id)); }
    void Delete(Guid id) final { RemoveEntity(EntityOf(id)); }

    void Store(std::optional<Guid> id) final
    {
        Fields fields = id ? EntityOf(*id).Fields() : Fields{.id = Guid::createUuid()};
        ReadInputs(fields);
        if (id)
            ReplaceEntity(EntityOf(*id), TEntity(std::move(fields)));
        else
            missionEntities.AddEntityWrapper(Entities::MakeCell(TEntity(std::move(fields))));
    }
};

bool HoldsMap(const Model::MissionEntities& missionEntities);
/// The map's number of rounds, within bounds that lists can be made for whatever a pasted mission says.
int RoundsOf(const Model::MissionEntities& missionEntities);

/// They go with their function, and when its contract type changes.
void RemoveBuildsAndContracts(
    const Entities::Function& function, Model::BuildCollection& builds, Model::ContractCollection& contracts);

/// "1" to the count.
QStringList NumberOptions(int count);

/// "1 build", "2 builds".
QString Counted(qsizetype count, const QString& one, const QString& many);
/// "a", "a and b", "a, b and c".
QString Listed(const QStringList& parts);

/// The icon and name of each, in the order of the store.
template <class TEntity>
QStringList EntityOptions(const Model::MissionEntities& missionEntities)
{
    QStringList options;
    for (const auto& entity : missionEntities.GetEntitiesOfType<TEntity>())
        options << OptionText(entity->FontAwesomeIcon(), entity->Name());
    return options;
}

} // namespace Game::MapEditor::Interface
