/*
 * Edits the two group ids that limit the sides of a contest and sends the change. An ini_Data
 * overload must run first to fill the fields and the original values that are later handed to the
 * rules. Both buttons go through is_GpidOk, which checks the typed ids and shows the names found;
 * only SBtn_OkClick goes on to TKQZRCsmLmtRules::confirm, whose answer decides the message, the
 * request and the result code. The choice between the two options is read when the change is
 * confirmed.
 */
#include "area/CDlgCsmCtMngUpdRgsLmt.h"

#include "area/CKQAreaWidgets.h"
#include "contest/CKQZRCsmLmtRules.h"
#include "resources/CKQGOLangDic.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {
using KQAreaWidgets::named;
// Plain text keeps any markup in a caption from being rendered.
QLabel* plain(const QString& text, QWidget* parent, const char* name)
{
    auto* l = named(new QLabel(text, parent), name);
    l->setTextFormat(Qt::PlainText);
    return l;
}
} // namespace

// The language table is held by reference and must outlive the dialog; the host's functions are
// moved in and kept.
TDlgCsmCtMngUpdRgsLmt::TDlgCsmCtMngUpdRgsLmt(const TKQGOLangDic& lang, THost host, QWidget* parent)
    : TKQDlgRpSkinIntface(parent)
    , m_lang(lang)
    , m_host(std::move(host))
{
    setObjectName(QStringLiteral("DlgCsmCtMngUpdRgsLmt"));
    set_S_BoardSizeable(false);
    set_S_WinIconMaxEnable(false);
    set_S_Title(lang.ZRCSMCT_MNG_EDRGLT);
    resize(560, 250);
    QWidget* c = Panel_SPF_ContBase;
    QFont big = font();
    big.setPointSizeF(big.pointSizeF() * 1.15);
    c->setFont(big);
    auto* v = new QVBoxLayout(c);
    v->setContentsMargins(14, 10, 14, 10);

    auto* tip = new QWidget(c);
    auto* th = new QHBoxLayout(tip);
    th->setContentsMargins(0, 0, 0, 0);
    Label1 = plain(lang.CAP_SYSTIPSHEAD, tip, "Label1");
    SWLbl_Nt = plain(QStringLiteral("      ") + lang.ZRCSMCT_MNG_CTVDNT, tip, "SWLbl_Nt");
    SWLbl_Nt->setStyleSheet(QStringLiteral("color: rgb(200,0,0);"));
    SWLbl_Nt->setWordWrap(true);
    th->addWidget(Label1);
    th->addWidget(SWLbl_Nt, 1);
    v->addWidget(tip);

    auto* grid = new QGridLayout;
    const auto edit = [&](const char* name, bool readOnly) {
        auto* e = named(new QLineEdit(c), name);
        e->setReadOnly(readOnly);
        return e;
    };
    // The names of sides and groups are for reading only; the two id fields are the ones the user
    // can type in.
    LbEdt_SetNm1 = edit("LbEdt_SetNm1", true);
    LbEdt_SetNm2 = edit("LbEdt_SetNm2", true);
    LbEdt_GpNm1 = edit("LbEdt_GpNm1", true);
    LbEdt_GpNm2 = edit("LbEdt_GpNm2", true);
    LbEdt_GpID1 = edit("LbEdt_GpID1", false);
    LbEdt_GpID2 = edit("LbEdt_GpID2", false);
    // Lets only digits be typed. An empty field and a number of any length still pass, so the real
    // check is left to checkIds.
    for (QLineEdit* e : {LbEdt_GpID1, LbEdt_GpID2})
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    grid->addWidget(plain(lang.ZRCSMCT_MNG_CTGPNM, c, "Lbl_SetNm"), 0, 0);
    grid->addWidget(LbEdt_SetNm1, 0, 1);
    grid->addWidget(LbEdt_SetNm2, 0, 2);
    grid->addWidget(plain(lang.ZRCSMCT_MNG_LMTGRP, c, "Lbl_GpNm"), 1, 0);
    grid->addWidget(LbEdt_GpNm1, 1, 1);
    grid->addWidget(LbEdt_GpNm2, 1, 2);
    grid->addWidget(plain(lang.ZRCSMCT_MNG_IPTGID, c, "Lbl_GpID"), 2, 0);
    grid->addWidget(LbEdt_GpID1, 2, 1);
    grid->addWidget(LbEdt_GpID2, 2, 2);
    v->addLayout(grid);

    // The options: radio buttons without captions, the label beside each chooses it.
    const auto option = [&](QRadioButton*& r, QLabel*& l, const char* rname, const char* lname, const QString& text) {
        auto* row = new QWidget(c);
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        // r and l are references to the member pointers, so these assignments set the dialog's own
        // fields.
        r = named(new QRadioButton(row), rname);
        l = plain(text, row, lname);
        l->setBuddy(r);
        // A QLabel has no clicked signal, so eventFilter watches for the mouse release on it.
        l->installEventFilter(this);
        h->addWidget(r);
        h->addWidget(l, 1);
        v->addWidget(row);
    };
    option(RBtn_OnlyRgs, Lbl_OnlyRgs, "RBtn_OnlyRgs", "Lbl_OnlyRgs", lang.ZRCSMCT_MNG_EDRGOL);
    option(RBtn_UpdRgVd, Lbl_UpdRgVd, "RBtn_UpdRgVd", "Lbl_UpdRgVd", lang.ZRCSMCT_MNG_EDRGVD);
    // The two rows are separate parents: one group keeps the two buttons one choice.
    auto* choice = new QButtonGroup(this);
    choice->addButton(RBtn_OnlyRgs);
    choice->addButton(RBtn_UpdRgVd);
    // One option is chosen from the start, so the group is never without a choice when the change
    // is confirmed.
    RBtn_OnlyRgs->setChecked(true);

    auto* buttons = new QWidget(c);
    auto* bh = new QHBoxLayout(buttons);
    bh->setContentsMargins(0, 0, 0, 0);
    SBtn_Chk = named(new QPushButton(lang.USGP_SDMNY_CHK, buttons), "SBtn_Chk");
    SBtn_Ok = named(new QPushButton(lang.ZRCSMCT_MNG_UDSURE, buttons), "SBtn_Ok");
    bh->addStretch();
    bh->addWidget(SBtn_Chk);
    bh->addWidget(SBtn_Ok);
    v->addStretch();
    v->addWidget(buttons);
    connect(SBtn_Chk, &QPushButton::clicked, this, [this] { SBtn_ChkClick(); });
    connect(SBtn_Ok, &QPushButton::clicked, this, [this] { SBtn_OkClick(); });
}

