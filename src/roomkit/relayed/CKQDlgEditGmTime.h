#pragma once
// The small dialog in which an operator corrects both players' clocks: main time as
// "hh:mm:ss" and the periods left of each side. OK checks the four fields and closes
// with result 1 only when all are valid; Cancel closes with result 2.
#include <QDialog>

class QLabel;
class QLineEdit;
class TKQRoomHost;

class TDlgEditGmTime : public QDialog
{
    Q_OBJECT
public:
    explicit TDlgEditGmTime(TKQRoomHost* host, QWidget* parent = nullptr);

    // kind 1: first side black, second white; 2: red and black; any other: white and black.
    void ini_TmShowInfo(int kind, int fsttm, int fstsct, int sndtm, int sndsct);
    // Checks the fields; on success stores them and closes with result 1.
    void chk_InputVals();

    int Fst_Time = -1, Fst_SecCt = -1, Sct_Time = -1, Sct_SecCt = -1;

private:
    TKQRoomHost* m_host;
    QLabel* m_side[2] = {};
    QLineEdit* m_time[2] = {};
    QLineEdit* m_sct[2] = {};
};
