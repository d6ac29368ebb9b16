/*
 * Declares the configuration service and the context whose one set it works on; the service
 * borrows that context, which must outlive it.
 */
#pragma once

#include "framework/mapper/DocumentContext.h"
#include "framework/preferences/IConfigurationService.h"

namespace Corvane::Framework {

struct ConfigurationContext : DocumentContext {
    explicit ConfigurationContext(IConnection& connection);

    // Initialised through the base's `Set`, which works because a base is constructed before the
    // members.
    DbSet<Configuration> configurations;
};

class ConfigurationService : public IConfigurationService {
public:
    explicit ConfigurationService(ConfigurationContext& configurationContext);

    std::vector<std::shared_ptr<Configuration>> All() override;
    std::shared_ptr<Configuration> GetByName(const QString& name) override;
    std::shared_ptr<Configuration> GetById(const Guid& id) override;
    void Update(const std::shared_ptr<Configuration>& configuration) override;

private:
    ConfigurationContext& context;
};

} // namespace Corvane::Framework
