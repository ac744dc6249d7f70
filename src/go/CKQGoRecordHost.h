#pragma once
// What the Go records need of the main window beyond the core services (texts and the
// message box come from core/CKQCoreServices.h): the Go records folder and the save
// dialog. The main window implements it and registers itself with set_Host; without a
// host the records read and write texts and chosen files but do not save into the
// records folder.

#include <QString>

class TKQGoRecordHost
{
public:
    virtual ~TKQGoRecordHost() = default;
    // The Go records folder, ending with "/", created when missing.
    virtual QString get_QiPuRtPath_Go() = 0;
    // A save dialog opened in folder, with a filter "caption(*.ext)|*.ext", a default
    // extension and a proposed name; the chosen path, or empty when cancelled.
    virtual QString ask_SaveFileName(const QString& folder, const QString& filter, const QString& defExt,
                                     const QString& proposedName) = 0;

    // The one host of the program; none until the main window registers itself. Not owned.
    static TKQGoRecordHost* host();
    static void set_Host(TKQGoRecordHost* h);
};
