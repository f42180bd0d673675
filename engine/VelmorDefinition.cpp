// Defining a table, creating and deleting table files, and the field list.

#include <glob.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "Cp1252.h"
#include "FieldCodec.h"
#include "ReplacementFile.h"
#include "SharedTableFile.h"
#include "TableFormat.h"
#include "TableLayout.h"
#include "Velmor.h"
#include "WriteSeam.h"

namespace velmor {

void Velmor::ClearFields() {
    fields_.clear();
    fieldKeys_.clear();
    layout_.reset();
}

const std::vector<velmor::Fieldtype>& Velmor::Fields() const {
    return layout_ ? layout_->fields : fields_;
}

int16_t Velmor::FieldCount() const {
    return static_cast<int16_t>(Fields().size());
}

void Velmor::AppendField(velmor::Fieldtype field) {
    fieldKeys_.push_back(cp1252::Upper(field.Name));
    fields_.push_back(std::move(field));
}

void Velmor::StartCreate() {
    if (DBOpen) throw VelmorError(err::FileAlreadyOpen);
    ClearFields();
    AppendField({std::string(format::kStatusFieldName), format::kStatusType, 1, 0});
    defining_ = true;
}

void Velmor::AddField(const Variant& fname, const Variant& ftype,
                      const std::optional<Variant>& flength) {
    if (!defining_)
        throw VelmorError(err::NoDefinition,
                          "Attempted add field with no createdb process started.");
    // A field added while a table is open would sit at offset 0 of its records.
    if (DBOpen) throw VelmorError(err::FileAlreadyOpen);
    velmor::Fieldtype f;
    f.Name = ToText(fname);
    f.Fieldtype_ = ToInt16(ftype);
    const int fixed = format::FixedWidth(f.Fieldtype_);
    if (fixed == -2) throw VelmorError(err::InvalidFieldType, "Invalid field type in addfield.");
    if (fixed == -1) {
        if (!flength) throw VelmorError(err::TypeMismatch);
        f.Length = ToInt16(*flength);
        if (f.Length < 0) throw VelmorError(err::InvalidCall, "Invalid field width in addfield.");
    } else {
        f.Length = static_cast<int16_t>(fixed);
    }
    // A name the file cannot give back unchanged would break every later lookup.
    if (f.Name.empty() || f.Name.size() > format::kNameWidth || TrimSpaces(f.Name) != f.Name)
        throw VelmorError(err::InvalidCall, "Invalid field name in addfield.");
    if (FindField(f.Name))
        throw VelmorError(err::KeyExists,
                          "Field name: " + f.Name + ", already exists in this collection.");
    AppendField(std::move(f));
}

int16_t Velmor::CreateDb(std::string_view DbName, NewFile flush) {
    databaseName_ = std::string(TrimSpaces(DbName));
    // Without the status field first the new file would be refused by StartDb: a field
    // added after StopDb emptied the list starts no definition of its own.
    const auto& fields = Fields();
    if (fields.empty() || fields.front().Fieldtype_ != format::kStatusType ||
        fields.front().Length != 1)
        throw VelmorError(err::InvalidCall, "Attempted createdb with no fields defined.");
    format::TableHeader header;
    for (const auto& f : fields) header.Fields.push_back({f.Name, f.Fieldtype_, f.Length});
    const std::string bytes = header.Encode();

    testing::NoteCreate();
    // A name that is taken, a dangling link's included, gets nothing written for it.
    struct stat st {};
    if (lstat(databaseName_.c_str(), &st) == 0) throw VelmorError(err::FileAlreadyExists);
    ReplacementFile file(databaseName_);
    file.Write(bytes.data(), bytes.size());
    file.CommitNew(flush == NewFile::Flushed);
    return True;
}

Variant Velmor::FileExists(const Variant& temp) const {
    const std::string pattern = ToText(temp);
    if (pattern.empty()) return false;
    // Only * and ? are wildcards here; a bracket is an ordinary character.
    std::string escaped;
    for (char c : pattern) escaped += c == '[' ? std::string("[[]") : std::string(1, c);
    glob_t found{};
    const int rc = glob(escaped.c_str(), GLOB_NOESCAPE | GLOB_NOSORT, nullptr, &found);
    bool any = false;
    if (rc == 0) {
        for (size_t i = 0; i < found.gl_pathc && !any; ++i) {
            struct stat st {};
            any = stat(found.gl_pathv[i], &st) == 0 && S_ISREG(st.st_mode);
        }
    }
    globfree(&found);
    return any;
}

int16_t Velmor::KillDB(std::string_view Db) {
    if (DBOpen) throw VelmorError(err::FileAlreadyOpen);
    StartDb(Db);  // a missing or damaged file fails here, and nothing is deleted
    const std::string path = databaseName_;
    // Another control with the file open would go on writing into a deleted file.
    const bool openElsewhere = file_.use_count() > 1;
    StopDb();
    if (openElsewhere) throw VelmorError(err::PathFileAccess);
    SharedTableFile::Forget(path);
    if (unlink(path.c_str()) != 0) ThrowSystemError(errno);
    return True;
}

Variant Velmor::Path(std::string_view x) const {
    // This platform has no Windows folders; callers get the conventional ones.
    const std::string key = cp1252::Upper(x);
    if (key == "WIN" || key == "WINDOW" || key == "W" || key == "WINDOWS")
        return std::string("C:\\WINDOWS\\");
    if (key == "S" || key == "SYSTEM" || key == "SYS")
        return std::string("C:\\WINDOWS\\SYSTEM32\\");
    return std::string(x);
}

const velmor::Fieldtype& Velmor::Lookup(const Variant& FieldNm) const {
    RequireOpen();
    if (auto name = std::get_if<std::string>(&FieldNm)) {
        if (auto f = FindField(*name)) return *f;
        throw VelmorError(err::InvalidFieldName, "FieldName is invalid.");
    }
    if (!IsNumeric(FieldNm)) throw VelmorError(err::TypeMismatch);
    const int32_t position = ToInt32(FieldNm);
    const auto& fields = Fields();
    if (position < 1 || position > static_cast<int32_t>(fields.size()))
        throw VelmorError(err::SubscriptOutOfRange);
    return fields[static_cast<size_t>(position - 1)];
}

std::string Velmor::FieldName(const Variant& FieldNm) const {
    return Lookup(FieldNm).Name;
}
int16_t Velmor::FieldLength(const Variant& FieldNm) const {
    return Lookup(FieldNm).Length;
}
int16_t Velmor::Fieldtype(const Variant& FieldNm) const {
    return Lookup(FieldNm).Fieldtype_;
}

}  // namespace velmor
