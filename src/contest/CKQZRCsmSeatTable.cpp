/*
 * Keeps a contest's seating as groups, each with boards (rows) and registrants still to be placed
 * (pool), and moves people between the two without widgets. open() copies the record and picks the
 * opener for contest types 12 to 15; afterwards the selected row and registrant decide what
 * place() and takeBack() act on. ok() turns the boards into columns of ids and says whether to
 * stay, send, finish or cancel, while the exports read the same boards. The type steers most
 * steps: a group's dict is keyed by nickname, except in type 13, where it is keyed by id and holds
 * only those who have played.
 */
#include "contest/CKQZRCsmSeatTable.h"

#include "contest/CKQZRContestDftRuleObj.h"
#include "contest/CKQZRContestOBJ.h"

namespace {

const QString kFrameOpen = QStringLiteral(" 『 ");
const QString kFrameClose = QStringLiteral(" 』");

// A free place in the list exports.
QString noneText()
{
    return QStringLiteral("【") + kqCntText("CAP_MSIMGNONE") + QStringLiteral("】");
}

// Rounds up so that an odd registrant gets a board too: 5 registrants give (5 + 1) / 2 = 3 boards
// with one seat left free, 4 give 2, none give 0.
int half(qsizetype n)
{
    return int((n + 1) / 2);
}

// Null entries are skipped. If two registrants share a nickname, the later one replaces the
// earlier.
QMap<QString, const TKQZRCsmCntUserInfo*> byNick(const QList<const TKQZRCsmCntUserInfo*>& users)
{
    QMap<QString, const TKQZRCsmCntUserInfo*> m;
    for (const TKQZRCsmCntUserInfo* u : users)
        if (u)
            m.insert(u->csmctuser_nick, u);
    return m;
}

QList<TKQZRCsmSeatTable::TRow> freeRows(int n)
{
    return QList<TKQZRCsmSeatTable::TRow>(qMax(0, n));
}

} // namespace

// ---- opening ----

TKQZRCsmSeatTable TKQZRCsmSeatTable::start(const TKQZRCsmCntClrInfo& rec, qint32 type, bool editable)
{
    TKQZRCsmSeatTable t;
    t.m_type = type;
    // A bare pointer, so the record must outlive the table. open() sees to this by passing its own
    // copy and storing that copy in m_own.
    t.m_rec = &rec;
    t.m_cntid = rec.zrcsmct_seqid;
    t.m_editable = editable;
    t.m_title = rec.zrcsmct_name + kFrameOpen + kqCntText("ZRGM_VT_MGCAP") + kFrameClose;
    t.m_notes = {kqCntText("ZRGM_VT_OPEHP")};
    // Covers the registrants of all groups; openGpg and openPrt use it to turn saved ids into
    // people.
    for (const TKQZRCsmCntUserInfo* u : rec.get_AllRgsUsLst())
        t.m_byId.insert(u->csmctuser_id, u);
    return t;
}

TKQZRCsmSeatTable TKQZRCsmSeatTable::open(const TKQZRCsmCntClrInfo* rec, const TKQZRContestDftRuleObj* rule,
                                          bool relayRandom)
{
    // No record, like an unlisted contest type further down, gives a default-constructed table.
    if (!rec)
        return TKQZRCsmSeatTable();
    // The table keeps its own copy: the model may replace the record (an answer, a
    // refresh) while the editor is open, and the rows point into the copy.
    const auto own = std::make_shared<const TKQZRCsmCntClrInfo>(*rec);
    // From here on rec is the copy, so the openers take their pointers from it and not from the
    // caller's record.
    rec = own.get();
    TKQZRCsmSeatTable t;
    switch (rec->zrcsmct_cttype) {
    case 12:
        t = openPdb(*rec);
        break;
    case 13:
        t = openGdb(*rec);
        break;
    case 14: {
        // Used when the caller passes no rule; being static, it is built once and reused.
        static const TKQZRContestDftRuleObj builtIn{QString()};
        t = openGpg(*rec, rule ? *rule : builtIn, relayRandom);
        break;
    }
    case 15:
        t = openPrt(*rec);
        break;
    default:
        return TKQZRCsmSeatTable();
    }
    // Must follow the switch: the opener's result replaces t as a whole and would wipe an m_own
    // set earlier. Ownership is shared, so a copy of the table keeps the record alive and its own
    // pointers valid.
    t.m_own = own;
    return t;
}

