// Opening a table, moving over its records, and reading and writing fields.
//
// The cursor is a record number. Records appended by another control of the process are
// seen at once (the controls share the file's length); the file system is asked for the
// length only when the cursor reaches the end the process knows, so records another
// program appended are seen when a walk gets there, and a walk costs no system call per
// record. Only whole records count: a partial record at the end of a file is neither
// visited nor counted, and the next append overwrites it.
//
// A table another program rewrote is followed at the next move (SharedTableFile tells
// it cheaply), so the fields read between two moves all come from one version of the
// table. A write takes the writers' lock and keeps it until the cursor leaves the record:
// a rewrite never comes between an append and the writes that fill the new record. Only
// appends in quick succession keep it from one record to the next.

#include <algorithm>
#include <utility>

#include "Cp1252.h"
#include "FieldCodec.h"
#include "SharedTableFile.h"
#include "TableFormat.h"
#include "TableLayout.h"
#include "Velmor.h"
#include "WriteSeam.h"

namespace velmor {
namespace {

// How long a control keeps the writers' lock over its next appends. Taking it costs a few
// system calls, too many for every record of a bulk append; holding it longer would keep
// a rewrite by another program waiting.
constexpr auto kLongestHold = std::chrono::milliseconds(5);

[[noreturn]] void NoCurrentRecord() {
    throw VelmorError(err::InputPastEnd, "No current record.");
}

}  // namespace

Velmor::Velmor() = default;

Velmor::~Velmor() {
    EndWrite();
}

void Velmor::RequireOpen() const {
    if (!DBOpen || !file_) throw VelmorError(err::BadFileName);
}

// Every move starts here: the record left is no longer written, and a table rewritten
// by another program is followed. True when the cursor now stands in the new table.
bool Velmor::LeaveRecord() {
    RequireOpen();
    recordVoid_ = false;
    EndWrite();
    return file_->MayBeReplaced() && file_->Replaced() && Follow();
}

bool Velmor::HeldLong() const {
    return std::chrono::steady_clock::now() - writeSince_ > kLongestHold;
}

// Opens the table that now lies at the path. A path that names no file, or a table of
// other fields, is not followed: the cursor stays on the file it has.
bool Velmor::Follow() {
    std::shared_ptr<SharedTableFile> now;
    try {
        now = SharedTableFile::Open(file_->Path());
    } catch (const VelmorError&) {
        file_->Keep();
        return false;
    }
    const unsigned char* was = file_->Bytes();
    // The reserved integer is left out: a rewrite marks the file it replaced there.
    constexpr size_t kReserved = 4;
    if (now->Length() < first_ ||
        !std::equal(was + kReserved, was + first_, now->Bytes() + kReserved)) {
        file_->Keep();
        return false;
    }
    // The same header bytes: the same layout.
    SharedTableFile::Release(std::exchange(file_, std::move(now)));
    current_ = std::min(current_, std::max<int64_t>(Count() - 1, 0));
    return true;
}

// A move made across a rewrite: to the record number, clamped to the new table.
void Velmor::LandOn(int64_t record) {
    current_ = std::clamp<int64_t>(record, 0, std::max<int64_t>(Count() - 1, 0));
    SetMoveFlags();
}

void Velmor::BeginWrite(bool onCurrentRecord) {
    while (!writing_) {
        file_->BeginWrite();
        writing_ = true;
        writeSince_ = std::chrono::steady_clock::now();
        if (!file_->Replaced()) return;
        EndWrite();
        if (!Follow()) {
            file_->BeginWrite();  // the file it has is the one written, as before
            writing_ = true;
            return;
        }
        // Its record number names another record in the new table: until the cursor
        // moves there is no current record.
        recordVoid_ = onCurrentRecord;
        if (onCurrentRecord)
            throw VelmorError(err::InputPastEnd,
                              "No current record: the table was rewritten by another program.");
    }
}

void Velmor::EndWrite() {
    if (!writing_) return;
    writing_ = false;
    file_->EndWrite();
}

int64_t Velmor::Count() const {
    const uint64_t length = file_->Length();
    return length <= first_ ? 0 : static_cast<int64_t>((length - first_) / recordLength_);
}

bool Velmor::RecordExists(int64_t index) const {
    if (index < 0) return false;
    const uint64_t end = first_ + static_cast<uint64_t>(index + 1) * recordLength_;
    if (end <= file_->Length()) return true;
    file_->Refresh();  // past the end known: another program may have appended since
    return end <= file_->Length();
}

bool Velmor::HasCurrent() const {
    return !recordVoid_ && RecordExists(current_);
}

const unsigned char* Velmor::RecordAt(int64_t index) const {
    return file_->Bytes() + first_ + static_cast<uint64_t>(index) * recordLength_;
}

void Velmor::ReadStatus() {
    Deleted = Bool16(HasCurrent() && RecordAt(current_)[0] == format::kFlagged);
}

void Velmor::SetMoveFlags() {
    BOF = Bool16(current_ == 0);
    EOF_ = Bool16(!RecordExists(current_ + 1));
    ReadStatus();
}

Variant Velmor::StartDb(std::string_view DbName) {
    if (DBOpen) throw VelmorError(err::FileAlreadyOpen);
    databaseName_ = std::string(TrimSpaces(DbName));
    ClearFields();
    recordLength_ = 0;
    auto file = SharedTableFile::Open(databaseName_);
    layout_ = TableLayout::Of(file->Bytes(), file->Length());
    recordLength_ = layout_->recordLength;
    first_ = layout_->first;
    file_ = std::move(file);
    current_ = 0;
    recordVoid_ = false;
    DBOpen = True;
    BOF = True;
    EOF_ = Bool16(!RecordExists(1));
    return true;
}

void Velmor::StopDb() {
    RequireOpen();
    EndWrite();
    SharedTableFile::Release(std::move(file_));
    DBOpen = False;
    databaseName_.clear();
    ClearFields();
}

void Velmor::MoveFirst() {
    LeaveRecord();
    current_ = 0;
    SetMoveFlags();
}

void Velmor::MoveLast() {
    LeaveRecord();
    file_->Refresh();
    // On an empty table there is no last record: the cursor stays past the header.
    current_ = std::max<int64_t>(Count() - 1, 0);
    SetMoveFlags();
    EOF_ = True;
}

void Velmor::MoveNext() {
    if (LeaveRecord()) return LandOn(current_ + 1);
    if (!RecordExists(current_ + 1))
        throw VelmorError(err::MovePastEof, "Attempted to move past eof.");
    ++current_;
    SetMoveFlags();
}

void Velmor::MovePrevious() {
    if (LeaveRecord()) return LandOn(current_ - 1);
    if (current_ - 1 < 0) throw VelmorError(err::InputPastEnd);
    --current_;
    SetMoveFlags();
}

int32_t Velmor::Record() const {
    RequireOpen();
    return static_cast<int32_t>(current_);
}

void Velmor::Record(int32_t recordNumber) {
    LeaveRecord();
    if (!RecordExists(recordNumber)) return;
    current_ = recordNumber;
    BOF = Bool16(recordNumber == 0);
    EOF_ = False;
}

int32_t Velmor::RecordCount() const {
    RequireOpen();
    RecordExists(current_ + 1);  // asks the file system when the cursor is at the end known
    return static_cast<int32_t>(Count());
}

// Here rather than with the field list: every field read looks its name up, and the
// compiler can then make the two one.
const velmor::Fieldtype* Velmor::FindField(std::string_view name) const {
    // An open table's names are indexed; a table being defined has a few names so far.
    if (layout_ && DBOpen) {
        const FieldIndex& names = layout_->names;
        const auto& fields = layout_->fields;
        const size_t n = std::min(fields.size(), names.Size());
        // A walk reads the same fields in the same order on every record: the one after
        // the last found is tried before the index.
        size_t i = lookupHint_;
        if (i >= n || !names.Spells(i, name)) {
            const int found = names.Find(name);
            if (found < 0 || static_cast<size_t>(found) >= n) return nullptr;
            i = static_cast<size_t>(found);
        }
        lookupHint_ = i + 1 < n ? i + 1 : 0;
        return &fields[i];
    }
    const size_t n = fields_.size();
    for (size_t k = 0; k < n; ++k) {
        const size_t i = (lookupHint_ + k) % n;
        if (cp1252::UpperEquals(name, fieldKeys_[i])) {
            lookupHint_ = i + 1 < n ? i + 1 : 0;
            return &fields_[i];
        }
    }
    return nullptr;
}

const velmor::Fieldtype& Velmor::FieldOfCurrent(std::string_view Name) const {
    RequireOpen();
    const std::string_view name = TrimSpaces(Name);
    const velmor::Fieldtype* f = FindField(name);
    if (!f) throw VelmorError(err::InvalidFieldName, "FieldName is invalid.");
    if (!HasCurrent()) NoCurrentRecord();
    return *f;
}

Variant Velmor::Field(std::string_view Name) const {
    const velmor::Fieldtype& f = FieldOfCurrent(Name);
    return ReadField(RecordAt(current_) + f.Offset, f.Fieldtype_, f.Length);
}

std::string_view Velmor::FieldView(std::string_view Name) const {
    const velmor::Fieldtype& f = FieldOfCurrent(Name);
    if (f.Fieldtype_ != format::type::Text) throw VelmorError(err::TypeMismatch);
    return ReadText(RecordAt(current_) + f.Offset, f.Length);
}

void Velmor::Field(std::string_view Name, const Variant& value) {
    const velmor::Fieldtype& f = FieldOfCurrent(Name);
    testing::NoteWrite();
    BeginWrite(true);
    StoreField(
        file_->MutableBytes() + first_ + static_cast<uint64_t>(current_) * recordLength_ + f.Offset,
        f.Fieldtype_, f.Length, value);
}

void Velmor::AddNew() {
    RequireOpen();
    testing::NoteWrite();
    if (writing_ && HeldLong()) EndWrite();  // a rewrite waiting may go first
    BeginWrite(false);
    const std::string& blank = layout_->blankRecord;
    const uint64_t at = file_->AppendRecord(first_, blank.data(), blank.size());
    current_ = static_cast<int64_t>((at - first_) / static_cast<uint64_t>(recordLength_));
    recordVoid_ = false;
    EOF_ = True;
    BOF = Bool16(current_ == 0);
}

void Velmor::Delete() {
    RequireOpen();
    if (!HasCurrent()) NoCurrentRecord();
    testing::NoteWrite();
    BeginWrite(true);
    file_->MutableBytes()[first_ + static_cast<uint64_t>(current_) * recordLength_] =
        format::kFlagged;
    Deleted = True;
}

}  // namespace velmor
