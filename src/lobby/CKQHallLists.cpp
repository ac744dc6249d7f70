/*
 * Orders, fills and shows the hall's room and user lists. The order exists in two forms,
 * comparison functions on two records and sort keys taken once per record, and both have to give
 * the same result, so a changed rule must be changed in both. Special rooms and user ranks stand
 * above the chosen column and ignore its direction. The rows are pointers to records, which
 * therefore have to outlive their rows. A user sort can run at once, in steps inside the model, or
 * ahead on a list manager, whose result has the form set_UserRowsInOrder takes.
 */
#include "lobby/CKQHallLists.h"

#include "core/CKQTextLimits.h"

#include "core/CKQColor.h"
#include "core/CKQCoreServices.h"
#include "core/CKQTextSafety.h"
#include "resources/CKQGOLangDic.h"

#include <QIcon>
#include <QPainter>
#include <QTimer>
#include <utility>
#include <algorithm>
#include <functional>
#include <tuple>

namespace {
// Compares instead of subtracting, so that distant values cannot overflow and flip the sign.
int cmpInt(qint64 a, qint64 b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}
int cmpText(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive);
}
int levelOf(const QString& text)
{
    // A level text that is not a whole number, the empty one included, counts as 0 for both
    // sorting and colouring.
    bool ok = false;
    const int v = text.toInt(&ok);
    return ok ? v : 0;
}
using RoomType = TKQGoRoomInfo::Type;
bool isBroadcast(RoomType t)
{
    return t == RoomType::Broadcast || t == RoomType::Broadcast5;
}
// Precedence of the special rooms: a lower class sorts first; inside the broadcast
// classes a room with status 2 comes first.
std::pair<int, int> roomClass(const TKQGoRoomInfo& r, bool perGame)
{
    // Room type -> class in the all-rooms view and in a per-game view (lottery and
    // reward rooms share the first class there).
    struct Rank
    {
        RoomType type;
        int all, game;
    };
    static constexpr Rank ranks[] = {{RoomType::Lottery, 0, 0},      {RoomType::Reward, 1, 0},
                                     {RoomType::WebBroadcast, 2, 1}, {RoomType::Broadcast, 3, 2},
                                     {RoomType::Broadcast5, 3, 2},   {RoomType::Guessing, 4, 3},
                                     {RoomType::Lesson, 5, 4}};
    const RoomType t = r.room_type;
    // The second number orders rooms inside a class. In the all-rooms view a Broadcast room gives
    // {3, 0} with status 2 and {3, 1} with another status; per game the same room gives {2, 0} or
    // {2, 1}. Web broadcasts, lessons, lotteries and rewards have 0 here whatever their status.
    for (const Rank& k : ranks)
        if (k.type == t)
            return {perGame ? k.game : k.all,
                    (isBroadcast(t) || t == RoomType::Guessing) && r.room_status != 2 ? 1 : 0};
    // Room types not in the table come last. The 6 is tested again in KQHallCompareRoomsAll and
    // roomSortKey to find the rooms among which the own games lead, so a new class in the table
    // means changing it in all three places.
    return {perGame ? 5 : 6, 0};
}
int directed(int c, bool ascending)
{
    return ascending ? c : -c;
}
// The column's order in the view's direction; rooms equal there by number.
int columnThenNumber(int c, const TKQGoRoomInfo& a, const TKQGoRoomInfo& b, bool ascending)
{
    if (c != 0)
        return directed(c, ascending);
    // This tie break does not follow the direction: rooms with equal column values stay in
    // ascending number order in a descending view too.
    return cmpInt(a.room_num, b.room_num);
}
QVariant colorValue(TKQColor c)
{
    const QColor q = KQColorToQColor(c);
    // An invalid colour becomes an empty value, which leaves the view to its own text colour.
    return q.isValid() ? QVariant(q) : QVariant();
}
bool userIsPro(const TKQGoUserInfo& u)
{
    return u.user_IsProfessioner();
}
// A 14-pixel glyph drawn by `draw` on a transparent ground.
QIcon glyph(const std::function<void(QPainter&)>& draw)
{
    QPixmap pm(14, 14);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    // The painter has to release the pixmap before the icon takes it over.
    p.end();
    return QIcon(pm);
}
// Small glyphs for the game column: a Go stone, a Chinese-chess piece, a chess pawn.
QIcon gameIcon(int chesstype)
{
    // The icons are painted at the first call and kept for the program's life. They are pixmaps,
    // so that call needs a running GUI application.
    static const QIcon icons[3] = {glyph([](QPainter& p) {
                                       QRadialGradient g(QPointF(5, 5), 8);
                                       g.setColorAt(0, QColor(110, 110, 110));
                                       g.setColorAt(1, QColor(10, 10, 10));
                                       p.setBrush(g);
                                       p.setPen(Qt::NoPen);
                                       p.drawEllipse(QRectF(1, 1, 12, 12));
                                   }),
                                   glyph([](QPainter& p) {
                                       p.setBrush(QColor(246, 222, 170));
                                       p.setPen(QPen(QColor(180, 20, 20), 1.6));
                                       p.drawEllipse(QRectF(1, 1, 12, 12));
                                       p.drawEllipse(QRectF(4, 4, 6, 6));
                                   }),
                                   glyph([](QPainter& p) {
                                       p.setBrush(QColor(60, 60, 60));
                                       p.setPen(Qt::NoPen);
                                       p.drawEllipse(QRectF(4.5, 1, 5, 5));
                                       QPolygonF body{{4, 12}, {5.5, 6}, {8.5, 6}, {10, 12}};
                                       p.drawPolygon(body);
                                       p.drawRect(QRectF(3, 11.5, 8, 2));
                                   })};
    // A chess type outside 0 to 2 takes the nearest icon instead of reading past the array.
    return icons[qBound(0, chesstype, 2)];
}
} // namespace

