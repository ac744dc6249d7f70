// The lesson recording file of the three games: the builders of its stamped board
// messages, the writer and compressor of a whole recording, and the readers that check
// a recording and take it apart. Every operation is static.
//
// A file is one zlib stream; inflated (the record data) it holds, big-endian:
//   [0] game byte (1 Go, 2 Chinese chess, 3 chess)   [1..4] sound length L
//   [5..5+L) sound block   [5+L] 4-byte sound-type marker   [9+L] total seconds
//   [13+L..] message frames laid end to end, each one wire message whose type is its
//            time in 100 ms ticks.
// No reader touches bytes outside the data it is given.
#pragma once

#include "cchess/CKQCCDefine.h"
#include "chess/CKQICLogicDef.h"
#include "core/CKQGoLogicInfo.h"
#include "core/CKQGoStone.h"
#include "protocol/CKQGONETSERMessage.h"
#include "resources/CKQGoResourceMIX.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TACMWaveOut;

// Game bytes.
constexpr qint32 KQREC_GAME_GO = 1;
constexpr qint32 KQREC_GAME_CC = 2;
constexpr qint32 KQREC_GAME_IC = 3;
// Sound types, as the readers report them.
constexpr qint32 KQREC_SD_GSM = 1;      // GSM 6.10, 65-byte blocks of 320 samples
constexpr qint32 KQREC_SD_PCM = 2;      // raw 16-bit PCM, 8000 Hz mono
constexpr qint32 KQREC_SD_ILBC_NEW = 3; // iLBC frames of 38 bytes
// Smallest seek unit of each sound type, in bytes of the sound block.
constexpr qint32 KQREC_SEEK_GSM = 1625;
constexpr qint32 KQREC_SEEK_PCM = 320;
constexpr qint32 KQREC_SEEK_ILBC = 38;
// Recording constants shared by every recorder.
constexpr qint32 KQREC_SOUNDBUF_SIZE = 4560000; // 40 minutes of iLBC
constexpr qint32 KQREC_AUTOSTOP_TICKS = 18000;  // 30 minutes
constexpr qint32 KQREC_MIN_TICKS = 4800;        // shortest recording that can be saved
constexpr qint32 KQREC_MIN_MINUTES = 8;         // shown in the "%1%" of the confirmation
inline const QString KQREC_FILTER_GO = QStringLiteral("(*.sgd)|*.sgd");
inline const QString KQREC_FILTER_CC = QStringLiteral("(*.cgd)|*.cgd");
inline const QString KQREC_FILTER_IC = QStringLiteral("(*.igd)|*.igd");
inline const QString KQREC_EXT_GO = QStringLiteral("sgd");
inline const QString KQREC_EXT_CC = QStringLiteral("cgd");
inline const QString KQREC_EXT_IC = QStringLiteral("igd");

// Go operation codes.
namespace KQRecGo {
constexpr qint32 IniA = 100, IniB = 101, IniC = 102, Stone = 103, Mark = 104, ClrMark = 105, Back = 106, Back5 = 107,
                 Start = 108, Next = 109, Next5 = 110, Jump = 111, ReSizeBd = 112, LoadSGF = 113, BeginStudy = 114,
                 EndStudy = 115, ClrBoard = 116, ShowTxt = 117, IniD = 118, SmcDgm = 121;
}
// Chess operation codes: Chinese chess from 1000, chess the same list from 2000.
namespace KQRecChs {
constexpr qint32 CC = 1000, IC = 2000;
constexpr qint32 INI = 0, CLRBOARD = 1, SETMDCBD = 2, ADDSTONE = 3, ADDMARK = 4, SETCBDPLAY = 5, SETNBDPLAY = 6,
                 LOADQP = 7, GONEXT = 8, GONEXT5 = 9, GOEND = 10, GOBACK = 11, GOBACK5 = 12, GOSTART = 13, PYSTEP = 14,
                 CLRMARK = 15, BGSTUDY = 16, OVSTUDY = 17, SHOWTXT = 18, SMCDGM = 19;
} // namespace KQRecChs

