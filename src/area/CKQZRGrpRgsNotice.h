#pragma once
// The rules of the notice that the user's group registered him for a group score
// contest: whether it is shown, the countdown caption of its button, and what its
// answer changes in the user's settings.
#include <QString>
#include <QStringList>

class TKQZRGrpRgsNotice
{
public:
    TKQZRGrpRgsNotice() = delete;

    static constexpr int kSeconds = 30;

    // Shown while the reminder setting is on and the user is among the registered.
    static bool shown(bool remindSetting, const QStringList& registered, const QString& ownid);
    // The button's caption with the seconds left.
    static QString closeCaption(int secondsLeft);

    // What the answer changes: nothing unless the dialog ended with OK and one of the
    // choices was taken; the server hears of it only when acceptance changed.
    struct TOutcome
    {
        bool store = false;
        bool remind = true;
        bool accept = true;
        bool tellServer = false;
    };
    static TOutcome outcome(bool ok, bool keepNotice, bool acceptGroupContests, bool acceptedBefore);
};
