/*
 * Drives the mission editor with random edits and checks after each edit that the mission can be
 * saved, opened elsewhere and played to its last round. The fixture draws an edit, fills forms or
 * places a build, then serialises the mission and loads the text into a separate headless port.
 * Both sides are reduced to sorted lines of text and compared, so neither order nor the grouping
 * of builds counts. Every choice comes from one generator seeded by the test parameter, so the
 * order of the draws is part of what a seed means.
 */
#include "support/EditorDriver.h"
#include "support/Testing.h"

#include "editor/menu/Overlays.h"
#include "editor/panels/Panels.h"
#include "simulation/rounds/Round.h"
#include "simulation/tools/BuildingFunction.h"
#include "support/HeadlessPort.h"

#include <random>

namespace Testing {
namespace {

using namespace Game::Model;
using Game::MapEditor::Interface::EntityPanel;
using Game::MapEditor::Interface::Form;
using Game::MapEditor::Interface::Panels;

/// What a load must give back. It splits builds without contract into tiles, and names a group once in each rule.
QStringList ContentsOf(
    const MissionEntities& entities, const BuildCollection& builds, const ContractCollection& contracts)
{
    QStringList contents;
    for (const auto& entity : entities.Entities())
        contents << entity->Id().toString();
    for (const auto& process : entities.ProductionProcess())
        contents << QString("%1 to %2").arg(process->UnitInputs().size()).arg(process->UnitOutputs().size());
    for (const auto& function : entities.Functions()) {
        // A set drops a group that one rule names twice. The prefix keeps the rules apart, so a
        // group that is both preferred and required still gives two lines.
        QSet<QString> rules;
        for (const auto& group : function->RequiredGroups())
            rules << " requires " + group->Id().toString();
        for (const auto& group : function->PreferredNeighbors())
            rules << " prefers " + group->Id().toString();
        for (const auto& group : function->RequiredNeighbors())
            rules << " borders " + group->Id().toString();
        for (const QString& rule : rules)
            contents << function->Id().toString() + rule;
    }
    for (const ContractPtr& contract : contracts.Values())
        contents << "contract of " + contract->Function().Id().toString();
    // One line for each tile: a build on three tiles and three builds on one tile each compare
    // equal.
    for (const BuildPtr& build : builds.Values()) {
        for (const Coordinates hex : build->Assigned())
            contents << build->Function().Id().toString() + " on " + hex.ToString();
    }
    contents.sort();
    return contents;
}

/// An author without a plan, who now and then types nonsense.
class RandomEdits : public testing::TestWithParam<int>, public EditorDriver {
public:
    void EditOnce()
    {
        Panels& panels = Get<Panels>();
        // Functions stands twice in the list and is drawn two times in six, the others once.
        EntityPanel& panel = *OneOf<EntityPanel*>({panels.Units(), panels.Groups(), panels.Processes(),
            panels.Functions(), panels.Functions(), panels.Incidents()});
        // Of twenty values, 0 to 7 create, 8 to 10 change, 11 and 12 remove, 13 and 14 edit the
        // settings and the units per round, and 15 to 19 place a build.
        const int kind = Below(20);
        if (kind < 8) {
            // With oneIn at 1 the draw is always 0, so every control that can be used is filled.
            Fill(panel, 1);
            panel.Accept();
        } else if (kind < 11) {
            SelectAny(panel);
            Fill(panel, 3);
            panel.Accept();
        } else if (kind < 13) {
            SelectAny(panel);
            panel.Remove();
        } else if (kind < 14) {
            Fill(*panels.Settings(), 2);
        } else if (kind < 15) {
            Fill(*panels.UnitsPerRound(), 1);
        } else {
            Place();
        }
        // Yes to whatever else an edit takes along.
        Get<Corvane::Framework::Examples::MissionEditorConfirmChoice>().Confirm();
    }

    void SaveLoadAndPlay()
    {
        const QString saved = Get<MissionDataService>().SerializeData(false);
        HeadlessPort port;
        port.Get<MissionDataService>().LoadText(saved, CurrentSchema);
        EXPECT_EQ(ContentsOf(port.Get<MissionEntities>(), port.Get<BuildCollection>(), port.Get<ContractCollection>()),
            ContentsOf(Get<MissionEntities>(), Get<BuildCollection>(), Get<ContractCollection>()));

        port.BeginPlay();
        // The bound is passed on purpose by the loop: it ends once the current round is past
        // MaxRound, so the last round is played too.
        for (Round& round = port.Get<Round>(); round.Current() <= round.MaxRound();)
            round.GoToNextRound();

        // Now and then the editor goes on from its own saved text, so later edits also meet a
        // loaded mission.
        if (Below(15) == 0)
            Get<MissionDataService>().LoadText(saved, CurrentSchema);
    }

