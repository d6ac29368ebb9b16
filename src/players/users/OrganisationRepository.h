/*
 * Declares the lookup of organisations, by their own id or by that of one of their groups, and
 * implements it on the game's stored records.
 */
#pragma once

#include "players/store/GameContext.h"
#include "players/store/Repository.h"
#include "players/users/Organisation.h"

namespace Corvane::Framework {

class IOrganisationRepository : public IRepository<Organisation> {
public:
    virtual std::optional<Organisation> Find(const Guid& id) = 0;
    /// None, too, for a group that is not stored.
    virtual std::optional<Organisation> FindForGroupId(const Guid& id) = 0;
};

class OrganisationRepository : public Repository<IOrganisationRepository, Organisation, OrganisationState> {
public:
    explicit OrganisationRepository(GameContext& context)
        : Repository(context)
        , groups(context.groups)
    {
    }

    std::optional<Organisation> Find(const Guid& id) override { return FindById(id); }

    std::optional<Organisation> FindForGroupId(const Guid& id) override
    {
        // The search starts at the group's record and follows its link upwards, so no
        // organisation's list is scanned. A group whose organisation is gone has no link to
        // follow.
        const auto group = Group::Map(groups.Find(id));
        return group ? group->Organisation() : std::nullopt;
    }

private:
    DbSet<GroupState> groups;
};

} // namespace Corvane::Framework
