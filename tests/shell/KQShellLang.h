// The program's own texts for dialog tests: services whose language dictionary is read
// from the project's lang.ini, installed while the fixture lives.
#pragma once

#include "support/KQShippedLang.h"

#include <QStringList>

inline QString KQAssetLangText()
{
    return kqShippedLangText();
}

struct TKQLangServices : TKQShippedLangServices
{
    QStringList messages; // texts of the message box
    void Show_KQFMsgDlg(const QString& text) override { messages.append(text); }
};