TKQZRCsmSeatTable TKQZRCsmSeatTable::openPdb(const TKQZRCsmCntClrInfo& rec)
{
    TKQZRCsmSeatTable t = start(rec, 12, rec.can_OpeVtbInfo());
    QList<const TKQZRCsmCntUserInfo*> us[2];
    rec.get_RgsUsLst(us[0], us[1]);
    t.m_groups.resize(2);
    for (int g = 0; g < 2; ++g) {
        t.m_groups[g].caption = kqCntFill("ZRGM_VT_VTCAP", {rec.zrcsmct_gpnmlist.value(g)});
        t.m_groups[g].dict = byNick(us[g]);
    }
    // With current or past pairings the boards are shown as they stand and the pools stay empty.
    // Otherwise everybody starts in the pool beside enough free boards.
    if (!rec.zrcsmct_nowvtlist.isEmpty() || !rec.zrcsmct_hisvtlist.isEmpty()) {
        QList<const TKQZRCntUsVsTableInfo*> set[2];
        rec.get_NowVtbSetList_Pdb(set[0], set[1]);
        for (int g = 0; g < 2; ++g) {
            // A pairing supplies nicknames and icons but no registrant pointer, so takeBack()
            // later finds the person by nickname through dict.
            for (const TKQZRCntUsVsTableInfo* e : set[g]) {
                TRow r;
                r.seat[0].nick = e->usvt_usnick_1;
                r.seat[1].nick = e->usvt_usnick_2;
                e->get_UserShowIconIdx(r.seat[0].icon, r.seat[1].icon);
                t.m_groups[g].rows << r;
            }
            t.selectRow(g, t.m_groups[g].rows.isEmpty() ? -1 : 0);
        }
        return t;
    }
    for (int g = 0; g < 2; ++g) {
        TGroup& grp = t.m_groups[g];
        grp.pool = us[g];
        grp.rows = freeRows(half(us[g].size()));
        t.selectRow(g, grp.rows.isEmpty() ? -1 : 0);
        t.selectPool(g, grp.pool.isEmpty() ? -1 : 0);
    }
    return t;
}

TKQZRCsmSeatTable TKQZRCsmSeatTable::openGdb(const TKQZRCsmCntClrInfo& rec)
{
    // Opened as editable without asking the record: here single boards are protected, through
    // their locked flag.
    TKQZRCsmSeatTable t = start(rec, 13, true);
    const QString a = rec.zrcsmct_gpnmlist.value(0), b = rec.zrcsmct_gpnmlist.value(1);
    t.m_title = kFrameOpen + rec.zrcsmct_name + kFrameClose + QStringLiteral(" ") + kqCntText("ZRGM_VT_MGCAP");
    t.m_notes = {kqCntFill("ZRGM_VT_NTAHP", {a, b}), kqCntText("ZRGM_VT_OPEHP")};
    QList<const TKQZRCsmCntUserInfo*> free[2], paired[2], played[2];
    rec.get_RgsUsLst_Gdb_Clr(free[0], free[1], paired[0], paired[1], played[0], played[1]);
    t.m_groups.resize(2);
    bool any = false;
    for (int g = 0; g < 2; ++g) {
        TGroup& grp = t.m_groups[g];
        grp.caption = kqCntFill("ZRGM_VT_VTCAP", {g == 0 ? a : b});
        // Keyed by id and limited to those who have played. The map marks the locked boards below
        // and separates old ids from new ones in ok().
        for (const TKQZRCsmCntUserInfo* u : played[g])
            grp.dict.insert(u->csmctuser_id, u);
        any = any || !paired[g].isEmpty() || !played[g].isEmpty();
    }
    // The saved order counts only when both sides have a list and somebody is paired or has
    // played. The size test also guards at(g) below.
    const bool set = rec.zrcsmct_usgmvtlist.size() >= 2 && any;
    for (int g = 0; g < 2; ++g) {
        TGroup& grp = t.m_groups[g];
        if (set) {
            for (const QString& id : rec.zrcsmct_usgmvtlist.at(g).str_list) {
                // The search runs on after a match, so an entry in paired wins over one in played.
                // An id found in neither gets no board.
                const TKQZRCsmCntUserInfo* u = nullptr;
                for (const TKQZRCsmCntUserInfo* c : played[g] + paired[g])
                    if (c->csmctuser_id == id)
                        u = c;
                if (!u)
                    continue;
                TRow r;
                r.seat[0] = t.seatOf(grp, u);
                r.locked = grp.dict.contains(id);
                grp.rows << r;
            }
        }
        // Free boards follow the saved ones and the first of them is selected: with 3 saved boards
        // and 2 free registrants there are 5 rows and row 3 is chosen. Without free registrants no
        // board is selected.
        const int firstFree = int(grp.rows.size());
        grp.pool = free[g];
        grp.rows += freeRows(int(free[g].size()));
        t.selectRow(g, firstFree < grp.rows.size() ? firstFree : -1);
        t.selectPool(g, grp.pool.isEmpty() ? -1 : 0);
    }
    return t;
}

