#pragma once
// Contest ids, codes and kinds: stateless routines that take apart the "~"-separated
// ids of contests and contest games, map a contest code to its kind, and give the
// texts, colours and small choice lists of codes, kinds, stages and options. Texts
// come from the language dictionary at the moment of the call.
#include "core/CKQColor.h"

#include <QList>
#include <QString>
#include <QStringList>

class TKQZRContestDftRuleObj;

// Kinds of contests.
enum : qint32 {
    KQ_CNTKIND_NONE = -1,
    KQ_CNTKIND_PSJS_ROOT = 1,  // parent record of a personal league
    KQ_CNTKIND_GRPJS_ROOT = 2, // parent record of a group league
    KQ_CNTKIND_PSSCR = 3,      // personal score contest
    KQ_CNTKIND_PSJS = 4,       // personal league
    KQ_CNTKIND_GRPSCR = 5,     // group score contest
    KQ_CNTKIND_GRPJS = 6,      // group league
    KQ_CNTKIND_DBSCR = 7,      // double-score contest
    KQ_CNTKIND_CSM_FQ = 11,    // user contests: series match
    KQ_CNTKIND_CSM_PDB = 12,   // personal two-side contest
    KQ_CNTKIND_CSM_GDB = 13,   // group two-side contest
    KQ_CNTKIND_CSM_GPG = 14,   // group relay contest
    KQ_CNTKIND_CSM_PRT = 15,   // multi-round contest
    KQ_CNTKIND_CSM_PLG = 16,   // staged contest
};

// The parts of an id between its "~"; empty when the id has fewer than 4 parts. A
// part after a final "~" that would be empty is not made.
QStringList to_getStrLstBySplitTilde(const QString& id);
// The text as a decimal integer; false (and value untouched) when it is not one.
bool kqCntNumber(const QString& text, qint32& value);

// Kind of a contest code (1-14 3, 21-24 4, 31-35 5, 41-44 6, 101-114 7, 51 11, 61 12,
// 71 13, 81 14, 91 15, 121 16); -1 for any other code.
qint32 get_CntKindByCode(qint32 code);
// Type and caption texts of a kind given as decimal text; the text itself when it
// is no number or a kind without a text.
QString get_CntClassShowStr(const QString& kind);
QString get_CntClassCaptionStr(const QString& kind);
// Level text of a code (code n and 100 + n alike for 1-14); empty for other codes.
QString get_CntTypeShowStr(qint32 code);
// Caption + "【" + level text + "】"; empty for codes without a level.
QString get_CntTypeNameStr(qint32 code);
TKQColor get_CntLevelColor(qint32 code);
// League stage text (1-11, 99); empty otherwise.
QString get_CntStageShowStr(qint32 stage);
// The character of code n + 64 (1 "A", 2 "B" ...).
QString get_GrpLetterStr(qint32 n);
// Group letter and table of a league game id of exactly seven parts; both empty
// otherwise.
void get_JSGmGrpTableStr(const QString& gmid, QString& grpletter, QString& table);
// Grade 1-14 of a contest score for a chess type.
qint32 get_CntScrLevel(qint32 score, qint32 chstp);
// League code 21-24 of a contest score by the rules' score bands.
qint32 get_JSCntCodeByScore(qint32 score);
// Entry fees (copper, money kind 3) of a personal level 1-14 and of a group level,
// by chess type (1 Chinese chess, 2 international chess, any other Go); 0 for a
// level outside the table.
qint64 get_PsScrCntFee(const TKQZRContestDftRuleObj& rule, qint32 level, qint32 chstp, qint32& mnytype);
qint64 get_GrpScrCntFee(const TKQZRContestDftRuleObj& rule, qint32 level, qint32 chstp, qint32& mnytype);
// Whether money of the fee's kind (own gold, silver, copper) pays the personal
// score-contest fee of level and chess type. Hands out kind and fee; when not enough
// the refusal text ("ZRCNT_USCNTMNY_NOTEGHMSG" with the fee and the money name) is
// put into note for the window's question box.
bool chk_UsCntFeeEnough(const TKQZRContestDftRuleObj& rule, qint32 level, qint32 chstp, qint64 gold, qint64 silver,
                        qint64 copper, qint32& mnytype, qint64& fee, QString& note);
// The name of a money kind (1 gold, 2 silver, 3 copper).
QString get_CntMnyName(qint32 mnytype);
// Group level 1-5 to code 31-35; -1 otherwise.
qint32 get_GrpScrCntCode(qint32 grplevel);
// Pairing-table operation lists: numbers refilled, captions at the same places.
QStringList get_UsVtbOpeList(QList<qint32>& numbers);
QStringList get_GrpVtbOpeList(QList<qint32>& numbers);
// Group league entry: 41 level 1, 42 level 2, 43 level 3, 44 level 4 or 5; every
// other code fits.
bool is_GrpLevelFitJSCnt(qint32 code, qint32 grplevel);
qint32 get_JSCntGrpLevel(qint32 code);
QString get_StdOffOpeStr(qint32 option);
// Rounds of a knockout of n players (halving, rounded up, until one is left).
qint32 get_KnockoutRndCt(qint32 players);

// Name of a chess type (0 Go, 1 Chinese chess, 2 international chess; empty for any
// other) and its icon in the main icon list (9, 10, 11; -1 for any other).
QString get_CntChsTypeName(qint32 chstype);
qint32 get_CntChsTypeIcon(qint32 chstype);
// Chess type and kind of a contest id ("2~chess type~code~..."): chess type set when
// the id is a contest's with a numeric chess type, kind when its code is numeric too.
void get_CntChsAndKindById(const QString& cntid, qint32& chstype, qint32& kind);

// The language text of key.
QString kqCntText(const char* key);
// The text of key with "%1%", "%2%" ... replaced in order by args (KQFillTemplate).
QString kqCntFill(const char* key, const QStringList& args);
