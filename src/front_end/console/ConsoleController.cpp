/*
 * Runs the developer console: it keeps the typed line, hands it to a command and appends the line
 * with its answer to the entries. OnClickSend splits the line into words, ParseCommand picks an
 * overload by its number of arguments, and Execute turns exceptions into markup to show. Hint and
 * Complete draw on one list of keys, and Browse steps through the history. An event filter on the
 * stage's window toggles the console, and the signal changed tells the view about the input and
 * whether the console is open.
 */
#include "front_end/console/ConsoleController.h"

#include "framework/localisation/RichText.h"
#include "platform/Log.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QTextDocumentFragment>

namespace Corvane::Framework::Console {
namespace {

namespace StringConstants {
constexpr auto CommandNotFound = "<#FF0000>Command not found.</color>";
constexpr auto CategoryNotFound = "<#FF0000>Category not found.</color>";
constexpr auto HelpText = "Commands for help on a specific category are shown below.\n<indent=15>$DATA</indent>";
constexpr auto Help = "Help";
constexpr auto InitText = "Type `Help` for information about the console usage.";
constexpr auto CommandParametersCountIncorrect =
    "<#FF0000>Command found but an incorrect amount of parameters is supplied.</color>";
constexpr auto CommandParameterTypeIncorrect =
    "<#FF0000>Command found but one or more parameters are not matching type.</color>";
constexpr auto CommandExecutionFailed = "<#FF0000>Command execution failed.</color>";
} // namespace StringConstants

// The two console exceptions become fixed texts. Any other standard exception shows its own
// message, escaped because an entry holds markup. What a command returns is passed on as it is, so
// it has to be markup already.
QString Execute(const ICommand& command, const QStringList& arguments)
{
    try {
        return command.Execute(arguments);
    } catch (const ParameterTypeException&) {
        return StringConstants::CommandParameterTypeIncorrect;
    } catch (const CommandExecutionException&) {
        return StringConstants::CommandExecutionFailed;
    } catch (const std::exception& failure) {
        return RichText::Escape(failure.what());
    }
}

/// A back-quote in a password would send the rest of it to the console, for all to read.
bool IsTypingSecret()
{
    const QObject* field = QGuiApplication::focusObject();
    // A focused object without this property gives an invalid variant, which converts to 0 and so
    // counts as no secret.
    return field && field->property("inputMethodHints").toInt() & Qt::ImhSensitiveData;
}

} // namespace

void ConsoleItemController::Set(const std::optional<QString>& input, const std::optional<QString>& output)
{
    QStringList lines;
    // Typed angle brackets must show as text, so the input is escaped; the output keeps its
    // styling.
    if (input)
        lines << "> <indent=10>" + RichText::Escape(*input) + "</indent>";
    if (output)
        lines << "< <indent=10>" + *output + "</indent>";
    text = lines.join(u'\n');
}

ConsoleController::ConsoleController(
    CommandService& commandService, ConsolePresence& presence, Platform::Clipboard& clipboard, Platform::Stage& stage)
    : commandService(commandService)
    , presence(presence)
    , clipboard(clipboard)
{
    // A filter sees the window's events before the window passes them to its controls, so the key
    // works whichever control has the focus.
    stage.Window().installEventFilter(this);
    InstantiateEntry(std::nullopt, StringConstants::InitText);
    presence.console = this;
}

ConsoleController::~ConsoleController()
{
    // Another console may have entered itself since, for example if a new scene's is built before
    // the old one's is destroyed. Its entry must then stay.
    if (presence.console == this)
        presence.console = nullptr;
}

void ConsoleController::SetInput(const QString& text)
{
    inputHistory.UpdateCurrent(text);
    Q_EMIT changed();
}

QString ConsoleController::Hint() const
{
    return ConsoleAutoComplete::UpdateAutoCompleteText(Input(), CompletionKeys());
}

void ConsoleController::OpenConsole()
{
    isOpen = true;
    Q_EMIT changed();
}

void ConsoleController::CloseConsole()
{
    // Set before SetInput, whose single signal then announces both the closing and the emptied
    // line.
    isOpen = false;
    SetInput({});
}

void ConsoleController::InstantiateEntry(const std::optional<QString>& input, const QString& output)
{
    std::vector<ConsoleItemController> all = entries.Values();
    all.emplace_back().Set(input, output);
    entries.Set(std::move(all));
}

QString ConsoleController::ParseCommand(const QString& command, const QStringList& arguments) const
{
    // Help is answered ahead of the look-up, so a command of that name is not reached from here.
    // `Help Foo Bar` shows the category Foo and ignores Bar.
    if (command == StringConstants::Help)
        return arguments.isEmpty() ? DisplayHelp() : DisplayCategoryHelp(arguments.first());

    const CommandService::CommandList overloads = commandService.FindCommand(command);
    for (const auto& overload : overloads) {
        // Overloads are told apart by count alone, and the first that fits is run. With overloads
        // of 1 and 3 parameters, 2 arguments fall through to the message about the count.
        if (std::ssize(overload->Parameters()) == arguments.size())
            return Execute(*overload, arguments);
    }
    return overloads.empty() ? StringConstants::CommandNotFound : StringConstants::CommandParametersCountIncorrect;
}

void ConsoleController::OnClickSend()
{
    Platform::Guarded([this] {
        if (Input().isEmpty())
            return;
        // Runs of blanks collapse, so `Help   Foo` is shown and remembered as `Help Foo`. A line
        // of blanks gives no words, and value(0) then yields an empty command where at(0) would
        // fail.
        const QStringList words = Input().split(u' ', Qt::SkipEmptyParts);
        const QString line = words.join(u' ');
        InstantiateEntry(line, ParseCommand(words.value(0), words.mid(1)));

        // The order matters. The tidied line replaces the typed one, goes if it repeats its
        // predecessor, and only then is a blank line added and the index put on it: after `a`,
        // sending `a` again turns [a, a] into [a] and then [a, blank], with index 1.
        inputHistory.UpdateCurrent(line);
        inputHistory.RemoveDuplicate();
        inputHistory.AddEntry();
        inputHistory.SetIndexToCurrent();
        Q_EMIT changed();
    });
}

void ConsoleController::Browse(int step)
{
    SetInput(inputHistory.ManageHistory(step));
}

void ConsoleController::Complete()
{
    SetInput(ConsoleAutoComplete::AutoCompleteByList(Input(), CompletionKeys()));
}

void ConsoleController::CopyToClipboard(int entry)
{
    Platform::Guarded([&] {
        const QString styled = RichText::ToStyledText(entries.Values().at(entry).text);
        clipboard.SetText(QTextDocumentFragment::fromHtml(styled).toPlainText());
    });
}

bool ConsoleController::eventFilter(QObject*, QEvent* event)
{
    // The type is tested first, as the cast holds only for key events. Returning false lets the
    // event go on to its receiver.
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_QuoteLeft)
        return false;
    if (IsTypingSecret())
        return false;
    // A held key repeats its press. Repeats are swallowed without toggling, or the console would
    // open and close in turn, and returning true keeps the back-quote out of the input.
    if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
        isOpen ? CloseConsole() : OpenConsole();
    return true;
}

