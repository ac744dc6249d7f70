#include "lobby/CDlgChsGmConsult.h"
#include "controls/CKQPlainText.h"

#include "core/CKQCoreServices.h"
#include "lobby/CKQGameRequestRules.h"
#include "lobby/CKQLobbyWidgets.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/play/CKQPlayRoomRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace KQGameRequest;

namespace {
QComboBox* list(QWidget* parent, const QList<int>& values, int selected, const std::function<QString(int)>& text)
{
    auto* box = new QComboBox(parent);
    for (const int v : values)
        box->addItem(text(v), v);
    box->setCurrentIndex(indexOf(values, selected, 0));
    return box;
}

QString plain(int v)
{
    return QString::number(v);
}

int value(const QComboBox* box)
{
    return box->currentData().toInt();
}

void select(QComboBox* box, const QList<int>& values, int v)
{
    box->setCurrentIndex(indexOf(values, v, 0));
}

template <class R>
TDlgChsGmConsult::Rule toRule(const R& r)
{
    return {r.time_base, r.time_step, r.time_sec, r.stone_col, r.game_type, r.regt_count};
}

template <class R>
R fromRule(const TDlgChsGmConsult::Rule& r)
{
    R out;
    out.time_base = r.time_base;
    out.time_step = r.time_step;
    out.time_sec = r.time_sec;
    out.stone_col = r.stone_col;
    out.game_type = r.game_type;
    out.regt_count = r.regt_count;
    return out;
}
} // namespace

TDlgChsGmConsult::TDlgChsGmConsult(const QString& firstColour, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("DlgChsGmConsult"));
    setStyleSheet(QStringLiteral("QDialog#DlgChsGmConsult { background: #fbf7f0; }"
                                 "QLabel#Label_Requester { color: maroon; font-weight: bold; }"
                                 "QLabel#Label_Accepter { color: blue; font-weight: bold; }"));
    const TKQGOLangDic& l = KQLang();
    setWindowTitle(l.GAME_REQCAP);
    Label_Requester = new QLabel(this);
    Label_Requester->setObjectName(QStringLiteral("Label_Requester"));
    Label_Accepter = new QLabel(this);
    Label_Accepter->setObjectName(QStringLiteral("Label_Accepter"));
    for (QLabel* u : {Label_Requester, Label_Accepter})
        u->setTextFormat(Qt::PlainText);
    CBox_GmType = new QComboBox(this);
    CBox_GmType->addItems({l.GAME_TPCONT, l.GAME_TPFDSP});
    CBox_GmType->setEnabled(false);
    CBox_AllTime = list(this, chessAllTimes(), 10, plain);
    CBox_StepTime =
        list(this, chessStepTimes(), 120, [&l](int v) { return chessStepText(v, l.GAME_TIMESECS, l.GAME_TIMEMINS); });
    CBox_SecTime = list(this, chessSecTimes(), 20, plain);
    CkBox_Regret = new QCheckBox(this);
    CBox_RegCount = list(this, regretCounts(), 3, plain);
    CBox_RegCount->setEnabled(false);
    connect(CkBox_Regret, &QCheckBox::toggled, CBox_RegCount, &QWidget::setEnabled);
    CBox_StCol = new QComboBox(this);
    CBox_StCol->addItems({firstColour, l.GAME_BLACK, l.GAME_RANDOM});
    CBox_StCol->setCurrentIndex(2);
    for (QComboBox* t : {CBox_AllTime, CBox_StepTime, CBox_SecTime})
        connect(t, &QComboBox::activated, this, &TDlgChsGmConsult::checkTimes);
    const KQRequestButtons buttons = KQMakeRequestButtons(
        this, l.GAME_REQ, l.GAME_REREQ, l.CAP_CANCEL,
        [this] {
            if (Is_FirstShow)
                readControls();
        },
        [this] { readControls(); }, Retry);
    Btn_Agree = buttons.agree;
    Btn_Edit = buttons.edit;
    Btn_Cancel = buttons.cancel;
    auto* form = new QFormLayout;
    form->addRow(l.GAME_TPCONT + QStringLiteral(" / ") + l.GAME_TPFDSP, CBox_GmType);
    // The times are named as the room names them once the game begins.
    const QStringList times = KQPlayRoomRules::timeNames(l);
    form->addRow(times[0], CBox_AllTime);
    form->addRow(times[1], CBox_StepTime);
    form->addRow(times[2], CBox_SecTime);
    auto* regret = new QHBoxLayout;
    regret->addWidget(CkBox_Regret);
    regret->addWidget(CBox_RegCount, 1);
    form->addRow(l.GAME_PMTREGRET, regret);
    form->addRow(firstColour + QStringLiteral(" / ") + l.GAME_BLACK, CBox_StCol);
    auto* box = new QVBoxLayout(this);
    box->addLayout(KQRequestUsersRow(Label_Requester, Label_Accepter));
    box->addLayout(form, 1);
    box->addLayout(KQButtonRow({Btn_Agree, Btn_Edit, Btn_Cancel}));
    resize(340, 280);
}

