/*
 * Steps through the sent lines and completes the typed one; the history holds at least one line
 * throughout, which Current and the modulo rely on.
 */
#include "front_end/console/ConsoleInput.h"

namespace Corvane::Framework::Console {

void ConsoleHistory::RemoveDuplicate()
{
    if (Entries() >= 2 && Current() == inputHistory[Entries() - 2])
        inputHistory.removeLast();
}

QString ConsoleHistory::ManageHistory(int step)
{
    // The last slot is the line being typed, so coming round to it gives a blank line.
    UpdateCurrent({});
    // Adding Entries() keeps the sum from going negative: with 3 lines, -1 from index 0 gives 2.
    historyIndex = (historyIndex + step + Entries()) % Entries();
    return inputHistory[historyIndex];
}

QString ConsoleAutoComplete::UpdateAutoCompleteText(const QString& input, const QStringList& keys)
{
    const auto match = std::ranges::find_if(keys, [&](const QString& key) { return key.startsWith(input); });
    return input.isEmpty() || match == keys.end() || *match == input ? QString() : *match;
}

QString ConsoleAutoComplete::AutoCompleteByList(const QString& input, const QStringList& keys)
{
    // For `Ab` and the key `Abc.Def`, the rest `c.Def` is cut to `c`, which gives `Abc`.
    return input + UpdateAutoCompleteText(input, keys).mid(input.size()).section(u'.', 0, 0);
}

} // namespace Corvane::Framework::Console
