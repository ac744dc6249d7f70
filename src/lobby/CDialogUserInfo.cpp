#include "lobby/CDialogUserInfo.h"

#include "controls/CKQControlsHost.h"
#include "core/CKQCoreServices.h"
#include "core/CKQGoRoomInfo.h"
#include "core/CKQGoUtils.h"
#include "lobby/CKQUserCardText.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoResourceMIX.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <array>

namespace {
constexpr int ResultSide = 16; // side of one last-result picture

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
QLineEdit* field(const char* name, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setReadOnly(true);
    return e;
}
// The height of a table's rows: the text and a margin above and below it.
int rowHeight(const QTreeWidget* t)
{
    return t->fontMetrics().height() + 6;
}
// Every row of a table at the height its table reserves for it, whenever it is made.
void addRow(QTreeWidget* t, const QString& caption, const QStringList& cells)
{
    auto* item = new QTreeWidgetItem(t);
    item->setSizeHint(0, QSize(0, rowHeight(t)));
    item->setText(0, caption);
    for (int c = 0; c < cells.size(); ++c) {
        item->setText(c + 1, cells[c]);
        item->setTextAlignment(c + 1, Qt::AlignCenter);
    }
}
// The table as high as its header and rows, without scrolling.
void fitRows(QTreeWidget* t, int rows)
{
    const int row = rowHeight(t);
    t->setUniformRowHeights(true);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setFixedHeight(t->header()->sizeHint().height() + rows * row + 2 * t->frameWidth());
}
QPixmap emptyFrame()
{
    QPixmap pm(ResultSide, ResultSide);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.drawRect(QRect(QPoint(3, 3), QPoint(ResultSide - 2, ResultSide - 2)));
    return pm;
}
} // namespace

