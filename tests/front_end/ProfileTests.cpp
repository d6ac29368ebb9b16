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

} // namespace
