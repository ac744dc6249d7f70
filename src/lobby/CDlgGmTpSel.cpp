/*
 * Lets the user pick one of two game types while the OK button counts down. A click on a radio
 * button or on its label goes through choose, which stores the type in gm_sel and makes the
 * buttons match. Showing the dialog starts the timer, whose ticks lower tmdw_ct. Pressing OK,
 * rejecting the dialog and an expired count all end in done, which stops the timer.
 */
#include "lobby/CDlgGmTpSel.h"

#include "core/CKQCoreServices.h"
#include "lobby/CKQLobbyWidgets.h"
#include "resources/CKQGOLangDic.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

TDlgGmTpSel::TDlgGmTpSel(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("DlgGmTpSel"));
    setStyleSheet(QStringLiteral("QDialog#DlgGmTpSel { background: #fbf7f0; }"
                                 "QFrame#Pnl_Choice { border: 1px solid #c8b9a0; border-radius: 4px;"
                                 " background: #fffdf8; }"
                                 "QLabel#Lbl_GmDbScr, QLabel#Lbl_GmFd { color: maroon; font-weight: bold; }"));
    const TKQGOLangDic& l = KQLang();
    setWindowTitle(l.GAME_TPSEL);
    Lbl_Note = new QLabel(this);
    Lbl_Note->setObjectName(QStringLiteral("Lbl_Note"));
    // The note contains a nickname, so plain text makes any markup in it appear as typed.
    Lbl_Note->setTextFormat(Qt::PlainText);
    Lbl_Note->setWordWrap(true);
    Lbl_Note->setMaximumWidth(358);
    auto* choice = new QFrame(this);
    choice->setObjectName(QStringLiteral("Pnl_Choice"));
    RdBtn_GmDbScr = new QRadioButton(choice);
    RdBtn_GmDbScr->setObjectName(QStringLiteral("RdBtn_GmDbScr"));
    RdBtn_GmDbScr->setChecked(true);
    Lbl_GmDbScr = new QLabel(l.GAME_TPSEL_DBSCR, choice);
    Lbl_GmDbScr->setObjectName(QStringLiteral("Lbl_GmDbScr"));
    RdBtn_GmFd = new QRadioButton(choice);
    RdBtn_GmFd->setObjectName(QStringLiteral("RdBtn_GmFd"));
    Lbl_GmFd = new QLabel(l.GAME_TPSEL_FD, choice);
    Lbl_GmFd->setObjectName(QStringLiteral("Lbl_GmFd"));
    // The texts are separate labels, not part of the radio buttons, so a click on them selects
    // nothing by itself; the event filter passes it to choose.
    for (QLabel* label : {Lbl_GmDbScr, Lbl_GmFd}) {
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
    }
    connect(RdBtn_GmDbScr, &QRadioButton::clicked, this, [this] { choose(DoubleScore); });
    connect(RdBtn_GmFd, &QRadioButton::clicked, this, [this] { choose(Friendly); });
    auto* row = new QGridLayout(choice);
    row->setContentsMargins(24, 18, 24, 18);
    row->addWidget(RdBtn_GmDbScr, 0, 0);
    row->addWidget(Lbl_GmDbScr, 0, 1);
    row->setColumnStretch(2, 1);
    row->addWidget(RdBtn_GmFd, 0, 3);
    row->addWidget(Lbl_GmFd, 0, 4);
    Btn_OK = new QPushButton(this);
    Btn_OK->setObjectName(QStringLiteral("Btn_OK"));
    Btn_OK->setFixedSize(148, 36);
    Btn_OK->setDefault(true);
    connect(Btn_OK, &QPushButton::clicked, this, &QDialog::accept);
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TDlgGmTpSel::tick);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(20, 18, 20, 16);
    box->setSpacing(14);
    box->addWidget(Lbl_Note);
    box->addWidget(choice);
    box->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Btn_OK);
    buttons->addStretch();
    box->addLayout(buttons);
    resize(401, 256);
    showCount();
}

void TDlgGmTpSel::set_Info(const QString& nick, qint32 score)
{
    Lbl_Note->setText(QStringLiteral("    ") + QString(KQLang().GAME_VTUSIF)
                                                   .replace(QStringLiteral("%1%"), nick)
                                                   .replace(QStringLiteral("%2%"), QString::number(score)));
}

void TDlgGmTpSel::set_DwTmCt(int seconds)
{
    tmdw_ct = seconds;
    showCount();
}

void TDlgGmTpSel::tick()
{
    // The count is lowered before the test, so 0 is still shown for one second. With tmdw_ct at 3
    // the ticks show 2, 1 and 0, and the fourth gives -1 and closes.
    --tmdw_ct;
    if (tmdw_ct < 0) {
        // An expired count returns the same result code as the OK button.
        done(QDialog::Accepted);
        return;
    }
    showCount();
}

void TDlgGmTpSel::choose(int sel)
{
    gm_sel = sel;
    // Qt ignores unchecking the checked button of an exclusive pair, so for Friendly the next line
    // does the switch. setChecked does not emit clicked, so choose is not called again.
    RdBtn_GmDbScr->setChecked(sel == DoubleScore);
    RdBtn_GmFd->setChecked(sel == Friendly);
}

void TDlgGmTpSel::showCount()
{
    Btn_OK->setText(KQLang().CAP_OK + QStringLiteral(" ( ") + QString::number(qMax(0, tmdw_ct)) + QStringLiteral(" )"));
}

bool TDlgGmTpSel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Lbl_GmDbScr)
            choose(DoubleScore);
        else if (watched == Lbl_GmFd)
            choose(Friendly);
    }
    // The release is only observed here and still goes on to the base class.
    return QDialog::eventFilter(watched, event);
}

void TDlgGmTpSel::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Showing the dialog does not reset tmdw_ct. Before a second use the caller sets the count
    // with set_DwTmCt, or it goes on from where it stopped.
    Timer1->start();
}

void TDlgGmTpSel::done(int r)
{
    Timer1->stop();
    QDialog::done(r);
}
