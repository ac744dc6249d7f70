#pragma once
// The main window's side of a chess game's flow, alike for both chess games: the hall,
// the tabs and the dialogs the flow asks for, and the bean's way to the dispatcher.
// G names what sets the game apart: Host (the flow's host interface), Room, Rule,
// ConsultDlg (the rule dialog), Game (whose chess type the hall's ready state and the
// area's double-score queue take), score(user) and invitesOn(settings).
// Included by the main window's sources of each chess game, which bring the game's
// room and dialog headers.
#include "core/CKQGoUtils.h"
#include "shell/links/CKQRoomDeliveries.h"
#include "lobby/CDialogInvate.h"
#include "lobby/CDlgChsGmConsult.h"
#include "lobby/CDlgGmTpSel.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "resources/CKQGoResourceMIX.h"
#include "shell/links/CKQChessGameFlowBase.h"
#include "shell/links/CKQGoGameFlow.h"
#include "shell/links/CKQGoRoomLink.h"
#include "shell/window/CKQZRMForm.h"
#include "shell/window/CKQZRMFormFlowHost.h"

#include <QPointer>
#include <functional>

template <class G>
class TKQChessFlowFormHost : public TKQZRMFormFlowHost<typename G::Host>, public TKQTrsSendPort
{
public:
    explicit TKQChessFlowFormHost(TZRMForm& form) : TKQZRMFormFlowHost<typename G::Host>(form, G::Game) {}

    // ---- TKQTrsSendPort: the dispatcher as it is when a request goes ----
    void do_SendTrs(KQTrs trsID, const QStringList& parmeters) override
    {
        m_form.dispatcher().do_SendTrs(trsID, parmeters);
    }

    // ---- the game flow's host beyond the part alike for every game ----
    void askGameType(const TKQGoUserInfo& other, std::function<void(int)> done) override
    {
        auto* dlg = new TDlgGmTpSel(&m_form);
        dlg->setAttribute(Qt::WA_DeleteOnClose);
        dlg->set_Info(other.user_nickname, G::score(other));
        // Read however the dialog closes: the choice stands, by the button or the countdown.
        QObject::connect(dlg, &QDialog::finished, dlg, [dlg, done](int) { done(dlg->gm_sel); });
        openCentred(dlg);
    }
    bool gameInvitesOn() const override { return !m_form.SETTING_DIC() || G::invitesOn(*m_form.SETTING_DIC()); }
    int randomBit() const override { return TKQGoUtils::get_BoolRandomInt(); }
    bool busy() const override
    {
        const TKQGoGameFlow* f = m_form.GameFlow();
        return f && (f->USIs_GmApping || f->USIs_GmRsting || f->UsIs_GmPlying);
    }
    void setApping(bool on) override { m_form.GameFlow()->USIs_GmApping = on; }
    void setRsting(bool on) override { m_form.GameFlow()->USIs_GmRsting = on; }
    bool canOpenNewRoom() override { return m_form.can_OpenNewRoom(); }
    bool canOpenToAccept() const override { return m_form.GameFlow()->can_OpenNewRoom_BeAcceptIvt(); }
    typename G::Room* playRoom(qint32 roomid) const override
    {
        auto* room = qobject_cast<typename G::Room*>(m_form.get_RoomFrame(roomid, nullptr));
        return room && (room->get_RoomType() == KQRoomKind::Play || room->get_RoomType() == KQRoomKind::LookOn)
                   ? room
                   : nullptr;
    }
    typename G::Room* openPlayRoom(qint32 roomid) override
    {
        auto* room = new typename G::Room(nullptr, roomid);
        const TKQGOLangDic& l = m_form.LANG_DIC();
        m_form.add_RoomTab(room, QString::number(roomid) + l.USPOS_ROOMHD + l.USPOS_RMGM, KQRoomDelivery(*room));
        return room;
    }
    void activateRoom(qint32 roomid) override
    {
        if (TKQGoFrameInterface* f = m_form.get_RoomFrame(roomid, nullptr))
            m_form.GoRooms()->activate_RoomTab(f);
    }
    void leaveRoom(qint32 roomid) override
    {
        // The leave request names the room and the own user, as every leave does.
        m_form.dispatcher().do_SendTrs(KQTrs::TKQGONTAct_RMEXITRM, {QString::number(roomid), m_form.get_OwnUserId()});
    }
    void askConsult(const typename G::Host::ConsultAsk& ask,
                    std::function<void(int, const typename G::Rule&)> done) override
    {
        auto* dlg = new typename G::ConsultDlg(&m_form);
        dlg->setAttribute(Qt::WA_DeleteOnClose);
        dlg->set_FirstShow(ask.firstShow);
        dlg->GmType_FstShow = ask.gameType;
        if (ask.hasRule)
            dlg->set_RuleInfo(&ask.rule);
        dlg->set_UserNick(ask.first, ask.second);
        if (ask.hasLevels)
            dlg->set_Levels(ask.ownLevel, ask.otherLevel);
        QObject::connect(dlg, &QDialog::finished, dlg, [dlg, done](int r) {
            const int result = r == QDialog::Accepted         ? KQChessFlow::Agree
                               : r == TDlgChsGmConsult::Retry ? KQChessFlow::Change
                                                              : KQChessFlow::Refuse;
            dlg->readControls();
            done(result, dlg->ruleInfo());
        });
        openCentred(dlg);
    }
    void askYesNo(const QString& caption, const QString& text, std::function<void(bool)> done) override
    {
        done(m_form.Show_KQFMsgDlg_UsSure(caption + QStringLiteral("\n") + text, 30) == 1);
    }

protected:
    using TKQZRMFormFlowHost<typename G::Host>::m_form;
    using TKQZRMFormFlowHost<typename G::Host>::openCentred;
};
