#pragma once
// The guess-first dialog of the contest game rooms: before a contest game the server asks
// one player to guess who moves first. He picks first, second or random; a bar counts 11
// seconds down and the dialog closes by itself with the current choice. A random choice is
// resolved on closing, so the answer is always 0 (first) or 1 (second).
#include "controls/CSPanelSkinForm.h"

#include <QFont>
#include <optional>
#include <functional>

class QLabel;
class QProgressBar;
class QRadioButton;
class QTimer;
class TKQGOLangDic;
class TKQGoResourceMIX;
class TKQImgGdiBitBtn;

class TDlgZRCntGuessFst : public TSPanelSkinForm
{
    Q_OBJECT
public:
    static constexpr int BarStep = 1;
    static constexpr int TickMs = 1 * 10 * 11;

    TDlgZRCntGuessFst(const TKQGOLangDic& lang, const TKQGoResourceMIX* res, QWidget* parent = nullptr);
    ~TDlgZRCntGuessFst() override;

    // Texts and pictures for chess type 0 Go, 1 Chinese chess, 2 chess and the server's
    // question flag; selects first.
    void set_GusSelSkin(int chesstype, bool isfirst);
    void do_SetSkinBySelIdx(int index);
    // Closes with the OK result; a random choice becomes 0 or 1.
    void do_SelOk();
    // The random source of the random choice (0 or 1); a fair coin unless replaced.
    void set_Coin(std::function<int()> coin) { m_coin = std::move(coin); }

    int guess_idx = -1;

    QLabel* Lbl_Msg = nullptr;
    QLabel *Img_Fst = nullptr, *Img_Sct = nullptr, *Img_Rdm = nullptr;
    QLabel *Lbl_F = nullptr, *Lbl_S = nullptr, *Lbl_R = nullptr;
    QRadioButton *RdBtn_Fst = nullptr, *RdBtn_Sct = nullptr, *RdBtn_Rdm = nullptr;
    QProgressBar* PgsBar_Ctrl = nullptr;
    TKQImgGdiBitBtn* Btn_OK = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override {} // only answering closes the dialog
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Timer1Timer();

    const TKQGOLangDic& m_lang;
    const TKQGoResourceMIX* m_res;
    QFont selfnt, nmfnt;
    std::function<int()> m_coin;
};
