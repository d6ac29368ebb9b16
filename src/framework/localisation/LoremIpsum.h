/*
 * Builds a placeholder text of fixed length by repeating a few sentences and cutting the result to
 * make room for a closing one.
 */
#pragma once

#include <QString>

namespace Corvane::Framework {

/// Filler for labels whose text has not been written yet.
struct LoremIpsum {
    /// Ten paragraphs.
    static QString Get()
    {
        constexpr int Length = 7174;
        const QString sentences = "Lorem ipsum dolor sit amet, consectetur adipiscing elit. Vivamus portus navibus "
                                  "patet, et merces per undas veniunt. Nulla ancora sine fune tenet, sed mare omnia "
                                  "portat. ";
        const QString ending = ". Aliquam hendrerit ipsum ut elementum pellentesque.";

        const QString firstNine = (sentences.repeated(4).trimmed() + "\n\n").repeated(9);
        // `sentences` has 169 characters, so nine paragraphs take 9 * 677 = 6093. The cut at 7174
        // - 52 = 7122 leaves 1029 for the tenth.
        return (firstNine + sentences.repeated(10)).left(Length - ending.size()) + ending;
    }
};

} // namespace Corvane::Framework
