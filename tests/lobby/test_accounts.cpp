// Remembered accounts: the file keeps names, kinds and flags, the stand-in keyring
// the passwords; blanks and non-ASCII text come back exactly; the older files are
// taken over once.
#include "CKQLobbyTestKit.h"
#include "lobby/CKQUsActMng.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
class AccountsTest : public ::testing::Test
{
protected:
    TUsActSetMng::TSetup setup(bool withKeyring = true)
    {
        TUsActSetMng::TSetup s;
        s.folder = dir.path() + QLatin1Char('/');
        s.keyring = withKeyring ? &keyring : nullptr;
        return s;
    }
    QByteArray fileBytes(const QString& name) const
    {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void writeScrambled(const QString& name, const QString& text, quint8 key = 0x5A)
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(TUsActSetMng::auto_desbytes(text.toUtf8(), key));
    }
    QTemporaryDir dir;
    TStandInKeyring keyring;
};
} // namespace

TEST_F(AccountsTest, AccountsAndPasswordsRoundTripExactly)
{
    struct Case
    {
        const char* what;
        QString key, account, password;
        bool keep;
    };
    const Case cases[] = {
        {"blanks around both", QStringLiteral("rured"), QStringLiteral("  alice "), QStringLiteral(" pw  "), true},
        {"non-ASCII", QStringLiteral("alias"), QStringLiteral("棋手·Łukasz"), QStringLiteral("密码ß"), true},
        {"not kept", QStringLiteral("rured"), QStringLiteral("bob"), QStringLiteral("secret"), false},
    };
    {
        TUsActSetMng m(setup());
        for (const Case& c : cases)
            m.set_LstLoginAct(c.key, c.account, c.keep, c.password);
    }
    // No password in the file, in any form.
    const QByteArray plain = TUsActSetMng::auto_desbytes(fileBytes(QStringLiteral("VAVa.dat")), 0x5A);
    for (const Case& c : cases)
        EXPECT_FALSE(plain.contains(c.password.toUtf8())) << c.what;
    TUsActSetMng back(setup());
    EXPECT_EQ(back.currentKey(), QStringLiteral("rured"));
    for (const Case& c : cases) {
        const TUsActMng* set = back.get_OneActSet(c.key);
        ASSERT_NE(set, nullptr) << c.what;
        const TUsActInfo* a = set->get_OneUsAct(c.account);
        ASSERT_NE(a, nullptr) << c.what;
        EXPECT_EQ(a->usact_svpwd, c.keep) << c.what;
        EXPECT_EQ(a->usact_pwd, c.keep ? c.password : QString()) << c.what;
    }
}

TEST_F(AccountsTest, NewestFirstAtMostNineAndWritesOnlyOnChange)
{
    TUsActSetMng m(setup());
    m.set_LstLoginAct(QStringLiteral("rured"), QStringLiteral("A"), true, QStringLiteral("a"));
    m.set_LstLoginAct(QStringLiteral("rured"), QStringLiteral("B"), true, QStringLiteral("b"));
    m.set_LstLoginAct(QStringLiteral("rured"), QStringLiteral("A"), true, QStringLiteral("a"));
    const TUsActMng* set = m.get_OneActSet(QStringLiteral("rured"));
    ASSERT_EQ(set->count(), 2);
    EXPECT_EQ(set->get_OneUsAct(0)->usact_id, QStringLiteral("A"));
    // The same login again changes nothing and writes nothing.
    const int writes = keyring.writes;
    QFile::remove(dir.filePath(QStringLiteral("VAVa.dat")));
    m.set_LstLoginAct(QStringLiteral("rured"), QStringLiteral("A"), true, QStringLiteral("a"));
    EXPECT_EQ(keyring.writes, writes);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("VAVa.dat"))));
    // Only the keep box changed: written, and the kept password leaves the keyring.
    m.set_LstLoginAct(QStringLiteral("rured"), QStringLiteral("A"), false, QStringLiteral("a"));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("VAVa.dat"))));
    EXPECT_FALSE(keyring.kept.contains(QStringLiteral("rured/A")));
    for (int i = 0; i < 10; ++i)
        m.set_LstLoginAct(QStringLiteral("rured"), QStringLiteral("U%1").arg(i), false, QString());
    TUsActSetMng back(setup());
    ASSERT_EQ(back.get_OneActSet(QStringLiteral("rured"))->count(), 9);
    EXPECT_EQ(back.get_OneActObj(0)->usact_id, QStringLiteral("U9"));
    // Deleting the accounts of the current set one by one.
    back.del_OneUsAct(0);
    EXPECT_EQ(back.get_OneActObj(0)->usact_id, QStringLiteral("U8"));
    back.del_OneUsAct(42);
    EXPECT_EQ(back.get_OneActSet(QStringLiteral("rured"))->count(), 8);
}

