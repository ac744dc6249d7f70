#include "shell/dialogs/CDlgSelfMny.h"

#include "contest/CKQZRContestDftRuleObj.h"
#include "controls/CKQGoUtilsWidgets.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"
#include "resources/CKQGOLangDic.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
QLineEdit* amountEdit(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    // Thousands separators while typing, the caret at the end.
    QObject::connect(e, &QLineEdit::textEdited, e, [e] { TKQGoUtilsWidgets::LbEdt_ValChange(e); });
    return e;
}

QLineEdit* plainEdit(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
}
} // namespace

TDlgSelfMny::TDlgSelfMny(const TKQGOLangDic& lang, THost host, QWidget* parent)
    : TKQPagedDlg(parent)
    , m_lang(lang)
    , m_host(std::move(host))
{
    setObjectName(QStringLiteral("DlgSelfMny"));
    set_S_BoardSizeable(false);
    set_S_WinIconMaxEnable(false);
    set_S_Title(lang.MNY_TABCAP);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    resize(560, 470);
    QWidget* c = Panel_SPF_ContBase;
    QFont bold = font();
    bold.setBold(true);

    // Left: the three page buttons.
    QWidget* left = pageColumn({lang.MNY_SENDERCOP, lang.USGP_MNY_SENDMNY, lang.MNY_TRANS});

    // Top: the own amounts (silver is not shown).
    auto* top = new QWidget(c);
    top->setObjectName(QStringLiteral("Pnl_Top_SfIf"));
    auto* tf = new QFormLayout(top);
    Lbl_SfOwn_Cap = new QLabel(lang.MNY_USOWNER, top);
    Lbl_SfOwn_Cap->setObjectName(QStringLiteral("Lbl_SfOwn_Cap"));
    Lbl_SfOwn_Cap->setFont(bold);
    Lbl_SfOwn_Cap->setStyleSheet(QStringLiteral("color: green;"));
    tf->addRow(Lbl_SfOwn_Cap);
    const auto amount = [&](QLineEdit*& e, const char* name, const QString& cap) {
        e = plainEdit(top, name);
        e->setReadOnly(true);
        e->setFont(bold);
        auto* l = new QLabel(cap + QStringLiteral(" "), top);
        l->setFont(bold);
        l->setStyleSheet(QStringLiteral("color: maroon;"));
        tf->addRow(l, e);
        return l;
    };
    amount(LbEdt_Gold, "LbEdt_Gold", lang.MNY_GOLD);
    QLabel* silverLbl = amount(LbEdt_Silver, "LbEdt_Silver", lang.MNY_SILVER);
    amount(LbEdt_Copper, "LbEdt_Copper", lang.MNY_COPPER);
    silverLbl->hide();
    LbEdt_Silver->hide();

    pageStack(QStringLiteral("PgCtrl_All"));
    const auto okRow = [](QFormLayout* f, QWidget* page, std::initializer_list<QPushButton*> buttons) {
        auto* row = new QHBoxLayout;
        row->addStretch();
        for (QPushButton* b : buttons)
            row->addWidget(b);
        f->addRow(row);
        Q_UNUSED(page);
    };
    // Page 1: transfer.
    auto* p1 = new QWidget(PgCtrl_Pages);
    p1->setObjectName(QStringLiteral("TbSht_1"));
    auto* f1 = new QFormLayout(p1);
    Cbx_SdMny = new QComboBox(p1);
    Cbx_SdMny->setObjectName(QStringLiteral("Cbx_SdMny"));
    Cbx_SdMny->addItems({lang.MNY_SDSIV, lang.MNY_SDCOP});
    Cbx_SdMny->setCurrentIndex(1);
    Cbx_SdMny->setEnabled(false);
    Cbx_SdMny->hide();
    LbEdt_SdUsid = plainEdit(p1, "LbEdt_SdUsid");
    LbEdt_SdCount = amountEdit(p1, "LbEdt_SdCount");
    Btn_SdMny = new QPushButton(lang.CAP_OK, p1);
    Btn_SdMny->setObjectName(QStringLiteral("Btn_SdMny"));
    f1->addRow(lang.MNY_SDRCUSCAP + QStringLiteral("【") + lang.LGIN_USNK + QStringLiteral("】"), LbEdt_SdUsid);
    f1->addRow(lang.MNY_SDCOUNT, LbEdt_SdCount);
    okRow(f1, p1, {Btn_SdMny});
    connect(Btn_SdMny, &QPushButton::clicked, this, &TDlgSelfMny::dts_ToSndMny);
    // Page 2: donation to a group.
    auto* p2 = new QWidget(PgCtrl_Pages);
    p2->setObjectName(QStringLiteral("TbSht_2"));
    auto* f2 = new QFormLayout(p2);
    LbEdt_SMGp_GpID = plainEdit(p2, "LbEdt_SMGp_GpID");
    LbEdt_SMGp_GpNm = plainEdit(p2, "LbEdt_SMGp_GpNm");
    LbEdt_SMGp_GpNm->setReadOnly(true);
    LbEdt_SMGp_Cut = amountEdit(p2, "LbEdt_SMGp_Cut");
    LbEdt_SMGp_Note = plainEdit(p2, "LbEdt_SMGp_Note");
    SBtn_SdGpMny_Chk = new QPushButton(lang.USGP_SDMNY_CHK, p2);
    SBtn_SdGpMny_Chk->setObjectName(QStringLiteral("SBtn_SdGpMny_Chk"));
    SBtn_SdGpMny_OK = new QPushButton(lang.USGP_SDMNY_CAP, p2);
    SBtn_SdGpMny_OK->setObjectName(QStringLiteral("SBtn_SdGpMny_OK"));
    f2->addRow(lang.USGP_JNVT_VTGPID, LbEdt_SMGp_GpID);
    f2->addRow(lang.USGP_GP_NAMECAP, LbEdt_SMGp_GpNm);
    f2->addRow(lang.USGP_MNY_SDGPCOUT, LbEdt_SMGp_Cut);
    f2->addRow(lang.USGP_MNY_NOTE, LbEdt_SMGp_Note);
    okRow(f2, p2, {SBtn_SdGpMny_Chk, SBtn_SdGpMny_OK});
    connect(SBtn_SdGpMny_Chk, &QPushButton::clicked, this, [this] {
        qint32 gpid = -1;
        QString sdcut;
        chk_SdGrpInput(true, gpid, sdcut);
    });
    connect(SBtn_SdGpMny_OK, &QPushButton::clicked, this, &TDlgSelfMny::dts_ToSndMnyToGrp);
    // Page 3: conversion (gold to copper only).
    auto* p3 = new QWidget(PgCtrl_Pages);
    p3->setObjectName(QStringLiteral("TbSht_3"));
    auto* f3 = new QFormLayout(p3);
    Cbx_TsMny = new QComboBox(p3);
    Cbx_TsMny->setObjectName(QStringLiteral("Cbx_TsMny"));
    Cbx_TsMny->addItems({lang.MNY_TRSGDTOSV, lang.MNY_TRSSVTOGD, lang.MNY_TRSGDTOCP, lang.MNY_TRSSVTOCP});
    Cbx_TsMny->setCurrentIndex(2);
    Cbx_TsMny->setEnabled(false);
    LbEdt_TrsCount = amountEdit(p3, "LbEdt_TrsCount");
    Btn_TrsMny = new QPushButton(lang.CAP_OK, p3);
    Btn_TrsMny->setObjectName(QStringLiteral("Btn_TrsMny"));
    f3->addRow(lang.MNY_TRANS, Cbx_TsMny);
    f3->addRow(lang.MNY_TRANSCOUNT, LbEdt_TrsCount);
    okRow(f3, p3, {Btn_TrsMny});
    connect(Btn_TrsMny, &QPushButton::clicked, this, &TDlgSelfMny::dts_ToTrsMny);
    for (QWidget* p : {p1, p2, p3})
        PgCtrl_Pages->addWidget(p);

    Memo_ZrMnyInfo = new QPlainTextEdit(c);
    Memo_ZrMnyInfo->setObjectName(QStringLiteral("Memo_ZrMnyInfo"));
    Memo_ZrMnyInfo->setReadOnly(true);
    Memo_ZrMnyInfo->clear();

    auto* right = new QVBoxLayout;
    right->addWidget(top);
    right->addWidget(PgCtrl_Pages, 1);
    auto* upper = new QHBoxLayout;
    upper->addWidget(left);
    upper->addLayout(right, 1);
    auto* all = new QVBoxLayout(c);
    all->setContentsMargins(10, 8, 10, 10);
    all->addLayout(upper, 1);
    all->addWidget(Memo_ZrMnyInfo);
    showPage(0);
}

