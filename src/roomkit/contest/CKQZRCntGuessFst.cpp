/*
 * Runs a timed choice between three options and leaves the answer in guess_idx. A click on a
 * picture, its label or its radio button ends in do_SetSkinBySelIdx, which moves the selection and
 * redraws it. Showing the dialog starts the timer, whose ticks fill the bar; the OK button and the
 * full bar both end in do_SelOk, which settles a random choice and closes. set_GusSelSkin belongs
 * before the showing, since it supplies the texts and the initial selection.
 */
#include "roomkit/contest/CKQZRCntGuessFst.h"

#include "controls/CKQGoDrawUtil.h"
#include "controls/CKQImgGdiBitBtn.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoResourceMIX.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTimer>

TDlgZRCntGuessFst::TDlgZRCntGuessFst(const TKQGOLangDic& lang, const TKQGoResourceMIX* res, QWidget* parent)
    : TSPanelSkinForm(parent)
    , m_lang(lang)
    , m_res(res)
    , m_coin([] { return int(QRandomGenerator::global()->bounded(2)); })
{
    setObjectName(QStringLiteral("DlgZRCntGuessFst"));
    set_S_WinIconMinEnable(false);
    set_S_WinIconMaxEnable(false);
    set_S_WinIconCloseEnable(false);
    set_S_BoardSizeable(false);
    set_S_Title(lang.ZRGM_GSMSG_GUSFSTCAP);
    resize(430, 300);

    selfnt = font();
    selfnt.setPointSize(selfnt.pointSize() + 3);
    selfnt.setBold(true);
    nmfnt = font();
    nmfnt.setPointSize(nmfnt.pointSize() + 1);

    QWidget* c = Panel_SPF_ContBase;
    Lbl_Msg = new QLabel(c);
    Lbl_Msg->setObjectName(QStringLiteral("Lbl_Msg"));
    Lbl_Msg->setFont(selfnt);
    Lbl_Msg->setStyleSheet(QStringLiteral("color: maroon"));
    Lbl_Msg->setGeometry(12, 10, 400, 28);

    // Builds the picture, label and radio button of one option. The label gets no position here,
    // because do_SetSkinBySelIdx places it once its text and font are known. The event filter is
    // what makes picture and label clickable, as a plain QLabel has no click signal.
    auto choice = [&](const char* img, const char* lbl, const char* rd, int left, QLabel*& i, QLabel*& l,
                      QRadioButton*& r) {
        i = new QLabel(c);
        i->setObjectName(QString::fromLatin1(img));
        i->setGeometry(left, 48, 96, 96);
        i->setAlignment(Qt::AlignCenter);
        i->setFrameShape(QFrame::Box);
        i->installEventFilter(this);
        l = new QLabel(c);
        l->setObjectName(QString::fromLatin1(lbl));
        l->installEventFilter(this);
        r = new QRadioButton(c);
        r->setObjectName(QString::fromLatin1(rd));
        r->setGeometry(left + 8, 176, 96, 22);
    };
    choice("Img_Fst", "Lbl_F", "RdBtn_Fst", 20, Img_Fst, Lbl_F, RdBtn_Fst);
    choice("Img_Sct", "Lbl_S", "RdBtn_Sct", 162, Img_Sct, Lbl_S, RdBtn_Sct);
    choice("Img_Rdm", "Lbl_R", "RdBtn_Rdm", 304, Img_Rdm, Lbl_R, RdBtn_Rdm);
    // toggled also fires for the button being switched off, so only the one switched on passes its
    // index.
    connect(RdBtn_Fst, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            do_SetSkinBySelIdx(0);
    });
    connect(RdBtn_Sct, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            do_SetSkinBySelIdx(1);
    });
    connect(RdBtn_Rdm, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            do_SetSkinBySelIdx(2);
    });

    PgsBar_Ctrl = new QProgressBar(c);
    PgsBar_Ctrl->setObjectName(QStringLiteral("PgsBar_Ctrl"));
    PgsBar_Ctrl->setRange(0, 100);
    PgsBar_Ctrl->setTextVisible(false);
    PgsBar_Ctrl->setGeometry(20, 206, 380, 12);
    Btn_OK = new TKQImgGdiBitBtn(c);
    Btn_OK->setObjectName(QStringLiteral("Btn_OK"));
    Btn_OK->set_Caption(lang.CAP_OK);
    Btn_OK->setGeometry(160, 226, 100, 30);
    TKQGoDrawUtil::set_GdiBtnSkin_LightA(Btn_OK, selfnt, false);
    connect(Btn_OK, &QAbstractButton::clicked, this, &TDlgZRCntGuessFst::do_SelOk);

    // Only prepared here; showEvent starts it, so time before the dialog appears does not count.
    Timer1 = new QTimer(this);
    Timer1->setInterval(TickMs);
    connect(Timer1, &QTimer::timeout, this, &TDlgZRCntGuessFst::Timer1Timer);
}

TDlgZRCntGuessFst::~TDlgZRCntGuessFst() = default;

