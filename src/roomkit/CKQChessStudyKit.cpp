/*
 * Appends text to a plain-text memo, either as lines under a dashed rule or as a note between two
 * rules; empty input adds nothing, not even a rule.
 */
#include "roomkit/CKQChessStudyKit.h"

void KQChessStudyKit::addInfo(QPlainTextEdit* memo, const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    memo->appendPlainText(QStringLiteral("----------"));
    for (const QString& l : lines)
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
