#pragma once
// The negotiation of a Chinese-chess or chess game: main time, time per move,
// byo-yomi, undo and colour. First proposed, then answered with agree (Accepted),
// changes (Retry) or refusal (Rejected). Impossible time combinations are corrected
// as they are chosen.
#include "cchess/CKQCCHistory.h"
#include "chess/CKQIChsGameRuleInfo.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

class TDlgChsGmConsult : public QDialog
{
    Q_OBJECT
public:
    static constexpr int Retry = 2;
    // The rule fields both games share.
    struct Rule
    {
        int time_base = 0, time_step = 0, time_sec = 0, stone_col = 0, game_type = 0, regt_count = 0;
        bool operator==(const Rule&) const = default;
    };
    void set_FirstShow(bool isFirst);
    // A received proposal, its colour turned to this side.
    void set_Rule(const Rule& rule);
    // 2 friendly, else rated; the type list stays disabled.
    void set_GmTypeOnly(int type);
    // The two players' levels in this game, for the colour lock of rated games.
    void set_Levels(int ownLevel, int otherLevel);
    void set_UserNick(const QString& requester, const QString& accepter);
    // The controls into Rule_Info.
    void readControls();

    bool Is_FirstShow = true;
    int GmType_FstShow = 2;
    Rule Rule_Info;
    QComboBox* CBox_GmType = nullptr;
    QComboBox* CBox_AllTime = nullptr;
    QComboBox* CBox_StepTime = nullptr;
    QComboBox* CBox_SecTime = nullptr;
    QComboBox* CBox_RegCount = nullptr;
    QComboBox* CBox_StCol = nullptr;
    QCheckBox* CkBox_Regret = nullptr;
    QLabel* Label_Requester = nullptr;
    QLabel* Label_Accepter = nullptr;
    QPushButton* Btn_Agree = nullptr;
    QPushButton* Btn_Edit = nullptr;
    QPushButton* Btn_Cancel = nullptr;

protected:
    // firstColour: the caption of the first colour (red or white).
    TDlgChsGmConsult(const QString& firstColour, QWidget* parent);
    void showEvent(QShowEvent* event) override;

private:
    void checkTimes();
    void lockColour();
    bool m_hasLevels = false;
    int m_ownLevel = 0;
    int m_otherLevel = 0;
};

class TDlgCCGmConsult : public TDlgChsGmConsult
{
    Q_OBJECT
public:
    explicit TDlgCCGmConsult(QWidget* parent = nullptr);
    void set_RuleInfo(const TKQCChsGameRuleInfo* rule);
    TKQCChsGameRuleInfo ruleInfo() const;
};

class TDlgICGmConsult : public TDlgChsGmConsult
{
    Q_OBJECT
public:
    explicit TDlgICGmConsult(QWidget* parent = nullptr);
    void set_RuleInfo(const TKQIChsGameRuleInfo* rule);
    TKQIChsGameRuleInfo ruleInfo() const;
};