TEST_F(AccountsTest, WithoutAKeyringPasswordsAreNotRemembered)
{
    TUsActSetMng m(setup(false));
    EXPECT_FALSE(m.canKeepPasswords());
    m.set_LstLoginAct(QStringLiteral("alias"), QStringLiteral("nick"), true, QStringLiteral("pw"));
    const TUsActInfo* a = m.get_OneActObj(0);
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->usact_svpwd);
    EXPECT_TRUE(a->usact_pwd.isEmpty());
}

// The keyring's three situations, through the desktop keyring and a stand-in of
// QtKeychain's jobs: a working one keeps the password; on a bus without a Secret
// Service the check and the login's write fail and the user is told (the file then
// keeps no claim of a password); without a bus there is no keyring and ticking the box
// tells why.
TEST_F(AccountsTest, KeyringSituations)
{
    struct Case
    {
        const char* what;
        std::optional<TStandInKeychainJobs::Situation> jobs; // none: no session bus
        bool checkOk;
        const char* reasonPart;
        bool refusedAtLogin;
        bool keptAfterRestart;
    };
    const Case cases[] = {
        {"working", TStandInKeychainJobs::Working, true, "", false, true},
        {"bus without service", TStandInKeychainJobs::BusWithoutService, false, "org.freedesktop.secrets", true, false},
        {"no bus", std::nullopt, false, "no keyring", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        TStandInKeychainJobs jobs(c.jobs.value_or(TStandInKeychainJobs::Working));
        std::unique_ptr<IKQKeyring> ring = TKQDesktopKeyring::open(
            QStringLiteral("KQGo"), jobs.jobs(), c.jobs ? QStringLiteral("unix:path=/run/bus") : QString());
        EXPECT_EQ(ring != nullptr, c.jobs.has_value());
        TUsActSetMng::TSetup s;
        s.folder = folder.path() + QLatin1Char('/');
        s.keyring = ring.get();
        {
            TUsActSetMng m(s);
            // The box ticked at the first start: the login tries to keep the password.
            const QString refusal =
                m.set_LstLoginAct(QStringLiteral("rured"), QStringLiteral("ann"), true, QStringLiteral("pw"));
            EXPECT_EQ(!refusal.isEmpty(), c.refusedAtLogin) << refusal.toStdString();
            if (c.refusedAtLogin) {
                EXPECT_TRUE(refusal.contains(QLatin1String(c.reasonPart))) << refusal.toStdString();
            }
            const TUsActSetMng::TKeyringCheck check = m.check_Keyring();
            EXPECT_EQ(check.ok, c.checkOk);
            EXPECT_TRUE(check.reason.contains(QLatin1String(c.reasonPart))) << check.reason.toStdString();
            EXPECT_EQ(m.canKeepPasswords(), c.checkOk);
            EXPECT_FALSE(jobs.store.contains(QStringLiteral("KQGo/keyring-check"))) << "the test entry is removed";
        }
        // The next start shows the account with its password, or honestly without one.
        TUsActSetMng next(s);
        next.ini_UsActFrmFile();
        const TUsActInfo* a = next.get_OneActObj(0);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->usact_id, QStringLiteral("ann"));
        EXPECT_EQ(a->usact_svpwd, c.keptAfterRestart);
        EXPECT_EQ(a->usact_pwd, c.keptAfterRestart ? QStringLiteral("pw") : QString());
    }
}

