#pragma once
// Another user invites the local user to a game: who invites and for which game, with
// its game's sound as it is shown and a bar that runs out after about 15 seconds. Agree gives Accepted (Enter), refuse
// Rejected (Escape), the time out Abort.
#include "lobby/CKQGameRequestRules.h"

#include <QByteArray>
#include <QDialog>
#include <QImage>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

class TDialogInvate : public QDialog
{
    Q_OBJECT
public:
    static constexpr int Abort = 3;
    // pictures: the Go, Chinese chess and chess pictures (null ones are left out).
    explicit TDialogInvate(QWidget* parent = nullptr, QImage go = {}, QImage cchess = {}, QImage chess = {});
    void set_InvateType(int type);
    void set_UserInfo(const QString& id, const QString& text);
    // The request sounds of Go, Chinese chess and chess, and what plays one (the dialog
    // plays its game's each time it is shown; an empty one is not played).
    void set_Sounds(QByteArray go, QByteArray cchess, QByteArray chess, std::function<void(const QByteArray&)> play);
    // One tick of the countdown (the timer calls it).
    void tick();

    QString userid;
    int invate_type = 1;
    QLabel* Image_Ivt = nullptr;
    QLabel* Label_Userinfo = nullptr;
    QPushButton* But_OK = nullptr;
    QPushButton* But_CANCEL = nullptr;
    QProgressBar* PB1 = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int r) override;

private:
    QImage m_pictures[3];
    QByteArray m_sounds[3];
    std::function<void(const QByteArray&)> m_play;
    KQGameRequest::TKQInviteCountdown m_countdown;
};
