#include "ccroom/play/CKQFrameCCHSPlayRoom.h"

#include "roomkit/play/CKQChessPlayRoomOfImpl.h"

#include "ccroom/records/CDlgCChsQPStudy.h"
#include "beans/CKQCChsTrsBean.h"
#include "cchess/CKQCCQiPu.h"
#include "controls/CDialogFaceImgs.h"
#include "controls/CKQWebPane.h"
#include "core/CKQColor.h"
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
#include "roomkit/common/CKQRoomListIcon.h"
#include "roomkit/play/CKQRoomUserMenu.h"
#include "roomkit/common/CKQWebBSUtil.h"

#include <QCheckBox>
#include <QCursor>
#include <algorithm>
#include <utility>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

TFrameCCHSPlayRoom::TFrameCCHSPlayRoom(QWidget* parent, qint32 rmid)
    : TKQChessPlayRoomOf(parent, rmid, reviewTrsOf(TKQCChsTrsBean::transactions()))
{
    setObjectName(QStringLiteral("TFrameCCHSPlayRoom"));
    build_Room({QStringLiteral("Red"), "Image_RedFace", &TKQGoResourceMIX::StoneIconList_CC, "Label_RdBetRate",
                "Label_BkBetRate", lang().CAP_RED, [](const QString& id) {
                    if (TKQCChsTrsBean* bean = KQCChsTrsBean())
                        bean->dotrs_CChsGMApply(id);
                }});
    Mng_GamePlay->onSelfMove = [this](qint32, const QPoint& s, qint32 r, const QPoint& d) { doself_GoStone(s, d, r); };
    // The first three room tips, once, while the user wants them.
    const TKQGOSettingInfoDic* set = KQRoomHost() ? KQRoomHost()->SETTING_DIC() : nullptr;
    if (set && set->INFO_USER_IsRmOpeTips)
        for (const QString& tip : host().get_SysOpeTipInfo_RmOpe().mid(0, 3))
            add_ChatMsg(tip);
}

// ---- the frame ----------------------------------------------------------------------

// ---- users --------------------------------------------------------------------------

void TFrameCCHSPlayRoom::fill_Row(QTreeWidgetItem* row, const QString& usid, const TKQGoUserInfo* u)
{
    fill_UserCounts(row, usid, u);
    // The level shows the colour of the user's score grade and his list icon; a user the
    // hall does not know is grey.
    const bool known = hallUser(usid) != nullptr;
    for (int c = 0; c < 4; ++c)
        row->setForeground(c, known ? QBrush() : QBrush(QColor(128, 128, 128)));
    if (known && u)
        row->setForeground(1, KQColorToQColor(TKQGoUserInfo::getUsScrLevelColor_ByChess(u->usScore_CC, ChessChinese),
                                              ListView_RoomUser->palette().color(QPalette::Text)));
    row->setIcon(1, u ? KQRoomListIcon(KQRoomHost() ? KQRoomHost()->RES_MIX() : nullptr, u->usicon_GetListVWIconIdx())
                      : QIcon());
}

// ---- the game -----------------------------------------------------------------------

void TFrameCCHSPlayRoom::doself_GoStone(const QPoint& srcpt, const QPoint& dstpt, qint32 rst)
{
    const qint32 left = clocks_AfterOwnMove();
    sendTrs(KQTrs::TKQAct_CChsGmGoStone,
            {QString::number(get_RoomNum()), QString::number(left), QString::number(srcpt.x()),
             QString::number(srcpt.y()), QString::number(dstpt.x()), QString::number(dstpt.y())});
    if (rst == KQCC_MV_KINGTAKEN || rst == KQCC_MV_NOMOVE) {
        game_Pause();
        sendRoom(KQTrs::TKQAct_CChsGmKILLKING);
    } else if (rst == KQCC_MV_RULELOSS) {
        game_Pause();
        sendRoom(KQTrs::TKQAct_CChsGmVTNRule);
    } else if (rst == KQCC_MV_RULEDRAW) {
        game_Pause();
        sendRoom(KQTrs::TKQAct_CChsGmRuleGeEq);
    }
}

void TFrameCCHSPlayRoom::doother_GoStone(const QString& usid, const QPoint& srcpt, const QPoint& dstpt, qint32 lefttime)
{
    if (!usid.isEmpty() && usid == ownId() && SFRM_TYPE == KQRoomKind::Play)
        return;
    const qint32 mover = Mng_GamePlay->get_StoneCol(srcpt);
    if (!KQCCPlayRules::movable(mover))
        return;
    const qint32 r = Mng_GamePlay->rec_GoStone(srcpt, dstpt);
    if (r == KQCC_MV_ILLEGAL) {
        // The board and the record must not part: a refused move is dropped.
        qWarning("Chinese-chess room %d: a received move the rules refuse was dropped", get_RoomNum());
        return;
    }
    if (clocks_AfterOtherMove(mover, lefttime, GM_RuleInfo.stone_col,
                              [&](TDlgCChsQPStudy& dlg) { dlg.doRfsh_GoStep(srcpt, dstpt); }))
        return;
    if (r == KQCC_MV_KINGTAKEN || r == KQCC_MV_RULELOSS || r == KQCC_MV_NOMOVE || r == KQCC_MV_RULEDRAW)
        game_Pause();
    if (r != KQCC_MV_RULELOSS && r != KQCC_MV_RULEDRAW)
        show_RulePrompt();
}

void TFrameCCHSPlayRoom::show_RulePrompt()
{
    const TKQCCMovPsList& h = Mng_GamePlay->the_board.play_history.stone_movs;
    if (!h.isEmpty() && KQCCPlayRules::showsRulePrompt(qint32(h.size()), h.last().mv_rule_pmt))
        show_RuleNote(h.last().mv_rule_pmt, &TKQGOSettingInfoDic::INFO_SYS_CGRuNtDlg_CC);
}

template class TKQChessPlayRoomOf<KQCCPlayRoomTraits>;