// The seven texts of a shared diagram announcement, in the order they are written.
struct TKQRecDgmInfo
{
    QString smid, smusid, smqpinfo, smadmkinfo, smnote, smusnick, smuslevstr;
};

using TKQRecMsgList = std::vector<std::unique_ptr<TKQGONETSERMessage>>;

class TKQGoRecdUtils
{
public:
    // ---- Go builders: each returns one framed message ------------------------------
    static QByteArray crtMsgBts_IniA(qint32 bdsize, const QList<TKQGoStone>* strecd, const QList<Stone_Mark>* mkrecd);
    static QByteArray crtMsgBts_IniB(const QString& sgfstring, qint32 stdidx);
    static QByteArray crtMsgBts_IniC(const QString& sgfstring, qint32 stdidx, const QList<TKQGoStone>* strecd,
                                     const QList<Stone_Mark>* mkrecd);
    static QByteArray crtMsgBts_IniD(qint32 bdsize, const QList<TKQGoStone>* strecd,
                                     const QList<TKQGoStone>* stdystlist, const QList<Stone_Mark>* mkrecd,
                                     const QList<Stone_Mark>* stdymklist);
    static QByteArray crtMsgBts_GoStone(qint32 tmmark, qint32 posx, qint32 posy, qint32 stcol);
    static QByteArray crtMsgBts_GoMark(qint32 tmmark, qint32 posx, qint32 posy, QChar mkchr);
    static QByteArray crtMsgBts_ClrMark(qint32 tmmark) { return nullOp(tmmark, KQRecGo::ClrMark); }
    static QByteArray crtMsgBts_GoBack(qint32 tmmark) { return nullOp(tmmark, KQRecGo::Back); }
    static QByteArray crtMsgBts_GoBack5(qint32 tmmark) { return nullOp(tmmark, KQRecGo::Back5); }
    static QByteArray crtMsgBts_GoStart(qint32 tmmark) { return nullOp(tmmark, KQRecGo::Start); }
    static QByteArray crtMsgBts_GoNext(qint32 tmmark) { return nullOp(tmmark, KQRecGo::Next); }
    static QByteArray crtMsgBts_GoNext5(qint32 tmmark) { return nullOp(tmmark, KQRecGo::Next5); }
    static QByteArray crtMsgBts_GoJump(qint32 tmmark, qint32 stidx) { return intOp(tmmark, KQRecGo::Jump, stidx); }
    static QByteArray crtMsgBts_ReSizeBd(qint32 tmmark, qint32 bdsz) { return intOp(tmmark, KQRecGo::ReSizeBd, bdsz); }
    static QByteArray crtMsgBts_LoadSGF(qint32 tmmark, const QString& sgfstr)
    {
        return textOp(tmmark, KQRecGo::LoadSGF, sgfstr);
    }
    static QByteArray crtMsgBts_GoBeginStudy(qint32 tmmark) { return nullOp(tmmark, KQRecGo::BeginStudy); }
    static QByteArray crtMsgBts_GoEndStudy(qint32 tmmark) { return nullOp(tmmark, KQRecGo::EndStudy); }
    static QByteArray crtMsgBts_GoClrBoard(qint32 tmmark) { return nullOp(tmmark, KQRecGo::ClrBoard); }
    static QByteArray crtMsgBts_ShowTxt(qint32 tmmark, const QString& msgtxt)
    {
        return textOp(tmmark, KQRecGo::ShowTxt, msgtxt);
    }
    static QByteArray crtMsgBts_GO_SmcDgm(qint32 tmmark, const TKQRecDgmInfo& dgm)
    {
        return dgmOp(tmmark, KQRecGo::SmcDgm, dgm);
    }

