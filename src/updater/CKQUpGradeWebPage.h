#pragma once
// The welcome page's web view comes from a library of its own beside the updater
// (libkq_upgradeweb.so, built from updater/web/), which the updater does not link: it
// starts and draws its window without loading the web engine, and loads the library
// when it makes the page. The library makes the view through its one entry,
// extern "C" QWidget* kq_upgrade_webpage(QWidget* parent, const QUrl& url).
#include <QString>

class QUrl;
class QWidget;

inline constexpr char kKQUpGradeWebEntry[] = "kq_upgrade_webpage";
inline constexpr char kKQUpGradeWebFile[] = "libkq_upgradeweb.so";

// A web view of url as a child of parent, from the library at libraryPath, after the
// shared OpenGL context the program deferred (platform/CKQGlShareContext.h) is made;
// nullptr (and one line in the log) when the library cannot be loaded or has no entry.
QWidget* KQMakeUpGradeWebPage(const QString& libraryPath, QWidget* parent, const QUrl& url);
