#pragma once
// The version mark of our build: every program, loadable library and pack carries the
// text "KQVERSION=<x.y.z.w>" (KQ_VERSION_STRING of the build) once in its bytes, and
// get_FileVersion reads it back by scanning the file (CKQFileVersion.h).
// A program or library gets the mark by linking an object that includes this header
// (the platform and core libraries do); a pack builder writes the same text as an
// uncompressed item into each pack.

#ifndef KQ_VERSION_STRING
#define KQ_VERSION_STRING "0.0.0.0"
#endif

#define KQ_VERSION_MARK_PREFIX "KQVERSION="

[[gnu::used]] inline constexpr char KQ_VERSION_MARK[] = KQ_VERSION_MARK_PREFIX KQ_VERSION_STRING;