TKQZRCsmSeatTable TKQZRCsmSeatTable::openGpg(const TKQZRCsmCntClrInfo& rec, const TKQZRContestDftRuleObj& rule,
                                             bool relayRandom)
{
    TKQZRCsmSeatTable t = start(rec, 14, true);
    t.m_notes.prepend(kqCntText("ZRGM_VT_GPMSG"));
    // Held to 2 to 4 teams: a record with 0 gives two, one with 9 gives four. All four groups
    // exist regardless; those from count on are just not shown.
    const int count = qBound(2, int(rec.zrcsmct_setcount), 4);
    if (count > 2)
        t.m_orderNote = rec.get_CsmGpg_OrderNoteShow(relayRandom);
    const bool set = rec.is_GrpBeSetVtOrder(rule);
    QList<const TKQZRCsmCntUserInfo*> us[4];
    rec.get_RgsUsLst(us[0], us[1], us[2], us[3]);
    QMap<QString, QString> gamed;
    if (set)
        rec.load_BeGamedUsMap(gamed);
    static const char* const teamKeys[] = {"ZRCSMCT_GPCHGGP_1", "ZRCSMCT_GPCHGGP_2", "ZRCSMCT_GPCHGGP_3",
                                           "ZRCSMCT_GPCHGGP_4"};
    t.m_groups.resize(4);
    for (int g = 0; g < 4; ++g) {
        TGroup& grp = t.m_groups[g];
        grp.shown = g < count;
        grp.caption = kqCntFill("ZRGM_VT_VTCAP",
                                {kqCntText(teamKeys[g]) + QStringLiteral(" : ") + rec.zrcsmct_gpnmlist.value(g)});
        grp.dict = byNick(us[g]);
        // Without a saved order pool and rows are equally long, so an emptied pool means that no
        // board is free. A hidden group can hold a pool as well, which ok() ignores.
        if (!set) {
            grp.pool = us[g];
            if (grp.shown)
                grp.rows = freeRows(int(grp.pool.size()));
        } else if (grp.shown && g < rec.zrcsmct_usgmvtlist.size()) {
            for (const QString& id : rec.zrcsmct_usgmvtlist.at(g).str_list) {
                TRow r;
                // Players found in gamed go to grp.played, which place() and takeBack() do not
                // touch, so they stay where they are. The others go to the movable rows, and an id
                // known to neither map is dropped.
                if (gamed.contains(id)) {
                    r.seat[0].nick = gamed.value(id);
                    r.seat[0].icon = t.seatOf(grp, grp.dict.value(r.seat[0].nick)).icon;
                    grp.played << r;
                } else if (const TKQZRCsmCntUserInfo* u = t.m_byId.value(id)) {
                    r.seat[0] = t.seatOf(grp, u);
                    grp.rows << r;
                }
            }
        }
        if (grp.shown) {
            t.selectRow(g, grp.rows.isEmpty() ? -1 : 0);
            t.selectPool(g, grp.pool.isEmpty() ? -1 : 0);
        }
    }
    return t;
}

TKQZRCsmSeatTable TKQZRCsmSeatTable::openPrt(const TKQZRCsmCntClrInfo& rec)
{
    TKQZRCsmSeatTable t = start(rec, 15, rec.can_OpeVtbInfo());
    const QList<const TKQZRCsmCntUserInfo*> all = rec.get_AllRgsUsLst();
    t.m_groups.resize(1);
    TGroup& grp = t.m_groups[0];
    grp.dict = byNick(all);
    // Once pairings exist, entry k of the two saved id lists forms board k. The loop runs to the
    // end of the longer list, and a seat whose id finds no registrant stays free. The pool is left
    // empty.
    if (!rec.zrcsmct_nowvtlist.isEmpty()) {
        if (rec.zrcsmct_usgmvtlist.size() >= 2) {
            const QStringList& red = rec.zrcsmct_usgmvtlist.at(0).str_list;
            const QStringList& blue = rec.zrcsmct_usgmvtlist.at(1).str_list;
            for (qsizetype k = 0; k < qMax(red.size(), blue.size()); ++k) {
                TRow r;
                for (int s = 0; s < 2; ++s)
                    if (const TKQZRCsmCntUserInfo* u = t.m_byId.value((s == 0 ? red : blue).value(k)))
                        r.seat[s].nick = u->csmctuser_nick;
                grp.rows << r;
            }
        }
        t.selectRow(0, grp.rows.isEmpty() ? -1 : 0);
        return t;
    }
    grp.pool = all;
    grp.rows = freeRows(half(all.size()));
    t.selectRow(0, grp.rows.isEmpty() ? -1 : 0);
    t.selectPool(0, grp.pool.isEmpty() ? -1 : 0);
    return t;
}