// Makes each label act as the caption of its radio button. The enabled test keeps a locked option
// from being chosen through its label. The event is not consumed here but goes on to the base
// class.
bool TDlgCsmCtMngUpdRgsLmt::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Lbl_OnlyRgs && RBtn_OnlyRgs->isEnabled())
            RBtn_OnlyRgs->setChecked(true);
        else if (watched == Lbl_UpdRgVd && RBtn_UpdRgVd->isEnabled())
            RBtn_UpdRgVd->setChecked(true);
    }
    return TKQDlgRpSkinIntface::eventFilter(watched, event);
}

// The common end of both ini_Data overloads. The id and the state stored here are what
// SBtn_OkClick later hands to the rules.
void TDlgCsmCtMngUpdRgsLmt::setTitleAndSides(qint32 orivdst, const QString& cntid, const QString& cntname,
                                             const QString& setname1, const QString& setname2)
{
    set_S_Title(QStringLiteral("『 ") + cntname + QStringLiteral(" 』 ") + m_lang.ZRCSMCT_MNG_EDRGLT);
    LbEdt_SetNm1->setText(setname1);
    LbEdt_SetNm2->setText(setname2);
    ori_vdst = orivdst;
    cnt_id = cntid;
    // Already in the statistics: only the limit can change.
    if (ori_vdst == 1) {
        // The choice has to be moved here before the other button is disabled: a disabled radio
        // button can still be checked, and SBtn_OkClick reads isChecked.
        RBtn_OnlyRgs->setChecked(true);
        RBtn_UpdRgVd->setEnabled(false);
        Lbl_UpdRgVd->setEnabled(false);
    }
}

