/*
 * Builds and drives a widget with a strip of tab buttons, one list per sheet, a web pane and a
 * panel of registration buttons. The rows come from the host's area model: modelChanged queues one
 * refresh_Lists, which brings the game and custom-contest rows up to date by record id and
 * rebuilds the registration rows. Clicks and double-clicks look the record or state up in the
 * model again and then act through the host. The sheet number indexes both the tab buttons and the
 * lists, and the chess type 0 to 2 indexes the registration buttons and their timers, so the build
 * order has to keep these in step.
 */
#include "area/CFmZRArea.h"
#include "controls/CKQPlainText.h"

#include "area/CKQZRAreaLayout.h"
#include "area/CKQZRLeagueButtons.h"
#include "area/CKQZRScoreButtons.h"
#include "contest/CKQZRCntAreaModel.h"
#include "contest/CKQZRContestOBJ.h"
#include "controls/CKQControlsHost.h"
#include "controls/CKQGoDrawUtil.h"
#include "controls/CKQImgGdiBitBtn.h"
#include "controls/CKQWebPane.h"
#include "core/CKQCoreServices.h"
#include "core/CKQGoLogicDef.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQTextSafety.h"
#include "lobby/CKQCsmListResize.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/common/CKQWebBSUtil.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

namespace {

constexpr int kStripHeight = 36;
// The least width of a tab button; buildTabs makes it wider when the icon and caption need more.
constexpr int kTabWidth = 110;
constexpr int kTabHeight = 34;
// Only the starting height of the lower part; the splitter handle can change it afterwards.
constexpr int kLowerHeight = 348;
constexpr int kRegistrationWidth = 218;
// The role under which column 0 of a row keeps its record's id. syncRows matches rows by it and
// onListDoubleClick finds the record with it; the registration rows carry none.
constexpr int kIdRole = Qt::UserRole + 1;

// The common look of the sheets' lists: flat, read-only, one whole row selected at a time. The
// last section stretches over the rest of the width, which is why fitColumns leaves the last
// column alone.
QTreeWidget* newList(QWidget* parent, const char* name)
{
    auto* v = new QTreeWidget(parent);
    v->setObjectName(QLatin1String(name));
    v->setRootIsDecorated(false);
    v->setItemsExpandable(false);
    v->setUniformRowHeights(true);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->header()->setStretchLastSection(true);
    v->header()->setSectionsMovable(false);
    return v;
}

void setColumns(QTreeWidget* v, const QList<TKQZRAreaColumn>& cols)
{
    QStringList captions;
    for (const TKQZRAreaColumn& c : cols)
        captions << c.caption;
    // The labels go in first, because they create the columns whose widths and alignment are set
    // below.
    v->setHeaderLabels(captions);
    const QFontMetrics fm(v->header()->font());
    for (int i = 0; i < cols.size(); ++i) {
        // A column is never narrower than its caption.
        const int caption = cols[i].caption.trimmed().isEmpty() ? 0 : fm.horizontalAdvance(cols[i].caption) + 12;
        // With a given width of 40 and a caption measuring 50, the caption asks for 50 + 12 = 62
        // and the column becomes 62. A blank caption asks for nothing and leaves the given width.
        v->setColumnWidth(i, std::max(cols[i].width, caption));
        v->headerItem()->setTextAlignment(i, cols[i].centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void writeRow(QTreeWidgetItem* it, const QStringList& texts, const QList<TKQZRAreaColumn>& cols)
{
    for (int i = 0; i < texts.size(); ++i) {
        it->setText(i, texts[i]);
        // A text beyond the described columns is still written, but keeps its alignment.
        if (i < cols.size())
            it->setTextAlignment(i, cols[i].centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void setCellColor(QTreeWidgetItem* it, int col, TKQColor c, bool bold = false)
{
    const QColor q = KQColorToQColor(c, QColor());
    // A colour without a valid QColor sets an empty brush, which returns the cell to the list's
    // normal text colour. Rows are reused between refreshes, so the old colour has to be cleared
    // and not just left; the same goes for the bold flag below.
    it->setForeground(col, q.isValid() ? QBrush(q) : QBrush());
    QFont f = it->font(col);
    f.setBold(bold);
    it->setFont(col, f);
}

// Brings a list's rows to the records given (id and texts, in order): a row that stays
// keeps its place and takes the new texts, a new one goes to the end, one whose record
// is gone is removed. Returns the rows by id.
template <class R, class TextsOf>
std::map<QString, QTreeWidgetItem*> syncRows(QTreeWidget* v, const QList<R*>& records, TextsOf textsOf,
                                             const QList<TKQZRAreaColumn>& cols,
                                             const std::function<QString(const R&)>& idOf)
{
    // Rows not yet claimed by a record. Each match is taken out, so whatever is left after the
    // loop has lost its record.
    std::map<QString, QTreeWidgetItem*> have;
    for (int i = 0; i < v->topLevelItemCount(); ++i) {
        QTreeWidgetItem* it = v->topLevelItem(i);
        have[it->data(0, kIdRole).toString()] = it;
    }
    std::map<QString, QTreeWidgetItem*> kept;
    for (const R* r : records) {
        const QString id = idOf(*r);
        auto found = have.find(id);
        QTreeWidgetItem* it = nullptr;
        if (found != have.end()) {
            it = found->second;
            have.erase(found);
        } else {
            // Constructing the item with the tree as its parent appends it at the end; a list with
            // an order of its own must move it afterwards, as fillCustom does.
            it = new QTreeWidgetItem(v);
            it->setData(0, kIdRole, id);
        }
        writeRow(it, textsOf(*r), cols);
        kept[id] = it;
    }
    // Deleting an item also takes it out of its tree, so no separate removal is needed. Pointers
    // to these rows must not be kept from one refresh to the next.
    for (auto& [id, it] : have)
        delete it;
    return kept;
}

// The extra-big font, made smaller until the caption fits a registration button beside
// its icon.
QFont fitted(const QString& caption)
{
    // Starts from the full-size font on each call, so a button that gets a shorter caption later
    // also gets its larger letters back.
    QFont f = KQCtrlHost().SFT_XBIG();
    // Comes to 150 pixels. The 198 is the fixed button width, and the icon margin of 16 and
    // spacing of 8 are also set in buildRegistration; a change there has to be followed here.
    constexpr int kRoom = 198 - 16 - 16 - 8 - 8;
    while (QFontMetrics(f).horizontalAdvance(caption) > kRoom) {
        // A font set in points reports a pixel size of -1 and the reverse holds too, so just one
        // of the two branches applies to a font. Shrinking ends at 9 pixels or 7 points, and a
        // caption still too wide then keeps that size.
        if (f.pixelSize() > 9)
            f.setPixelSize(f.pixelSize() - 1);
        else if (f.pointSize() > 7)
            f.setPointSize(f.pointSize() - 1);
        else
            break;
    }
    return f;
}

// Widens the columns (all but the last, which fills the list) to their contents; none
// becomes narrower than its given width.
void fitColumns(QTreeWidget* v, const QList<TKQZRAreaColumn>& cols)
{
    // Stops before the last column of both the description and the list, so a list with fewer
    // columns than described is not overrun.
    for (int i = 0; i + 1 < cols.size() && i + 1 < v->columnCount(); ++i) {
        int need = 0;
        for (int r = 0; r < v->topLevelItemCount(); ++r) {
            const QTreeWidgetItem* it = v->topLevelItem(r);
            const int icon = it->icon(i).isNull() ? 0 : v->iconSize().width() + 4;
            // Measures with the cell's own font, so bold text gets its greater width. Fonts and
            // icons must therefore be set before this function is called.
            need = std::max(need, QFontMetrics(it->font(i)).horizontalAdvance(it->text(i)) + icon + 12);
        }
        // Compares with the present width, so columns only grow: one widened by a long name stays
        // wide after that row has gone.
        if (need > v->columnWidth(i))
            v->setColumnWidth(i, need);
    }
}

// The small picture of a chess type.
QIcon chessIcon(qint32 chstype)
{
    const TKQGoResourceMIX* res = KQCtrlHost().RES_MIX();
    if (!res)
        return {};
    // Types other than 0 and 1 take the third list. The picture used is the fifth, and a shorter
    // list gives an empty icon.
    const QList<QImage>& l = chstype == 0   ? res->StoneIconList_GO
                             : chstype == 1 ? res->StoneIconList_CC
                                            : res->StoneIconList_IC;
    return l.size() > 4 ? QIcon(QPixmap::fromImage(l[4])) : QIcon();
}

} // namespace

// The host is used before this constructor returns: build and refresh_Lists read its model, and
// setting the score buttons calls area_HallScoreButton. It must be able to serve these calls by
// then, and it must outlive the frame, which keeps only a reference.
TFmZRArea::TFmZRArea(IKQZRAreaHost& host, QWidget* parent) : QWidget(parent), m_host(host)
{
    setObjectName(QStringLiteral("frame_area"));
    setAutoFillBackground(true);
    setFont(KQCtrlHost().SFT_NORM());
    // Has to come first, since the calls after it use the tab buttons, lists and registration
    // buttons made here.
    build();
    press_Tab(TKQZRAreaLayout::shCsm);
    refresh_Lists();
    ini_SelfCntJnBtns_Scr();
}

TFmZRArea::~TFmZRArea() = default;

void TFmZRArea::build()
{
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(0, 0, 0, 0);
    all->setSpacing(0);

    Pnl_FmAll_Top = new QWidget(this);
    Pnl_FmAll_Top->setObjectName(QStringLiteral("Pnl_FmAll_Top"));
    Pnl_FmAll_Top->setFixedHeight(kStripHeight);
    Pnl_FmAll_Top->setAutoFillBackground(true);
    // The tab buttons lie in no layout, so eventFilter places them again whenever the strip is
    // resized.
    Pnl_FmAll_Top->installEventFilter(this);
    all->addWidget(Pnl_FmAll_Top);
    buildTabs(Pnl_FmAll_Top);

    auto* base = new QWidget(this);
    base->setObjectName(QStringLiteral("Pnl_FmAll_Base"));
    all->addWidget(base, 1);
    auto* bl = new QVBoxLayout(base);
    bl->setContentsMargins(0, 0, 0, 0);
    auto* split = new QSplitter(Qt::Vertical, base);
    split->setObjectName(QStringLiteral("Splitter2"));
    split->setHandleWidth(6);
    split->setChildrenCollapsible(false);
    bl->addWidget(split);

    auto* top = new QWidget(split);
    top->setObjectName(QStringLiteral("Panel_GmBaseTop"));
    auto* tl = new QVBoxLayout(top);
    tl->setContentsMargins(0, 0, 0, 0);
    PgCtrl_ZrGmInfoList = new QTabWidget(top);
    PgCtrl_ZrGmInfoList->setObjectName(QStringLiteral("PgCtrl_ZrGmInfoList"));
    // The top buttons stand for the sheets' tabs.
    PgCtrl_ZrGmInfoList->tabBar()->hide();
    PgCtrl_ZrGmInfoList->setDocumentMode(true);
    tl->addWidget(PgCtrl_ZrGmInfoList);
    for (int s = 0; s < TKQZRAreaLayout::kSheets; ++s) {
        // The sheet goes to its page while empty and its list is made there: a branch moved
        // into the page would be styled again.
        auto* sheet = new QWidget;
        sheet->setObjectName(QLatin1String(TKQZRAreaLayout::sheetName(s)));
        PgCtrl_ZrGmInfoList->addTab(sheet, TKQZRAreaLayout::sheetCaption(s));
        auto* sl = new QVBoxLayout(sheet);
        sl->setContentsMargins(0, 0, 0, 0);
        QTreeWidget* v = newList(sheet, TKQZRAreaLayout::listName(s));
        sl->addWidget(v);
        // The position in m_lists is the sheet number, which list() relies on; the lists must be
        // appended in the order of the sheets.
        m_lists << v;
        if (s == TKQZRAreaLayout::shAllGames) {
            // Kept because placeRoomInfoColumn takes the width for the room information of all the
            // game lists from this one sheet.
            m_allGamesSheet = sheet;
            sheet->installEventFilter(this);
        }
        connect(v, &QTreeWidget::itemDoubleClicked, this,
                [this, s](QTreeWidgetItem* it, int) { onListDoubleClick(s, it); });
    }
    setColumns(list(TKQZRAreaLayout::shCsm), TKQZRAreaLayout::csmColumns());
    KQFollowCsmListWidth(list(TKQZRAreaLayout::shCsm), true);
    // The chess type -1 stands for the list of all games, whose columns differ from those of the
    // single types.
    setColumns(list(TKQZRAreaLayout::shAllGames), TKQZRAreaLayout::gameColumns(-1));
    for (qint32 chs = 0; chs < 3; ++chs)
        setColumns(list(TKQZRAreaLayout::sheetOfChessType(chs)), TKQZRAreaLayout::gameColumns(chs));
    {
        QTreeWidget* rgs = list(TKQZRAreaLayout::shRgs);
        const QStringList caps = TZrCtRgsStsInfoMngCtrl::columnCaptions();
        rgs->setHeaderLabels(caps);
        // These columns keep their set widths, so the stretching switched on by newList is turned
        // off again.
        rgs->header()->setStretchLastSection(false);
        for (int i = 0; i < caps.size(); ++i)
            rgs->headerItem()->setTextAlignment(i, Qt::AlignCenter);
        // Each column at least as wide as its caption.
        const QList<int> widths = m_host.area_Model().RgsSts.columnWidths();
        // The first column takes the model's width as it is; the others grow to the header's size
        // hint. With a width of 50 and a hint of 64, column 0 would stay at 50 and column 1 would
        // become 64.
        for (int i = 0; i < widths.size(); ++i)
            rgs->setColumnWidth(i, i == 0 ? widths[i] : std::max(widths[i], rgs->header()->sectionSizeHint(i)));
    }

    Panel_GmBaseBtm = new QWidget(split);
    Panel_GmBaseBtm->setObjectName(QStringLiteral("Panel_GmBaseBtm"));
    Panel_GmBaseBtm->setMinimumHeight(50);
    auto* low = new QHBoxLayout(Panel_GmBaseBtm);
    low->setContentsMargins(0, 0, 0, 0);
    low->setSpacing(0);
    auto* web = new QWidget(Panel_GmBaseBtm);
    web->setObjectName(QStringLiteral("Panel_GmOpe_Base_WebBsg"));
    auto* wl = new QVBoxLayout(web);
    wl->setContentsMargins(0, 0, 0, 0);
    WBSw_ZRCntTopInfo = new TKQWebPane(web);
    WBSw_ZRCntTopInfo->setObjectName(QStringLiteral("WBSw_ZRCntTopInfo"));
    wl->addWidget(WBSw_ZRCntTopInfo);
    SWebBws_ZRCntTopInfo = new TKQWebBSUtil(this, WBSw_ZRCntTopInfo);
    // A room id reported by the web pane goes to the host, the same way into a room as a
    // double-click on a game.
    SWebBws_ZRCntTopInfo->add_CmimHook([this](qint32 rmid) { m_host.area_EnterRoom(rmid); });
    SWebBws_ZRCntTopInfo->reset_WebFont();
    low->addWidget(web, 1);
    low->addWidget(buildRegistration(Panel_GmBaseBtm));

    // Both parts were created as children of the splitter; adding them here fixes their order,
    // lists above and web pane with registration below.
    split->addWidget(top);
    split->addWidget(Panel_GmBaseBtm);
    // When the window grows, the lists take the added height and the lower part keeps its own.
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 0);
    split->setSizes({400, kLowerHeight});
}

void TFmZRArea::buildTabs(QWidget* strip)
{
    const TKQGoResourceMIX* res = KQCtrlHost().RES_MIX();
    for (int s = 0; s < TKQZRAreaLayout::kSheets; ++s) {
        auto* b = new TKQImgGdiBitBtn(strip);
        b->setObjectName(QLatin1String(TKQZRAreaLayout::buttonName(s)));
        const int icon = TKQZRAreaLayout::buttonIcon(s);
        // Without the resources, or with an icon number outside the list, the button gets an empty
        // image and shows its caption alone.
        const QImage img = res && icon >= 0 && icon < res->SMenuIconList.size() ? res->SMenuIconList[icon] : QImage();
        TKQGoDrawUtil::set_GdiBtnSkin_TabNm_Dk(b, KQCtrlHost().SFT_BIG(), img, img, strip, false);
        b->set_Caption(TKQZRAreaLayout::buttonCaption(s));
        // Wide enough for its icon and its whole caption.
        const int need =
            QFontMetrics(b->S_Font()).horizontalAdvance(b->Caption()) + (img.isNull() ? 0 : img.width()) + 28;
        // A caption of 80 and an icon of 16 need 80 + 16 + 28 = 124, so the button becomes 124
        // wide; a caption of 50 needs 94 and stays at 110.
        b->resize(std::max(kTabWidth, need), kTabHeight);
        connect(b, &QAbstractButton::clicked, this, [this, s] { press_Tab(s); });
        // The position in this list is the sheet number, as in m_lists.
        btnlist_topall << b;
    }
    Img_TopAll_Line = new QWidget(strip);
    Img_TopAll_Line->setObjectName(QStringLiteral("Img_TopAll_Line"));
    // The line is a bare widget; eventFilter does its painting.
    Img_TopAll_Line->installEventFilter(this);
    alignTabs();
}

QWidget* TFmZRArea::buildRegistration(QWidget* parent)
{
    Panel_GmOpe_Base_ToAppGm = new QWidget(parent);
    Panel_GmOpe_Base_ToAppGm->setObjectName(QStringLiteral("Panel_GmOpe_Base_ToAppGm"));
    Panel_GmOpe_Base_ToAppGm->setFixedWidth(kRegistrationWidth);
    Panel_GmOpe_Base_ToAppGm->setAutoFillBackground(true);
    QPalette pal = Panel_GmOpe_Base_ToAppGm->palette();
    pal.setColor(QPalette::Window, QColor(255, 243, 245));
    Panel_GmOpe_Base_ToAppGm->setPalette(pal);
    auto* rl = new QVBoxLayout(Panel_GmOpe_Base_ToAppGm);
    rl->setContentsMargins(6, 6, 6, 6);
    const TKQGoResourceMIX* res = KQCtrlHost().RES_MIX();
    // Gives an empty image when the resources or the wanted index are missing, so the buttons can
    // be built without pictures.
    const auto icon = [res](qint32 chs, int i) {
        if (!res)
            return QImage();
        const QList<QImage>& l = chs == 0   ? res->StoneIconList_GO
                                 : chs == 1 ? res->StoneIconList_CC
                                            : res->StoneIconList_IC;
        return i < l.size() ? l[i] : QImage();
    };
    // One entry describes a whole group: its caption, colour and three buttons in the order of the
    // chess types. The two pointers tell the loop which members receive the group box and the
    // buttons.
    struct Box
    {
        const char* name;
        const char* key;
        QColor color;
        QGroupBox** box;
        QList<TKQImgGdiBitBtn*>* buttons;
        const char* names[3];
        const char* keys[3];
    } boxes[] = {
        {"Shp_CntOpe_PS",
         "ZRCNT_TPPSSCR",
         QColor(0, 0, 255),
         &Shp_CntOpe_PS,
         &m_scoreButtons,
         {"SBtn_AppCt_PS_GO", "SBtn_AppCt_PS_CC", "SBtn_AppCt_PS_IC"},
         {"ZRCNT_USAPPCT_PS_GO", "ZRCNT_USAPPCT_PS_CC", "ZRCNT_USAPPCT_PS_IC"}},
        {"Shp_CntOpe_JS",
         "ZRCNT_TPPSJS",
         QColor(128, 0, 0),
         &Shp_CntOpe_JS,
         &m_leagueButtons,
         {"SBtn_AppCtIn_JS_GO", "SBtn_AppCtIn_JS_CC", "SBtn_AppCtIn_JS_IC"},
         {"ZRCNT_USAPPCT_JS_GO", "ZRCNT_USAPPCT_JS_CC", "ZRCNT_USAPPCT_JS_IC"}},
    };
    for (Box& b : boxes) {
        auto* g = new QGroupBox(Panel_GmOpe_Base_ToAppGm);
        g->setObjectName(QLatin1String(b.name));
        auto* gl = new QVBoxLayout(g);
        gl->setContentsMargins(0, 4, 0, 4);
        gl->setSpacing(4);
        auto* caption = new QLabel(kqCntText(b.key), g);
        caption->setObjectName(QLatin1String(b.name) + QStringLiteral("_Cap"));
        caption->setTextFormat(Qt::PlainText);
        caption->setAlignment(Qt::AlignCenter);
        QFont f = KQCtrlHost().SFT_XBIG();
        f.setBold(true);
        caption->setFont(f);
        QPalette cp = caption->palette();
        cp.setColor(QPalette::WindowText, b.color);
        caption->setPalette(cp);
        gl->addWidget(caption);
        for (qint32 chs = 0; chs < 3; ++chs) {
            auto* btn = new TKQImgGdiBitBtn(g);
            btn->setObjectName(QLatin1String(b.names[chs]));
            // The font is fitted to the same caption that set_Caption writes below; a different
            // text there could run out of the button.
            TKQGoDrawUtil::set_GdiBtnSkin_LightA(btn, icon(chs, 4), icon(chs, 5), fitted(kqCntText(b.keys[chs])),
                                                 false);
            btn->set_S_Spacing(8);
            btn->set_S_IconAlignment(TKQImgGdiBitBtn::taLeftJustify);
            btn->set_S_IsShowIcon(true);
            btn->set_S_IconMargin(16);
            btn->set_Caption(kqCntText(b.keys[chs]));
            btn->setFixedSize(198, 40);
            gl->addWidget(btn, 0, Qt::AlignHCenter);
            // Appended by rising chess type, so that m_scoreButtons[chs] and m_leagueButtons[chs]
            // are the buttons of type chs.
            b.buttons->append(btn);
        }
        *b.box = g;
        rl->addWidget(g);
    }
    rl->addStretch(1);
    // A loop of its own, because it needs the score and the league button of a type, and both
    // groups exist only now.
    for (qint32 chs = 0; chs < 3; ++chs) {
        connect(m_scoreButtons[chs], &QAbstractButton::clicked, this, [this, chs] { do_RgsOrCnlPsCnt(chs); });
        Timer_ScrCnt[chs] = new QTimer(this);
        Timer_ScrCnt[chs]->setObjectName(QStringLiteral("Timer_ScrCnt_%1").arg(chs));
        // Just a first value: reSet_PsCntBtn_WhTmOpe sets the interval of the mark before each
        // start.
        Timer_ScrCnt[chs]->setInterval(5000);
        connect(Timer_ScrCnt[chs], &QTimer::timeout, this, [this, chs] {
            // The timer is a repeating one, so it is stopped by hand to fire once per start. The
            // state is then read afresh, since it may have changed during the wait; in a state
            // other than 1 the button is left as it is.
            Timer_ScrCnt[chs]->stop();
            // Once the wait is over a waiting registration may be cancelled.
            if (const qint32* st = TKQZRScoreButtons::stateOf(m_host.area_Model().ZRCnt_SelfPtPMng, chs);
                st && *st == 1)
                reSet_PsCntBtn(chs, true, true);
        });
        // The league buttons wait for a league the user may enter.
        m_leagueButtons[chs]->set_S_Enabled(false);
        connect(m_leagueButtons[chs], &QAbstractButton::clicked, this, [this, chs] { do_JsCntBtnClick(chs); });
        Timer_JSCnt[chs] = new QTimer(this);
        Timer_JSCnt[chs]->setObjectName(QStringLiteral("Timer_JSCnt_%1").arg(chs));
        Timer_JSCnt[chs]->setInterval(3000);
        connect(Timer_JSCnt[chs], &QTimer::timeout, this, [this, chs] {
            Timer_JSCnt[chs]->stop();
            // After the ready wait a declaration may be withdrawn.
            if (TKQZRLeagueButtons::state(m_host.area_Model().ZRCnt_SelfPtPMng, chs) == 1) {
                // The caption changes before the button is switched on, so an enabled button
                // already says that a click withdraws.
                setLeagueCaption(chs, TKQZRLeagueButtons::caption(TKQZRLeagueButtons::capWithdraw, chs));
                m_leagueButtons[chs]->set_S_Enabled(true);
            }
        });
        // There is one such timer for the whole frame, not one per chess type, so it is made in
        // the first pass only.
        if (chs == 0) {
            // A full record that does not come gives the custom-contest list back.
            Timer_CsmClrIfWait = new QTimer(this);
            Timer_CsmClrIfWait->setObjectName(QStringLiteral("Timer_CsmClrIfWait"));
            Timer_CsmClrIfWait->setSingleShot(true);
            Timer_CsmClrIfWait->setInterval(20000);
            connect(Timer_CsmClrIfWait, &QTimer::timeout, this, [this] {
                // An empty id means that no record is being waited for; the host's wait display is
                // then left alone.
                if (!CmcLstVw_AppClrIf_SeqID.isEmpty()) {
                    endCsmClrInfoWait();
                    m_host.area_CloseWait();
                }
            });
        }
        // The hall's double-score button of the chess type has its own timer here.
        Timer_DBCnt[chs] = new QTimer(this);
        Timer_DBCnt[chs]->setObjectName(QStringLiteral("Timer_DBCnt_%1").arg(chs));
        Timer_DBCnt[chs]->setInterval(5000);
        connect(Timer_DBCnt[chs], &QTimer::timeout, this, [this, chs] {
            Timer_DBCnt[chs]->stop();
            if (const qint32* st = dbState(chs); st && *st == 1)
                reSet_DBScrCntBtn(chs, true, true);
        });
    }
    return Panel_GmOpe_Base_ToAppGm;
}

QTreeWidget* TFmZRArea::list(int sheet) const
{
    // A sheet number out of range gives null, and callers that pass a fixed sheet use the result
    // unchecked. They may run only after build has filled m_lists.
    return sheet >= 0 && sheet < m_lists.size() ? m_lists[sheet] : nullptr;
}

void TFmZRArea::alignTabs()
{
    // A resize may arrive while the strip is still being built; nothing is placed until the line
    // exists.
    if (!Img_TopAll_Line)
        return;
    // The present widths are taken as they are, because buildTabs may have made a button wider
    // than the standard.
    QList<int> widths;
    for (TKQImgGdiBitBtn* b : btnlist_topall)
        widths << b->width();
    const QList<int> lefts = TKQZRAreaLayout::buttonLefts(widths);
    const int h = Pnl_FmAll_Top->height();
    for (int i = 0; i < btnlist_topall.size(); ++i)
        btnlist_topall[i]->setGeometry(TKQZRAreaLayout::buttonRect(lefts[i], widths[i], h, i == m_pressed));
    // With a strip 36 high the line covers the rows 34 and 35, the lowest two.
    Img_TopAll_Line->setGeometry(0, h - 2, Pnl_FmAll_Top->width(), 2);
    // The order matters: the line goes above all the buttons, then the pressed one above the line.
    // The other way round, the line would cut off the pressed tab as well.
    Img_TopAll_Line->raise();
    // The pressed button lies over the line, so that its tab opens into the page.
    if (m_pressed >= 0 && m_pressed < btnlist_topall.size())
        btnlist_topall[m_pressed]->raise();
    // Pressing another tab leaves the line's geometry as it was, which causes no repaint, yet the
    // stretch in the page's colour has to move.
    Img_TopAll_Line->update();
}

void TFmZRArea::press_Tab(int sheet)
{
    if (sheet < 0 || sheet >= TKQZRAreaLayout::kSheets)
        return;
    // Set before alignTabs, which takes the pressed button's place and its rank above the line
    // from it. A sheet number out of range has returned by now and changes nothing.
    m_pressed = sheet;
    for (int i = 0; i < btnlist_topall.size(); ++i)
        btnlist_topall[i]->set_Down(i == sheet);
    PgCtrl_ZrGmInfoList->setCurrentIndex(sheet);
    alignTabs();
}

int TFmZRArea::current_Tab() const
{
    return PgCtrl_ZrGmInfoList->currentIndex();
}

void TFmZRArea::setLeagueCaption(qint32 chstp, const QString& caption)
{
    // A chess type out of range gives null from value(), and an empty caption means no change;
    // both leave the button untouched.
    TKQImgGdiBitBtn* b = m_leagueButtons.value(chstp);
    if (!b || caption.isEmpty())
        return;
    b->set_S_Font(fitted(caption), b->S_FontColor());
    b->set_Caption(caption);
}

void TFmZRArea::ini_SelfShow(bool isManager)
{
    // Hides the score and league groups together; the web pane beside them then takes the freed
    // width.
    Panel_GmOpe_Base_ToAppGm->setVisible(!isManager);
}

void TFmZRArea::add_WebShowMsg(const QString& html)
{
    SWebBws_ZRCntTopInfo->add_WebShowMsg(html);
}

void TFmZRArea::reset_WebFont()
{
    SWebBws_ZRCntTopInfo->reset_WebFont();
}

// One button serves for registering and cancelling. The stored state, the user's score and the
// minimum of the chess type decide which a click means. The state is only read here, and without a
// state or a user the click does nothing.
void TFmZRArea::do_RgsOrCnlPsCnt(qint32 chstype)
{
    const qint32* state = TKQZRScoreButtons::stateOf(m_host.area_Model().ZRCnt_SelfPtPMng, chstype);
    const TKQGoUserInfo* self = KQCoreSvc().USER_INFO();
    if (!state || !self)
        return;
    // A chess type that maps to no game is scored as Chess.
    const qint32 score = self->scoreIn(KQGameOfChessType(chstype).value_or(KQGame::Chess));
    const qint32 minimum = m_host.area_ScoreMinimum(chstype);
    switch (TKQZRScoreButtons::click(*state, score, minimum)) {
    case TKQZRScoreButtons::ckLowScore:
        // The button is switched off as well as the message shown, so the same click cannot be
        // repeated at once.
        reSet_PsCntBtn(chstype, false, false);
        m_host.area_ShowMessage(
            kqCntFill("ZRCNT_MSG_PSLSMIN", {TKQZRScoreButtons::chessName(chstype), QString::number(minimum)}));
        return;
    case TKQZRScoreButtons::ckRegister:
        if (!m_host.area_CanOpenNewRoom())
            return;
        // After the service found the money short once, the fee is checked here first.
        if (PsScr_AppChkMny && !m_host.area_FeeEnough(chstype, get_CntScrLevel(score, chstype))) {
            // Switches the button off and sends no request.
            reSet_PsCntBtn(chstype, false, false);
            return;
        }
        // The request goes out first, then mark 1 sets the button and its timer for the time after
        // it. Cancelling below takes the same two steps, with 0 as the level.
        m_host.area_SendScrCnt(chstype, true, get_ScrLevelByScore(score, chstype));
        reSet_PsCntBtn_WhTmOpe(chstype, 1);
        return;
    case TKQZRScoreButtons::ckCancel:
        m_host.area_SendScrCnt(chstype, false, 0);
        reSet_PsCntBtn_WhTmOpe(chstype, 1);
        return;
    case TKQZRScoreButtons::ckNothing:
        return;
    }
}

// The one place where a score button changes its look. It passes the same caption and state on to
// the hall's button, so the two stay alike; setting the button directly would part them.
void TFmZRArea::reSet_PsCntBtn(qint32 chstype, bool inContest, bool enabled)
{
    if (chstype < 0 || chstype > 2)
        return;
    const QString caption = TKQZRScoreButtons::caption(chstype, inContest);
    m_scoreButtons[chstype]->set_S_Font(fitted(caption), m_scoreButtons[chstype]->S_FontColor());
    m_scoreButtons[chstype]->set_Caption(caption);
    m_scoreButtons[chstype]->set_S_Enabled(enabled);
    m_host.area_HallScoreButton(chstype, inContest, caption, enabled);
}

void TFmZRArea::reSet_PsCntBtn_WhTmOpe(qint32 chstype, qint32 opemark)
{
    const qint32* state = TKQZRScoreButtons::stateOf(m_host.area_Model().ZRCnt_SelfPtPMng, chstype);
    const TKQZRScoreButtons::TMark m = TKQZRScoreButtons::mark(opemark, state ? *state : 0);
    // An unknown state or a mark that is not valid leaves the button and also a running timer as
    // they are.
    if (!state || !m.valid)
        return;
    // An earlier wait is ended even when the mark starts no new one; otherwise its timeout could
    // switch the button on in the middle of the new step.
    Timer_ScrCnt[chstype]->stop();
    if (m.startTimer) {
        Timer_ScrCnt[chstype]->setInterval(m.interval);
        Timer_ScrCnt[chstype]->start();
    }
    reSet_PsCntBtn(chstype, m.inContest, m.enabled);
}

void TFmZRArea::ini_SelfCntJnBtns_Scr()
{
    const TKQGoUserInfo* self = KQCoreSvc().USER_INFO();
    for (qint32 chs = 0; chs < 3; ++chs) {
        const qint32* state = TKQZRScoreButtons::stateOf(m_host.area_Model().ZRCnt_SelfPtPMng, chs);
        // The button is on only when registration is allowed, the user's scores have been loaded
        // and the state is known to be 0. A missing user or state leaves it off. The hall's
        // double-score button follows the same rule with its own state.
        reSet_PsCntBtn(chs, false, CANRGS_ZRSCRCNT && self && self->usScore_IsIni && state && *state == 0);
        const qint32* db = dbState(chs);
        reSet_DBScrCntBtn(chs, false, CANRGS_ZRSCRCNT && self && self->usScore_IsIni && db && *db == 0);
    }
}

bool TFmZRArea::scoreTimerActive(qint32 chstype) const
{
    return chstype >= 0 && chstype <= 2 && Timer_ScrCnt[chstype]->isActive();
}

void TFmZRArea::modelChanged()
{
    // Many model changes in one go lead to a single refresh: the first queues it and the others
    // return here.
    if (m_refreshDue)
        return;
    m_refreshDue = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the lists are filled, so a change reported during the refresh queues
        // another one and is not lost.
        m_refreshDue = false;
        refresh_Lists();
    });
}

void TFmZRArea::refresh_Lists()
{
    fillCustom();
    fillGames();
    fillRegistrations();
}

void TFmZRArea::fillGames()
{
    TKQZRCntGmMng& mng = m_host.area_Model().ZRCnt_Mng;
    // The games to show are picked once and serve all four game lists, so a game hidden in one is
    // hidden in the others.
    QList<TKQZRGameInfo*> shown;
    for (TKQZRGameInfo* g : mng.cntlistmng.get_AllGameInfo())
        if (TKQZRCntGmMng::isShownGame(*g))
            shown << g;
    // Written as a std::function and not as a plain lambda, because syncRows deduces its record
    // type from this parameter and a lambda would not match it.
    const std::function<QString(const TKQZRGameInfo&)> idOf = [](const TKQZRGameInfo& g) { return g.zrgm_seqid; };
    {
        QTreeWidget* v = list(TKQZRAreaLayout::shAllGames);
        const auto rows = syncRows(
            v, shown, [](const TKQZRGameInfo& g) { return TKQZRCntGmMng::gameRowTexts(g, true); },
            TKQZRAreaLayout::gameColumns(-1), idOf);
        for (const TKQZRGameInfo* g : shown) {
            QTreeWidgetItem* it = rows.at(g->zrgm_seqid);
            it->setIcon(2, chessIcon(g->zrgm_chstype));
            // The player columns are 6 and 8 here but 5 and 7 in the lists of one chess type.
            playerIcons(it, *g, 6, 8);
            // Starts at 1, so the first column keeps the normal colour. The lists of one chess
            // type are not coloured.
            for (int c = 1; c < v->columnCount(); ++c)
                setCellColor(it, c, TKQZRAreaLayout::gameCellColor(*g, c));
        }
        fitColumns(v, TKQZRAreaLayout::gameColumns(-1));
    }
    for (qint32 chs = 0; chs < 3; ++chs) {
        QList<TKQZRGameInfo*> own;
        // A game with a type outside 0 to 2 is in none of these lists and shows only among all
        // games.
        for (TKQZRGameInfo* g : shown)
            if (g->zrgm_chstype == chs)
                own << g;
        QTreeWidget* v = list(TKQZRAreaLayout::sheetOfChessType(chs));
        const auto rows = syncRows(
            v, own, [](const TKQZRGameInfo& g) { return TKQZRCntGmMng::gameRowTexts(g, false); },
            TKQZRAreaLayout::gameColumns(chs), idOf);
        for (const TKQZRGameInfo* g : own)
            playerIcons(rows.at(g->zrgm_seqid), *g, 5, 7);
        fitColumns(v, TKQZRAreaLayout::gameColumns(chs));
    }
    // Comes last, since it reckons with the widths that fitColumns may just have enlarged.
    placeRoomInfoColumn();
}

void TFmZRArea::playerIcons(QTreeWidgetItem* it, const TKQZRGameInfo& g, int first, int second) const
{
    const auto icon = [this](qint32 idx) {
        const QImage img = m_host.area_ListIcon(idx);
        // A missing picture sets an empty icon, which also clears the one a reused row had before.
        return img.isNull() ? QIcon() : QIcon(QPixmap::fromImage(img));
    };
    it->setIcon(first, icon(g.get_FstUserIconIdx()));
    it->setIcon(second, icon(g.get_SctUserIconIdx()));
}

void TFmZRArea::fillCustom()
{
    TKQZRCntGmMng& mng = m_host.area_Model().ZRCnt_Mng;
    const TKQGoUserInfo* self = KQCoreSvc().USER_INFO();
    // Without a logged-in user both fields are empty strings, so the comparison still has
    // something to work on.
    const TKQZRCntListMng::TSelf own{self ? self->user_id : QString(), self ? self->user_nickname : QString()};
    QList<TKQZRContestInfo*> all = mng.cntlistmng.get_AllCsmCntBSCInfo();
    // Stable, so contests that compare as equal keep the model's order and do not change places
    // from one refresh to the next.
    std::stable_sort(all.begin(), all.end(), [&](const TKQZRContestInfo* a, const TKQZRContestInfo* b) {
        return TKQZRCntGmMng::csmLessThan(*a, *b, own);
    });
    QTreeWidget* v = list(TKQZRAreaLayout::shCsm);
    const QList<TKQZRAreaColumn> cols = TKQZRAreaLayout::csmColumns();
    const auto rows = syncRows(
        v, all,
        [](const TKQZRContestInfo& c) {
            QStringList t = TKQZRCntGmMng::csmRowTexts(c);
            // Replaces the text of column 6, so csmRowTexts has to deliver at least seven texts.
            // The call is made on a temporary copy, as the record is const here.
            t[6] = TKQZRContestInfo(c).get_CntStgOrRnd_ShowString(false);
            return t;
        },
        cols, std::function<QString(const TKQZRContestInfo&)>([](const TKQZRContestInfo& c) { return c.zrcnt_seqid; }));
    // Rows follow the list's order.
    for (int i = 0; i < all.size(); ++i) {
        QTreeWidgetItem* it = rows.at(all[i]->zrcnt_seqid);
        // Syncing has only kept or appended rows, so they are now moved into the sorted order.
        // After step i the rows 0 to i are right. With rows A, B, C and the order C, A, B, the
        // first step takes C from 2 to 0, and the other steps find their rows in place.
        if (v->indexOfTopLevelItem(it) != i) {
            v->takeTopLevelItem(v->indexOfTopLevelItem(it));
            v->insertTopLevelItem(i, it);
        }
        for (int c = 0; c < cols.size(); ++c) {
            const TKQZRAreaCellLook look = TKQZRAreaLayout::csmCellLook(*all[i], c, own.id);
            setCellColor(it, c, look.color, look.bold);
        }
        it->setIcon(1, chessIcon(all[i]->zrcnt_chstype));
        // The row's hint is its further information, as plain text.
        for (int c = 0; c < cols.size(); ++c)
            KQSetPlainCellToolTip(it, c, all[i]->zrcnt_allinfo);
    }
    // Runs after the colours and icons, because bold type and icons add to the width a cell needs.
    fitColumns(v, cols);
}

void TFmZRArea::fillRegistrations()
{
    TZrCtRgsStsInfoMngCtrl& rgs = m_host.area_Model().RgsSts;
    QTreeWidget* v = list(TKQZRAreaLayout::shRgs);
    // The rows are rebuilt each time and not matched by id, so a selection in this list does not
    // survive a refresh.
    v->clear();
    // The hall's twin shows the same rows (it shares the list's model), icons and colours
    // with them.
    for (const TZrCtRgsStsInfo* r : rgs.rows()) {
        auto* it = new QTreeWidgetItem(v);
        const QStringList t = rgs.rowTexts(*r);
        for (int i = 0; i < t.size(); ++i) {
            it->setText(i, t[i]);
            it->setTextAlignment(i, Qt::AlignCenter);
            const TZrCtRgsStsInfoMngCtrl::TCellLook look = TZrCtRgsStsInfoMngCtrl::cellLook(*r, i);
            const QColor back = KQColorToQColor(look.background, QColor());
            // A look without a valid background gets an empty brush, and the cell shows the list's
            // own background.
            it->setBackground(i, back.isValid() ? QBrush(back) : QBrush());
            setCellColor(it, i, look.color, look.bold);
        }
        it->setIcon(TZrCtRgsStsInfoMngCtrl::kChessColumn, chessIcon(r->rgs_chstype));
    }
}

void TFmZRArea::onListDoubleClick(int sheet, QTreeWidgetItem* item)
{
    if (!item)
        return;
    const QString id = item->data(0, kIdRole).toString();
    TKQZRCntGmMng& mng = m_host.area_Model().ZRCnt_Mng;
    if (sheet == TKQZRAreaLayout::shCsm) {
        // The row may be older than the model, as refreshes are delayed, so the contest is looked
        // up again and a vanished one is not asked for.
        if (mng.cntlistmng.get_CsmContestInfo(id))
            doLstVw_ReqCsmClrInfo(id);
        return;
    }
    // These rows hold no id and open nothing, so they leave before the game lookup.
    if (sheet == TKQZRAreaLayout::shRgs)
        return;
    // A game that has gone from the model since the row was written is ignored.
    if (const TKQZRGameInfo* g = mng.cntlistmng.get_GameInfo(id))
        m_host.area_EnterRoom(g->zrgm_rmid);
}

void TFmZRArea::placeRoomInfoColumn()
{
    // Each list's own: the columns before the room information were widened to their texts.
    const auto place = [this](qint32 sheet, qint32 chstype) {
        QTreeWidget* v = list(sheet);
        const QList<TKQZRAreaColumn> cols = TKQZRAreaLayout::gameColumns(chstype);
        const int info = TKQZRAreaLayout::roomInfoColumn(chstype < 0);
        int widened = 0;
        // Sums up how far the columns before the room information have grown beyond their given
        // widths. With given widths 60 and 80 and present ones 75 and 80, widened is 15, and
        // roomInfoWidth takes it into account.
        for (int i = 0; i < info && i < cols.size(); ++i)
            widened += v->columnWidth(i) - cols[i].width;
        v->setColumnWidth(info, TKQZRAreaLayout::roomInfoWidth(m_allGamesSheet->width(), widened));
    };
    place(TKQZRAreaLayout::shAllGames, -1);
    for (qint32 chs = 0; chs < 3; ++chs)
        place(TKQZRAreaLayout::sheetOfChessType(chs), chs);
}

void TFmZRArea::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    alignTabs();
}

bool TFmZRArea::eventFilter(QObject* watched, QEvent* e)
{
    // Apart from the line's painting, the watched events are only listened to: they go on to the
    // base class, and the widgets handle them as usual.
    if (watched == Pnl_FmAll_Top && e->type() == QEvent::Resize) {
        alignTabs();
    } else if (watched == m_allGamesSheet && e->type() == QEvent::Resize) {
        placeRoomInfoColumn();
    } else if (watched == Img_TopAll_Line && e->type() == QEvent::Paint) {
        QPainter p(Img_TopAll_Line);
        p.setPen(QColor(0x86, 0x86, 0x86));
        p.drawLine(0, 0, Img_TopAll_Line->width() - 2, 0);
        // Under the pressed button the line takes the page's colour.
        if (m_pressed >= 0 && m_pressed < btnlist_topall.size()) {
            // The line starts at the strip's left edge, so the button's x positions in the strip
            // hold within the line too.
            const QRect r = btnlist_topall[m_pressed]->geometry();
            p.setPen(palette().color(QPalette::Button));
            p.drawLine(r.left(), 0, r.right(), 0);
        }
        // Reports the paint event as handled, so the line widget does no painting of its own after
        // this.
        return true;
    }
    return QWidget::eventFilter(watched, e);
}
