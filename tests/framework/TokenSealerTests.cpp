#include "framework/util/IO.h"
#include "framework/util/TokenSealer.h"
#include "support/TestFolders.h"
#include "support/Testing.h"

using namespace Corvane::Framework;
using namespace Testing;

TEST(TokenSealer, OnlyTheSameInstallationOpensAToken)
{
    const TestFolders folders;
    const TestFolders elsewhere;
    const QString sealed = TokenSealer(folders).Seal("bearer-één");

    EXPECT_FALSE(QByteArray::fromBase64(sealed.toLatin1()).contains("bearer"));
    EXPECT_NE(TokenSealer(folders).Seal("bearer-één"), sealed);
    EXPECT_EQ(TokenSealer(folders).Open(sealed), "bearer-één");
    EXPECT_FALSE(QFile::permissions(folders.Path("token.key")) & (QFile::ReadGroup | QFile::ReadOther));

    EXPECT_FALSE(TokenSealer(elsewhere).Open(sealed));
    TokenSealer(elsewhere).Seal("makes a key");
    EXPECT_FALSE(TokenSealer(elsewhere).Open(sealed));
}

TEST(TokenSealer, DamageCountsAsAbsenceAndSealingGoesOn)
{
    const TestFolders folders;
    const QString sealed = TokenSealer(folders).Seal("token");
    for (const QString& damaged : {QString(), QString("token"), sealed.chopped(4), "AAAA" + sealed.sliced(4)})
        EXPECT_FALSE(TokenSealer(folders).Open(damaged));

    Utilities::IO::WriteAllText(folders.Path("token.key"), "short");
    const TokenSealer sealer(folders);
    EXPECT_FALSE(sealer.Open(sealed));
    EXPECT_EQ(TokenSealer(folders).Open(sealer.Seal("next")), "next");
}
