#pragma once
// The pairing table of a custom contest as its organiser builds it, without widgets:
// per group the registrants not yet placed (the pool) and the table rows being
// filled, the selection and its marker, placing and taking back, what OK sends, and
// whether the table may only be viewed. One model serves the four contest types that
// have a pairing table:
//   12 personal two-side: groups A and B, rows of a red and a blue seat;
//   13 group two-side:    groups A and B, one board per row, locked players stay;
//   14 group relay:       two to four teams, one place per row, who played apart;
//   15 multi-round:       one pool, rows of a red and a blue seat.
// The table works on its own copy of the record, taken at opening.
#include "contest/CKQZRContestInfo.h"
#include "contest/CKQZRCsmExport.h"
#include "core/CDbListStrPkg.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>

class TKQZRContestDftRuleObj;

class TKQZRCsmSeatTable
{
public:
    struct TSeat
    {
        QString nick; // empty: free
        qint32 icon = -1;
        const TKQZRCsmCntUserInfo* user = nullptr; // group two-side boards carry their registrant
        bool taken() const { return !nick.isEmpty(); }
    };
    struct TRow
    {
        TSeat seat[2];
        bool locked = false; // a group two-side board whose player played or cannot be reset
    };
    struct TGroup
    {
        QString caption;
        bool shown = true;
        QList<const TKQZRCsmCntUserInfo*> pool; // not yet placed; a null entry is a row without registrant
        QList<TRow> played;                     // group relay: members who played, read-only
        QList<TRow> rows;                       // the editable table
        int poolSel = -1, poolMark = -1, rowSel = -1, rowMark = -1;
        // Nickname (group two-side: user id of the locked) -> registrant.
        QMap<QString, const TKQZRCsmCntUserInfo*> dict;
        // The number of row i: first + i.
        int firstNumber() const { return int(played.size()) + 1; }
    };

    // What OK does.
    struct TOk
    {
        enum TKind {
            Cancel, // close without sending
            Stay,   // message, the dialog stays open
            Send,   // the dialog sends the columns (mark 1) and closes with OK
            Done    // group relay: close with OK, the console sends the columns
        } kind = Cancel;
        QString message;
        QList<TDbListStrPkg> columns;
    };

    TKQZRCsmSeatTable() = default;
    // Opens the table of rec's type (12 to 15; any other leaves no groups, and OK
    // cancels). rule: the service's contest rules (none: the built-in ones); relayRandom:
    // the base record's order mode of group relays.
    static TKQZRCsmSeatTable open(const TKQZRCsmCntClrInfo* rec, const TKQZRContestDftRuleObj* rule = nullptr,
                                  bool relayRandom = false);

    qint32 type() const { return m_type; }
    bool valid() const { return m_rec != nullptr && !m_groups.isEmpty(); }
    const QString& cntid() const { return m_cntid; }
    // Editing allowed (types 12 and 15 decide it; 13 is told; 14 always).
    bool editable() const { return m_editable; }
    // The console's view-only form of group two-side contests: selections cleared.
    void setOnlyView();
    // Two seats per row (types 12 and 15).
    bool twoSeats() const { return m_type == 12 || m_type == 15; }
    const QList<TGroup>& groups() const { return m_groups; }
    const TGroup& group(int g) const { return m_groups.at(g); }
    int groupCount() const { return int(m_groups.size()); }
    // Texts of the window.
    const QString& title() const { return m_title; }
    // The hints under the lists, the first one stressed (shown only while editing, except
    // the group two-side contest's first).
    const QStringList& notes() const { return m_notes; }
    const QString& orderNote() const { return m_orderNote; } // relays of three or four teams

    // ---- selection (row -1: deselected) ----
    void selectPool(int g, int row);
    void selectRow(int g, int row);

    // ---- buttons ----
    // ">>" onto seat (0 red or the only seat, 1 blue) and "<<" from it. Types 12, 13
    // and 14 have one pair per group (seat 0).
    bool canPlace(int g, int seat = 0) const;
    bool canTakeBack(int g, int seat = 0) const;
    // Seat states of the selected row: 0 none, 1 red, 2 blue, 3 both.
    int placeState(int g) const;
    int takeState(int g, bool dblClick) const;

    // ---- moves; false when nothing changed ----
    // seat -1: the button of a one-pair type, or a double-click (the seat the state
    // gives).
    bool place(int g, int seat = -1);
    bool takeBack(int g, int seat = -1, bool dblClick = false);

    // ---- OK ----
    TOk ok() const;

    // ---- export of the table ----
    bool hasDataToExport() const;
    TKQZRCsmTxtExport exportText() const;
    TKQZRCsmXlsExport exportSheet() const;
    // The whole export: data, file (offered in folder), replacement, write, outcome.
    bool runExport(bool sheet, const QString& folder, const TKQZRCsmExport::TAsk& ask) const;

private:
    // The parts every type shares: record, id, mode, title, hint, registrants by id.
    static TKQZRCsmSeatTable start(const TKQZRCsmCntClrInfo& rec, qint32 type, bool editable);
    static TKQZRCsmSeatTable openPdb(const TKQZRCsmCntClrInfo& rec);
    static TKQZRCsmSeatTable openGdb(const TKQZRCsmCntClrInfo& rec);
    static TKQZRCsmSeatTable openGpg(const TKQZRCsmCntClrInfo& rec, const TKQZRContestDftRuleObj& rule,
                                     bool relayRandom);
    static TKQZRCsmSeatTable openPrt(const TKQZRCsmCntClrInfo& rec);
    TSeat seatOf(const TGroup& grp, const TKQZRCsmCntUserInfo* u) const;
    QString idOf(const TGroup& grp, const QString& nick) const;
    // The registrant a freed seat gives back to the pool; none when not found.
    const TKQZRCsmCntUserInfo* backOf(const TGroup& grp, const TSeat& s) const;
    bool lockedBoard(const TGroup& grp, const TRow& r) const;
    void afterPlace(int g, int poolPos);
    // Nicknames per group in table order, shorter than two characters skipped.
    QList<QStringList> orderNicks() const;

    qint32 m_type = 0;
    std::shared_ptr<const TKQZRCsmCntClrInfo> m_own; // the record as opened; rows point into it
    const TKQZRCsmCntClrInfo* m_rec = nullptr;
    QString m_cntid, m_title, m_orderNote;
    QStringList m_notes;
    bool m_editable = false;
    QList<TGroup> m_groups;
    QMap<QString, const TKQZRCsmCntUserInfo*> m_byId;
};
