#pragma once
// The one-second tick of a play room's clocks. A pause keeps what was left of the running
// second and the resume ticks when that is over, so a clock that waits for an answer loses
// no part of a second to the wait: else each pause would cost every screen its own part of
// a second, and the screens that show the same game would come to show other times.
#include <QTimer>

class TKQClockTimer : public QTimer
{
public:
    static constexpr int Second = 1000;

    explicit TKQClockTimer(QObject* parent = nullptr) : QTimer(parent)
    {
        setInterval(Second);
        // After the short first tick of a resume, whole seconds again.
        connect(this, &QTimer::timeout, this, [this] {
            if (interval() != Second)
                setInterval(Second);
        });
    }
    // A fresh second: a move or a new game starts the clock.
    void start()
    {
        m_left = 0;
        QTimer::start(Second);
    }
    // Stopped, what is left of the running second kept.
    void pause()
    {
        if (!isActive())
            return;
        m_left = remainingTime();
        stop();
    }
    // Going on with the second the pause stopped (a fresh one when none was kept).
    void resume()
    {
        if (isActive())
            return;
        const int left = m_left;
        m_left = 0;
        QTimer::start(left > 0 && left <= Second ? left : Second);
    }

private:
    int m_left = 0;
};
