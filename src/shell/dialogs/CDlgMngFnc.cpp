#include "shell/dialogs/CDlgMngFnc.h"

#include "beans/CKQGnrlTrsBean.h"
#include "controls/CKQGoUtilsWidgets.h"
#include "resources/CKQGOLangDic.h"
#include "shell/rules/CKQMngFncRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
QLabel* colouredLabel(const QString& text, const char* colour, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    // Answers carry nicknames from the server: shown as text, never as markup.
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(colour)));
    return l;
}

void digitsOnly(QLineEdit* e)
{
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
}
} // namespace

TDlgMngFnc::TDlgMngFnc(const TKQGOLangDic& lang, THost host, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint)
    , m_lang(lang)
    , m_host(std::move(host))
{
    setObjectName(QStringLiteral("DlgMngFnc"));
    setWindowTitle(lang.MNGS_MNGFNCCAP);
    setStyleSheet(QStringLiteral("QDialog#DlgMngFnc { background: rgb(250,246,236); }"));
    PgCtrl = new QTabWidget(this);
    PgCtrl->setObjectName(QStringLiteral("PgCtrl"));
    TbSht_1 = buildNoticePage();
    TbSht_2 = buildUserPage(FMsg, "FMsg", lang.MENU_FBTMSGALL, lang.MNGS_FBTMSG_DEL);
    TbSht_2->setObjectName(QStringLiteral("TbSht_2"));
    TbSht_3 = buildUserPage(Tick, "Tick", lang.MENU_TICKOFFPTFM, lang.MNGS_TIKOFF_DEL);
    TbSht_3->setObjectName(QStringLiteral("TbSht_3"));
    PgCtrl->addTab(TbSht_1, lang.MNGS_SYSMGS);
    PgCtrl->addTab(TbSht_2, lang.MNGS_FBTMSG_CAP);
    PgCtrl->addTab(TbSht_3, lang.MNGS_TIKOFF_CAP);
    connect(FMsg.ok, &QPushButton::clicked, this, &TDlgMngFnc::dSnd_FbtMsg);
    connect(Tick.ok, &QPushButton::clicked, this, &TDlgMngFnc::dSnd_TickOff);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(8, 8, 8, 8);
    box->addWidget(PgCtrl);
    resize(460, 330);
}

QWidget* TDlgMngFnc::buildNoticePage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("TbSht_1"));
    ChkBx_CmRm = new QCheckBox(m_lang.MNGS_MSGCMRM, page);
    ChkBx_CmRm->setObjectName(QStringLiteral("ChkBx_CmRm"));
    ChkBx_CmRm->setChecked(true);
    LbEdt_RmNum = new QLineEdit(page);
    LbEdt_RmNum->setObjectName(QStringLiteral("LbEdt_RmNum"));
    digitsOnly(LbEdt_RmNum);
    connect(ChkBx_CmRm, &QCheckBox::toggled, LbEdt_RmNum, &QWidget::setEnabled);
    RBtn_1 = new QRadioButton(m_lang.MNGS_MSGALL, page);
    RBtn_1->setObjectName(QStringLiteral("RBtn_1"));
    RBtn_1->setChecked(true);
    RBtn_2 = new QRadioButton(m_lang.MNGS_MSGOHALL, page);
    RBtn_2->setObjectName(QStringLiteral("RBtn_2"));
    Lbl_MsgCnt = colouredLabel(m_lang.MNGS_MSGCNT + QStringLiteral(" : "), "maroon", page);
    Lbl_MsgCnt->setObjectName(QStringLiteral("Lbl_MsgCnt"));
    Memo_MsgCnt = new QPlainTextEdit(page);
    Memo_MsgCnt->setObjectName(QStringLiteral("Memo_MsgCnt"));
    // At most 100 characters.
    connect(Memo_MsgCnt, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = Memo_MsgCnt->toPlainText();
        if (t.size() > 100) {
            Memo_MsgCnt->setPlainText(t.left(100));
            Memo_MsgCnt->moveCursor(QTextCursor::End);
        }
    });
    Btn_1 = new QPushButton(m_lang.MNGS_MSGSND, page);
    Btn_1->setObjectName(QStringLiteral("Btn_1"));
    connect(Btn_1, &QPushButton::clicked, this, &TDlgMngFnc::toSnd_SysNtMsg);
    Tm_1 = new QTimer(this);
    Tm_1->setObjectName(QStringLiteral("Tm_1"));
    Tm_1->setSingleShot(true);
    Tm_1->setInterval(KQMngFnc::kNoticePauseMs);
    connect(Tm_1, &QTimer::timeout, Btn_1, [this] { Btn_1->setEnabled(true); });

    auto* room = new QHBoxLayout;
    room->addWidget(ChkBx_CmRm);
    room->addSpacing(12);
    room->addWidget(new QLabel(m_lang.MNGS_MSGRMID + QStringLiteral(" : "), page));
    room->addWidget(LbEdt_RmNum, 1);
    auto* to = new QHBoxLayout;
    to->addWidget(RBtn_1);
    to->addWidget(RBtn_2);
    to->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(Btn_1);
    auto* v = new QVBoxLayout(page);
    v->addLayout(room);
    v->addLayout(to);
    v->addWidget(Lbl_MsgCnt);
    v->addWidget(Memo_MsgCnt, 1);
    v->addLayout(bottom);
    return page;
}

