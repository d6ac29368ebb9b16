/*
 * Runs the list and the form that the entity panels share. A click in the list changes the
 * selection and raises an event, to which the panel replies by clearing the form and loading the
 * selected entity. Accept and Remove lead the other way, into the derived panel's Store or Delete,
 * with a question in between if more than the entity would go. A change in the store refills the
 * list, which drops the selection, and then renews the options.
 */
#include "editor/panels/EntityInput.h"

#include "editor/menu/Overlays.h"
#include "framework/localisation/Culture.h"
#include "mission_data/file/MissionLimits.h"
#include "platform/Log.h"

namespace Game::MapEditor::Interface {

// IsInputsValid takes an empty result to mean that nothing is missing, so a control that can be
// unacceptable needs a label.
QString Form::Missing() const
{
    QStringList labels;
    for (const FormControl* control : controls) {
        if (!control->IsAcceptable())
            labels << control->Label();
    }
    return labels.join(", ");
}

// Call it once per form: controls are added to those already there, and a second call would
// connect the earlier ones again.
void Form::Arrange(std::vector<FormSection> arrangement)
{
    for (const FormSection& section : arrangement)
        controls += section.controls;
    for (FormControl* control : controls)
        connect(control, &FormControl::changed, this, &Form::changed);
    sections.Set(std::move(arrangement));
}

// ShowSelection clears before it loads, so nothing of the former entity stays behind, and a blank
// form does not complain about its gaps yet.
void Form::ClearInputs()
{
    for (FormControl* control : controls) {
        control->SetInsisting(false);
        control->ClearInput();
    }
}

void Form::Insist()
{
    for (FormControl* control : controls)
        control->SetInsisting(true);
}

// The pointer leads into the rows and holds only until they are next set. Keep the id for anything
// later, as AskThen does.
const EntityItem* EntityList::SelectedItem() const
{
    const auto selected = std::ranges::find_if(rows.Values(), &EntityItem::isSelected);
    return selected == rows.Values().end() ? nullptr : &*selected;
}

void EntityList::SetItems(std::vector<EntityItem> inStoreOrder)
{
    items = std::move(inStoreOrder);
    Rebuild();
}

void EntityList::Sort(Order newOrder)
{
    Platform::Guarded([&] {
        order = newOrder;
        Rebuild();
    });
}

void EntityList::Click(int row)
{
    Platform::Guarded([&] {
        std::vector<EntityItem> next = rows.Values();
        // A row outside the list makes at() throw here, before anything has changed.
        const bool wasSelected = next.at(row).isSelected;
        // Clearing every row first keeps at most one selected. With row 2 selected, a click on 2
        // leaves none, and a click on 4 leaves only 4.
        for (EntityItem& item : next)
            item.isSelected = false;
        next[row].isSelected = !wasSelected;
        rows.Set(std::move(next));
        Q_EMIT changed();
        SelectionChangedEvent.Raise();
    });
}

void EntityList::Rebuild()
{
    // Each order starts from the store's, which `items` keeps. Click marks only the rows, so the
    // copy brings no selection along.
    std::vector<EntityItem> sorted = items;
    if (order == NumericDesc) {
        std::ranges::reverse(sorted);
    } else if (order != NumericAsc) {
        const QCollator collator = Corvane::Framework::Culture::TextOrder();
        // Descending turns the comparison round instead of the result, so names that compare equal
        // stay in store order both ways.
        const int direction = order == AlphaAsc ? 1 : -1;
        const auto isBefore = [&](const QString& a, const QString& b) {
            return direction * collator.compare(a, b) < 0;
        };
        std::ranges::stable_sort(sorted, isBefore, [](const EntityItem& item) { return QLocale().toLower(item.name); });
    }

    // Asked before the rows are replaced, as none is selected afterwards. If none was before, no
    // event follows, and a new entity being typed is not cleared by a refill.
    const bool hadSelection = IsItemSelected();
    rows.Set(std::move(sorted));
    Q_EMIT changed();
    if (hadSelection)
        SelectionChangedEvent.Raise();
}

EntityPanel::EntityPanel(const PanelServices& services, QString noun, QString consequence)
    : PanelServices(services)
    , noun(std::move(noun))
    , consequence(std::move(consequence))
{
    // The constructor only subscribes, since the virtual functions of the derived panel cannot be
    // reached yet. The list is filled at the first change of the store.
    subscriptions += entityList.SelectionChangedEvent.Subscribe([this] { ShowSelection(); });
    subscriptions +=
        missionEntities.CollectionChangedEvent.Subscribe([this] { MissionEntities_CollectionChangedEvent(); });
}

QString EntityPanel::Title() const
{
    const EntityItem* selected = entityList.SelectedItem();
    return selected ? selected->name : "New " + noun;
}

QString EntityPanel::Status() const
{
    if (IsInputsValid())
        return entityList.IsItemSelected() ? consequence : "Ready to be added.";
    // Only a form that is empty throughout gets this hint. Once one control is filled, the missing
    // ones are named instead.
    if (!entityList.IsItemSelected() && std::ranges::all_of(Controls(), &FormControl::IsEmpty))
        return "Fill in the form to add one, or choose one from the list to change it.";
    return "Still needed: " + Missing();
}

void EntityPanel::Accept()
{
    Platform::Guarded([this] {
        if (!IsInputsValid())
            return Insist();
        const EntityItem* selected = entityList.SelectedItem();
        // A new entity has nothing that depends on it, so it is stored without a question, and the
        // form is cleared for the next.
        if (!selected) {
            Store(std::nullopt);
            return ShowSelection();
        }
        const QString question = "Accepting the changes to \"%1\" also removes %2. Are you sure?";
        AskThen(question, AlsoLostByStoring(selected->id), [this](Guid id) { Store(id); });
    });
}

void EntityPanel::Remove()
{
    Platform::Guarded([this] {
        const EntityItem* selected = entityList.SelectedItem();
        if (!selected)
            return ShowSelection();
        AskThen("Removing \"%1\" also %2. Are you sure?", AlsoRemoved(selected->id), [this](Guid id) { Delete(id); });
    });
}

void EntityPanel::AskThen(const QString& question, const QStringList& alsoGone, std::function<void(Guid)> edit)
{
    const EntityItem& selected = Platform::Required(entityList.SelectedItem(), "selected row");
    // Takes the id, since the row may be replaced before the player answers. The form is read when
    // the edit runs, not when the question is put.
    const auto act = [this, id = selected.id, edit = std::move(edit)] {
        // The list may have changed while the question was open.
        const auto* now = entityList.SelectedItem();
        if (!now || now->id != id)
            return;
        edit(id);
        ShowSelection();
    };
    // Both values go into one arg() call, so a "%2" within a name is not itself replaced.
    if (alsoGone.isEmpty())
        act();
    else
        confirmChoice.Enable(act, question.arg(selected.name, Listed(alsoGone)));
}

void EntityPanel::Arrange(std::vector<FormSection> arrangement)
{
    Form::Arrange(std::move(arrangement));
    for (const FormControl* control : Controls()) {
        // The first change after a load ends the state in which an incomplete entity still has its
        // buttons.
        subscriptions += control->OnValueChanged.Subscribe([this] {
            isJustLoaded = false;
            Q_EMIT changed();
        });
    }
}

void EntityPanel::SetIconOptions(IconDropdown& dropdown) const
{
    QStringList used;
    const auto addIconsOf = [&](const auto& entities) {
        for (const auto& entity : entities)
            used << entity->FontAwesomeIcon();
    };
    addIconsOf(missionEntities.Functions());
    addIconsOf(missionEntities.Groups());
    addIconsOf(missionEntities.Units());
    dropdown.SetIcons(used, icons);
}

void EntityPanel::AddColorsInUse(InputColor& input) const
{
    for (const auto& function : missionEntities.Functions())
        input.TryToAddColor(function->Color());
    for (const auto& group : missionEntities.Groups())
        input.TryToAddColor(group->Color());
}

void EntityPanel::MissionEntities_CollectionChangedEvent()
{
    entityList.SetItems(Items());
    // The list is refilled even without a map, but the options wait for one, because the rounds
    // are read from it.
    if (!HoldsMap(missionEntities))
        return;
    SetOptions();

    // What was typed for one draft is not carried into the next.
    const auto map = missionEntities.MapWrapper();
    // The map held before is compared with the present one. If it is gone, lock() gives null,
    // which also counts as another map.
    if (std::exchange(shownMap, map).lock() != map)
        ShowSelection();
}

void EntityPanel::ShowSelection()
{
    ClearInputs();
    const EntityItem* selected = entityList.SelectedItem();
    if (selected) {
        Load(selected->id);
        Insist();
    }
    // Set after Load, whose setters may report a changed value and so reset it.
    isJustLoaded = selected != nullptr;
    Q_EMIT changed();
    Q_EMIT reloaded();
}

bool HoldsMap(const Model::MissionEntities& missionEntities)
{
    return missionEntities.IsLoaded() && !missionEntities.GetEntityWrappersOfType<Entities::Map>().empty();
}

int RoundsOf(const Model::MissionEntities& missionEntities)
{
    return std::clamp(missionEntities.Map().AmountDays(), 0, Model::MissionLimits::MostRounds);
}

void RemoveBuildsAndContracts(
    const Entities::Function& function, Model::BuildCollection& builds, Model::ContractCollection& contracts)
{
    // Loops over a copy, because Remove changes the collection.
    for (const Model::BuildPtr& build : std::vector(builds.Values())) {
        if (build->Function().Id() == function.Id())
            builds.Remove(build);
    }
    const auto held = contracts.Values();
    for (const Model::ContractPtr& contract : std::vector(held.begin(), held.end())) {
        if (contract->Function().Id() == function.Id())
            contracts.Remove(contract);
    }
}

QStringList EntityPanel::BuildsAndContractsOf(const std::vector<Guid>& functions) const
{
    const auto isOf = [&](const auto& placed) {
        return std::ranges::find(functions, placed->Function().Id()) != functions.end();
    };
    const auto& contracts = contractCollection.Values();
    QStringList lost;
    // A count of zero adds no phrase. An empty result therefore means that nothing is lost, and
    // AskThen skips its question.
    if (const auto builds = std::ranges::count_if(buildCollection.Values(), isOf))
        lost << Counted(builds, "build", "builds");
    if (const auto held = std::count_if(contracts.begin(), contracts.end(), isOf))
        lost << Counted(held, "contract", "contracts");
    return lost;
}

QString Counted(qsizetype count, const QString& one, const QString& many)
{
    return QString::number(count) + u' ' + (count == 1 ? one : many);
}

QString Listed(const QStringList& parts)
{
    // Also keeps an empty list away from back() below, and gives an empty text for it.
    if (parts.size() < 2)
        return parts.join(QString());
    return parts.mid(0, parts.size() - 1).join(", ") + " and " + parts.back();
}

QStringList NumberOptions(int count)
{
    QStringList options;
    for (int number = 1; number <= count; ++number)
        options << QString::number(number);
    return options;
}

} // namespace Game::MapEditor::Interface
