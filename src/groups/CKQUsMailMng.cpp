/*
 * Turns the server's mail replies into changes of six in-memory boxes and passes the outcome to
 * the mail box dialog if one is open. A box pairs an ordered id list with a map that owns the
 * records, so a change has to touch both, and pgidx has to follow the server's list, not the local
 * one. Incoming records go through copyOf before they are stored. newMail_Drt and newMail_Obj
 * carry over what a mail box opened later should show first; newMail_Obj points into a box and is
 * cleared before its record is erased.
 */
#include "groups/CKQUsMailMng.h"

#include "core/CKQGoUtils.h"
#include "core/CKQStrUtils.h"
#include "core/CKQSysMailListMng.h"
#include "resources/CKQGOLangDic.h"

#include <algorithm>

namespace {
// Gives ids() something to refer to for an invalid code, since it returns a reference.
const QStringList kNoIds;
} // namespace

TKQUsMailMng::TKQUsMailMng(IKQMailHost& host, const TKQGOLangDic* lang) : m_host(host), m_lang(lang)
{
    ini_MailMng();
}

TKQUsMailInfo TKQUsMailMng::copyOf(const TKQUsMailInfo& src, const TKQGOLangDic* lang)
{
    // The raw title is the template key, so it is saved in mail_systitle before set_SysMailTitle
    // overwrites mail_title. set_MailCont reads that key too, both here and when the content
    // arrives later.
    TKQUsMailInfo m = src;
    m.mail_systitle = src.mail_title;
    // Judged by the raw content: a list entry without text counts as not yet received, and
    // dNtRec_MailContInfo sets the flag once the text is there.
    m.is_rccont = !src.mail_cont.isEmpty();
    m.mail_grpsdus.clear();
    if (m.mail_kind == 2) {
        set_SysMailTitle(m, lang);
        set_MailCont(m, src.mail_cont);
    } else if (m.mail_kind == 3) {
        set_GroupSdUser(m);
    }
    return m;
}

void TKQUsMailMng::set_SysMailTitle(TKQUsMailInfo& m, const TKQGOLangDic* lang)
{
    if (m.mail_kind != 2)
        return;
    // A system mail has no user as sender, so the caption stands in for both id and nick; without
    // a dictionary both are empty.
    m.sdus_id = m.sdus_nk = lang ? lang->SMIL_CAP : QString();
    m.mail_title = TKQSysMailListMng::SMail_MTitle(m.mail_systitle);
}

void TKQUsMailMng::set_MailCont(TKQUsMailInfo& m, const QString& text)
{
    m.mail_cont = text;
    // Texts under 8 characters are kept as they came, and so are texts of other kinds. A system
    // text of 8 or more is expanded with the template named by mail_systitle, which must be set by
    // then.
    if (m.mail_kind == 2 && text.size() >= 8)
        m.mail_cont = TKQSysMailListMng::SMail_MCont(m.mail_systitle, text);
}

void TKQUsMailMng::set_GroupSdUser(TKQUsMailInfo& m)
{
    // The nick of a group mail can hold two parts split by character 1. "Club", character 1, "Bob"
    // leaves "Club" in sdus_nk and gives "Club < Bob >" in mail_grpsdus. A second run on the same
    // record would find no separator and reduce mail_grpsdus to "Club", so it belongs in copyOf,
    // where the raw nick is still whole.
    const qsizetype cut = m.sdus_nk.indexOf(QChar(1));
    if (cut < 0) {
        m.mail_grpsdus = m.sdus_nk;
        return;
    }
    const QString rest = m.sdus_nk.mid(cut + 1);
    m.sdus_nk = m.sdus_nk.left(cut);
    m.mail_grpsdus = m.sdus_nk + QStringLiteral(" < ") + rest + QStringLiteral(" >");
}

