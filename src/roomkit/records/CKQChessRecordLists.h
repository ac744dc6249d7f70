#pragma once
// The server record list and a user's record list of a chess game, over the game's
// record rows R = TKQChessRecordRowsOf<G>, G a constant KQChessRecordGame of the game: its
// list entries, its record, the captions of its first side and of the game, the lists'
// names and a player's level as the lists show it.
#include "resources/CKQGOLangDic.h"
#include "roomkit/host/CKQRoomHost.h"
#include "roomkit/records/CKQServerRecordsDlg.h"
#include "roomkit/records/CKQUserRecordsDlg.h"

#include <type_traits>

// A stored game as both games' lists show it: the side that moves first (red, white),
// black, the game type and the result.
struct KQChessStoredGame
{
    QString id, date, firstNick;
    qint32 firstLevel = 0;
    QString blackId, blackNick;
    qint32 blackLevel = 0;
    qint32 gameType = 0;
    QString result;
};

// The object names of a game's record lists (the user's, the server's) and of the server
// list's search text.
struct KQChessRecordListNames
{
    const char* userList;
    const char* serverList;
    const char* searchEdit;
};

// What a user's record list asks of the main window.
class IKQChessUserRecordRequests
{
public:
    virtual ~IKQChessUserRecordRequests() = default;
    virtual void dts_AppUserQPList(const QString& usid, const QString& usnick, qint32 pgidx) = 0;
    virtual void dts_AppUserQPInfo(const QString& qpid) = 0;
};

// What a game's record lists take from it. S is the list entry of a stored game, R that of
// a relayed game or broadcast; the two games' entries hold the same fields in the same
// order, and the rows read them by place. Rec is the game's record (the texts of a game
// type and of a result, and the result for black).
template <class S, class R, class Rec>
struct KQChessRecordGame
{
    using Stored = S;
    using Relayed = R;
    using Record = Rec;
    QString TKQGOLangDic::*firstSide; // the column of the side that moves first
    QString TKQGOLangDic::*gameName;  // the server list's caption
    KQChessRecordListNames names;
    QString (*levelText)(int level);
};

// The rows of a game's record lists, without a window.
template <const auto& G>
struct TKQChessRecordRowsOf
{
    using Game = std::remove_cvref_t<decltype(G)>;
    using Stored = typename Game::Stored;
    using Relayed = typename Game::Relayed;
    using Record = typename Game::Record;
    static constexpr const KQChessRecordListNames& Names = G.names;

    // A stored game's fields: id, date, the first side's user id (unused), nick and level,
    // black's user id, nick and level, the game type, the result.
    static KQChessStoredGame stored(const Stored& s)
    {
        const auto& [id, date, firstId, firstNick, firstLevel, blackId, blackNick, blackLevel, gameType, result] = s;
        return {id, date, firstNick, firstLevel, blackId, blackNick, blackLevel, gameType, result};
    }
    // A relayed game's columns: id, date, game name, the first side, its level, black, its
    // level, result (its diagram count is not shown).
    static QStringList relayedTexts(const Relayed& r)
    {
        const auto& [id, date, gameName, firstName, firstLevel, blackName, blackLevel, result, diagrams] = r;
        return {id, date, gameName, firstName, firstLevel, blackName, blackLevel, result};
    }
    static QString id(const Stored& s) { return stored(s).id; }
    // The texts of the columns after the empty first one: id, date, the first side, its
    // level, black, black's level, game type, result.
    static QStringList texts(const Stored& s)
    {
        const KQChessStoredGame g = stored(s);
        return {g.id,
                g.date,
                g.firstNick,
                G.levelText(g.firstLevel),
                g.blackNick,
                G.levelText(g.blackLevel),
                Record::get_GMTypeString(g.gameType),
                Record::get_GameOverString(g.result)};
    }
    // The outcome for usid: 1 usid won, 3 a draw, 2 otherwise (and for no user).
    static int outcome(const QString& usid, const Stored& s)
    {
        const KQChessStoredGame g = stored(s);
        return KQUserRecordRows::outcome(usid, g.blackId, Record::get_GMBKResultInteger(g.result));
    }
    // The outcome of a row of the server list for the user whose rows they are: with no
    // user (a search of every game) black's outcome.
    static int listOutcome(const QString& usid, const Stored& s)
    {
        return usid.isEmpty() ? Record::get_GMBKResultInteger(stored(s).result) : outcome(usid, s);
    }
    // The column captions of the stored lists (after the empty first one), and of the
    // relayed-game and broadcast lists.
    static QStringList storedHeads(const TKQGOLangDic& L)
    {
        const QString& first = L.*G.firstSide;
        return {L.CAP_SGFID,  L.CAP_SGFDATE, first,         L.USER_LEVEL,
                L.GAME_BLACK, L.USER_LEVEL,  L.CAP_SGFTYPE, L.CAP_SGFRESULT};
    }
    static QStringList relayedHeads(const TKQGOLangDic& L)
    {
        const QString& first = L.*G.firstSide;
        return {L.CAP_SGFID,  L.CAP_SGFDATE, L.VRGM_NAME,  first,
                L.USER_LEVEL, L.GAME_BLACK,  L.USER_LEVEL, L.CAP_SGFRESULT};
    }
    // The server list's caption, columns and search field.
    static TKQServerRecordsDlg::Texts serverTexts(const TKQGOLangDic& L)
    {
        return {QStringLiteral("  \u25c6  ") + L.*G.gameName + QStringLiteral("  \u25c6    ") + L.CAP_SRVSGF,
                storedHeads(L), relayedHeads(L), QLatin1String(Names.searchEdit)};
    }
};