void TKQZRCsmSeatTable::setOnlyView()
{
    // Makes place() and takeBack() refuse. Call it after opening, since the openers set the
    // selections that are cleared here.
    m_editable = false;
    for (TGroup& grp : m_groups)
        grp.poolSel = grp.poolMark = grp.rowSel = grp.rowMark = -1;
}

TKQZRCsmSeatTable::TSeat TKQZRCsmSeatTable::seatOf(const TGroup&, const TKQZRCsmCntUserInfo* u) const
{
    // A null registrant yields a free seat. The user pointer set below is what type 13 later
    // relies on to identify the person.
    TSeat s;
    if (!u)
        return s;
    s.nick = u->csmctuser_nick;
    s.icon = m_type == 15 ? -1 : u->get_UserImgIdx();
    s.user = u;
    return s;
}

// Needs a dict keyed by nickname, so it does not fit type 13. A free seat and an unknown nickname
// both give an empty id.
QString TKQZRCsmSeatTable::idOf(const TGroup& grp, const QString& nick) const
{
    const TKQZRCsmCntUserInfo* u = nick.isEmpty() ? nullptr : grp.dict.value(nick);
    return u ? u->csmctuser_id : QString();
}

const TKQZRCsmCntUserInfo* TKQZRCsmSeatTable::backOf(const TGroup& grp, const TSeat& s) const
{
    // Type 13 uses the pointer kept in the seat, because its dict is keyed by id and lacks the
    // people who may still be moved. The other types go by nickname, since seats filled from saved
    // pairings carry no pointer.
    if (m_type == 13)
        return s.user;
    return s.taken() ? grp.dict.value(s.nick) : nullptr;
}

bool TKQZRCsmSeatTable::lockedBoard(const TGroup&, const TRow& r) const
{
    return m_type == 13 && r.locked;
}

// ---- selection ----

void TKQZRCsmSeatTable::selectPool(int g, int row)
{
    if (g < 0 || g >= m_groups.size())
        return;
    TGroup& grp = m_groups[g];
    // A row past the end counts as no selection, so a position that has become too large cannot be
    // used as an index later.
    if (row >= grp.pool.size())
        row = -1;
    grp.poolSel = grp.poolMark = row;
}

void TKQZRCsmSeatTable::selectRow(int g, int row)
{
    if (g < 0 || g >= m_groups.size())
        return;
    TGroup& grp = m_groups[g];
    // Passing -1 or a row past the end clears the board selection and leaves the pool's selection
    // as it is.
    if (row >= grp.rows.size())
        row = -1;
    grp.rowSel = grp.rowMark = row;
    // The registrant side follows: the selected registrant, else the first. The marked
    // registrant is always the one ">>" moves.
    if (row >= 0 && (m_type != 15 || m_editable))
        selectPool(g, grp.poolSel >= 0 ? grp.poolSel : grp.pool.isEmpty() ? -1 : 0);
}

// ---- seat states ----

int TKQZRCsmSeatTable::placeState(int g) const
{
    if (g < 0 || g >= m_groups.size())
        return 0;
    const TGroup& grp = m_groups[g];
    if (grp.rowSel < 0)
        return 0;
    const TRow& r = grp.rows[grp.rowSel];
    if (!twoSeats())
        return r.seat[0].taken() ? 0 : 1;
    const bool red = r.seat[0].taken(), blue = r.seat[1].taken();
    // Works like two bits, 1 for a free first seat and 2 for a free second one: both free give 3,
    // only the second free gives 2, a full board 0. place() and canPlace() depend on these values.
    return !red && !blue ? 3 : !red ? 1 : !blue ? 2 : 0;
}

