#pragma once
// The password of a locked room (or a protected record). An empty password is refused
// and the dialog stays open.
#include <QDialog>

class QLineEdit;
class QPushButton;

class TDialogIptPwdToRm : public QDialog
{
    Q_OBJECT
public:
    explicit TDialogIptPwdToRm(QWidget* parent = nullptr);
    // Accepts unless the password is empty (then says so and stays open).
    void to_InputOk();

    QLineEdit* Edit_Pwd = nullptr;
    QPushButton* Btn_Ok = nullptr;
    QPushButton* Btn_Cancel = nullptr;
};
