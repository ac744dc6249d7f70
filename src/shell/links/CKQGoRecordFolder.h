#pragma once
// The main window's Go records folder for the records themselves: a finished game's
// record is saved there and a record's own save dialog opens there. Registered as the
// one record host while it lives, for the Go records and for the chess records (their
// folders are the Chinese-chess and the chess records folders).
#include "core/CKQChessXmlRecord.h"
#include "go/CKQGoRecordHost.h"

#include <QString>

class QWidget;

// What the records folder asks of the main window: each game's records folder and the
// window the save dialog opens over.
class IKQRecordFolderHost
{
public:
    virtual ~IKQRecordFolderHost() = default;
    virtual QString goRecordsFolder() = 0;
    virtual QString cchsRecordsFolder() = 0;
    virtual QString ichsRecordsFolder() = 0;
    virtual QWidget* dialogParent() = 0;
};

class TKQGoRecordFolder : public TKQGoRecordHost, public TKQChessRecordHost
{
public:
    explicit TKQGoRecordFolder(IKQRecordFolderHost& host);
    ~TKQGoRecordFolder() override;
    TKQGoRecordFolder(const TKQGoRecordFolder&) = delete;
    TKQGoRecordFolder& operator=(const TKQGoRecordFolder&) = delete;

    QString get_QiPuRtPath_Go() override;
    QString get_QiPuRtPath_CChs() override;
    QString get_QiPuRtPath_IChs() override;
    // filter as "caption(*.ext)|*.ext": the part before "|" is the dialog's filter.
    QString ask_SaveFileName(const QString& folder, const QString& filter, const QString& defExt,
                             const QString& proposedName) override;

private:
    IKQRecordFolderHost& m_host;
};
