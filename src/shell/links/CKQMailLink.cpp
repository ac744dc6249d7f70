/*
 * Connects the mail model with the session, the main window and the general bean. Server replies
 * enter through the dRec_ methods and go to the model under KQGuarded; the group mail result goes
 * to a callback instead. In the other direction the model calls the mail_ methods, which read the
 * session, forward to the window or send a request through the bean. The mailbox dialog works on
 * the same model and gets its remaining needs as callbacks from openDialog.
 */
#include "shell/links/CKQMailLink.h"

#include "beans/CKQGnrlTrsBean.h"
#include "community/CDlgZRUserMail.h"
#include "core/CKQGoUserInfo.h"
#include "lobby/CFrameHall.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "shell/links/CKQGuarded.h"
#include "session/CKQSession.h"

#include <QCoreApplication>

// The model receives *this while this object is still being built. m_session and m_host are
// declared before m_model, so they are already set if its constructor calls back; keep that order.
TKQMailLink::TKQMailLink(TKQSession& session, IKQMailLinkHost& host)
    : m_session(session)
    , m_host(host)
    , m_model(*this, &host.lang())
{}

TDlgZRUserMail* TKQMailLink::dialog() const
{
    // Gives null both when nothing is registered under the id and when the widget is of another
    // class.
    return qobject_cast<TDlgZRUserMail*>(m_host.registeredDialog(TDlgZRUserMail::DlgTypeId));
}

TDlgZRUserMail* TKQMailLink::openDialog()
{
    // The unchecked cast holds as long as widgets under this id are made by the lambda below,
    // which returns a TDlgZRUserMail.
    return static_cast<TDlgZRUserMail*>(m_host.showRegisteredDialog(TDlgZRUserMail::DlgTypeId, [this]() -> QWidget* {
        TDlgZRUserMail::THost host;
        // The own user is looked up at each call, not captured, so the dialog never holds on to an
        // old user pointer.
        host.self = [this] { return m_session.ownUser(); };
        host.bean = [] { return KQGnrlTrsBean(); };
        host.autoOpen = [this] { return mail_AutoOpen(); };
        // Writes the field that mail_AutoOpen reads and saves it at once. Without settings the
        // change is dropped.
        host.setAutoOpen = [this](bool on) {
            if (TKQGOSettingInfoDic* s = m_host.settings()) {
                s->INFO_SYS_NMAILADLG = on;
                s->saveSettingInfo();
            }
        };
        // Freed through the window's message, never inside its own handler.
        IKQMailLinkHost* window = &m_host;
        // Captures the host pointer and not this, so closing the dialog does not go through the
        // link.
        host.closed = [window] { window->freeRegisteredDialogLater(TDlgZRUserMail::DlgTypeId); };
        return new TDlgZRUserMail(m_host.lang(), m_model, std::move(host));
    }));
}

// ---------------------------------------------------------------- replies

void TKQMailLink::dRec_MailFstReq(const QList<TKQUsMailInfo>& rec, const QList<TKQUsMailInfo>& sys,
                                  const QList<TKQUsMailInfo>& grp, const QList<TKQUsMailInfo>& fav,
                                  const QList<TKQUsMailInfo>& snd)
{
    // The lambda captures the parameters by reference, here and in the replies below, so it is
    // valid only during this call and must not be stored or run later.
    KQGuarded("mail: first lists", [&] { m_model.dNtRec_FstMailLst(rec, sys, grp, fav, snd); });
}

void TKQMailLink::dRec_MailReqMore(qint32 maildir, const QList<TKQUsMailInfo>& mailst)
{
    KQGuarded("mail: further page", [&] { m_model.dNtRec_MoreMailLst(maildir, mailst); });
}

void TKQMailLink::dRec_MailClrCont(qint32 retcode, qint32 maildir, const QString& mailid, const QString& mailcont)
{
    KQGuarded("mail: content", [&] { m_model.dNtRec_MailContInfo(retcode, maildir, mailid, mailcont); });
}

