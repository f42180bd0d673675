// Late-bound calls: the dispatch identifiers the application calls the control by,
// each mapped onto the typed member of the same name.

#include <unordered_map>

#include "Cp1252.h"
#include "Velmor.h"

namespace velmor {
namespace {

using Args = std::vector<Variant>;

// Returns argument i; a call that supplied fewer arguments fails with 449 before its member runs,
// so FindFirst given two arguments throws at Arg(a, 2) and never reaches the search.
const Variant& Arg(const Args& args, size_t i) {
    if (i >= args.size()) throw VelmorError(449);  // argument not optional
    return args[i];
}
// Argument i converted by ToText, under the same missing-argument rule as Arg.
std::string Text(const Args& args, size_t i) {
    return ToText(Arg(args, i));
}

// A public variable: read by a get, written by a put.
template <class T>
Variant Variable(T& variable, InvokeKind kind, const Args& args) {
    // A put converts its first argument to the variable's own type, the branch being chosen at
    // compile time: std::string through Text, int32_t through ToInt32, and every other type
    // through ToInt16.
    if (kind == InvokeKind::PropertyPut) {
        if constexpr (std::is_same_v<T, std::string>)
            variable = Text(args, 0);
        else if constexpr (std::is_same_v<T, int32_t>)
            variable = ToInt32(Arg(args, 0));
        else
            variable = ToInt16(Arg(args, 0));
        // A put yields an empty Variant.
        return {};
    }
    // A get, or any other kind of call, returns the current value and changes nothing.
    return variable;
}

// One dispatch entry; Invoke refuses a PropertyPut on an entry whose puttable is false, while
// every other kind of call reaches call.
struct Member {
    bool puttable;  // a let is allowed besides the get or the call
    Variant (*call)(Velmor&, InvokeKind, const Args&);
};

// Wraps a body in a lambda that captures nothing, so it converts to the plain function pointer
// Member::call holds; the body sees the control as v, the call kind as kind and the arguments as
// a.
#define VELMOR_MEMBER(body) [](Velmor & v, InvokeKind kind, const Args& a) -> Variant body

// The table is built on the first call and shared by every control afterwards. Only entries whose
// body looks at kind behave differently for a put: the variables, the record number, which a put
// moves to, and the field value, which a put writes with the name at argument 0 and the value at
// argument 1. AddField passes a third argument only when more than two were given; every other
// entry needs each argument it reads.
const std::unordered_map<int32_t, Member>& Members() {
    static const std::unordered_map<int32_t, Member> members = {
        {0x40030002, {true, VELMOR_MEMBER({ return Variable(v.NoMatch, kind, a); })}},
        {0x40030003, {true, VELMOR_MEMBER({ return Variable(v.DBOpen, kind, a); })}},
        {0x40030005, {true, VELMOR_MEMBER({ return Variable(v.Deleted, kind, a); })}},
        {0x40030006, {true, VELMOR_MEMBER({ return Variable(v.EOF_, kind, a); })}},
        {0x40030007, {true, VELMOR_MEMBER({ return Variable(v.BOF, kind, a); })}},
        {0x40030008, {true, VELMOR_MEMBER({ return Variable(v.ShowProgress, kind, a); })}},
        {0x40030009, {true, VELMOR_MEMBER({ return Variable(v.ProgressTop, kind, a); })}},
        {0x4003000a, {true, VELMOR_MEMBER({ return Variable(v.ProgressLeft, kind, a); })}},
        {0x4003000b, {true, VELMOR_MEMBER({ return Variable(v.Message, kind, a); })}},
        {0x6003000a, {false, VELMOR_MEMBER({
                          v.ClearSearchFields();
                          return {};
                      })}},
        {0x6003000b, {false, VELMOR_MEMBER({
                          v.AddSearchFields(Text(a, 0), Text(a, 1), Arg(a, 2));
                          return {};
                      })}},
        {0x68030009, {false, VELMOR_MEMBER({ return v.SearchFieldCount(); })}},
        {0x60030014,
         {false, VELMOR_MEMBER({ return v.FindFirst(Text(a, 0), Text(a, 1), Arg(a, 2)); })}},
        {0x60030015, {false, VELMOR_MEMBER({ return v.MultiSearch(ToInt32(Arg(a, 0))); })}},
        {0x60030016, {false, VELMOR_MEMBER({ return v.FindNext(); })}},
        {0x60030017, {false, VELMOR_MEMBER({ return v.FindPrevious(); })}},
        {0x6003001c, {false, VELMOR_MEMBER({ return v.SortDB(Text(a, 0), Text(a, 1)); })}},
        {0x6003001d, {false, VELMOR_MEMBER({
                          v.SetProgressBar(ToInt32(Arg(a, 0)), ToInt32(Arg(a, 1)), Text(a, 2),
                                           ToInt16(Arg(a, 3)));
                          return {};
                      })}},
        {0x6003001e, {false, VELMOR_MEMBER({ return v.CompactDB(Text(a, 0)); })}},
        {0x6003000c, {false, VELMOR_MEMBER({ return v.Path(Text(a, 0)); })}},
        {0x6003000f, {false, VELMOR_MEMBER({
                          v.AddNew();
                          return {};
                      })}},
        {0x68030008, {false, VELMOR_MEMBER({ return v.DatabaseName(); })}},
        {0x60030010, {false, VELMOR_MEMBER({ return v.FileExists(Arg(a, 0)); })}},
        {0x60030011, {false, VELMOR_MEMBER({ return v.CreateDb(Text(a, 0)); })}},
        {0x60030012, {false, VELMOR_MEMBER({ return v.KillDB(Text(a, 0)); })}},
        {0x60030013, {false, VELMOR_MEMBER({
                          v.Delete();
                          return {};
                      })}},
        {0x68030007, {false, VELMOR_MEMBER({ return v.FieldCount(); })}},
        {0x68030006, {false, VELMOR_MEMBER({ return v.FieldLength(Arg(a, 0)); })}},
        {0x68030005, {false, VELMOR_MEMBER({ return v.FieldName(Arg(a, 0)); })}},
        {0x68030004, {false, VELMOR_MEMBER({ return v.Fieldtype(Arg(a, 0)); })}},
        {0x60030019, {false, VELMOR_MEMBER({
                          v.MoveFirst();
                          return {};
                      })}},
        {0x6003001a, {false, VELMOR_MEMBER({
                          v.MoveLast();
                          return {};
                      })}},
        {0x6003001b, {false, VELMOR_MEMBER({
                          v.MoveNext();
                          return {};
                      })}},
        {0x6003001f, {false, VELMOR_MEMBER({
                          v.MovePrevious();
                          return {};
                      })}},
        {0x68030003, {true, VELMOR_MEMBER({
                          if (kind != InvokeKind::PropertyPut) return v.Record();
                          v.Record(ToInt32(Arg(a, 0)));
                          return {};
                      })}},
        {0x68030002, {false, VELMOR_MEMBER({ return v.RecordCount(); })}},
        {0x68030001, {false, VELMOR_MEMBER({ return v.RecordLength(); })}},
        {0x60030020, {false, VELMOR_MEMBER({ return v.StartDb(Text(a, 0)); })}},
        {0x68030000, {true, VELMOR_MEMBER({
                          if (kind != InvokeKind::PropertyPut) return v.Field(Text(a, 0));
                          v.Field(Text(a, 0), Arg(a, 1));
                          return {};
                      })}},
        {0x60030021, {false, VELMOR_MEMBER({
                          v.StartCreate();
                          return {};
                      })}},
        {0x60030022, {false, VELMOR_MEMBER({
                          v.StopDb();
                          return {};
                      })}},
        {0x60030023, {false, VELMOR_MEMBER({
                          v.AddField(Arg(a, 0), Arg(a, 1),
                                     a.size() > 2 ? std::optional<Variant>(a[2]) : std::nullopt);
                          return {};
                      })}},
    };
    // The same map on every call; no entry is added or removed later.
    return members;
}

#undef VELMOR_MEMBER

}  // namespace

// Looks the identifier up and runs its entry with the caller's kind and arguments; conversion
// errors and member errors pass through unchanged.
Variant Velmor::Invoke(int32_t dispid, InvokeKind kind, const std::vector<Variant>& args) {
    const auto& members = Members();
    auto it = members.find(dispid);
    // An unknown identifier and a put on an entry that is not puttable both end in 438; a get on a
    // method entry still calls the method.
    if (it == members.end() || (kind == InvokeKind::PropertyPut && !it->second.puttable))
        throw VelmorError(438);  // object doesn't support this property or method
    return it->second.call(*this, kind, args);
}

// The only class this creates is the one named by kClassId; any other identifier throws 429.
std::unique_ptr<Velmor> CreateObject(std::string_view classId) {
    // Class identifiers are matched as the platform matches them: letter case ignored.
    if (cp1252::Upper(classId) != cp1252::Upper(kClassId)) throw VelmorError(429);
    // Each successful call returns a new control owned by the caller.
    return std::make_unique<Velmor>();
}

}  // namespace velmor
