#pragma once
// The service's logic definitions: grades by contest score (fourteen grades per game),
// grade names and ranges, the score bands of the contest rules, limits that depend on
// the score, and the captions and icons of money kinds and games.
// Chess types: 0 Go, 1 Chinese chess, 2 international chess. Money kinds: 1 gold,
// 2 silver, 3 copper.

#include "core/CKQColor.h"
#include "core/CKQGame.h"

#include <QString>
#include <QStringList>

constexpr int KQ_CHSTP_GO = KQChessTypeOf(KQGame::Go);
constexpr int KQ_CHSTP_CC = KQChessTypeOf(KQGame::ChineseChess);
constexpr int KQ_CHSTP_IC = KQChessTypeOf(KQGame::Chess);

constexpr int KQ_MNY_GOLD = 1;
constexpr int KQ_MNY_SILVER = 2;
constexpr int KQ_MNY_COPPER = 3;

constexpr int KQ_SCRLEVEL_COUNT = 14;

// Icon indexes of the three games in the main window's icon list.
constexpr int KQ_ICON_GO = 9;
constexpr int KQ_ICON_CC = 10;
constexpr int KQ_ICON_IC = 11;

// Grade 1-14 of a contest score for a chess type (1 up to 999, one grade per
// thousand, 14 from 13000).
int get_ScrLevelByScore(int score, int chesstype);
// Grade name (ZRCNT_PSLEV_1 .. ZRCNT_PSLEV_14); empty for another grade.
QString get_ScrLevelShowStr(int grade, int chesstype);
QString get_ScrLevelShowStrByScore(int score, int chesstype);
// First grade whose name equals name; 0 when none does.
int get_ScrLevelByName(int chesstype, const QString& name);
// Grade name followed by " ( ", its score range and " )"; empty without a name.
QString get_ScrLevelRngShowStr(int grade, int chesstype);
// The fourteen range captions of Go, grade 1 first.
QStringList get_ScrLevelNameList();
// Caption of a score range: MIN template for low <= -1, "low ~ high" below 99999,
// MAX template otherwise; empty when low equals high.
QString get_ScrRangeShowStr(int low, int high);

// Score band 1-4 by the contest rules' pstmtscr ranges.
int get_CntRuleScrBand(int score);
// Band name of a Go grade by the rules' psscr_go thresholds.
QString get_PsScrBandNameGo(int grade);
// Colour of a group-contest score by the rules' gctscr ranges (the chess type is not used).
TKQColor get_CntScrColor(int score);
TKQColor get_CntScrColor(int score, int chesstype);

// Most lottery stones a user may buy / reward boxes a user may open: the largest of
// the three games' limits.
int get_LotBuyLimitByScores(int scoreGo, int scoreCc, int scoreIc);
int get_RwdOpenLimitByScores(int scoreGo, int scoreCc, int scoreIc);

QString get_MnyTypeName(int kind);
QString get_ChsTypeCaption(int chesstype, bool isshort);
int get_ChsTypeIconIdx(int chesstype);
int get_ChsTypeSubImgIdx(int chesstype);
// APP_TITLE + "【" + the chosen server's name + "】"; APP_TITLE alone without a server.
QString get_AppTitleWithServer();
