#include "lobby/CDialogUserInfo.h"

#include "core/CKQCoreServices.h"
#include "core/CKQGoRoomInfo.h"
#include "resources/CKQGOLangDic.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <array>

namespace {
// "a-b-c-d" as four numbers; missing or bad parts count 0.
std::array<qint64, 4> counts(const QString& text)
{
    std::array<qint64, 4> n{};
    const QStringList parts = text.split(QLatin1Char('-'));
    for (int i = 0; i < 4 && i < parts.size(); ++i)
        n[size_t(i)] = parts[i].trimmed().toLongLong();
    return n;
}
QTreeWidget* table(const QStringList& header, const QList<int>& widths, QWidget* parent)
{
    auto* t = new QTreeWidget(parent);
    t->setRootIsDecorated(false);
    t->setHeaderLabels(header);
    t->setAlternatingRowColors(true);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->header()->setDefaultAlignment(Qt::AlignCenter);
    for (int i = 0; i < widths.size(); ++i)
        t->setColumnWidth(i, widths[i]);
    return t;
}
} // namespace

TDialogUserInfo::TDialogUserInfo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogUserInfo"));
    const TKQGOLangDic& l = KQLang();
    setWindowTitle(l.MENU_USINFO);
    setStyleSheet(QStringLiteral("QDialog#DialogUserInfo { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                 "stop:0 #fbf7f0, stop:1 #ece3d3); }"
                                 "QTreeWidget { background: white; alternate-background-color: #f3fdee; }"));
    m_head = new QLabel(this);
    m_head->setTextFormat(Qt::PlainText);
    m_head->setWordWrap(true);
    PgCtrl_UsCrInfo = new QTabWidget(this);
    const QString gameCaps[3] = {l.USIF_CLRIF_GO, l.USIF_CLRIF_CC, l.USIF_CLRIF_IC};
    for (int g = 0; g < 3; ++g) {
        auto* page = new QWidget(PgCtrl_UsCrInfo);
        auto* pl = new QVBoxLayout(page);
        m_levels[g] = new QLabel(page);
        m_levels[g]->setTextFormat(Qt::PlainText);
        LstVw_Scr[g] = table({l.CAP_USSCOREHIS, l.CAP_TOTALSCORE, l.USER_WINCT, l.USER_FAILCT, l.USER_STDOFF},
                             {150, 64, 64, 64, 64}, page);
        pl->addWidget(m_levels[g]);
        pl->addWidget(LstVw_Scr[g]);
        PgCtrl_UsCrInfo->addTab(page, gameCaps[g]);
    }
    auto* pos = new QWidget(PgCtrl_UsCrInfo);
    auto* posl = new QVBoxLayout(pos);
    ListView_UsPos =
        table({l.USER_HALLRMCD, l.USER_CHS_TYPE, l.USER_HALLTYPE, l.CAP_USPOSTINFO}, {60, 60, 90, 120}, pos);
    SBtn_ReqCmRm = new QPushButton(l.MENU_CMINROOM, pos);
    SBtn_ReqMkFriend = new QPushButton(l.MENU_ADDFD, pos);
    SBtn_ReqPrison = new QPushButton(l.MENU_ADDPRS, pos);
    SBtn_ReqCmRm->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(SBtn_ReqCmRm);
    buttons->addStretch();
    buttons->addWidget(SBtn_ReqMkFriend);
    buttons->addWidget(SBtn_ReqPrison);
    posl->addWidget(ListView_UsPos);
    posl->addLayout(buttons);
    PgCtrl_UsCrInfo->addTab(pos, l.USIF_CLRIF_QPPOS);
    connect(ListView_UsPos, &QTreeWidget::itemSelectionChanged, this,
            [this] { SBtn_ReqCmRm->setEnabled(!ListView_UsPos->selectedItems().isEmpty()); });
    connect(SBtn_ReqCmRm, &QPushButton::clicked, this, [this] {
        const auto sel = ListView_UsPos->selectedItems();
        if (sel.isEmpty())
            return;
        Q_EMIT enterRoomRequested(sel.first()->text(0).toInt());
        hide();
    });
    for (QPushButton* b : {SBtn_ReqMkFriend, SBtn_ReqPrison})
        connect(b, &QPushButton::clicked, this, [this, b] {
            Q_EMIT addToListRequested(b == SBtn_ReqMkFriend ? 3 : 2, ori_usid);
            SBtn_ReqMkFriend->setEnabled(false);
            SBtn_ReqPrison->setEnabled(false);
        });
    auto* box = new QVBoxLayout(this);
    box->addWidget(m_head);
    box->addWidget(PgCtrl_UsCrInfo, 1);
    resize(520, 460);
}

