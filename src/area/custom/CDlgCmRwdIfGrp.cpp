/*
 * Builds three more reward popups on TDlgCmRwdIfBase: one with two amounts, one with up to four,
 * and one with a list of ranks. As with the base's other popups, the caller constructs one and
 * then fills it with set_RwdInfo, which does nothing on null data. Labels, rule texts and the
 * fixed fields' amounts come from TKQZRCsmGrpInfoRules, while the rank list is sorted and
 * formatted here.
 */
#include "area/custom/CDlgCmRwdIfGrp.h"

#include "contest/CKQZRContestInfo.h"
#include "contest/CKQZRCsmGrpInfoRules.h"
#include "core/CKQGoUtils.h"
#include "resources/CKQGOLangDic.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QToolButton>
#include <algorithm>

namespace {

// Makes a read-only, bold, centred field that shows 0 until set_RwdInfo fills it. The parent owns
// the field, so callers must not delete it.
QLineEdit* amountField(QWidget* parent, const QString& name)
{
    auto* e = new QLineEdit(QStringLiteral("0"), parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignCenter);
    e->setMinimumWidth(200);
    QFont f = e->font();
    f.setBold(true);
    e->setFont(f);
    return e;
}

} // namespace

TDlgCmRwdIfGdp::TDlgCmRwdIfGdp(const TKQGOLangDic& lang) : TDlgCmRwdIfBase(lang)
{
    setObjectName(QStringLiteral("DlgCmRwdIfGdp"));
    QWidget* body = Panel_SPF_ContBase;
    auto* f = new QFormLayout;
    Lab_Gdb_RwdIsGp = new QLabel(body);
    Lab_Gdb_RwdIsGp->setObjectName(QStringLiteral("Lab_Gdb_RwdIsGp"));
    Lab_Gdb_RwdIsGp->setStyleSheet(QStringLiteral("color: rgb(200,0,0); font-weight: bold;"));
    // A row with a single widget spans both columns of the form, so this line runs above the label
    // and amount pairs.
    f->addRow(Lab_Gdb_RwdIsGp);
    // Both labels start empty because their wording depends on the contest type, which is not
    // known until set_RwdInfo.
    Lab_Gdb_RwdMny_1 = new QLabel(body);
    Lab_Gdb_RwdMny_2 = new QLabel(body);
    Edt_Gdb_RwdMny_1 = amountField(body, QStringLiteral("Edt_Gdb_RwdMny_1"));
    Edt_Gdb_RwdMny_2 = amountField(body, QStringLiteral("Edt_Gdb_RwdMny_2"));
    f->addRow(Lab_Gdb_RwdMny_1, Edt_Gdb_RwdMny_1);
    f->addRow(Lab_Gdb_RwdMny_2, Edt_Gdb_RwdMny_2);
    m_body->addLayout(f);
    m_body->addWidget(Lab_RwdFbd);
    m_body->addWidget(Btn_OK, 0, Qt::AlignHCenter);
    resize(420, 230);
}

void TDlgCmRwdIfGdp::set_RwdInfo(qint32 chstype, const TKQZRCsmCntRwdMng* rwdmng)
{
    if (!rwdmng)
        return;
    const TKQZRCsmGrpInfoRules::TRwdGdp r = TKQZRCsmGrpInfoRules::rwdGdp(chstype, *rwdmng, m_lang);
    Lab_Gdb_RwdIsGp->setText(r.toWhom);
    Lab_Gdb_RwdMny_1->setText(r.rank1Label);
    Lab_Gdb_RwdMny_2->setText(r.rank2Label);
    Lab_RwdFbd->setText(r.rule);
    Edt_Gdb_RwdMny_1->setText(r.rank1);
    Edt_Gdb_RwdMny_2->setText(r.rank2);
}

