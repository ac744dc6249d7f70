/*
 * Builds and runs the small panel that reports who leads on the board. The room calls
 * show_Judgement, which fills the labels through set_OrbitInfo, positions the panel and brings it
 * to the front, so the position is worked out anew for each judgement. The close button runs
 * close_Panel, which hides the panel and, in room kinds that judge, passes the cancel on to the
 * parent room. The panel keeps no copy of the judgement: the labels hold all that is shown.
 */
#include "goroom/common/CDialogOrbitJudgeShow.h"

#include "goroom/route/CKQGoTrsBeanRooms.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/host/CKQGoFrameInterface.h"
#include "roomkit/host/CKQRoomHost.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kTitleHeight = 24;

// The rooms whose judgement the panel reports.
bool shows_Judgements(KQRoomKind roomType)
{
    return roomType == KQRoomKind::TeacherLesson || roomType == KQRoomKind::PupilLesson ||
           roomType == KQRoomKind::Commentator || roomType == KQRoomKind::Audience || roomType == KQRoomKind::Video;
}

} // namespace

TDialogOrbitJudgeShow::TDialogOrbitJudgeShow(TKQRoomHost* host, QWidget* room) : QFrame(room), m_host(host)
{
    setObjectName(QStringLiteral("TDialogOrbitJudgeShow"));
    setFrameShape(QFrame::Box);
    // The spare 2 pixels are the one-pixel margin that the outer layout leaves on each side for
    // the box frame: 233 + 2 wide and 190 + 24 + 2 high, so 235 by 216.
    setFixedSize(ClientWidth + 2, ClientHeight + kTitleHeight + 2);
    const TKQGOLangDic& lang = host->LANG_DIC();
    QFont big = host->SFT_BIG();
    setFont(big);
    // The picture is taken at index 7, so the list must hold at least eight. Otherwise m_back
    // stays null and paintEvent fills a plain colour.
    if (TKQGoResourceMIX* res = host->RES_MIX(); res && res->bak_bmpList.size() > 7)
        m_back = res->bak_bmpList.at(7);

    auto* title = new QLabel(lang.CAP_ORBITJUDGE, this);
    title->setObjectName(QStringLiteral("title"));
    title->setFixedHeight(kTitleHeight);
    title->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3f78b4, "
                                        "stop:1 #245487); color: white; font-weight: bold; padding-left: 6px;"));
    QFont bold = big;
    bold.setBold(true);
    // Creates a centred label owned by the panel. The bold font is captured by reference, which is
    // fine because the lambda is used only inside this constructor.
    auto label = [&](const char* name, const QString& text, bool isBold) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setAlignment(Qt::AlignCenter);
        if (isBold)
            l->setFont(bold);
        return l;
    };
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    grid->addWidget(label("Label_SCHint", lang.HINT_ORBITSCR, false), 0, 1);
    grid->addWidget(label("Label_DeadHint", lang.CAP_STONEDEADS, false), 0, 2);
    grid->addWidget(label("Label_BKHint", lang.CAP_BLACK, true), 1, 0);
    grid->addWidget(label("Label_WTHint", lang.CAP_WHITE, true), 2, 0);
    Label_BKSC = label("Label_BKSC", QStringLiteral("0"), true);
    Label_WTSC = label("Label_WTSC", QStringLiteral("0"), true);
    Label_BKDead = label("Label_BKDead", QStringLiteral("0"), true);
    Label_WTDead = label("Label_WTDead", QStringLiteral("0"), true);
    grid->addWidget(Label_BKSC, 1, 1);
    grid->addWidget(Label_BKDead, 1, 2);
    grid->addWidget(Label_WTSC, 2, 1);
    grid->addWidget(Label_WTDead, 2, 2);
    Shp_Res = label("Shp_Res", QString(), false);
    Shp_Res->setFixedHeight(32);
    Shp_Res->setStyleSheet(QStringLiteral("background: #2c5f93; color: white; border: 1px solid #1b3f66; "
                                          "border-radius: 4px;"));
    Btn_Close = new QPushButton(lang.CAP_CLOSE, this);
    Btn_Close->setObjectName(QStringLiteral("Btn_Close"));
    connect(Btn_Close, &QPushButton::clicked, this, &TDialogOrbitJudgeShow::close_Panel);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(10, 8, 10, 8);
    body->addLayout(grid);
    body->addWidget(Shp_Res);
    body->addWidget(Btn_Close, 0, Qt::AlignHCenter);
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(1, 1, 1, 1);
    top->setSpacing(0);
    top->addWidget(title);
    top->addLayout(body, 1);
    // An explicit hide keeps this child widget from appearing together with its room;
    // show_Judgement makes it visible.
    hide();
}

// Equal scores take the white branch and read as a white lead of 0. Scores of 100 and 93 give
// black with 7, while 93 and 100 give white with 7, since the negative difference is turned round.
QString TDialogOrbitJudgeShow::lead_Text(const TKQGOLangDic& lang, qint32 bkscore, qint32 wtscore)
{
    const qint32 d = bkscore - wtscore;
    if (d > 0)
        return lang.MSG_BLACKPRE + QStringLiteral(" : ") + QString::number(d) + QStringLiteral("  ") +
               lang.MSG_GAMEOVERJPN;
    return lang.MSG_WHITEPRE + QStringLiteral(" : ") + QString::number(-d) + QStringLiteral("  ") +
           lang.MSG_GAMEOVERJPN;
}

void TDialogOrbitJudgeShow::set_OrbitInfo(qint32 bkscore, qint32 wtscore, qint32, qint32, qint32 deadblack,
                                          qint32 deadwhite)
{
    Label_BKSC->setText(QString::number(bkscore));
    Label_WTSC->setText(QString::number(wtscore));
    // Each row shows the prisoners its colour holds.
    Label_BKDead->setText(QString::number(deadwhite));
    Label_WTDead->setText(QString::number(deadblack));
    Shp_Res->setText(lead_Text(m_host->LANG_DIC(), bkscore, wtscore));
}

// A room of 1000 by 700 puts the 235 by 216 panel at x 763 and y 242. The position is not followed
// when the room is resized later.
void TDialogOrbitJudgeShow::place_InRoom()
{
    if (QWidget* room = parentWidget())
        move(room->width() - width() - 2, (room->height() - height()) / 2);
}

void TDialogOrbitJudgeShow::show_Judgement(const QList<int>& judgement, qint32 deadblack, qint32 deadwhite)
{
    set_OrbitInfo(judgement.at(2), judgement.at(3), judgement.at(4), judgement.at(5), deadblack, deadwhite);
    place_InRoom();
    show();
    raise();
}

// Hiding comes first, so the panel closes even if the parent is no judging room.
void TDialogOrbitJudgeShow::close_Panel()
{
    hide();
    auto* frame = qobject_cast<TKQGoFrameInterface*>(parentWidget());
    if (!frame || !shows_Judgements(frame->get_RoomType()))
        return;
    // TKQOrbitJudgeRoom is a plain C++ interface and no QObject, so qobject_cast cannot find it
    // and dynamic_cast is needed.
    if (auto* room = dynamic_cast<TKQOrbitJudgeRoom*>(frame))
        room->toclose_OrbitJudge();
}

// The background goes down before the base class paints, otherwise it would cover the box frame.
// The picture is stretched to the panel's size.
void TDialogOrbitJudgeShow::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    if (!m_back.isNull())
        p.drawImage(rect(), m_back);
    else
        p.fillRect(rect(), QColor(0xe6, 0xef, 0xf8));
    QFrame::paintEvent(event);
}
