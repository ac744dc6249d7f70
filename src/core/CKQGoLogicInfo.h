#pragma once
// Plain records that carry Go game information between the wire, the rooms and the
// record dialogs, and the variations that broadcast rooms keep per move.
// The records are header-only so that lower folders can use them without this library.

#include "core/CKQGoStone.h"
#include <QChar>
#include <QList>
#include <QString>
#include <map>
#include <memory>
#include <vector>

// One label on the board.
struct Stone_Mark
{
    qint32 x = 0;        // column
    qint32 y = 0;        // row
    QChar adchr;         // the label text (one character)
    qint32 imgindex = 0; // image number used by the rooms; not written to records

    bool operator==(const Stone_Mark&) const = default;
};

// The information of one Go game.
struct KQGO_GAMEINFO
{
    QString bk_id, bk_name, bk_faceid, bk_level; // black: user id, nick, face id, level
    QString wt_id, wt_name, wt_faceid, wt_level; // white: the same
    QString gm_name;                             // the game's name
    qint32 gm_type = 0;                          // game type code
    qint32 gm_rule = 0;                          // 1 Chinese, 2 Japanese
    qint32 gm_lmttm = 0;                         // basic time in seconds
    qint32 gm_lmtsec = 0;                        // byo-yomi seconds
    qint32 gm_lmtsecct = 0;                      // byo-yomi count
    QString gm_bkyet;                            // compensation
    qint32 gm_road = 0;                          // board size
    qint32 gm_hdcap = 0;                         // handicap stones
    bool gm_canRegret = false;                   // undo allowed
    bool gm_canCalByCmp = false;                 // counting by the program allowed
    QString gm_otherinfo;                        // further information
    QString gm_result;                           // the result

    bool operator==(const KQGO_GAMEINFO&) const = default;
};

// One variation in a list.
struct KQGO_VARYINFO
{
    QString vary_id;
    QString vary_text;
};

// One game record of a list kept by the server.
struct KQGoSGF_Info
{
    QString sgf_id;
    QString sgf_dt; // date
    QString sgf_wtuserid;
    QString sgf_wtnick;
    qint32 sgf_wtlevel = 0;
    QString sgf_bkuserid;
    QString sgf_bknick;
    qint32 sgf_bklevel = 0;
    qint32 sgf_gmtype = 0; // game type
    qint32 sgf_gmmode = 0; // handicap mode
    QString sgf_result;
    qint32 sgf_count = 0; // number of moves
    qint32 sgf_gmrule = 0;
};

// One entry of a list of virtual-game or broadcast records.
struct KQGoVRGmQPList_Info
{
    QString sgf_id, sgf_dt, sgf_gmname, sgf_wtname, sgf_wtlevel, sgf_bkname, sgf_bklevel, sgf_result;
    qint32 sgf_count = 0;    // number of moves
    qint32 sgf_dgmcount = 0; // number of diagrams
};

// Copies every field of source into target.
inline void copy_GameInfo(const KQGO_GAMEINFO& source, KQGO_GAMEINFO& target)
{
    target = source;
}

// One side line shown at one move of the main line.
class TKQGoVaryObj
{
public:
    qint32 stone_index = 0;        // main-line move at which it is shown
    QString vary_textinfo;         // its text
    QList<TKQGoStone> vary_stlist; // its stones in order (copies)
    QList<Stone_Mark> vary_mklist; // its labels (copies)

    TKQGoVaryObj() = default;
    TKQGoVaryObj(qint32 stindex, const QString& stinfo, const QList<TKQGoStone>* strecd,
                 const QList<Stone_Mark>* mkrecd);

    // Sets index and text and copies the given stones and labels (either list may be missing).
    void set_VaryObj(qint32 stindex, const QString& stinfo, const QList<TKQGoStone>* strecd,
                     const QList<Stone_Mark>* mkrecd);
    // Empties both lists.
    void clear_Objs();
};

// All variations of a game, by move number, in order of arrival at each move.
class TKQGoVaryListMng
{
public:
    using VaryList = std::vector<std::unique_ptr<TKQGoVaryObj>>;

    std::map<qint32, VaryList> VaryObj_ListMap;

    // The variations at that move, or nullptr; the list stays owned by the manager.
    const VaryList* get_varyobj(qint32 stidx) const;
    // Appends the object to the list of its move and takes it over; 0 when none is given.
    qint32 add_varyobj(std::unique_ptr<TKQGoVaryObj> newobj);
    // Frees every variation and list.
    void delete_allvaryobj();
};
