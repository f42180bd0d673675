#pragma once
// Velmor: the table-file engine's control. One control is one cursor on at most one open
// table file; several controls may have the same file open and see each other's writes
// at once. Member names are the system's own; every failure is a VelmorError.
//
// Names that C++ does not allow as the system spells them:
//   EOF                      -> EOF_        (EOF is a macro of the C library)
//   Fieldtype::Fieldtype     -> Fieldtype_  (a member may not share its class's name)

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Variant.h"
#include "VelmorError.h"

namespace velmor {

class SharedTableFile;
class TableLayout;

// The class identifier the application creates controls by.
constexpr std::string_view kClassId = "VelmorOCX6.Velmor";

// One entry of a control's field list.
class Fieldtype {
  public:
    std::string Name;        // upper-cased when read from a file
    int16_t Fieldtype_ = 0;  // the type code
    int16_t Length = 0;      // the width in bytes
    int32_t Offset = 0;      // within the record; set when read from a file
};

// One criterion of a multiple search.
class clsNewSearch {
  public:
    std::string SearchField;
    std::string Comparison;
    Variant SearchItem;
};

// Part of the library's public classes; nothing in the engine uses it.
class clsIndex {
  public:
    Variant Data;
    int32_t Index = 0;
    int32_t Variation = 0;
};

// How CreateDb leaves a new table. Either way the file shows under its name only whole: its
// header is written under a temporary name beside it first.
enum class NewFile {
    // Its bytes are on the disk before it is named, so that a power cut leaves it whole or
    // absent. Its name is on the disk once the caller flushes the folder, a flush that several
    // new tables may share.
    Flushed,
    // For a table in a folder that its maker flushes whole before anything relies on it.
    Unflushed,
};

// How a late-bound call reaches a member.
enum class InvokeKind { Method, PropertyGet, PropertyPut };

class Velmor {
  public:
    Velmor();
    ~Velmor();
    Velmor(const Velmor&) = delete;
    Velmor& operator=(const Velmor&) = delete;

    // Public variables: the control sets them, the host may read and write them.
    int16_t NoMatch = False;
    int16_t DBOpen = False;
    int16_t Deleted = False;
    int16_t EOF_ = False;
    int16_t BOF = False;
    int16_t ShowProgress = False;
    int32_t ProgressTop = 0;
    int32_t ProgressLeft = 0;
    std::string Message;

    // The event ProgressChange(Value): the share of a sort or compact done, in percent.
    std::function<void(int16_t Value)> ProgressChange;

    // Defining tables, files and the field list.
    void StartCreate();
    void AddField(const Variant& fname, const Variant& ftype,
                  const std::optional<Variant>& flength = std::nullopt);
    int16_t CreateDb(std::string_view DbName, NewFile flush = NewFile::Flushed);
    Variant FileExists(const Variant& temp) const;
    int16_t KillDB(std::string_view Db);
    std::string DatabaseName() const { return databaseName_; }
    Variant Path(std::string_view x) const;
    int16_t FieldCount() const;
    std::string FieldName(const Variant& FieldNm) const;
    int16_t FieldLength(const Variant& FieldNm) const;
    int16_t Fieldtype(const Variant& FieldNm) const;
    int32_t RecordLength() const { return recordLength_; }

    // Opening a table, the cursor and field values.
    Variant StartDb(std::string_view DbName);
    void StopDb();
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    int32_t Record() const;
    void Record(int32_t recordNumber);
    int32_t RecordCount() const;
    Variant Field(std::string_view Name) const;
    void Field(std::string_view Name, const Variant& value);
    // A text field's value as Field reads it (surrounding blanks dropped), without a copy:
    // a view of the record's bytes in the shared map of the file. It stays valid until
    // the next call that moves, writes, appends or closes, on this control or on any
    // other control of the process that has the same table open (an append may map the
    // file afresh). Keep what outlives that as a string. A field of another type fails
    // with 13; other failures as Field.
    std::string_view FieldView(std::string_view Name) const;
    void AddNew();
    void Delete();

