// The dialogs of a custom contest export; the sequence and the texts are the rules'.
#include "area/CKQZRCsmExportAsk.h"

#include "contest/CKQZRContestOBJ.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>

namespace {

// A message box showing text as it stands (file and contest names are the user's).
int plainBox(QWidget* owner, QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, kqCntText("DTT_OUT"), text, buttons, owner);
    box.setTextFormat(Qt::PlainText);
    return box.exec();
}

} // namespace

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
        return plainBox(owner, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    ask.tell = [owner](const QString& text) { plainBox(owner, QMessageBox::Information, text, QMessageBox::Ok); };
    return ask;
}

bool KQCsmExport(QWidget* parent, const TKQZRCsmCntClrInfo& c, TKQZRCsmExportList list, bool sheet,
                 const TKQZRCsmExport::TGroupName& groupName)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return TKQZRCsmExport::run(c, list, sheet, folder, groupName, KQCsmExportAsk(parent));
}
