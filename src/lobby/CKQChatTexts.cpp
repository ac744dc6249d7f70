/*
 * Turns received texts, preset phrase codes and sender records into the HTML lines that chat panes
 * show. A typed text is escaped first and only then gets its face pictures, while a dictionary
 * phrase goes into its line unchanged. The hall and group methods forward to the room methods with
 * chess type 0; these end in userLine, which looks the sender up anew on each call. The
 * IKQChatUsers object is kept by reference, so it has to outlive the TKQChatTexts that uses it.
 */
#include "lobby/CKQChatTexts.h"

#include "core/CKQCoreServices.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"
#include "core/CKQTextSafety.h"
#include "resources/CKQGOLangDic.h"

#include <QFileInfo>
#include <QUrl>

namespace {

const QString kFaceMarker = QStringLiteral("///");
constexpr int kFaceDigits = 4;

// The three parts are joined without adding separators, so programDir() and folder both have to
// end in one. The full encoding percent-encodes blanks and non-ASCII letters of the install path,
// which keeps the address in one piece inside a tag.
QString folderUrl(const QString& folder, const QString& file)
{
    return QUrl::fromLocalFile(KQCoreSvc().programDir() + folder + file).toString(QUrl::FullyEncoded);
}

} // namespace

QString TKQChatTexts::facesFileUrl(const QString& file)
{
    return folderUrl(QStringLiteral("other/faces/"), file);
}

// Copies the text piece by piece, with start marking the first character not yet copied. For
// "a///0012b" the marker is found at 1 and the code at 4; "a" is copied, the number 12 asks for
// 12.gif (leading zeros are lost), start becomes 8 and the final return adds "b".
QString TKQChatTexts::parse_RecChatMsg(const QString& text)
{
    QString out;
    qsizetype start = 0;
    qsizetype p = text.indexOf(kFaceMarker);
    while (p >= 0) {
        const qsizetype code = p + kFaceMarker.size();
        // Fewer than four characters after the marker cannot be a code; the loop ends and the
        // return copies the marker with the rest.
        if (code + kFaceDigits > text.size())
            break;
        bool isnum = false;
        const int n = text.mid(code, kFaceDigits).toInt(&isnum);
        if (isnum) {
            out += text.mid(start, p - start);
            const QString file = QString::number(n) + QStringLiteral(".gif");
            if (QFileInfo::exists(KQCoreSvc().programDir() + QStringLiteral("other/faces/") + file))
                out += TKQGoUtils::get_HtmlOnlyIMGString(facesFileUrl(file), true);
        } else {
            out += text.mid(start, code + kFaceDigits - start);
        }
        start = code + kFaceDigits;
        p = text.indexOf(kFaceMarker, start);
    }
    return out + text.mid(start);
}

QString TKQChatTexts::chatHtml(const QString& text)
{
    // The escape has to come first: run after the faces were put in, it would turn their image
    // tags into visible text.
    return parse_RecChatMsg(TKQGoUtils::get_HtmlTextFromMsgString(text));
}

QString TKQChatTexts::get_ShowChatMsg(const QString& msg)
{
    return TKQGoUtils::get_HtmlTextMsgString(chatHtml(msg), false);
}

QString TKQChatTexts::get_ShowChatMsg(qint32 msgid)
{
    const QString phrase = preMsg_TrsCmdToStr(msgid);
    return phrase.isEmpty() ? QString() : TKQGoUtils::get_HtmlTextMsgString(phrase, true);
}

const TKQGoUserInfo* TKQChatTexts::sender(const QString& userid) const
{
    // The own record is tried before the hall's list, so the own lines get a nickname and level
    // even while the list has no entry for him. The pointer is borrowed and may be null.
    const TKQGoUserInfo& own = m_users.ownUser();
    return userid == own.user_id ? &own : m_users.findUser(userid);
}

QString TKQChatTexts::nickOf(const QString& userid) const
{
    const TKQGoUserInfo* user = sender(userid);
    return user && !user->user_nickname.isEmpty() ? user->user_nickname : userid;
}

QString TKQChatTexts::senderIconTag(const TKQGoUserInfo& user)
{
    QString icon;
    // List icons count group logos from 400, so index 412 gives 12.bmp; a lower index gives no
    // icon. Users for whom ustype_CanMnyZRCntRm holds get one of two fixed pictures and their list
    // icon is not asked for.
    if (!user.ustype_CanMnyZRCntRm()) {
        const int idx = user.usicon_GetListVWIconIdx();
        if (idx >= 400)
            icon = QString::number(idx - 400) + QStringLiteral(".bmp");
    } else {
        icon = user.ustype_IsNormMng() ? QStringLiteral("-1.bmp") : QStringLiteral("-2.bmp");
    }
    return icon.isEmpty() ? QString()
                          : TKQGoUtils::get_HtmlOnlyIMGString(folderUrl(QStringLiteral("other/usicon/"), icon), true);
}

QString TKQChatTexts::userLevelTag(const TKQGoUserInfo& user, qint32 chesstype)
{
    // Every chat line names its sender the same way, with the level a player knows him
    // by in that game ("alice 【 9K 】"), in the hall as in the rooms.
    const KQGame game = KQGameOfChessType(chesstype).value_or(KQGame::Go);
    const QString level = TKQGoUserInfo::levelText(game, user.levelIn(game));
    return level.isEmpty() ? level : QStringLiteral("【 ") + level + QStringLiteral(" 】");
}

