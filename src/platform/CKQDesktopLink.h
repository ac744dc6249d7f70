#pragma once
// A desktop shortcut: a freedesktop ".desktop" launcher file.

#include <QString>

// Writes desktopDir/<baseName>.desktop launching target (working folder workDir, icon
// iconFile, shown as name) and marks it executable. baseName must be a plain file
// name. False when the folder is missing or the file cannot be written.
bool KQCreateDesktopLink(const QString& desktopDir, const QString& baseName, const QString& name, const QString& target,
                         const QString& workDir, const QString& iconFile);
// The user's desktop folder.
QString KQDesktopFolder();
