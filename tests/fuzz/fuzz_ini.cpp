// The INI class with write-back. Promises: every value read reads back the same from
// the saved text, and can be written back under its key, after which it reads the same.
#include "KQFuzz.h"
#include "platform/CKQIniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const TKQIniFile ini = TKQIniFile::fromText(QString::fromUtf8(kqFuzzBytes(data, size)));
    const QString text = ini.ToText();
    const TKQIniFile saved = TKQIniFile::fromText(text);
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
            KQ_FUZZ_CHECK(TKQIniFile::fromText(rewritten.ToText()).ReadString(section, key, none) == value);
        }
    }
    return 0;
}