void TDialogUserInfo::set_UsAllInfo(const TKQUserCard& card, bool canlist)
{
    const TKQGOLangDic& l = KQLang();
    ori_usid = card.usid;
    m_head->setText(QStringLiteral("%1: %2    %3: %4\n%5: %6    %7: %8\n%9 : %10")
                        .arg(l.CAP_USERID, TKQGoUserInfo::get_UsRealIdShow(card.usid), l.CAP_USNICK, card.usnick,
                             l.MNY_COPPER, card.virmoney, l.USIF_CLRIF_ZRPTCAP, QString::number(card.zrgv_points),
                             l.CAP_LASTLOGINTIME, card.lastlgdt));
    const QString rowCaps[5] = {l.CAP_USSCORECTGM, l.ZRCNT_SCRCTCAP, l.ZRCNT_JSCTCAP, l.ZRCNT_OTHCSMCTCAP,
                                l.CAP_USSCOREFDGM};
    for (int g = 0; g < 3; ++g) {
        const TKQUserCard::TGame& gm = card.games[g];
        const QString level = g == 0 ? TKQGoUserInfo::getUserLevelString(gm.level)
                                     : (g == 1 ? TKQGoUserInfo::getUserCCHSLevelString(gm.level)
                                               : TKQGoUserInfo::getUserICHSLevelString(gm.level));
        m_levels[g]->setText(l.USER_HALLLEV + QStringLiteral(": ") + level);
        QTreeWidget* t = LstVw_Scr[g];
        t->clear();
        std::array<qint64, 4> total{};
        const QString sources[5] = {gm.ctsc, gm.scrctscr, gm.jsctscr, gm.csmctscr, gm.fdsc};
        auto addRow = [t](const QString& caption, const std::array<qint64, 4>& n) {
            auto* item = new QTreeWidgetItem(t);
            item->setText(0, caption);
            for (int c = 0; c < 4; ++c) {
                item->setText(c + 1, QString::number(n[size_t(c)]));
                item->setTextAlignment(c + 1, Qt::AlignCenter);
            }
        };
        for (int r = 0; r < 5; ++r) {
            const auto n = counts(sources[r]);
            for (int c = 0; c < 4; ++c)
                total[size_t(c)] += n[size_t(c)];
            addRow(rowCaps[r], n);
        }
        addRow(l.CAP_USSCORETOTAL, total);
    }
    ListView_UsPos->clear();
    for (const UserPos_Info& p : card.posinfo) {
        auto* item = new QTreeWidgetItem(ListView_UsPos);
        item->setText(0, QString::number(p.uspos_roomid));
        item->setText(1, p.uspos_chesstype == 1 ? l.CAP_CPCCHS_AB
                                                : (p.uspos_chesstype == 2 ? l.CAP_CPICHS_AB : l.CAP_CPGO_AB));
        item->setText(2, TKQGoRoomInfo::get_RMTypeShowString(p.uspos_roomtype));
        const QString acts[6] = {QString(), l.USER_PSWAIT, l.USER_PSLKON, l.USER_PSGMING, l.USER_PSNOT, l.ROOM_GMREPY};
        item->setText(3, p.uspos_actn >= 1 && p.uspos_actn <= 5 ? acts[p.uspos_actn] : QString());
    }
    SBtn_ReqCmRm->setEnabled(false);
    SBtn_ReqMkFriend->setEnabled(canlist);
    SBtn_ReqPrison->setEnabled(canlist);
}
