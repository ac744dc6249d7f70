#pragma once
// Chat lines of the hall, the rooms and the user groups. A received text is escaped,
// its face codes ("///" and four digits) become pictures of the program's faces folder,
// and the sender's nickname, icon and level are looked up for the line. A preset phrase
// travels as its code 20000 + 100 * group + entry (groups 1-8, entries 1-6) and is
// shown as a command line with the phrase of the language dictionary. A sender who is
// not in the hall's lists shows under his user id.
#include <QString>
#include <QStringList>

class TKQGoUserInfo;

// Where the senders of chat lines are found.
class IKQChatUsers
{
public:
    virtual ~IKQChatUsers() = default;
    // The own user's record.
    virtual const TKQGoUserInfo& ownUser() const = 0;
    // A user of the hall's list of all users, or none.
    virtual const TKQGoUserInfo* findUser(const QString& userid) const = 0;
};

class TKQChatTexts
{
public:
    // The first preset code; lower codes show nothing.
    static constexpr qint32 FirstPresetCode = 20001;
    static constexpr int PresetGroups = 8;
    static constexpr int PresetEntries = 6;

    explicit TKQChatTexts(const IKQChatUsers& users) : m_users(users) {}

    // The text with every face code whose picture exists replaced by its image tag;
    // a code without a picture is dropped, a marker not followed by four digits stays.
    static QString parse_RecChatMsg(const QString& text);
    // Escaped (line feeds kept as "<br>") and with its faces.
    static QString chatHtml(const QString& text);

    // A plain line without sender, of a text or of a preset phrase.
    static QString get_ShowChatMsg(const QString& msg);
    static QString get_ShowChatMsg(qint32 msgid);
    // A room line with the sender's icon and level for the chess type (0 Go, 1 Chinese
    // chess, 2 chess).
    QString get_ShowChatMsg_New(const QString& userid, const QString& msg, qint32 chesstype) const;
    QString get_ShowChatMsg_New(const QString& userid, qint32 msgid, qint32 chesstype) const;
    // The room line of a preset phrase given as its text (empty for an empty phrase).
    QString get_ShowPhraseLine(const QString& userid, const QString& phrase, qint32 chesstype) const;
    // A hall line: the room line with the Go level.
    QString get_ShowChatMsg_Hall(const QString& userid, const QString& msg) const;
    QString get_ShowChatMsg_Hall(const QString& userid, qint32 msgid) const;
    // A group chat line.
    QString get_ShowChatMsg_Group(const QString& userid, const QString& msg) const;
    QString get_ShowChatMsg_Group(const QString& userid, qint32 msgid) const;

    // The line announcing a game request to the user; empty for an unknown user.
    static QString get_GMApplyWebStr(const TKQGoUserInfo* user);
    QString get_GMApplyWebStr(const QString& userid) const;

    // A user's level in the chess type (0 Go "9K", 1 Chinese chess, 2 chess) in brackets,
    // the sender's mark of every chat line (empty when he has none).
    static QString userLevelTag(const TKQGoUserInfo& user, qint32 chesstype);

    // The system tip asking for civil words, and the three room operation tips.
    static QString get_SysTipsWordCivility();
    static QStringList get_SysChsRmOpeInfos();

    // Preset codes and their phrases (empty for codes below FirstPresetCode or outside
    // the groups and entries).
    static qint32 preMsg_TrsToCmd(int group, int entry);
    static QString preMsg_TrsCmdToStr(qint32 code);

    // The image tag of a sender's icon: the manager and contest-manager icons, or a group
    // logo for list icons from 400 on; empty when he has none.
    static QString senderIconTag(const TKQGoUserInfo& user);

    // The picture of a file of the faces folder, as an address a pane can load.
    static QString facesFileUrl(const QString& file);

private:
    // The sender's record: the own one, one of the hall, or none.
    const TKQGoUserInfo* sender(const QString& userid) const;
    // The sender's nickname, or his id when he has none here.
    QString nickOf(const QString& userid) const;
    // A room or hall line of an escaped text; iscmd marks a preset phrase.
    QString userLine(const QString& userid, const QString& html, bool iscmd, qint32 chesstype) const;

    const IKQChatUsers& m_users;
};
