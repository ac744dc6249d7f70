#pragma once
// The part of a game flow's host that is alike for the three games on the main window's
// side: the own user and the texts, the hall (its users, the blocked list, its notice
// pane, the automatic requests and the ready state of the game) and the contest area's
// double-score queue of the game, the window's messages, the users' commands and the
// dialogs shown over the window.
// Base is the game flow's host interface, whose methods of the same names this fills;
// the game's chess type picks the hall's ready button, the area's queue and the game the
// invitation names.
#include "beans/CKQGnrlDbScrBean.h"
#include "core/CKQGame.h"
#include "lobby/CFrameHall.h"
#include "lobby/CDialogInvate.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/host/CKQHallFrameInterface.h"
#include "shell/window/CKQZRMForm.h"

#include <QDialog>
#include <QPointer>
#include <functional>

template <class Base>
class TKQZRMFormFlowHost : public Base
{
public:
    TKQZRMFormFlowHost(TZRMForm& form, KQGame game) : m_form(form), m_game(game) {}

    const TKQGOLangDic& lang() const override { return m_form.LANG_DIC(); }
    const TKQGoUserInfo* ownUser() const override { return m_form.USER_INFO(); }

    // ---- the hall ----
    const TKQGoUserInfo* hallUser(const QString& usid) const override
    {
        return m_form.hall() ? m_form.hall()->get_UserInfo_InAll(usid) : nullptr;
    }
    bool hallIsBlocked(const QString& usid) const override { return m_form.hall() && m_form.hall()->user_IsInPS(usid); }
    void hallInfo(const QString& html) override
    {
        if (IKQHallFrame* hall = m_form.hallLink())
            hall->add_HallInfo(html, false);
    }
    void hallAutoAppContinue() override
    {
        if (m_form.hall())
            m_form.hall()->auto_AppGmContinue();
    }
    void hallAutoAppStop() override
    {
        if (m_form.hall())
            m_form.hall()->auto_AppGmStop();
    }
    // The game's ready state, the server told only when the user was ready.
    void hallWithdrawReady() override
    {
        if (m_form.hall())
            m_form.hall()->dts_NmGmRdyOrCnl(KQChessTypeOf(m_game), false, true);
    }

    // ---- the contest area's double-score queue, when the area's frame keeps one ----
    void areaCancelDoubleScore() override
    {
        IKQZRAreaDbScr* area = dynamic_cast<IKQZRAreaDbScr*>(m_form.get_AreaFrame());
        if (!area)
            return;
        switch (m_game) {
        case KQGame::Go:
            area->do_CnlDBScrCnt_GO();
            break;
        case KQGame::ChineseChess:
            area->do_CnlDBScrCnt_CC();
            break;
        case KQGame::Chess:
            area->do_CnlDBScrCnt_IC();
            break;
        }
    }
    bool areaCanDoubleScore() const override
    {
        const IKQZRAreaDbScr* area = dynamic_cast<const IKQZRAreaDbScr*>(m_form.get_AreaFrame());
        return area && area->doCan_AppDbScrGm(KQChessTypeOf(m_game));
    }

    // ---- the window ----
    bool windowVisible() const override { return m_form.mainWindowVisible(); }
    void showMessage(const QString& text) override { m_form.Show_KQFMsgDlg(text); }
    void sendUserCommand(const QString& usid, const QString& command) override { m_form.do_SendUsCmd(usid, command); }
    void showUserCommand(const QString& usid, const QString& command) override
    {
        m_form.do_ReceiveUsCmd(usid, command);
    }

    // ---- the dialogs ----
    // The invitation of usid to a game of this host's game; done gets 1 (accepted), 2
    // (refused) or TDialogInvate::Abort (its time ran out).
    void askInvitation(const QString& usid, const QString& text, std::function<void(int)> done) override
    {
        const TKQGoResourceMIX* res = m_form.RES_MIX();
        auto* dlg = res ? new TDialogInvate(&m_form, res->Invate_Go, res->Invate_CChs, res->Invate_IChs)
                        : new TDialogInvate(&m_form);
        dlg->setAttribute(Qt::WA_DeleteOnClose);
        dlg->setWindowFlag(Qt::WindowStaysOnTopHint);
        dlg->set_InvateType(KQChessTypeOf(m_game) + 1); // the dialog counts the games from 1
        dlg->set_UserInfo(usid, text);
        QPointer<TZRMForm> form(&m_form);
        if (res)
            dlg->set_Sounds(res->WAVEHANDLE_REQ, res->WAVEHANDLE_CCREQ, res->WAVEHANDLE_ICREQ,
                            [form](const QByteArray& wave) {
                                if (form)
                                    form->play_Wave(wave);
                            });
        m_form.set_SmDlgsOnTop(false);
        QObject::connect(dlg, &QDialog::finished, dlg, [form, done](int r) {
            if (form)
                form->set_SmDlgsOnTop(true);
            done(r == QDialog::Accepted ? 1 : r == QDialog::Rejected ? 2 : TDialogInvate::Abort);
        });
        openCentred(dlg);
    }

protected:
    // Shown window-modal over the main window, answering through finished().
    void openCentred(QDialog* dlg)
    {
        dlg->adjustSize();
        m_form.set_DlgInScreenCenter(dlg);
        dlg->open();
    }

    TZRMForm& m_form;

private:
    KQGame m_game;
};