void TKQUsMailMng::ini_MailMng()
{
    // Records go first, and newMail_Obj with them, so that no pointer into the old boxes survives
    // the reset.
    clrMailBox_All();
    for (int i = 0; i < 6; ++i) {
        m_boxes[size_t(i)].pgidx = 0;
        // True means there is nothing further to ask for. The first five boxes start that way
        // because the first lists fill them, and an empty first list leaves the value alone.
        m_boxes[size_t(i)].isovrq = i < 5; // the reports box is fetched on request only
    }
    newMail_Drt = 1;
    isfst_reqOver = false;
    isfst_FstNewMail = false;
    newMail_Obj = nullptr;
}

void TKQUsMailMng::set_SelfMailUser()
{
    const QString own = m_host.mail_OwnUserId();
    // The same user coming back keeps the boxes and the paging, and nothing is requested again.
    if (mailmng_usid == own && !own.isEmpty()) {
        m_host.mail_SetButtonEnabled(true);
        return;
    }
    // With no user bound yet the boxes are still as the constructor left them, so the reset is
    // needed only on a change of user.
    if (!mailmng_usid.isEmpty())
        ini_MailMng();
    mailmng_usid = own;
    // The button stays disabled until dNtRec_FstMailLst has filled the boxes and enables it again.
    m_host.mail_SetButtonEnabled(false);
    m_host.mail_ReqFirstLists();
}

TKQUsMailMng::TBox* TKQUsMailMng::box(qint32 code)
{
    // Codes count from 1 and the array from 0, so code 6 is index 5. Other codes give null, which
    // callers have to test unless they have checked the code themselves.
    return validBox(code) ? &m_boxes[size_t(code - 1)] : nullptr;
}

const TKQUsMailMng::TBox* TKQUsMailMng::box(qint32 code) const
{
    return validBox(code) ? &m_boxes[size_t(code - 1)] : nullptr;
}

const QStringList& TKQUsMailMng::ids(qint32 code) const
{
    const TBox* b = box(code);
    return b ? b->ids : kNoIds;
}

// The pointer stays the model's. It holds until the record is erased or replaced; adding other
// mails does not move it, as the map owns records through unique_ptr.
TKQUsMailInfo* TKQUsMailMng::mail(qint32 code, const QString& id) const
{
    const TBox* b = box(code);
    if (!b)
        return nullptr;
    const auto it = b->map.find(id);
    return it == b->map.end() ? nullptr : it->second.get();
}

QList<TKQUsMailInfo*> TKQUsMailMng::doCrt_MailList(qint32 code) const
{
    QList<TKQUsMailInfo*> out;
    // The id list sets the order, since the map sorts by id; an id without a record is left out.
    for (const QString& id : ids(code))
        if (TKQUsMailInfo* m = mail(code, id))
            out.append(m);
    return out;
}

qint32 TKQUsMailMng::pgidx(qint32 code) const
{
    const TBox* b = box(code);
    return b ? b->pgidx : 0;
}

bool TKQUsMailMng::isovrq(qint32 code) const
{
    const TBox* b = box(code);
    return b && b->isovrq;
}

void TKQUsMailMng::clrMailBox_All()
{
    for (TBox& b : m_boxes) {
        b.ids.clear();
        b.map.clear();
    }
    newMail_Obj = nullptr;
}

QString TKQUsMailMng::get_MailCtReqNote(qint32 code, int count) const
{
    if (!m_lang)
        return {};
    // For an invalid code the note is the count text alone, without the bracketed part on whether
    // more can be fetched.
    QString note = KQFillTemplate(m_lang->UMIL_MLCT, {QString::number(count)});
    if (validBox(code))
        note += QStringLiteral(" ( ") + (isovrq(code) ? m_lang->UMIL_ALOV : m_lang->UMIL_CNMR) + QStringLiteral(" )");
    return note;
}

QString TKQUsMailMng::get_NtErrMsg(qint32 code) const
{
    if (!m_lang)
        return {};
    switch (code) {
    case 17100:
        return m_lang->ERR_ZRCT_CTPSUSNTEXT;
    case 17101:
        return m_lang->UMIL_ERR_BEPT;
    case 17102:
        return m_lang->UMIL_ERR_GPEM;
    default:
        return {};
    }
}

bool TKQUsMailMng::blocked(const QString& usid) const
{
    try {
        // A failing lookup counts as not blocked, so an error in the block list cannot cost the
        // user a mail.
        return m_host.mail_SenderBlocked(usid);
    } catch (...) {
        return false;
    }
}

