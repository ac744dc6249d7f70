#pragma once
// The updater's transactions: the update request (6002) and the file request (6003)
// going out; the file list (200), one file (400) and "server not working" (500) coming in.
#include "protocol/CKQGONETTransActionBean.h"

#include <QStringList>

// Operation codes of the update exchange.
namespace KQUpgOp {
constexpr qint32 Request = 100;
constexpr qint32 FileList = 200;
constexpr qint32 RequestFile = 300;
constexpr qint32 FileDown = 400;
constexpr qint32 ServerNotWorking = 500;
} // namespace KQUpgOp

// Transaction ids of the two requests.
constexpr qint32 KQTRS_UPG_REQUEST = 6002;
constexpr qint32 KQTRS_UPG_REQUESTFILE = 6003;

// What the received messages are handed to (the updater's window).
class TKQUpGradeReceiver
{
public:
    virtual ~TKQUpGradeReceiver() = default;
    // The server's list of current files; false when the handling failed.
    virtual bool set_LastFileList(const QStringList& names, const QStringList& versions) = 0;
    // One file, zlib-compressed; false when it was refused or could not be written.
    virtual bool set_ReplaceFile(const QString& name, const QByteArray& content) = 0;
    // The server does not work now; text is for the user.
    virtual void to_RecServNotWork(const QString& text) = 0;
};

class TKQGONTAct_UpgReq : public TKQGONETTransActionBean
{
public:
    explicit TKQGONTAct_UpgReq(TKQNetMsgSender& net) : m_net(net) {}
    qint32 do_ReceiveTrs(const TKQGONETSERMessage&) override { return KQ_TRS_HANDLED; }
    // [language level]
    TKQSendResult do_SendTrs(const QStringList& parameters) override;

private:
    TKQNetMsgSender& m_net;
};

class TKQGONTAct_UpgReqFile : public TKQGONETTransActionBean
{
public:
    explicit TKQGONTAct_UpgReqFile(TKQNetMsgSender& net) : m_net(net) {}
    qint32 do_ReceiveTrs(const TKQGONETSERMessage&) override { return KQ_TRS_HANDLED; }
    // [file name, language level]
    TKQSendResult do_SendTrs(const QStringList& parameters) override;

private:
    TKQNetMsgSender& m_net;
};

// Base of the three received actions.
class TKQGONTAct_UpgReceived : public TKQGONETTransActionBean
{
public:
    explicit TKQGONTAct_UpgReceived(TKQUpGradeReceiver& rec) : m_rec(rec) {}
    TKQSendResult do_SendTrs(const QStringList&) override { return TKQSendResult::NotSent; }

protected:
    TKQUpGradeReceiver& m_rec;
};

class TKQGONTAct_UpgFileList : public TKQGONTAct_UpgReceived
{
public:
    using TKQGONTAct_UpgReceived::TKQGONTAct_UpgReceived;
    qint32 do_ReceiveTrs(const TKQGONETSERMessage& msg) override;
};

class TKQGONTAct_UpgFileDown : public TKQGONTAct_UpgReceived
{
public:
    using TKQGONTAct_UpgReceived::TKQGONTAct_UpgReceived;
    qint32 do_ReceiveTrs(const TKQGONETSERMessage& msg) override;
};

class TKQGONTAct_SrvNotWork : public TKQGONTAct_UpgReceived
{
public:
    using TKQGONTAct_UpgReceived::TKQGONTAct_UpgReceived;
    qint32 do_ReceiveTrs(const TKQGONETSERMessage& msg) override;
};

class TKQGONETTransUpGradeRoot
{
public:
    // Runs the action of a received message: type 1 with operation 200, 400 or 500;
    // every other message is ignored (0). 1001 when the body is unreadable or its
    // handling failed.
    static qint32 do_ReceiveTrs(const TKQGONETSERMessage& msg, TKQUpGradeReceiver& rec);
    // Sends request 6002 or 6003; other ids send nothing.
    static TKQSendResult do_SendTrs(qint32 trsId, const QStringList& parameters, TKQNetMsgSender& net);
};
