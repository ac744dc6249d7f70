/*
 * Turns mail data and box codes into the mail box's decisions and texts, without keeping any
 * state. writeError judges a mail to be sent, reading derives the reader's layout from the mail's
 * direction, and openAt picks the first page. The deletion questions and deleteButtons take their
 * wording from the same language entries, so a question and its confirming button agree.
 */
#include "groups/CKQMailBoxRules.h"

#include "core/CKQStrUtils.h"
#include "groups/CKQUsMailMng.h"
#include "resources/CKQGOLangDic.h"

namespace KQMailBoxRules {

QString writeError(const TKQGOLangDic& lang, const QString& dest, const QString& ownNick, const QString& title,
                   bool contentHasText)
{
    const auto missing = [&](const QString& field) {
        return KQFillTemplate(lang.MSG_DATAEP_ERRIPT, {QStringLiteral("【 ") + field + QStringLiteral(" 】")});
    };
    // The first failure wins, in the order receiver, own name, title, content. An empty ownNick
    // switches the own-name test off.
    const QString to = dest.trimmed();
    if (to.isEmpty())
        return missing(lang.UMIL_RCUS);
    if (!ownNick.isEmpty() && to == ownNick)
        return lang.UMIL_SDNT1;
    if (title.trimmed().isEmpty())
        return missing(lang.UMIL_TITE);
    if (!contentHasText)
        return missing(lang.SMIL_CONT);
    return {};
}

TReading reading(const TKQUsMailInfo& mail, bool manager)
{
    TReading r;
    switch (mail.mail_drt) {
    case KQ_MAILDIR_RECEIVED:
    case KQ_MAILDIR_GROUP:
        // Received and group mails differ only in the reply button. A mail already reported, or a
        // reader who is a manager, gets no report button.
        r.report = !mail.is_rpted && !manager;
        r.favourite = true;
        r.reply = mail.mail_drt == KQ_MAILDIR_RECEIVED;
        break;
    case KQ_MAILDIR_SYSTEM:
        r.favourite = true;
        r.senderBold = true;
        break;
    default:
        break;
    }
    r.reportFields = mail.mail_drt == KQ_MAILDIR_REPORT;
    r.senderIsReceiver = mail.mail_drt == KQ_MAILDIR_SENT;
    // Depends on favourite, so it has to follow the switch.
    r.titleWidth = r.favourite ? 236 : 307;
    return r;
}

qint32 openAt(const TKQUsMailMng& model)
{
    // A waiting pushed mail outranks newMail_Drt, even when that is a valid box.
    if (model.newMail_Obj)
        return TKQUsMailMng::OpenNewMail;
    return TKQUsMailMng::validBox(model.newMail_Drt) ? model.newMail_Drt : TKQUsMailMng::OpenWrite;
}

QString boxCaption(const TKQGOLangDic& lang, qint32 box)
{
    switch (box) {
    case KQ_MAILDIR_RECEIVED:
        return lang.UMIL_BXRC;
    case KQ_MAILDIR_SYSTEM:
        return lang.SMIL_CAP;
    case KQ_MAILDIR_GROUP:
        return lang.UMIL_BXGP;
    case KQ_MAILDIR_FAVOURITE:
        return lang.UMIL_BXFV;
    case KQ_MAILDIR_SENT:
        return lang.UMIL_BXSD;
    case KQ_MAILDIR_REPORT:
        return lang.UMIL_BXRP;
    default:
        return {};
    }
}

QString deleteAllQuestion(const TKQGOLangDic& lang, qint32 box)
{
    return lang.MENU_DELALLSYSMAIL + QStringLiteral(" : ") + boxCaption(lang, box) + QStringLiteral(" ?");
}

QString deleteSelectedQuestion(const TKQGOLangDic& lang, qint32 box, int count)
{
    // arg works on the last piece alone, so a "%1" in the caption would stay untouched.
    return lang.SMIL_DELMT + QStringLiteral(" : ") + boxCaption(lang, box) + QStringLiteral(" (%1)?").arg(count);
}

QString deleteOpenQuestion(const TKQGOLangDic& lang, const QString& title)
{
    return lang.ZRCSMCT_RLM_UIDDEL + QStringLiteral(" : 『 ") + title + QStringLiteral(" 』?");
}

TButtons deleteButtons(const TKQGOLangDic& lang, TDeletion what)
{
    const QString& ok = what == TDeletion::OpenMail ? lang.ZRCSMCT_RLM_UIDDEL
                        : what == TDeletion::Ticked ? lang.SMIL_DELMT
                                                    : lang.MENU_DELALLSYSMAIL;
    return {ok, lang.CAP_CANCEL};
}

} // namespace KQMailBoxRules
