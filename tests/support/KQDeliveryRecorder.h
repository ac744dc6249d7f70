// A room's delivery that writes each call as one line ("chat(bob,hi)", "phrase(bob,20005)",
// "diagram(7,bob)", "came(bob)", "left(bob)", "notice(<b>x</b>)", "resign()", "leave()",
// "leaveOnClose(1)", "connectionLost()", and when asked "webFont()", "sound(1)"), with a
// prefix naming the room; its answers are its fields.
#pragma once

#include "core/CKQGoUserInfo.h"
#include "core/CKQZerinSmcDgm.h"
#include "roomkit/host/CKQRoomDelivery.h"

#include <QStringList>
#include <functional>
#include <memory>

class TKQDeliveryRecorder : public IKQRoomDelivery
{
public:
    using Sink = std::function<void(const QString&)>;
    explicit TKQDeliveryRecorder(Sink sink, QString prefix = QString()) : m_sink(std::move(sink)), m_prefix(prefix) {}
    explicit TKQDeliveryRecorder(QStringList& out, QString prefix = QString())
        : TKQDeliveryRecorder([&out](const QString& l) { out.append(l); }, std::move(prefix))
    {}

    // The answers; onLeave, when set, is the room's own leave.
    bool ownPlaying = false, playing = false, stays = false, hasLeave = false;
    std::function<void()> onLeave;
    QList<QWidget*> ownWindows;
    // The line the room would show: its chat lines are built by the lines given.
    bool withLines = false;
    // The settings written too ("webFont()", "sound(1)"), which every room is handed as it
    // registers and whenever the user changes them.
    bool withSettings = false;

    void chat(const QString& userid, const QString& msg, const IKQRoomChatLines& lines) override
    {
        add("chat(" + userid + "," + msg + ")" + (withLines ? " " + lines.roomLine(userid, msg, 0) : QString()));
    }
    void chat(const QString& userid, qint32 msgid, const IKQRoomChatLines& lines) override
    {
        add(QStringLiteral("phrase(%1,%2)").arg(userid).arg(msgid) +
            (withLines ? " " + lines.roomLine(userid, msgid, 0) : QString()));
    }
    void diagram(const TKQZerinSmcDgm& dgm) override { add("diagram(" + dgm.sdgm_id + "," + dgm.sdgm_usid + ")"); }
    void userCame(const TKQGoUserInfo& user) override { add("came(" + user.user_id + ")"); }
    void userLeft(const QString& usid) override { add("left(" + usid + ")"); }
    void notice(const QString& html) override { add("notice(" + html + ")"); }
    bool ownGameRunning() const override { return ownPlaying; }
    bool gameRunning() const override { return playing; }
    void resign() override { add("resign()"); }
    bool leaveOnClose(bool force) override
    {
        add(QStringLiteral("leaveOnClose(%1)").arg(force));
        return force || !stays;
    }
    bool leave() override
    {
        add("leave()");
        if (onLeave)
            onLeave();
        return hasLeave || onLeave;
    }
    void resetWebFont() override
    {
        if (withSettings)
            add("webFont()");
    }
    void setSound(bool on) override
    {
        if (withSettings)
            add(QStringLiteral("sound(%1)").arg(on));
    }
    void connectionLost() override { add("connectionLost()"); }
    QList<QWidget*> windows() const override { return ownWindows; }

private:
    void add(const QString& line) { m_sink(m_prefix + line); }

    Sink m_sink;
    QString m_prefix;
};

// A recorder for a window test's room (answers set through the pointer kept).
inline std::unique_ptr<TKQDeliveryRecorder> KQRecorded(QStringList& out, const QString& prefix = QString(),
                                                       TKQDeliveryRecorder** kept = nullptr)
{
    auto d = std::make_unique<TKQDeliveryRecorder>(out, prefix);
    if (kept)
        *kept = d.get();
    return d;
}

// The delivery of a test's room whose deliveries the test does not read.
inline std::unique_ptr<TKQDeliveryRecorder> KQUnread()
{
    return std::make_unique<TKQDeliveryRecorder>([](const QString&) {});
}
