#pragma once
// What the multi-round contest's (15) information dialog shows and allows, without
// widgets: the pages from the full record, the registration and money controls, the
// standing's score text and the reward popup's note. The parts it shares with the
// group dialogs are those of TKQZRCsmGrpInfoRules.
#include "contest/CKQZRCsmGrpInfoRules.h"

#include <QChar>

struct TKQZRCsmCntUserInfo;

class TKQZRCsmPrtInfoRules
{
public:
    TKQZRCsmPrtInfoRules() = delete;

    struct TPage : TKQZRCsmGrpInfoRules::TCommon
    {
        QString rounds, limit;
        bool limitDetails = false;
        bool registerBtn = false;
    };
    static TPage page(const TKQZRCsmCntClrInfo& rec, const TKQZRContestInfo* base, const TKQGOLangDic& lang);

    // A score in tenths as the shortest decimal with the given separator: 125 gives
    // "12.5", 120 gives "12", -5 gives "-0.5".
    static QString scoreText(qint32 tenths, QChar decimalPoint);
    // A standing row: nickname, score, place ("-" for none).
    static QStringList standingRow(const TKQZRCsmCntUserInfo& u, QChar decimalPoint);
    // The title of the money list with its total.
    static QString injectTitle(qint64 total, const TKQGOLangDic& lang);

    // The injection's own checks after the amount checks: a champion must be named
    // and admitted by the limit; empty when it may go on to the record's check.
    static QString championRefusal(const TKQZRCsmCntClrInfo& rec, const QString& champion, const TKQGOLangDic& lang);
};
