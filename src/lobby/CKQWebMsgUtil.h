#pragma once
// The HTML notice lines of the chat and notice panes: contest registrations and
// results, group money, room and game notices, rewards, lottery results and contest
// invitations. Each operation fills one template of the language dictionary and wraps
// it in the line layout of its kind. The texts of the room links and of the manager
// notice come from the server: they are escaped here and their face codes become
// pictures; so are nicknames, user ids, contest names and notes. The texts of the icon
// notices and the amounts are the program's own, put in as they stand. A room link calls
// the page's set_cmrm with the room number, an invitation its set_ct_plg with the
// contest id.
#include <QList>
#include <QString>
#include <QStringList>

struct TKQZRContestInfo;
struct TKQZRCsmCntUserInfo;
struct TKQZRGameInfo;
struct TKQZRCntGroupPtInfo;

class TKQWebMsgUtil
{
public:
    TKQWebMsgUtil() = delete;

    // ---- contest registrations ----
    static QString getCancelScrCntHtmlStr(const QString& chsstr, const QString& mnyctstr, const QString& mnytpestr);
    static QString getCntCnlRgsHtmlStr_Nt(const QString& chsstr, const QString& cntpstr);
    static QString getCntRgsHtmlStr_Nt(const QString& chsstr, const QString& cntpstr);
    static QString getPtpDBScrCntHtmlStr(const QString& chsstr, const QString& cntpstr, const QString& mnyctstr,
                                         const QString& mnytpestr);
    // Followed by the personal registration line: nothing for rgscount <= 0, the counts
    // registered and free while rgscount < fullusct, else the full-registration text.
    static QString getPtpScrCntHtmlStr(const QString& chsstr, const QString& mnyctstr, const QString& mnytpestr,
                                       qint32 rgscount, qint32 fullusct);
    static QString getPtpScrCntHtmlStr_SDMNY(qint32 sysusidallct, qint32 sysusidrmct, qint32 sysallsdct,
                                             qint32 sysnowsdct, qint32 rgscount, qint32 fullusct);
    // uslist: the members registered, in order; followed by the group registration line.
    static QString getGrpScrCntAppOkHtml(const QString& bchname, const QString& chesstype, const QString& mnyct,
                                         const QString& mnytp, const QStringList& uslist, qint32 rgscount,
                                         qint32 allndct);
    static QString getGrpScrCntCancelHtml(const QString& bchname, const QString& chesstype, const QString& mnyct,
                                          const QString& mnytp);

    // ---- contest results and descriptions ----
    static QString getGrpScrCntLoseHtml(const TKQZRContestInfo& cntinfo, const QString& bchname);
    // The template by what was won: money (mnyct a number above 0), diamonds (rwddmd above
    // 0), both or neither.
    static QString getGrpScrCntWinHtml(const TKQZRContestInfo& cntinfo, const QString& bchname,
                                       const QString& bchseqstr, const QString& mnyct, const QString& mnytp,
                                       qint32 rwddmd);
    // The table of a group score contest: its head, then stage 1 when it has pairings
    // and stage 2 when both have, each pairing with its games.
    static QString getGrpScrCntHtml(const TKQZRContestInfo& cntinfo, const QList<TKQZRCntGroupPtInfo>& gmlst_1,
                                    const QList<TKQZRCntGroupPtInfo>& gmlst_2);
    // The table of a personal score contest: stage n shows when stages 1 to n have games.
    static QString getPsScrCntHtmlStr(const TKQZRContestInfo& cntinfo, const QList<TKQZRGameInfo>& gmlst_1,
                                      const QList<TKQZRGameInfo>& gmlst_2, const QList<TKQZRGameInfo>& gmlst_3);
    // The summary of a custom contest; empty for none and for a contest of the service.
    static QString get_CsmCntHtmlStr(const TKQZRContestInfo* cntinfo);
    // A league with the notes of its sub-contests (those whose note is not empty).
    static QString getJSCntHtmlStr(const TKQZRContestInfo& cntinfo, const QList<TKQZRContestInfo>& allsub);
    // Empty for a blank text; otherwise line feeds become "<br>" and blanks "&nbsp;"
    // (the text is escaped first).
    static QString getMemoStrToHtmlStr(const QString& srcstr);
    static QString get_UsNowScrChg(qint32 chstype, const QString& nowscr);
    // The champion of a staged contest, and the runner-up when us2 has an id and a nick.
    static QString get_PSJSLastGmOverChpIf(const QString& cntshowstr, const TKQZRCsmCntUserInfo& us1,
                                           const TKQZRCsmCntUserInfo& us2);
    // Invitations to a staged contest (to play, to register), with their link.
    static QString get_CsmCntPlgInfo(const QString& cntid, const QString& cntname);
    static QString get_CsmCntPlgInfo_Rgs(const QString& cntid, const QString& cntname);

    // ---- group money ----
    static QString getGrpHtmlStr_RkMnyMnger(const QString& usid, const QString& usnick);
    // nowct is not shown.
    static QString getGrpHtmlStr_SdMnyToGrp(const QString& usid, const QString& usnick, const QString& mnytp,
                                            qint64 mnyct, const QString& rmark, qint64 nowct, qint64 cmsnct);

    // ---- room and game notices ----
    static QString get_CmInRmWebMsg(qint32 rmid, const QString& showmsg);
    static QString get_RwdRmOpenWebMsg(qint32 rmid, const QString& showmsg);
    static QString get_LotRmResultWebMsg(qint32 rmid, const QString& showmsg);
    static QString get_NmMngSysWebMsg(const QString& showmsg);
    // Empty when neither copper (copct) nor diamonds (dmdct) were won.
    static QString get_NmGmRwdWebMsg(qint32 rmid, qint32 gmrst, qint32 copct, qint32 dmdct);
    static QString get_GmReadySysInfo();
    static QString get_PSJSReadyGameOk(const QString& showstr);
    // Icon notices: a game result, a game rule or running notice, a room notice; the
    // one-argument forms take their icon from the program's faces folder.
    static QString get_GmRstNtWebMsg(const QString& gmrst);
    static QString get_GmRstNtWebMsg(const QString& gmrst, const QString& imgurl);
    static QString get_GmRuNtWebMsg(const QString& ntmsg);
    static QString get_GmRuNtWebMsg(const QString& ntmsg, const QString& imgurl);
    static QString get_RmNtWebMsg(const QString& ntmsg);
    static QString get_RmNtWebMsg(const QString& ntmsg, const QString& imgurl);

    // The full name of chess type 0 Go, 1 Chinese chess, 2 chess.
    static QString chessTypeName(qint32 chstype);
};
