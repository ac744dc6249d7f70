/*
 * Plays a GIF once in an overlay window and sets the volume of the program's audio devices.
 * to_Show loads the movie and starts it together with a 100 ms timer; the movie's signals only set
 * m_ended, and the next tick does the closing. The volume routines are independent of the overlay
 * and work on one shared output and one shared input.
 */
#include "controls/CDialogFlashCtrl.h"

#include <QAudioDevice>
#include <QAudioInput>
#include <QAudioOutput>
#include <QFile>
#include <QMediaDevices>
#include <QMovie>
#include <QPainter>
#include <QTimer>
#include <cmath>

TDialogFlashCtrl::TDialogFlashCtrl(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool)
{
    setObjectName(QStringLiteral("DialogFlashCtrl"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(500, 360);
    Timer_Ctrl = new QTimer(this);
    Timer_Ctrl->setObjectName(QStringLiteral("Timer_Ctrl"));
    Timer_Ctrl->setInterval(100);
    connect(Timer_Ctrl, &QTimer::timeout, this, &TDialogFlashCtrl::Timer_CtrlTimer);
}

TDialogFlashCtrl::~TDialogFlashCtrl() = default;

void TDialogFlashCtrl::to_Show(const QString& fname)
{
    if (fname.isEmpty() || isVisible())
        return;
    // An overlay hidden by other means than to_Close may still hold a movie and a running timer,
    // so both are dropped before the new file is tried.
    Timer_Ctrl->stop();
    m_movie.reset();
    // the packs' animations are GIF data whatever the name says
    auto movie = std::make_unique<QMovie>(fname, QByteArray("gif"));
    if (!QFile::exists(fname) || !movie->isValid())
        return;
    m_ended = false;
    connect(movie.get(), &QMovie::frameChanged, this, [this] { update(); });
    connect(movie.get(), &QMovie::finished, this, [this] { m_ended = true; });
    // once through: stop at the last frame
    connect(movie.get(), &QMovie::frameChanged, this, [this](int n) {
        // frameCount() is 0 when the count is unknown; the movie then ends through finished. With
        // 12 frames, frame 11 pauses it, so a looping file does not start over.
        if (m_movie && m_movie->frameCount() > 0 && n == m_movie->frameCount() - 1) {
            m_movie->setPaused(true);
            m_ended = true;
        }
    });
    m_movie = std::move(movie);
    show();
    m_movie->start();
    Timer_Ctrl->start();
}

void TDialogFlashCtrl::to_Close()
{
    Timer_Ctrl->stop();
    if (m_movie)
        m_movie->stop();
    m_movie.reset();
    close();
}

void TDialogFlashCtrl::Timer_CtrlTimer()
{
    // Closing destroys the movie, so it is left to the tick and not done inside the movie's own
    // signals. A movie paused on its last frame is not in state NotRunning, hence the separate
    // m_ended.
    if (!m_movie || m_ended || m_movie->state() == QMovie::NotRunning)
        to_Close();
    else
        update();
}

void TDialogFlashCtrl::paintEvent(QPaintEvent*)
{
    if (!m_movie)
        return;
    QPainter p(this);
    const QImage frame = m_movie->currentImage();
    if (frame.isNull())
        return;
    // The frame is fitted and centred: 200 x 100 in the 500 x 360 window becomes 500 x 250, drawn
    // 55 pixels from the top.
    const QSize sz = frame.size().scaled(size(), Qt::KeepAspectRatio);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(QPoint((width() - sz.width()) / 2, (height() - sz.height()) / 2), sz), frame);
}

// ---- volume -------------------------------------------------------------------------------

QAudioOutput* TKQMixerVolume::audioOutput()
{
    // Created on first use, without a parent, and kept until the program ends, so players can hold
    // the pointer.
    static QAudioOutput* out = new QAudioOutput();
    return out;
}

QAudioInput* TKQMixerVolume::audioInput()
{
    static QAudioInput* in = new QAudioInput();
    return in;
}

int TKQMixerVolume::set_MixerVolume(int linekind, int value)
{
    if (linekind < Speakers || linekind > Synth)
        return 1;
    // Values out of range are clamped, then scaled to 0 ... 1. Every line except the microphone
    // ends at the same output, so the last one set decides its volume.
    const float v = float(qBound(0, value, 65535)) / 65535.0f;
    if (linekind == Microphone) {
        if (QMediaDevices::audioInputs().isEmpty())
            return -1;
        audioInput()->setVolume(v);
    } else {
        if (QMediaDevices::audioOutputs().isEmpty())
            return -1;
        audioOutput()->setVolume(v);
    }
    return 0;
}

// 50 percent is 32767.5 and becomes 32768, the even neighbour. 150 percent gives 98302, which
// set_MixerVolume cuts to 65535.
quint32 TKQMixerVolume::micValueOfPercent(int percent)
{
    // nearbyint rounds halves to the even neighbour
    return quint32(std::nearbyint(double(percent) / 100.0 * 65535.0));
}

int TKQMixerVolume::set_MicVolume(int percent)
{
    return set_MixerVolume(Microphone, int(micValueOfPercent(percent)));
}
