#pragma once
// The mail model: the six mail boxes of the logged-in user as far as the server has
// delivered them, the paging state of each box, and the turning of the server's mail
// replies into box changes that the open mail box hears of. Mail lives on the server;
// the model holds it in memory only.
#include "protocol/CKQUsMailInfo.h"

#include <QList>
#include <QStringList>
#include <array>
#include <map>
#include <memory>

class TKQGOLangDic;

// The mail box dialog as the model sees it: the reply handlers (error forms take the
// server's result code). Records passed stay the model's.
class IKQMailBoxView
{
public:
    virtual ~IKQMailBoxView() = default;
    virtual void dNtRec_NewMail(TKQUsMailInfo* mail) = 0;
    virtual void dNtRec_MoreMailLst(qint32 box, const QList<TKQUsMailInfo*>& mails) = 0;
    virtual void dNtRec_MailContInfo(TKQUsMailInfo* mail) = 0;
    virtual void dNtRec_MailContInfo(qint32 code) = 0;
    virtual void dNtRec_WritMail(TKQUsMailInfo* mail) = 0;
    virtual void dNtRec_WritMail(qint32 code) = 0;
    virtual void dNtRec_FavMail(qint32 box, TKQUsMailInfo* mail) = 0;
    virtual void dNtRec_FavMail(qint32 code) = 0;
    virtual void dNtRec_RptMail(qint32 box, TKQUsMailInfo* mail) = 0;
    virtual void dNtRec_RptMail(qint32 code) = 0;
    virtual void dNtRec_DelMailSel(qint32 box, const QStringList& ids) = 0;
    virtual void dNtRec_DelMailSel(qint32 code) = 0;
    virtual void dNtRec_DelMailAll(qint32 box) = 0;
    virtual void dNtRec_DelMailAllErr(qint32 code) = 0;
};

// What the model needs of the main window.
class IKQMailHost
{
public:
    virtual ~IKQMailHost() = default;
    virtual QString mail_OwnUserId() const = 0;
    virtual QString mail_OwnNick() const = 0;
    // The sender is on the user's block list (may throw: then not blocked).
    virtual bool mail_SenderBlocked(const QString& usid) const = 0;
    virtual void mail_SetButtonEnabled(bool enabled) = 0;
    // The mail button's highlighted look, without blinking.
    virtual void mail_HighlightButton() = 0;
    virtual void mail_StartAttention() = 0;
    // The setting "new mail opens the mail box".
    virtual bool mail_AutoOpen() const = 0;
    virtual void mail_OpenMailbox() = 0;
    // The open mail box, or none.
    virtual IKQMailBoxView* mail_Dialog() const = 0;
    virtual void mail_ReqFirstLists() = 0;
    virtual void mail_ReqDelete(qint32 box, const QStringList& ids) = 0;
};

class TKQUsMailMng
{
public:
    static constexpr int PageSize = 28;
    static constexpr qint32 OpenWrite = -1;   // newMail_Drt: the write page
    static constexpr qint32 OpenNewMail = -2; // newMail_Drt: the mail in newMail_Obj

    TKQUsMailMng(IKQMailHost& host, const TKQGOLangDic* lang);
    TKQUsMailMng(const TKQUsMailMng&) = delete;
    TKQUsMailMng& operator=(const TKQUsMailMng&) = delete;

    // The model's copy of a decoded record: the title becomes the template code as
    // well, system mails get their shown title and content, group mails their sender.
    static TKQUsMailInfo copyOf(const TKQUsMailInfo& src, const TKQGOLangDic* lang);
    static void set_SysMailTitle(TKQUsMailInfo& m, const TKQGOLangDic* lang);
    static void set_MailCont(TKQUsMailInfo& m, const QString& text);
    static void set_GroupSdUser(TKQUsMailInfo& m);

    // The dictionary of the texts (none: empty texts).
    void set_Lang(const TKQGOLangDic* lang) { m_lang = lang; }
    // Empties every box and sets the paging state as new (the bound user stays).
    void ini_MailMng();
    // Binds the model to the logged-in user; a new user empties the boxes first and
    // asks for the first lists.
    void set_SelfMailUser();

    // ---- boxes (codes 1..6; other codes: nothing, none or empty) ----
    static bool validBox(qint32 box) { return box >= 1 && box <= 6; }
    const QStringList& ids(qint32 box) const;
    TKQUsMailInfo* mail(qint32 box, const QString& id) const;
    // The records of a box in display order.
    QList<TKQUsMailInfo*> doCrt_MailList(qint32 box) const;
    qint32 pgidx(qint32 box) const;
    bool isovrq(qint32 box) const;
    void clrMailBox_All();

    // ---- texts ----
    QString get_MailCtReqNote(qint32 box, int count) const;
    QString get_NtErrMsg(qint32 code) const;

    // ---- replies ----
    void dNtRec_FstMailLst(const QList<TKQUsMailInfo>& rec, const QList<TKQUsMailInfo>& sys,
                           const QList<TKQUsMailInfo>& grp, const QList<TKQUsMailInfo>& fav,
                           const QList<TKQUsMailInfo>& snd);
    void dNtRec_MoreMailLst(qint32 box, const QList<TKQUsMailInfo>& mails);
    void dNtRec_MailContInfo(qint32 result, qint32 box, const QString& id, const QString& content);
    void dNtRec_MailWrite(qint32 result, const QString& id, bool isusnick, const QString& dusid, const QString& dusnick,
                          const QString& title, const QString& content);
    void dNtRec_MailToFav(qint32 result, qint32 box, const QString& id);
    void dNtRec_MailToRpt(qint32 result, qint32 box, const QString& id);
    void dNtRec_MailBoxSelDel(qint32 result, qint32 box, const QStringList& ids);
    void dNtRec_MailBoxAllDel(qint32 result, qint32 box);
    void dNtRec_NewMail(const TKQUsMailInfo& mail);

    QString mailmng_usid;
    bool isfst_reqOver = false;
    qint32 newMail_Drt = 1;
    bool isfst_FstNewMail = false;
    TKQUsMailInfo* newMail_Obj = nullptr;

private:
    struct TBox
    {
        QStringList ids;
        std::map<QString, std::unique_ptr<TKQUsMailInfo>> map;
        qint32 pgidx = 0;
        bool isovrq = true;
    };
    TBox* box(qint32 code);
    const TBox* box(qint32 code) const;
    // Adds a fetched page; the first-lists form (out none) skips an empty page.
    void Add_OneBoxList(qint32 code, const QList<TKQUsMailInfo>& mails, QList<TKQUsMailInfo*>* out);
    void Add_NewOneMail(TKQUsMailInfo copy);
    TKQUsMailInfo* doFav_OneMail(qint32 from, const QString& id);
    bool blocked(const QString& usid) const;

    IKQMailHost& m_host;
    const TKQGOLangDic* m_lang;
    std::array<TBox, 6> m_boxes;
};
