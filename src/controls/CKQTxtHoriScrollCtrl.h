#pragma once
// A ticker on a panel of the hall: the numbers of users who wait for a game and who
// play in contests, for the three games, scrolling from right to left and round. The
// moving strip is drawn in a window of its own over the panel, so that a step puts the
// panel's rectangle alone on the screen (a window holding a web pane is otherwise
// composed whole); the panel itself draws the same picture (for pictures of the hall
// and whatever the strip's window does not cover). The strip stands still while its
// panel is hidden (a hidden tab, a minimised window).

#include "controls/CKQStripRing.h"

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <array>
#include <utility>

class QLabel;
class QPainter;
class QTimer;
class QWidget;
class TKQStripWindow;

class TKQTxtHoriScrollCtrl : public QObject
{
    Q_OBJECT
public:
    // Builds the labels on mnpnl; tmall becomes the scrolling timer (40 ms, stopped).
    TKQTxtHoriScrollCtrl(QWidget* mnpnl, QTimer* tmall);
    ~TKQTxtHoriScrollCtrl() override;

    // Count of chess type 0 (Go), 1 (Chinese chess) or 2 (international chess), in the
    // ready row when isgmrdy, else the contest row; other types are ignored.
    void setUsrCount(int chstype, int uscut, bool isgmrdy);
    // Scrolls while the panel is shown (the wish holds across hiding and showing).
    void set_AllScroll(bool doscroll);
    bool scrollWanted() const { return m_wanted; }
    // Lays the ring out from the left edge.
    void reSet_LblPos();
    // One step of the scrolling: one pixel left, then the wrap.
    void scrollStep();

    // The twelve labels in ring order: text, count, text, count ... They hold the texts
    // and the sizes; the items' places are in layout().
    std::array<QLabel*, 12> ring() const;
    const TKQStripRing& layout() const { return m_ring; }
    // Part of the strip (panel coordinates) over its backdrop onto device at `at`, as
    // the strip's window draws it: the one slice of the composed band the panel shows,
    // where the backdrop is the same in every column, else the backdrop and the labels.
    void drawPart(QPaintDevice* device, QPoint at, QRect part);
    int wid_usct = 0;

    QLabel *LblNt_Rdy_GO, *LblNt_Rdy_CC, *LblNt_Rdy_IC, *LblNt_Cnt_GO, *LblNt_Cnt_CC, *LblNt_Cnt_IC;
    QLabel *LblCut_Rdy_GO, *LblCut_Rdy_CC, *LblCut_Rdy_IC, *LblCut_Cnt_GO, *LblCut_Cnt_CC, *LblCut_Cnt_IC;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void followPanel();
    friend class TKQStripWindow;
    // The labels where they are on the panel, over the panel's backdrop when given.
    void paintStrip(QPainter& p, bool backdrop);
    const QPixmap& face(int i);
    bool composeBand(QImage::Format format, qreal dpr);
    void forgetBand() { m_bandShift = -1; }
    // The labels' widths and the rows they run in, and the panel's width.
    void takeSizes();
    void takeBackdrop();
    // takeBackdrop once the events of this turn are handled.
    void takeBackdropSoon();
    // After the panel's first painting in a composed window: m_composed, and the strip's
    // window, in a turn after it.
    void composedSoon();
    // The labels' pictures are drawn again at the next paint.
    void forgetFaces();
    void redraw();
    void makeWindow();

    QPointer<QWidget> Scroll_MnPanel;
    QPointer<QTimer> Tm_Scroll_All;
    bool m_wanted = false;
    bool m_panelShown = false;
    TKQStripWindow* m_window = nullptr; // owned by m_box
    QPointer<QWidget> m_box;            // the window's place on the panel
    bool m_composed = false;            // the panel painted in a composed window, a turn ago
    bool m_composedDue = false;         // that turn asked for
    QPixmap m_backdrop;                 // what lies under the panel
    std::array<QPixmap, 12> m_faces;    // the labels' pictures, in ring order
    TKQStripRing m_ring;
    QImage m_band;        // the backdrop and the labels, composed at a step
    int m_bandShift = -1; // plain steps since it was composed; -1: not composed
    bool m_flatBackdrop = false;
    std::pair<int, int> m_rows{0, 0}; // the band the labels run in: top, bottom
    bool m_takingBackdrop = false;
    bool m_backdropDue = false;
};