void TDlgChsGmConsult::set_FirstShow(bool isFirst)
{
    Is_FirstShow = isFirst;
    Btn_Agree->setText(isFirst ? KQLang().GAME_REQ : KQLang().GAME_AGREE);
    Btn_Edit->setVisible(!isFirst);
}

void TDlgChsGmConsult::set_Rule(const Rule& rule)
{
    Rule_Info = rule;
    Rule_Info.stone_col = turnedColour(rule.stone_col);
}

void TDlgChsGmConsult::set_GmTypeOnly(int type)
{
    CBox_GmType->setCurrentIndex(type == 2 ? 1 : 0);
    CBox_GmType->setEnabled(false);
}

void TDlgChsGmConsult::set_Levels(int ownLevel, int otherLevel)
{
    m_hasLevels = true;
    m_ownLevel = ownLevel;
    m_otherLevel = otherLevel;
}

void TDlgChsGmConsult::set_UserNick(const QString& requester, const QString& accepter)
{
    KQSetPlainText(Label_Requester, requester);
    KQSetPlainText(Label_Accepter, accepter);
}

void TDlgChsGmConsult::showEvent(QShowEvent* event)
{
    if (Is_FirstShow) {
        set_GmTypeOnly(GmType_FstShow);
    } else {
        const Rule& r = Rule_Info;
        select(CBox_AllTime, chessAllTimes(), r.time_base);
        select(CBox_StepTime, chessStepTimes(), r.time_step);
        select(CBox_SecTime, chessSecTimes(), r.time_sec);
        CkBox_Regret->setChecked(r.regt_count > 0);
        if (r.regt_count > 0)
            select(CBox_RegCount, regretCounts(), r.regt_count);
        CBox_StCol->setCurrentIndex(r.stone_col == 1 ? 0 : r.stone_col == 2 ? 1 : 2);
        set_GmTypeOnly(r.game_type);
    }
    lockColour();
    QDialog::showEvent(event);
}

void TDlgChsGmConsult::lockColour()
{
    CBox_StCol->setEnabled(true);
    if (!m_hasLevels)
        return;
    const int item = chessLockedColourItem(CBox_GmType->currentIndex() == 0, m_ownLevel, m_otherLevel);
    if (item >= 0) {
        CBox_StCol->setCurrentIndex(item);
        CBox_StCol->setEnabled(false);
    }
}

void TDlgChsGmConsult::checkTimes()
{
    TChessTimes t{value(CBox_AllTime), value(CBox_StepTime), value(CBox_SecTime)};
    if (!checkChessTimes(t))
        return;
    select(CBox_AllTime, chessAllTimes(), t.all);
    select(CBox_StepTime, chessStepTimes(), t.step);
    select(CBox_SecTime, chessSecTimes(), t.sec);
    KQCoreSvc().Show_KQFMsgDlg(KQLang().ERR_STEPTIMEEXCEDALLTIME);
}

void TDlgChsGmConsult::readControls()
{
    Rule& r = Rule_Info;
    r.game_type = CBox_GmType->currentIndex() == 1 ? 2 : 1;
    r.time_base = value(CBox_AllTime);
    r.time_step = value(CBox_StepTime);
    r.time_sec = value(CBox_SecTime);
    r.regt_count = CkBox_Regret->isChecked() ? value(CBox_RegCount) : 0;
    r.stone_col = CBox_StCol->currentIndex() == 0 ? 1 : CBox_StCol->currentIndex() == 1 ? 2 : 0;
}

TDlgCCGmConsult::TDlgCCGmConsult(QWidget* parent) : TDlgChsGmConsult(KQLang().GAME_RED, parent) {}

void TDlgCCGmConsult::set_RuleInfo(const TKQCChsGameRuleInfo* rule)
{
    if (rule)
        set_Rule(toRule(*rule));
}

TKQCChsGameRuleInfo TDlgCCGmConsult::ruleInfo() const
{
    return fromRule<TKQCChsGameRuleInfo>(Rule_Info);
}

TDlgICGmConsult::TDlgICGmConsult(QWidget* parent) : TDlgChsGmConsult(KQLang().GAME_WHITE, parent) {}

void TDlgICGmConsult::set_RuleInfo(const TKQIChsGameRuleInfo* rule)
{
    if (rule)
        set_Rule(toRule(*rule));
}

TKQIChsGameRuleInfo TDlgICGmConsult::ruleInfo() const
{
    return fromRule<TKQIChsGameRuleInfo>(Rule_Info);
}
