#include "roomkit/records/CKQChessStudyKit.h"

#include "resources/CKQGOLangDic.h"
#include "roomkit/host/CKQRoomHost.h"

const TKQGOLangDic* KQChessStudyKit::lang()
{
    return KQRoomHost() ? &KQRoomHost()->LANG_DIC() : nullptr;
}

QString KQChessStudyKit::text(QString TKQGOLangDic::*key)
{
    const TKQGOLangDic* l = lang();
    return l ? l->*key : QString();
}

void KQChessStudyKit::addInfo(QPlainTextEdit* memo, const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    memo->appendPlainText(QStringLiteral("----------"));
    // A value the record does not know leaves its line empty: it is not shown.
    for (const QString& l : lines)
        if (!l.isEmpty())
            memo->appendPlainText(l);
}

void KQChessStudyKit::showStepNote(QPlainTextEdit* memo, const QString& note)
{
    if (note.isEmpty())
        return;
    for (const QString& l :
         {QStringLiteral(" "), QStringLiteral(" =============="), note, QStringLiteral(" ==============")})
        memo->appendPlainText(l);
}
