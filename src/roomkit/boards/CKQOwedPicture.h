#pragma once
// What a board's kept picture is owed. A board keeps a finished picture (its empty board
// with what stands on it) and shows that picture on every paint. A full redraw does not
// draw it: it records what the picture is to show, the empty board and what the board
// puts over it (its Owed: pieces, stones, shadows), and the first paint puts the empty
// board and the owed straight on the screen, one copy where drawing the picture and then
// showing it takes two. The picture is drawn (settled) when it is next drawn on or shown
// again. A full redraw of what the picture shows (or is owed) already draws nothing.
//
// What the picture shows is told by a key the board makes (the settings it draws with and
// what stands on every point; KQShownKey adds a number to one); an empty key is not known,
// and no full redraw finds it.
//
// The board draws: settle hands it the owed for its kept picture (the empty board with the
// owed over it), putStraight the owed a paint puts on the screen over the empty board.
#include <QByteArray>
#include <QtGlobal>
#include <optional>
#include <utility>

// k appended to a key of what a picture shows.
inline void KQShownKey(QByteArray& key, qint64 k)
{
    key.append(reinterpret_cast<const char*>(&k), sizeof k);
}

template <class Owed>
class TKQOwedPicture
{
public:
    // Whether the picture shows (or is owed) wanted already: a full redraw of it draws
    // nothing, and an empty board waiting to be owed is owed no longer.
    bool shows(const QByteArray& wanted)
    {
        if (wanted.isEmpty() || wanted != m_shown)
            return false;
        m_waiting.reset();
        return true;
    }
    // A full redraw: the picture is owed the empty board with owed over it, and shows wanted
    // once settled.
    void owe(QByteArray wanted, Owed owed)
    {
        m_owed = std::move(owed);
        m_onScreen = false;
        m_shown = std::move(wanted);
        m_waiting.reset();
    }
    // The empty board for the picture: shown as bare (empty when it has no key), with
    // bareOwed over it. While the picture shows another full redraw, the debt waits: a full
    // redraw of what it shows that comes first finds it there, and anything else owes the
    // empty board first; when it shows nothing known, the empty board is owed as a full
    // redraw's.
    void oweEmpty(QByteArray bare, Owed bareOwed)
    {
        if (!bare.isEmpty() && bare == m_shown)
            return;
        if (m_shown.isEmpty())
            owe(std::move(bare), std::move(bareOwed));
        else
            m_waiting.emplace(std::move(bare), std::move(bareOwed));
    }
    // What the picture shows is not known any more (it is drawn on otherwise once settled,
    // or what it is drawn from changed): the next full redraw is drawn in full. What it is
    // owed stays owed.
    void forgetShown() { m_shown.clear(); }
    // The same, and the picture is owed nothing (it is drawn again whole).
    void forget()
    {
        m_shown.clear();
        m_owed.reset();
        m_waiting.reset();
    }

    // The picture made what it is owed: draw(owed) draws the empty board with owed over it
    // into the picture (not called when it is owed nothing).
    template <class Draw>
    void settle(Draw&& draw)
    {
        if (m_waiting) {
            m_shown = std::move(m_waiting->first);
            m_owed = std::move(m_waiting->second);
            m_waiting.reset();
        }
        if (!m_owed)
            return;
        draw(std::as_const(*m_owed));
        m_owed.reset();
    }
    // For a paint: the owed it puts straight on the screen over the empty board (the first
    // paint after a full redraw, where allow(owed) says the board can show it so), which
    // then counts as shown; null when the paint shows the settled picture.
    template <class Allow>
    const Owed* putStraight(Allow&& allow)
    {
        if (!m_owed || m_onScreen || m_waiting || !allow(std::as_const(*m_owed)))
            return nullptr;
        m_onScreen = true;
        return &*m_owed;
    }
    const Owed* putStraight()
    {
        return putStraight([](const Owed&) { return true; });
    }

private:
    QByteArray m_shown;
    std::optional<Owed> m_owed;
    bool m_onScreen = false; // a paint has put the owed on the screen
    std::optional<std::pair<QByteArray, Owed>> m_waiting;
};
