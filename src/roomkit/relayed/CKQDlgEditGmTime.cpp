/*
 * Builds a two-row form for both players' clocks and turns what is typed into four numbers. The
 * caller fills the rows through ini_TmShowInfo, runs the dialog modally and reads the public
 * result fields only after result 1. Row 0 is the first side and row 1 the second in every array
 * here, so labels, inputs and results stay paired by index.
 */
#include "roomkit/relayed/CKQDlgEditGmTime.h"

#include "core/CKQGoUtils.h"
#include "roomkit/relayed/CKQVRGmRules.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/host/CKQRoomHost.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The side labels stay blank until ini_TmShowInfo names them, so that call has to come before the
// dialog is shown. The widgets are created without a parent; they get one when the grid and the
// button row join the layout set on the dialog.
TDlgEditGmTime::TDlgEditGmTime(TKQRoomHost* host, QWidget* parent) : QDialog(parent), m_host(host)
{
    const TKQGOLangDic& l = host->LANG_DIC();
    setObjectName(QStringLiteral("DlgEditGmTime"));
    setWindowTitle(l.VRGM_EDITTIME);
    setFont(host->SFT_BIG());
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(l.VRGM_GMTIME), 0, 1);
    grid->addWidget(new QLabel(l.VRGM_LMTSECCT), 0, 2);
    static const char* const timeNames[] = {"Edt_FstTime", "Edt_SctTime"};
    static const char* const sctNames[] = {"Edt_FstSecCt", "Edt_SctSecCt"};
    for (int i = 0; i < 2; ++i) {
        m_side[i] = new QLabel;
        m_time[i] = new QLineEdit;
        m_time[i]->setObjectName(QLatin1String(timeNames[i]));
        // Eight characters are just enough for "hh:mm:ss".
        m_time[i]->setMaxLength(8);
        m_time[i]->setPlaceholderText(QStringLiteral("00:00:00"));
        m_sct[i] = new QLineEdit;
        m_sct[i]->setObjectName(QLatin1String(sctNames[i]));
        m_sct[i]->setMaximumWidth(70);
        grid->addWidget(m_side[i], i + 1, 0);
        grid->addWidget(m_time[i], i + 1, 1);
        grid->addWidget(m_sct[i], i + 1, 2);
    }
    auto* ok = new QPushButton(l.CAP_OK);
    ok->setObjectName(QStringLiteral("Btn_OK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(l.CAP_CANCEL);
    cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    connect(ok, &QPushButton::clicked, this, &TDlgEditGmTime::chk_InputVals);
    // Cancel gives 2, while Escape or closing the window gives QDialog's 0; a caller must
    // therefore test for 1, not for non-zero.
    connect(cancel, &QPushButton::clicked, this, [this] { done(2); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(16, 14, 16, 12);
    top->setSpacing(12);
    top->addLayout(grid);
    top->addLayout(buttons);
}

void TDlgEditGmTime::ini_TmShowInfo(int kind, int fsttm, int fstsct, int sndtm, int sndsct)
{
    const TKQGOLangDic& l = m_host->LANG_DIC();
    const QString names[2] = {kind == 1   ? l.VRGM_EDBKTMINFO
                              : kind == 2 ? l.VRGM_EDRDTMINFO
                                          : l.VRGM_EDWTTMINFO,
                              kind == 1 ? l.VRGM_EDWTTMINFO : l.VRGM_EDBKTMINFO};
    const int tm[2] = {fsttm, sndtm}, sct[2] = {fstsct, sndsct};
    for (int i = 0; i < 2; ++i) {
        m_side[i]->setText(names[i]);
        // A spent main time reads as "00:00:00" so that it can be typed over.
        const QString t = TKQGoUtils::get_TimeStringShow(tm[i]);
        m_time[i]->setText(t == QLatin1String("0") ? QStringLiteral("00:00:00") : t);
        m_sct[i]->setText(QString::number(sct[i]));
    }
}

// A refusal leaves the dialog open with the typed text and the result fields untouched, so the
// operator can correct it.
void TDlgEditGmTime::chk_InputVals()
{
    const auto e = KQVRGm::checkTimes(m_time[0]->text(), m_sct[0]->text(), m_time[1]->text(), m_sct[1]->text());
    if (!e) {
        m_host->Show_KQFMsgDlg(m_host->LANG_DIC().ERR_TIMEVALERROR);
        return;
    }
    // The results are stored before done(1), since that call ends the modal run and the caller
    // reads them next.
    Fst_Time = e->fstTime;
    Fst_SecCt = e->fstSct;
    Sct_Time = e->sctTime;
    Sct_SecCt = e->sctSct;
    done(1);
}