void TDlgZRCntGuessFst::set_GusSelSkin(int chesstype, bool isfirst)
{
    RdBtn_Rdm->setText(m_lang.ZRGM_GSSEL_RDM);
    Lbl_R->setText(m_lang.ZRGM_GSSEL_RDM);
    struct Texts
    {
        QString askFirst, askSecond, first, second;
        const QList<QImage>* pics;
    };
    const TKQGOLangDic& d = m_lang;
    // Stays empty for an unknown chess type: the question, the first two options and the pictures
    // are then left as they are, while the random texts and the selection are still handled.
    std::optional<Texts> t;
    if (chesstype == 0)
        t = Texts{d.ZRGM_GSMSG_GOF, d.ZRGM_GSMSG_GOS, d.ZRGM_GSSEL_GOF, d.ZRGM_GSSEL_GOS,
                  m_res ? &m_res->ZRCntGuess_GO : nullptr};
    else if (chesstype == 1)
        t = Texts{d.ZRGM_GSMSG_CCF, d.ZRGM_GSMSG_CCS, d.ZRGM_GSSEL_CCF, d.ZRGM_GSSEL_CCS,
                  m_res ? &m_res->ZRCntGuess_CC : nullptr};
    else if (chesstype == 2)
        t = Texts{d.ZRGM_GSMSG_ICF, d.ZRGM_GSMSG_ICS, d.ZRGM_GSSEL_ICF, d.ZRGM_GSSEL_ICS,
                  m_res ? &m_res->ZRCntGuess_IC : nullptr};
    if (t) {
        Lbl_Msg->setText(QStringLiteral("    ") + (isfirst ? t->askFirst : t->askSecond));
        Lbl_F->setText(t->first);
        RdBtn_Fst->setText(t->first);
        Lbl_S->setText(t->second);
        RdBtn_Sct->setText(t->second);
        QLabel* imgs[] = {Img_Fst, Img_Sct, Img_Rdm};
        // Without resources, or with fewer than three pictures in the list, the picture labels
        // concerned are left alone.
        for (int i = 0; i < 3; ++i)
            if (t->pics && i < t->pics->size())
                imgs[i]->setPixmap(QPixmap::fromImage(t->pics->at(i)));
    }
    do_SetSkinBySelIdx(0);
}

void TDlgZRCntGuessFst::do_SetSkinBySelIdx(int index)
{
    if (index == guess_idx || index < 0 || index > 2)
        return;
    // Set before setChecked below, which fires toggled and so calls this method again: a click on
    // the second picture stores 1 and checks its button, and the nested call with 1 returns at the
    // test above.
    guess_idx = index;
    QRadioButton* rds[] = {RdBtn_Fst, RdBtn_Sct, RdBtn_Rdm};
    QLabel* lbls[] = {Lbl_F, Lbl_S, Lbl_R};
    QLabel* imgs[] = {Img_Fst, Img_Sct, Img_Rdm};
    for (int i = 0; i < 3; ++i) {
        const bool on = i == index;
        if (on)
            rds[i]->setChecked(true);
        rds[i]->setFont(on ? selfnt : nmfnt);
        lbls[i]->setFont(on ? selfnt : nmfnt);
        lbls[i]->setStyleSheet(on ? QStringLiteral("color: maroon") : QStringLiteral("color: #767676"));
        imgs[i]->setFrameShape(on ? QFrame::Box : QFrame::NoFrame);
        imgs[i]->setLineWidth(on ? 2 : 0);
        // Sized after the font change and before the move, because centring needs the final width:
        // a label 40 wide under the second picture goes to x = 162 + (96 - 40) / 2 = 190 and y =
        // 48 + 96 + 6 = 150.
        lbls[i]->adjustSize();
        lbls[i]->move(imgs[i]->x() + (imgs[i]->width() - lbls[i]->width()) / 2, imgs[i]->y() + imgs[i]->height() + 6);
    }
}

void TDlgZRCntGuessFst::do_SelOk()
{
    // Stopped first, so that no further tick answers a second time.
    Timer1->stop();
    // Any coin value other than 0 counts as 1. The index is set directly, so the dialog still
    // displays the random option as chosen.
    if (guess_idx == 2)
        guess_idx = m_coin() == 0 ? 0 : 1;
    // The index is still -1 when nothing was ever selected; the first option is then the answer.
    if (guess_idx < 0)
        guess_idx = 0;
    done(QDialog::Accepted);
}

void TDlgZRCntGuessFst::showEvent(QShowEvent* e)
{
    TSPanelSkinForm::showEvent(e);
    // Each show starts from an empty bar and so grants the full time again.
    PgsBar_Ctrl->setRange(0, 100);
    PgsBar_Ctrl->setValue(0);
    Timer1->start();
}

void TDlgZRCntGuessFst::Timer1Timer()
{
    // The tick that finds the bar full answers, not the one that fills it: 100 ticks of 110 ms
    // take the bar from 0 to 100 in 11 seconds, and the 101st closes the dialog.
    if (PgsBar_Ctrl->value() < PgsBar_Ctrl->maximum()) {
        PgsBar_Ctrl->setValue(PgsBar_Ctrl->value() + BarStep);
        return;
    }
    do_SelOk();
}

bool TDlgZRCntGuessFst::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        if (o == Img_Fst || o == Lbl_F)
            do_SetSkinBySelIdx(0);
        else if (o == Img_Sct || o == Lbl_S)
            do_SetSkinBySelIdx(1);
        else if (o == Img_Rdm || o == Lbl_R)
            do_SetSkinBySelIdx(2);
    }
    // The press is not consumed here, so the base class still sees it.
    return TSPanelSkinForm::eventFilter(o, e);
}
