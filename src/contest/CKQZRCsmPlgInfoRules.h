#pragma once
// The information dialog of a staged contest without its window: which controls are
// shown and enabled for a record and a user, what the ready buttons do, the texts of
// the fields, and the report of a registration of users by the organiser. The
// management controls are shown to contest managers only; the server checks the right
// again before it acts.
#include <QString>
#include <QStringList>

struct TKQZRCsmCntClrInfo;
struct TKQZRContestInfo;

class TKQZRCsmPlgInfoRules
{
public:
    TKQZRCsmPlgInfoRules() = delete;

    // Who looks at the dialog.
    struct TUser
    {
        bool contestManager = false; // may run contests (user-type flag 6)
        bool roomManager = false;    // manages contest rooms (flag 5 or 6): never ready
        bool inOwnGame = false;      // in a game of this contest now
    };
    struct TView
    {
        bool mngVisible = false; // management button, room deletion, select-all
        bool rgsEnabled = false;
        bool readyEnabled = false;
        bool readyCancels = false; // captioned "GAME_CTGMCNL"
        qint32 ownStatus = 0;      // the own status after the check (3 while in a game)
        bool startEnabled = false, stopEnabled = false, endEnabled = false;
        bool preDelEnabled = false, userRgsEnabled = false, destroyEnabled = false;
        bool limitDetails = false;   // the limit's details button
        bool fullScreenNote = false; // chess with full-screen games
        int page = 1;                // 3 (registrants) in play, else 1
        QString limitText, drawText, title;
        QString stepLabel, sndLabel; // captions of the two time fields
        QString stepText, sndText, allText;
    };
    // canRegister: the record's own registration check (can_RgsCsmCt).
    static TView view(const TKQZRCsmCntClrInfo& rec, const TKQZRContestInfo* base, const TUser& user, bool canRegister);

    // A ready button was pressed.
    enum TReady { NothingDisable, SendReady, SendNotReady };
    static TReady ready(qint32 ownStatus, bool roomManager);

    // The memo after a registration by the organiser: empty when no nickname was
    // handled.
    static QStringList userRgsReport(qint32 code, const QString& errtext, const QStringList& done,
                                     const QStringList& failed);
    // The trimmed non-empty lines of the nickname memo.
    static QStringList nicknames(const QString& memo);
};