    // ---- chess builders (Chinese chess at 1000.., chess at 2000..) ------------------
    // Initial state; time -1. Board mode, record text, step index, then the lists.
    static QByteArray crtMB_CC_INI(qint32 rmmode, const QString& qpinfo, qint32 nowstpidx,
                                   const TKQCCStoneList* addstlist, const TKQCCMarkList* admklist,
                                   const TKQCCMovPsList* stplaymvlist, const TKQCCMovPsList* ststdymvlist,
                                   const TKQCCMarkList* stdymklist);
    static QByteArray crtMB_IC_INI(qint32 rmmode, const QString& qpinfo, qint32 nowstpidx,
                                   const QList<KQIC_Stone>* addstlist, const QList<KQIC_MARK>* admklist,
                                   const QList<KQIC_MOVPOS>* stplaymvlist, const QList<KQIC_MOVPOS>* ststdymvlist,
                                   const QList<KQIC_MARK>* stdymklist);
    // Operations without operand (written as Integer 0): CLRBOARD, SETMDCBD,
    // SETCBDPLAY, SETNBDPLAY, CLRMARK, BGSTUDY, OVSTUDY. base is KQRecChs::CC or IC.
    static QByteArray crtMB_Chs_Plain(qint32 base, qint32 op, qint32 tmmark) { return intOp(tmmark, base + op, 0); }
    // Navigation (GONEXT .. GOSTART): the step index after the operation.
    static QByteArray crtMB_Chs_Step(qint32 base, qint32 op, qint32 tmmark, qint32 nowstepidx)
    {
        return intOp(tmmark, base + op, nowstepidx);
    }
    static QByteArray crtMB_Chs_ADDSTONE(qint32 base, qint32 tmmark, qint32 posx, qint32 posy, qint32 stcol,
                                         qint32 sttype);
    static QByteArray crtMB_Chs_ADDMARK(qint32 base, qint32 tmmark, qint32 posx, qint32 posy, const QString& admk);
    static QByteArray crtMB_Chs_LOADQP(qint32 base, qint32 tmmark, const QString& qpstr)
    {
        return textOp(tmmark, base + KQRecChs::LOADQP, qpstr);
    }
    static QByteArray crtMB_Chs_SHOWTXT(qint32 base, qint32 tmmark, const QString& msgtxt)
    {
        return textOp(tmmark, base + KQRecChs::SHOWTXT, msgtxt);
    }
    static QByteArray crtMB_CC_PYSTEP(qint32 tmmark, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty);
    static QByteArray crtMB_IC_PYSTEP(qint32 tmmark, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 bgchg);
    static QByteArray crtMsgBts_CC_SmcDgm(qint32 tmmark, const TKQRecDgmInfo& dgm)
    {
        return dgmOp(tmmark, KQRecChs::CC + KQRecChs::SMCDGM, dgm);
    }
    static QByteArray crtMsgBts_IC_SmcDgm(qint32 tmmark, const TKQRecDgmInfo& dgm)
    {
        return dgmOp(tmmark, KQRecChs::IC + KQRecChs::SMCDGM, dgm);
    }

    // ---- assembly and compression ----------------------------------------------------
    // msg1 followed by msg2 (only its first msg2size bytes in the second form, clamped to msg2).
    static QByteArray crt_KQGOMsgUnit(const QByteArray& msg1, const QByteArray& msg2);
    static QByteArray crt_KQGOMsgUnit(const QByteArray& msg1, const QByteArray& msg2, qint32 msg2size);
    // The compressed type-3 recording; empty for a game byte other than 1, 2, 3 or a
    // sound size outside soundbts.
    static QByteArray crt_ZerinRecData(qint32 chetype, const QByteArray& soundbts, const QByteArray& msgbts,
                                       qint32 tmval, qint32 sdbtsize);
    // zlib stream at level 9.
    static QByteArray crt_CompsMsgData(const QByteArray& msgbts);
    // The inflated bytes; throws std::runtime_error when the bytes are no zlib stream
    // or would inflate past maxOut.
    static QByteArray crt_DeCompsMsgData(const QByteArray& msgbts, qint64 maxOut = kMaxRecordData);
    static void crt_DeCompsMsgData2(const QByteArray& msgbts, QByteArray& outbts)
    {
        outbts = crt_DeCompsMsgData(msgbts);
    }
    // Largest record data a reader inflates: the sound buffer and generous room for messages.
    static constexpr qint64 kMaxRecordData = qint64(64) << 20;

