#pragma once
// Posting a board diagram: into a room (after the main window's chat bans) or to the
// hall or the own user group (after the public-message ban). The main window
// implements it; the dialogs that post diagrams are given it.
#include <QtGlobal>

class TKQZerinSmcDgm;

class IKQDiagramSender
{
public:
    virtual ~IKQDiagramSender() = default;
    // Into room rmid (transaction 1403).
    virtual void dts_SdSmcDgm(qint32 rmid, const TKQZerinSmcDgm& sminfo) = 0;
    // To the hall (todest -1) or to the user group todest (transaction 2630).
    virtual void dSnd_HGpSmcDgm(qint32 todest, const TKQZerinSmcDgm& sminfo) = 0;
    // The own user's group number (400 and above is a user group).
    virtual qint32 ownGroupId() const = 0;
};