void TKQUsMailMng::Add_OneBoxList(qint32 code, const QList<TKQUsMailInfo>& mails, QList<TKQUsMailInfo*>* out)
{
    TBox* b = box(code);
    // With out given, an empty page still goes on: it marks the end of the box by setting isovrq
    // below.
    if (!b || (!out && mails.isEmpty()))
        return;
    QStringList refused;
    for (const TKQUsMailInfo& m : mails) {
        // A mail already held keeps its record and place, along with any content and flags it has
        // gained since.
        if (b->map.count(m.mail_id))
            continue;
        // The block list is applied here to the received box alone. A refused mail is not stored
        // but collected, so that one delete request covers the whole page.
        if (code == KQ_MAILDIR_RECEIVED && blocked(m.sdus_id)) {
            refused.append(m.mail_id);
            continue;
        }
        auto copy = std::make_unique<TKQUsMailInfo>(copyOf(m, m_lang));
        TKQUsMailInfo* kept = copy.get();
        b->map.emplace(m.mail_id, std::move(copy));
        b->ids.append(m.mail_id);
        if (out)
            out->append(kept);
        if (!kept->is_readed) {
            // Each unread mail overwrites the box to open, so after several lists the last box
            // with an unread mail wins.
            newMail_Drt = code;
            isfst_FstNewMail = true;
        }
    }
    // Counts what the server sent, not what was stored: a page of 28 with 2 known and 1 refused
    // mail still moves the index by 28, as the next page starts behind all of them.
    b->pgidx += qint32(mails.size());
    // A page shorter than PageSize is the last: 27 mails end the box, while 28 leave it open even
    // if none follow, and the next, empty page then closes it.
    b->isovrq = mails.size() < PageSize;
    if (!refused.isEmpty())
        m_host.mail_ReqDelete(KQ_MAILDIR_RECEIVED, refused);
}

void TKQUsMailMng::dNtRec_FstMailLst(const QList<TKQUsMailInfo>& rec, const QList<TKQUsMailInfo>& sys,
                                     const QList<TKQUsMailInfo>& grp, const QList<TKQUsMailInfo>& fav,
                                     const QList<TKQUsMailInfo>& snd)
{
    isfst_reqOver = true;
    // Cleared before the lists are added, because Add_OneBoxList sets it on an unread mail and the
    // highlight below depends on these five lists only.
    isfst_FstNewMail = false;
    Add_OneBoxList(KQ_MAILDIR_RECEIVED, rec, nullptr);
    Add_OneBoxList(KQ_MAILDIR_SYSTEM, sys, nullptr);
    Add_OneBoxList(KQ_MAILDIR_GROUP, grp, nullptr);
    Add_OneBoxList(KQ_MAILDIR_FAVOURITE, fav, nullptr);
    Add_OneBoxList(KQ_MAILDIR_SENT, snd, nullptr);
    m_host.mail_SetButtonEnabled(true);
    if (isfst_FstNewMail)
        m_host.mail_HighlightButton();
}

void TKQUsMailMng::dNtRec_MoreMailLst(qint32 code, const QList<TKQUsMailInfo>& mails)
{
    if (!validBox(code))
        return;
    QList<TKQUsMailInfo*> out;
    Add_OneBoxList(code, mails, &out);
    if (IKQMailBoxView* dlg = m_host.mail_Dialog())
        dlg->dNtRec_MoreMailLst(code, out);
}

void TKQUsMailMng::Add_NewOneMail(TKQUsMailInfo copy)
{
    TBox* b = box(copy.mail_drt);
    if (!b)
        return;
    const QString id = copy.mail_id;
    // An id that is already listed moves to the front instead of showing twice; its old record is
    // replaced in the map below.
    b->ids.removeAll(id);
    b->ids.prepend(id);
    auto rec = std::make_unique<TKQUsMailInfo>(std::move(copy));
    // Taken before the move into the map, after which rec is empty.
    newMail_Obj = rec.get();
    b->map[id] = std::move(rec);
    newMail_Drt = OpenNewMail;
    // The server's list has grown at the front, so everything not yet fetched lies one place
    // further on.
    b->pgidx += 1;
}

