/*
 * Builds the two reward popups for personal two-side contests on a common base that supplies the
 * window, the red rule label and the close button. Each constructor lays out empty widgets, and
 * the caller then passes the reward data to set_RwdInfo. That method gets ready-made strings from
 * TKQZRCsmInfoRules and copies them in, so no amounts are computed here. The popups do not run
 * themselves; the close button ends them with result 1.
 */
#include "area/custom/CDlgCmRwdIf.h"

#include "contest/CKQZRCsmInfoRules.h"
#include "core/CKQCoreServices.h"
#include "resources/CKQGOLangDic.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// The language object is kept by reference and must outlive the popup. Derived classes use it
// after construction too.
TDlgCmRwdIfBase::TDlgCmRwdIfBase(const TKQGOLangDic& lang) : TSPanelSkinForm(nullptr), m_lang(lang)
{
    set_S_BoardSizeable(false);
    set_S_WinIconMaxEnable(false);
    set_S_Title(lang.ZRCSMCT_CAP_FDRG);
    QFont f = font();
    f.setPointSize(KQCoreSvc().SFT_BIG_Size());
    setFont(f);
    m_body = new QVBoxLayout(Panel_SPF_ContBase);
    m_body->setContentsMargins(14, 10, 14, 10);
    // Created without text or a place in m_body: each derived constructor decides where the label
    // and the button go, and the text is set there or in set_RwdInfo.
    Lab_RwdFbd = new QLabel(Panel_SPF_ContBase);
    Lab_RwdFbd->setObjectName(QStringLiteral("Lab_RwdFbd"));
    Lab_RwdFbd->setWordWrap(true);
    Lab_RwdFbd->setTextFormat(Qt::PlainText);
    QFont b = font();
    b.setBold(true);
    Lab_RwdFbd->setFont(b);
    Lab_RwdFbd->setStyleSheet(QStringLiteral("color: red;"));
    Btn_OK = new QToolButton(Panel_SPF_ContBase);
    Btn_OK->setObjectName(QStringLiteral("Btn_OK"));
    Btn_OK->setText(lang.CAP_CLOSE);
    Btn_OK->setMinimumSize(90, 28);
    connect(Btn_OK, &QToolButton::clicked, this, &TDlgCmRwdIfBase::Btn_OKClick);
}

TDlgCmRwdIfFq::TDlgCmRwdIfFq(const TKQGOLangDic& lang) : TDlgCmRwdIfBase(lang)
{
    setObjectName(QStringLiteral("DlgCmRwdIfFq"));
    auto* g = new QGridLayout;
    // Holds the addresses of the member pointers so that the loop can fill them in. The row number
    // r also selects the object name, so the order of the entries matters.
    const std::pair<QLineEdit**, QString> rows[] = {{&Edt_FQ_RwdMny_1, lang.ZRCSMCT_CAP_RW_1},
                                                    {&Edt_FQ_RwdMny_2, lang.ZRCSMCT_CAP_RW_2}};
    int r = 0;
    for (const auto& [edit, caption] : rows) {
        *edit = new QLineEdit(Panel_SPF_ContBase);
        (*edit)->setObjectName(r == 0 ? QStringLiteral("Edt_FQ_RwdMny_1") : QStringLiteral("Edt_FQ_RwdMny_2"));
        (*edit)->setReadOnly(true);
        (*edit)->setAlignment(Qt::AlignCenter);
        (*edit)->setMinimumWidth(200);
        g->addWidget(new QLabel(caption, Panel_SPF_ContBase), r, 0, Qt::AlignRight);
        g->addWidget(*edit, r, 1);
        ++r;
    }
    m_body->addLayout(g);
    Lab_RwdFbd->setText(lang.ZRCSMCT_RWDFBD_PIT);
    // The text is fixed, so only the visibility changes: the label stays hidden until set_RwdInfo
    // finds Is_RwdRulVad set.
    Lab_RwdFbd->hide();
    m_body->addWidget(Lab_RwdFbd);
    m_body->addWidget(Btn_OK, 0, Qt::AlignHCenter);
    resize(400, 200);
}

