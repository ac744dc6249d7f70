#pragma once
// A custom-contest list keeps its name (column 5), stage (6) and information (7) columns
// fitted to its width whenever it is resized: the contest area's wide list by the wide
// rule, the hall's narrow one by the narrow rule.
class QTreeView;

void KQFollowCsmListWidth(QTreeView* view, bool wide);