void TKQUsMailMng::dNtRec_NewMail(const TKQUsMailInfo& mail)
{
    if (!validBox(mail.mail_drt))
        return;
    // Unlike fetched pages, a new mail is checked against the block list whatever its box. It is
    // dropped only if the delete request goes out without an exception.
    if (blocked(mail.sdus_id)) {
        try {
            m_host.mail_ReqDelete(mail.mail_drt, {mail.mail_id});
            return;
        } catch (...) {
            // The mail goes on as an ordinary new mail.
        }
    }
    TKQUsMailInfo copy = copyOf(mail, m_lang);
    copy.is_readed = false;
    copy.is_rccont = true;
    // Read before the copy is moved into the box.
    const bool canAuto = copy.can_AutoShowDlg();
    Add_NewOneMail(std::move(copy));
    if (IKQMailBoxView* dlg = m_host.mail_Dialog()) {
        dlg->dNtRec_NewMail(newMail_Obj);
        // The open dialog has taken the mail over, so the next opening starts at box 1. Without a
        // dialog both values stay set and lead the mail box to this mail.
        newMail_Drt = 1;
        newMail_Obj = nullptr;
        return;
    }
    if (m_host.mail_AutoOpen() && canAuto)
        m_host.mail_OpenMailbox();
    else
        m_host.mail_StartAttention();
}

void TKQUsMailMng::dNtRec_MailContInfo(qint32 result, qint32 code, const QString& id, const QString& content)
{
    IKQMailBoxView* dlg = m_host.mail_Dialog();
    if (result != 0) {
        if (dlg)
            dlg->dNtRec_MailContInfo(result);
        return;
    }
    TKQUsMailInfo* m = mail(code, id);
    if (!m) {
        // Result 0 through the error form means that the server answered well but the mail is no
        // longer held here.
        if (dlg)
            dlg->dNtRec_MailContInfo(qint32(0));
        return;
    }
    m->is_readed = true;
    m->is_rccont = true;
    // Goes through set_MailCont so that a system mail's text is expanded with the mail_systitle
    // kept since copyOf.
    set_MailCont(*m, content);
    if (dlg)
        dlg->dNtRec_MailContInfo(m);
}

void TKQUsMailMng::dNtRec_MailWrite(qint32 result, const QString& id, bool, const QString& dusid,
                                    const QString& dusnick, const QString& title, const QString& content)
{
    IKQMailBoxView* dlg = m_host.mail_Dialog();
    if (result != 0) {
        if (dlg)
            dlg->dNtRec_WritMail(result);
        return;
    }
    // The reply carries no finished record, so the sent mail is built here from the own user's
    // data and the texts passed in. Kind 1 keeps it clear of the system and group handling.
    auto m = std::make_unique<TKQUsMailInfo>();
    m->mail_id = id;
    m->sdus_id = m_host.mail_OwnUserId();
    m->sdus_nk = m_host.mail_OwnNick();
    m->rcus_id = dusid;
    m->rcus_nk = dusnick;
    m->mail_datetm = TKQGoUtils::get_NowDatetimeString();
    m->mail_title = title;
    m->is_readed = true;
    m->mail_drt = KQ_MAILDIR_SENT;
    m->mail_kind = 1;
    m->mail_cont = content;
    m->is_rccont = true;
    TBox& b = *box(KQ_MAILDIR_SENT);
    b.pgidx += 1;
    b.ids.removeAll(id);
    b.ids.prepend(id);
    TKQUsMailInfo* kept = m.get();
    b.map[id] = std::move(m);
    if (dlg)
        dlg->dNtRec_WritMail(kept);
}

