#pragma once
// The right tool bar's rules apart from its buttons: the attention blinking of the group
// and mail buttons, and a user's icon and level for the rooms' web views.
#include <QString>

class TKQGoUserInfo;

// The two blinking buttons share one timer: each runs ten ticks of alternating pictures
// when something new arrives and is switched off by its own click.
class TKQRightToolAttention
{
public:
    enum Button { Group = 0, Mail = 1 };
    static constexpr int kBlinkTicks = 10;
    static constexpr int kTickMs = 600;

    // Starts (count 10, flag on) or stops (count -1, flag off) a button's attention.
    void set(Button b, bool start);
    // One tick of the timer: the buttons whose counters run alternate and count down.
    void tick();
    bool on(Button b) const { return m_on[b]; }
    int count(Button b) const { return m_count[b]; }
    // Whether the button shows its attention picture now.
    bool lit(Button b) const { return m_on[b] && m_count[b] % 2 == 0; }
    // Whether the shared timer has anything left to do.
    bool running() const { return m_count[Group] > 0 || m_count[Mail] > 0; }

private:
    bool m_on[2] = {false, false};
    int m_count[2] = {-1, -1};
};

class QFontMetrics;

namespace KQRightTools {
// A tool button's caption in at most two lines no wider than width: whole when it fits,
// else broken at the blank that leaves the wider line narrowest ("Lesson\nrecordings");
// only a line that still does not fit is elided.
QString fitCaption(const QString& caption, const QFontMetrics& fm, int width);
// A user's icon (an HTML image element, or empty) and level ("【grade】", or empty) for
// chess type chstype; user none (unknown) gives two empty texts. iconFolder ends in "/".
void usWebScrLvAndIcImg(const TKQGoUserInfo* user, int chstype, const QString& iconFolder, QString& icon,
                        QString& level);
} // namespace KQRightTools
