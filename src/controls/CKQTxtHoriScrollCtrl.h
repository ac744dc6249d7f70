#pragma once
// A ticker on a panel of the hall: the numbers of users who wait for a game and who
// play in contests, for the three games, scrolling from right to left and round.

#include <QObject>
#include <QPointer>
#include <array>

class QLabel;
class QTimer;
class QWidget;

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
    void set_AllScroll(bool doscroll);
    // Lays the ring out from the left edge.
    void reSet_LblPos();
    // One step of the scrolling: one pixel left, then the wrap.
    void scrollStep();

    // The twelve labels in ring order: text, count, text, count ...
    std::array<QLabel*, 12> ring() const;
    int wid_usct = 0;

    QLabel *LblNt_Rdy_GO, *LblNt_Rdy_CC, *LblNt_Rdy_IC, *LblNt_Cnt_GO, *LblNt_Cnt_CC, *LblNt_Cnt_IC;
    QLabel *LblCut_Rdy_GO, *LblCut_Rdy_CC, *LblCut_Rdy_IC, *LblCut_Cnt_GO, *LblCut_Cnt_CC, *LblCut_Cnt_IC;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void reAdjust_LblPos();
    int placeBehind(int i) const;

    QPointer<QWidget> Scroll_MnPanel;
    QPointer<QTimer> Tm_Scroll_All;
};
