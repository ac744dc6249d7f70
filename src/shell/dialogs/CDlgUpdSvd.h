#pragma once
// The upload dialog: a skinned, stay-on-top holder of the upload form, registered in the
// main window under 103.
#include "controls/CKQDlgRpSkinIntface.h"
#include "shell/dialogs/CFmUpdSVd.h"

class TDlgUpdSvd : public TKQDlgRpSkinIntface
{
    Q_OBJECT
public:
    static constexpr qint32 DlgTypeId = 103;
    // closed: the dialog has closed (the registry frees it).
    TDlgUpdSvd(const TKQGOLangDic& lang, TFmUpdSVd::THost host, std::function<void()> closed,
               QWidget* parent = nullptr);
    void to_PaintInnerBkImg(bool rpttsbtns) override;

    TFmUpdSVd* updfm = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void()> m_closed;
};