    // Search.
    int16_t FindFirst(std::string_view FieldName, std::string_view Comparison,
                      const Variant& SearchFor);
    int16_t FindNext();
    int16_t FindPrevious();
    int16_t MultiSearch(const int32_t& StartingRecord);
    void ClearSearchFields();
    void AddSearchFields(std::string_view SearchField, std::string_view Comparison,
                         const Variant& SearchItem);
    int16_t SearchFieldCount() const;

    // Sorting and compacting: the table is rewritten without its flagged records and left
    // closed on this control. A table that would come out byte for byte the same (no
    // flagged record, no partial record at its end, its records already in the order the
    // sort gives) is left as it is, file and all; the result is True all the same.
    //
    // Another program may write the table meanwhile: the rewrite waits until no writer is
    // on a record it wrote, and writers wait for the rewrite. A control of another program
    // whose table was replaced follows it at its next move: the cursor keeps its record
    // number, clamped to the records of the new table, and the move is applied to that
    // number without failing. A write to a record chosen before the replacement fails with
    // 62 (its record number now names another record); an append goes to the new table.
    int16_t SortDB(std::string_view DbName, std::string_view FieldName);
    int16_t CompactDB(std::string_view DbName);
    void SetProgressBar(const int32_t& Left, const int32_t& Top, const std::string& Text,
                        const int16_t& Visible);

    // Late-bound access by dispatch identifier; unknown identifiers fail with 438.
    Variant Invoke(int32_t dispid, InvokeKind kind, const std::vector<Variant>& args = {});

  private:
    void RequireOpen() const;
    bool LeaveRecord();
    bool Follow();
    void LandOn(int64_t record);
    void BeginWrite(bool onCurrentRecord);
    void EndWrite();
    bool HeldLong() const;
    int64_t Count() const;
    bool RecordExists(int64_t index) const;
    bool HasCurrent() const;
    const unsigned char* RecordAt(int64_t index) const;
    void ReadStatus();
    void SetMoveFlags();
    const velmor::Fieldtype* FindField(std::string_view name) const;
    const velmor::Fieldtype& Lookup(const Variant& FieldNm) const;
    const velmor::Fieldtype& FieldOfCurrent(std::string_view Name) const;

    bool ProcuraRegistro(std::string_view fieldName, std::string_view comparison,
                         const std::string& text, int64_t start, int direction);
    int16_t Find(int64_t start, int direction, int32_t noted);
    int16_t Rewrite(std::string_view DbName, const std::string* keyField);

    void ClearFields();
    void AppendField(velmor::Fieldtype field);
    // The open table's fields, else those defined so far.
    const std::vector<velmor::Fieldtype>& Fields() const;

    std::vector<velmor::Fieldtype> fields_;      // defined by StartCreate and AddField
    std::vector<std::string> fieldKeys_;         // the names upper-cased, for lookups
    std::shared_ptr<const TableLayout> layout_;  // of the open table, shared with its likes
    bool defining_ = false;
    std::string databaseName_;
    int32_t recordLength_ = 0;

    std::shared_ptr<SharedTableFile> file_;
    bool writing_ = false;  // holds the writers' lock since writeSince_
    std::chrono::steady_clock::time_point writeSince_;
    bool recordVoid_ = false;        // the current record was chosen in a table since replaced
    uint64_t first_ = 0;             // where record 0 starts: the header's length
    int64_t current_ = 0;            // the current record; Count() when there is none
    mutable size_t lookupHint_ = 0;  // where the next name lookup starts: callers go field by field

    // The remembered search of the last FindFirst, the criteria list of MultiSearch.
    std::string searchField_;
    std::string searchComparison_;
    Variant searchValue_;
    std::vector<clsNewSearch> criteria_;
    int64_t lastExamined_ = 0;
};

// Creates a control by its class identifier; any other identifier fails with 429.
std::unique_ptr<Velmor> CreateObject(std::string_view classId);

}  // namespace velmor