// The counterpart of placeState() for taken seats: 1 is the first, 2 the second, 3 both, 0 nothing
// to take. A locked one-seat board reports 0, which keeps a played board of type 13 from being
// emptied.
int TKQZRCsmSeatTable::takeState(int g, bool dblClick) const
{
    if (g < 0 || g >= m_groups.size())
        return 0;
    const TGroup& grp = m_groups[g];
    if (grp.rowSel < 0 || (m_type == 15 && !m_editable))
        return 0;
    const TRow& r = grp.rows[grp.rowSel];
    if (!twoSeats())
        return r.seat[0].taken() && !lockedBoard(grp, r) ? 1 : 0;
    // A multi-round double-click counts a one-character nickname as none.
    const auto held = [&](int s) { return m_type == 15 && dblClick ? r.seat[s].nick.size() >= 2 : r.seat[s].taken(); };
    const bool red = held(0), blue = held(1);
    return red && blue ? 3 : blue ? 2 : red ? 1 : 0;
}

bool TKQZRCsmSeatTable::canPlace(int g, int seat) const
{
    if (!m_editable || g < 0 || g >= m_groups.size() || m_groups[g].poolMark < 0)
        return false;
    const int state = placeState(g);
    // Type 15 asks about one particular seat: the first is free in states 1 and 3, the second in
    // states 2 and 3. The other types ignore the argument and need just some free place.
    if (m_type == 15)
        return seat == 0 ? state == 1 || state == 3 : state == 2 || state == 3;
    return state > 0;
}

bool TKQZRCsmSeatTable::canTakeBack(int g, int seat) const
{
    if (!m_editable || g < 0 || g >= m_groups.size())
        return false;
    const TGroup& grp = m_groups[g];
    if (grp.rowSel < 0)
        return false;
    // For type 15 only the named seat matters, and an argument other than 1 means the first. The
    // other types go through takeState() and so respect locks.
    if (m_type == 15)
        return grp.rows[grp.rowSel].seat[seat == 1 ? 1 : 0].taken();
    return takeState(g, false) > 0;
}

// ---- moves ----

bool TKQZRCsmSeatTable::place(int g, int seat)
{
    if (!m_editable || g < 0 || g >= m_groups.size())
        return false;
    TGroup& grp = m_groups[g];
    const int state = placeState(g);
    int target = 0;
    // Type 15 may name the seat and is refused if it is taken. With a negative seat, or in another
    // type, the first free seat is used: state 2 picks the second, states 1 and 3 the first. State
    // 0 is refused on both paths and also stands for no selected board, so rowSel is a valid index
    // further down.
    if (m_type == 15 && seat >= 0) {
        target = seat == 1 ? 1 : 0;
        if (!(state == 3 || state == (target == 0 ? 1 : 2)))
            return false;
    } else {
        if (state == 0)
            return false;
        target = twoSeats() && state == 2 ? 1 : 0;
    }
    // Remembered before the board selection moves, because selectRow() also sets the pool's
    // selection and afterPlace() must remove exactly this entry.
    const int pos = grp.poolSel;
    if (pos < 0) {
        selectPool(g, -1);
        return false;
    }
    const TKQZRCsmCntUserInfo* u = grp.pool.at(pos);
    // An empty entry is dropped from the pool and nobody is seated.
    if (!u) {
        grp.pool.removeAt(pos);
        selectPool(g, -1);
        return false;
    }
    TRow& r = grp.rows[grp.rowSel];
    r.seat[target] = seatOf(grp, u);
    // One-seat boards advance at once and stop at the last. A two-seat board stays selected until
    // both seats are taken: with boards 0 and 1 free, two calls without a named seat fill board 0
    // and the third starts board 1.
    if (!twoSeats()) {
        selectRow(g, grp.rowSel + 1 < grp.rows.size() ? grp.rowSel + 1 : grp.rowSel);
    } else if (!r.seat[1 - target].taken()) {
        selectRow(g, grp.rowSel);
    } else if (grp.rowSel + 1 < grp.rows.size()) {
        selectRow(g, grp.rowSel + 1);
    }
    afterPlace(g, pos);
    return true;
}

void TKQZRCsmSeatTable::afterPlace(int g, int poolPos)
{
    TGroup& grp = m_groups[g];
    grp.pool.removeAt(poolPos);
    const int n = int(grp.pool.size());
    // n is the size after the removal. From a pool of 5, taking position 1 leaves n = 4 and keeps
    // 1, now the next registrant; taking position 3 or 4 goes back to 0. An emptied pool gets -1.
    selectPool(g, poolPos < n - 1 ? poolPos : n > 0 ? 0 : -1);
}

