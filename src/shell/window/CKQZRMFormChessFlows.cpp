// The main window's side of the game flows of both chess games: the hall, the tabs and the
// dialogs a flow asks for, the bean's way to the dispatcher, and the play rooms.
#include "shell/window/CKQZRMForm.h"

#include "beans/CKQCChsTrsBean.h"
#include "beans/CKQIChsTrsBean.h"
#include "ccroom/play/CKQFrameCCHSPlayRoom.h"
#include "core/CKQGoUserInfo.h"
#include "icroom/play/CKQFrameICHSPlayRoom.h"
#include "shell/links/CKQCChsGameFlow.h"
#include "shell/links/CKQIChsGameFlow.h"
#include "shell/window/CKQZRMFormChessHost.h"

#include <QTabWidget>

// What sets a chess game apart on the main window's side: the flow's host interface, the
// play room, the rule, the rule dialog, the game, the own score and the invitation setting.
template <class H, class R, class Ru, class C, KQGame G, qint32 TKQGoUserInfo::*Score,
          bool TKQGOSettingInfoDic::*Invites>
struct KQChessFormGame
{
    using Host = H;
    using Room = R;
    using Rule = Ru;
    using ConsultDlg = C;
    static constexpr KQGame Game = G;
    static auto score(const TKQGoUserInfo& u) { return u.*Score; }
    static bool invitesOn(const TKQGOSettingInfoDic& set) { return set.*Invites; }
};

using KQCChsFormGame =
    KQChessFormGame<IKQCChsGameFlowHost, TFrameCCHSPlayRoom, TKQCChsGameRuleInfo, TDlgCCGmConsult, KQGame::ChineseChess,
                    &TKQGoUserInfo::usScore_CC, &TKQGOSettingInfoDic::INFO_USER_CCHSInvate>;
using KQIChsFormGame =
    KQChessFormGame<IKQIChsGameFlowHost, TFrameICHSPlayRoom, TKQIChsGameRuleInfo, TDlgICGmConsult, KQGame::Chess,
                    &TKQGoUserInfo::usScore_IC, &TKQGOSettingInfoDic::INFO_USER_ICHSInvate>;

namespace {
// The game's flow host, its bean (installed as the game's bean) and its flow over both.
template <class G, class Bean, class Flow>
std::unique_ptr<typename G::Host> makeChessFlow(TZRMForm& form, std::unique_ptr<Bean>& bean,
                                                std::unique_ptr<Flow>& flow, void (*install)(Bean*))
{
    auto host = std::make_unique<TKQChessFlowFormHost<G>>(form);
    bean = std::make_unique<Bean>(*host);
    install(bean.get());
    flow = std::make_unique<Flow>(*host, *bean);
    return host;
}
} // namespace

void TZRMForm::makeCChsFlow()
{
    m_cchsHost = makeChessFlow<KQCChsFormGame>(*this, m_cchsBean, m_cchsFlow, &KQSetCChsTrsBean);
    m_cchsFlow->contestStep = [this](qint32 rmid, const QString& usid, qint32 left, const QPoint& s, const QPoint& d) {
        if (m_ccContest)
            m_ccContest->recStep(rmid, usid, left, s, d);
    };
}

void TZRMForm::makeIChsFlow()
{
    m_ichsHost = makeChessFlow<KQIChsFormGame>(*this, m_ichsBean, m_ichsFlow, &KQSetIChsTrsBean);
    m_ichsFlow->contestStep = [this](qint32 rmid, const QString& usid, qint32 left, const QPoint& s, const QPoint& d,
                                     qint32 code) {
        if (m_icContest)
            m_icContest->recStep(rmid, usid, left, s, d, code);
    };
    m_ichsFlow->contestDisconnect = [this](qint32 rmid, const QString& usid, const QString& usnick) {
        return m_icContest && m_icContest->disconnected(rmid, usid, usnick);
    };
}

void TZRMForm::dotrs_CChsGMApply(const QString& userid)
{
    m_cchsFlow->dotrs_CChsGMApply(userid);
}

void TZRMForm::dotrs_IChsGMApply(const QString& userid)
{
    m_ichsFlow->dotrs_IChsGMApply(userid);
}
