#pragma once
// The paging trigger of the server record lists: a list that is scrolled (scroll bar,
// wheel or the down key) so that its last row is in view calls atEnd.
#include <functional>

class QTreeWidget;

namespace KQRecordListScroll {
void onScrolledToEnd(QTreeWidget* list, std::function<void()> atEnd);
} // namespace KQRecordListScroll