int KQHallCompareRoomsAll(const TKQGoRoomInfo& a, const TKQGoRoomInfo& b, const QString& ownNick, int column,
                          bool ascending)
{
    const auto ca = roomClass(a, false);
    const auto cb = roomClass(b, false);
    // Decided before the column and without the direction, so the special rooms stay on top when
    // the view is turned to descending.
    if (ca != cb)
        return ca < cb ? -1 : 1;
    // Among the ordinary rooms the own user's games lead, again in either direction. An empty own
    // nickname is left out because it would match rooms whose player names are empty.
    if (ca.first == 6 && !ownNick.isEmpty()) {
        const bool oa = a.room_bknickname == ownNick || a.room_wtnickname == ownNick;
        const bool ob = b.room_bknickname == ownNick || b.room_wtnickname == ownNick;
        if (oa != ob)
            return oa ? -1 : 1;
    }
    int c = 0;
    // The two name columns, 4 and 6, have no case: c stays 0 and the rooms go by number.
    // roomSortKey repeats the numeric cases of this switch and has to be kept in step with it.
    switch (column) {
    case 0:
        c = cmpInt(a.room_num, b.room_num);
        break;
    case 1:
        c = cmpInt(qint32(a.room_type), qint32(b.room_type));
        break;
    case 2:
        c = cmpInt(a.chess_type, b.chess_type);
        break;
    case 3:
        c = cmpInt(a.room_users, b.room_users);
        break;
    case 5:
        c = cmpInt(levelOf(a.room_bklevel), levelOf(b.room_bklevel));
        break;
    case 7:
        c = cmpInt(levelOf(a.room_wtlevel), levelOf(b.room_wtlevel));
        break;
    case 8:
        c = cmpText(a.room_status_showstr, b.room_status_showstr);
        break;
    case 9:
        c = cmpText(a.room_msg, b.room_msg);
        break;
    default:
        break;
    }
    return columnThenNumber(c, a, b, ascending);
}

int KQHallCompareRoomsGame(const TKQGoRoomInfo& a, const TKQGoRoomInfo& b, int column, bool ascending)
{
    const auto ca = roomClass(a, true);
    const auto cb = roomClass(b, true);
    if (ca != cb)
        return ca < cb ? -1 : 1;
    int c = 0;
    // The numbering differs from the all-rooms view, which has a game column at 2. Here the level
    // columns 4 and 6 are compared as texts and the status column 7 as a number, the reverse of
    // the other view.
    switch (column) {
    case 0:
        c = cmpInt(a.room_num, b.room_num);
        break;
    case 1:
        c = cmpInt(qint32(a.room_type), qint32(b.room_type));
        break;
    case 2:
        c = cmpInt(a.room_users, b.room_users);
        break;
    case 7:
        c = cmpInt(a.room_status, b.room_status);
        break;
    case 4:
        c = cmpText(a.room_bklevel, b.room_bklevel);
        break;
    case 6:
        c = cmpText(a.room_wtlevel, b.room_wtlevel);
        break;
    default:
        break;
    }
    return columnThenNumber(c, a, b, ascending);
}

int KQHallUserRank(const TKQGoUserInfo& u)
{
    // The first test wins, so a professional for whom ustype_CanMnyZRCntRm also holds ranks 0 and
    // not 1.
    return u.ustype_CanMnyZRCntRm() ? 0 : (userIsPro(u) ? 1 : 2);
}

bool KQHallIsOwn(const TKQGoUserInfo& u, const TKQGoUserInfo* own)
{
    // Either the id or the nickname is enough for a match. Empty nicknames do not count, since
    // otherwise an own user without one would match everybody else without one.
    return own && (u.user_id == own->user_id || (!u.user_nickname.isEmpty() && u.user_nickname == own->user_nickname));
}

namespace {
// The users' order after their ranks.
int compareUsersByColumn(const TKQGoUserInfo& a, const TKQGoUserInfo& b, const TKQGoUserInfo* own, int column,
                         bool ascending);
} // namespace

int KQHallCompareUsers(const TKQGoUserInfo& a, const TKQGoUserInfo& b, const TKQGoUserInfo* own, int column,
                       bool ascending)
{
    const int ra = KQHallUserRank(a);
    const int rb = KQHallUserRank(b);
    // Ranks ignore the direction, so a descending sort turns the order only within a rank.
    if (ra != rb)
        return ra < rb ? -1 : 1;
    return compareUsersByColumn(a, b, own, column, ascending);
}

