#include "shell/rules/CKQGameFlowRules.h"

#include "core/CKQGOGameRuleInfo.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"
#include "core/CKQTextJoin.h"
#include "core/CKQTextSafety.h"
#include "resources/CKQGOLangDic.h"

namespace KQGameFlow {

int answerBeforeAsking(const TRequestState& s)
{
    if (!s.invitesOn)
        return Refused;
    if (s.askerBlocked)
        return NoAnswer;
    if (s.busy)
        return Busy;
    if (!s.askerKnown)
        return Silent;
    if (!s.roomFreeToAccept)
        return RoomsFull;
    return AskUser;
}

int answerOfInvitation(int modalResult)
{
    switch (modalResult) {
    case 1:
        return Accepted;
    case 2:
        return Refused;
    default:
        return NoAnswer;
    }
}

QString answerText(const TKQGOLangDic& lang, int code)
{
    switch (code) {
    case Accepted:
        return lang.MSG_GAMEAPPLYOK;
    case Refused:
        return lang.MSG_GAMEAPPLYREFUSE;
    case NoAnswer:
        return lang.MSG_GAMEAPPLYOVERTIME;
    case RoomsFull:
        return lang.MSG_OTHERROOMOVERFLOW;
    case Busy:
        return lang.MSG_USERBEENAPPING;
    default:
        return QString();
    }
}

QString answerNotice(const TKQGOLangDic& lang, const QString& nick, int code)
{
    return KQJoin::about(nick, answerText(lang, code));
}

QString invitationText(const TKQGOLangDic& lang, const TKQGoUserInfo& asker)
{
    return invitationText(lang, asker.user_nickname, TKQGoUserInfo::getUserLevelString(asker.user_level),
                          asker.user_wins, asker.user_fails);
}

QString invitationText(const TKQGOLangDic& lang, const QString& nick, const QString& level, qint32 wins, qint32 fails)
{
    // "alice (9K, Wins: 12, Losses: 8) invites you to a game.": each count after its word,
    // which reads the same for one game as for many.
    const auto count = [](const QString& word, qint32 n) {
        return word.trimmed() + QStringLiteral(": ") + QString::number(n);
    };
    return KQJoin::words(
        {KQJoin::aside(nick, QStringList{level, count(lang.USER_WINCT, wins), count(lang.USER_FAILCT, fails)}.join(
                                 QStringLiteral(", "))),
         lang.MSG_GAMEAPPLY});
}

QString requestUserText(const TKQGoUserInfo& user)
{
    return user.user_nickname + QLatin1Char('(') + TKQGoUserInfo::getUserLevelString(user.user_level) +
           QLatin1Char(')');
}

QString roomsFullText(const TKQGOLangDic& lang, const QString& askerNick)
{
    QString t = lang.MSG_CNTACPAPPRMOVFW;
    return t.replace(QStringLiteral("%1%"), QString::number(MaxRoomTabs)).replace(QStringLiteral("%2%"), askerNick);
}

QString requestReceivedNotice(const QString& notice, const QString& askerNick)
{
    QString t = KQHtmlEscape(notice);
    return TKQGoUtils::get_HtmlSystemInfoString(t.replace(QStringLiteral("%1%"), KQHtmlEscape(askerNick)),
                                                QStringLiteral("#b10006"));
}

QString userCommandNotice(const TKQGOLangDic& lang, const QString& command, const QString& nick, const QString& userid)
{
    QString t;
    if (command == QLatin1String("ps_01"))
        t = lang.MSG_USPS_NOTSDMSG;
    else if (command == QLatin1String("ps_02"))
        t = lang.MSG_USPS_NOTRCMSG;
    else if (command == QLatin1String("ps_03"))
        t = lang.MSG_USPS_NOTSDGMAPP;
    else if (command == QLatin1String("ps_04"))
        t = lang.MSG_USPS_NOTRCGMAPP;
    else
        return QString();
    return t.replace(QStringLiteral("%1%"), nick + QStringLiteral(" ( ") + userid + QStringLiteral(" )"));
}

QStringList proposalTexts(qint32 roomid, const TKQGOGameRuleInfo& r)
{
    QStringList t{QString::number(roomid)};
    for (qint32 v :
         {r.time_base, r.time_sec, r.time_count, r.game_type, r.game_rule, r.game_road, r.yield_count, r.regt_count})
        t << QString::number(v);
    t << QString::fromLatin1(r.orbit_judge ? "1" : "0") << QString::number(r.white_yield)
      << QString::number(r.stone_col);
    return t;
}

QStringList changeTexts(qint32 roomid, const TKQGOGameRuleInfo& rule)
{
    return proposalTexts(roomid, rule) << QStringLiteral("2");
}

QStringList agreeTexts(qint32 roomid)
{
    return {QStringLiteral("0"), QString::number(roomid)};
}

QStringList giveUpTexts(qint32 roomid)
{
    return {QStringLiteral("1"), QString::number(roomid)};
}

void markForcedColour(TKQGOGameRuleInfo& rule, int forcedColour)
{
    if (rule.game_type == 1)
        rule.yield_count = forcedColour == 1 || forcedColour == 2 ? 1 : 0;
}

int drawnColour(int random01)
{
    return random01 == 1 ? 2 : 1;
}

bool canOpenNewRoom(int pages, bool manager)
{
    return manager || canOpenToAccept(pages);
}

bool canOpenToAccept(int pages)
{
    return pages < MaxPages;
}

QString roomLimitText(const TKQGOLangDic& lang)
{
    QString t = lang.MSG_CNTNRMOVFW;
    return t.replace(QStringLiteral("%1%"), QString::number(MaxRoomTabs));
}

Entry entryBeforeLimit(const TEntryState& s)
{
    if (s.forbidden)
        return Entry::Forbidden;
    if (s.alreadyOpen)
        return Entry::Activate;
    if (!s.known)
        return Entry::Ignore;
    if (s.hallType == TKQGoRoomInfo::Type::Virtual) {
        if (!s.manyRooms)
            return Entry::Ignore;
        if (s.users > 0)
            return Entry::ManagedRoom;
    }
    if (s.hallType == TKQGoRoomInfo::Type::Lesson && s.haveVoiceRoom)
        return Entry::VoiceTaken;
    return Entry::CheckLimit;
}

TEntrySend entryAfterLimit(const TEntryState& s)
{
    TEntrySend out;
    out.askPassword = s.locked && (!s.manyRooms || (s.manager && s.hallType == TKQGoRoomInfo::Type::Virtual));
    out.openVoice = s.hallType == TKQGoRoomInfo::Type::Lesson; // a lesson room with voice
    return out;
}

QString forbiddenRoomText(const TKQGOLangDic& lang, qint32 roomid)
{
    return lang.USER_HALLRMCD + QLatin1Char(':') + QString::number(roomid) + QLatin1Char('>') + lang.MSG_TICKOFFRM_SHOW;
}

} // namespace KQGameFlow
