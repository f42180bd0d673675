// SortDB and CompactDB: the table is rewritten without its flagged records, in file
// order or in key order, and the new file replaces the old one only once it is whole.

#include <algorithm>
#include <cmath>
#include <optional>

#include "Cp1252.h"
#include "FieldCodec.h"
#include "ProgressDisplay.h"
#include "ReplacementFile.h"
#include "SelectionOrder.h"
#include "SharedTableFile.h"
#include "TableFormat.h"
#include "Velmor.h"

namespace velmor {
namespace {

// The progress count: a single-precision percentage advanced by a fixed step, reported
// to the event and the window as a whole number (halves to even).
class ProgressCount {
  public:
    ProgressCount(double step, const std::function<void(int16_t)>& event, ProgressDisplay* window)
        : step_(step), event_(event), window_(window) {}

    void Step(bool raiseEvent) {
        count_ = static_cast<float>(static_cast<double>(count_) + step_);
        const auto whole = static_cast<int16_t>(std::nearbyint(count_));
        if (raiseEvent && whole != lastReported_) {
            lastReported_ = whole;
            if (event_) event_(whole);
        }
        // Showing an unchanged gauge again would only repaint it.
        if (window_ && whole != lastShown_) {
            lastShown_ = whole;
            window_->SetValue(whole);
        }
    }

  private:
    float count_ = 0;
    double step_;
    int16_t lastReported_ = 0;
    int16_t lastShown_ = -1;
    const std::function<void(int16_t)>& event_;
    ProgressDisplay* window_;
};

// Held by a rewrite: writers of every program wait, and it waits for theirs.
class ExclusiveLock {
  public:
    explicit ExclusiveLock(std::shared_ptr<SharedTableFile> file) : file_(std::move(file)) {
        file_->BeginRewrite();
    }
    ~ExclusiveLock() { file_->EndRewrite(); }
    ExclusiveLock(const ExclusiveLock&) = delete;
    ExclusiveLock& operator=(const ExclusiveLock&) = delete;

  private:
    std::shared_ptr<SharedTableFile> file_;
};

// True when the order keeps every one of the count records where it is.
bool IsEveryRecordInFileOrder(const std::vector<int32_t>& order, int64_t count) {
    if (static_cast<int64_t>(order.size()) != count) return false;
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] != static_cast<int32_t>(i)) return false;
    return true;
}

double StepFor(int64_t records, int passes) {
    if (records == 0) throw VelmorError(err::DivisionByZero);
    return 100.0 / static_cast<double>(records) / passes;
}

}  // namespace

void Velmor::SetProgressBar(const int32_t& Left, const int32_t& Top, const std::string& Text,
                            const int16_t& Visible) {
    ProgressLeft = Left;
    ProgressTop = Top;
    Message = Text;
    ShowProgress = Visible;
}

int16_t Velmor::CompactDB(std::string_view DbName) {
    return Rewrite(DbName, nullptr);
}

int16_t Velmor::SortDB(std::string_view DbName, std::string_view FieldName) {
    const std::string key(FieldName);
    return Rewrite(DbName, &key);
}

int16_t Velmor::Rewrite(std::string_view DbName, const std::string* keyField) {
    std::unique_ptr<ProgressDisplay> window;  // unloaded on every way out
    try {
        if (DBOpen) throw VelmorError(err::FileAlreadyOpen);
        const std::string path(TrimSpaces(DbName));
        // Another control would go on writing into the replaced file: its writes would be lost.
        if (SharedTableFile::IsOpen(path)) throw VelmorError(err::PathFileAccess);
        StartDb(path);
        // Taken before anything is read and let go only once the new table is in place:
        // every record another program wrote before is read, and none is written after.
        std::optional<ExclusiveLock> lock;
        for (;;) {
            lock.emplace(file_);
            if (!file_->Replaced()) break;
            // Replaced while the lock was awaited: the new table is the one to rewrite.
            lock.reset();
            StopDb();
            StartDb(path);
        }
        file_->Refresh();
        const velmor::Fieldtype* key = nullptr;
        if (keyField) {
            key = &Lookup(*keyField);
            const int width = format::FixedWidth(key->Fieldtype_);
            if (width == 0) throw VelmorError(err::InvalidCall, "The sort field holds no value.");
        }
        MoveFirst();
        if (ShowProgress) window = LoadProgressWindow(ProgressLeft, ProgressTop, Message);

        const int64_t count = Count();
        ProgressCount progress(StepFor(count, key ? 2 : 1), ProgressChange, window.get());
        const auto live = [&](int64_t record) { return RecordAt(record)[0] != format::kFlagged; };
        std::vector<int32_t> order;  // the records the new table holds, in its order
        if (!key) {
            for (int64_t r = 0; r < count; ++r) {
                progress.Step(true);
                if (live(r)) order.push_back(static_cast<int32_t>(r));
            }
        } else if (key->Fieldtype_ == format::type::Text) {
            // Ascending by the key text with letter case ignored; equal keys keep file order.
            std::vector<std::pair<std::string, int32_t>> items;
            for (int64_t r = 0; r < count; ++r) {
                progress.Step(true);
                if (live(r))
                    items.emplace_back(
                        cp1252::Upper(ReadText(RecordAt(r) + key->Offset, key->Length)),
                        static_cast<int32_t>(r));
            }
            std::stable_sort(items.begin(), items.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            for (const auto& item : items) order.push_back(item.second);
        } else {
            std::vector<long double> keys;
            for (int64_t r = 0; r < count; ++r) {
                if (window) progress.Step(false);
                if (!live(r)) continue;
                long double k =
                    NumberOf(ReadField(RecordAt(r) + key->Offset, key->Fieldtype_, key->Length));
                if (key->Fieldtype_ == format::type::Date) k = std::trunc(k);  // the day alone
                keys.push_back(k);
                order.push_back(static_cast<int32_t>(r));
            }
            if (window) window->SetMessage("Sorting Values");
            SelectionSortOrder(keys, order);
            if (window) window->SetMessage(Message);
        }

        // A table that would come out byte for byte as it is stays as it is: rewriting it
        // would cost a flush and a rename, and every other program would have to follow.
        const bool whole = file_->Length() == first_ + static_cast<uint64_t>(count) * recordLength_;
        std::optional<ReplacementFile> replacement;
        if (!whole || !IsEveryRecordInFileOrder(order, count)) {
            replacement.emplace(path);
            replacement->Write(file_->Bytes(), first_);
        }
        for (int32_t r : order) {
            if (key && window) progress.Step(false);
            if (replacement) replacement->Write(RecordAt(r), static_cast<size_t>(recordLength_));
        }
        // The flags stay as a walk over the records with MoveNext leaves them and, for a
        // sort, as visiting the kept records in key order with Record then leaves them:
        // closing the table keeps them for the caller to read.
        current_ = count - 1;
        SetMoveFlags();
        if (key && !order.empty()) Record(order.back());
        if (replacement) {
            try {
                replacement->Commit();
            } catch (...) {
                // Only the folder's flush failed: the new table is in place all the same, and
                // every control must follow it.
                if (replacement->Committed()) file_->MarkReplaced();
                throw;
            }
            file_->MarkReplaced();
        }
        lock.reset();
        StopDb();
        return True;
    } catch (...) {
        if (DBOpen) StopDb();
        try {
            throw;
        } catch (const VelmorError& e) {
            // Raised again under the engine's name, with the standard text of its number.
            throw VelmorError(e.Number);
        } catch (const std::bad_alloc&) {
            throw VelmorError(7);
        }
    }
}

}  // namespace velmor
