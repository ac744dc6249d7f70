#include "updater/CKQUpGradeWebPage.h"

#include "platform/CKQGlShareContext.h"

#include <QDebug>
#include <QLibrary>
#include <QUrl>
#include <QWidget>

QWidget* KQMakeUpGradeWebPage(const QString& libraryPath, QWidget* parent, const QUrl& url)
{
    KQChooseWebDrawing(); // read by the engine's libraries as they load
    // Never unloaded: the engine keeps threads and objects of its own to the end.
    QLibrary lib(libraryPath);
    if (!lib.load()) {
        qWarning().noquote() << "The welcome page's web library could not be loaded:" << lib.errorString();
        return nullptr;
    }
    using TEntry = QWidget* (*)(QWidget*, const QUrl&);
    const auto entry = reinterpret_cast<TEntry>(lib.resolve(kKQUpGradeWebEntry));
    if (!entry) {
        qWarning().noquote() << "The welcome page's web library has no entry" << kKQUpGradeWebEntry;
        return nullptr;
    }
    KQEnsureGlShareContext(); // the engine draws through it (unless it draws in software)
    return entry(parent, url);
}
