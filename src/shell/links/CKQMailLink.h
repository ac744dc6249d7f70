#pragma once
// The main window's side of mail: the mail model (UsMail_Mnger) and what it needs of
// the window (the own user, the block list, the mail button, the setting, the mail
// box, the requests), and the receiver of the general bean's mail family, which hands
// every reply to the model.
#include "groups/CKQUsMailMng.h"
#include "protocol/CKQTrsReceivers.h"

class TDlgZRUserMail;
class QWidget;
class TFrameHall;
class TKQGOLangDic;
class TKQGOSettingInfoDic;
class TKQSession;

// What the link needs of the main window beyond the session: texts, the hall, the
// settings, the registered dialogs and the mail button of the right tools.
class IKQMailLinkHost
{
public:
    virtual ~IKQMailLinkHost() = default;
    virtual const TKQGOLangDic& lang() const = 0;
    virtual TFrameHall* hall() const = 0;
    virtual TKQGOSettingInfoDic* settings() const = 0;
    // The registered dialog of id, or none; the one of id shown (made by create when
    // there is none); the one of id freed through the window's message.
    virtual QWidget* registeredDialog(qint32 id) const = 0;
    virtual QWidget* showRegisteredDialog(qint32 id, const std::function<QWidget*()>& create) = 0;
    virtual void freeRegisteredDialogLater(qint32 id) = 0;
    // The mail button: enabled, highlighted, blinking for new mail; the mailbox opened.
    virtual void setMailButtonEnabled(bool enabled) = 0;
    virtual void highlightMailButton() = 0;
    virtual void startMailAttention() = 0;
    virtual void openMailbox() = 0;
};

class TKQMailLink : public TKQGnrlMailReceiver, public IKQMailHost
{
public:
    TKQMailLink(TKQSession& session, IKQMailLinkHost& host);

    TKQUsMailMng& model() { return m_model; }
    // The registered mail box, or none.
    TDlgZRUserMail* dialog() const;
    // Opens or raises the mail box.
    TDlgZRUserMail* openDialog();

    // ---- TKQGnrlMailReceiver ----
    void dRec_MailFstReq(const QList<TKQUsMailInfo>& mlist_rec, const QList<TKQUsMailInfo>& mlist_sys,
                         const QList<TKQUsMailInfo>& mlist_grp, const QList<TKQUsMailInfo>& mlist_fav,
                         const QList<TKQUsMailInfo>& mlist_snd) override;
    void dRec_MailReqMore(qint32 maildir, const QList<TKQUsMailInfo>& mailst) override;
    void dRec_MailClrCont(qint32 retcode, qint32 maildir, const QString& mailid, const QString& mailcont) override;
    void dRec_MailSend(qint32 retcode, const QString& mailid, bool isusnick, const QString& dusid,
                       const QString& dusnick, const QString& mailtitle, const QString& mailcont) override;
    void dRec_MailNew(const TKQUsMailInfo& newmail) override;
    void dRec_MailToFav(qint32 retcode, qint32 maildir, const QString& mailid) override;
    void dRec_MailToRpt(qint32 retcode, qint32 maildir, const QString& mailid) override;
    void dRec_MailBoxSelDel(qint32 retcode, qint32 maildir, const QStringList& mailidlst) override;
    void dRec_MailBoxAllDel(qint32 retcode, qint32 maildir) override;
    void dRec_GrpMultMail(qint32 retcode, qint32 csmcount) override;

    // ---- IKQMailHost ----
    QString mail_OwnUserId() const override;
    QString mail_OwnNick() const override;
    bool mail_SenderBlocked(const QString& usid) const override;
    void mail_SetButtonEnabled(bool enabled) override;
    void mail_HighlightButton() override;
    void mail_StartAttention() override;
    bool mail_AutoOpen() const override;
    void mail_OpenMailbox() override;
    IKQMailBoxView* mail_Dialog() const override;
    void mail_ReqFirstLists() override;
    void mail_ReqDelete(qint32 box, const QStringList& ids) override;

    // Where the group mail's result goes (the group settings dialog), when set.
    std::function<void(qint32 retcode, qint32 csmcount)> groupMailResult;

private:
    TKQSession& m_session;
    IKQMailLinkHost& m_host;
    TKQUsMailMng m_model;
};
