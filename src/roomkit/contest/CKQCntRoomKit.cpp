/*
 * Builds and updates the parts that contest rooms share: labels, clocks, buttons, timers, the user
 * list, the user menu, bet shares and countdown steps. The functions keep no room state of their
 * own; they work on the widgets, counters and flags passed in, and several hand new widgets back
 * through reference parameters. User rows carry the user id as hidden data, and the add, update,
 * delete and move functions find their row by that id. Forms are built first and dressed
 * afterwards, since some widths are measured from captions and fonts already set. The countdown
 * step is driven by a repeating timer, which it stops itself.
 */
#include "roomkit/contest/CKQCntRoomKit.h"

#include <QHeaderView>
#include <algorithm>
#include "core/CKQTextLimits.h"

#include "controls/CKQGoDrawUtil.h"
#include "controls/CKQImgGdiBitBtn.h"
#include "controls/CKQTimeShow.h"
#include "controls/CKQWebPane.h"
#include "core/CKQColor.h"
#include "core/CKQGoLogicDef.h"
#include "core/CKQGoUtils.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/host/CKQRoomHost.h"

#include <QFontMetrics>
#include <QAction>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace KQCntRoomKit {

namespace {
QString n(qint32 v)
{
    return QString::number(v);
}
} // namespace

const TKQGOLangDic& hostLang()
{
    // Callers receive a reference, so the fallback must outlive the call; the static lives until
    // the program ends.
    static const TKQGOLangDic empty{QString()};
    return KQRoomHost() ? KQRoomHost()->LANG_DIC() : empty;
}

// Without a host the id is an empty string, so callers need no null check.
QString hostOwnId()
{
    return KQRoomHost() ? KQRoomHost()->get_OwnUserId() : QString();
}

// ---- the form -------------------------------------------------------------------------

QLabel* plainLabel(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    // Qt labels guess the format by default, so markup typed into a user name would be rendered
    // instead of shown as written.
    l->setTextFormat(Qt::PlainText);
    return l;
}

