#pragma once
// How the lines a web pane hands its page together are parsed in one go (TKQWebPane::
// appendLine, the bridge's script in controls/web/): each line in an applet element, an
// element that has no look of its own and that the HTML parser treats as a fresh start: an
// element left open, bold type or a link begun in a line ends with its applet, as the line
// parsed on its own ends them. The page checks that every line ended in its own applet (an
// open quote, comment or table leaves fewer side by side) and else takes them one by one.
// Lines that stand alone (shape) need no wrapper: they go as they are, with the nodes of each,
// which the page checks.
#include <QString>
#include <QStringList>

namespace KQWebLines {

// Whether the line can share the parse of the others: no applet tag of its own (it would
// close or open a wrapper) and no form tag (the parser's open form spans the whole parse).
bool joinable(const QString& line);
// The lines, each in its applet, as one text.
QString joined(const QStringList& lines);

// What the page makes of a line parsed on its own, as far as lines parsed together without
// a wrapper need to know it: whether the line stands alone (plain markup only: text and
// character references, the inline elements, div, br and img, every element it opens closed
// again in order, no tag cut off at its end), so that it parses the same next to others;
// the nodes it adds at the top; whether its first and last of them are text (text next to
// text runs on into one node).
struct TShape
{
    bool standsAlone = false;
    int nodes = 0;
    bool startsWithText = false;
    bool endsWithText = false;
};
TShape shape(const QString& line);

} // namespace KQWebLines