template <class R>
class TKQChessServerRecordsDlg : public TKQServerRecordsDlg
{
public:
    // The rows of a page of stored records, and of relayed games or broadcasts.
    using StoredRows = QList<typename R::Stored>;
    using RelayedRows = QList<typename R::Relayed>;

    TKQChessServerRecordsDlg(TKQRoomHost* host, IKQServerRecordRequests* requests, QWidget* parent = nullptr)
        : TKQServerRecordsDlg(host, requests, R::serverTexts(host->LANG_DIC()), parent)
    {
        setObjectName(QLatin1String(R::Names.serverList));
    }

    // A page of stored records of usid: the own list when usid is the own user, else the
    // search list (whose tab is then shown and chosen).
    void add_SgfListInfo(const QString& usid, const StoredRows& sgflist)
    {
        const QString owner = usid == ownId() ? usid : ownerOf(KQServerRecords::Search);
        QList<Row> rows;
        for (const typename R::Stored& info : sgflist)
            rows.append({R::id(info), R::texts(info), KQUserRecordRows::colour(R::listOutcome(owner, info))});
        add_StoredPage(usid, rows);
    }
    void add_VRGmQPListInfo(const RelayedRows& sgflist)
    {
        add_RelayedPage(KQServerRecords::Relayed, relayedRows(sgflist));
    }
    void add_BocQPListInfo(const RelayedRows& sgflist)
    {
        add_RelayedPage(KQServerRecords::Broadcast, relayedRows(sgflist));
    }

private:
    static QList<Row> relayedRows(const RelayedRows& sgflist)
    {
        QList<Row> rows;
        for (const typename R::Relayed& info : sgflist) {
            const QStringList texts = R::relayedTexts(info);
            rows.append({texts.first(), texts, PlainText});
        }
        return rows;
    }
};

template <class R>
class TKQChessUserRecordsDlg : public TKQUserRecordsDlg
{
public:
    TKQChessUserRecordsDlg(TKQRoomHost* host, IKQChessUserRecordRequests* requests, QWidget* parent = nullptr)
        : TKQUserRecordsDlg(host, QLatin1String(R::Names.userList), R::storedHeads(host->LANG_DIC()), parent)
        , m_requests(requests)
    {}

    // A page arrived: a first page replaces the rows; a short or empty page ends paging.
    void add_SgfListInToLv(const QList<typename R::Stored>& sgflist)
    {
        QList<Row> rows;
        for (const typename R::Stored& info : sgflist)
            rows.append({R::id(info), R::texts(info), KQUserRecordRows::colour(R::outcome(get_UserID(), info))});
        add_Rows(rows);
    }

protected:
    void askPage(const QString& usid, const QString& usnick, qint32 pgidx) override
    {
        m_requests->dts_AppUserQPList(usid, usnick, pgidx);
    }
    void askRecord(const QString& qpid) override { m_requests->dts_AppUserQPInfo(qpid); }

private:
    IKQChessUserRecordRequests* m_requests;
};
