#pragma once
// What a run ended by a crash (or kill -9) leaves behind: the temporary files and folders the
// program makes while it writes, some of them whole copies of the tables or the declaration text
// unencrypted. The start-up removes them while it holds the application folder (TravaPasta), so
// that no other copy of the program is using them.
//
// Only the names the program makes itself are touched, matched exactly by their patterns, in
// the folders where it makes them; a user's file of a similar name stays.

namespace jov {

void LimpaTemporarios();

}  // namespace jov
