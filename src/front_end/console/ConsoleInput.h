#pragma once

#include <QStringList>

namespace Corvane::Framework::Console {

/// The lines sent earlier, oldest first, and last the one being typed.
class ConsoleHistory {
public:
    int Entries() const { return static_cast<int>(inputHistory.size()); }
    const QString& Current() const { return inputHistory.last(); }

    void AddEntry() { inputHistory.append(QString()); }
    void UpdateCurrent(const QString& str) { inputHistory.last() = str; }
    /// Drops the current line if it repeats the one before it.
    void RemoveDuplicate();
    void SetIndexToCurrent() { historyIndex = Entries() - 1; }

    /// Moves one line back (-1) or forward (1), wrapping around, and gives the line to show.
    QString ManageHistory(int step);

private:
    QStringList inputHistory{QString()};
    int historyIndex = 0;
};

namespace ConsoleAutoComplete {

/// The hint for what is typed: the first key that begins with it, unless that is all of it.
QString UpdateAutoCompleteText(const QString& input, const QStringList& keys);
/// The input after Tab: completed up to the next ".".
QString AutoCompleteByList(const QString& input, const QStringList& keys);

} // namespace ConsoleAutoComplete

} // namespace Corvane::Framework::Console