bool TKQZRCsmSeatTable::takeBack(int g, int seat, bool dblClick)
{
    if (!m_editable || g < 0 || g >= m_groups.size())
        return false;
    TGroup& grp = m_groups[g];
    if (grp.rowSel < 0) {
        selectRow(g, -1);
        return false;
    }
    TRow& r = grp.rows[grp.rowSel];
    int target = 0;
    // A type 15 button names its seat. A double-click and the other types let takeState() choose:
    // 3 empties the first seat, 2 the second.
    if (m_type == 15 && !dblClick) {
        target = seat == 1 ? 1 : 0;
        if (!r.seat[target].taken())
            return false;
    } else {
        const int state = takeState(g, dblClick);
        if (state == 0)
            return false;
        target = twoSeats() && state == 2 ? 1 : 0;
    }
    // Must be read before the seat is cleared, as backOf() works from the seat's contents.
    const TKQZRCsmCntUserInfo* back = backOf(grp, r.seat[target]);
    r.seat[target] = TSeat();
    if (back)
        grp.pool.append(back);
    // Selecting the same board again gives the pool a selection if it had none: a pool that was
    // empty now has one entry, and entry 0 gets selected.
    selectRow(g, grp.rowSel);
    return true;
}

// ---- OK ----

TKQZRCsmSeatTable::TOk TKQZRCsmSeatTable::ok() const
{
    TOk res;
    if (!valid())
        return res;
    const auto stay = [&res](const char* key) {
        res.kind = TOk::Stay;
        res.message = kqCntText(key);
        return res;
    };
    if (m_type == 13) {
        // full takes every seated id, fresh only those who have not played. The checks on length
        // and order use full, but fresh alone is sent: with 2 played boards and 1 new one on each
        // side, 3 ids a side are compared and 1 a side goes out.
        TDbListStrPkg full[2], fresh[2];
        for (int g = 0; g < 2; ++g) {
            for (const TRow& r : m_groups[g].rows) {
                const QString id = r.seat[0].user ? r.seat[0].user->csmctuser_id : QString();
                if (id.isEmpty())
                    continue;
                full[g].str_list << id;
                if (!m_groups[g].dict.contains(id))
                    fresh[g].str_list << id;
            }
        }
        // The order of the checks decides the message: first a side with nobody new, then sides of
        // unequal length, then an order equal to the saved one.
        if (full[0].str_list.isEmpty() || full[1].str_list.isEmpty() || fresh[0].str_list.isEmpty() ||
            fresh[1].str_list.isEmpty())
            return stay("ZRGM_VT_NVBEZRO");
        if (full[0].str_list.size() != full[1].str_list.size())
            return stay("ZRGM_VT_DBNTEQL");
        if (m_rec->is_EqualOriUsOrder({full[0], full[1]}))
            return stay("ZRGM_VT_DBOREQL");
        res.kind = TOk::Send;
        res.columns = {fresh[0], fresh[1]};
        return res;
    }
    // In the other types everyone in a shown group must be seated. Free seats can still remain,
    // for instance with an odd number of registrants.
    for (const TGroup& grp : m_groups)
        if (grp.shown && !grp.pool.isEmpty())
            return stay("ZRGM_VT_CSTUBED");
    for (const TGroup& grp : m_groups) {
        if (!grp.shown)
            continue;
        // One column per shown team, the played entries ahead of the movable ones, so the
        // comparison below sees the whole order.
        if (m_type == 14) {
            TDbListStrPkg col;
            for (const TRow& r : grp.played + grp.rows)
                col.str_list << idOf(grp, r.seat[0].nick);
            res.columns << col;
            continue;
        }
        // Both columns get an entry for every board, with an empty id for a free seat, so index k
        // means the same board in each. Type 12 ends with four columns, red and blue of group 0
        // and then of group 1; type 15 ends with two.
        TDbListStrPkg red, blue;
        for (const TRow& r : grp.rows) {
            red.str_list << idOf(grp, r.seat[0].nick);
            blue.str_list << idOf(grp, r.seat[1].nick);
        }
        res.columns << red << blue;
    }
    if (m_type == 14) {
        // An unchanged relay order closes quietly.
        res.kind = m_rec->is_EqualOriUsOrder(res.columns) ? TOk::Cancel : TOk::Done;
        if (res.kind == TOk::Cancel)
            res.columns.clear();
        return res;
    }
    // Only types 12 and 15 get here. Unlike the relay order, an unchanged pairing keeps the editor
    // open with a message and hands out no columns.
    const bool same =
        m_type == 12 ? m_rec->is_EqualOriUsOrder_Pdb(res.columns) : m_rec->is_EqualOriUsOrder(res.columns);
    if (same) {
        res.columns.clear();
        return stay("ZRGM_VT_DBOREQL");
    }
    res.kind = TOk::Send;
    return res;
}

