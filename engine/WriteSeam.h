#pragma once
// A test seam: a function the engine calls just before each write a control makes to a table's
// records (a record appended, a field written, a record flagged deleted). Tests that end a
// process in the middle of a save count the writes with it, to stop the save before each one
// in turn; the program never sets it.

#include <atomic>

namespace velmor::testing {

using BeforeWrite = void (*)();

// Sets the function (nullptr: none) and gives the one it replaces.
BeforeWrite SetBeforeWrite(BeforeWrite hook);

namespace detail {
extern std::atomic<BeforeWrite> beforeWrite;
}

// Called by the control at each write: one load and a branch when no test has set a function.
inline void NoteWrite() {
    if (const BeforeWrite hook = detail::beforeWrite.load(std::memory_order_relaxed)) hook();
}

}  // namespace velmor::testing
