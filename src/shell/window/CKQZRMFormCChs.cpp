// The main window's side of the Chinese-chess game flow: the hall, the tabs and the
// dialogs the flow asks for, the bean's way to the dispatcher, and the play rooms.
#include "shell/window/CKQZRMForm.h"

#include "beans/CKQCChsTrsBean.h"
#include "ccroom/play/CKQFrameCCHSPlayRoom.h"
#include "core/CKQGoUserInfo.h"
#include "shell/links/CKQCChsGameFlow.h"
#include "shell/window/CKQZRMFormChessHost.h"

#include <QTabWidget>

// What sets the Chinese-chess game apart on the main window's side.
struct KQCChsFormGame
{
    using Host = IKQCChsGameFlowHost;
    using Room = TFrameCCHSPlayRoom;
    using Rule = TKQCChsGameRuleInfo;
    using ConsultDlg = TDlgCCGmConsult;
    static constexpr KQGame Game = KQGame::ChineseChess;
    static auto score(const TKQGoUserInfo& u) { return u.usScore_CC; }
    static bool invitesOn(const TKQGOSettingInfoDic& set) { return set.INFO_USER_CCHSInvate; }
};

using TKQZRMFormCChsHost = TKQChessFlowFormHost<KQCChsFormGame>;

void TZRMForm::makeCChsFlow()
{
    auto host = std::make_unique<TKQZRMFormCChsHost>(*this);
    m_cchsBean = std::make_unique<TKQCChsTrsBean>(*host);
    KQSetCChsTrsBean(m_cchsBean.get());
    m_cchsFlow = std::make_unique<TKQCChsGameFlow>(*host, *m_cchsBean);
    m_cchsFlow->contestStep = [this](qint32 rmid, const QString& usid, qint32 left, const QPoint& s, const QPoint& d) {
        if (m_ccContest)
            m_ccContest->recStep(rmid, usid, left, s, d);
    };
    m_cchsHost = std::move(host);
}

void TZRMForm::dotrs_CChsGMApply(const QString& userid)
{
    m_cchsFlow->dotrs_CChsGMApply(userid);
}
