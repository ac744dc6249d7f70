/*
 * Stands in for the main window when core code is tested: answers come from public fields that a
 * test sets, and requests are recorded in lists and counters that it reads afterwards. The core
 * reaches the object through one global pointer, which install() sets and the destructor clears.
 * The fixture owns the services and installs them in SetUp(), after the constructors of derived
 * fixtures have run, so those may already change texts. The dictionary is built in memory from the
 * key list and needs no language file.
 */
#pragma once
// Test services for the core library: a language dictionary whose every text is its
// own key (with chosen overrides), a current user, group logos, and recorders of the
// dialogs, settings and transactions the core asks the main window for.

#include "core/CKQCoreServices.h"
#include "core/CKQGoUserInfo.h"
#include "platform/CKQIniFile.h"
#include "resources/CKQGOLangDic.h"

#include <QHash>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <memory>

class TKQTestServices : public TKQCoreDefaults
{
public:
    // Every key reads as its own name; overrides replace single keys.
    explicit TKQTestServices(const QMap<QString, QString>& overrides = {}) { setTexts(overrides); }
    // Runs before the members are destroyed, so the core never points at services whose dictionary
    // is already gone.
    ~TKQTestServices() override { KQSetCoreServices(nullptr); }

    // Builds the whole dictionary anew, so a second call drops earlier overrides, and references
    // obtained from LANG_DIC() before it no longer hold.
    void setTexts(const QMap<QString, QString>& overrides)
    {
        QString text;
        QString section;
        for (const auto& [sec, key] : TKQGOLangDic::all_Keys()) {
            // A heading is written only when the section differs from that of the previous key, so
            // the keys of one section are expected to stand together.
            if (sec != section) {
                text += QLatin1Char('[') + sec + QLatin1String("]\n");
                section = sec;
            }
            text += key + QLatin1Char('=') + overrides.value(key, key) + QLatin1Char('\n');
        }
        lang = std::make_unique<TKQGOLangDic>(TKQIniFile::fromText(text));
    }
    void install() { KQSetCoreServices(this); }

    const TKQGOLangDic& LANG_DIC() const override { return *lang; }
    const TKQGoUserInfo* USER_INFO() const override { return currentUser.get(); }
    int get_GroupLogoImgidx(int grpid) const override { return logos.value(grpid, -1); }
    // An empty serverName means there is no current server: the result is false and the caller's
    // name stays as it was.
    bool currentServerName(QString& name) const override
    {
        if (serverName.isEmpty())
            return false;
        name = serverName;
        return true;
    }
    TKQScrBandRule scoreBandRule() const override { return bands; }
    void Show_KQFMsgDlg(const QString& s) override { shown << s; }
    void Show_KQFMsgDlg_Rmd(const QString& s, bool& chk) override
    {
        shown << s;
        chk = tickBox;
    }
    int Show_KQFMsgDlg_UsSure_Rmd(const QString& s, bool& chk) override
    {
        asked << s;
        chk = tickBox;
        return answerYes ? 1 : 0;
    }
    void doNet_ZRHomeNetPage() override { ++homePageOpened; }
    void doPageUrl_BuyGold() override { ++buyPageOpened; }
    void saveHotKeySetting(bool isset, bool ctrl, bool alt, bool shift, quint32 key) override
    {
        // Flags print as 1 or 0 in the order set, Ctrl, Alt, Shift: a set Ctrl+Shift with key 65
        // is recorded as 1101:65.
        savedHotKeys << QStringLiteral("%1%2%3%4:%5").arg(isset).arg(ctrl).arg(alt).arg(shift).arg(key);
    }
    bool INFO_SYS_HDRGSREMIND() const override { return remind; }
    void setInfoSysHdRgsRemind(bool r) override
    {
        remind = r;
        // Counts every call, even one that leaves the value the same.
        ++remindSaved;
    }
    bool Is_BeRecHdId() const override { return beRecHdId; }
    void dSnd_Grl_UsCmptId(const QString& id) override { sentIds << id; }
    QString programDir() const override { return progDir.isEmpty() ? TKQCoreDefaults::programDir() : progDir; }

    std::unique_ptr<TKQGOLangDic> lang;
    std::unique_ptr<TKQGoUserInfo> currentUser;
    QHash<int, int> logos;
    QString serverName;
    TKQScrBandRule bands;
    QStringList shown, asked, savedHotKeys, sentIds;
    bool tickBox = false, answerYes = false, remind = true, beRecHdId = false;
    int homePageOpened = 0, buyPageOpened = 0, remindSaved = 0;
    QString progDir;
};

// Fixture base: installs fresh test services for every test.
class KQCoreTest : public ::testing::Test
{
protected:
    void SetUp() override { svc.install(); }
    // As a member of the base class it outlives the members of derived fixtures, so their
    // destructors still run with the services installed.
    TKQTestServices svc;
};
