#pragma once
// The league links' host as a stand-in: the stand-in main window's texts, one
// registered dialog made on its first showing, and every call as one line.
#include "shell/links/CKQLeagueMngLink.h"
#include "support/CKQStandInMainWindow.h"

#include <QStringList>

class TLeagueHost : public IKQLeagueMngLinkHost
{
public:
    TKQStandInMainWindow window;
    QStringList calls;
    QWidget* made = nullptr;
    const TKQGOLangDic& lang() const override { return window.LANG_DIC(); }
    QWidget* registeredDialog(qint32) const override { return made; }
    QWidget* showRegisteredDialog(qint32 id, const std::function<QWidget*()>& create) override
    {
        calls << QStringLiteral("show %1").arg(id);
        if (!made)
            made = create();
        return made;
    }
    void freeRegisteredDialogLater(qint32 id) override { calls << QStringLiteral("free %1").arg(id); }
    QString errorText(qint32 errcode) const override { return QStringLiteral("error %1").arg(errcode); }
    QString groupName(qint32 grpid) const override { return QStringLiteral("group %1").arg(grpid); }
    void showMessage(const QString& text) override { calls << text; }
};
