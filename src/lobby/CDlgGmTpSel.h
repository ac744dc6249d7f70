#pragma once
// The game-type choice after the other user accepted the local user's game request: a
// double-score game (1, chosen at first) or a friendly game (2). The OK button counts
// down from 15 seconds and the dialog closes by itself with the current choice when the
// count is below 0; the caller reads gm_sel however the dialog was closed.
#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;

class TDlgGmTpSel : public QDialog
{
    Q_OBJECT
public:
    static constexpr int DoubleScore = 1;
    static constexpr int Friendly = 2;

    explicit TDlgGmTpSel(QWidget* parent = nullptr);
    // The note: the other user's nickname and score.
    void set_Info(const QString& nick, qint32 score);
    void set_DwTmCt(int seconds);
    // One second of the countdown (the timer calls it).
    void tick();

    int gm_sel = DoubleScore;
    int tmdw_ct = 15;
    QLabel* Lbl_Note = nullptr;
    QRadioButton* RdBtn_GmDbScr = nullptr;
    QRadioButton* RdBtn_GmFd = nullptr;
    QLabel* Lbl_GmDbScr = nullptr;
    QLabel* Lbl_GmFd = nullptr;
    QPushButton* Btn_OK = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int r) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose(int sel);
    void showCount();
};
