/*
 * Stores configurations as records and finds them by name or id. `Describe` ties the fields to
 * their stored names, the context opens the set, and the service reads from that set and saves
 * each update at once.
 */
#include "framework/preferences/ConfigurationService.h"

#include "framework/mapper/Attributes.h"
#include "platform/json/JsonForm.h"

namespace Corvane::Framework {

void Configuration::Describe(Platform::Record<Configuration>& record)
{
    record.Mark(TableAttribute{"Configurations"})
        .Mark(MigrateAttribute{MigrationType::MergePreferNew})
        .Mark(KindOfDataAttribute{"DataRepair.Lost.Settings"});
    // The query in `GetByName` relies on the stored name `Name`, so the two must change together.
    record.Field("Id", &Configuration::id, PrimaryKeyAttribute())
        .Field("Name", &Configuration::name, StringIndexAttribute{64, true})
        .Field("ConfigurationEntries", &Configuration::configurationEntries);
}

ConfigurationContext::ConfigurationContext(IConnection& connection)
    : DocumentContext(connection)
    , configurations(Set<Configuration>())
{
    // Called from the body, when the set already exists.
    FinishConstruction();
}

ConfigurationService::ConfigurationService(ConfigurationContext& configurationContext)
    : context(configurationContext)
{
}

std::vector<std::shared_ptr<Configuration>> ConfigurationService::All()
{
    return context.configurations.All();
}

std::shared_ptr<Configuration> ConfigurationService::GetByName(const QString& name)
{
    // No match gives null; of several, the first is taken.
    const auto found = context.configurations.SelectWhere("where Name == ?", {name});
    return found.empty() ? nullptr : found.front();
}

std::shared_ptr<Configuration> ConfigurationService::GetById(const Guid& id)
{
    return context.configurations.Find(id);
}

void ConfigurationService::Update(const std::shared_ptr<Configuration>& configuration)
{
    // The lambda borrows `configuration` by reference, so it must not outlive this call.
    context.SaveAtOnce([&] { context.configurations.Update(configuration); });
}

} // namespace Corvane::Framework
