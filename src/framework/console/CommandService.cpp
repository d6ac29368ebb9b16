/*
 * Keeps the registered command classes and a flat list of their commands in two vectors that
 * change together. Adding a class appends its commands, and removing it takes them out again. The
 * queries filter a copy of that list, so their results keep its order.
 */
#include "framework/console/CommandService.h"

#include <algorithm>

namespace Corvane::Framework::Console {

void CommandService::AddCommandClass(ICommandClass& commandClass)
{
    // Addresses are compared, so two objects of the same class can both be registered.
    if (std::ranges::count(registeredClasses, &commandClass) > 0)
        throw CommandClassException("Command class already in collection.");
    registeredClasses.push_back(&commandClass);
    for (CommandAttribute& operation : commandClass.Commands())
        commands.push_back(std::make_shared<Command>(commandClass, std::move(operation)));
}

void CommandService::RemoveCommandClass(const ICommandClass& commandClass)
{
    if (std::erase(registeredClasses, &commandClass) == 0)
        throw CommandClassException("Command class not in collection.");
    // Command lists handed out earlier share ownership, so they keep their entries after this.
    std::erase_if(commands, [&](const auto& command) { return command->BelongsTo(commandClass); });
}

QStringList CommandService::GetClassNames() const
{
    QStringList names;
    for (const ICommandClass* commandClass : registeredClasses)
        names << commandClass->ClassName();
    return names;
}

CommandService::CommandList CommandService::FindCommand(const QString& fullCommandName) const
{
    CommandList found = commands;
    // No match leaves an empty list, not an error.
    std::erase_if(found, [&](const auto& command) { return command->FullName() != fullCommandName; });
    return found;
}

CommandService::CommandList CommandService::CommandsInCategory(const QString& category) const
{
    CommandList found = commands;
    std::erase_if(found, [&](const auto& command) { return command->Category() != category; });
    return found;
}

} // namespace Corvane::Framework::Console
