#include "lobby/CDialogInvate.h"

#include "core/CKQCoreServices.h"
#include "lobby/CKQLobbyWidgets.h"
#include "resources/CKQGOLangDic.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TDialogInvate::TDialogInvate(QWidget* parent, QImage go, QImage cchess, QImage chess)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_pictures{std::move(go), std::move(cchess), std::move(chess)}
{
    setObjectName(QStringLiteral("DialogInvate"));
    setStyleSheet(QStringLiteral("QDialog#DialogInvate { background: #fbf7f0; }"
                                 "QLabel#Label_Userinfo { color: maroon; font-weight: bold; }"));
    const TKQGOLangDic& l = KQLang();
    Image_Ivt = new QLabel(this);
    Image_Ivt->setFixedSize(64, 64);
    Image_Ivt->setAlignment(Qt::AlignCenter);
    Label_Userinfo = new QLabel(this);
    Label_Userinfo->setObjectName(QStringLiteral("Label_Userinfo"));
    Label_Userinfo->setTextFormat(Qt::PlainText);
    Label_Userinfo->setWordWrap(true);
    But_OK = new QPushButton(l.GAME_AGREE, this);
    But_OK->setDefault(true);
    But_CANCEL = new QPushButton(l.CAP_REFUSE, this);
    PB1 = new QProgressBar(this);
    PB1->setRange(0, KQGameRequest::TKQInviteCountdown::Maximum);
    PB1->setTextVisible(false);
    PB1->setFixedHeight(8);
    Timer1 = new QTimer(this);
    Timer1->setInterval(KQGameRequest::TKQInviteCountdown::TickMs);
    connect(Timer1, &QTimer::timeout, this, &TDialogInvate::tick);
    connect(But_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(But_CANCEL, &QPushButton::clicked, this, &QDialog::reject);
    auto* top = new QHBoxLayout;
    top->addWidget(Image_Ivt);
    top->addWidget(Label_Userinfo, 1);
    auto* box = new QVBoxLayout(this);
    box->addLayout(top, 1);
    box->addWidget(PB1);
    box->addLayout(KQButtonRow({But_OK, But_CANCEL}));
    resize(340, 150);
    set_InvateType(1);
}

void TDialogInvate::set_InvateType(int type)
{
    const TKQGOLangDic& l = KQLang();
    invate_type = KQGameRequest::invitationType(type);
    const QString game[] = {l.CAP_CPGO, l.CAP_CPCCHS, l.CAP_CPICHS};
    setWindowTitle(l.GAME_REQCAP + QStringLiteral("  --  ") + game[invate_type - 1]);
    // The title bar shows the whole title: its font is taken a fifth larger and bold, and
    // the window manager's icon and frame take a share of the bar.
    QFont title = font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.2);
    setMinimumWidth(qMax(340, QFontMetrics(title).horizontalAdvance(windowTitle()) + 120));
    const QImage& picture = m_pictures[invate_type - 1];
    Image_Ivt->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
}

void TDialogInvate::set_UserInfo(const QString& id, const QString& text)
{
    userid = id;
    Label_Userinfo->setText(text);
}

void TDialogInvate::set_Sounds(QByteArray go, QByteArray cchess, QByteArray chess,
                               std::function<void(const QByteArray&)> play)
{
    m_sounds[0] = std::move(go);
    m_sounds[1] = std::move(cchess);
    m_sounds[2] = std::move(chess);
    m_play = std::move(play);
}

void TDialogInvate::tick()
{
    if (m_countdown.tick()) {
        done(Abort);
        return;
    }
    PB1->setValue(m_countdown.position());
}

void TDialogInvate::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_countdown = {};
    PB1->setValue(0);
    Timer1->start();
    if (const QByteArray& sound = m_sounds[invate_type - 1]; m_play && !sound.isEmpty())
        m_play(sound);
}

void TDialogInvate::done(int r)
{
    Timer1->stop();
    QDialog::done(r);
}