TDialogUserInfo::TDialogUserInfo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogUserInfo"));
    const TKQGOLangDic& l = KQLang();
    setWindowTitle(l.MENU_USINFO);
    setStyleSheet(QStringLiteral("QDialog#DialogUserInfo { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                 "stop:0 #fbf7f0, stop:1 #ece3d3); }"
                                 "QTreeWidget { background: #f0f0ff; alternate-background-color: #f3fdee; }"));
    // The identity block.
    Image_UsFace = new QLabel(this);
    Image_UsFace->setObjectName(QStringLiteral("Image_UsFace"));
    Image_UsFace->setFixedSize(64, 64);
    Image_UsFace->setAlignment(Qt::AlignCenter);
    Img_Cty = new QLabel(this);
    Img_Cty->setObjectName(QStringLiteral("Img_Cty"));
    Edit_UsId = field("Edit_UsId", this);
    Edit_UsNick = field("Edit_UsNick", this);
    Edit_VrMoney = field("Edit_VrMoney", this);
    Edit_ZRPoints = field("Edit_ZRPoints", this);
    Edit_GpName = field("Edit_GpName", this);
    Img_GpIcon = new QLabel(this);
    Img_GpIcon->setObjectName(QStringLiteral("Img_GpIcon"));
    Label_UsGroup = new QLabel(l.CAP_GROUP + QStringLiteral(" : "), this);
    Label_UsGroup->setObjectName(QStringLiteral("Label_UsGroup"));
    auto* loginCap = new QLabel(l.CAP_LASTLOGINTIME + QStringLiteral(" : "), this);
    loginCap->setObjectName(QStringLiteral("Label_LstLoginPt"));
    Label_LstLoginDtTm = new QLabel(this);
    Label_LstLoginDtTm->setObjectName(QStringLiteral("Label_LstLoginDtTm"));
    Label_LstLoginDtTm->setTextFormat(Qt::PlainText);
    Label_LstLoginDtTm->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
    auto* idBox = m_idBox = new QGridLayout;
    auto cap = [this](const QString& text) { return new QLabel(text, this); };
    idBox->addWidget(Image_UsFace, 0, 0, 3, 1, Qt::AlignTop);
    m_idCap = cap(l.CAP_USERID);
    idBox->addWidget(m_idCap, 0, 1);
    idBox->addWidget(Edit_UsId, 0, 2);
    m_nickCap = cap(l.CAP_USNICK);
    idBox->addWidget(m_nickCap, 1, 1);
    idBox->addWidget(Edit_UsNick, 1, 2);
    idBox->addWidget(cap(l.MNY_COPPER), 0, 3);
    idBox->addWidget(Edit_VrMoney, 0, 4);
    idBox->addWidget(cap(l.USIF_CLRIF_ZRPTCAP), 1, 3);
    idBox->addWidget(Edit_ZRPoints, 1, 4);
    auto* groupRow = new QHBoxLayout;
    groupRow->addWidget(Img_Cty);
    groupRow->addWidget(Label_UsGroup);
    groupRow->addWidget(Img_GpIcon);
    groupRow->addWidget(Edit_GpName, 1);
    idBox->addLayout(groupRow, 2, 1, 1, 4);
    auto* loginRow = new QHBoxLayout;
    loginRow->addWidget(loginCap);
    loginRow->addWidget(Label_LstLoginDtTm, 1);
    idBox->addLayout(loginRow, 3, 0, 1, 5);

    PgCtrl_UsCrInfo = new QTabWidget(this);
    PgCtrl_UsCrInfo->setObjectName(QStringLiteral("PgCtrl_UsCrInfo"));
    const QString gameCaps[3] = {l.USIF_CLRIF_GO, l.USIF_CLRIF_CC, l.USIF_CLRIF_IC};
    const char* sfx[3] = {"GO", "CC", "IC"};
    const char* levelNames[3] = {"Edit_UsLevel", "Edit_CChsLevel", "Edit_IChsLevel"};
    const char* headNames[3] = {"Label_LastGmHead", "Label_LastGmHead_CChs", "Label_LastGmHead_IChs"};
    const QString chpRows[5] = {l.USIF_CLRIF_CT_PSSCR, l.USIF_CLRIF_CT_GRPSCR, l.USIF_CLRIF_CT_PSJS,
                                l.USIF_CLRIF_CT_GRPJS, l.ZRCNT_OTHCSMCTCAP};
    for (int g = 0; g < 3; ++g) {
        auto* page = new QWidget(PgCtrl_UsCrInfo);
        page->setObjectName(QStringLiteral("TbSht_%1").arg(g + 1));
        auto* pl = new QVBoxLayout(page);
        Edit_Level[g] = field(levelNames[g], page);
        Edit_Scr[g] = field(qPrintable(QStringLiteral("Edit_Scr_") + QLatin1String(sfx[g])), page);
        auto* top = new QGridLayout;
        top->addWidget(new QLabel(l.USER_HALLLEV, page), 0, 0);
        top->addWidget(Edit_Level[g], 0, 1);
        top->addWidget(new QLabel(l.ZRCNT_SCRCTCAP, page), 0, 2);
        top->addWidget(Edit_Scr[g], 0, 3);
        top->setColumnStretch(3, 1);
        pl->addLayout(top);
        Label_LastGmHead[g] = new QLabel(KQUserCardText::lastCountHint(15), page);
        Label_LastGmHead[g]->setObjectName(QLatin1String(headNames[g]));
        pl->addWidget(Label_LastGmHead[g]);
        auto* results = new QHBoxLayout;
        results->setSpacing(0);
        for (int i = 0; i < KQUserCardText::MaxResults; ++i) {
            auto* img = new QLabel(page);
            img->setFixedSize(ResultSide, ResultSide);
            img->setProperty("resultId", -2);
            Img_Scr[g].append(img);
            results->addWidget(img);
        }
        results->addStretch();
        pl->addLayout(results);
        LstVw_Scr[g] =
            table({QString(), l.CAP_USSCOREHIS, l.CAP_TOTALSCORE, l.USER_WINCT, l.USER_FAILCT, l.USER_STDOFF},
                  {1, 128, 51, 51, 51, 50}, page);
        LstVw_Scr[g]->setObjectName(QStringLiteral("LstVw_Scr_") + QLatin1String(sfx[g]));
        pl->setSpacing(4);
        pl->addWidget(LstVw_Scr[g]);
        Lbl_CtChp[g] = new QLabel(page);
        Lbl_CtChp[g]->setObjectName(QStringLiteral("Lbl_CtChp_") + QLatin1String(sfx[g]));
        pl->addWidget(Lbl_CtChp[g]);
        LstVw_CtChp[g] = table({QString(), l.USIF_CLRIF_CNTCAP, l.USIF_CLRIF_CNTCPCTCAP}, {1, 178, 48}, page);
        LstVw_CtChp[g]->setObjectName(QStringLiteral("LstVw_CtChp_") + QLatin1String(sfx[g]));
        for (const QString& row : chpRows)
            addRow(LstVw_CtChp[g], QString(), {row, QStringLiteral("0")});
        pl->addWidget(LstVw_CtChp[g]);
        fitRows(LstVw_Scr[g], 6);
        fitRows(LstVw_CtChp[g], 5);
        PgCtrl_UsCrInfo->addTab(page, gameCaps[g]);
    }
    auto* pos = new QWidget(PgCtrl_UsCrInfo);
    pos->setObjectName(QStringLiteral("TbSht_4"));
    auto* posl = new QVBoxLayout(pos);
    Edit_UsPos = field("Edit_UsPos", pos);
    auto* posRow = new QHBoxLayout;
    posRow->addWidget(new QLabel(l.USER_HALLPOS, pos));
    posRow->addWidget(Edit_UsPos, 1);
    posl->addLayout(posRow);
    ListView_UsPos =
        table({l.USER_HALLRMCD, l.USER_CHS_TYPE, l.USER_HALLTYPE, l.CAP_USPOSTINFO}, {50, 90, 60, 120}, pos);
    ListView_UsPos->setObjectName(QStringLiteral("ListView_UsPos"));
    const QString recCaps[3] = {l.USIF_CLRIF_QPGO, l.USIF_CLRIF_QPCC, l.USIF_CLRIF_QPIC};
    const char* recNames[3] = {"SBtn_ReqSGF", "SBtn_ReqCChsSGF", "SBtn_ReqIChsSGF"};
    auto* records = new QHBoxLayout;
    for (int g = 0; g < 3; ++g) {
        SBtn_ReqSGF[g] = new QPushButton(recCaps[g], pos);
        SBtn_ReqSGF[g]->setObjectName(QLatin1String(recNames[g]));
        records->addWidget(SBtn_ReqSGF[g]);
        connect(SBtn_ReqSGF[g], &QPushButton::clicked, this, [this, g] {
            Q_EMIT recordsRequested(g, ori_usid, Edit_UsNick->text());
            hide();
        });
    }
    SBtn_ReqCmRm = new QPushButton(l.MENU_CMINROOM, pos);
    SBtn_ReqCmRm->setObjectName(QStringLiteral("SBtn_ReqCmRm"));
    SBtn_ReqMkFriend = new QPushButton(l.MENU_ADDFD, pos);
    SBtn_ReqMkFriend->setObjectName(QStringLiteral("SBtn_ReqMkFriend"));
    SBtn_ReqPrison = new QPushButton(l.MENU_ADDPRS, pos);
    SBtn_ReqPrison->setObjectName(QStringLiteral("SBtn_ReqPrison"));
    SBtn_ReqCmRm->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(SBtn_ReqCmRm);
    buttons->addStretch();
    buttons->addWidget(SBtn_ReqMkFriend);
    buttons->addWidget(SBtn_ReqPrison);
    posl->addWidget(ListView_UsPos);
    posl->addLayout(records);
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
    box->addLayout(idBox);
    box->addWidget(PgCtrl_UsCrInfo, 1);
    // At least the usual height, more when the fonts need it: no row is cut off.
    setMinimumHeight(524);
    resize(480, qMax(524, sizeHint().height()));
}

