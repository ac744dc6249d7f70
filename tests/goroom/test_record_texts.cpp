// The texts of the record maker, the record lists, the recording and the web pane's own
// page come from the language file: a language file's own text is what the user reads.
#include "controls/CKQWebFailPage.h"
#include "goroom/records/CKQGoSGFMakerRules.h"
#include "platform/CKQIniFile.h"
#include "roomkit/lesson/CKQLessonRecorder.h"
#include "roomkit/records/CKQRecordPaging.h"
#include "support/KQTestLang.h"
#include "test_records_support.h"

#include <QUrl>
#include <gtest/gtest.h>
#include <functional>

namespace {

TEST(RecordTexts, ComeFromTheLanguageFile)
{
    struct Case
    {
        const char* key;
        const char* own; // the language file's text
        std::function<QString()> shown;
        const char* expected;
    };
    const QString twoMoves = QStringLiteral("(;SZ[9]PB[a]PW[b];B[aa];W[bb])");
    const Case cases[] = {
        {"CAP_SGFMK_MODE_RECORD", "Partie.",
         [] { return TKQGoSGFMakerRules::modeText(TKQGoSGFMakerRules::ModeRecord); }, "Partie."},
        {"CAP_SGFMK_MODE_STUDY", "Studie.", [] { return TKQGoSGFMakerRules::modeText(TKQGoSGFMakerRules::ModeStudy); },
         "Studie."},
        {"CAP_SGFMK_MODE_COMPOSE", "Entwurf.",
         [] { return TKQGoSGFMakerRules::modeText(TKQGoSGFMakerRules::ModeCompose); }, "Entwurf."},
        {"CAP_SGF_MOVES", "%1% Züge", [&] { return TKQGoSGFMakerRules::gameChoices({twoMoves}).value(0); },
         "1. a vs b, 2 Züge"},
        {"CAP_SGF_ONEMOVE", "ein Zug",
         [] { return TKQGoSGFMakerRules::gameChoices({QStringLiteral("(;SZ[9];B[aa])")}).value(0); }, "1. ein Zug"},
        {"MSG_RECLIST_NOANSWER", "Keine Antwort.", [] { return KQRecordListNoAnswerText(); }, "Keine Antwort."},
        {"MSG_REC_DISCARD", "Verwerfen?", [] { return KQRecordingDiscardText(); }, "Verwerfen?"},
        {"MSG_VID_TOOLONG", "Zu lang: %1% MiB, erlaubt %2% MiB.",
         [] { return KQRecordingTooLongText(16 * 1024 * 1024 + 1); }, "Zu lang: 16.1 MiB, erlaubt 16 MiB."},
        {"MSG_WEB_NOTLOADED", "Nicht geladen <%1%>",
         [] {
             const QString page = KQWebFailPageHtml(QUrl(QStringLiteral("http://127.0.0.1:9/a")));
             const QString line = QStringLiteral("Nicht geladen &lt;http://127.0.0.1:9/a&gt;");
             return page.contains(line) ? line : page;
         },
         "Nicht geladen &lt;http://127.0.0.1:9/a&gt;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const TKQGOLangDic lang(TKQIniFile::fromText(kqTestLangIni([&](const QString& key) -> std::optional<QString> {
            if (key == QLatin1String(c.key))
                return QString::fromUtf8(c.own);
            return std::nullopt;
        })));
        TKQRecordsCoreLang services(lang);
        EXPECT_EQ(c.shown(), QString::fromUtf8(c.expected));
    }
}

// A recording's size in the unit of the limit (MiB, as the README sets it), to a tenth
// and rounded up: never shown as large as the limit, never a whole MiB more.
TEST(RecordTexts, ARecordingTooLongToReceiveTellsItsSizeInTheLimitsUnit)
{
    const TKQGOLangDic lang(TKQIniFile::fromText(kqTestLangIni([](const QString&) { return std::nullopt; })));
    TKQRecordsCoreLang services(lang);
    constexpr qint64 mib = 1024 * 1024;
    const struct
    {
        qint64 bytes;
        const char* size;
    } cases[] = {
        {16 * mib + 1, "16.1"},       {17 * mib, "17.0"},       {17 * mib + 1, "17.1"},
        {17 * mib + mib / 2, "17.5"}, {100 * mib - 1, "100.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KQRecordingTooLongText(c.bytes).toStdString(),
                  QStringLiteral("This recorded lesson is %1 MiB, more than the 16 MiB the program can receive; it "
                                 "cannot be opened.")
                      .arg(QLatin1String(c.size))
                      .toStdString())
            << c.bytes;
}

} // namespace
