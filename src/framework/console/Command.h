/*
 * Wraps ordinary callables as console commands that take text. An ICommandClass hands out
 * CommandAttributes, whose constructor derives the parameter types from the callable's signature
 * and hides it behind a uniform Invoke. Command joins one of them with its group's name and offers
 * it as an ICommand.
 */
#pragma once

#include "platform/Error.h"

#include <QStringList>

#include <functional>
#include <variant>
#include <vector>

class ParameterCountException : public Platform::Error {
public:
    using Error::Error;
};

class ParameterTypeException : public Platform::Error {
public:
    ParameterTypeException(QString command, QString parameter, QString parameterType);

    const QString Command;
    const QString Parameter;
    const QString ParameterType;
};

class CommandClassException : public Platform::Error {
public:
    using Error::Error;
};

class CommandExecutionException : public Platform::Error {
public:
    using Error::Error;
};

namespace Corvane::Framework::Console {

struct Parameter {
    // Command::Convert treats whatever is not String as a number, so a new type needs its own case
    // there and in TypeName.
    enum class Type { Int32, String };

    QString name;
    Type type;

    QString TypeName() const { return type == Type::Int32 ? "Int32" : "String"; }
};

class ICommand {
public:
    virtual ~ICommand() = default;

    virtual QString Category() const = 0;
    virtual QString Name() const = 0;
    virtual QString FullName() const = 0;
    virtual const std::vector<Parameter>& Parameters() const = 0;
    virtual QString Description() const = 0;
    /// The answer, in the game's markup; empty if the command has none.
    virtual QString Execute(const QStringList& parameters) const = 0;
    /// "Global.DebugLevel {Int32 level}"
    virtual QString ToString() const = 0;
};

/// Makes an operation a command: its name, its description, the names of its parameters, and a callable that takes them
/// as `int` or `QString` and returns the answer.
///
///     {"AddMoney", "Add money", {"amount"}, [this](int amount) { return AddMoney(amount); }}
struct CommandAttribute {
    using Argument = std::variant<int, QString>;

    template <class Operation>
    CommandAttribute(QString name, QString description, const QStringList& parameterNames, Operation operation)
        : Name(std::move(name))
        , Description(std::move(description))
    {
        // std::function deduces the signature, which takes a callable with a single, non-generic
        // call operator that returns exactly QString; other return types do not match Bind.
        Bind(parameterNames, std::function(std::move(operation)));
    }

    QString Name;
    QString Description;
    std::vector<Parameter> Parameters;
    std::function<QString(const std::vector<Argument>&)> Invoke;

private:
    // The fold runs from left to right, so Parameters.size() is the index of the parameter being
    // added. A missing name becomes empty, and surplus names are ignored. Only a plain int counts
    // as Int32.
    template <class... Args>
    void Bind(const QStringList& names, std::function<QString(Args...)> operation)
    {
        (Parameters.push_back({names.value(Parameters.size()),
             std::is_same_v<Args, int> ? Parameter::Type::Int32 : Parameter::Type::String}),
            ...);
        // Reads one argument per parameter without checking the count, which Command::Execute has
        // done before. The braces guarantee evaluation from left to right, so next++ pairs them in
        // order: for (int, const QString&), the arguments {5, "x"} give 5 to the first and "x" to
        // the second.
        Invoke = [operation](const std::vector<Argument>& arguments) {
            [[maybe_unused]] auto next = arguments.begin();
            return std::apply(operation, std::tuple<Args...>{std::get<std::decay_t<Args>>(*next++)...});
        };
    }
};

/// A group of commands. Its class's name, without namespaces, is their category.
class ICommandClass {
public:
    virtual ~ICommandClass() = default;
    // The callables may capture this, as in the example above, so the group must outlive its
    // commands.
    virtual std::vector<CommandAttribute> Commands() = 0;

    QString ClassName() const;
};

class Command : public ICommand {
public:
    Command(const ICommandClass& commandClass, CommandAttribute operation);

    QString Category() const override { return category; }
    QString Name() const override { return operation.Name; }
    QString FullName() const override { return category + u'.' + operation.Name; }
    const std::vector<Parameter>& Parameters() const override { return operation.Parameters; }
    QString Description() const override { return operation.Description; }
    QString Execute(const QStringList& parameters) const override;
    QString ToString() const override;

    bool BelongsTo(const ICommandClass& other) const { return commandClass == &other; }

private:
    CommandAttribute::Argument Convert(const QString& text, const Parameter& parameter) const;

    // Read only to compare addresses in BelongsTo; the category is copied as text at construction.
    const ICommandClass* commandClass;
    QString category;
    CommandAttribute operation;
};

} // namespace Corvane::Framework::Console
