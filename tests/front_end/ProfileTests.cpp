#include "framework/localisation/Culture.h"
#include "front_end/accounts/ProfileController.h"

#include <gtest/gtest.h>

using Corvane::Framework::Models::Profile::SelectionView;

namespace {

/// Leaves the process's language as it found it.
struct ProfileChoice : testing::Test {
    ~ProfileChoice() override { QLocale::setDefault(before); }

    QLocale before;
};

TEST_F(ProfileChoice, NamesAreInTheOrderOfTheProcesssLanguage)
{
    const std::vector<SelectionView::Option> names{
        {QUuid::createUuid(), "Zeeland"}, {QUuid::createUuid(), "Öresund"}, {QUuid::createUuid(), "bergen"}};
    const auto sorted = [&](QLocale::Language language) {
        QLocale::setDefault(QLocale(language));
        SelectionView view;
        view.Fill(names, {});
        return view.Names();
    };

    const std::pair<QLocale::Language, QStringList> cases[] = {
        {QLocale::English, {"bergen", "Öresund", "Zeeland"}},
        {QLocale::C, {"bergen", "Öresund", "Zeeland"}},
        {QLocale::Swedish, {"bergen", "Zeeland", "Öresund"}},
    };
    for (const auto& [language, order] : cases)
        EXPECT_EQ(sorted(language), order) << QLocale::languageToString(language).toStdString();
}

TEST_F(ProfileChoice, TheGamesNumberFormatLeavesTheOrderOfNames)
{
    QLocale::setDefault(QLocale::Swedish);
    Corvane::Framework::Culture::SetNumberFormat(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(QLocale().toString(10800), "10.800");
    SelectionView view;
    view.Fill({{QUuid::createUuid(), "Öresund"}, {QUuid::createUuid(), "Zeeland"}}, {});
    EXPECT_EQ(view.Names(), QStringList({"Zeeland", "Öresund"}));
}

} // namespace
