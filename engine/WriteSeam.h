#pragma once
// A test seam: functions the engine calls just before each write a control makes to a table's
// records (a record appended, a field written, a record flagged deleted), and just before it
// makes a table file. Tests that end a process in the middle of a save count the writes with
// them, to stop the save before each one in turn; the program never sets them.

#include <atomic>

namespace velmor::testing {

using BeforeWrite = void (*)();

// Sets the function (nullptr: none) and gives the one it replaces.
BeforeWrite SetBeforeWrite(BeforeWrite hook);
// The same for the making of a table file (CreateDb).
BeforeWrite SetBeforeCreate(BeforeWrite hook);

namespace detail {
extern std::atomic<BeforeWrite> beforeWrite;
extern std::atomic<BeforeWrite> beforeCreate;

inline void Call(const std::atomic<BeforeWrite>& hook) {
    if (const BeforeWrite h = hook.load(std::memory_order_relaxed)) h();
}
}  // namespace detail

// Called by the control at each write: one load and a branch when no test has set a function.
inline void NoteWrite() {
    detail::Call(detail::beforeWrite);
}
inline void NoteCreate() {
    detail::Call(detail::beforeCreate);
}

}  // namespace velmor::testing
