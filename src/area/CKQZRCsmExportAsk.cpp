// The dialogs of a custom contest export; the sequence and the texts are the rules'.
#include "area/CKQZRCsmExportAsk.h"

#include "contest/CKQZRContestOBJ.h"
#include "controls/CKQPlainText.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>

TKQZRCsmExport::TAsk KQCsmExportAsk(QWidget* parent)
{
    QPointer<QWidget> owner(parent);
    TKQZRCsmExport::TAsk ask;
    ask.chooseFile = [owner](const QString& suggested, bool sheet) {
        const QString filter = sheet ? kqCntText("DTT_XLSF_FT") + QStringLiteral(" (*.xlsx)")
                                     : kqCntText("DTT_TXTF_FT") + QStringLiteral(" (*.txt)");
        return QFileDialog::getSaveFileName(owner, kqCntText("DTT_OUT"), suggested, filter, nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    };
    ask.confirmReplace = [owner](const QString& path) {
        const QString text = kqCntFill("DTT_MSG_REPLACE", {QDir::toNativeSeparators(path)});
        return KQPlainMessageBox(owner, QMessageBox::Question, kqCntText("DTT_OUT"), text,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    ask.tell = [owner](const QString& text) {
        KQPlainMessageBox(owner, QMessageBox::Information, kqCntText("DTT_OUT"), text);
    };
    return ask;
}

bool KQCsmExport(QWidget* parent, const TKQZRCsmCntClrInfo& c, TKQZRCsmExportList list, bool sheet,
                 const TKQZRCsmExport::TGroupName& groupName)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return TKQZRCsmExport::run(c, list, sheet, folder, groupName, KQCsmExportAsk(parent));
}
