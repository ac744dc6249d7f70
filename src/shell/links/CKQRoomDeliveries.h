#pragma once
// How each room kind answers what the main window hands to its rooms
// (roomkit/host/CKQRoomDelivery.h): one delivery per room family, forwarding to the
// room's own operations. The link that opens a room makes its delivery with
// KQRoomDelivery(room) and registers both (TKQRoomRegistry); the room's static type
// chooses the family, so a kind of room without one does not build.
#include "roomkit/host/CKQRoomDelivery.h"

#include <memory>

class TFmGOZRCntGmRm;
class TFmNetBoc;
class TFMGOQPPc;
class TFramePlayGoRoom;
class TFrameRecordLookOn;
class TFrameSGFMaker;
class TFrameSchoolRoom;
class TFrameStudyLookOn;
class TFrameVitrualGMRoom;
class TKQChessBocRoom;
class TKQChessLessonPlayer;
class TKQChessLessonRoom;
class TKQChessPlayRoom;
class TKQChessReviewRoom;
class TKQChessVRGmRoom;
class TKQCntGmRoom;
class TKQGoBocRoomBase;
class TKQGoFrameInterface;
class TKQPrizeRoomBase;

using TKQRoomDeliveryPtr = std::unique_ptr<IKQRoomDelivery>;

// ---- Go ----
TKQRoomDeliveryPtr KQRoomDelivery(TFramePlayGoRoom& room); // play and watch rooms
TKQRoomDeliveryPtr KQRoomDelivery(TFmGOZRCntGmRm& room);
TKQRoomDeliveryPtr KQRoomDelivery(TFrameSchoolRoom& room);   // the teacher's lesson
TKQRoomDeliveryPtr KQRoomDelivery(TFrameStudyLookOn& room);  // a pupil's lesson
TKQRoomDeliveryPtr KQRoomDelivery(TFrameRecordLookOn& room); // the recorded-lesson player
TKQRoomDeliveryPtr KQRoomDelivery(TFrameSGFMaker& room);
TKQRoomDeliveryPtr KQRoomDelivery(TFMGOQPPc& room);
TKQRoomDeliveryPtr KQRoomDelivery(TKQGoBocRoomBase& room); // commentator and audience
TKQRoomDeliveryPtr KQRoomDelivery(TFmNetBoc& room);
TKQRoomDeliveryPtr KQRoomDelivery(TFrameVitrualGMRoom& room);
TKQRoomDeliveryPtr KQRoomDelivery(TKQPrizeRoomBase& room); // lottery and reward rooms

// ---- both chess games ----
TKQRoomDeliveryPtr KQRoomDelivery(TKQChessPlayRoom& room); // play and watch rooms
TKQRoomDeliveryPtr KQRoomDelivery(TKQCntGmRoom& room);     // on a tab or full screen
TKQRoomDeliveryPtr KQRoomDelivery(TKQChessLessonRoom& room);
TKQRoomDeliveryPtr KQRoomDelivery(TKQChessLessonPlayer& room);
TKQRoomDeliveryPtr KQRoomDelivery(TKQChessBocRoom& room);
TKQRoomDeliveryPtr KQRoomDelivery(TKQChessVRGmRoom& room);
TKQRoomDeliveryPtr KQRoomDelivery(TKQChessReviewRoom& room);

// The delivery of a room the Go beans made, chosen by its kind (the broadcast, prize and
// relayed rooms reach their links as frames); none for a frame of another family.
TKQRoomDeliveryPtr KQGoBeanRoomDelivery(TKQGoFrameInterface& frame);
