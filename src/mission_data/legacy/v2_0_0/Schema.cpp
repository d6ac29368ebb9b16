/*
 * Converts 1.1.1 missions to 2.0.0, where production processes take the place of function types.
 * Changes walks the old cells class by class and adds the new ones to the shared cells, then
 * finishes the root. For each unit it makes one process that consumes it, and processOfUnit lets
 * the functions find that process later. Old classes without a loop in Run, such as strategies and
 * links, are not carried over; a function type lives on only in the functions that used it.
 */
#include "mission_data/legacy/v2_0_0/Schema.h"

#include "mission_data/legacy/Lifting.h"

#include <cmath>

namespace Game::Model::Entities::v2_0_0 {
namespace {

using From = v1_1_1::Schema;

/// Hue, saturation and value are each drawn evenly.
Platform::Color RandomColor(Platform::Random& random)
{
    // A float holds every whole number up to 2^24 exactly, so no draw is rounded. A draw of 2^23
    // gives 0.5.
    constexpr int Steps = 1 << 24;
    const auto draw = [&] { return static_cast<float>(random.Range(0, Steps + 1)) / Steps; };
    const float hue = draw();
    const float saturation = draw();
    const float value = draw();
    const auto channel = [&](float offset) {
        // Converts from hue, saturation and value without a case for each sixth of the circle.
        // With hue 0 and the other two at 1, offset 5 gives sector 5, clamped to 0, so red is 1;
        // offsets 3 and 1 both give 1, so green and blue are 0. The remainder makes hue 1 the same
        // red as hue 0.
        const float sector = std::fmod(offset + hue * 6, 6.0f);
        return value * (1 - saturation * std::clamp(std::min(sector, 4 - sector), 0.0f, 1.0f));
    };
    return {channel(5), channel(3), channel(1), 1};
}

// Draws all 16 bytes and then overwrites six bits, so 122 bits stay random. The marks must be set
// after the draw.
Guid RandomGuid(Platform::Random& random)
{
    std::array<char, 16> bytes;
    std::ranges::generate(bytes, [&] { return static_cast<char>(random.Range(0, 256)); });
    // The marks of a random Guid: version 4, standard variant.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
    // Leaves the top two bits as 10: 0x00 becomes 0x80 and 0xFF becomes 0xBF.
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    return Guid::fromRfc4122(QByteArrayView(bytes.data(), bytes.size()));
}

class Changes : Lifter<From, Schema> {
public:
    Changes(const From::SerializeContainer& old, Platform::Random& random)
        : Lifter(old)
        , random(random)
    {
    }

    // The order of the loops matters. Processes refer to lifted units, and functions refer to
    // groups and processes. Groups also draw from random before the processes do, so swapping
    // those loops changes what a given generator state produces.
    Schema::SerializeContainer Run()
    {
        for (const auto& map : Old<From::Map>())
            cells.Add(Lift(*map));
        for (const auto& unit : Old<From::Unit>())
            cells.Add(Lift(*unit));
        for (const auto& group : Old<From::Group>())
            cells.Add(Lift(*group));
        for (const auto& incident : Old<From::Incident>())
            cells.Add(CarryIncident(*incident));
        // A second pass over the units, because a process looks its unit up among the cells
        // already added.
        for (const auto& unit : Old<From::Unit>())
            processOfUnit.Set(unit->id, cells.Add(ProcessThatConsumes(*unit)));
        for (const auto& function : Old<From::Function>())
            cells.Add(Lift(*function));
        return FinishRoot();
    }

private:
    static Map Lift(const From::Map& map)
    {
        auto lifted = StartFrom<Map, From::Map>(map);
        lifted.size = OneLarger(map.size);
        lifted.hasMasterplan = true;
        return lifted;
    }

    static Unit Lift(const From::Unit& unit)
    {
        auto lifted = StartFrom<Unit, Labelled>(unit);
        lifted.porfitPerUnit = unit.harborMoney;
        lifted.hasImpactOnEnvironment = true;
        lifted.amount = unit.Amount();
        return lifted;
    }

    Group Lift(const From::Group& group)
    {
        auto lifted = StartFrom<Group, Labelled>(group);
        lifted.color = RandomColor(random);
        lifted.isPartOfMasterPlan = true;
        return lifted;
    }

    Schema::ProductionProcess ProcessThatConsumes(const From::Unit& unit)
    {
        constexpr int MaxUnits = 10;
        auto process = StartFrom<Schema::ProductionProcess, Labelled>(unit);
        // StartFrom has copied the unit's id, which the lifted unit keeps, so the process needs
        // one of its own.
        process.id = RandomGuid(random);
        process.unitInputs.emplace().append(cells.Of<Unit>().Get(unit.id));
        // Pairs with the single input above, so UnitInputDict yields this unit with 10. The output
        // lists are emplaced although empty, because UnitOutputDict requires them to be present.
        process.unitInputAmounts.emplace().push_back(MaxUnits);
        process.unitOutputs.emplace();
        process.unitOutputAmounts.emplace();
        return process;
    }

    Schema::Function Lift(const From::Function& function)
    {
        // Icon, group and unit belonged to the function type, which no longer exists in the new
        // schema, so they are read through it here.
        const auto& type = function.functionType;
        auto lifted = StartFrom<Schema::Function>(function);
        lifted.name = function.name;
        lifted.description = function.description;
        lifted.tileSize = function.tileSize;
        lifted.color = function.color;
        lifted.fontAwesomeIcon = type->fontAwesomeIcon;
        Link(lifted.group, type->group);
        lifted.contractType = function.contract ? ContractTypes::Multiple : ContractTypes::No;
        // Functions whose types name the same unit share one process.
        lifted.productionProcess = Required(processOfUnit.Find(type->unit->id), "unit of a function type");
        lifted.capacityOfProductionProcess = 1;
        lifted.preparationCost = function.constructionCost;
        lifted.costToRemove = function.penaltyRemoveBuild;
        lifted.rentPerRound = function.rentPerRound;
        return lifted;
    }

    Platform::Random& random;
    // Keyed by the id of the old unit. Filled in Run before the first function is lifted.
    Platform::OrderedMap<Guid, Ref<Schema, Schema::ProductionProcess>> processOfUnit;
};

} // namespace

Schema::SerializeContainer Schema::Read(const QString& data)
{
    return ReadAs<Schema>(data);
}

Schema::SerializeContainer Schema::Lift(const From::SerializeContainer& old, Platform::Random& random)
{
    return Changes(old, random).Run();
}

} // namespace Game::Model::Entities::v2_0_0