namespace {
int compareUsersByColumn(const TKQGoUserInfo& a, const TKQGoUserInfo& b, const TKQGoUserInfo* own, int column,
                         bool ascending)
{
    int c = 0;
    switch (column) {
    case 1: {
        // With an own user_orgid of 400 or more, members of the same group come first in either
        // direction, because this returns before directed() is applied.
        if (own && own->user_orgid >= 400) {
            const bool ga = a.user_orgid == own->user_orgid;
            const bool gb = b.user_orgid == own->user_orgid;
            if (ga != gb)
                return ga ? -1 : 1;
        }
        // One number stands for the group or, below 400, the country: a user with user_orgid 410
        // has the key 410, one with user_orgid 0 and user_countryid 12 has the key 12 and comes
        // before him in ascending order.
        auto key = [](const TKQGoUserInfo& u) { return u.user_orgid >= 400 ? u.user_orgid : u.user_countryid; };
        c = cmpInt(key(a), key(b));
        break;
    }
    case 2:
        c = cmpInt(a.user_level, b.user_level);
        break;
    case 3:
        c = cmpInt(a.us_cchs_level, b.us_cchs_level);
        break;
    case 4:
        c = cmpInt(a.us_ichs_level, b.us_ichs_level);
        break;
    case 5:
        c = cmpInt(a.user_act, b.user_act);
        break;
    default:
        break;
    }
    if (c != 0)
        return directed(c, ascending);
    // The id settles ties in ascending order whatever the direction. Only equal ids compare as 0,
    // so the result does not depend on how the rows stood before.
    return QString::compare(a.user_id, b.user_id);
}

// A short id in numbers: up to sixteen units, each from 1 to 255, one per byte with the
// first in the highest, 0 after the last. Two ids held so are in the order of their
// numbers, which is QString::compare's; the others are compared as texts.
struct TPackedId
{
    bool packed = false;
    quint64 high = 0, low = 0;
};
TPackedId packedId(const QString& id)
{
    TPackedId p;
    if (id.size() > 16)
        return p;
    for (qsizetype i = 0; i < 16; ++i) {
        // Shorter ids are filled up with zeros, so "ab" gives 0x6162000000000000 in high and 0 in
        // low, and a prefix sorts before the longer id.
        const char16_t u = i < id.size() ? id.at(i).unicode() : 0;
        // A unit above 255 does not fit its byte, and a real 0 could not be told from the filling;
        // such an id stays unpacked and idBefore compares the texts.
        if (i < id.size() && (u == 0 || u > 0xFF))
            return p;
        (i < 8 ? p.high : p.low) = ((i < 8 ? p.high : p.low) << 8) | u;
    }
    p.packed = true;
    return p;
}
// Whether id a sorts before id b (QString::compare's order).
bool idBefore(const TPackedId& pa, const QString& a, const TPackedId& pb, const QString& b)
{
    if (pa.packed && pb.packed)
        return pa.high != pb.high ? pa.high < pb.high : pa.low < pb.low;
    return QString::compare(a, b) < 0;
}

// What the sort of the users takes from each record once: its rank, the number of
// the column sorted by (when it is one of the number columns), and its id in
// numbers, which settles the ties without reaching the id's text. The comparisons of
// a number column then read the keys alone, not the records spread over the heap.
struct TUserSortKey
{
    int rank;
    qint64 number;
    TPackedId id;
};
// The columns that compare one number of each user, then the ids.
bool numericUserColumn(int column)
{
    // Column 1 is not among them because its order also depends on the own user's group, which a
    // single number per user does not hold.
    return column >= 2 && column <= 5;
}
TUserSortKey userSortKey(const TKQGoUserInfo& u, int column)
{
    qint64 number = 0;
    if (numericUserColumn(column))
        number = column == 2   ? u.user_level
                 : column == 3 ? u.us_cchs_level
                 : column == 4 ? u.us_ichs_level
                               : u.user_act;
    return TUserSortKey{KQHallUserRank(u), number, packedId(u.user_id)};
}
// Whether user a (key ka) comes before b (key kb) in the views' order.
bool userKeyBefore(const TUserSortKey& ka, const TKQGoUserInfo& a, const TUserSortKey& kb, const TKQGoUserInfo& b,
                   const TKQHallSortState& sort, const TKQGoUserInfo* own)
{
    if (ka.rank != kb.rank)
        return ka.rank < kb.rank;
    // For the other columns the key's number is a meaningless 0, so the records themselves are
    // compared. The ranks are equal at this point, which is what compareUsersByColumn expects.
    if (!numericUserColumn(sort.UsComp_Sort))
        return compareUsersByColumn(a, b, own, sort.UsComp_Sort, sort.Sort_FQ) < 0;
    const int c = cmpInt(ka.number, kb.number);
    if (c != 0)
        return directed(c, sort.Sort_FQ) < 0;
    return idBefore(ka.id, a.user_id, kb.id, b.user_id);
}
} // namespace

// ---------------------------------------------------------------- rooms

TKQHallRoomModel::TKQHallRoomModel(Kind kind, QObject* parent) : TKQHallRows(parent), m_kind(kind) {}

int TKQHallRoomModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // The wide views have the game column at 2, which moves the columns after it up by one
    // compared with the per-game views. The header, the cells, the icons and the comparisons all
    // rely on this numbering.
    return (m_kind == All || m_kind == VR) ? 10 : 9;
}

