/*
 * Gives the decoder one text in several encodings and expects the same text back, or no value
 * where the bytes are broken.
 */
#include "platform/CKQTextDecode.h"

#include <gtest/gtest.h>

TEST(TextDecode, MarkDecidesElseUtf8ElseGb18030)
{
    const QString go = QString::fromUtf8("黑棋 Black");
    QByteArray utf16le("\xFF\xFE", 2), utf16be("\xFE\xFF", 2);
    // 黑 is the unit 9ED1: D1 9E in the low-byte-first array, 9E D1 in the other.
    for (QChar c : go) {
        utf16le += char(c.unicode() & 0xff);
        utf16le += char(c.unicode() >> 8);
        utf16be += char(c.unicode() >> 8);
        utf16be += char(c.unicode() & 0xff);
    }
    // BA cannot begin a UTF-8 character, so these bytes fail as UTF-8 and reach the last choice.
    const QByteArray gbk("\xBA\xDA\xC6\xE5 Black"); // the same text in the Chinese code page
    const struct
    {
        const char* what;
        QByteArray bytes;
        // No value means refused, which differs from the empty text expected for empty input.
        std::optional<QString> text;
    } cases[] = {
        {"UTF-8 with mark", "\xEF\xBB\xBF" + go.toUtf8(), go},
        {"UTF-16 LE", utf16le, go},
        {"UTF-16 BE", utf16be, go},
        {"UTF-8 without mark", go.toUtf8(), go},
        {"GB18030 without mark", gbk, go},
        {"empty", QByteArray(), QString()},
        {"mark with broken UTF-8", QByteArray("\xEF\xBB\xBF\xC3("), std::nullopt},
        {"odd UTF-16",
         QByteArray("\xFF\xFE"
                    "a",
                    3),
         std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KQDecodeText(c.bytes), c.text) << c.what;
}
