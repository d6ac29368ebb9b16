/*
 * Checks how console commands are found by class and name, convert their text arguments and report
 * failures. A small command class is registered with the service by reference, and its lambdas
 * read the instance's name when they run, so the result shows which instance answered.
 */
#include "framework/console/CommandService.h"
#include "support/Testing.h"

using namespace Corvane::Framework::Console;
using namespace Testing;

namespace {

struct Crane : ICommandClass {
    std::vector<CommandAttribute> Commands() override
    {
        return {
            {"Lift", "Lifts", {"cargo", "tons"},
                [this](const QString& cargo, int tons) { return QString("%1: %2 %3").arg(name, cargo).arg(tons); }},
            {"Drop", "Drops", {}, []() -> QString { throw Platform::Error("cable"); }},
        };
    }

    QString name;
};

TEST(Command, ConvertsItsArgumentsAndNamesEachFailure)
{
    Crane crane;
    CommandService service;
    service.AddCommandClass(crane);
    const ICommand& lift = *service.FindCommand("Crane.Lift").at(0);

    EXPECT_EQ(lift.Execute({"coal", "-5"}), ": coal -5");
    // Too few arguments are answered with the usage line, which lists the parameters with their
    // types.
    EXPECT_EQ(FailureOf([&] { lift.Execute({"coal"}); }), "Command: Crane.Lift {String cargo} {Int32 tons}");
    EXPECT_THROW(lift.Execute({"coal", "1.5"}), ParameterTypeException);
    // The caller gets a general message with the command's name; the text of the exception itself
    // goes to the log.
    EXPECT_EQ(FailureOf([&] { service.Commands().at(1)->Execute({}); }), "Command Failed to Execute: Crane.Drop");
    EXPECT_THAT(TakeLogged(), ElementsAre("cable"));
}

TEST(CommandService, RemovingOneOfTwoInstancesLeavesTheOthersCommands)
{
    Crane first, second;
    first.name = "first";
    CommandService service;
    service.AddCommandClass(first);
    service.AddCommandClass(second);
    // The refusal is for the same instance, as a second one of the class was just accepted.
    EXPECT_THROW(service.AddCommandClass(first), CommandClassException);

    service.RemoveCommandClass(second);
    EXPECT_THROW(service.RemoveCommandClass(second), CommandClassException);
    EXPECT_EQ(service.FindCommand("Crane.Lift").at(0)->Execute({"ore", "1"}), "first: ore 1");
    EXPECT_THAT(service.GetClassNames(), ElementsAre("Crane"));
}

} // namespace
