/*
 * Stands in for everything the area page reaches outside itself, so that a test can drive the page
 * and read back what it asked for. The services and controls objects install themselves in a
 * global slot when built and empty it when destroyed, so one of each should live at a time, and
 * longer than the page. The host answers questions from plain fields that a test sets beforehand
 * and turns requests into short strings or numbers in lists. The two record builders fill just
 * enough of a game or a contest for the page to show it.
 */
#pragma once
// What the contest area page's tests share: the real texts and a logged-in user, the
// build's pictures, a recording stand-in of the area's host, and sample records.
#include "area/CFmZRArea.h"
#include "contest/CKQZRCntAreaModel.h"
#include "controls/CKQControlsHost.h"
#include "core/CKQCoreServices.h"
#include "core/CKQGoUserInfo.h"
#include "platform/CKQIniFile.h"
#include "resources/CKQGOLangDic.h"
#include "support/KQBuildPacks.h"

#include <QFile>
#include <QPair>
#include <QStringList>

namespace {

// The unnamed namespace gives each including source its own copy, and the attribute keeps a source
// that doesn't call it free of unused-function warnings.
[[maybe_unused]] QString realLang()
{
    QFile f(QStringLiteral(KQ_SOURCE_DIR "/assets/lang.ini"));
    // A file that can't be opened gives an empty text, not a failure here; the tests would then
    // fail later, on missing captions.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The real texts and a logged-in user.
class TAreaServices : public TKQCoreDefaults
{
public:
    // The language table is built before the body runs, and the object is installed last, so
    // whoever asks for the services finds the table and the user filled in.
    TAreaServices() : m_lang(TKQIniFile::fromText(realLang()))
    {
        user.user_id = QStringLiteral("test_mainid");
        user.user_nickname = QStringLiteral("Me");
        KQSetCoreServices(this);
    }
    // Empties the slot without looking who is in it: destroying one of two overlapping objects
    // would take the other out as well.
    ~TAreaServices() override { KQSetCoreServices(nullptr); }
    const TKQGOLangDic& LANG_DIC() const override { return m_lang; }
    // Hands out the address of the public field, so a test may change the user's scores at a
    // moment of its choosing without installing the services again.
    const TKQGoUserInfo* USER_INFO() const override { return &user; }
    TKQGoUserInfo user;

private:
    TKQGOLangDic m_lang;
};

// The build's pictures.
class TAreaControls : public TKQControlsDefaults
{
public:
    TAreaControls() { KQSetControlsHost(this); }
    ~TAreaControls() override { KQSetControlsHost(nullptr); }
    const TKQGoResourceMIX* RES_MIX() const override { return kqBuildResources(); }
};

class TAreaHost : public IKQZRAreaHost
{
public:
    TKQZRCntAreaModel model;
    QList<qint32> entered;
    QStringList asked;
    QStringList sent, shown, hall;
    bool canOpen = true;
    TKQZRCntAreaModel& area_Model() override { return model; }
    void area_EnterRoom(qint32 rmid) override { entered << rmid; }
    // Type 2 needs 5000 and every other value 1000, so a test can tell whether the page asked with
    // the right type.
    qint32 area_ScoreMinimum(qint32 chstype) const override { return chstype == 2 ? 5000 : 1000; }
    bool area_CanOpenNewRoom() override { return canOpen; }
    void area_SendScrCnt(qint32 chstype, bool join, qint32 grade) override
    {
        // Type 2, joining with grade 5000, is written as "2 join 5000".
        sent << QStringLiteral("%1 %2 %3").arg(chstype).arg(join ? "join" : "leave").arg(grade);
    }
    void area_ShowMessage(const QString& text) override { shown << text; }
    void area_HallScoreButton(qint32 chstype, bool inContest, const QString&, bool enabled) override
    {
        // The caption is dropped; the flags appear as 1 or 0, so type 1, in the contest and
        // disabled, reads "1 1 0".
        hall << QStringLiteral("%1 %2 %3").arg(chstype).arg(inContest).arg(enabled);
    }
    void area_ReqCsmClrInfo(const QString& cntid) override { asked << cntid; }
    QStringList dbSent, dbHall, hallInfo, memo, moneyShown;
    int offers = 0;
    bool feeEnough = true;
    QList<qint32> feeAsked;
    void area_SendDbScrCnt(qint32 chstype, bool join) override
    {
        dbSent << QStringLiteral("%1 %2").arg(chstype).arg(join ? "join" : "leave");
    }
    void area_HallDbScrButton(qint32 chstype, bool inContest, const QString& caption, bool enabled) override
    {
        // The caption comes last because it may hold spaces, which would otherwise blur where the
        // flags stand.
        dbHall << QStringLiteral("%1 %2 %3 %4").arg(chstype).arg(inContest).arg(enabled).arg(caption);
    }
    void area_HallInfo(const QString& html) override { hallInfo << html; }
    QString area_ErrorText(qint32 errcode) const override
    {
        // Code 77 is the one without a text, for testing that the page then stays silent.
        return errcode == 77 ? QString() : QStringLiteral("error %1").arg(errcode);
    }
    void area_OfferMoney() override { ++offers; }
    bool area_FeeEnough(qint32 chstype, qint32) override
    {
        // The type is noted before the answer is given, so a refused fee check leaves its trace
        // too.
        feeAsked << chstype;
        return feeEnough;
    }
    void area_MoneyShown(const QString& copper) override { moneyShown << copper; }
    void area_MoneyMemo(const QString& line) override { memo << line; }
    int waitsClosed = 0;
    QStringList opened;
    void area_CloseWait() override { ++waitsClosed; }
    void area_ShowCsmCntInfo(const QString& cntid) override { opened << cntid; }
    QStringList league, asks, groupNotices, csmNext;
    QList<qint32> shownFor;
    QList<QPair<qint32, qint32>> roomStatus;
    bool answer = false;
    void area_SendLeague(TLeagueRequest what, const QString& cntid) override
    {
        // Whatever is neither register nor ready is written as "withdraw".
        league << QStringLiteral("%1 %2").arg(what == lgRegister ? "register"
                                              : what == lgReady  ? "ready"
                                                                 : "withdraw",
                                              cntid);
    }
    void area_ShowMessageFor(const QString& text, qint32 seconds) override
    {
        // The text joins the untimed messages in one list, but the seconds have their own, so
        // equal indexes in the two lists need not belong together.
        shown << text;
        shownFor << seconds;
    }
    bool area_Ask(const QString& text, const QString&, const QString&, qint32 seconds) override
    {
        asks << QStringLiteral("%1 (%2)").arg(text).arg(seconds);
        // Also noted among the room actions, so a test can check whether the question came before
        // or after a room was voided or closed.
        rooms << QStringLiteral("ask");
        return answer;
    }
    void area_HallRoomStatus(qint32 rmid, qint32 st) override { roomStatus << qMakePair(rmid, st); }
    void area_GroupNotice(const QString& html) override { groupNotices << html; }
    void area_SendCsmNextGame(const QString& cntid) override { csmNext << cntid; }
    QStringList rooms; // what the area did to rooms, in order
    void area_RoomGameVoid(qint32 chstype, qint32 rmid) override
    {
        rooms << QStringLiteral("void %1 %2").arg(chstype).arg(rmid);
    }
    void area_CloseRoom(qint32 rmid) override { rooms << QStringLiteral("close %1").arg(rmid); }
    QImage area_ListIcon(qint32) const override { return {}; }
};

[[maybe_unused]] TKQZRGameInfo game(const char* contest, const char* id, qint32 rmid, const char* a, const char* b)
{
    // The contest kind and both user ids are not set here; a test that needs the user's own game
    // must add them.
    TKQZRGameInfo g;
    g.zrgm_cntseqid = QString::fromLatin1(contest);
    g.set_gmSeqId(QString::fromLatin1(id));
    g.zrgm_rmid = rmid;
    g.zrgm_fstusnick = QString::fromLatin1(a);
    g.zrgm_sctusnick = QString::fromLatin1(b);
    g.zrgm_fstusscore = 1650;
    g.zrgm_sctusscore = 1600;
    g.zrgm_status = 4;
    return g;
}

[[maybe_unused]] TKQZRContestInfo custom(const char* id, const char* owner, const char* ownerId, const char* name,
                                         qint32 stage)
{
    // The strings are read as Latin-1, so a name outside that set has to be assigned by the test
    // itself.
    TKQZRContestInfo c;
    c.set_ContestSeqID(QString::fromLatin1(id));
    c.zrcnt_csm_ownusnick = QString::fromLatin1(owner);
    c.zrcnt_csm_ownusid = QString::fromLatin1(ownerId);
    c.zrcnt_name = QString::fromLatin1(name);
    c.zrcnt_nowstage = stage;
    c.zrcnt_usercount = 6;
    return c;
}

} // namespace
