/*
 * Runs a console command from text parameters and prints its signature. Execute checks the count,
 * converts the texts by their declared types and then invokes the operation; a wrong count, a bad
 * number and a failing operation raise different exceptions.
 */
#include "framework/console/Command.h"

#include "platform/Log.h"
#include "platform/TypeName.h"

ParameterTypeException::ParameterTypeException(QString command, QString parameter, QString parameterType)
    : Error("Parameter Type Exception")
    , Command(std::move(command))
    , Parameter(std::move(parameter))
    , ParameterType(std::move(parameterType))
{
}

namespace Corvane::Framework::Console {

QString ICommandClass::ClassName() const
{
    // typeid on a polymorphic object gives its derived class, so this must not run from a base
    // constructor. "Game::Cheats" would give "Cheats".
    return Platform::TypeName(typeid(*this)).section("::", -1);
}

Command::Command(const ICommandClass& commandClass, CommandAttribute operation)
    : commandClass(&commandClass)
    , category(commandClass.ClassName())
    , operation(std::move(operation))
{
}

QString Command::Execute(const QStringList& parameters) const
{
    if (parameters.size() != std::ssize(Parameters()))
        throw ParameterCountException("Command: " + ToString());

    std::vector<CommandAttribute::Argument> arguments;
    // The number of arguments converted so far is the index of the next text. This runs outside
    // Guarded, so a ParameterTypeException reaches the caller as it is.
    for (const Parameter& parameter : Parameters())
        arguments.push_back(Convert(parameters[arguments.size()], parameter));

    QString answer;
    if (!Platform::Guarded([&] { answer = operation.Invoke(arguments); }))
        throw CommandExecutionException("Command Failed to Execute: " + FullName());
    return answer;
}

QString Command::ToString() const
{
    QString text = FullName();
    for (const Parameter& parameter : Parameters())
        text += QString(" {%1 %2}").arg(parameter.TypeName(), parameter.name);
    return text;
}

CommandAttribute::Argument Command::Convert(const QString& text, const Parameter& parameter) const
{
    if (parameter.type == Parameter::Type::String)
        return text;
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    // Also true for a number outside the range of int, such as 3000000000.
    if (!isNumber)
        throw ParameterTypeException(FullName(), parameter.name, parameter.TypeName());
    return number;
}

} // namespace Corvane::Framework::Console
