#pragma once
#include <QtGlobal>

// What kind of room a frame is; the main window, the links and the beans find rooms by
// it. The numbers are the client's own (the hall list's room type is another set,
// TKQGoRoomInfo::Type).
enum class KQRoomKind : qint32 {
    None = 0,
    TeacherLesson = 1,
    Play = 2,
    LookOn = 3,
    PupilLesson = 4,
    Commentator = 5, // the broadcast room of the commentator
    Audience = 6,    // the broadcast room of the audience
    Relayed = 7,     // a relayed (virtual) game
    RecordReview = 10,
    Contest = 20,
    Video = 38,     // the recorded-lesson player
    CChsVideo = 40, // the Chinese-chess recorded-lesson player
    IChsVideo = 42, // the international-chess recorded-lesson player
    RecordMaker = 39,
    Lottery = 100,
    Reward = 101, // the random-reward room
    NetBoc = 102, // a broadcast shown as a web page
};