QVariant TKQHallRoomModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    const bool wide = m_kind == All || m_kind == VR;
    const int msgCol = wide ? 9 : 8;
    if (role == Qt::TextAlignmentRole)
        return int((section == msgCol && m_kind != VR ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const TKQGOLangDic& l = KQLang();
    if (wide) {
        switch (section) {
        case 0:
            return l.USER_HALLRMCD;
        case 1:
            return l.USER_HALLTYPE;
        case 2:
            return l.USER_CHS_TYPE;
        case 3:
            return l.USER_HALLUSNUM;
        case 4:
            return l.CAP_BLACK;
        case 5:
        case 7:
            return l.USER_HALLLEV;
        case 6:
            return l.CAP_WHITE + QStringLiteral("（") + l.CAP_RED + QStringLiteral("）");
        case 8:
            return l.USER_HALLSTUS;
        case 9:
            return (m_kind == All ? QStringLiteral("    ") : QString()) + l.CAP_CHATMSGPREINTC;
        default:
            return {};
        }
    }
    // These two captions head the columns 3 and 5 and have to agree with whiteFirst in cellText:
    // for Chinese chess and chess the white slot's player is shown first, and in Chinese chess
    // that side is called red.
    QString first = l.CAP_BLACK, second = l.CAP_WHITE;
    if (m_kind == CChs) {
        first = l.CAP_RED;
        second = l.CAP_BLACK;
    } else if (m_kind == IChs) {
        first = l.CAP_WHITE;
        second = l.CAP_BLACK;
    }
    switch (section) {
    case 0:
        return l.USER_HALLRMCD;
    case 1:
        return l.USER_HALLTYPE;
    case 2:
        return l.USER_HALLUSNUM;
    case 3:
        return first;
    case 5:
        return second;
    case 4:
    case 6:
        return l.USER_HALLLEV;
    case 7:
        return l.USER_HALLSTUS;
    case 8:
        return QStringLiteral("    ") + l.CAP_CHATMSGPREINTC;
    default:
        return {};
    }
}

QString TKQHallRoomModel::cellText(const TKQGoRoomInfo& r, int column) const
{
    const bool wide = m_kind == All || m_kind == VR;
    // The chess views show the side that moves first (the white slot) first.
    const bool whiteFirst = m_kind == CChs || m_kind == IChs;
    auto message = [&r]() -> QString {
        const TKQGOLangDic& l = KQLang();
        if (r.room_type == RoomType::ContestGame && r.is_delpreang)
            return l.ZRCNT_OPE_GMRMDELPREANG;
        // The dictionary phrase holds the placeholder %1% for the room's own message. replace()
        // changes the string it is called on, so it works on a copy and leaves the dictionary as
        // it is.
        if (r.room_type == RoomType::Lottery || r.room_type == RoomType::Reward)
            return QString(l.LTRD_STGCP).replace(QStringLiteral("%1%"), r.room_msg);
        return r.room_msg;
    };
    if (wide) {
        switch (column) {
        case 0:
            return QString::number(r.room_num);
        case 1:
            return r.get_RMShowString_Type();
        case 2:
            // The game is shown as an icon, which data() supplies for this column, so the text
            // stays empty.
            return QString();
        case 3:
            return QString::number(r.room_users);
        case 4:
            return r.room_bknickname;
        case 5:
            return r.room_bklevel_show;
        case 6:
            return r.room_wtnickname;
        case 7:
            return r.room_wtlevel_show;
        case 8:
            return r.room_status_showstr;
        case 9:
            return message();
        default:
            return {};
        }
    }
    switch (column) {
    case 0:
        return QString::number(r.room_num);
    case 1:
        return r.get_RMShowString_Type();
    case 2:
        return QString::number(r.room_users);
    case 3:
        return whiteFirst ? r.room_wtnickname : r.room_bknickname;
    case 4:
        return whiteFirst ? r.room_wtlevel_show : r.room_bklevel_show;
    case 5:
        return whiteFirst ? r.room_bknickname : r.room_wtnickname;
    case 6:
        return whiteFirst ? r.room_bklevel_show : r.room_wtlevel_show;
    case 7:
        return r.room_status_showstr;
    case 8:
        return message();
    default:
        return {};
    }
}

QColor TKQHallRoomModel::cellColor(const TKQGoRoomInfo& r, int column) const
{
    const RoomType t = r.room_type;
    // With all set, lottery, reward and contest rooms have colours of their own; in the per-game
    // views these fall through to the default.
    auto typeColor = [t](bool all) -> TKQColor {
        if (all && (t == RoomType::Lottery || t == RoomType::Reward))
            return 0x189BE9;
        if (t == RoomType::Lesson)
            return 0x008000;
        if (t == RoomType::Broadcast5)
            return 0x800080;
        if (t == RoomType::Game || t == RoomType::Friendly)
            return 0xFF0000;
        if (all && t == RoomType::ContestGame)
            return 0x000080;
        return KQ_CLDEFAULT;
    };
    TKQColor c = KQ_CLDEFAULT;
    // The invalid colour returned here makes data() give no foreground, so the rows of this kind
    // are uncoloured.
    if (m_kind == VR)
        return {};
    if (m_kind == All) {
        if (column == 1)
            c = typeColor(true);
        else if (column == 5)
            c = TKQGoUserInfo::getUsLevelColor_ByChess(levelOf(r.room_bklevel), r.chess_type);
        else if (column == 7)
            c = TKQGoUserInfo::getUsLevelColor_ByChess(levelOf(r.room_wtlevel), r.chess_type);
        else if (column == 8)
            c = r.get_RmShowColor_Status();
        return KQColorToQColor(c);
    }
    const bool whiteFirst = m_kind == CChs || m_kind == IChs;
    if (column == 1) {
        c = typeColor(false);
    } else if (column == 4 || column == 6) {
        // Column 4 shows black in the Go view and white in the chess views, column 6 the other way
        // round. For a chess view column 4 gives true != true, so the white level is read, as
        // cellText does.
        const bool black = (column == 4) != whiteFirst;
        c = TKQGoUserInfo::getUsLevelColor_ByChess(levelOf(black ? r.room_bklevel : r.room_wtlevel), r.chess_type);
    } else if (column == 7) {
        // The order of these tests matters. A lesson is decided at once; a Broadcast5 room gets a
        // colour that is_bet 2 or 3 still overrides; the status of a Game or Friendly room counts
        // only when is_bet is neither of the two.
        if (t == RoomType::Lesson)
            return KQColorToQColor(r.room_status == 2 ? 0x808080 : 0xFF0000);
        if (t == RoomType::Broadcast5)
            c = r.room_status == 2 ? 0x0000FF : (r.room_status == 3 ? 0x808080 : 0xFF0000);
        if (r.is_bet == 2)
            return KQColorToQColor(0x0000FF);
        if (r.is_bet == 3)
            return KQColorToQColor(0x808080);
        if (t == RoomType::Game || t == RoomType::Friendly) {
            c = 0xFF0000;
            if (r.room_status == 3 || r.room_status == 5 || r.room_status == 6)
                c = 0x0000FF;
            else if (r.room_status == 4)
                c = 0x808080;
        }
    }
    return KQColorToQColor(c);
}

int TKQHallRoomModel::iconIndexOf(Kind kind, const TKQGoRoomInfo& r, int column)
{
    const bool wide = kind == All || kind == VR;
    // Each group beside the name it belongs to (the chess views show white's first).
    const bool whiteFirst = kind == CChs || kind == IChs;
    // Returns an index for the icon source, or -1 for a column without an icon.
    if (column == 0)
        return r.get_RmShowIcon();
    if (column == (wide ? 4 : 3))
        return TKQGoRoomInfo::get_UsOrgIcon(whiteFirst ? r.room_wtorgid : r.room_bkorgid);
    if (column == (wide ? 6 : 5))
        return TKQGoRoomInfo::get_UsOrgIcon(whiteFirst ? r.room_bkorgid : r.room_wtorgid);
    if (column == (wide ? 8 : 7))
        return r.get_RmShowIcon_Status();
    return -1;
}

QVariant TKQHallRoomModel::data(const QModelIndex& index, int role) const
{
    const TKQGoRoomInfo* r = roomAt(index.row());
    if (!r)
        return {};
    const int col = index.column();
    const bool wide = m_kind == All || m_kind == VR;
    switch (role) {
    case Qt::DisplayRole:
        return cellText(*r, col);
    case Qt::ForegroundRole: {
        const QColor c = cellColor(*r, col);
        return c.isValid() ? QVariant(c) : QVariant();
    }
    case Qt::TextAlignmentRole:
        return int(((col == (wide ? 9 : 8) && m_kind != VR) ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
    case Qt::DecorationRole: {
        if (wide && col == 2)
            return gameIcon(r->chess_type);
        // The icon source may be unset, and a negative index or a null image also means no icon.
        // The game column is answered before this and needs no source.
        const int idx = m_icons ? iconIndexOf(m_kind, *r, col) : -1;
        const QImage icon = idx >= 0 ? m_icons(idx) : QImage();
        return icon.isNull() ? QVariant() : QVariant(icon);
    }
    case Qt::ToolTipRole:
        if (col == (wide ? 9 : 8))
            return KQPlainToolTip(cellText(*r, col));
        return {};
    default:
        return {};
    }
}

void TKQHallRoomModel::add_RoomRow(TKQGoRoomInfo* room)
{
    // The room number is the row's key: a room already in the list is left where it is and not
    // updated, which is the work of refresh_RoomRow.
    if (!room || hasRow(room->room_num))
        return;
    // This writes into the room's record itself, not into a copy, so whoever else reads the record
    // sees status 4 too.
    if (room->room_type == RoomType::ContestGame && room->is_delpreang)
        room->room_status = 4;
    const RoomType t = room->room_type;
    // Ordinary rooms go to the end, lottery and reward rooms to the top. The other special rooms
    // go to row 2 of an all-rooms list with more than two rows, and otherwise to the top. This
    // only approximates the sorted place; sortRows gives the exact order.
    int pos = int(m_rows.size());
    if (t == RoomType::Lottery || t == RoomType::Reward)
        pos = 0;
    else if (t == RoomType::Lesson || t == RoomType::Broadcast || t == RoomType::Broadcast5 ||
             t == RoomType::Guessing || t == RoomType::WebBroadcast)
        pos = (m_kind == All && m_rows.size() > 2) ? 2 : 0;
    insertAt(pos, room);
}

void TKQHallRoomModel::refresh_RoomRow(const TKQGoRoomInfo* room)
{
    if (room)
        refreshKey(room->room_num);
}

namespace {
// The columns a room view compares by a number of each room (the others by texts).
bool numericRoomColumn(bool perGame, int column)
{
    // Columns that are not compared at all count as numeric as well: their key number is 0, so the
    // room number decides, as in the comparison functions.
    return perGame ? column != 4 && column != 6 : column != 8 && column != 9;
}
// What the sort of a numeric column takes from each room once: its class, whether it is
// one of the own user's games (first in the last class of the all-rooms view), the
// column's number (0 for a column not compared) and the room number that settles ties.
struct TRoomSortKey
{
    std::pair<int, int> cls;
    int own; // 0 the own user's game
    qint64 number;
    qint32 num;
};
TRoomSortKey roomSortKey(const TKQGoRoomInfo& r, bool perGame, const QString& ownNick, int column)
{
    // The 1 says that the room is not one of the own games. It is lowered to 0 under the same
    // conditions as in KQHallCompareRoomsAll, so the per-game views do not prefer them.
    TRoomSortKey k{roomClass(r, perGame), 1, 0, r.room_num};
    if (!perGame && k.cls.first == 6 && !ownNick.isEmpty() &&
        (r.room_bknickname == ownNick || r.room_wtnickname == ownNick))
        k.own = 0;
    switch (column) {
    case 0:
        k.number = r.room_num;
        break;
    case 1:
        k.number = qint32(r.room_type);
        break;
    case 2:
        // The same column number means different things in the two layouts: here the user count
        // per game, but the game type in the all-rooms view.
        k.number = perGame ? r.room_users : r.chess_type;
        break;
    case 3:
        k.number = perGame ? 0 : r.room_users;
        break;
    case 5:
        k.number = perGame ? 0 : levelOf(r.room_bklevel);
        break;
    case 7:
        k.number = perGame ? r.room_status : levelOf(r.room_wtlevel);
        break;
    default:
        break;
    }
    return k;
}
// The order KQHallCompareRoomsAll and KQHallCompareRoomsGame give, from the keys.
bool roomKeyBefore(const TRoomSortKey& a, const TRoomSortKey& b, bool ascending)
{
    // The members are compared in the order of their weight, and only the column's number follows
    // the direction.
    if (a.cls != b.cls)
        return a.cls < b.cls;
    if (a.own != b.own)
        return a.own < b.own;
    if (a.number != b.number)
        return ascending ? a.number < b.number : a.number > b.number;
    return a.num < b.num;
}
} // namespace

void TKQHallRoomModel::sortRows(const TKQHallSortState& sort, const QString& ownNick)
{
    const bool perGame = m_kind == Go || m_kind == CChs || m_kind == IChs;
    if (numericRoomColumn(perGame, sort.Comp_Sort)) {
        // the classes and numbers worked out once per room, not in every comparison
        sortByKey([&](const TKQGoRoomInfo& r) { return roomSortKey(r, perGame, ownNick, sort.Comp_Sort); },
                  [&](const TRoomSortKey& ka, const TKQGoRoomInfo&, const TRoomSortKey& kb, const TKQGoRoomInfo&) {
                      return roomKeyBefore(ka, kb, sort.Sort_FQ);
                  });
        return;
    }
    // The text columns are compared on the records themselves, by the same two functions whose
    // order the keys reproduce.
    sortWith([&](const TKQGoRoomInfo* a, const TKQGoRoomInfo* b) {
        return (perGame ? KQHallCompareRoomsGame(*a, *b, sort.Comp_Sort, sort.Sort_FQ)
                        : KQHallCompareRoomsAll(*a, *b, ownNick, sort.Comp_Sort, sort.Sort_FQ)) < 0;
    });
}

// ---------------------------------------------------------------- users

TKQHallUserModel::TKQHallUserModel(Kind kind, TOnline online, QObject* parent)
    : TKQHallRows(parent)
    , m_kind(kind)
    , m_online(std::move(online))
{}

int TKQHallUserModel::iconIndexOf(Kind kind, const TKQGoUserInfo& row, const TKQGoUserInfo* online)
{
    if (kind == All)
        return row.usicon_GetListVWIconIdx();
    // Outside the all-users list the icon comes from the online record and not from the row's own
    // one. A row with user_act 4, or a user who is not online, has none.
    if (row.user_act == 4 || !online)
        return -1;
    return online->usicon_GetListVWIconIdx();
}

int TKQHallUserModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 6;
}

QVariant TKQHallUserModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignHCenter | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const TKQGOLangDic& l = KQLang();
    switch (section) {
    case 1:
        // The caption carries the row count, so a change in the number of rows also has to be
        // announced as a header change; countChanged does that.
        return l.USER_HALLTIT + QStringLiteral(" (") + QString::number(m_rows.size()) + QStringLiteral(")");
    case 2:
        return l.CAP_CPGO_AB;
    case 3:
        return l.CAP_CPCCHS_AB;
    case 4:
        return l.CAP_CPICHS_AB;
    case 5:
        return l.USER_HALLPOS;
    default:
        return QString();
    }
}

QVariant TKQHallUserModel::data(const QModelIndex& index, int role) const
{
    const TKQGoUserInfo* u = userAt(index.row());
    if (!u)
        return {};
    const int col = index.column();
    switch (role) {
    case Qt::DisplayRole:
        switch (col) {
        case 1:
            return KQCutText(u->user_nickname, KQNameShownMax);
        case 2:
            return TKQGoUserInfo::getUserLevelString(u->user_level);
        case 3:
            return TKQGoUserInfo::getUserCCHSLevelString(u->us_cchs_level);
        case 4:
            return TKQGoUserInfo::getUserICHSLevelString(u->us_ichs_level);
        case 5:
            return u->get_UsShowString_Act();
        default:
            return {};
        }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignHCenter | Qt::AlignVCenter);
    case Qt::ForegroundRole: {
        if (m_kind != All) {
            // In these lists the colour tells only whether the user is online: grey when he is
            // not, the view's own colour when he is. Without a lookup function all rows are grey.
            if (!m_online || !m_online(u->user_id))
                return QColor(0x80, 0x80, 0x80);
            return {};
        }
        TKQColor c = KQ_CLDEFAULT;
        if (col == 1 && userIsPro(*u))
            c = 0x044088;
        else if (col == 2)
            c = TKQGoUserInfo::getUserLevelColor(u->user_level);
        else if (col == 3)
            c = TKQGoUserInfo::getUserCChsLevelColor(u->us_cchs_level);
        else if (col == 4)
            c = TKQGoUserInfo::getUserIChsLevelColor(u->us_ichs_level);
        else if (col == 5 && u->user_act == 3)
            c = 0xFF0000;
        return colorValue(c);
    }
    case Qt::ToolTipRole:
        return col == 1 ? QVariant(KQPlainToolTip(TKQGoUserInfo::get_UsRealIdShow(u->user_id))) : QVariant();
    case Qt::DecorationRole: {
        if (col != 1 || !m_icons)
            return {};
        const int idx = iconIndexOf(m_kind, *u, m_online ? m_online(u->user_id) : nullptr);
        const QImage icon = idx >= 0 ? m_icons(idx) : QImage();
        return icon.isNull() ? QVariant() : QVariant(icon);
    }
    default:
        return {};
    }
}

