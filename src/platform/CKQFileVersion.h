#pragma once
// Reads the version mark our build writes into programs and packs (CKQVersionMark.h).

#include <QString>

// The first "KQVERSION=" in the file followed by a version of one to four decimal
// numbers joined by "."; empty when the file is missing, unreadable or has no mark.
QString KQReadFileVersion(const QString& fileName);
// The version of this build.
QString KQBuildVersion();