void TDlgSelfMny::showEvent(QShowEvent* event)
{
    TKQPagedDlg::showEvent(event);
    reFresh_SelfMnyShow();
    to_PaintInnerBkImg(true);
}

void TDlgSelfMny::closeEvent(QCloseEvent* event)
{
    TKQPagedDlg::closeEvent(event);
    if (m_host.closed)
        m_host.closed();
}

void TDlgSelfMny::reFresh_SelfMnyShow()
{
    const TKQGoUserInfo* self = m_host.self ? m_host.self() : nullptr;
    if (!self)
        return;
    LbEdt_Gold->setText(TKQGoUtils::to_splitMoneyStr(self->omny_gold));
    LbEdt_Silver->setText(TKQGoUtils::to_splitMoneyStr(self->omny_silv));
    LbEdt_Copper->setText(TKQGoUtils::to_splitMoneyStr(self->omny_copp));
}

void TDlgSelfMny::add_zrmnyInfoToMemo(const QString& showmsg)
{
    add_zrmnyInfoToMemo(QStringList{showmsg});
}

void TDlgSelfMny::add_zrmnyInfoToMemo(const QStringList& msglist)
{
    const QStringList lines = TKQSelfMnyRules::memoBlock(msglist, TKQGoUtils::get_NowDatetimeString());
    if (!lines.isEmpty())
        Memo_ZrMnyInfo->appendPlainText(lines.join(QLatin1Char('\n')));
}