void TKQHallUserModel::countChanged()
{
    // Many changes in one go give one header update. The first call clears the flag and queues the
    // signal; further calls find the flag cleared and return. If the model is deleted first, the
    // queued call is dropped with it.
    if (!std::exchange(m_countTold, false))
        return;
    QTimer::singleShot(0, this, [this] {
        // The flag is set again before the signal, so that a row change made by a receiver queues
        // a new update.
        m_countTold = true;
        Q_EMIT headerDataChanged(Qt::Horizontal, 1, 1);
    });
}

void TKQHallUserModel::add_UserRow(const TKQGoUserInfo* user, bool first)
{
    if (!user || hasRow(user->user_id))
        return;
    // A professional goes to row 1, under the heading row, or to row 0 of an empty list, and first
    // has no effect on him. Anyone else goes to the top with first and to the end without it.
    int pos = int(m_rows.size());
    if (userIsPro(*user))
        pos = m_rows.size() > 1 ? 1 : pos;
    else if (first)
        pos = 0;
    insertAt(pos, user);
}

void TKQHallUserModel::append_UserRows(const std::vector<const TKQGoUserInfo*>& users)
{
    // A professional goes in near the top as add_UserRow puts him, after the rows before.
    std::vector<const TKQGoUserInfo*> atEnd;
    atEnd.reserve(users.size());
    reserveRows(users.size());
    for (const TKQGoUserInfo* user : users) {
        if (!user || hasRow(user->user_id))
            continue;
        if (!userIsPro(*user)) {
            atEnd.push_back(user);
            continue;
        }
        // The collected users have to go in before the professional, because his place depends on
        // the rows already there. For A, B and then professional P in an empty list, A and B are
        // appended and P enters at row 1, giving A, P, B.
        appendAll(atEnd);
        atEnd.clear();
        add_UserRow(user, false);
    }
    appendAll(atEnd);
}

