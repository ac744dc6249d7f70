// The program's own texts for dialog tests: services whose language dictionary is read
// from the project's lang.ini, installed while the fixture lives.
#pragma once

#include "core/CKQCoreServices.h"
#include "platform/CKQIniFile.h"
#include "resources/CKQGOLangDic.h"

#include <QFile>
#include <QStringList>

inline QString KQAssetLangText()
{
    QFile f(QStringLiteral(KQ_SOURCE_DIR "/assets/lang.ini"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

struct TKQLangServices : TKQCoreDefaults
{
    TKQGOLangDic dic{TKQIniFile::fromText(KQAssetLangText())};
    QStringList messages; // texts of the message box
    TKQLangServices() { KQSetCoreServices(this); }
    ~TKQLangServices() override { KQSetCoreServices(nullptr); }
    const TKQGOLangDic& LANG_DIC() const override { return dic; }
    void Show_KQFMsgDlg(const QString& text) override { messages.append(text); }
};
