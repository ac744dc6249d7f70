// Texts put together for the screen read with single blanks.
#include "core/CKQTextJoin.h"

#include <gtest/gtest.h>

// Runs the KQJoin helpers over one table in which each row holds a finished text and the one
// expected. Parts lose the blanks at their ends, meet with one blank, and vanish if nothing is
// left of them.
TEST(TextJoin, PartsMeetWithOneBlank)
{
    struct Case
    {
        const char* name;
        QString joined, expected;
    };
    // about() picks its separator from the notice: one that starts with a blank goes on from the
    // name ("bob accepted the draw."), any other follows a colon ("bob: Offer draw"). With no
    // name, the notice stands alone.
    const Case cases[] = {
        {"words with blanks at their ends", KQJoin::words({"bob ", " Offer draw"}), "bob Offer draw"},
        {"a sentence that starts with a blank", KQJoin::words({"alice", " accepted the draw."}),
         "alice accepted the draw."},
        {"an empty part leaves no blank", KQJoin::words({"Black wins", "", "8", "stones"}), "Black wins 8 stones"},
        {"nothing at all", KQJoin::words({"", " "}), ""},
        {"an aside", KQJoin::aside("Rematch", " 8 Chess "), "Rematch (8 Chess)"},
        {"an aside of a text with a blank at its end", KQJoin::aside("Black wins ", "alice"), "Black wins (alice)"},
        {"no aside", KQJoin::aside("Rematch", " "), "Rematch"},
        {"a notice about a user", KQJoin::about("alice", "The invitation was accepted."),
         "alice: The invitation was accepted."},
        {"a notice that goes on from the name", KQJoin::about("bob", "  accepted the draw."), "bob accepted the draw."},
        {"a caption about a user", KQJoin::about("bob", "Offer draw"), "bob: Offer draw"},
        {"a notice about nobody", KQJoin::about("", " The invitation was accepted."), "The invitation was accepted."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.joined, c.expected) << c.name;
}
