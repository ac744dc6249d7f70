#pragma once
// The user search: a nickname, or for a contest manager also a user id, goes to the
// server as a request for that user's information; the answer opens the user
// information dialog.
#include "controls/CSPanelSkinForm.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TDlgToSrchUser : public TSPanelSkinForm
{
    Q_OBJECT
public:
    // search asks for the user's information by the text (byid: as a user id, else as
    // a nickname); false when the request did not go out.
    using TSearch = std::function<bool(const QString& text, bool byid)>;
    // contestMng: the own user is a contest manager (only he may search by id).
    TDlgToSrchUser(TSearch search, bool contestMng, QWidget* parent = nullptr);

    // Searches for the trimmed text; an empty one shows the note and sends nothing.
    void Btn_ToSrChClick();

    QLineEdit* Edit_SData = nullptr;
    QPushButton* Btn_ToSrCh = nullptr;
    QPushButton* Btn_Close = nullptr;
    QRadioButton *RdBtn_UsNick = nullptr, *RdBtn_UsId = nullptr;

private:
    TSearch m_search;
};
