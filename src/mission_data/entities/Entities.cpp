/*
 * Works out what entities derive from their stored fields at each call, such as marked-up icons
 * and scaled amounts, and names entity classes in errors.
 */
#include "mission_data/entities/Entities.h"

#include "framework/localisation/RichText.h"
#include "mission_data/entities/AmountOfRound.h"
#include "platform/Saturating.h"

#include <QRegularExpression>

namespace Game::Model::Entities {
namespace {

std::vector<UnitAmount> Scaled(const std::vector<UnitAmount>& amounts, double capacity)
{
    std::vector<UnitAmount> scaled;
    scaled.reserve(amounts.size());
    // Each result keeps the cell of its unit, so it still follows edits of the unit. An amount of
    // 3 at capacity 1.5 is 4.5 and becomes 4.
    for (const UnitAmount& amount : amounts)
        scaled.emplace_back(
            amount.UnitWrapper(), Platform::SaturatingTruncate(capacity * static_cast<double>(amount.Amount())));
    return scaled;
}

} // namespace

QString ClassName(std::type_index entityClass)
{
    // The arguments go before the split, as they can hold "::" themselves: "A::B<C::D>" becomes
    // "A::B" and then "B".
    static const QRegularExpression arguments("<.*>");
    return Platform::TypeName(entityClass).remove(arguments).section("::", -1);
}

void ThrowMissing(std::type_index entityClass, std::optional<Guid> id)
{
    const QString which = id ? " with the id " + Platform::ToString(*id) : QString();
    throw Platform::Error("The mission has no " + ClassName(entityClass) + which + ".");
}

QString Unit::FontAwesomeIcon() const
{
    // Only the glyph is escaped; the colour tags are put around it afterwards and so stay markup.
    const QString glyph = Corvane::Framework::RichText::Escape(fontAwesomeIcon.value_or(QString()));
    return hasImpactOnEnvironment ? "<#F44336>" + glyph + "</color>" : glyph;
}

std::int64_t Unit::GetAmount(int round) const
{
    return AmountOfRound(amount, round);
}

const ProductionProcess* Function::ProductionProcess() const
{
    // The plain pointer outlives the temporary shared one because the cell keeps its record, even
    // after an edit.
    return productionProcess ? productionProcess->GetEntity<Entities::ProductionProcess>().get() : nullptr;
}

std::vector<UnitAmount> Function::UnitInputs() const
{
    const auto* process = ProductionProcess();
    return process ? Scaled(process->UnitInputs(), capacityOfProductionProcess) : std::vector<UnitAmount>();
}

std::vector<UnitAmount> Function::UnitOutputs() const
{
    const auto* process = ProductionProcess();
    return process ? Scaled(process->UnitOutputs(), capacityOfProductionProcess) : std::vector<UnitAmount>();
}

} // namespace Game::Model::Entities
