// The main window's side of the chess game flow: the hall, the tabs and the
// dialogs the flow asks for, the bean's way to the dispatcher, and the play rooms.
#include "shell/window/CKQZRMForm.h"

#include "beans/CKQIChsTrsBean.h"
#include "core/CKQGoUserInfo.h"
#include "icroom/play/CKQFrameICHSPlayRoom.h"
#include "shell/window/CKQZRMFormChessHost.h"
#include "shell/links/CKQIChsGameFlow.h"

#include <QTabWidget>

// What sets the chess game apart on the main window's side.
struct KQIChsFormGame
{
    using Host = IKQIChsGameFlowHost;
    using Room = TFrameICHSPlayRoom;
    using Rule = TKQIChsGameRuleInfo;
    using ConsultDlg = TDlgICGmConsult;
    static constexpr KQGame Game = KQGame::Chess;
    static auto score(const TKQGoUserInfo& u) { return u.usScore_IC; }
    static bool invitesOn(const TKQGOSettingInfoDic& set) { return set.INFO_USER_ICHSInvate; }
};

class TKQZRMFormIChsHost : public TKQChessFlowFormHost<KQIChsFormGame>
{
public:
    using TKQChessFlowFormHost::TKQChessFlowFormHost;
};

void TZRMForm::makeIChsFlow()
{
    auto host = std::make_unique<TKQZRMFormIChsHost>(*this);
    m_ichsBean = std::make_unique<TKQIChsTrsBean>(*host);
    KQSetIChsTrsBean(m_ichsBean.get());
    m_ichsFlow = std::make_unique<TKQIChsGameFlow>(*host, *m_ichsBean);
    m_ichsFlow->contestStep = [this](qint32 rmid, const QString& usid, qint32 left, const QPoint& s, const QPoint& d,
                                     qint32 code) {
        if (m_icContest)
            m_icContest->recStep(rmid, usid, left, s, d, code);
    };
    m_ichsFlow->contestDisconnect = [this](qint32 rmid, const QString& usid, const QString& usnick) {
        return m_icContest && m_icContest->disconnected(rmid, usid, usnick);
    };
    m_ichsHost = std::move(host);
}

void TZRMForm::dotrs_IChsGMApply(const QString& userid)
{
    m_ichsFlow->dotrs_IChsGMApply(userid);
}
