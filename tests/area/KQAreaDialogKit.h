#pragma once
// Services for the area's dialog tests: the real texts of lang.ini and the build's
// pictures, installed while the object lives; and the folder the pictures go to.
#include "controls/CKQControlsHost.h"
#include "core/CKQCoreServices.h"
#include "platform/CKQIniFile.h"
#include "resources/CKQGOLangDic.h"
#include "support/KQBuildPacks.h"

#include <QFile>
#include <QWidget>
#include <gtest/gtest.h>

class TKQAreaDialogServices : public TKQCoreDefaults, public TKQControlsDefaults
{
public:
    TKQAreaDialogServices() : m_lang(TKQIniFile::fromText(langText()))
    {
        KQSetCoreServices(this);
        KQSetControlsHost(this);
    }
    ~TKQAreaDialogServices() override
    {
        KQSetControlsHost(nullptr);
        KQSetCoreServices(nullptr);
    }
    const TKQGOLangDic& LANG_DIC() const override { return m_lang; }
    const TKQGoResourceMIX* RES_MIX() const override { return kqBuildResources(); }

private:
    static QString langText()
    {
        QFile f(QStringLiteral(KQ_SOURCE_DIR "/assets/lang.ini"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    TKQGOLangDic m_lang;
};

inline QString kqAreaShotDir()
{
    return qEnvironmentVariableIsSet("KQ_SHOT_DIR") ? qEnvironmentVariable("KQ_SHOT_DIR")
                                                    : QStringLiteral(KQ_BIN_DIR "/../tests");
}

// Renders a widget to KQ_SHOT_DIR/name only when KQ_SHOT_DIR is set: ordinary runs write no pictures.
inline void kqShotIfAsked(QWidget& w, const QString& name)
{
    if (const QString dir = qEnvironmentVariable("KQ_SHOT_DIR"); !dir.isEmpty()) {
        EXPECT_TRUE(w.grab().save(dir + QLatin1Char('/') + name)) << qPrintable(name);
    }
}