// ---- export ----

QList<QStringList> TKQZRCsmSeatTable::orderNicks() const
{
    // A hidden group adds an empty list, so the index matches m_groups, as the exports need.
    // Nicknames under 2 characters are left out and the rest move up: three boards with the middle
    // one free give two names.
    QList<QStringList> out;
    for (const TGroup& grp : m_groups) {
        QStringList nicks;
        if (grp.shown)
            for (const TRow& r : grp.played + grp.rows)
                if (r.seat[0].nick.size() >= 2)
                    nicks << r.seat[0].nick;
        out << nicks;
    }
    return out;
}

bool TKQZRCsmSeatTable::hasDataToExport() const
{
    for (const TGroup& grp : m_groups) {
        if (!grp.shown)
            continue;
        // For type 12 a row is enough, even with both seats free; the other types need a nickname
        // of at least 2 characters.
        if (m_type == 12 && !grp.rows.isEmpty())
            return true;
        for (const TRow& r : grp.played + grp.rows)
            if (r.seat[0].nick.size() >= 2 || r.seat[1].nick.size() >= 2)
                return true;
    }
    return false;
}

TKQZRCsmTxtExport TKQZRCsmSeatTable::exportText() const
{
    TKQZRCsmTxtExport e;
    const QString num = kqCntText("ZRCNT_LVCLM_SETNM");
    const QString a = kqCntText("ZRGM_VT_USCPA"), b = kqCntText("ZRGM_VT_USCPB");
    const auto line = [](const QStringList& fields) { return fields.join(QLatin1Char('\t')); };
    switch (m_type) {
    case 12:
        e.captions = {num, a, b};
        // One block and one title per group. A free seat becomes an empty field here, while types
        // 13 and 15 write noneText().
        for (const TGroup& grp : m_groups) {
            TDbListStrPkg block;
            for (int k = 0; k < grp.rows.size(); ++k)
                block.str_list << line({QString::number(k + 1), grp.rows[k].seat[0].nick, grp.rows[k].seat[1].nick});
            e.blocks << block;
            e.titles << grp.caption;
        }
        break;
    case 13: {
        const QList<QStringList> nicks = orderNicks();
        e.single = true;
        e.captions = {num, m_groups[0].caption, m_groups[1].caption};
        TDbListStrPkg block;
        for (qsizetype k = 0; k < qMax(nicks[0].size(), nicks[1].size()); ++k)
            block.str_list << line({QString::number(k + 1), k < nicks[0].size() ? nicks[0][k] : noneText(),
                                    k < nicks[1].size() ? nicks[1][k] : noneText()});
        e.blocks << block;
        e.titles << m_title;
        break;
    }
    case 14: {
        const QList<QStringList> nicks = orderNicks();
        e.captions = {kqCntText("ZRGM_VT_ORDER"), kqCntText("CNTWSG_USJNCTCAP")};
        for (int g = 0; g < m_groups.size(); ++g) {
            if (!m_groups[g].shown)
                continue;
            TDbListStrPkg block;
            for (int k = 0; k < nicks[g].size(); ++k)
                block.str_list << line({QString::number(k + 1), nicks[g][k]});
            e.blocks << block;
            e.titles << m_groups[g].caption;
        }
        break;
    }
    case 15: {
        e.single = true;
        e.captions = {num, a, b};
        TDbListStrPkg block;
        const QList<TRow>& rows = m_groups[0].rows;
        for (int k = 0; k < rows.size(); ++k) {
            const auto shown = [](const TSeat& s) { return s.taken() ? s.nick : noneText(); };
            block.str_list << line({QString::number(k + 1), shown(rows[k].seat[0]), shown(rows[k].seat[1])});
        }
        e.blocks << block;
        e.titles << m_title;
        break;
    }
    default:
        break;
    }
    return e;
}

