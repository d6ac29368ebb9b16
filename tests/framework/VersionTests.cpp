#include "framework/bootstrap/VersionService.h"
#include "framework/util/IO.h"
#include "support/TestFolders.h"
#include "support/Testing.h"

using namespace Corvane::Framework;
using namespace Testing;

namespace {

TEST(SymanticVersion, ParsesThreeNumbersAndComparesThemAsNumbers)
{
    EXPECT_GT(SymanticVersion("2.1.10"), SymanticVersion(" 2.+1.9"));
    EXPECT_LT(SymanticVersion("2.1.9"), SymanticVersion("2.2.0"));
    EXPECT_LT(SymanticVersion(" -1.0.0"), SymanticVersion("0.0.1"));
    EXPECT_EQ(SymanticVersion("2.-1 .-2147483648"), SymanticVersion(2, -1, std::numeric_limits<int>::min()));
    EXPECT_EQ(FailureOf([] { SymanticVersion("2.1"); }), "string is not a valid symantic version.");
    for (const char* text : {"2..1", "2.1.x", "2.1.99999999999", "2.1.-2147483649", "2.--1.0", "2.- 1.0"})
        EXPECT_EQ(FailureOf([&] { return SymanticVersion(text); }), "not a valid major version.");
}

/// A file that does not parse is this build's, unless its version still names another build.
TEST(VersionService, ReadsWhatTheLastBuildLeft)
{
    struct Case {
        std::optional<QString> file;
        QString version;
        int build;
        bool isDamaged = false;
    };
    for (const Case& test : {Case{{}, "2.1.38", 4053}, Case{"2.0.1/7", "2.0.1", 7}, Case{"-1.0.0/7", "-1.0.0", 7},
             Case{"2.1.38", "2.1.38", 4053, true}, Case{"", "2.1.38", 4053, true},
             Case{"2.1.38/x", "2.1.38", 4053, true}, Case{"zz/yy", "2.1.38", 4053, true},
             Case{"2.0.1", "2.0.1", -1, true}, Case{"9.0.0/", "9.0.0", -1, true}}) {
        SCOPED_TRACE(test.file.value_or("no file").toStdString());
        const TestFolders folders;
        const QString path = folders.Path("com_corvane_test_version.txt");
        if (test.file)
            Utilities::IO::WriteAllText(path, *test.file);

        VersionService service({"com.corvane.test", "2.1.38", 4053}, folders);
        service.Load([] {});
        EXPECT_EQ(service.SavedVersion().ToString(), test.version);
        EXPECT_EQ(service.SavedBuildNumber(), test.build);
        const bool isThisBuilds = !test.file || test.build == 4053;
        EXPECT_EQ(Utilities::IO::ReadAllBytes(path), isThisBuilds ? "2.1.38/4053" : *test.file);
        EXPECT_EQ(TakeLogged().size(), test.isDamaged ? 1 : 0);

        service.MigrationDone();
        EXPECT_EQ(Utilities::IO::ReadAllBytes(path), "2.1.38/4053");
    }
}

} // namespace
