#pragma once
// How the lines a web pane hands its page together are parsed in one go (TKQWebPane::
// appendLine, the bridge's script in controls/web/): each line in an applet element, an
// element that has no look of its own and that the HTML parser treats as a fresh start: an
// element left open, bold type or a link begun in a line ends with its applet, as the line
// parsed on its own ends them. The page checks that every line ended in its own applet (an
// open quote, comment or table leaves fewer side by side) and else takes them one by one.
#include <QString>
#include <QStringList>

namespace KQWebLines {

// Whether the line can share the parse of the others: no applet tag of its own (it would
// close or open a wrapper) and no form tag (the parser's open form spans the whole parse).
bool joinable(const QString& line);
// The lines, each in its applet, as one text.
QString joined(const QStringList& lines);

} // namespace KQWebLines