void TKQHallUserModel::set_UserRowsInOrder(const std::vector<const TKQGoUserInfo*>& ordered, const TKQGoUserInfo* own)
{
    clearRows();
    // With no own user, add_UserRow ignores the null and the list is just the ordered rows; with
    // no others, he becomes the only row.
    if (!own || ordered.empty()) {
        appendAll(ordered);
        add_UserRow(own, true);
        return;
    }
    // as add_UserRow(own, true) would put him in after the others
    std::vector<const TKQGoUserInfo*> rows;
    rows.reserve(ordered.size() + 1);
    // A professional own user stands at row 1, or at row 0 when nobody else is there; any other
    // own user stands at row 0. Nothing here looks for him in ordered, so the caller has to have
    // left him out, as KQHallUsersInOrder does.
    const size_t ownAt = userIsPro(*own) ? std::min<size_t>(1, ordered.size()) : 0;
    rows.insert(rows.end(), ordered.begin(), ordered.begin() + qsizetype(ownAt));
    rows.push_back(own);
    rows.insert(rows.end(), ordered.begin() + qsizetype(ownAt), ordered.end());
    appendAll(rows);
}

void TKQHallUserModel::insert_UserRowSorted(const TKQGoUserInfo* user, const TKQHallSortState& sort,
                                            const TKQGoUserInfo* own)
{
    if (!user || hasRow(user->user_id))
        return;
    // The first row the user sorts before, by the order sortRows gives.
    const auto key = [&](const TKQGoUserInfo& u) { return userSortKey(u, sort.UsComp_Sort); };
    const TUserSortKey mine = key(*user);
    // The own user's row heads the list outside the order.
    int lo = rowCount() > 0 && own && recordAt(0)->user_id == own->user_id ? 1 : 0;
    int hi = rowCount();
    // Halves the range between lo and hi, about ten comparisons for a thousand rows, and ends at
    // the first row that does not come before the user. This holds only while the rows searched
    // are already in the order of the same sort and own user.
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        const TKQGoUserInfo& at = *recordAt(mid);
        if (userKeyBefore(key(at), at, mine, *user, sort, own))
            lo = mid + 1;
        else
            hi = mid;
    }
    insertAt(lo, user);
}