TKQTimeShow* timeShow(QWidget* parent, const char* name, int width, int height)
{
    auto* t = new TKQTimeShow(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setMinimumSize(width, height);
    return t;
}

// The label and the clock become children of the panel and are returned through text and clock, so
// they live exactly as long as the panel does. The fixed size matters to startReady, which centres
// the panel by its width and height.
QWidget* readyPanel(QWidget* boardBase, int width, bool wrap, int clockHeight, QLabel*& text, TKQTimeShow*& clock)
{
    auto* p = new QWidget(boardBase);
    p->setObjectName(QStringLiteral("Pnl_GmReady"));
    // The selector names the object, which keeps the border and background off the label and clock
    // inside; it matches only while the object name stays the same.
    p->setStyleSheet(
        QStringLiteral("#Pnl_GmReady { background: #fff8e0; border: 2px solid #8b5a2b; border-radius: 6px; }"));
    p->resize(width, 110);
    auto* v = new QVBoxLayout(p);
    text = plainLabel(p, "Lbl_RdyGm");
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(wrap);
    clock = timeShow(p, "STmShow_GmReady", 110, clockHeight);
    v->addWidget(text);
    v->addWidget(clock, 0, Qt::AlignHCenter);
    p->hide();
    return p;
}

// The room a caption needs around it on a skinned button.
constexpr int kCaptionPadding = 16;

void dressButtons(std::initializer_list<std::pair<TKQImgGdiBitBtn*, QString>> caps,
                  std::initializer_list<TKQImgGdiBitBtn*> warn, const QFont& f)
{
    // A button is at least as wide as its caption, so that no caption is cut.
    const QFontMetrics fm(f);
    for (const auto& [b, cap] : caps) {
        b->set_Caption(cap);
        // The width is measured in f, the same font the skin receives below. A caption 70 pixels
        // wide needs 86, while a button whose minimum is already 100 keeps 100.
        b->setMinimumWidth(std::max(b->minimumWidth(), fm.horizontalAdvance(cap) + kCaptionPadding));
        // Buttons are matched by pointer, so an entry in warn has an effect only if the button is
        // also listed in caps.
        if (std::find(warn.begin(), warn.end(), b) != warn.end())
            TKQGoDrawUtil::set_GdiBtnSkin_LightB(b, f, false);
        else
            TKQGoDrawUtil::set_GdiBtnSkin_LightA(b, f, false);
    }
}

// Measures with each button's own font and current caption, so both must be set before the call.
// The minimum width only grows here; a shorter caption later does not shrink the button.
void fitCaptions(std::initializer_list<TKQImgGdiBitBtn*> buttons)
{
    for (TKQImgGdiBitBtn* b : buttons) {
        const int text = QFontMetrics(b->S_Font()).horizontalAdvance(b->Caption());
        b->setMinimumWidth(std::max(b->minimumWidth(), text + 16));
    }
}

void dressBoardTools(std::initializer_list<std::pair<TKQImgGdiBitBtn*, int>> tools, const QFont& f,
                     const TKQGoResourceMIX* res)
{
    for (const auto& [b, i] : tools) {
        TKQGoDrawUtil::set_GdiBtnSkin_SmBtnB(b, f, false);
        // Without a resource pack, or with an index past its list, the button keeps its skin and
        // simply gets no picture. The disabled pictures are a separate list that may be shorter,
        // hence its own check.
        if (res && i < res->NormToolsBtnList.size()) {
            b->set_S_ShowPic(res->NormToolsBtnList.at(i));
            if (i < res->NormToolsBtnAList.size())
                b->set_S_DisableShowPic(res->NormToolsBtnAList.at(i));
        }
    }
}

void dressBetButtons(TKQImgGdiBitBtn* toBet, TKQImgGdiBitBtn* betInfo, TKQImgGdiBitBtn* cheer, const QFont& f)
{
    for (TKQImgGdiBitBtn* b : {toBet, betInfo, cheer})
        TKQGoDrawUtil::set_GdiBtnSkin_LightA(b, f, false);
    toBet->set_Caption(QStringLiteral("$"));
    betInfo->set_Caption(QStringLiteral("i"));
    cheer->set_Caption(QStringLiteral("+"));
    cheer->setEnabled(false);
}

void userListHeader(QTreeWidget* list, const TKQGOLangDic& lang)
{
    // The labels must be set before the widths, because the size hints below are measured from
    // them. With a hint of 48, the third column becomes 48 wide instead of 35.
    list->setHeaderLabels({lang.USER_ROOMUSER, lang.ZRCNT_LVCLM_SCORE, lang.USER_WINCT, lang.USER_FAILCT});
    // A column is never narrower than its caption ("Losses" in full).
    const int widths[] = {120, 60, 35, 35};
    for (int c = 0; c < 4; ++c)
        list->setColumnWidth(c, std::max(widths[c], list->header()->sectionSizeHint(c)));
}

void showStoneIcons(QWidget* room, const QList<QImage>& icons)
{
    // Both icons are needed, so with fewer than two neither label is touched.
    if (icons.size() < 2)
        return;
    const auto icon = [&](int i) {
        // The picture fits inside 24 by 24 without distortion: one of 48 by 24 becomes 24 by 12.
        return QPixmap::fromImage(icons.at(i)).scaled(24, 24, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    };
    room->findChild<QLabel*>(QStringLiteral("ImgStone_F"))->setPixmap(icon(0));
    room->findChild<QLabel*>(QStringLiteral("ImgStone_S"))->setPixmap(icon(1));
}

QTreeWidget* userList(QWidget* parent)
{
    auto* l = new QTreeWidget(parent);
    l->setObjectName(QStringLiteral("LstVw_UsList"));
    l->setRootIsDecorated(false);
    l->setColumnCount(4);
    return l;
}

// The util is handed back through the reference with its hooks already attached, so the caller can
// add chat lines as soon as this returns.
TKQWebPane* chatPane(QWidget* parent, QWidget* owner, const char* name, TKQWebBSUtil*& util,
                     std::function<void(const QString& usid)> onUser, std::function<void(const QString& dgmid)> onDgm)
{
    auto* pane = new TKQWebPane(parent);
    pane->setObjectName(QLatin1String(name));
    util = new TKQWebBSUtil(owner, pane);
    util->add_UserHook(std::move(onUser));
    util->add_DgmHook(std::move(onDgm));
    util->add_CmimHookToHost();
    return pane;
}

// The timer is returned stopped; the caller starts it. It repeats, which countDown relies on. With
// owner as the connection's context, the callback is no longer invoked once owner is destroyed.
QTimer* roomTimer(QObject* owner, const char* name, int ms, std::function<void()> onTimeout)
{
    auto* t = new QTimer(owner);
    t->setObjectName(QString::fromLatin1(name));
    t->setInterval(ms);
    QObject::connect(t, &QTimer::timeout, owner, std::move(onTimeout));
    return t;
}

// ---- the user list --------------------------------------------------------------------

QTreeWidgetItem* userRow(QTreeWidget* list, const QString& userid)
{
    // The id is compared, not the visible name, which may be shortened and need not be unique. A
    // null result means the user has no row, and markAbsentPlayers takes that as a missing player.
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (QTreeWidgetItem* it = list->topLevelItem(i); it->data(0, Qt::UserRole).toString() == userid)
            return it;
    return nullptr;
}

void fillUserRow(QTreeWidgetItem* it, const TKQGoUserInfo& u, const UserColumns& cols)
{
    it->setText(0, KQShownText(u.user_nickname, KQNameShownMax));
    it->setText(1, u.get_UsLevelStr_InLstVw(cols.chessType));
    // The member pointers in cols choose which game's counters are read, so wins and fails must be
    // set; only score may be null.
    it->setText(2, n(u.*cols.wins));
    it->setText(3, n(u.*cols.fails));
    it->setData(0, Qt::UserRole, u.user_id);
    if (!cols.score)
        return;
    const TKQColor c = TKQGoUserInfo::getUsScrLevelColor_ByChess(u.*cols.score, cols.chessType);
    if (c != KQ_CLDEFAULT)
        it->setForeground(1, KQColorToQColor(c));
}

// The level column widens to the longest level it shows, so that no level is cut.
static void fitLevelColumn(QTreeWidget* list, const QTreeWidgetItem* it)
{
    // The 14 pixels are room around the text: a level 50 pixels wide needs 64, so a column of 60
    // widens. It never narrows here when levels get shorter.
    const int needed = list->fontMetrics().horizontalAdvance(it->text(1)) + 14;
    if (list->columnWidth(1) < needed)
        list->setColumnWidth(1, needed);
}

// Reads the current number of rows, so it must run after a row was added or removed, never before.
void showUserCount(QTreeWidget* list, const TKQGOLangDic& lang)
{
    list->headerItem()->setText(0, lang.USER_ROOMUSER + QStringLiteral("(") + n(list->topLevelItemCount()) +
                                       QStringLiteral(")"));
}

void addUserRow(QTreeWidget* list, const TKQGoUserInfo& u, bool player, const UserColumns& cols,
                const TKQGOLangDic& lang)
{
    // A user already listed is refreshed where the row stands, even if player is set, and the
    // count stays as it was. This keeps one row per id.
    if (QTreeWidgetItem* it = userRow(list, u.user_id)) {
        fillUserRow(it, u, cols);
        fitLevelColumn(list, it);
        return;
    }
    // The item has no list yet, so nothing else would free it; the insert below passes ownership
    // to the list.
    auto* it = new QTreeWidgetItem;
    fillUserRow(it, u, cols);
    fitLevelColumn(list, it);
    if (player)
        list->insertTopLevelItem(0, it);
    else
        list->addTopLevelItem(it);
    showUserCount(list, lang);
}

void delUserRow(QTreeWidget* list, const QString& userid, const TKQGOLangDic& lang)
{
    // Deleting an item also takes it out of its list, and deleting null does nothing, so an
    // unknown id is harmless and the count below is right either way.
    delete userRow(list, userid);
    showUserCount(list, lang);
}

void updateUserRow(QTreeWidget* list, const TKQGoUserInfo& u, const UserColumns& cols)
{
    if (QTreeWidgetItem* it = userRow(list, u.user_id)) {
        fillUserRow(it, u, cols);
        fitLevelColumn(list, it);
    }
}

void moveRowToTop(QTreeWidget* list, const QString& userid)
{
    QTreeWidgetItem* it = userRow(list, userid);
    if (!it)
        return;
    // Taking the item detaches it without deleting it, so its texts, colour and id survive the
    // move.
    list->takeTopLevelItem(list->indexOfTopLevelItem(it));
    list->insertTopLevelItem(0, it);
}

void playersOnTop(QTreeWidget* list, bool selfPlays, const QString& own, const QString& user1, const QString& user2)
{
    // Each move puts its row first, so the calls run from the lowest place to the highest. From A,
    // own, user2, user1 the result is user1, user2, own, A. An id without a row is skipped.
    if (!selfPlays)
        moveRowToTop(list, own);
    moveRowToTop(list, user2);
    moveRowToTop(list, user1);
}

bool sortByColumn(QTreeWidget* list, int column, qint32 chessType, bool& ascending, int& sortColumn)
{
    if (list->topLevelItemCount() < 3 || column < 0 || column > 3)
        return false;
    // The direction turns on every accepted click, also when another column is chosen. A refused
    // click returns earlier and leaves both ascending and sortColumn as they were.
    ascending = !ascending;
    sortColumn = column;
    QList<QTreeWidgetItem*> items;
    // The rows leave in their shown order, which the stable sort then keeps for equal keys.
    // Meanwhile the local list alone holds them, so they must all be added back before returning.
    while (list->topLevelItemCount() > 0)
        items << list->takeTopLevelItem(0);
    auto key = [chessType, column](const QTreeWidgetItem* it) -> qint64 {
        const QString t = it->text(column);
        // Level names do not sort by rank as text, so they are turned into a number for the chess
        // type. Counts are compared by value too: 9 comes before 10, where text order would put 10
        // first.
        return column == 1 ? get_ScrLevelByName(chessType, t) : t.toLongLong();
    };
    const bool up = ascending;
    std::stable_sort(items.begin(), items.end(), [&](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        const int c = column == 0 ? a->text(0).compare(b->text(0), Qt::CaseInsensitive)
                                  : (key(a) < key(b)   ? -1
                                     : key(a) > key(b) ? 1
                                                       : 0);
        // Descending order swaps the comparison instead of reversing the result, so equal rows
        // keep their earlier order in both directions. Players get no special place here.
        return up ? c < 0 : c > 0;
    });
    list->addTopLevelItems(items);
    return true;
}

// The play application always comes first; the other entries follow the order of m.shown, with
// separators tied to certain items.
QMenu* userMenu(QWidget* owner, const KQZRCntUserMenu& m, const TKQGOLangDic& d, bool named,
                std::function<void(KQZRCntUserItem)> onItem)
{
    using I = KQZRCntUserItem;
    auto* menu = new QMenu(owner);
    menu->setObjectName(QStringLiteral("PopMenu_User"));
    // The menu deletes itself once closed, so the caller must not keep the pointer beyond that.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    auto add = [&](QMenu* to, I item, const QString& cap, const char* name, bool enabled = true) {
        // The handler and the item are captured by value, because the action fires after this
        // function has returned.
        QAction* a = to->addAction(cap, owner, [onItem, item] { onItem(item); });
        if (named)
            a->setObjectName(QLatin1String(name));
        a->setEnabled(enabled);
    };
    add(menu, I::PlayApply, d.MENU_PLAYAPPLY, "MenuUs_PlayApply", m.playApplyEnabled);
    QMenu* mng = nullptr;
    for (I item : m.shown) {
        switch (item) {
        case I::Usinfo:
            add(menu, item, d.MENU_USINFO, "MenuUs_Usinfo");
            menu->addSeparator();
            break;
        case I::AddFriend:
            add(menu, item, d.MENU_ADDFD, "MenuUs_UsAddFd");
            break;
        case I::AddBlocked:
            add(menu, item, d.MENU_ADDPRS, "MenuUs_UsSetPris");
            menu->addSeparator();
            break;
        case I::SendMsg:
            add(menu, item, d.MENU_SSDMSG, "MenuUs_SdMsg");
            break;
        case I::TrsMoney:
            add(menu, item, d.MENU_TRSMNY, "MenuUs_TrsMoney");
            break;
        case I::MngForbidChat:
            // The submenu exists only once this item has been met. Removal items that come after
            // it go inside; without it, or ahead of it, they land in the main menu.
            mng = menu->addMenu(d.MENU_MNGOPCP);
            if (named)
                mng->setObjectName(QStringLiteral("MenuUsMNG_FT"));
            add(mng, item, d.MENU_FBTMSGALL, "MenuUsMNG_FBTAllChat");
            break;
        case I::MngTickOffRoom:
            add(mng ? mng : menu, item, d.MENU_TICKOFFRM, "MenuUsMNG_FBTRmEnter", m.roomAndPlatformEnabled);
            break;
        case I::MngTickOffPlatform:
            add(mng ? mng : menu, item, d.MENU_TICKOFFPTFM, "MenuUsMNG_FBTPTCom", m.roomAndPlatformEnabled);
            break;
        // Already added before the loop, so a listed one is skipped rather than shown twice.
        case I::PlayApply:
            break;
        }
    }
    return menu;
}

// ---- chat and diagrams ----------------------------------------------------------------

QString keepDiagram(TKQmcDgmListMng& list, const TKQZerinSmcDgm& info, const TKQGoUserInfo* owner,
                    const QString& ownerLevel)
{
    // Works on a copy, so the caller's diagram stays unchanged while the owner's name and level
    // are filled in. Without an owner both become empty.
    TKQZerinSmcDgm d(info);
    d.sdgm_usnick = owner ? owner->user_nickname : QString();
    d.sdgm_uslvstr = owner ? ownerLevel : QString();
    // Removing the id first lets a diagram shared again replace the earlier entry instead of
    // standing beside it.
    list.del_SmcDgm(d.sdgm_id);
    list.add_SmcDgm(&d);
    return TKQGoUtils::get_HtmlUsScmDgmMsgString_New(d.sdgm_id, d.sdgm_usid, d.sdgm_usnick, d.sdgm_uslvstr, d.sdgm_note,
                                                     QString(), false);
}

// ---- bets -----------------------------------------------------------------------------

void showBetRate(QLabel* fst, QLabel* sct, const QString& all, const QString& fstBet)
{
    const qint64 total = all.toLongLong(), first = fstBet.toLongLong();
    if (total > 0) {
        // Integer division rounds down, and the second share is the remainder, so the two always
        // add up to 100. With 100 of 300 on the first player the labels read 33% and 67%.
        const qint64 r = first * 100 / total;
        fst->setText(QString::number(r) + QStringLiteral("%"));
        sct->setText(QString::number(100 - r) + QStringLiteral("%"));
    } else {
        // A total of zero, or text that is not a number and so reads as zero, lands here, which
        // also avoids dividing by zero.
        fst->setText(QStringLiteral("0%"));
        sct->setText(QStringLiteral("0%"));
    }
}

// ---- countdowns -----------------------------------------------------------------------

bool countDown(qint32& counter, QTimer* timer, TKQTimeShow* clock)
{
    // Zero is still shown for one tick. Starting from 2, the ticks show 1 and 0, and the third
    // stops the timer and returns false with the clock left at 0.
    --counter;
    if (counter < 0) {
        timer->stop();
        return false;
    }
    clock->set_S_Time(counter);
    return true;
}

// User 1's line comes first when both are down; the list is empty when neither is.
QStringList disconnectLines(const TKQGoUserInfo& user1, bool user1Down, const TKQGoUserInfo& user2, bool user2Down,
                            const TKQGOLangDic& lang)
{
    QStringList lines;
    if (user1Down)
        lines << QStringLiteral("【 ") + user1.user_nickname + QStringLiteral(" 】") + lang.MSG_DISCONNECTSONE;
    if (user2Down)
        lines << QStringLiteral("【 ") + user2.user_nickname + QStringLiteral(" 】") + lang.MSG_DISCONNECTSONE;
    return lines;
}

} // namespace KQCntRoomKit