QString ConsoleController::DisplayHelp() const
{
    QString list;
    for (const QString& line : HelpLines())
        list += "- " + line + u'\n';
    return QString(StringConstants::HelpText).replace("$DATA", list);
}

QString ConsoleController::DisplayCategoryHelp(const QString& category) const
{
    CommandService::CommandList commands = commandService.CommandsInCategory(category);
    // A stable sort leaves overloads of the same name in the order the service gave them.
    std::ranges::stable_sort(commands, {}, &Command::Name);
    QString help;
    for (const auto& command : commands)
        help += command->ToString() + "  - <i>" + command->Description() + "</i>\n";
    return commands.empty() ? StringConstants::CategoryNotFound : help;
}

/// "Help " and a category, for each category in alphabetical order.
QStringList ConsoleController::HelpLines() const
{
    QStringList lines = commandService.GetClassNames();
    lines.sort(Qt::CaseInsensitive);
    for (QString& line : lines)
        line.prepend(u' ').prepend(StringConstants::Help);
    return lines;
}

QStringList ConsoleController::CompletionKeys() const
{
    QStringList keys;
    for (const auto& command : commandService.Commands())
        keys << command->FullName();
    // The first key that matches becomes the hint, so this order decides it: commands come first,
    // then plain Help, then Help with a category.
    return keys << StringConstants::Help << HelpLines();
}

} // namespace Corvane::Framework::Console
