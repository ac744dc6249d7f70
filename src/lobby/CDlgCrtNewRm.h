#pragma once
// The create-room dialog of the hall, for one of the three games: the ordinary page
// (PgNorm: a game room, a study room or a broadcast room that follows a relayed game)
// or, for managers, the managers' page (PgMnger: a broadcast room of a relayed game with
// guessing, a web broadcast room or a virtual game room). It checks the input and keeps
// the choice in its result fields; the hall sends the request.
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
class QStackedWidget;
class TKQGoRoomInfo;

class TDlgCrtNewRm : public QDialog
{
    Q_OBJECT
public:
    explicit TDlgCrtNewRm(QWidget* parent = nullptr);
    // The game (0 Go, 1 Chinese chess, 2 chess; others count as Go) and the relayed
    // games that a broadcast room may follow.
    // manager: the managers' page is shown (ustype_CanMnyZRCntRm); nturl: the proposed
    // address of a web broadcast room of that game.
    void set_ChsType(int chstp, const QList<const TKQGoRoomInfo*>& vrrooms, bool manager = false,
                     const QString& nturl = QString());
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
    bool c_isbcogs = false;
    QString c_rmnturl;
    bool c_ismnger = false;
    QList<int> VRRm_List;

    QRadioButton* RdBtn_RmGm = nullptr;
    QRadioButton* RdBtn_RmCls = nullptr;
    QRadioButton* RdBtn_RmBdBoc = nullptr;
    QCheckBox* CkBox_Pwd = nullptr;
    QLineEdit* Edit_Pwd = nullptr;
    QCheckBox* CkBox_IsSound = nullptr;
    QComboBox* CmBox_AllVRRm_1 = nullptr;
    QPlainTextEdit* REdt_RmMsg_1 = nullptr;
    // The managers' page.
    QStackedWidget* m_pages = nullptr;
    QWidget* PgNorm = nullptr;
    QWidget* PgMnger = nullptr;
    QRadioButton* RdBtn_CRm_Boc_2 = nullptr;
    QRadioButton* RdBtn_CRm_NtBoc = nullptr;
    QRadioButton* RdBtn_CRm_VrGm = nullptr;
    QComboBox* CmBox_AllVRRm_2 = nullptr;
    QCheckBox* CkBox_PrGuess = nullptr;
    QLineEdit* Edt_NtBcUrl = nullptr;
    QPlainTextEdit* REdt_RmMsg_2 = nullptr;

private:
    void build_MngPage();
    bool on_MngPage() const;
    void applyVisibility();
    QList<QWidget*> m_pwdRow, m_soundRow, m_vrRow, m_msgRow;
    QList<QWidget*> m_vrRow2, m_urlRow, m_msgRow2;
};