void TDlgCmRwdIfFq::set_RwdInfo(const TKQZRCsmCntRwdMng* rwdmng)
{
    // Null data leaves the popup as it was, with earlier amounts still showing if it had been
    // filled.
    if (!rwdmng)
        return;
    Lab_RwdFbd->setVisible(rwdmng->Is_RwdRulVad);
    const QStringList amounts = TKQZRCsmInfoRules::seriesRewards(*rwdmng);
    // value() gives an empty string for a missing index, so a list shorter than two leaves a field
    // blank instead of reading out of range.
    Edt_FQ_RwdMny_1->setText(amounts.value(0));
    Edt_FQ_RwdMny_2->setText(amounts.value(1));
}

TDlgCmRwdIfPdb::TDlgCmRwdIfPdb(const TKQGOLangDic& lang) : TDlgCmRwdIfBase(lang)
{
    setObjectName(QStringLiteral("DlgCmRwdIfPdb"));
    m_body->addWidget(Lab_RwdFbd);
    Lab_RwdPrew = new QLabel(lang.ZRCSMCT_FD_PVPDB, Panel_SPF_ContBase);
    Lab_RwdPrew->setObjectName(QStringLiteral("Lab_RwdPrew"));
    Lab_RwdPrew->setWordWrap(true);
    Lab_RwdPrew->setStyleSheet(QStringLiteral("color: maroon;"));
    m_body->addWidget(Lab_RwdPrew);
    constexpr int width = 340;
    LstVw_RwdPrew = new QTreeWidget(Panel_SPF_ContBase);
    LstVw_RwdPrew->setObjectName(QStringLiteral("LstVw_RwdPrew"));
    LstVw_RwdPrew->setRootIsDecorated(false);
    LstVw_RwdPrew->setHeaderLabels({QString(), lang.ZRCNT_LVCLM_RNDCAP, lang.ZRCSMCT_CAP_BONUS});
    LstVw_RwdPrew->header()->setDefaultAlignment(Qt::AlignCenter);
    // Needed before the widths are set, because the header would otherwise raise column 0 from one
    // pixel to its default minimum.
    LstVw_RwdPrew->header()->setMinimumSectionSize(1);
    LstVw_RwdPrew->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The place names ("champion", "runner-up") need more than a round number.
    LstVw_RwdPrew->setColumnWidth(0, 1);
    LstVw_RwdPrew->setColumnWidth(1, 130);
    // 340 - 140 = 200 pixels. The three columns add up to 1 + 130 + 200 = 331, which stays within
    // the fixed width of 340, as there is no horizontal scroll bar.
    LstVw_RwdPrew->setColumnWidth(2, width - 140);
    LstVw_RwdPrew->setFixedWidth(width);
    LstVw_RwdPrew->setMinimumHeight(180);
    m_body->addWidget(LstVw_RwdPrew, 0, Qt::AlignHCenter);
    m_body->addWidget(Btn_OK, 0, Qt::AlignHCenter);
    resize(width + 60, 340);
}

void TDlgCmRwdIfPdb::set_RwdInfo(qint32 chstp, const TKQZRCsmCntRwdMng* rwdmng)
{
    if (!rwdmng)
        return;
    Lab_RwdFbd->setText(TKQZRCsmInfoRules::twoSideRewardNote(*rwdmng, chstp));
    // Old rows go first, so a second call replaces the table instead of adding to it.
    LstVw_RwdPrew->clear();
    for (const QStringList& row : TKQZRCsmInfoRules::twoSideRewards(*rwdmng)) {
        // The first string belongs to the narrow empty column, so the place lands in column 1 and
        // the bonus in column 2. A short row gives blank cells.
        auto* item = new QTreeWidgetItem(LstVw_RwdPrew, {QString(), row.value(0), row.value(1)});
        item->setTextAlignment(1, Qt::AlignCenter);
        item->setTextAlignment(2, Qt::AlignCenter);
    }
}
