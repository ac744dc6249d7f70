#pragma once
// The shipped dictionary (assets/lang.ini) installed as the core services' language for
// the life of a test fixture.
#include "core/CKQCoreServices.h"
#include "platform/CKQIniFile.h"
#include "resources/CKQGOLangDic.h"

#include <QFile>

inline QString kqShippedLangText()
{
    QFile f(QStringLiteral(KQ_SOURCE_DIR "/assets/lang.ini"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

struct TKQShippedLangServices : TKQCoreDefaults
{
    TKQGOLangDic dic{TKQIniFile::fromText(kqShippedLangText())};
    TKQShippedLangServices() { KQSetCoreServices(this); }
    ~TKQShippedLangServices() override { KQSetCoreServices(nullptr); }
    const TKQGOLangDic& LANG_DIC() const override { return dic; }
};
