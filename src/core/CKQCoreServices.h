#pragma once
// What the shared records and utilities need from the main window, which sits above
// them: the language dictionary, the current user, the contest score bands, fonts,
// message dialogs, web pages, settings and the machine-identifier transaction.
// The main window derives from TKQCoreServices and installs itself with
// KQSetCoreServices; until then (and in tests that install nothing) the defaults
// below answer: empty texts, no user, the default score bands, no dialogs.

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
    virtual const TKQGOLangDic& LANG_DIC() const;
    // The current user's record, or none before the main window exists.
    virtual const TKQGoUserInfo* USER_INFO() const { return nullptr; }
    // Icon index of the logo of user group grpid; -1 when no such group is held.
    virtual int get_GroupLogoImgidx(int grpid) const;
    // Name of the server chosen in the server list; false when it cannot be read.
    virtual bool currentServerName(QString& name) const;
    // The contest rule object's score bands, read at every call.
    virtual TKQScrBandRule scoreBandRule() const { return {}; }

    // The main window's normal font (name and size) and the big and extra-big sizes.
    virtual QFont SFT_NORM() const;
    virtual int SFT_BIG_Size() const { return 12; }
    virtual int SFT_XBIG_Size() const { return 16; }

    // Message dialogs: plain; with a "do not remind again" box; yes/no with the box
    // (1 for yes).
    virtual void Show_KQFMsgDlg(const QString& showstr);
    virtual void Show_KQFMsgDlg_Rmd(const QString& showstr, bool& isrmdchk);
    virtual int Show_KQFMsgDlg_UsSure_Rmd(const QString& showstr, bool& isrmdchk);

    // Web pages: the service's home page; the page for buying money, logged in.
    virtual void doNet_ZRHomeNetPage() {}
    virtual void doPageUrl_BuyGold() {}

    // Settings: the hot key (stored and the settings file saved) and the reminder
    // to register the machine.
    virtual void saveHotKeySetting(bool isset, bool ctrl, bool alt, bool shift, quint32 key);
    virtual bool INFO_SYS_HDRGSREMIND() const { return true; }
    virtual void setInfoSysHdRgsRemind(bool remind);

    // Machine identifier: whether the server has it on record; sending it
    // (transaction 1030); the key byte of the identifier file.
    virtual bool Is_BeRecHdId() const { return false; }
    virtual void dSnd_Grl_UsCmptId(const QString& cphdid);
    virtual quint8 hrgsKeyByte() const { return KQ_HRGS_DEFAULT_KEYBYTE; }

    // The program's folder (where data files and helper programs live), with a
    // trailing "/".
    virtual QString programDir() const;
    // The name of the service's web site (the Company of exported workbooks).
    virtual QString serviceSiteName() const { return QStringLiteral("www.kqgo.example"); }
};

// The installed services (the defaults when none is installed). Not owned.
TKQCoreServices& KQCoreSvc();
void KQSetCoreServices(TKQCoreServices* services);
// Shorthand for KQCoreSvc().LANG_DIC().
const TKQGOLangDic& KQLang();
