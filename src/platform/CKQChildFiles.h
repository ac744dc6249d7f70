#pragma once
// What a program started from this one inherits: nothing but the standard streams.

// Marks every open file of this process above standard error close-on-exec, so that a
// program started afterwards (for good, outliving this one) holds none of its files,
// pipes or sockets.
void KQCloseFilesOnExec();
