/*
 * Keeps a lesson recording in memory as two buffers, voice bytes and board messages, that share
 * one tick count. Nothing is added outside start and stop, and both buffers outlive stop, so the
 * recording file can still be built until clear empties them. The saving loop at the end knows
 * nothing of the recorder and takes only finished bytes.
 */
#include "roomkit/lesson/CKQLessonRecorder.h"

#include "core/CKQCoreServices.h"
#include "platform/CKQUserFile.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/lesson/CKQGoRecdUtils.h"

#include <QFile>

void TKQLessonRecorder::start(const QByteArray& ini)
{
    rec_sdbts = QByteArray(KQREC_SOUNDBUF_SIZE, '\0');
    rec_nowbts_sz = 0;
    rec_acbts = ini;
    tm_mark = 1;
    is_inrecing = true;
    is_inpause = false;
}

void TKQLessonRecorder::add(const QByteArray& msg)
{
    if (is_inrecing)
        rec_acbts = TKQGoRecdUtils::crt_KQGOMsgUnit(rec_acbts, msg);
}

bool TKQLessonRecorder::addSound(QByteArrayView frames)
{
    // Dropped frames report true, because false means the sound buffer is full.
    if (!is_inrecing || is_inpause)
        return true;
    return TKQGoRecdUtils::add_SoundFrames(rec_sdbts, rec_nowbts_sz, frames);
}

bool TKQLessonRecorder::tick()
{
    ++tm_mark;
    return tm_mark >= KQREC_AUTOSTOP_TICKS;
}

QByteArray TKQLessonRecorder::fileBytes(qint32 gameByte) const
{
    // Ticks become whole seconds: 125 ticks give 12.
    return TKQGoRecdUtils::crt_ZerinRecData(gameByte, rec_sdbts, rec_acbts, tm_mark / 10, rec_nowbts_sz);
}

void TKQLessonRecorder::stop()
{
    is_inrecing = false;
    is_inpause = false;
}

void TKQLessonRecorder::clear()
{
    stop();
    rec_sdbts.clear();
    rec_acbts.clear();
    rec_nowbts_sz = 0;
}

bool TKQRecordingSave::save(const QByteArray& bytes) const
{
    for (;;) {
        const QString path = askName ? askName() : QString();
        if (path.isEmpty()) {
            // Without a confirmDiscard callback an empty name gives the recording up at once.
            if (!confirmDiscard || confirmDiscard())
                return false;
            continue;
        }
        QString error;
        if (KQWriteUserFile(path, bytes, &error))
            return true;
        if (tell)
            tell(error);
    }
}

QString KQRecordingDiscardText()
{
    return KQLang().MSG_REC_DISCARD;
}
