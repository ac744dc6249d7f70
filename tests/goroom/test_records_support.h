#pragma once
// What the record room tests share: the language file of the build and, for renders,
// the core services reading the same dictionary (the record descriptions use it).
#include "core/CKQCoreServices.h"
#include "resources/CKQGOLangDic.h"

#include <QFile>
#include <QString>

inline QString recordsLangText()
{
    QFile f(QStringLiteral(KQ_SOURCE_DIR "/assets/lang.ini"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Installs itself while it lives.
class TKQRecordsCoreLang : public TKQCoreDefaults
{
public:
    explicit TKQRecordsCoreLang(const TKQGOLangDic& lang) : m_lang(lang) { KQSetCoreServices(this); }
    ~TKQRecordsCoreLang() override { KQSetCoreServices(nullptr); }
    const TKQGOLangDic& LANG_DIC() const override { return m_lang; }

private:
    const TKQGOLangDic& m_lang;
};
