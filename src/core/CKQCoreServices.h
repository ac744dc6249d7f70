#pragma once
// What the shared records and utilities need from the main window, which sits above
// them: the language dictionary, the current user, the contest score bands, fonts,
// message dialogs, web pages, settings and the machine-identifier transaction.
// The main window derives from TKQCoreServices, serves every operation and installs itself
// with KQSetCoreServices; until then (and in tests that install nothing) TKQCoreDefaults
// answers: empty texts, no user, the default score bands, no dialogs.

#include "core/CKQColor.h"

#include <QFont>
#include <QString>
#include <array>

class TKQGOLangDic;
class TKQGoUserInfo;

// Score bands of the contest rules (read from "cntrule.ini" by the contest rule
// object; the defaults are those of the rule object when the file has none).
struct TKQScrBandRule
{
    struct Range
    {
        int low = 0;
        int high = 0;
    };
    std::array<Range, 4> pstmtscr_range{{{-99999, 2999}, {3000, 6999}, {7000, 10999}, {11000, 99999}}};
    int psscr_go_1 = 6;
    int psscr_go_2 = 9;
    int psscr_go_3 = 12;
    std::array<Range, 4> gctscr_range{{{-99999, 2999}, {3000, 6999}, {7000, 50000}, {11000, 99999}}};
};

// Default key byte of the machine-identifier file "zerinusrs.dat" (the byte the
// registration program scrambles with).
constexpr quint8 KQ_HRGS_DEFAULT_KEYBYTE = 0x5A;

class TKQCoreServices
{
public:
    virtual ~TKQCoreServices() = default;

    // The program's language dictionary.
    virtual const TKQGOLangDic& LANG_DIC() const = 0;
    // The current user's record, or none before the main window exists.
    virtual const TKQGoUserInfo* USER_INFO() const = 0;
    // Icon index of the logo of user group grpid; -1 when no such group is held.
    virtual int get_GroupLogoImgidx(int grpid) const = 0;
    // Name of the server chosen in the server list; false when it cannot be read.
    virtual bool currentServerName(QString& name) const = 0;
    // The contest rule object's score bands, read at every call.
    virtual TKQScrBandRule scoreBandRule() const = 0;

    // The main window's normal font (name and size) and the big and extra-big sizes.
    virtual QFont SFT_NORM() const = 0;
    virtual int SFT_BIG_Size() const = 0;
    virtual int SFT_XBIG_Size() const = 0;

    // Message dialogs: plain; with a "do not remind again" box; yes/no with the box
    // (1 for yes).
    virtual void Show_KQFMsgDlg(const QString& showstr) = 0;
    virtual void Show_KQFMsgDlg_Rmd(const QString& showstr, bool& isrmdchk) = 0;
    virtual int Show_KQFMsgDlg_UsSure_Rmd(const QString& showstr, bool& isrmdchk) = 0;

    // Web pages: the service's home page; the page for buying money, logged in.
    virtual void doNet_ZRHomeNetPage() = 0;
    virtual void doPageUrl_BuyGold() = 0;

    // Settings: the hot key (stored and the settings file saved) and the reminder
    // to register the machine.
    virtual void saveHotKeySetting(bool isset, bool ctrl, bool alt, bool shift, quint32 key) = 0;
    virtual bool INFO_SYS_HDRGSREMIND() const = 0;
    virtual void setInfoSysHdRgsRemind(bool remind) = 0;

    // Machine identifier: whether the server has it on record; sending it
    // (transaction 1030); the key byte of the identifier file.
    virtual bool Is_BeRecHdId() const = 0;
    virtual void dSnd_Grl_UsCmptId(const QString& cphdid) = 0;
    virtual quint8 hrgsKeyByte() const = 0;

    // The program's folder (where data files and helper programs live), with a
    // trailing "/".
    virtual QString programDir() const = 0;
    // The name of the service's web site (the Company of exported workbooks).
    virtual QString serviceSiteName() const = 0;
};

// What answers before the main window is installed (and the base of the tests' services).
class TKQCoreDefaults : public TKQCoreServices
{
public:
    const TKQGOLangDic& LANG_DIC() const override;
    const TKQGoUserInfo* USER_INFO() const override { return nullptr; }
    int get_GroupLogoImgidx(int grpid) const override;
    bool currentServerName(QString& name) const override;
    TKQScrBandRule scoreBandRule() const override { return {}; }
    QFont SFT_NORM() const override;
    int SFT_BIG_Size() const override { return 12; }
    int SFT_XBIG_Size() const override { return 16; }
    void Show_KQFMsgDlg(const QString& showstr) override;
    void Show_KQFMsgDlg_Rmd(const QString& showstr, bool& isrmdchk) override;
    int Show_KQFMsgDlg_UsSure_Rmd(const QString& showstr, bool& isrmdchk) override;
    void doNet_ZRHomeNetPage() override {}
    void doPageUrl_BuyGold() override {}
    void saveHotKeySetting(bool isset, bool ctrl, bool alt, bool shift, quint32 key) override;
    bool INFO_SYS_HDRGSREMIND() const override { return true; }
    void setInfoSysHdRgsRemind(bool remind) override;
    bool Is_BeRecHdId() const override { return false; }
    void dSnd_Grl_UsCmptId(const QString& cphdid) override;
    quint8 hrgsKeyByte() const override { return KQ_HRGS_DEFAULT_KEYBYTE; }
    QString programDir() const override;
    QString serviceSiteName() const override { return QStringLiteral("www.kqgo.example"); }

    // The empty dictionary LANG_DIC answers here.
    static const TKQGOLangDic& emptyLang();
};

// The installed services (the defaults when none is installed). Not owned.
TKQCoreServices& KQCoreSvc();
void KQSetCoreServices(TKQCoreServices* services);
// Shorthand for KQCoreSvc().LANG_DIC().
const TKQGOLangDic& KQLang();