void TDlgSelfMny::message(const QString& text)
{
    Show_NPMsgDlg(text);
}

void TDlgSelfMny::dts_ToSndMny()
{
    const TKQGoUserInfo* self = m_host.self ? m_host.self() : nullptr;
    if (!self)
        return;
    const QString receiver = LbEdt_SdUsid->text();
    qint64 amount = 0;
    const QString error = TKQSelfMnyRules::checkTransfer(m_lang, *self, receiver,
                                                         m_host.receiverIsManager && m_host.receiverIsManager(receiver),
                                                         LbEdt_SdCount->text(), amount);
    if (!error.isEmpty()) {
        message(error);
        return;
    }
    if (m_host.sendCopper)
        m_host.sendCopper(receiver, amount);
    Btn_SdMny->setEnabled(false);
}

void TDlgSelfMny::dts_ToTrsMny()
{
    const TKQGoUserInfo* self = m_host.self ? m_host.self() : nullptr;
    if (!self)
        return;
    qint64 amount = 0;
    const QString error = TKQSelfMnyRules::checkConversion(m_lang, *self, LbEdt_TrsCount->text(), amount);
    if (!error.isEmpty()) {
        message(error);
        return;
    }
    if (m_host.goldToCopper)
        m_host.goldToCopper(amount);
    Btn_TrsMny->setEnabled(false);
}

bool TDlgSelfMny::chk_SdGrpInput(bool ishowstr, qint32& gpid, QString& sdcut)
{
    const TKQGoUserInfo* self = m_host.self ? m_host.self() : nullptr;
    const TKQZRContestDftRuleObj* rules = m_host.rules ? m_host.rules() : nullptr;
    if (!self || !rules)
        return false;
    const TKQSelfMnyRules::TDonation d = TKQSelfMnyRules::checkDonation(m_lang, *self, *rules, LbEdt_SMGp_GpID->text(),
                                                                        m_host.groupName, LbEdt_SMGp_Cut->text());
    if (d.gpid >= 0)
        LbEdt_SMGp_GpNm->setText(d.groupName);
    gpid = d.gpid;
    sdcut = d.sdcut;
    if (!d.errors.isEmpty()) {
        add_zrmnyInfoToMemo(d.errors);
        return false;
    }
    if (ishowstr)
        add_zrmnyInfoToMemo(m_lang.USGP_SDMNY_CHKOK);
    return true;
}

void TDlgSelfMny::dts_ToSndMnyToGrp()
{
    qint32 gpid = -1;
    QString sdcut;
    if (!chk_SdGrpInput(false, gpid, sdcut))
        return;
    SBtn_SdGpMny_OK->setEnabled(false);
    m_lastNote = LbEdt_SMGp_Note->text().trimmed();
    if (m_host.donate)
        m_host.donate(gpid, sdcut, m_lastNote);
}

void TDlgSelfMny::dts_Rec_SdMnyToUs_OK()
{
    Btn_SdMny->setEnabled(true);
}

void TDlgSelfMny::dts_Rec_SdMnyToUs_Err()
{
    Btn_SdMny->setEnabled(true);
}

void TDlgSelfMny::dts_Rec_TrsMny_OK()
{
    Btn_TrsMny->setEnabled(true);
}

void TDlgSelfMny::dts_Rec_TrsMny_Err()
{
    Btn_TrsMny->setEnabled(true);
}

void TDlgSelfMny::dts_Rec_SndMnyToGrp_OK(qint32 sdmobj, const QString& nowfdct, const QString& cmsnct, qint32 grpid,
                                         qint32)
{
    SBtn_SdGpMny_OK->setEnabled(true);
    const std::optional<QString> name = m_host.groupName ? m_host.groupName(grpid) : std::nullopt;
    add_zrmnyInfoToMemo(
        TKQSelfMnyRules::donationOkText(m_lang, sdmobj, nowfdct, grpid, name.value_or(QString()), cmsnct, m_lastNote));
}

void TDlgSelfMny::dts_Rec_SndMnyToGrp_Err(qint32 errcd)
{
    SBtn_SdGpMny_OK->setEnabled(true);
    add_zrmnyInfoToMemo(TKQSelfMnyRules::donationFailText(m_lang, errcd));
}