TKQUsMailInfo* TKQUsMailMng::doFav_OneMail(qint32 from, const QString& id)
{
    // Not tested for null: dNtRec_MailToFav has limited the code to the boxes from received to
    // group before calling.
    TBox* src = box(from);
    TBox& fav = *box(KQ_MAILDIR_FAVOURITE);
    src->ids.removeAll(id);
    const auto it = src->map.find(id);
    if (it == src->map.end())
        return nullptr;
    std::unique_ptr<TKQUsMailInfo> rec = std::move(it->second);
    src->map.erase(it);
    fav.ids.removeAll(id);
    fav.ids.prepend(id);
    rec->is_readed = true;
    rec->is_rccont = true;
    rec->mail_drt = KQ_MAILDIR_FAVOURITE;
    TKQUsMailInfo* kept = rec.get();
    // If the favourites already hold this id, their record stays and is returned, the moved one is
    // dropped, and the paging index is left alone.
    if (fav.map.count(id))
        return fav.map[id].get();
    fav.map.emplace(id, std::move(rec));
    // The favourites box holds one more of the server's mails: its next page starts
    // one further on.
    fav.pgidx += 1;
    return kept;
}

void TKQUsMailMng::dNtRec_MailToFav(qint32 result, qint32 code, const QString& id)
{
    IKQMailBoxView* dlg = m_host.mail_Dialog();
    if (result != 0) {
        if (dlg)
            dlg->dNtRec_FavMail(result);
        return;
    }
    if (code < KQ_MAILDIR_RECEIVED || code > KQ_MAILDIR_GROUP)
        return;
    TKQUsMailInfo* m = doFav_OneMail(code, id);
    TBox& b = *box(code);
    // The source box is one shorter on the server. With 28 mails fetched the next page now starts
    // at 27; at 28 the mail that moved up would be skipped.
    b.pgidx = std::max(0, b.pgidx - 1);
    if (m && dlg)
        dlg->dNtRec_FavMail(code, m);
}

void TKQUsMailMng::dNtRec_MailToRpt(qint32 result, qint32 code, const QString& id)
{
    IKQMailBoxView* dlg = m_host.mail_Dialog();
    if (result != 0) {
        if (dlg)
            dlg->dNtRec_RptMail(result);
        return;
    }
    TKQUsMailInfo* m = (code == KQ_MAILDIR_RECEIVED || code == KQ_MAILDIR_GROUP) ? mail(code, id) : nullptr;
    if (!m) {
        if (dlg)
            dlg->dNtRec_RptMail(qint32(0));
        return;
    }
    // A report only marks the mail: it stays in its box, and neither the reports box nor any
    // paging index changes.
    m->is_rpted = true;
    if (dlg)
        dlg->dNtRec_RptMail(code, m);
}

void TKQUsMailMng::dNtRec_MailBoxSelDel(qint32 result, qint32 code, const QStringList& idlist)
{
    IKQMailBoxView* dlg = m_host.mail_Dialog();
    if (result != 0) {
        if (dlg)
            dlg->dNtRec_DelMailSel(result);
        return;
    }
    TBox* b = box(code);
    if (!b)
        return;
    // Told before the records go, so the dialog can still look up the mails it is about to remove.
    if (dlg)
        dlg->dNtRec_DelMailSel(code, idlist);
    for (const QString& id : idlist) {
        b->ids.removeAll(id);
        // Checked before the erase because it reads the record itself. The box is compared too, as
        // the same id may be held in another box.
        if (newMail_Obj && newMail_Obj->mail_id == id && newMail_Obj->mail_drt == code)
            newMail_Obj = nullptr;
        b->map.erase(id);
    }
    b->pgidx = std::max(0, b->pgidx - qint32(idlist.size()));
}

void TKQUsMailMng::dNtRec_MailBoxAllDel(qint32 result, qint32 code)
{
    IKQMailBoxView* dlg = m_host.mail_Dialog();
    if (result != 0) {
        if (dlg)
            dlg->dNtRec_DelMailAllErr(result);
        return;
    }
    TBox* b = box(code);
    if (!b)
        return;
    if (newMail_Obj && newMail_Obj->mail_drt == code)
        newMail_Obj = nullptr;
    b->ids.clear();
    b->map.clear();
    b->pgidx = 0;
    // An emptied box has nothing left to fetch. Here the dialog is told last and finds the box
    // already empty.
    b->isovrq = true;
    if (dlg)
        dlg->dNtRec_DelMailAll(code);
}
