#pragma once

#include "framework/console/Command.h"

#include <memory>

namespace Corvane::Framework::Console {

/// The commands that the console knows. Whoever adds a class removes it before it is destroyed.
class CommandService {
public:
    using CommandList = std::vector<std::shared_ptr<const Command>>;

    void AddCommandClass(ICommandClass& commandClass);
    void RemoveCommandClass(const ICommandClass& commandClass);

    /// Both in the order of registration.
    QStringList GetClassNames() const;
    const CommandList& Commands() const { return commands; }

    /// Every overload with exactly that full name.
    CommandList FindCommand(const QString& fullCommandName) const;
    CommandList CommandsInCategory(const QString& category) const;

private:
    std::vector<const ICommandClass*> registeredClasses;
    CommandList commands;
};

} // namespace Corvane::Framework::Console
