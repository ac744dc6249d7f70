#pragma once
// The panel in which the lesson, broadcast and recorded-lesson rooms report a territory
// judgement of their board: each side's score and prisoners and who leads by how much.
// It lives hidden inside its room frame; the room fills it, places it at its right edge
// and shows it. Closing it tells the room to take the judgement off its board.
#include <QFrame>
#include <QList>

class QLabel;
class QPushButton;
class TKQRoomHost;

// A room that shows a judgement panel: the judgement drawn on its board is cancelled.
class TKQOrbitJudgeRoom
{
public:
    virtual ~TKQOrbitJudgeRoom() = default;
    virtual void toclose_OrbitJudge() = 0;
};

class TDialogOrbitJudgeShow : public QFrame
{
    Q_OBJECT
public:
    // The client area, below the title.
    static constexpr int ClientWidth = 233;
    static constexpr int ClientHeight = 190;

    TDialogOrbitJudgeShow(TKQRoomHost* host, QWidget* room);

    // The judgement's scores and judged-dead counts (the dead are not shown), and the
    // stones each colour has lost so far.
    void set_OrbitInfo(qint32 bkscore, qint32 wtscore, qint32 bkdead, qint32 wtdead, qint32 deadblack,
                       qint32 deadwhite);
    // At the right edge of the room, centred from top to bottom.
    void place_InRoom();
    // Filled from the engine's judgement (judgement[2..5]: the scores and the judged-dead
    // counts, at least six entries) and the stones lost so far, placed and brought up.
    void show_Judgement(const QList<int>& judgement, qint32 deadblack, qint32 deadwhite);
    // Hides the panel and tells the room (when it is one that shows judgements).
    void close_Panel();
    // The lead text for two scores.
    static QString lead_Text(const class TKQGOLangDic& lang, qint32 bkscore, qint32 wtscore);

    QLabel* Label_BKSC = nullptr;
    QLabel* Label_WTSC = nullptr;
    QLabel* Label_BKDead = nullptr;
    QLabel* Label_WTDead = nullptr;
    QLabel* Shp_Res = nullptr;
    QPushButton* Btn_Close = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TKQRoomHost* m_host;
    QImage m_back;
};
