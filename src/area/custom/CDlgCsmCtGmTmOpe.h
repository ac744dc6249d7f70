#pragma once
// The game-time rule dialog of the organiser's console: three rows of choices for the
// contest's game beside the current rule. It sends nothing; after OK (1) the caller
// reads the chosen rule from gm_oritm*. The rows and checks are TKQZRCsmTimeRules'.
#include "contest/CKQZRCsmTimeRules.h"
#include "controls/CKQDlgRpSkinIntface.h"

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class TKQGOLangDic;

class TDlgCsmCtGmTmOpe : public TKQDlgRpSkinIntface
{
    Q_OBJECT
public:
    explicit TDlgCsmCtGmTmOpe(const TKQGOLangDic& lang, QWidget* parent = nullptr);
    ~TDlgCsmCtGmTmOpe() override;
    void to_PaintInnerBkImg(bool) override {}

    void ini_GmTmRule(qint32 game, qint32 all, qint32 stp, qint32 snd, qint32 sct);

    qint32 gmchs_type = 0;
    qint32 gm_oritmall = 0, gm_oritmstp = 0, gm_oritmsnd = 0, gm_oritmsct = 0;

    QComboBox *Cbx_TmAll = nullptr, *Cbx_TmSnd = nullptr, *Cbx_TmSct = nullptr;
    QLabel *Lbl_NewTMCap = nullptr, *Lbl_OriTMCap = nullptr;
    QLabel *Lbl_OriTmAll = nullptr, *Lbl_OriTmSnd = nullptr, *Lbl_OriTmSct = nullptr;
    QLabel* Lbl_Row[3] = {};
    QLabel* Lbl_OriRow[3] = {};
    QPushButton *Btn_Ok = nullptr, *Btn_Cancel = nullptr;

private:
    void checkChoice();
    void accept_();

    const TKQGOLangDic& m_lang;
    std::unique_ptr<TKQZRCsmCntDftTmSet> m_texts;
    std::unique_ptr<TKQZRCsmTimeRules> m_rules;
};
