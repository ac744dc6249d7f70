#pragma once
// Where the lesson rooms of every game show a chat line or a posted diagram: what the
// lesson's teacher writes goes to the teacher's pane above the chat, everyone else's to
// the chat pane.
#include <QString>

namespace KQLessonChat {

// Whether sender's line goes to the teacher's pane; teacher is the lesson's teacher (the
// own id in the teacher's room), empty while the room has none.
inline bool toTeacherPane(const QString& sender, const QString& teacher)
{
    return !teacher.isEmpty() && sender == teacher;
}

} // namespace KQLessonChat
