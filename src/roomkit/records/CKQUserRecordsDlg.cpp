/*
 * Fills a list of one user's records by scrolling: reaching the end calls dotrs_ReqMoreSGF, which
 * requests a page through askPage, and the answer's rows go in through add_Rows. A double click
 * goes through openRow to askRecord and disables the list until set_ListEnable or a timeout
 * enables it again. Two single-shot timers watch these two waits, and m_paging decides when
 * another page may be asked for. start_Paging belongs before the first answer, since it restarts
 * m_paging and the page timer.
 */
#include "roomkit/records/CKQUserRecordsDlg.h"

#include "controls/CKQListColumns.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/records/CKQRecordListScroll.h"
#include "roomkit/host/CKQRoomHost.h"

#include <QHeaderView>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
constexpr qint32 kDefaultTimeoutMs = 30000;
} // namespace

TKQUserRecordsDlg::TKQUserRecordsDlg(TKQRoomHost* host, const QString& name, const QStringList& headers,
                                     QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_host(host)
{
    const TKQGOLangDic& L = m_host->LANG_DIC();
    setObjectName(name);
    setWindowTitle(L.CAP_SRVSGF);
    setFont(m_host->SFT_BIG());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(10, 10, 10, 10);
    LstVw_UserSGF = new QTreeWidget(this);
    LstVw_UserSGF->setObjectName(QStringLiteral("LstVw_UserSGF"));
    LstVw_UserSGF->setRootIsDecorated(false);
    LstVw_UserSGF->setUniformRowHeights(true);
    LstVw_UserSGF->setSelectionBehavior(QAbstractItemView::SelectRows);
    LstVw_UserSGF->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LstVw_UserSGF->setHeaderLabels(QStringList{QString()} + headers);
    LstVw_UserSGF->header()->setDefaultAlignment(Qt::AlignCenter);
    LstVw_UserSGF->header()->setStretchLastSection(false);
    // Every column as wide as its title and its texts, all within the list.
    KQListColumns::fitToTexts(LstVw_UserSGF);
    root->addWidget(LstVw_UserSGF);
    KQRecordListScroll::onScrolledToEnd(LstVw_UserSGF, [this] { dotrs_ReqMoreSGF(); });
    connect(LstVw_UserSGF, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* r) { openRow(r); });

    // Makes one watchdog. The timer member is filled through the reference during construction,
    // while onTimeout is copied into the slot because it runs long after this lambda is gone.
    // onTimeout ends the wait and returns whether a message is due; false also covers a timer that
    // fires with nothing pending.
    auto overdue = [this](QTimer*& t, auto onTimeout) {
        t = new QTimer(this);
        t->setSingleShot(true);
        t->setInterval(kDefaultTimeoutMs);
        connect(t, &QTimer::timeout, this, [this, onTimeout] {
            if (onTimeout())
                m_host->Show_KQFMsgDlg(KQRecordListNoAnswerText(), 20);
        });
    };
    // A first page that never comes is told too: the user card has gone by then.
    overdue(m_pageOverdue, [this] {
        if (!m_paging.inRequest())
            return false;
        m_paging.timedOut();
        // Page 0 is reported even while the dialog is hidden; a later page that times out behind a
        // hidden dialog passes silently.
        return isVisible() || m_paging.page() == 0;
    });
    overdue(m_openOverdue, [this] {
        if (LstVw_UserSGF->isEnabled())
            return false;
        LstVw_UserSGF->setEnabled(true);
        return isVisible();
    });
    setFixedSize(980, 490);
}

TKQUserRecordsDlg::~TKQUserRecordsDlg() = default;

void TKQUserRecordsDlg::set_UserNick(const QString& usnick)
{
    if (usnick.isEmpty())
        return;
    user_nick = usnick;
    setWindowTitle(m_host->LANG_DIC().CAP_SRVSGF + QStringLiteral(" : ") + usnick);
}

void TKQUserRecordsDlg::start_Paging()
{
    m_paging.start();
    m_pageOverdue->start();
}

void TKQUserRecordsDlg::set_RequestTimeout(qint32 ms)
{
    m_pageOverdue->setInterval(ms);
    m_openOverdue->setInterval(ms);
}

void TKQUserRecordsDlg::clr_allList()
{
    LstVw_UserSGF->clear();
    SSgf_Ids.clear();
}

void TKQUserRecordsDlg::set_ListEnable(bool iseb)
{
    LstVw_UserSGF->setEnabled(iseb);
    if (iseb)
        m_openOverdue->stop();
}

void TKQUserRecordsDlg::add_Rows(const QList<Row>& rows)
{
    m_pageOverdue->stop();
    // The count goes in before duplicates are dropped, so a page of repeated ids still counts with
    // its full length. When the rows are cleared their ids go too, otherwise the same records
    // would be skipped as already listed.
    if (m_paging.arrived(rows.size()))
        clr_allList();
    for (const Row& info : rows) {
        if (SSgf_Ids.contains(info.id))
            continue;
        SSgf_Ids.insert(info.id);
        auto* row = new QTreeWidgetItem(QStringList{QString()} + info.texts);
        const QColor c = KQUserRecordRows::textColour(info.bgr, palette().color(QPalette::Text));
        for (int col = 0; col < row->columnCount(); ++col) {
            row->setForeground(col, c);
            row->setTextAlignment(col, Qt::AlignCenter);
        }
        LstVw_UserSGF->addTopLevelItem(row);
    }
}

void TKQUserRecordsDlg::dotrs_ReqMoreSGF()
{
    if (!m_paging.wantsMore())
        return;
    const qint32 page = m_paging.askNext();
    m_pageOverdue->start();
    askPage(user_id, user_nick, page);
}

void TKQUserRecordsDlg::openRow(QTreeWidgetItem* row)
{
    if (!row || !LstVw_UserSGF->isEnabled())
        return;
    // Column 0 is the empty one, so the id comes from column 1; texts must therefore begin with
    // the id.
    askRecord(row->text(1));
    LstVw_UserSGF->setEnabled(false);
    m_openOverdue->start();
}

namespace KQUserRecordRows {

int outcome(const QString& usid, const QString& bkuserid, int bkresult)
{
    if (usid.isEmpty())
        return 2;
    if (bkresult == 3)
        return 3;
    // Seen from the other player the result turns round: bkresult 1 gives 2, and 2 gives 1.
    if (usid != bkuserid)
        return bkresult == 1 ? 2 : 1;
    return bkresult;
}

QColor textColour(qint64 bgr, const QColor& listText)
{
    // This value is negative too, so it has to be tested before the general test below, or it
    // would come out grey.
    if (bgr == -2)
        return listText;
    if (bgr < 0)
        return QColor(109, 109, 109);
    // Red sits in the low byte and blue in the third: 0x000080 gives (128, 0, 0) and 0xff0000
    // gives (0, 0, 255).
    return QColor(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff));
}

qint64 colour(int outcome)
{
    switch (outcome) {
    case 1:
        return 0x000080;
    case 3:
        return 0xff0000;
    default:
        return -1;
    }
}

} // namespace KQUserRecordRows
