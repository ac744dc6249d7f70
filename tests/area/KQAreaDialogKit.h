#pragma once
// Services for the area's dialog tests: the real texts of lang.ini and the build's
// pictures, installed while the object lives. Pictures of a window: support/KQShot.h.
#include "controls/CDialogSysInfoQuery.h"
#include "controls/CKQControlsHost.h"
#include "controls/CKQDlgRpSkinIntface.h"
#include "controls/CKQWrdLabel.h"
#include "core/CKQCoreServices.h"
#include "platform/CKQIniFile.h"
#include "resources/CKQGOLangDic.h"
#include "support/KQBuildPacks.h"
#include "support/KQShot.h"

#include <QFile>
#include <QStringList>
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

// The message boxes of the dialogs under test: each box's text goes to g_said and the
// box is answered with g_answer (1: OK, 2: cancel).
inline QStringList g_said;
inline int g_answer = 1;
inline int kqNoteBox(TDialogSysInfoQuery* box)
{
    g_said << box->Label_Info->Caption().trimmed();
    return g_answer;
}
// Takes the message boxes over with nothing said yet, until the runner is reset.
inline void kqTakeBoxes(int answer = 1)
{
    g_said.clear();
    g_answer = answer;
    TKQDlgRpSkinIntface::setBoxRunner(&kqNoteBox);
}