namespace {
// The users of rows (not empty) keyed and in the views' order, the one KQHallCompareUsers
// gives: the ranks are worked out once per user, not in every comparison (KQSortByKey).
template <class Rows>
auto usersInOrder(const Rows& rows, const TKQHallSortState& sort, const TKQGoUserInfo* own)
{
    return KQSortByKey<const TKQGoUserInfo>(
        rows, [&](const TKQGoUserInfo& u) { return userSortKey(u, sort.UsComp_Sort); },
        [&](const TUserSortKey& ka, const TKQGoUserInfo& a, const TUserSortKey& kb, const TKQGoUserInfo& b) {
            return userKeyBefore(ka, a, kb, b, sort, own);
        },
        TKQHallUserModel::kSortRunLeast);
}
} // namespace

bool TKQHallUsersAhead::fits(const TKQHallSortState& now, const TKQGoUserInfo* ownNow) const
{
    // Compares what the order takes from outside the listed users: the column, the direction and
    // the own user's id, nickname and group. Changes in the list since the sort are not noticed
    // here.
    return own && ownNow && sort.UsComp_Sort == now.UsComp_Sort && sort.Sort_FQ == now.Sort_FQ &&
           own->user_id == ownNow->user_id && own->user_nickname == ownNow->user_nickname &&
           own->user_orgid == ownNow->user_orgid;
}

std::unique_ptr<TKQHallUsersAhead> KQHallUsersInOrder(const TKQGoUserListManager& list, const TKQHallSortState& sort,
                                                      std::shared_ptr<const TKQGoUserInfo> own)
{
    if (!own)
        return nullptr;
    // The own user as the list's entry of him leaves him when it is taken (the login may
    // have told little more than his id).
    const auto byId = list.User_ListMap.find(own->user_id);
    // The search by id is quick but misses an entry that shares only the own user's nickname, so
    // the whole list is then searched with KQHallIsOwn.
    const auto entry = byId != list.User_ListMap.end()
                           ? byId
                           : std::find_if(list.User_ListMap.begin(), list.User_ListMap.end(),
                                          [&](const auto& e) { return KQHallIsOwn(*e.second, own.get()); });
    if (entry != list.User_ListMap.end()) {
        // The update goes into a new record because the one passed in is shared and const. It can
        // bring in the group, which column 1 sorts by, and the nickname, which decides below which
        // entries are his.
        auto listed = std::make_shared<TKQGoUserInfo>(own.get());
        listed->update_User(entry->second.get());
        own = std::move(listed);
    }
    auto ahead = std::make_unique<TKQHallUsersAhead>();
    std::vector<const TKQGoUserInfo*> rows;
    rows.reserve(list.User_ListMap.size());
    for (const auto& [id, rec] : list.User_ListMap) {
        // More than one entry can match, one by id and another by nickname; all their keys are
        // noted and none of them is sorted with the others.
        if (KQHallIsOwn(*rec, own.get()))
            ahead->ownKeys.push_back(id);
        else
            rows.push_back(rec.get());
    }
    // Three or fewer other users also give null, so a caller has to be ready to sort without a
    // prepared result.
    if (rows.size() <= 3)
        return nullptr;
    const std::vector keyed = usersInOrder(rows, sort, own.get());
    ahead->rows.reserve(keyed.size());
    // These are pointers into the list's records and do not keep them alive, unlike own, which the
    // result holds a share of.
    for (const auto& k : keyed)
        ahead->rows.push_back(k.second);
    ahead->sort = sort;
    ahead->own = std::move(own);
    return ahead;
}

