#pragma once
// Test seams: functions the engine calls at the points where its writes meet those of other
// controls and programs. The program never sets them; when none is set, each costs one load
// and a branch.
//   - before each write a control makes to a table's records (a record appended, a field
//     written, a record flagged deleted), and before it makes a table file: tests that end a
//     process in the middle of a save count the writes with them, to stop the save before each
//     one in turn;
//   - before an append changes the end of a table's file (its appending write, or the cut of
//     a partial record left there): tests hold the appending program there while another
//     program appends;
//   - before a sort or compact waits for the writers of every program to leave the table:
//     tests learn that the rewrite has reached its wait.

#include <atomic>

namespace velmor::testing {

using BeforeWrite = void (*)();

// Each sets its function (nullptr: none) and gives the one it replaces.
BeforeWrite SetBeforeWrite(BeforeWrite hook);
BeforeWrite SetBeforeCreate(BeforeWrite hook);  // the making of a table file (CreateDb)
BeforeWrite SetBeforeEndChange(BeforeWrite hook);
BeforeWrite SetBeforeRewriteWait(BeforeWrite hook);

namespace detail {
extern std::atomic<BeforeWrite> beforeWrite;
extern std::atomic<BeforeWrite> beforeCreate;
extern std::atomic<BeforeWrite> beforeEndChange;
extern std::atomic<BeforeWrite> beforeRewriteWait;

inline void Call(const std::atomic<BeforeWrite>& seam) {
    if (const BeforeWrite hook = seam.load(std::memory_order_relaxed)) hook();
}
}  // namespace detail

inline void NoteWrite() {
    detail::Call(detail::beforeWrite);
}
inline void NoteCreate() {
    detail::Call(detail::beforeCreate);
}
inline void NoteEndChange() {
    detail::Call(detail::beforeEndChange);
}
inline void NoteRewriteWait() {
    detail::Call(detail::beforeRewriteWait);
}

}  // namespace velmor::testing