QWidget* TDlgMngFnc::buildUserPage(TUserPage& p, const char* suffix, const QString& applyCap, const QString& liftCap)
{
    const auto name = [suffix](const char* base) {
        return QString::fromLatin1(base) + QLatin1Char('_') + QString::fromLatin1(suffix);
    };
    auto* page = new QWidget(this);
    p.usid = new QLineEdit(page);
    p.usid->setObjectName(name("LbEdt_UsID"));
    p.nick = new QLineEdit(page);
    p.nick->setObjectName(name("LbEdt_UsNick"));
    p.nick->setReadOnly(true);
    p.time = new QLineEdit(QStringLiteral("0"), page);
    p.time->setObjectName(name("LbEdt_OpTm"));
    digitsOnly(p.time);
    p.unit = new QComboBox(page);
    p.unit->setObjectName(name("CBx_Tm"));
    p.unit->addItems(KQMngFnc::unitItems(m_lang));
    p.unit->setCurrentIndex(0);
    p.apply = new QRadioButton(page);
    p.apply->setObjectName(name("RBtn") + QStringLiteral("_OK"));
    p.apply->setChecked(true);
    p.lift = new QRadioButton(page);
    p.lift->setObjectName(name("RBtn") + QStringLiteral("_NO"));
    QLabel* applyLbl = colouredLabel(applyCap, "red", page);
    applyLbl->setObjectName(name("Lbl") + QStringLiteral("_OK"));
    QLabel* liftLbl = colouredLabel(liftCap, "green", page);
    liftLbl->setObjectName(name("Lbl") + QStringLiteral("_NO"));
    // A label chooses its radio button.
    applyLbl->setBuddy(p.apply);
    liftLbl->setBuddy(p.lift);
    for (QLabel* l : {applyLbl, liftLbl})
        l->installEventFilter(this);
    p.ok = new QPushButton(m_lang.CAP_OK, page);
    p.ok->setObjectName(name("Btn") + QStringLiteral("_Ok"));
    p.result = colouredLabel(QString(), "maroon", page);
    p.result->setObjectName(name("Lbl") + QStringLiteral("_Rst"));
    p.result->setWordWrap(true);
    p.wait = new QTimer(this);
    p.wait->setSingleShot(true);
    p.wait->setInterval(KQMngFnc::kAnswerTimeoutMs);
    connect(p.wait, &QTimer::timeout, this, [this, &p] {
        p.ok->setEnabled(true);
        p.result->setText(m_lang.MSG_OPE_FAIL);
    });
    QLineEdit* time = p.time;
    connect(p.apply, &QRadioButton::toggled, this, [time](bool on) {
        time->setEnabled(on);
        if (!on)
            time->setText(QStringLiteral("0"));
    });

    auto* form = new QFormLayout;
    form->addRow(m_lang.CAP_USERID + QStringLiteral(" : "), p.usid);
    form->addRow(m_lang.CAP_USNICK + QStringLiteral(" : "), p.nick);
    auto* dur = new QHBoxLayout;
    dur->addWidget(p.time, 1);
    dur->addWidget(p.unit);
    form->addRow(m_lang.MNGS_OPETIME_CAP + QStringLiteral(" : "), dur);
    auto* choice = new QHBoxLayout;
    choice->addWidget(p.apply);
    choice->addWidget(applyLbl);
    choice->addSpacing(20);
    choice->addWidget(p.lift);
    choice->addWidget(liftLbl);
    choice->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(p.result, 1);
    bottom->addWidget(p.ok);
    auto* v = new QVBoxLayout(page);
    v->addLayout(form);
    v->addLayout(choice);
    v->addStretch();
    v->addLayout(bottom);
    return page;
}

