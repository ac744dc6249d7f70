#pragma once
// What the tests of the play room's parts share: a dictionary whose every text is its
// own key name (so that expectations read as the keys), the room's rule texts in a
// recognisable form, and a board manager in a stand-in panel with a game under a rule.
#include "goroom/play/CKQGoGamePlayManager.h"
#include "goroom/play/CKQGoRoomTexts.h"
#include "platform/CKQIniFile.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/test_goshow_support.h"
#include "support/KQTestLang.h"

#include <QMap>
#include <QWidget>
#include <ostream>

// Texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

inline const TKQGOLangDic& keyNameLang()
{
    static const TKQGOLangDic lang(
        TKQIniFile::fromText(kqTestLangIni([](const QString& key) -> std::optional<QString> { return key; })));
    return lang;
}

// The room's texts: the quarter-point text as "chn(<value>)", handicap as "yd<n>".
template <class Base>
struct TKQFakeRuleTexts : Base
{
    bool chineseApp = false;
    const TKQGOLangDic& LANG_DIC() const override { return keyNameLang(); }
    bool is_ChineseApp() const override { return chineseApp; }
    QString get_ChnScoreStr(double score) const override
    {
        return QStringLiteral("chn(") + KQGoScore::text(score) + QLatin1Char(')');
    }
    QString get_YieldInfoStr(int yield) const override { return QStringLiteral("yd") + QString::number(yield); }
};

// A board manager of room 77 in a panel, without sound.
struct TKQRoomBoard
{
    QWidget panel;
    TKQFakeShowHost show;
    std::unique_ptr<TKQGoGamePlayManager> mng;

    TKQRoomBoard()
    {
        panel.resize(540, 523);
        mng = std::make_unique<TKQGoGamePlayManager>(&panel, goShowRes(), 19);
        mng->set_Host(&show);
        mng->Room_ID = 77;
        mng->Is_SoundPlay = false;
    }
    // A game under a rule: colour of the local player, 1 Chinese / 2 Japanese rule.
    void start(int colour, int rule, int handicap = 0, int whiteYield = 0, int road = 9)
    {
        TKQGOGameRuleInfo r;
        r.stone_col = colour;
        r.game_rule = rule;
        r.yield_count = handicap;
        r.white_yield = whiteYield;
        r.game_road = road;
        mng->game_setRule(r);
        mng->game_Start();
        mng->Is_MouseCrt = false;
        show.clear();
    }
};