    int placed = 0;

private:
    // Gives 0 to bound - 1. The bound must be above zero, as it is a divisor; callers with a list
    // that may be empty check first.
    int Below(qsizetype bound) { return static_cast<int>(random() % bound); }

    template <class T>
    T OneOf(const std::vector<T>& choices)
    {
        return choices[Below(std::ssize(choices))];
    }

    void SelectAny(EntityPanel& panel)
    {
        if (const int rows = panel.List()->Rows()->rowCount())
            panel.List()->Click(Below(rows));
    }

    void Fill(Form& form, int oneIn)
    {
        for (Game::FormControl* control : form.Controls()) {
            // Interactable is asked at each control's turn, as filling an earlier one may have
            // changed it. The draw comes second and is skipped for a control that is disabled.
            if (control->Interactable() && Below(oneIn) == 0)
                Fill(control);
        }
    }

    void Fill(Game::FormControl* control)
    {
        if (auto* input = qobject_cast<Game::Input*>(control)) {
            input->Edit(input->IsNumber() ? AnyNumber() : OneOf<QString>({"Coal", " ", "<b>\"\\", "%1 {0}", "港\n🚢"}));
            input->EndEdit();
        } else if (auto* dropdown = qobject_cast<Game::Dropdown*>(control)) {
            dropdown->Choose(AnyOption(*dropdown));
        } else if (auto* choices = qobject_cast<Game::MultiDropdown*>(control)) {
            // Half of the draws take option 0 outright, the others go through AnyOption.
            choices->Choose(Below(choices->Rows()->rowCount()), Below(2) ? AnyOption(*choices) : 0);
        } else if (auto* color = qobject_cast<Game::InputColor*>(control)) {
            // 1 << 24 is one more than FFFFFF, so the number fits six hex digits; 255 becomes
            // #0000FF.
            color->Edit(QString::asprintf("#%06X", Below(1 << 24)));
        } else if (auto* amounts = qobject_cast<Game::AmountRows*>(control)) {
            for (int i = Below(4); i > 0; --i) {
                const Game::AmountRow row = OneOf(amounts->Rows()->Values());
                Fill(row.unit);
                Fill(row.amount);
            }
        }
    }

    QString AnyNumber()
    {
        if (Below(8) > 0)
            return QString::number(1 + Below(3));
        // One time in eight: empty, zero, negative, fractions with comma and point, and the ends
        // of the 32 and 64 bit ranges.
        return OneOf<QString>({"", "0", "-7", "0,7", "1.5", "3e38", "2147483647", "-2147483648", "9223372036854775807",
            "-9223372036854775808"});
    }

    int AnyOption(const Game::OptionControl& control)
    {
        const qsizetype count = control.Options().size();
        // Option 0 is left out unless there is nothing else: three options give 1 to 3.
        return count == 0 ? 0 : 1 + Below(count);
    }

    void Place()
    {
        const auto functions = Get<MissionEntities>().FunctionWrappers();
        if (functions.empty())
            return;
        const auto function = OneOf(functions);
        BuildingFunction& tool = Get<BuildingFunction>();
        tool.Start(function->Entity().HasContract() ? Get<ContractCollection>().New(function->Entity())
                                                    : std::make_shared<States::Function::Contract>(function));
        // q runs from -4 to 4 and r from -2 to 2. The three steps go along q, so a build starting
        // at 4 ends at 6.
        const int q = Below(9) - 4;
        const int r = Below(5) - 2;
        for (int step = 0; step < 3; ++step)
            tool.AddCoordinatesToBuild({q + step, r});

        // The die is rolled only for a complete build, which is then accepted five times in six.
        // An incomplete one is always cancelled or deleted.
        const bool isAccepted = tool.IsBuildingComplete() && Below(6) > 0;
        tool.End(isAccepted ? EndType::Accept : OneOf<EndType>({EndType::Cancel, EndType::Delete}));
        placed += isAccepted;
    }

    std::mt19937 random{static_cast<unsigned>(GetParam())};
};

TEST_P(RandomEdits, WhateverWasSavedOpensAndPlays)
{
    OpenNewDraft();
    for (int edit = 0; edit < 150 && !HasFailure(); ++edit) {
        SCOPED_TRACE(edit);
        EditOnce();
        SaveLoadAndPlay();
    }
    // Without one accepted build the whole run would have compared missions without placed tiles.
    EXPECT_GT(placed, 0);
}

// The end of the range is not included: the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomEdits, testing::Range(1, 5));

} // namespace
} // namespace Testing