void TKQHallUserModel::sortRows(const TKQHallSortState& sort, const TKQGoUserInfo* own)
{
    // usersInOrder needs at least one row. All rows present take part, the own user's too if it is
    // in the list.
    if (!m_rows.empty())
        setOrder(usersInOrder(m_rows, sort, own));
}

// The sort in steps: the records with their keys, sorted in runs of stepRows rows as
// their keys are worked out, then merged a pass a step.
struct TKQHallUserModel::TSteppedSort
{
    TKQHallSortState sort;
    const TKQGoUserInfo* own = nullptr;
    size_t stepRows = 0;
    std::vector<const TKQGoUserInfo*> rows; // as they were, the own user's left out
    std::vector<std::pair<TUserSortKey, const TKQGoUserInfo*>> keyed, merged;
    size_t keyedUpTo = 0;
    size_t run = 0;        // the sorted runs' length once every key is worked out
    quint64 changes = 0;   // the model's rowChanges() the rows were taken at, and after
    bool ownTaken = false; // the own user's row was in them (its removal is one change)
    bool before(const std::pair<TUserSortKey, const TKQGoUserInfo*>& a,
                const std::pair<TUserSortKey, const TKQGoUserInfo*>& b) const
    {
        return userKeyBefore(a.first, *a.second, b.first, *b.second, sort, own);
    }
};

void TKQHallUserModel::beginSortInSteps(const TKQHallSortState& sort, const TKQGoUserInfo* own, size_t stepRows)
{
    auto s = std::make_shared<TSteppedSort>();
    s->sort = sort;
    // own and the records are kept as plain pointers that later steps read, so they have to stay
    // alive until the sort is finished or replaced by a new one.
    s->own = own;
    // A step of 0 rows would make no progress, and the loop in finishSortInSteps would not end.
    s->stepRows = std::max<size_t>(1, stepRows);
    s->changes = rowChanges();
    s->rows.reserve(m_rows.size());
    for (const TKQGoUserInfo* r : m_rows) {
        if (own && r->user_id == own->user_id)
            s->ownTaken = true;
        else
            s->rows.push_back(r);
    }
    s->keyed.reserve(s->rows.size());
    m_steppedSort = std::move(s);
}

// Does one portion of work and returns whether more is left. With 10 rows and steps of 4, three
// calls build sorted runs of 4, 4 and 2 rows; the fourth merges them into 8 and 2, the fifth into
// one run of 10 and returns false.
bool TKQHallUserModel::sortStep()
{
    TSteppedSort* s = m_steppedSort.get();
    if (!s)
        return false;
    const auto before = [s](const auto& a, const auto& b) { return s->before(a, b); };
    if (s->keyedUpTo < s->rows.size()) {
        const size_t from = s->keyedUpTo, to = std::min(s->rows.size(), from + s->stepRows);
        for (size_t i = from; i < to; ++i)
            s->keyed.emplace_back(userSortKey(*s->rows[i], s->sort.UsComp_Sort), s->rows[i]);
        // Only the rows added in this step are sorted; the runs before them are complete and wait
        // for the merging.
        std::sort(s->keyed.begin() + qsizetype(from), s->keyed.end(), before);
        s->keyedUpTo = to;
        s->run = s->stepRows;
        return s->keyedUpTo < s->rows.size() || s->run < s->keyed.size();
    }
    if (s->run < s->keyed.size()) {
        // one pass: each pair of neighbouring runs into one
        s->merged.resize(s->keyed.size());
        const size_t n = s->keyed.size();
        for (size_t at = 0; at < n; at += 2 * s->run) {
            const auto first = s->keyed.begin() + qsizetype(at);
            // The limits are cut to the row count. With 10 rows, runs of 4 and at 8, mid and last
            // are both 10, so the lone last run is simply copied.
            const auto mid = s->keyed.begin() + qsizetype(std::min(n, at + s->run));
            const auto last = s->keyed.begin() + qsizetype(std::min(n, at + 2 * s->run));
            std::merge(first, mid, mid, last, s->merged.begin() + qsizetype(at), before);
        }
        // After the swap keyed holds the newest state again, and the old one serves as the buffer
        // of the next pass.
        s->keyed.swap(s->merged);
        s->run *= 2;
    }
    return s->run < s->keyed.size();
}

// Returns true only when the new order was applied. On false the rows keep their present order,
// and the caller has to sort in another way.
bool TKQHallUserModel::finishSortInSteps()
{
    if (!m_steppedSort)
        return false;
    // Does whatever the earlier calls left over, so the result is the same however many steps were
    // taken before.
    while (sortStep()) {
    }
    // The state is given up before the check, so an outdated sort cannot be applied by a later
    // call. If the own user's row was there at the start, exactly one change is expected, his
    // removal: 101 rows then must now be 100, the number of keyed records.
    const std::shared_ptr<TSteppedSort> s = std::exchange(m_steppedSort, nullptr);
    // the rows it began with, but for the own user's, taken out since
    if (rowChanges() != s->changes + (s->ownTaken ? 1 : 0) || m_rows.size() != s->keyed.size())
        return false;
    setOrder(s->keyed);
    return true;
}