TEST_F(AccountsTest, OlderFilesAreTakenOverOnceAndLoseTheirPasswords)
{
    const QChar s1(1), s6(6), s7(7);
    // The older accounts file: plain passwords; its current kind has no accounts.
    writeScrambled(QStringLiteral("VAVa.dat"), QStringLiteral("alias") + s1 + QStringLiteral("rured") + s6 +
                                                   QStringLiteral("carol") + s7 + QStringLiteral("c pw") + s7 +
                                                   QStringLiteral("1") + s6 + QStringLiteral("dave") + s7 + s7 +
                                                   QStringLiteral("0") + s6 + s1);
    // The single saved login of a nickname login, with its marker.
    const QChar cr(0x0D);
    writeScrambled(QStringLiteral("atuswd.dat"), QStringLiteral("KQGOAUTOUSPWD") + cr + QStringLiteral("2") + cr +
                                                     QStringLiteral("Eve") + cr + QStringLiteral("e-pw"));
    {
        TUsActSetMng m(setup());
        EXPECT_EQ(keyring.kept.value(QStringLiteral("rured/carol")), QStringLiteral("c pw"));
        EXPECT_EQ(keyring.kept.value(QStringLiteral("alias/Eve")), QStringLiteral("e-pw"));
        EXPECT_EQ(m.currentKey(), QStringLiteral("alias"));
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("atuswd.dat"))));
    }
    const QByteArray plain = TUsActSetMng::auto_desbytes(fileBytes(QStringLiteral("VAVa.dat")), 0x5A);
    EXPECT_FALSE(plain.contains("c pw"));
    EXPECT_FALSE(plain.contains("e-pw"));
    TUsActSetMng back(setup());
    EXPECT_EQ(back.get_OneActSet(QStringLiteral("rured"))->get_OneUsAct(QStringLiteral("carol"))->usact_pwd,
              QStringLiteral("c pw"));
    EXPECT_FALSE(back.get_OneActSet(QStringLiteral("rured"))->get_OneUsAct(QStringLiteral("dave"))->usact_svpwd);
    EXPECT_EQ(back.get_OneActSet(QStringLiteral("alias"))->get_OneUsAct(QStringLiteral("Eve"))->usact_pwd,
              QStringLiteral("e-pw"));
}

TEST_F(AccountsTest, OldSavedLoginLayouts)
{
    const QChar cr(0x0D);
    struct Case
    {
        const char* what;
        QString text;
        bool byId;
        QString name, password;
    };
    const Case cases[] = {
        {"one field", QStringLiteral("solo"), true, QStringLiteral("solo"), QString()},
        {"two fields", QStringLiteral("nm") + cr + QStringLiteral("pw"), true, QStringLiteral("nm"),
         QStringLiteral("pw")},
        {"marker, by nickname",
         QStringLiteral("KQGOAUTOUSPWD") + cr + QStringLiteral("2") + cr + QStringLiteral("n") + cr +
             QStringLiteral("p"),
         false, QStringLiteral("n"), QStringLiteral("p")},
        {"wrong marker",
         QStringLiteral("OTHER") + cr + QStringLiteral("2") + cr + QStringLiteral("n") + cr + QStringLiteral("p"), true,
         QString(), QString()},
    };
    for (const Case& c : cases) {
        writeScrambled(QStringLiteral("atuswd.dat"), c.text);
        TUsActSetMng::TSetup s = setup();
        s.importOldLogin = false; // read only
        TUsActSetMng m(s);
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("atuswd.dat")))) << c.what;
        writeScrambled(QStringLiteral("atuswd.dat"), c.text);
        const auto old = m.auto_GetUsPwd();
        EXPECT_EQ(old.byId, c.byId) << c.what;
        EXPECT_EQ(old.name, c.name) << c.what;
        EXPECT_EQ(old.password, c.password) << c.what;
    }
}

// QtKeychain itself, where the test runs with a session bus (for instance under
// dbus-run-session): whatever the bus offers, a password is either kept and read back,
// or refused with a message; never lost in silence.
TEST_F(AccountsTest, TheRealKeyringNeverLosesAPasswordSilently)
{
    std::unique_ptr<IKQKeyring> ring = TKQDesktopKeyring::open(QStringLiteral("KQGo-test"));
    if (!ring)
        GTEST_SKIP() << "no session bus";
    TUsActSetMng::TSetup s = setup();
    s.keyring = ring.get();
    const TUsActSetMng::TKeyringCheck check = TUsActSetMng(s).check_Keyring();
    RecordProperty("keyring", check.ok ? "works" : check.reason.toStdString());
    {
        TUsActSetMng m(s);
        const QString refusal =
            m.set_LstLoginAct(QStringLiteral("rured"), QStringLiteral("real"), true, QStringLiteral("pw"));
        EXPECT_EQ(refusal.isEmpty(), check.ok) << refusal.toStdString() << " / " << check.reason.toStdString();
    }
    TUsActSetMng next(s);
    next.ini_UsActFrmFile();
    const TUsActInfo* a = next.get_OneActObj(0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->usact_svpwd, check.ok);
    EXPECT_EQ(a->usact_pwd, check.ok ? QStringLiteral("pw") : QString());
    next.del_OneUsAct(0);
}
