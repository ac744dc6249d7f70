#pragma once
// Texts put together for the screen from words of the language file, names and numbers:
// one blank wherever two parts meet, however the parts begin or end, and none where a
// part is missing.
#include <QString>

#include <initializer_list>

namespace KQJoin {

// The parts with single blanks between them: each part trimmed, empty parts left out
// ("bob", " accepted the draw." -> "bob accepted the draw.").
QString words(std::initializer_list<QString> parts);

// "text (inside)": the inside in brackets after one blank, without blanks inside them;
// text alone when inside is empty.
QString aside(const QString& text, const QString& inside);

// A notice about someone: a text that begins with a small letter goes on from the name
// ("bob accepted the draw."), any other stands after a colon ("bob: Offer draw",
// "alice: The invitation was accepted."); the text alone when who is empty.
QString about(const QString& who, const QString& text);

// A refusal the user reads: the caption, then the reason on a line of its own; the caption
// alone when there is no reason.
QString refusal(const QString& caption, const QString& reason);

} // namespace KQJoin
