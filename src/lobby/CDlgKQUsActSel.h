#pragma once
// The account picker: a drop-down list of the remembered accounts of the current
// login kind under the account field, with a delete button on each row.
#include <QFrame>

class QVBoxLayout;
class TUsActSetMng;

class TDlgKQUsActSel : public QFrame
{
    Q_OBJECT
public:
    explicit TDlgKQUsActSel(QWidget* parent = nullptr);
    void set_UsActMng(TUsActSetMng* mng) { m_mng = mng; }
    // Rebuilds the rows from the manager's current set.
    void ini_UsActData();
    bool can_ShowDlg() const { return m_rows > 0; }
    void doset_DftUsName(const QString& name) { m_default = name; }
    // The set the rows were built for.
    QString usact_setid;
    int sel_usidx = -1;
    QString sel_usact;
    bool is_delact = false;

Q_SIGNALS:
    // A row was picked (index in the current set).
    void picked(int index);
    // An account was deleted.
    void deleted();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    TUsActSetMng* m_mng = nullptr;
    QVBoxLayout* m_list = nullptr;
    QString m_default;
    int m_rows = 0;
};