void TDialogUserInfo::to_ShowUsPosDrt()
{
    PgCtrl_UsCrInfo->setCurrentIndex(3);
}

void TDialogUserInfo::set_UsScrImg(qint32 game, qint32 index, qint32 resultId)
{
    if (index < 0 || index >= Img_Scr[game].size())
        return;
    QLabel* img = Img_Scr[game][index];
    img->setProperty("resultId", resultId);
    const TKQGoResourceMIX* res = KQCtrlHost().RES_MIX();
    if (resultId < 0 || !res) {
        img->setPixmap(emptyFrame());
        return;
    }
    const QImage& pic = resultId == 2 ? res->uscrimg_win : (resultId == 1 ? res->uscrimg_fail : res->uscrimg_stdoff);
    img->setPixmap(QPixmap::fromImage(pic));
}

void TDialogUserInfo::set_UsAllInfo(const TKQUserCard& card, bool canlist, const TKQGoUserInfo* own)
{
    const TKQGOLangDic& l = KQLang();
    const TKQGoResourceMIX* res = KQCtrlHost().RES_MIX();
    ori_usid = card.usid;
    const std::optional<QString> id = KQUserCardText::shownId(card.usid, card.usnick, own);
    Edit_UsId->setVisible(id.has_value());
    m_idCap->setVisible(id.has_value());
    Edit_UsId->setText(id.value_or(QString()));
    // Without the id the nickname takes its row, beside the copper.
    const int nickRow = id ? 1 : 0;
    for (QWidget* w : {static_cast<QWidget*>(m_nickCap), static_cast<QWidget*>(Edit_UsNick)})
        m_idBox->removeWidget(w);
    m_idBox->addWidget(m_nickCap, nickRow, 1);
    m_idBox->addWidget(Edit_UsNick, nickRow, 2);
    Edit_UsNick->setText(card.usnick);
    if (res) {
        const QImage face = res->get_UsFace(card.faceid);
        if (!face.isNull())
            Image_UsFace->setPixmap(
                QPixmap::fromImage(face).scaled(Image_UsFace->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        else
            Image_UsFace->clear();
    }
    // A user without a picture leaves no empty square: the fields move to the left edge.
    Image_UsFace->setVisible(!Image_UsFace->pixmap().isNull());
    const qint32 cty = KQUserCardText::countryIndex(card.cuntyid);
    if (res && cty >= 0 && cty < res->ListBmp_UsCountry.size())
        Img_Cty->setPixmap(QPixmap::fromImage(res->ListBmp_UsCountry[cty]));
    else
        Img_Cty->clear();
    Label_UsGroup->setVisible(card.group.has_value());
    Edit_GpName->setVisible(card.group.has_value());
    Img_GpIcon->setVisible(card.group.has_value());
    Img_GpIcon->clear();
    if (card.group) {
        Edit_GpName->setText(card.group->first);
        const qint32 logo = KQUserCardText::groupLogoIndex(card.group->second, res ? res->ListBmp_UsGrpLogo.size() : 0);
        // A group without a logo shows its name alone.
        Img_GpIcon->setVisible(logo >= 0);
        if (logo >= 0)
            Img_GpIcon->setPixmap(QPixmap::fromImage(res->ListBmp_UsGrpLogo[logo]));
    }
    Label_LstLoginDtTm->setText(card.lastlgdt);
    Edit_VrMoney->setText(TKQGoUtils::to_splitMoneyStr(card.virmoney));
    Edit_ZRPoints->setText(TKQGoUtils::to_splitMoneyStr(card.zrgv_points));
    const QString rowCaps[5] = {l.CAP_USSCORECTGM, l.ZRCNT_SCRCTCAP, l.ZRCNT_JSCTCAP, l.ZRCNT_OTHCSMCTCAP,
                                l.CAP_USSCOREFDGM};
    for (int g = 0; g < 3; ++g) {
        const TKQUserCard::TGame& gm = card.games[g];
        Edit_Level[g]->setText(g == 0 ? TKQGoUserInfo::getUserLevelString(gm.level)
                                      : (g == 1 ? TKQGoUserInfo::getUserCCHSLevelString(gm.level)
                                                : TKQGoUserInfo::getUserICHSLevelString(gm.level)));
        Edit_Scr[g]->setText(KQUserCardText::scoreText(card.scrini, gm.zrscr, g));
        Label_LastGmHead[g]->setText(KQUserCardText::lastCountHint(gm.maxct));
        const QList<qint32> ids = KQUserCardText::resultIds(gm.nowsc, gm.maxct);
        for (int i = 0; i < ids.size(); ++i)
            set_UsScrImg(g, i, ids[i]);
        QTreeWidget* t = LstVw_Scr[g];
        t->clear();
        std::array<qint64, 4> total{};
        const QString sources[5] = {gm.ctsc, gm.scrctscr, gm.jsctscr, gm.csmctscr, gm.fdsc};
        auto cells = [](const std::array<qint64, 4>& n) {
            QStringList c;
            for (qint64 v : n)
                c << QString::number(v);
            return c;
        };
        for (int r = 0; r < 5; ++r) {
            const auto n = counts(sources[r]);
            for (int c = 0; c < 4; ++c)
                total[size_t(c)] += n[size_t(c)];
            addRow(t, QString(), QStringList{rowCaps[r]} + cells(n));
        }
        addRow(t, QString(), QStringList{l.CAP_USSCORETOTAL} + cells(total));
        for (int r = 0; r < 5; ++r)
            LstVw_CtChp[g]->topLevelItem(r)->setText(2, QString::number(gm.chp[r]));
        Lbl_CtChp[g]->setText(KQUserCardText::championshipLabel(g, gm.chp));
    }
    Edit_UsPos->setText(card.posname.isEmpty() ? l.USER_PSNOT : card.posname);
    ListView_UsPos->clear();
    for (const UserPos_Info& p : card.posinfo) {
        auto* item = new QTreeWidgetItem(ListView_UsPos);
        item->setText(0, QString::number(p.uspos_roomid));
        item->setData(1, Qt::UserRole, KQUserCardText::positionIcon(p));
        item->setText(1, p.uspos_chesstype == 1 ? l.CAP_CPCCHS_AB
                                                : (p.uspos_chesstype == 2 ? l.CAP_CPICHS_AB : l.CAP_CPGO_AB));
        item->setText(2, TKQGoRoomInfo::get_RMTypeShowString(p.uspos_roomtype));
        item->setText(3, KQUserCardText::activityText(p.uspos_actn));
    }
    SBtn_ReqCmRm->setEnabled(false);
    SBtn_ReqMkFriend->setEnabled(canlist);
    SBtn_ReqPrison->setEnabled(canlist);
    if (!card.usid.isEmpty() && (!own || card.usid != own->user_id))
        PgCtrl_UsCrInfo->setCurrentIndex(0);
}