    // Appends iLBC frames to a recorder's sound buffer of KQREC_SOUNDBUF_SIZE bytes
    // (used bytes in nowsize). False, and nothing written, when the frames do not fit:
    // the recorder then stops and keeps what it has.
    static bool add_SoundFrames(QByteArray& sdbuf, qint32& nowsize, QByteArrayView frames);

    // ---- reading (on inflated record data) ---------------------------------------
    // Game byte 1..3 with sdtype set to the sound type, or -1 (sdtype untouched when
    // the data is shorter than 13 bytes).
    static qint32 checkDataType(const QByteArray& msgbts, qint32& sdtype);
    // Sound type of the marker at stpos, or -1.
    static qint32 chkDataType_Snd(const QByteArray& msgbts, qint64 stpos);
    static bool Is_SdType_Gsm(const QByteArray& msgbts, qint64 stpos);
    static bool Is_SdType_ILBC(const QByteArray& msgbts, qint64 stpos);
    static bool Is_SdType_ILBC_New(const QByteArray& msgbts, qint64 stpos);
    static bool Is_SdType_Ok(qint32 sdtype) { return sdtype >= 1 && sdtype <= 3; }
    // The sound block as stored; empty for an invalid type or record.
    static QByteArray get_SoundData(const QByteArray& vdbts, qint32 sdtype);
    // Playable sound: types 1 and 2 as stored, type 3 decoded to PCM.
    static QByteArray set_SoundData2(const QByteArray& vdbts, qint32 sdtype, TKQIlbcDecoder decoder);
    // Total seconds, or -1.
    static qint32 get_RecTmVal(const QByteArray& vdbts);
    // The decoded messages in file order (possibly none).
    static TKQRecMsgList get_MSGData(const QByteArray& vdbts);
    // Opens the player for a sound type; false when it is absent, the type is invalid
    // or no device could be opened.
    static bool SdOpen_WiSTp(TACMWaveOut* playerobj, qint32 sdtype);
    // Seek unit of a sound type.
    static qint32 seekUnit(qint32 sdtype);

    // ---- conversion of older recordings ---------------------------------------------
    // askTarget names the file to write (empty: cancelled). 1 when the data was long
    // enough, else 0. A file that cannot be written is reported through ok (optional).
    using TargetAsk = std::function<QString()>;
    // Earliest layout (no marker, no time): inserts the GSM marker and L / 1625 seconds.
    static qint32 traOldToNew(const QByteArray& cmdata, const TargetAsk& askTarget, bool* ok = nullptr);
    static QByteArray convertOldLayout(const QByteArray& cmdata); // empty when too short or damaged
    // Type-2 recording: the PCM becomes iLBC frames; the game byte is kept.
    static qint32 traOldToNew2(const QByteArray& cmdata, TKQIlbcEncoder encoder, const TargetAsk& askTarget,
                               bool* ok = nullptr);
    static QByteArray convertPcmRecording(const QByteArray& cmdata, TKQIlbcEncoder encoder);

private:
    static QByteArray nullOp(qint32 tmmark, qint32 code);
    static QByteArray intOp(qint32 tmmark, qint32 code, qint32 v);
    static QByteArray textOp(qint32 tmmark, qint32 code, const QString& text);
    static QByteArray dgmOp(qint32 tmmark, qint32 code, const TKQRecDgmInfo& dgm);
};