TKQZRCsmXlsExport TKQZRCsmSeatTable::exportSheet() const
{
    TKQZRCsmXlsExport e;
    const QString num = kqCntText("ZRCNT_LVCLM_SETNM");
    const QString a = kqCntText("ZRGM_VT_USCPA"), b = kqCntText("ZRGM_VT_USCPB");
    const auto numbers = [](qsizetype n) {
        TDbListStrPkg col;
        for (qsizetype k = 0; k < n; ++k)
            col.str_list << QString::number(k + 1);
        return col;
    };
    switch (m_type) {
    case 12: {
        e.title = m_title;
        // Captions, widths and columns must stay in step: seven of each, the fourth being the gap
        // between the groups.
        e.captions = {num, a, b, QString(), num, a, b};
        e.widths = {3, 14, 14, 2, 3, 14, 14};
        const TKQColor colours[] = {255, 16711680};
        for (int g = 0; g < 2; ++g) {
            TLvXlsMergeDscObj m;
            // Group 0 spans columns 1 to 3 and group 1 spans 4 + 1 = 5 to 4 + 3 = 7, leaving
            // column 4 as the gap.
            m.clm_1 = g * 4 + 1;
            m.clm_2 = g * 4 + 3;
            m.mgcaption = m_groups[g].caption;
            m.txtcolor = colours[g];
            e.merges << m;
            TDbListStrPkg red, blue;
            for (const TRow& r : m_groups[g].rows) {
                red.str_list << r.seat[0].nick;
                blue.str_list << r.seat[1].nick;
            }
            if (g == 1)
                e.columns << TDbListStrPkg();
            e.columns << numbers(m_groups[g].rows.size()) << red << blue;
        }
        break;
    }
    case 13: {
        const QList<QStringList> nicks = orderNicks();
        e.captions = {num, m_groups[0].caption, m_groups[1].caption};
        e.widths = {3, 14, 14};
        // Unlike in the text export, the shorter side is not filled up; the numbers run to the end
        // of the longer one.
        e.columns << numbers(qMax(nicks[0].size(), nicks[1].size())) << TDbListStrPkg(nicks[0])
                  << TDbListStrPkg(nicks[1]);
        break;
    }
    case 14: {
        const QList<QStringList> nicks = orderNicks();
        e.title = m_title;
        // Teams may differ in size, so the single number column has to reach as far as the longest
        // of them.
        qsizetype longest = 0;
        for (const QStringList& n : nicks)
            longest = qMax(longest, n.size());
        e.captions = {num};
        e.widths = {3};
        e.columns << numbers(longest);
        for (int g = 0; g < m_groups.size(); ++g) {
            if (!m_groups[g].shown)
                continue;
            // Each later team brings a gap column first, and all three lists grow together. Three
            // teams give 1 + 1 + 2 + 2 = 6 columns.
            if (g > 0) {
                e.captions << QString();
                e.widths << 2;
                e.columns << TDbListStrPkg();
            }
            e.captions << m_groups[g].caption;
            e.widths << 14;
            e.columns << TDbListStrPkg(nicks[g]);
        }
        break;
    }
    case 15: {
        e.captions = {num, a, b};
        e.widths = {3, 14, 14};
        TDbListStrPkg red, blue;
        // Free seats stay as empty cells, so both columns keep one entry per board and match the
        // numbers.
        for (const TRow& r : m_groups[0].rows) {
            red.str_list << r.seat[0].nick;
            blue.str_list << r.seat[1].nick;
        }
        e.columns << numbers(m_groups[0].rows.size()) << red << blue;
        break;
    }
    default:
        break;
    }
    return e;
}

bool TKQZRCsmSeatTable::runExport(bool sheet, const QString& folder, const TKQZRCsmExport::TAsk& ask) const
{
    // Tested before the data, so a sheet request without sheet support gets this message even when
    // the table is empty.
    if (sheet && !TLstvwToXLSUtil::can_DataToXLSF()) {
        ask.tell(kqCntText("DTT_MSG_NOXLS"));
        return false;
    }
    if (!hasDataToExport()) {
        ask.tell(kqCntText("DTT_MSG_NODTT"));
        return false;
    }
    // The title holds the contest's name, which its organiser typed: runFile makes it safe.
    return TKQZRCsmExport::runFile(m_title, sheet, folder, ask, [this, sheet](const QString& path, QString& errmsg) {
        // The export is built only when runFile calls back with a path, and an error text goes
        // back through errmsg.
        return sheet ? TKQZRCsmExport::writeSheet(path, exportSheet(), errmsg)
                     : TKQZRCsmExport::writeText(path, exportText(), errmsg);
    });
}
