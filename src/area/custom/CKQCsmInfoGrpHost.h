#pragma once
// What the information dialogs of group two-side, group relay and multi-round contests
// ask of the main window beyond IKQCsmInfoHost: ending a contest normally, the subsidy
// and limit requests, money backing a named champion, the group names of the limit
// dialog, the rooms where a contest's games are in use, and the computer's identifier
// that a contest counted for subsidy needs before a registration.
#include <QList>
#include <QString>

class QWidget;

class IKQCsmInfoGrpHost
{
public:
    virtual ~IKQCsmInfoGrpHost() = default;
    virtual void info_EndNormally(const QString& cntid) = 0;
    // Count for subsidy (1), pay it (2), or the limit change of the limit dialog.
    virtual void info_Validate(const QString& cntid, qint32 mark, const QList<qint32>& gpids) = 0;
    virtual void info_InjectChampion(const QString& cntid, qint64 amount, const QString& champion) = 0;
    // A group's name from the main window's group list; empty when unknown.
    virtual QString info_GroupName(qint32 gpid) const = 0;
    // The room numbers, as one text, where a game of the contest is being prepared or
    // played; empty when none.
    virtual QString info_GamingRooms(const QString& cntid) const = 0;
    // The computer's identifier: 0 known, 1 with a message to show, 2 with a question
    // whether to register the computer now.
    virtual int info_MachineId(QString& message) = 0;
    // Starts the registration program beside the client: false when there is none or it
    // did not start. The refusal is remembered so that the question is not repeated.
    virtual bool info_StartIdProgram(QWidget* owner) = 0;
    virtual void info_RefuseIdProgram() = 0;
};