void TKQMailLink::dRec_MailSend(qint32 retcode, const QString& mailid, bool isusnick, const QString& dusid,
                                const QString& dusnick, const QString& mailtitle, const QString& mailcont)
{
    KQGuarded("mail: sent",
              [&] { m_model.dNtRec_MailWrite(retcode, mailid, isusnick, dusid, dusnick, mailtitle, mailcont); });
}

void TKQMailLink::dRec_MailNew(const TKQUsMailInfo& newmail)
{
    KQGuarded("mail: new mail", [&] { m_model.dNtRec_NewMail(newmail); });
}

void TKQMailLink::dRec_MailToFav(qint32 retcode, qint32 maildir, const QString& mailid)
{
    KQGuarded("mail: favourite", [&] { m_model.dNtRec_MailToFav(retcode, maildir, mailid); });
}

void TKQMailLink::dRec_MailToRpt(qint32 retcode, qint32 maildir, const QString& mailid)
{
    KQGuarded("mail: report", [&] { m_model.dNtRec_MailToRpt(retcode, maildir, mailid); });
}

void TKQMailLink::dRec_MailBoxSelDel(qint32 retcode, qint32 maildir, const QStringList& mailidlst)
{
    KQGuarded("mail: deleted", [&] { m_model.dNtRec_MailBoxSelDel(retcode, maildir, mailidlst); });
}

void TKQMailLink::dRec_MailBoxAllDel(qint32 retcode, qint32 maildir)
{
    KQGuarded("mail: box emptied", [&] { m_model.dNtRec_MailBoxAllDel(retcode, maildir); });
}

void TKQMailLink::dRec_GrpMultMail(qint32 retcode, qint32 csmcount)
{
    // Calling an empty std::function would throw, so with no receiver set the result is dropped.
    if (groupMailResult)
        KQGuarded("mail: group mail", [&] { groupMailResult(retcode, csmcount); });
}

// ---------------------------------------------------------------- host

QString TKQMailLink::mail_OwnUserId() const
{
    const TKQGoUserInfo* u = m_session.ownUser();
    // Without an own user the id is empty, so callers must be ready for an empty string;
    // mail_OwnNick behaves the same way.
    return u ? u->user_id : QString();
}

QString TKQMailLink::mail_OwnNick() const
{
    const TKQGoUserInfo* u = m_session.ownUser();
    return u ? u->user_nickname : QString();
}

bool TKQMailLink::mail_SenderBlocked(const QString& usid) const
{
    const TFrameHall* hall = m_host.hall();
    // With no hall there is no block list to ask, and the sender counts as not blocked.
    return hall && hall->user_IsInPS(usid);
}

void TKQMailLink::mail_SetButtonEnabled(bool enabled)
{
    m_host.setMailButtonEnabled(enabled);
}

void TKQMailLink::mail_HighlightButton()
{
    m_host.highlightMailButton();
}

void TKQMailLink::mail_StartAttention()
{
    m_host.startMailAttention();
}

bool TKQMailLink::mail_AutoOpen() const
{
    const TKQGOSettingInfoDic* s = m_host.settings();
    // Missing settings count as switched off, so the mailbox is not opened by itself.
    return s && s->INFO_SYS_NMAILADLG;
}

void TKQMailLink::mail_OpenMailbox()
{
    m_host.openMailbox();
}

IKQMailBoxView* TKQMailLink::mail_Dialog() const
{
    // Returns the dialog as its view interface; null when no mailbox is registered.
    return dialog();
}

void TKQMailLink::mail_ReqFirstLists()
{
    // Without a bean the request is silently skipped: nothing is queued and the model is not told.
    if (TKQGnrlTrsBean* b = KQGnrlTrsBean())
        b->dSnd_MailFstReq();
}

void TKQMailLink::mail_ReqDelete(qint32 box, const QStringList& ids)
{
    // The ids are only sent here; the model learns the outcome later through dRec_MailBoxSelDel.
    if (TKQGnrlTrsBean* b = KQGnrlTrsBean())
        b->dSnd_MailBoxSelDel(box, ids);
}