void TDlgCsmCtMngUpdRgsLmt::ini_Data(qint32 orivdst, const QString& cntid, const QString& cntname,
                                     const QString& setname1, const QString& setname2, const QString& gpname1,
                                     const QString& gpname2, qint32 gpid1, qint32 gpid2)
{
    LbEdt_GpNm1->setText(gpname1);
    LbEdt_GpNm2->setText(gpname2);
    LbEdt_GpID1->setText(QString::number(gpid1));
    LbEdt_GpID2->setText(QString::number(gpid2));
    // The ids as they were are kept apart from the fields, which the user may overwrite, so that
    // confirm receives both.
    origpid1 = gpid1;
    origpid2 = gpid2;
    setTitleAndSides(orivdst, cntid, cntname, setname1, setname2);
}

// Leaves the group fields as they are; in a new dialog they are empty and the original ids are -1.
void TDlgCsmCtMngUpdRgsLmt::ini_Data(qint32 orivdst, const QString& cntid, const QString& cntname,
                                     const QString& setname1, const QString& setname2)
{
    setTitleAndSides(orivdst, cntid, cntname, setname1, setname2);
}

// Reads the fields afresh at each call and looks up names through the host's groupName. Names are
// written even when the check as a whole fails, so one side's group can appear beside an error
// about the other. An empty name leaves the earlier text in its field.
TKQZRCsmLmtRules::TIds TDlgCsmCtMngUpdRgsLmt::is_GpidOk()
{
    const TKQZRCsmLmtRules::TIds ids =
        TKQZRCsmLmtRules::checkIds(LbEdt_GpID1->text(), LbEdt_GpID2->text(), m_host.groupName);
    // The names of the groups found so far.
    if (!ids.name1.isEmpty())
        LbEdt_GpNm1->setText(ids.name1);
    if (!ids.name2.isEmpty())
        LbEdt_GpNm2->setText(ids.name2);
    return ids;
}

// Only reports the result; nothing is sent and the window stays open.
void TDlgCsmCtMngUpdRgsLmt::SBtn_ChkClick()
{
    const TKQZRCsmLmtRules::TIds ids = is_GpidOk();
    Show_NPMsgDlg(ids.ok ? m_lang.USGP_SDMNY_CHKOK : ids.errmsg);
}

void TDlgCsmCtMngUpdRgsLmt::SBtn_OkClick()
{
    // Checked again and not taken from an earlier press of the check button, since the ids may
    // have been edited in between.
    const TKQZRCsmLmtRules::TIds ids = is_GpidOk();
    // A failed check is passed on too: ids carries its result, and confirm decides what follows.
    const TKQZRCsmLmtRules::TConfirm c =
        TKQZRCsmLmtRules::confirm(ori_vdst, cnt_id, origpid1, origpid2, RBtn_UpdRgVd->isChecked(), ids);
    // Refused leaves the window open so that the ids can be corrected. LostData closes it with 2,
    // and Send closes it with 1.
    switch (c.kind) {
    case TKQZRCsmLmtRules::TConfirm::LostData:
        Show_NPMsgDlg(c.text);
        done(2);
        return;
    case TKQZRCsmLmtRules::TConfirm::Refused:
        Show_NPMsgDlg(c.text);
        return;
    case TKQZRCsmLmtRules::TConfirm::Send:
        // Without a send function the request is skipped, but the window still closes with 1.
        if (m_host.send)
            m_host.send(cnt_id, c.opemark, c.gpids);
        done(1);
        return;
    }
}
