// The hall's automatic game requests and ready-for-game buttons.
#include "controls/CKQTxtHoriScrollCtrl.h"
#include "core/CKQCoreServices.h"
#include "core/CKQGoUtils.h"
#include "controls/CKQControlsHost.h"
#include "lobby/CFrameHall.h"
#include "lobby/CKQWebMsgUtil.h"
#include "resources/CKQGoResourceMIX.h"
#include "resources/CKQGOLangDic.h"

#include <QIcon>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {
// A chess type that names no game is read as Go, so callers get a level back for whatever number
// they pass.
qint32 levelOf(const TKQGoUserInfo& u, int chesstype)
{
    return u.levelIn(KQGameOfChessType(chesstype).value_or(KQGame::Go));
}
// Game requests of the three games.
constexpr KQTrs kGmApply[3] = {KQTrs::TKQGONTAct_GameApply, KQTrs::TKQGONTAct_CChsGameApply,
                               KQTrs::TKQGONTAct_IChsGameApply};
} // namespace

// The own user is refused by id before anything else. Each game has its own invitation flag; a
// chesstype other than 1 or 2 falls to the Go flag, so 0 needs no case of its own.
bool TFrameHall::is_CanInvated(const TKQGoUserInfo& u, int chesstype) const
{
    const TKQGoUserInfo* own = m_host.hallOwnUser();
    if (own && u.user_id == own->user_id)
        return false;
    const bool invited = chesstype == 1 ? u.us_cchs_isinvated : (chesstype == 2 ? u.us_ichs_isinvated : u.is_invated);
    return invited && (u.user_act == 1 || u.user_act == 2);
}

// Candidates fall into three groups by their distance from the own level, and the setting decides
// how many groups are joined. With an own level of 10 and users at 13, 9 and 10, setting 1 gives
// only the 10, setting 2 gives 10 then 9, and setting 0 gives 10, 9, 13. Within a group the ids
// keep the order in which the map is walked.
QStringList TFrameHall::get_AllAppGmUs(int chesstype) const
{
    const TKQGoUserInfo* own = m_host.hallOwnUser();
    // Without an own user the distance is measured from level 0.
    const qint32 ownLevel = own ? levelOf(*own, chesstype) : 0;
    QStringList groups[3];
    for (const auto& [id, u] : ListMng_User_All.User_ListMap) {
        if (user_IsInPS(id) || u->ustype_IsNormMng() || u->ustype_IsZRCntMng() || !is_CanInvated(*u, chesstype))
            continue;
        const qint32 d = qAbs(levelOf(*u, chesstype) - ownLevel);
        groups[d == 0 ? 0 : (d == 1 ? 1 : 2)] << id;
    }
    // 0 any level, 1 the own level only; any other value counts as 2 (the own level or
    // one apart), as the settings dialog shows it.
    const qint32 setting = m_host.hallAutoAppSetting();
    QStringList out = groups[0];
    if (setting != 1)
        out += groups[1];
    if (setting == 0)
        out += groups[2];
    return out;
}

// Takes a snapshot of candidate ids and sends the first request through auto_AppGmContinue. When
// the host allows no new room it returns before touching any state, so a run already going on
// keeps its list and position.
void TFrameHall::auto_AppGmStart(int chesstype)
{
    if (!m_host.hallCanOpenNewRoom())
        return;
    AutoApp_Chess = qBound(0, chesstype, 2);
    AutoApp_UsList = get_AllAppGmUs(AutoApp_Chess);
    AutoApp_Index = 0;
    if (AutoApp_UsList.isEmpty()) {
        Is_AutoApping = false;
        appendChatLine(TKQGoUtils::get_HtmlSystemInfoString(KQLang().MSG_GMAUTOAPPFAIL, QStringLiteral("#490101")));
        return;
    }
    Is_AutoApping = true;
    Btn_AutoReq->setText(KQLang().CAP_AUTOAPPLYGO_CNL);
    auto_AppGmContinue();
}

// The host gets the first chance to handle the request; the plain request is sent only when
// hallApplyGame returns false.
void TFrameHall::applyGame(int chesstype, const QString& usid)
{
    const int c = qBound(0, chesstype, 2);
    if (!m_host.hallApplyGame(c, usid))
        m_host.hallSendTrs(kGmApply[c], {usid});
}

// Each call sends at most one request and then waits for the next call. With candidates A, B, C
// and B gone offline, the first call asks A, the second passes over B and asks C, and the third
// finds the end, stops the run and reports the failure.
void TFrameHall::auto_AppGmContinue()
{
    if (!Is_AutoApping || AutoApp_UsList.isEmpty())
        return;
    while (AutoApp_Index < AutoApp_UsList.size()) {
        // The id is copied and the index moved on before the request goes out, so neither depends
        // on the list staying unchanged during applyGame.
        const QString usid = AutoApp_UsList[AutoApp_Index++];
        // A candidate who has left meanwhile is skipped.
        if (!ListMng_User_All.get_user(usid))
            continue;
        applyGame(AutoApp_Chess, usid);
        return;
    }
    auto_AppGmStop();
    appendChatLine(TKQGoUtils::get_HtmlSystemInfoString(KQLang().MSG_GMAUTOAPPFAIL, QStringLiteral("#490101")));
}

