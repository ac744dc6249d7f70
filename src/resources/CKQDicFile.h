#pragma once
// What the start-up dictionaries share: taking an ini text that the resource packs
// wrote into the program folder, and the address rule of those texts.
#include "platform/CKQIniFile.h"

#include <QString>

class TKQDicFile
{
public:
    // Reads folder + fileName (a missing file reads as empty) and deletes the file.
    static TKQIniFile take(const QString& folder, const QString& fileName);
    // The path of fileName in folder (folder with or without a trailing separator).
    static QString path(const QString& folder, const QString& fileName);
    // Addresses are stored with their dots written as hyphens: every "-" becomes ".".
    static QString dashesToDots(QString address);
    // Counts read from a file are bounded, so that a damaged file cannot make a list
    // of millions of entries: below 0 gives 0, above max gives max.
    static int boundCount(int count, int max);
};
