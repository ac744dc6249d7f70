// The INI class with write-back. Promises: every value read reads back the same from
// the saved text, and can be written back under its key, after which it reads the same.
#include "KQFuzz.h"
#include "platform/CKQIniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString input = QString::fromUtf8(kqFuzzBytes(data, size));
    const TKQIniFile ini = TKQIniFile::fromText(input);
    // The saved file: the byte order mark (when read with one), then the text.
    const QString mark = input.startsWith(QChar(0xFEFF)) ? QString(QChar(0xFEFF)) : QString();
    const auto reread = [&](const TKQIniFile& f) { return TKQIniFile::fromText(mark + f.ToText()); };
    const QString text = ini.ToText();
    const TKQIniFile saved = reread(ini);
    KQ_FUZZ_CHECK(saved.ToText() == text);
    const QString none = QStringLiteral("\n<none>");
    for (const QString& section : ini.ReadSections()) {
        KQ_FUZZ_CHECK(saved.SectionExists(section));
        for (const QString& key : ini.ReadSection(section)) {
            const QString value = ini.ReadString(section, key, none);
            KQ_FUZZ_CHECK(value != none);
            KQ_FUZZ_CHECK(saved.ReadString(section, key, none) == value);
            TKQIniFile rewritten = saved;
            KQ_FUZZ_CHECK(rewritten.WriteString(section, key, value));
            KQ_FUZZ_CHECK(reread(rewritten).ReadString(section, key, none) == value);
        }
    }
    return 0;
}