QString TKQChatTexts::userLine(const QString& userid, const QString& html, bool iscmd, qint32 chesstype) const
{
    const TKQGoUserInfo* user = sender(userid);
    // An unknown sender has no record to read a level or icon from, so his id stands in for the
    // nickname and both tags stay empty.
    if (!user)
        return TKQGoUtils::get_HtmlUsTextMsgString_New(userid, userid, QString(), html, false, QString(), iscmd);
    return TKQGoUtils::get_HtmlUsTextMsgString_New(userid, nickOf(userid), userLevelTag(*user, chesstype), html,
                                                   user->ustype_CanMnyZRCntRm(), senderIconTag(*user), iscmd);
}

QString TKQChatTexts::get_ShowChatMsg_New(const QString& userid, const QString& msg, qint32 chesstype) const
{
    return userLine(userid, chatHtml(msg), false, chesstype);
}

QString TKQChatTexts::get_ShowChatMsg_New(const QString& userid, qint32 msgid, qint32 chesstype) const
{
    return get_ShowPhraseLine(userid, preMsg_TrsCmdToStr(msgid), chesstype);
}

QString TKQChatTexts::get_ShowPhraseLine(const QString& userid, const QString& phrase, qint32 chesstype) const
{
    // An invalid code arrives here as an empty phrase and gives no line at all, rather than a
    // sender's name with nothing after it. The phrase is not escaped, so it has to be dictionary
    // text and not typed text.
    return phrase.isEmpty() ? QString() : userLine(userid, phrase, true, chesstype);
}

QString TKQChatTexts::get_ShowChatMsg_Hall(const QString& userid, const QString& msg) const
{
    return get_ShowChatMsg_New(userid, msg, 0);
}

QString TKQChatTexts::get_ShowChatMsg_Hall(const QString& userid, qint32 msgid) const
{
    return get_ShowChatMsg_New(userid, msgid, 0);
}

QString TKQChatTexts::get_ShowChatMsg_Group(const QString& userid, const QString& msg) const
{
    // The group's lines read as the hall's.
    return get_ShowChatMsg_Hall(userid, msg);
}

QString TKQChatTexts::get_ShowChatMsg_Group(const QString& userid, qint32 msgid) const
{
    return get_ShowChatMsg_Hall(userid, msgid);
}

QString TKQChatTexts::get_GMApplyWebStr(const TKQGoUserInfo* user)
{
    if (!user)
        return QString();
    const TKQGOLangDic& l = KQLang();
    const QString blue = QStringLiteral("#0000ff");
    return QStringLiteral("<div width=\"100%\" align=\"left\">") +
           TKQGoUtils::get_HtmlSystemInfoClipStr(l.MSG_GMAPRECPRE, blue, false) +
           TKQGoUtils::get_HtmlSystemInfoClipStr(QStringLiteral("&nbsp;") + KQHtmlEscape(user->user_nickname) +
                                                     QStringLiteral("&nbsp;"),
                                                 QStringLiteral("#800000"), true) +
           TKQGoUtils::get_HtmlSystemInfoClipStr(l.MSG_GMAPRECAFT, blue, false) + QStringLiteral("</div>");
}

QString TKQChatTexts::get_GMApplyWebStr(const QString& userid) const
{
    // Only the hall's list is searched here, not the own record as in sender(); a user missing
    // there gives an empty string.
    return get_GMApplyWebStr(m_users.findUser(userid));
}

QString TKQChatTexts::get_SysTipsWordCivility()
{
    const TKQGOLangDic& l = KQLang();
    return TKQGoUtils::get_HtmlSystemTipsString(l.CAP_SYSTIPSHEAD, l.CAP_SYSWORDCIVILITYPLS);
}

QStringList TKQChatTexts::get_SysChsRmOpeInfos()
{
    const TKQGOLangDic& l = KQLang();
    const QString gap = QStringLiteral("&nbsp;&nbsp;");
    const auto pic = [](const char* file, bool noborder) {
        return TKQGoUtils::get_HtmlOnlyIMGString(facesFileUrl(QString::fromLatin1(file)), noborder);
    };
    const auto tip = [&](const QString& text) { return TKQGoUtils::get_HtmlSystemTipsString(l.CAP_SYSTIPSHEAD, text); };
    return {tip(l.MSG_SHTBDRU + gap + pic("bt_max.png", true) + gap + l.MSG_SHTORMAXFSN),
            tip(l.MSG_SHTBDRD + gap + pic("bt_cod.png", false) + gap + l.MSG_SHTORSHOWCOD),
            tip(l.MSG_SHTBDRD + gap + pic("bt_stp.png", false) + gap + pic("bt_htp.png", false) + gap +
                l.MSG_SHTORSHOWTPANEL)};
}

qint32 TKQChatTexts::preMsg_TrsToCmd(int group, int entry)
{
    // Group 3, entry 2 gives 20302. The range is not checked here but in preMsg_TrsCmdToStr.
    return 20000 + 100 * group + entry;
}

QString TKQChatTexts::preMsg_TrsCmdToStr(qint32 code)
{
    if (code < FirstPresetCode)
        return QString();
    const int group = (code - 20000) / 100;
    const int entry = (code - 20000) % 100;
    // The first test alone is not enough: 20007 passes it but splits into group 0, and 20107 into
    // group 1, entry 7. Both numbers count from 1 and index the phrase table directly, so this
    // check also keeps the access within the known groups and entries.
    if (group < 1 || group > PresetGroups || entry < 1 || entry > PresetEntries)
        return QString();
    return KQLang().CHAT_PRMSG[group][entry];
}
