#include "icroom/play/CKQFrameICHSPlayRoom.h"

#include "roomkit/play/CKQChessPlayRoomOfImpl.h"

#include "icroom/records/CDlgIChsQPStudy.h"
#include "beans/CKQIChsTrsBean.h"
#include "chess/CKQICQiPu.h"
#include "controls/CKQWebPane.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"
#include "core/CKQTextSafety.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/money/CDlgBetInfo.h"
#include "roomkit/money/CDlgToBet.h"
#include "roomkit/money/CKQBetRules.h"
#include "roomkit/play/CKQGoPlayRoomCtrl.h"
#include "roomkit/play/CKQPlayState.h"
#include "roomkit/common/CKQRoomChatRight.h"
#include "roomkit/host/CKQRoomHost.h"
#include "roomkit/play/CKQRoomUserMenu.h"
#include "roomkit/common/CKQWebBSUtil.h"

#include <QCheckBox>
#include <QCursor>
#include <algorithm>
#include <utility>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

TFrameICHSPlayRoom::TFrameICHSPlayRoom(QWidget* parent, qint32 rmid)
    : TKQChessPlayRoomOf(parent, rmid, reviewTrsOf(TKQIChsTrsBean::transactions()))
{
    setObjectName(QStringLiteral("TFrameICHSPlayRoom"));
    build_Room({QStringLiteral("WT"), "Image_WTFace", &TKQGoResourceMIX::StoneIconList_IC, "Label_FstBet",
                "Label_SctBet", lang().CAP_WHITE, [](const QString& id) {
                    if (TKQIChsTrsBean* bean = KQIChsTrsBean())
                        bean->dotrs_IChsGMApply(id);
                }});
    Mng_GamePlay->onSelfMove = [this](int, const QPoint& s, const QPoint& d, int pw, int r) {
        doself_GoStone(s, d, pw, r);
    };
}

// ---- the frame ----------------------------------------------------------------------

// ---- users --------------------------------------------------------------------------

void TFrameICHSPlayRoom::fill_Row(QTreeWidgetItem* row, const QString& usid, const TKQGoUserInfo* u)
{
    fill_UserCounts(row, usid, u);
    if (!u)
        for (int c = 0; c < 4; ++c)
            row->setForeground(c, QColor(128, 128, 128));
}

// ---- the game -----------------------------------------------------------------------

void TFrameICHSPlayRoom::doself_GoStone(const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg, qint32 rst)
{
    if (rst == -1)
        return;
    const qint32 left = clocks_AfterOwnMove();
    sendTrs(KQTrs::TKQAct_IChsGmGoStone,
            {QString::number(get_RoomNum()), QString::number(left), QString::number(srcpt.x()),
             QString::number(srcpt.y()), QString::number(dstpt.x()), QString::number(dstpt.y()),
             QString::number(pwchg >= 10 && pwchg <= 13 ? pwchg : 0)});
    if (rst == KQIC_MV_KINGTAKEN || rst == KQIC_MV_CHECKMATE) {
        game_Pause();
        sendRoom(KQTrs::TKQAct_IChsGmKILLKING);
        return;
    }
    if (rst == KQIC_MV_STALEMATE) {
        game_Pause();
        sendRoom(KQTrs::TKQAct_IChsGmBIHE);
        return;
    }
    if (rst == KQIC_MV_VIOLATION)
        sendRoom(KQTrs::TKQAct_IChsGmVTNRule);
    if (Mng_GamePlay->is_SysRuleJd_Detm()) {
        game_Pause();
        if (TKQIChsTrsBean* bean = KQIChsTrsBean())
            bean->dotrs_IChsGm_AppRuleEqGm(get_RoomNum());
        else
            sendRoom(KQTrs::TKQAct_IChsGmRuleGeEq);
    }
}

void TFrameICHSPlayRoom::doother_GoStone(const QString& usid, const QPoint& srcpt, const QPoint& dstpt, qint32 lefttime,
                                         qint32 pwchg)
{
    const bool echo = SFRM_TYPE == KQRoomKind::Play && !usid.isEmpty() && usid == ownId();
    qint32 mover = GM_RuleInfo.stone_col;
    qint32 r = 0;
    if (!echo) {
        mover = Mng_GamePlay->get_StoneCol(srcpt);
        if (mover != 1 && mover != 2)
            return;
        const bool turnBefore = Mng_GamePlay->Game_Turn;
        r = Mng_GamePlay->rec_GoStone(srcpt, dstpt, pwchg);
        if (r == -1) {
            // The board hands the turn over whatever the move; a refused one keeps it.
            Mng_GamePlay->Game_Turn = turnBefore;
            // The board and the record must not part: a refused move is dropped.
            qWarning("chess room %d: a received move the rules refuse was dropped", get_RoomNum());
            return;
        }
    }
    if (clocks_AfterOtherMove(mover, lefttime, mover == 1 ? 2 : 1,
                              [&](TDlgIChsQPStudy& dlg) { dlg.doRfsh_GoStep(srcpt, dstpt, pwchg); }))
        return;
    if (KQICPlayRules::isTerminalMove(r) || Mng_GamePlay->is_SysRuleJd_Detm())
        game_Pause();
    if (!echo && Mng_GamePlay->is_SysRuleJd_Note())
        show_RulePrompt();
}

void TFrameICHSPlayRoom::show_RulePrompt()
{
    show_RuleNote(Mng_GamePlay->get_SysRuleJd_Str(), &TKQGOSettingInfoDic::INFO_SYS_CGRuNtDlg_IC);
}

// ---- review -------------------------------------------------------------------------

qint32 TFrameICHSPlayRoom::is_SelfIsFirst() const
{
    return KQICPlayRules::selfSide(SFRM_TYPE == KQRoomKind::Play, ownId(), gm_usid_fst, gm_usid_bk);
}

void TFrameICHSPlayRoom::fp_NavTo(Nav nav, qint32 stdx)
{
    if (!Is_Discuss)
        return;
    TKQICGMPlayMng& m = *Mng_GamePlay;
    if (nav == Nav::Start || stdx < 0 || m.Mng_Mode != TKQICGMPlayMng::ModeReview) {
        fp_Nav(nav, true);
        return;
    }
    const qint32 before = m.Index_QPStep;
    if (m.doqp_goJump(stdx) && m.Index_QPStep < before)
        m.clear_AddMark();
}

template class TKQChessPlayRoomOf<KQICPlayRoomTraits>;
