#pragma once
// The create-room dialog of the hall: a game room, a study room or a broadcast room
// that follows a relayed game, for one of the three games. It checks the input and
// keeps the choice in its result fields; the hall sends the request.
#include "protocol/CKQTrsIds.h"
#include <QDialog>
#include <QList>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class TKQGoRoomInfo;

class TDlgCrtNewRm : public QDialog
{
    Q_OBJECT
public:
    explicit TDlgCrtNewRm(QWidget* parent = nullptr);
    // The game (0 Go, 1 Chinese chess, 2 chess; others count as Go) and the relayed
    // games that a broadcast room may follow.
    void set_ChsType(int chstp, const QList<const TKQGoRoomInfo*>& vrrooms);
    // The chosen relayed game's room, or -1.
    int get_SelVRGmRmNum() const;
    // Checks the input and fills the result; false (with the message shown) keeps
    // the dialog open.
    bool to_CrtRmOK();
    // The request for the result: the transaction and its values.
    QPair<KQTrs, QStringList> request() const;

    int c_chstp = 0;
    int c_rmtp = 3;
    bool c_islock = false;
    bool c_issound = false;
    QString c_pwd;
    int c_alrmnum = 0;
    QString c_rmmsg;
    QList<int> VRRm_List;

    QRadioButton* RdBtn_RmGm = nullptr;
    QRadioButton* RdBtn_RmCls = nullptr;
    QRadioButton* RdBtn_RmBdBoc = nullptr;
    QCheckBox* CkBox_Pwd = nullptr;
    QLineEdit* Edit_Pwd = nullptr;
    QCheckBox* CkBox_IsSound = nullptr;
    QComboBox* CmBox_AllVRRm_1 = nullptr;
    QPlainTextEdit* REdt_RmMsg_1 = nullptr;

private:
    void applyVisibility();
    QList<QWidget*> m_pwdRow, m_soundRow, m_vrRow, m_msgRow;
};
