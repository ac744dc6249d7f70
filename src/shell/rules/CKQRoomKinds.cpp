#include "shell/rules/CKQRoomKinds.h"

namespace {
using K = KQRoomKind;
constexpr int Game = TKQRoomKindRow::GameTabImage;
constexpr TKQRoomKindRow kRows[] = {
    {K::None, Game, false, false},     {K::TeacherLesson, Game, true, false}, {K::Play, Game, false, true},
    {K::LookOn, Game, false, true},    {K::PupilLesson, Game, true, false},   {K::Commentator, Game, false, false},
    {K::Audience, Game, false, false}, {K::Relayed, Game, false, false},      {K::RecordReview, Game, false, false},
    {K::Contest, Game, false, false},  {K::Video, Game, true, false},         {K::RecordMaker, Game, false, false},
    {K::CChsVideo, Game, true, false}, {K::IChsVideo, Game, true, false},     {K::Lottery, 8, false, false},
    {K::Reward, 9, false, false},      {K::NetBoc, Game, false, false},
};
} // namespace

std::span<const TKQRoomKindRow> KQRoomKindRows()
{
    return kRows;
}

const TKQRoomKindRow& KQRoomKindRow(KQRoomKind kind)
{
    for (const TKQRoomKindRow& r : kRows)
        if (r.kind == kind)
            return r;
    return kRows[0];
}