bool TDlgMngFnc::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease)
        if (auto* l = qobject_cast<QLabel*>(watched); l && l->buddy())
            if (auto* r = qobject_cast<QRadioButton*>(l->buddy()))
                r->setChecked(true);
    return QDialog::eventFilter(watched, event);
}

void TDlgMngFnc::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    PgCtrl->setCurrentWidget(TbSht_1);
    for (TUserPage* p : {&FMsg, &Tick}) {
        p->usid->clear();
        p->nick->clear();
        p->result->clear();
    }
}

void TDlgMngFnc::iniUserPage(TUserPage& p, QWidget* page, const QString& usid)
{
    PgCtrl->setCurrentWidget(page);
    p.usid->setText(usid);
    p.nick->setText(m_host.nickname ? m_host.nickname(usid) : QString());
    p.apply->setChecked(true);
}

void TDlgMngFnc::ini_FbtMsg(const QString& usid)
{
    iniUserPage(FMsg, TbSht_2, usid);
}

void TDlgMngFnc::ini_TickOff(const QString& usid)
{
    iniUserPage(Tick, TbSht_3, usid);
}

void TDlgMngFnc::toSnd_SysNtMsg()
{
    bool empty = false;
    const QString text = TKQGoUtilsWidgets::get_MemoLinesString(Memo_MsgCnt, empty);
    const KQMngFnc::TNotice n =
        KQMngFnc::checkNotice(m_lang, RBtn_2->isChecked(), ChkBx_CmRm->isChecked(), LbEdt_RmNum->text(), text);
    if (!n.error.isEmpty()) {
        if (m_host.notify)
            m_host.notify(n.error);
        return;
    }
    if (TKQGnrlTrsBean* bean = m_host.bean ? m_host.bean() : nullptr)
        bean->dSnd_MngSysMsg(n.hallOnly, n.roomNamed, n.room, n.text);
    Btn_1->setEnabled(false);
    Tm_1->start();
}

void TDlgMngFnc::sendUserOp(TUserPage& p, bool tickoff)
{
    const KQMngFnc::TUserOp op =
        KQMngFnc::checkUserOp(m_lang, p.usid->text(), p.time->text(), p.unit->currentIndex(), p.apply->isChecked());
    if (!op.error.isEmpty()) {
        if (m_host.notify)
            m_host.notify(op.error);
        return;
    }
    TKQGnrlTrsBean* bean = m_host.bean ? m_host.bean() : nullptr;
    if (!bean)
        return;
    if (tickoff)
        bean->dSnd_MngTickOffUsPtFm(op.usid, qint32(op.seconds), op.apply);
    else
        bean->dSnd_MngFbtUsMsg(op.usid, qint32(op.seconds), op.apply);
    p.ok->setEnabled(false);
    p.wait->start();
}

void TDlgMngFnc::dSnd_FbtMsg()
{
    sendUserOp(FMsg, false);
}

void TDlgMngFnc::dSnd_TickOff()
{
    sendUserOp(Tick, true);
}

void TDlgMngFnc::dRec_OpRst(qint32 rst, qint32 op, const QString& usid, const QString& nick, qint32 seconds)
{
    const KQMngFnc::TAnswer a = KQMngFnc::answerText(m_lang, rst, op, usid, nick, seconds);
    if (a.page == 0)
        return;
    TUserPage& p = a.page == 2 ? FMsg : Tick;
    p.wait->stop();
    p.result->setText(a.text);
    PgCtrl->setCurrentWidget(a.page == 2 ? TbSht_2 : TbSht_3);
    p.ok->setEnabled(true);
}
