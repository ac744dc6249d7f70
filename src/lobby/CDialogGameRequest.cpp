#include "lobby/CDialogGameRequest.h"
#include "controls/CKQPlainText.h"

#include "core/CKQCoreServices.h"
#include "lobby/CKQLobbyWidgets.h"
#include "lobby/CKQGameRequestRules.h"
#include "resources/CKQGOLangDic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace KQGameRequest;

namespace {
QComboBox* numbers(QWidget* parent, const QList<int>& values, int selected)
{
    auto* box = new QComboBox(parent);
    for (const int v : values)
        box->addItem(QString::number(v), v);
    box->setCurrentIndex(indexOf(values, selected, 0));
    return box;
}

int value(const QComboBox* box)
{
    return box->currentData().toInt();
}

void selectColour(QComboBox* box, int colour)
{
    box->setCurrentIndex(colour == 1 ? 0 : colour == 2 ? 1 : 2);
}
} // namespace

TDialogGameRequest::TDialogGameRequest(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("DialogGameRequest"));
    setStyleSheet(QStringLiteral("QDialog#DialogGameRequest { background: #fbf7f0; }"
                                 "QLabel#Label_CG_HINT { color: red; }"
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
    Tabs = new QTabWidget(this);
    Tabs->addTab(buildPage(Contest, false), l.GAME_TPCONT);
    Tabs->addTab(buildPage(FriendShip, true), l.GAME_TPFDSP);
    Label_CG_HINT = new QLabel(l.MSG_CONTGAMEHINT, Contest.sheet);
    Label_CG_HINT->setObjectName(QStringLiteral("Label_CG_HINT"));
    Label_CG_HINT->setWordWrap(true);
    static_cast<QFormLayout*>(Contest.sheet->layout())->addRow(Label_CG_HINT);
    const KQRequestButtons buttons = KQMakeRequestButtons(
        this, l.GAME_REQ, l.GAME_REREQ, l.CAP_CANCEL, [this] { readPage(); }, [this] { readPage(); }, Retry);
    Btn_Agree = buttons.agree;
    Btn_Edit = buttons.edit;
    Btn_Cancel = buttons.cancel;
    auto* box = new QVBoxLayout(this);
    box->addLayout(KQRequestUsersRow(Label_Requester, Label_Accepter));
    box->addWidget(Tabs, 1);
    box->addLayout(KQButtonRow({Btn_Agree, Btn_Edit, Btn_Cancel}));
    connect(Tabs, &QTabWidget::currentChanged, this, [this] { showWhiteYield(); });
    showWhiteYield();
    resize(380, 420);
}

QWidget* TDialogGameRequest::buildPage(Page& p, bool friendly)
{
    const TKQGOLangDic& l = KQLang();
    p.sheet = new QWidget(this);
    auto* form = new QFormLayout(p.sheet);
    p.game_rule = new QComboBox(p.sheet);
    p.game_rule->addItems({l.GAME_RULECHN, l.GAME_RULEJP});
    form->addRow(l.GAME_RULE, p.game_rule);
    if (friendly) {
        p.game_road = numbers(p.sheet, goRoads(), 19);
        form->addRow(l.GAME_ROAD, p.game_road);
    }
    p.time_base = numbers(p.sheet, goTimeBases(), GoDefaultTimeBase);
    p.time_sec = numbers(p.sheet, goTimeSecs(), 30);
    p.time_count = numbers(p.sheet, goTimeCounts(), 3);
    // Each list says what it counts: main minutes, byo-yomi seconds, byo-yomi periods.
    auto* clock = new QHBoxLayout;
    clock->addWidget(p.time_base);
    clock->addWidget(new QLabel(l.GAME_TIMEMINS, p.sheet));
    clock->addWidget(p.time_sec);
    clock->addWidget(new QLabel(l.GAME_TIMESECS, p.sheet));
    clock->addWidget(p.time_count);
    clock->addWidget(new QLabel(l.GAME_COUNTCAP.trimmed(), p.sheet));
    clock->addStretch(1);
    form->addRow(l.GAME_TIMEBASE, clock);
    p.CkBox_Regret = new QCheckBox(p.sheet);
    p.regret_count = numbers(p.sheet, regretCounts(), 3);
    p.regret_count->setEnabled(false);
    connect(p.CkBox_Regret, &QCheckBox::toggled, p.regret_count, &QWidget::setEnabled);
    auto* regret = new QHBoxLayout;
    regret->addWidget(p.CkBox_Regret);
    regret->addWidget(p.regret_count, 1);
    form->addRow(l.GAME_PMTREGRET, regret);
    p.stone_col = new QComboBox(p.sheet);
    p.stone_col->addItems({l.GAME_BLACK, l.GAME_WHITE, l.GAME_RANDOM});
    p.stone_col->setCurrentIndex(2);
    form->addRow(l.GAME_BLACK + QStringLiteral(" / ") + l.GAME_WHITE, p.stone_col);
    if (friendly) {
        p.ChkBox_Yield = new QCheckBox(p.sheet);
        p.ComBox_Yield = new QComboBox(p.sheet);
        p.ComBox_Yield->addItems({l.GAME_YIELDONE, l.GAME_YIELDTWO, l.GAME_YIELDTHREE, l.GAME_YIELDFOUR,
                                  l.GAME_YIELDFIVE, l.GAME_YIELDSIX, l.GAME_YIELDSEVEN, l.GAME_YIELDEIGHT,
                                  l.GAME_YIELDNINE});
        p.ComBox_Yield->setEnabled(false);
        connect(p.ChkBox_Yield, &QCheckBox::toggled, this, [this](bool on) {
            if (on)
                FriendShip.game_road->setCurrentIndex(int(goRoads().indexOf(19)));
            FriendShip.game_road->setEnabled(!on);
            FriendShip.ComBox_Yield->setEnabled(on);
        });
        auto* yield = new QHBoxLayout;
        yield->addWidget(p.ChkBox_Yield);
        yield->addWidget(p.ComBox_Yield, 1);
        form->addRow(l.GAME_YIELDCAP, yield);
        // The field takes what is typed; a bonus the game cannot carry is shown in red
        // and the proposal cannot be sent until it is mended.
        p.Edit_WY = new QLineEdit(p.sheet);
        p.Edit_WY->setObjectName(QStringLiteral("Edit_WY"));
        p.Edit_WY->setMaxLength(8);
        p.Label_WY = new QLabel(p.sheet);
        p.Label_WY->setObjectName(QStringLiteral("Label_WY"));
        p.Label_WY->setWordWrap(true);
        // Room for the refusal's two lines, so that the form does not squeeze them.
        p.Label_WY->setMinimumHeight(2 * p.Label_WY->fontMetrics().lineSpacing() + 2);
        p.Label_WY->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        form->addRow(l.GAME_WHITEYDCT, p.Edit_WY);
        form->addRow(QString(), p.Label_WY);
        connect(p.Edit_WY, &QLineEdit::textChanged, this, [this] { showWhiteYield(); });
        connect(p.game_rule, &QComboBox::currentIndexChanged, this, [this] { showWhiteYield(); });
    }
    p.ChkBox_Orbit = new QCheckBox(l.MSG_IFORBITJUDGE, p.sheet);
    p.ChkBox_Orbit->setChecked(true);
    form->addRow(p.ChkBox_Orbit);
    return p.sheet;
}

void TDialogGameRequest::showWhiteYield()
{
    const Page& p = FriendShip;
    const bool ok = whiteYieldAccepted(p.Edit_WY->text());
    p.Label_WY->setText(whiteYieldHint(p.game_rule->currentIndex() == 0 ? 1 : 2, p.Edit_WY->text(), KQLang()));
    const QString red = ok ? QString() : QStringLiteral("color: red;");
    p.Edit_WY->setStyleSheet(red);
    p.Label_WY->setStyleSheet(red);
    const bool blocked = !ok && Tabs->currentWidget() == p.sheet;
    Btn_Agree->setEnabled(!blocked);
    Btn_Edit->setEnabled(!blocked);
}

void TDialogGameRequest::set_FirstShow(bool isFirst)
{
    Is_FirstShow = isFirst;
    Btn_Agree->setText(isFirst ? KQLang().GAME_REQ : KQLang().GAME_AGREE);
    Btn_Edit->setVisible(!isFirst);
}

void TDialogGameRequest::set_PageOnly(int mark)
{
    Tabs->setTabVisible(0, mark != 2);
    Tabs->setTabVisible(1, mark != 1);
    Tabs->setCurrentIndex(mark == 2 ? 1 : 0);
}

void TDialogGameRequest::set_OnlyCol(int colour)
{
    Only_Col = colour;
    Contest.stone_col->setEnabled(true);
    Label_CG_HINT->setText(KQLang().MSG_CONTGAMEHINT);
    if (colour == 1 || colour == 2) {
        selectColour(Contest.stone_col, colour);
        Contest.stone_col->setEnabled(false);
        Label_CG_HINT->setText(KQLang().MSG_CONTYIELDGAMEHINT);
        Rule_Info.stone_col = colour;
    }
}

void TDialogGameRequest::set_Rule(const TKQGOGameRuleInfo& rule)
{
    Rule_Info = rule;
    Rule_Info.stone_col = turnedColour(rule.stone_col);
}

void TDialogGameRequest::set_User(const QString& requester, const QString& accepter)
{
    KQSetPlainText(Label_Requester, requester);
    KQSetPlainText(Label_Accepter, accepter);
}

void TDialogGameRequest::showEvent(QShowEvent* event)
{
    if (!Is_FirstShow)
        showRule();
    QDialog::showEvent(event);
}

void TDialogGameRequest::showRule()
{
    const bool friendly = Rule_Info.game_type != 1;
    Page& p = friendly ? FriendShip : Contest;
    Tabs->setCurrentWidget(p.sheet);
    p.game_rule->setCurrentIndex(Rule_Info.game_rule == 2 ? 1 : 0);
    p.time_base->setCurrentIndex(goTimeBaseIndex(Rule_Info.time_base));
    p.time_sec->setCurrentIndex(goLastItemIndex(goTimeSecs(), Rule_Info.time_sec));
    p.time_count->setCurrentIndex(goLastItemIndex(goTimeCounts(), Rule_Info.time_count));
    p.CkBox_Regret->setChecked(Rule_Info.regt_count > 0);
    if (Rule_Info.regt_count > 0)
        p.regret_count->setCurrentIndex(goLastItemIndex(regretCounts(), Rule_Info.regt_count));
    if (p.stone_col->isEnabled())
        selectColour(p.stone_col, Rule_Info.stone_col);
    p.ChkBox_Orbit->setChecked(Rule_Info.orbit_judge);
    if (friendly) {
        p.game_road->setCurrentIndex(goLastItemIndex(goRoads(), Rule_Info.game_road));
        const bool handicap = Rule_Info.yield_count > 0;
        p.ChkBox_Yield->setChecked(handicap);
        if (handicap)
            p.ComBox_Yield->setCurrentIndex(qBound(0, Rule_Info.yield_count - 1, 8));
        p.Edit_WY->setText(QString::number(Rule_Info.white_yield));
    }
}

void TDialogGameRequest::readPage()
{
    const bool friendly = Tabs->currentWidget() == FriendShip.sheet;
    const Page& p = friendly ? FriendShip : Contest;
    TKQGOGameRuleInfo& r = Rule_Info;
    r.game_type = friendly ? 2 : 1;
    r.game_rule = p.game_rule->currentIndex() == 0 ? 1 : 2;
    r.game_road = friendly ? value(p.game_road) : 19;
    r.time_base = value(p.time_base);
    r.time_sec = value(p.time_sec);
    r.time_count = value(p.time_count);
    r.stone_col = p.stone_col->currentIndex() == 0 ? 1 : p.stone_col->currentIndex() == 1 ? 2 : 0;
    r.perm_regt = p.CkBox_Regret->isChecked() ? 1 : 2;
    r.regt_count = p.CkBox_Regret->isChecked() ? value(p.regret_count) : 0;
    r.orbit_judge = p.ChkBox_Orbit->isChecked();
    r.req_mod = 1;
    if (friendly) {
        r.yield_count = p.ChkBox_Yield->isChecked() ? p.ComBox_Yield->currentIndex() + 1 : 0;
        r.white_yield = whiteYield(p.Edit_WY->text());
    }
}
