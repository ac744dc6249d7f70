/*
 * Declares an adapter that implements the recordings link's window interface on top of the main
 * form. The link calls the virtual methods, and each is carried out through the one form reference
 * held here. A forward declaration of the form is enough for that reference, so the form's full
 * definition is needed just where the methods are defined.
 */
#pragma once
// The main window as the chess lesson recordings' link sees it.
#include "shell/links/CKQChessRecPlayerLink.h"

class TZRMForm;

class TKQChessRecPlayerWindow : public IKQChessRecPlayerWindow
{
public:
    // explicit keeps a form from being turned into an adapter by an implicit conversion.
    explicit TKQChessRecPlayerWindow(TZRMForm& form) : m_form(form) {}

    const TKQGOLangDic& winLang() const override;
    TKQGoResourceMIX* winResources() const override;
    TKQIlbcDecoder winDecoder() const override;
    IKQWaveDevices* winDevices() const override;
    const TKQGoUserInfo* winOwnUser() const override;
    bool winCanOpenRoom() override;
    bool winHasVoiceRoom() const override;
    TKQGoFrameInterface* winRoom(qint32 rmid, int* idx) const override;
    // Takes delivery by value, so the caller must hand over ownership with std::move.
    void winAddRoomTab(TKQGoFrameInterface* room, const QString& caption,
                       std::unique_ptr<IKQRoomDelivery> delivery) override;
    void winActivateTab(int idx) override;
    void winCloseRoom(qint32 rmid) override;
    void winSend(KQTrs trs, const QStringList& texts) override;
    void winTell(const QString& text) override;
    void winTellFor(const QString& text, qint32 seconds) override;
    bool winAsk(const QString& text, qint32 seconds) override;
    QString winSaveFileName(const QString& filter, const QString& ext, const QString& dir) override;
    QString winOpenFileName(const QString& filter, const QString& dir) override;
    QString winProgramDir() const override;
    std::optional<QString> winPassword(QWidget* over, const QString& caption) override;
    void winShowCentred(QDialog* dlg) override;
    void winStudyDialog(qint32 chesstype, qint32 rmid, const QString& record) override;
    void winFullScreen() override;
    void winVolumePopup(QWidget* at, TACMWaveOut* device) override;

private:
    // Not owned: the form must outlive this object. As a reference it cannot be null or be pointed
    // at another form later.
    TZRMForm& m_form;
};
