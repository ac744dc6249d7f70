/*
 * Plays the server side of an update on top of the fake game server, whose frameReceived signal
 * drives onFrame once per recorded frame. An update request starts a round and gets the list, or
 * the refusal text alone; file requests are then answered one by one from the same list, with the
 * scripted faults applied on the way. Replies queued on wire() go out ahead of these answers.
 */
#include "CKQFakeUpdateServer.h"

#include "kqserver/CKQLocalUpdateService.h"
#include "kqserver/CKQLocalWire.h"

TKQFakeUpdateServer::TKQFakeUpdateServer(QObject* parent) : QObject(parent)
{
    connect(&m_server, &TKQFakeGameServer::frameReceived, this, &TKQFakeUpdateServer::onFrame);
}

QByteArray TKQFakeUpdateServer::compress(const QByteArray& bytes)
{
    return KQWire::compress(bytes);
}

QByteArray TKQFakeUpdateServer::fileFrame(const QString& name, const QByteArray& content)
{
    return TKQLocalUpdateService::fileFrame(name, content);
}

void TKQFakeUpdateServer::onFrame()
{
    // The signal comes right after the message is recorded, so the last one is the frame to
    // answer.
    const TKQGONETSERMessage& msg = *m_server.received().back();
    if (!msg.isDecoded() || msg.get_Type() != 0)
        return;
    const qint32 op = msg.get_Head_Operation();
    if (op == 100) {
        ++updateRequests;
        // The count starts anew with each update request, not with each connection, so
        // closeAfterFiles applies to one round.
        m_sentFiles = 0;
        // A body that is no integer is left out of languageLevels, but the request is still
        // answered.
        if (auto* level = dynamic_cast<const TKQGONETSERIntegerObject*>(msg.MSG_Body.get()))
            languageLevels << level->get_Value();
        if (!notWorkingText.isEmpty()) {
            m_server.sendBytes(
                TKQFakeGameServer::frame(1, 500, std::make_unique<TKQGONETSERStringObject>(notWorkingText)));
            return;
        }
        auto list = std::make_unique<TKQGONETSERSequenceObject>();
        for (const TFile& f : std::as_const(files)) {
            auto entry = std::make_unique<TKQGONETSERSequenceObject>();
            entry->append(std::make_unique<TKQGONETSERStringObject>(f.name));
            entry->append(std::make_unique<TKQGONETSERStringObject>(f.version));
            list->append(std::move(entry));
        }
        m_server.sendBytes(TKQFakeGameServer::frame(1, 200, std::move(list)));
        for (const QByteArray& frame : std::as_const(framesAfterList))
            m_server.sendBytes(frame);
        for (const auto& [name, content] : std::as_const(unaskedFiles))
            m_server.sendBytes(fileFrame(name, compress(content)));
        return;
    }
    if (op != 300)
        return;
    auto* body = dynamic_cast<const TKQGONETSERSequenceObject*>(msg.MSG_Body.get());
    if (!body || body->the_value.size() < 2)
        return;
    auto* name = dynamic_cast<const TKQGONETSERStringObject*>(body->the_value[0].get());
    auto* level = dynamic_cast<const TKQGONETSERIntegerObject*>(body->the_value[1].get());
    if (!name || !level)
        return;
    requestedNames << name->get_Value();
    languageLevels << level->get_Value();
    // Tested before sending as well as after, so that 0 closes at the first file request without
    // any file sent; with 2, the close comes right after the second file.
    if (closeAfterFiles >= 0 && m_sentFiles >= closeAfterFiles) {
        m_server.closeClient();
        return;
    }
    // The first entry with the name wins, and a name not in the list gets no answer.
    for (const TFile& f : std::as_const(files)) {
        if (f.name != name->get_Value())
            continue;
        // Only the content is spoilt; it is put in a frame like any other file, so the trouble
        // shows when the client unpacks it.
        const QByteArray content =
            damagedNames.contains(f.name) ? QByteArray("not a zlib stream") : compress(f.published);
        const QByteArray frame = fileFrame(f.name, content);
        if (f.name == cutName) {
            // Half is rounded down: of a 101-byte frame, 50 bytes go out. A cut file is not
            // counted in m_sentFiles.
            m_server.sendBytes(frame.left(frame.size() / 2));
            m_server.closeClient();
            return;
        }
        if (pieceSize > 0)
            m_server.sendInPieces(frame, pieceSize);
        else
            m_server.sendBytes(frame);
        ++m_sentFiles;
        if (closeAfterFiles >= 0 && m_sentFiles >= closeAfterFiles)
            m_server.closeClient();
        return;
    }
}
