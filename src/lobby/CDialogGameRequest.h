#pragma once
// The conditions of a Go game: proposed by the challenger, then answered by the room
// owner, who agrees (Accepted), proposes changes (Retry) or refuses (Rejected). A rated
// and a friendly page; the active page is read into Rule_Info on agree and retry.
#include "core/CKQGOGameRuleInfo.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TDialogGameRequest : public QDialog
{
    Q_OBJECT
public:
    static constexpr int Retry = 2;
    explicit TDialogGameRequest(QWidget* parent = nullptr);
    void set_FirstShow(bool isFirst);
    // 1 only the rated page, 2 only the friendly page, else both.
    void set_PageOnly(int mark);
    // -1 free, 1 black or 2 white forced on the rated page.
    void set_OnlyCol(int colour);
    // A received proposal, its colour turned to this side.
    void set_Rule(const TKQGOGameRuleInfo& rule);
    void set_User(const QString& requester, const QString& accepter);
    // The active page into Rule_Info.
    void readPage();

    bool Is_FirstShow = true;
    int Only_Col = -1;
    TKQGOGameRuleInfo Rule_Info;

    struct Page
    {
        QWidget* sheet = nullptr;
        QComboBox* game_rule = nullptr;
        QComboBox* game_road = nullptr; // friendly only
        QComboBox* time_base = nullptr;
        QComboBox* time_sec = nullptr;
        QComboBox* time_count = nullptr;
        QComboBox* regret_count = nullptr;
        QComboBox* stone_col = nullptr;
        QCheckBox* CkBox_Regret = nullptr;
        QCheckBox* ChkBox_Orbit = nullptr;
        QCheckBox* ChkBox_Yield = nullptr; // friendly only
        QComboBox* ComBox_Yield = nullptr; // friendly only
        QLineEdit* Edit_WY = nullptr;      // friendly only: the points White gives Black
        QLabel* Label_WY = nullptr;        // friendly only: its range, stones, refusal
    };
    QTabWidget* Tabs = nullptr;
    Page Contest; // rated
    Page FriendShip;
    QLabel* Label_CG_HINT = nullptr;
    QLabel* Label_Requester = nullptr;
    QLabel* Label_Accepter = nullptr;
    QPushButton* Btn_Agree = nullptr;
    QPushButton* Btn_Edit = nullptr;
    QPushButton* Btn_Cancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildPage(Page& page, bool friendly);
    void showRule();
    // The bonus field's hint and colour; a refused bonus disables agree and retry.
    void showWhiteYield();
};