TDlgCmRwdIfGpg::TDlgCmRwdIfGpg(const TKQGOLangDic& lang) : TDlgCmRwdIfBase(lang)
{
    setObjectName(QStringLiteral("DlgCmRwdIfGpg"));
    QWidget* body = Panel_SPF_ContBase;
    auto* f = new QFormLayout;
    for (int i = 0; i < 4; ++i) {
        // replace() changes the string in place, so it works on a copy of the language text.
        QString cap = lang.ZRCSMCT_CAP_RKGP;
        // The language text carries the marker %1%, while the %1 in the second literal is Qt's own
        // placeholder. For i = 0, arg gives " 1 " and that replaces the marker. These captions
        // last until set_RwdInfo sets its own.
        Lab_Gpg_RwdMny[i] = new QLabel(cap.replace(QStringLiteral("%1%"), QStringLiteral(" %1 ").arg(i + 1)), body);
        Edt_Gpg_RwdMny[i] = amountField(body, QStringLiteral("Edt_Gpg_RwdMny_%1").arg(i + 1));
        f->addRow(Lab_Gpg_RwdMny[i], Edt_Gpg_RwdMny[i]);
    }
    m_body->addLayout(f);
    m_body->addWidget(Lab_RwdFbd);
    m_body->addWidget(Btn_OK, 0, Qt::AlignHCenter);
    resize(420, 260);
}

void TDlgCmRwdIfGpg::set_RwdInfo(qint32 chstype, qint32 gpcut, const TKQZRCsmCntRwdMng* rwdmng)
{
    if (!rwdmng)
        return;
    const TKQZRCsmGrpInfoRules::TRwdGpg r = TKQZRCsmGrpInfoRules::rwdGpg(chstype, gpcut, *rwdmng, m_lang);
    Lab_RwdFbd->setText(r.rule);
    // The texts are set for hidden rows too, and the visibility is set both ways, so a row hidden
    // by one call can come back with the next. Label and field must change together, or half a row
    // would remain.
    for (int i = 0; i < 4; ++i) {
        Lab_Gpg_RwdMny[i]->setText(r.label[i]);
        Edt_Gpg_RwdMny[i]->setText(r.amount[i]);
        Lab_Gpg_RwdMny[i]->setVisible(r.visible[i]);
        Edt_Gpg_RwdMny[i]->setVisible(r.visible[i]);
    }
}

TDlgCmRwdIfPrt::TDlgCmRwdIfPrt(const TKQGOLangDic& lang) : TDlgCmRwdIfBase(lang)
{
    setObjectName(QStringLiteral("DlgCmRwdIfPrt"));
    LstVw_RwdInfo = new QTreeWidget(Panel_SPF_ContBase);
    LstVw_RwdInfo->setObjectName(QStringLiteral("LstVw_RwdInfo"));
    LstVw_RwdInfo->setRootIsDecorated(false);
    LstVw_RwdInfo->setHeaderLabels({QString(), lang.ZRCSMCT_CAP_RANK, lang.ZRCSMCT_CAP_BONUS});
    LstVw_RwdInfo->setColumnWidth(0, 1);
    LstVw_RwdInfo->setColumnWidth(1, 50);
    // The stretch factor gives the list the spare height when the window is laid out.
    m_body->addWidget(LstVw_RwdInfo, 1);
    m_body->addWidget(Lab_RwdFbd);
    m_body->addWidget(Btn_OK, 0, Qt::AlignHCenter);
    resize(380, 320);
}

void TDlgCmRwdIfPrt::set_RwdInfo(qint32 chstype, const TKQZRCsmCntRwdMng* rwdmng)
{
    if (!rwdmng)
        return;
    Lab_RwdFbd->setText(TKQZRCsmGrpInfoRules::rwdRule(chstype, *rwdmng, m_lang));
    LstVw_RwdInfo->clear();
    // The reward data is const and belongs to the caller, so a copy is sorted.
    QList<TKQZRCsmCntRwdInfo> rows = rwdmng->rwd_list;
    // By rank; the others' share (rank 0) last.
    std::sort(rows.begin(), rows.end(), [](const TKQZRCsmCntRwdInfo& a, const TKQZRCsmCntRwdInfo& b) {
        // Rank 0 is compared as INT_MAX, so ranks 0, 2, 1 come out as 1, 2, 0. The sort is not
        // stable: entries with equal ranks may appear in either order.
        return (a.rwd_seq == 0 ? INT_MAX : a.rwd_seq) < (b.rwd_seq == 0 ? INT_MAX : b.rwd_seq);
    });
    for (const TKQZRCsmCntRwdInfo& r : rows) {
        auto* item = new QTreeWidgetItem(LstVw_RwdInfo);
        // The entry with rank 0 is labelled with the language text for the others, since a plain 0
        // would read as a place.
        item->setText(1, r.rwd_seq == 0 ? m_lang.ZRCSMCT_CAP_OTH : QString::number(r.rwd_seq));
        item->setText(2, TKQGoUtils::to_splitMoneyStr(r.rwd_cop));
    }
}
