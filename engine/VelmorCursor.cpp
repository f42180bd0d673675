// Opening a table, moving over its records, and reading and writing fields.
//
// The cursor is a record number. Records appended by another control of the process are
// seen at once (the controls share the file's length); the file system is asked for the
// length only when the cursor reaches the end the process knows, so records another
// program appended are seen when a walk gets there, and a walk costs no system call per
// record. Only whole records count: a partial record at the end of a file is neither
// visited nor counted, and the next append overwrites it.

#include "Cp1252.h"
#include "FieldCodec.h"
#include "SharedTableFile.h"
#include "TableFormat.h"
#include "Velmor.h"
#include "WriteSeam.h"

namespace velmor {
namespace {

[[noreturn]] void NoCurrentRecord() {
    throw VelmorError(err::InputPastEnd, "No current record.");
}

}  // namespace

Velmor::Velmor() = default;
Velmor::~Velmor() = default;

void Velmor::RequireOpen() const {
    if (!DBOpen || !file_) throw VelmorError(err::BadFileName);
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
    return RecordExists(current_);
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
    const auto header = format::TableHeader::Decode(file->Bytes(), file->Length());
    std::vector<velmor::Fieldtype> fields;
    int32_t offset = 0;
    for (const auto& entry : header.Fields) {
        velmor::Fieldtype f{cp1252::Upper(entry.Name), entry.Type, entry.Width, offset};
        for (const auto& earlier : fields)
            if (earlier.Name == f.Name) throw VelmorError(err::KeyExists);
        offset += f.Length;
        fields.push_back(std::move(f));
    }
    for (auto& f : fields) AppendField(std::move(f));
    std::vector<std::string> spellings;
    for (const auto& entry : header.Fields) spellings.push_back(entry.Name);
    file->IndexNames(spellings);
    recordLength_ = offset;
    file_ = std::move(file);
    blankRecord_.assign(static_cast<size_t>(recordLength_), ' ');
    blankRecord_[0] = static_cast<char>(format::kLive);
    first_ = header.Length();
    current_ = 0;
    DBOpen = True;
    BOF = True;
    EOF_ = Bool16(!RecordExists(1));
    return true;
}

void Velmor::StopDb() {
    RequireOpen();
    SharedTableFile::Release(std::move(file_));
    DBOpen = False;
    databaseName_.clear();
    ClearFields();
}

void Velmor::MoveFirst() {
    RequireOpen();
    current_ = 0;
    SetMoveFlags();
}

void Velmor::MoveLast() {
    RequireOpen();
    file_->Refresh();
    // On an empty table there is no last record: the cursor stays past the header.
    current_ = std::max<int64_t>(Count() - 1, 0);
    SetMoveFlags();
    EOF_ = True;
}

void Velmor::MoveNext() {
    RequireOpen();
    if (!RecordExists(current_ + 1))
        throw VelmorError(err::MovePastEof, "Attempted to move past eof.");
    ++current_;
    SetMoveFlags();
}

void Velmor::MovePrevious() {
    RequireOpen();
    if (current_ - 1 < 0) throw VelmorError(err::InputPastEnd);
    --current_;
    SetMoveFlags();
}

int32_t Velmor::Record() const {
    RequireOpen();
    return static_cast<int32_t>(current_);
}

void Velmor::Record(int32_t recordNumber) {
    RequireOpen();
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

void Velmor::Field(std::string_view Name, const Variant& value) {
    const velmor::Fieldtype& f = FieldOfCurrent(Name);
    testing::NoteWrite();
    StoreField(
        file_->MutableBytes() + first_ + static_cast<uint64_t>(current_) * recordLength_ + f.Offset,
        f.Fieldtype_, f.Length, value);
}

void Velmor::AddNew() {
    RequireOpen();
    testing::NoteWrite();
    const uint64_t at = file_->AppendRecord(first_, blankRecord_.data(), blankRecord_.size());
    current_ = static_cast<int64_t>((at - first_) / static_cast<uint64_t>(recordLength_));
    EOF_ = True;
    BOF = Bool16(current_ == 0);
}

void Velmor::Delete() {
    RequireOpen();
    if (!HasCurrent()) NoCurrentRecord();
    testing::NoteWrite();
    file_->MutableBytes()[first_ + static_cast<uint64_t>(current_) * recordLength_] =
        format::kFlagged;
    Deleted = True;
}

}  // namespace velmor
