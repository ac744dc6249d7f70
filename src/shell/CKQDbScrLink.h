#pragma once
// The main window's side of the general bean's double-score family: the bean sends
// through the window's dispatcher, its replies reach the contest area (when the area's
// frame takes them) and the refusal of a double-score game reaches the contest rooms.
#include "beans/CKQGnrlDbScrBean.h"

class TZRMForm;

class TKQDbScrLink : public TKQTrsSendPort
{
public:
    explicit TKQDbScrLink(TZRMForm& form);

    TKQGnrlDbScrBean* bean() { return &m_bean; }
    // The contest area drops the user's double-score game that ended without a result.
    void area_DropGame(const QString& cntid, const QString& gmid);

    // ---- TKQTrsSendPort: the window's dispatcher, which exists once the window is built ----
    void do_SendTrs(KQTrs trsID, const QStringList& parmeters) override;

private:
    TZRMForm& m_form;
    TKQGnrlDbScrBean m_bean;
};