// Also fine when no run is on, as it only puts the idle values back. The button pointer starts out
// null, hence the check.
void TFrameHall::auto_AppGmStop()
{
    AutoApp_UsList.clear();
    Is_AutoApping = false;
    AutoApp_Index = 0;
    if (Btn_AutoReq)
        Btn_AutoReq->setText(KQLang().CAP_AUTOAPPLYGO);
}

QIcon TFrameHall::gameButtonIcon(int chesstype, bool active, bool stoneWhenIdle)
{
    const TKQGoResourceMIX* res = KQCtrlHost().RES_MIX();
    if (!res)
        return {};
    // Active: the buttons' picture 20; idle: the game's stone (pictures 4 and 5) or the
    // buttons' picture 19.
    const QList<QImage>* stones[3] = {&res->StoneIconList_GO, &res->StoneIconList_CC, &res->StoneIconList_IC};
    const bool stone = !active && stoneWhenIdle;
    const QList<QImage>& normal = stone ? *stones[qBound(0, chesstype, 2)] : res->SBtnIcnList;
    const QList<QImage>& disabled = stone ? normal : res->SBtnIcnAList;
    const int n = stone ? 4 : (active ? 20 : 19);
    const int d = stone ? 5 : n;
    QIcon icon;
    // A picture list that is too short leaves that mode without a pixmap instead of reading past
    // its end.
    if (n < normal.size())
        icon.addPixmap(QPixmap::fromImage(normal[n]), QIcon::Normal);
    if (d < disabled.size())
        icon.addPixmap(QPixmap::fromImage(disabled[d]), QIcon::Disabled);
    return icon;
}

void TFrameHall::setGameButtonIcon(QToolButton* b, const QIcon& icon)
{
    // the picture left of the caption
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setIcon(icon);
}

// Does nothing while the game's timer runs, which keeps a just clicked button disabled. A caller
// that needs the new look at once must stop the timer first or redraw before starting it.
void TFrameHall::reDraw_RdyGmBtn(int chesstype)
{
    const int g = qBound(0, chesstype, 2);
    if (Timer_RdGm[g]->isActive())
        return;
    const TKQGOLangDic& l = KQLang();
    const QString ready[3] = {l.ZRCNT_GMREADY_GO, l.ZRCNT_GMREADY_CC, l.ZRCNT_GMREADY_IC};
    const QString cancel[3] = {l.GAME_CNLGMGO, l.GAME_CNLGMCC, l.GAME_CNLGMIC};
    // CanRdyGm holds the opposite of ready: true means the user may still declare himself ready,
    // so the caption offers that, and false offers the cancelling.
    SBtn_RdyGm[g]->setText(CanRdyGm[g] ? ready[g] : cancel[g]);
    setGameButtonIcon(SBtn_RdyGm[g], gameButtonIcon(g, !CanRdyGm[g], true));
    SBtn_RdyGm[g]->setEnabled(true);
}

void TFrameHall::dts_NmGmRdyOrCnl(int chesstype)
{
    const int g = qBound(0, chesstype, 2);
    if (Timer_RdGm[g]->isActive())
        return;
    if (CanRdyGm[g]) {
        // Only becoming ready needs room for a new game; cancelling skips this check.
        if (!m_host.hallCanOpenNewRoom())
            return;
        add_HallInfo(TKQWebMsgUtil::get_GmReadySysInfo());
    }
    CanRdyGm[g] = !CanRdyGm[g];
    // The order matters: the redraw enables the button and would return early under a running
    // timer, so it comes before both the disabling and the start.
    reDraw_RdyGmBtn(g);
    SBtn_RdyGm[g]->setEnabled(false);
    Timer_RdGm[g]->start();
    m_host.hallSendTrs(KQTrs::TSAct_GmRdyOrCnl,
                       {QString::number(g), CanRdyGm[g] ? QStringLiteral("2") : QStringLiteral("1")});
}

void TFrameHall::dts_NmGmRdyOrCnl(int chesstype, bool ready, bool tell)
{
    const int g = qBound(0, chesstype, 2);
    // The old state is read before it is overwritten, so the server is told only about a real
    // change.
    const bool wasReady = !CanRdyGm[g];
    CanRdyGm[g] = !ready;
    Timer_RdGm[g]->stop();
    reDraw_RdyGmBtn(g);
    if (tell && wasReady != ready)
        m_host.hallSendTrs(KQTrs::TSAct_GmRdyOrCnl,
                           {QString::number(g), ready ? QStringLiteral("1") : QStringLiteral("2")});
}

void TFrameHall::usnote_UpdUsCt(int chesstype, qint32 count, bool isready)
{
    UsCt_ScrollCtrl->setUsrCount(chesstype, count, isready);
}
