#include "platform/json.h"

#include <QSaveFile>
#include <cmath>
#include <utility>

EJsonError::EJsonError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}

void TJsonDeleter::operator()(TJson* node) const
{
    if (node && !node->IsLiteral()) delete node;
}

namespace jsonnodes {

void freeNode(TJson* node)
{
    if (node && !node->IsLiteral()) delete node;
}

TJson* cloneRaw(const TJson* node)
{
    if (!node) return nullptr;
    return node->Clone().release();
}

TJson* orNull(TJson* node)
{
    return node ? node : TJsonNull::Instance();
}

[[noreturn]] void fail(const char* text)
{
    throw EJsonError(QString::fromLatin1(text));
}

template <class T>
T* typed(TJson* node, const char* expected)
{
    T* t = dynamic_cast<T*>(node);
    if (!t) fail(expected);
    return t;
}

void escape(QString& out, const QString& s)
{
    out.reserve(out.size() + s.size() + 2);
    for (QChar ch : s) {
        const ushort c = ch.unicode();
        switch (c) {
        case 8: out += QLatin1String("\\b"); break;
        case 9: out += QLatin1String("\\t"); break;
        case 10: out += QLatin1String("\\n"); break;
        case 12: out += QLatin1String("\\f"); break;
        case 13: out += QLatin1String("\\r"); break;
        case '"': out += QLatin1String("\\\""); break;
        case '\\': out += QLatin1String("\\\\"); break;
        default:
            if (c < 32) {
                out += QLatin1String("\\u");
                out += QString::number(c, 16).toUpper().rightJustified(4, QLatin1Char('0'));
            } else {
                out += ch;
            }
        }
    }
}

void quoted(QString& out, const QString& s)
{
    out += QLatin1Char('"');
    escape(out, s);
    out += QLatin1Char('"');
}

// The general decimal form with at most 15 significant digits, "." always,
// exponent notation with "E" outside the fixed range. Infinity and NaN have no
// JSON form and are written as null.
QString numberText(double v)
{
    if (!std::isfinite(v)) return QStringLiteral("null");
    QString s = QString::number(v, 'g', 15);
    const qsizetype e = s.indexOf(QLatin1Char('e'));
    if (e < 0) return s;
    QString mant = s.left(e);
    QString exp = s.mid(e + 1);
    QString sign;
    if (exp.startsWith(QLatin1Char('+'))) exp.remove(0, 1);
    else if (exp.startsWith(QLatin1Char('-'))) {
        sign = QStringLiteral("-");
        exp.remove(0, 1);
    }
    while (exp.size() > 1 && exp.startsWith(QLatin1Char('0'))) exp.remove(0, 1);
    return mant + QLatin1Char('E') + sign + exp;
}

void indentTo(QString& out, QChar c, int n)
{
    out += QString(n, c);
}

} // namespace jsonnodes

using namespace jsonnodes;

// ---------------------------------------------------------------- base

TJson* TJson::GetAt(int) const { fail("JSON array required"); }
TJsonNull* TJson::GetNullAt(int) const { fail("JSON array required"); }
TJsonFalse* TJson::GetFalseAt(int) const { fail("JSON array required"); }
TJsonTrue* TJson::GetTrueAt(int) const { fail("JSON array required"); }
TJsonObject* TJson::GetObjectAt(int) const { fail("JSON array required"); }
TJsonString* TJson::GetStringAt(int) const { fail("JSON array required"); }
TJsonArray* TJson::GetArrayAt(int) const { fail("JSON array required"); }
TJsonNumber* TJson::GetNumberAt(int) const { fail("JSON array required"); }
TJson* TJson::GetItem(const QString&) const { fail("JSON object required"); }
TJsonNull* TJson::GetNullItem(const QString&) const { fail("JSON object required"); }
TJsonFalse* TJson::GetFalseItem(const QString&) const { fail("JSON object required"); }
TJsonTrue* TJson::GetTrueItem(const QString&) const { fail("JSON object required"); }
TJsonObject* TJson::GetObjectItem(const QString&) const { fail("JSON object required"); }
TJsonString* TJson::GetStringItem(const QString&) const { fail("JSON object required"); }
TJsonArray* TJson::GetArrayItem(const QString&) const { fail("JSON object required"); }
TJsonNumber* TJson::GetNumberItem(const QString&) const { fail("JSON object required"); }
TJson* TJson::SetAt(int, const TJson*) { fail("JSON array required"); }
TJson* TJson::SetItem(const QString&, const TJson*) { fail("JSON object required"); }
void TJson::WriteIndented(QString& buffer, QChar, int, int) const { WriteTo(buffer); }
bool TJson::AsBoolean() const { fail("JSON boolean required"); }
QDateTime TJson::AsDateTime() const { fail("JSON date/time required"); }
QDateTime TJson::AsDateTimeOffset(int&) const { fail("JSON date/time required"); }
double TJson::AsNumber() const { fail("JSON number required"); }
QString TJson::AsString() const { fail("JSON string required"); }

QString TJson::ToString(bool PrettyPrint, bool UseTabChar, int TabSize) const
{
    QString out;
    out.reserve(65536);
    if (PrettyPrint)
        WriteIndented(out, UseTabChar ? QLatin1Char('\t') : QLatin1Char(' '), 0, TabSize);
    else
        WriteTo(out);
    out.squeeze();
    return out;
}

QByteArray TJson::ToUtf8(bool PrettyPrint, bool UseTabChar, int TabSize) const
{
    return ToString(PrettyPrint, UseTabChar, TabSize).toUtf8();
}

void TJson::ToUtf8File(const QString& FileName, bool PrettyPrint, bool UseTabChar, int TabSize) const
{
    const QByteArray bytes = ToUtf8(PrettyPrint, UseTabChar, TabSize);
    QSaveFile f(FileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw EJsonError(QStringLiteral("Cannot write file ") + FileName + QStringLiteral(": ") + f.errorString());
}

// ---------------------------------------------------------------- literals

TJsonPtr TJsonLiteral::Clone() const { return TJsonPtr(const_cast<TJsonLiteral*>(this)); }

TJsonNull* TJsonNull::Instance()
{
    static TJsonNull instance;
    return &instance;
}
TJsonFalse* TJsonFalse::Instance()
{
    static TJsonFalse instance;
    return &instance;
}
TJsonTrue* TJsonTrue::Instance()
{
    static TJsonTrue instance;
    return &instance;
}
void TJsonNull::WriteTo(QString& buffer) const { buffer += QLatin1String("null"); }
void TJsonFalse::WriteTo(QString& buffer) const { buffer += QLatin1String("false"); }
void TJsonTrue::WriteTo(QString& buffer) const { buffer += QLatin1String("true"); }

// ---------------------------------------------------------------- number, string

TJsonPtr TJsonNumber::Clone() const { return TJsonPtr(new TJsonNumber(FValue)); }
void TJsonNumber::WriteTo(QString& buffer) const { buffer += numberText(FValue); }

TJsonPtr TJsonString::Clone() const { return TJsonPtr(new TJsonString(FValue)); }
void TJsonString::WriteTo(QString& buffer) const { quoted(buffer, FValue); }

bool TJsonString::IsDateTime() const
{
    QDateTime v;
    int o = 0;
    return JsonParseDateTime(FValue, v, o);
}

QDateTime TJsonString::AsDateTime() const
{
    int o = 0;
    return AsDateTimeOffset(o);
}

QDateTime TJsonString::AsDateTimeOffset(int& offsetMinutes) const
{
    QDateTime v;
    if (!JsonParseDateTime(FValue, v, offsetMinutes)) fail("JSON date/time required");
    return v;
}

QDateTime TJsonString::DateTime() const
{
    int o = 0;
    return DateTimeOffset(o);
}

QDateTime TJsonString::DateTimeOffset(int& offsetMinutes) const
{
    QDateTime v;
    offsetMinutes = 0;
    if (!JsonParseDateTime(FValue, v, offsetMinutes)) return QDateTime();
    return v;
}

// ---------------------------------------------------------------- array

TJsonArray::TJsonArray(int ElementCount)
{
    if (ElementCount < 0) fail("Value can't be negative");
    FElements.assign(size_t(ElementCount), nullptr);
}

TJsonArray::~TJsonArray()
{
    for (auto it = FElements.rbegin(); it != FElements.rend(); ++it) freeNode(*it);
}

TJsonPtr TJsonArray::Clone() const
{
    TJsonPtr copy(new TJsonArray(0));
    auto* a = static_cast<TJsonArray*>(copy.get());
    a->FElements.reserve(FElements.size());
    for (TJson* e : FElements) a->FElements.push_back(cloneRaw(e));
    return copy;
}

void TJsonArray::WriteTo(QString& buffer) const
{
    buffer += QLatin1Char('[');
    for (size_t i = 0; i < FElements.size(); ++i) {
        if (i) buffer += QLatin1Char(',');
        orNull(FElements[i])->WriteTo(buffer);
    }
    buffer += QLatin1Char(']');
}

void TJsonArray::WriteIndented(QString& buffer, QChar c, int indent, int step) const
{
    buffer += QLatin1String("[\r\n");
    for (size_t i = 0; i < FElements.size(); ++i) {
        indentTo(buffer, c, indent + step);
        orNull(FElements[i])->WriteIndented(buffer, c, indent + step, step);
        if (i + 1 < FElements.size()) buffer += QLatin1Char(',');
        buffer += QLatin1String("\r\n");
    }
    indentTo(buffer, c, indent);
    buffer += QLatin1Char(']');
}

void TJsonArray::SetElementCount(int count)
{
    if (count < 0) fail("Value can't be negative");
    while (int(FElements.size()) > count) {
        freeNode(FElements.back());
        FElements.pop_back();
    }
    FElements.resize(size_t(count), nullptr);
}

void TJsonArray::check(int Index) const
{
    if (Index < 0 || Index >= int(FElements.size()))
        throw EJsonError(QStringLiteral("Incorrect index ") + QString::number(Index));
}

void TJsonArray::put(int Index, TJson* node)
{
    check(Index);
    TJson* old = std::exchange(FElements[size_t(Index)], node);
    freeNode(old);
}

TJson* TJsonArray::GetAt(int Index) const
{
    check(Index);
    return orNull(FElements[size_t(Index)]);
}
TJsonNull* TJsonArray::GetNullAt(int Index) const { return typed<TJsonNull>(GetAt(Index), "Value 'null' expected"); }
TJsonFalse* TJsonArray::GetFalseAt(int Index) const { return typed<TJsonFalse>(GetAt(Index), "Value 'false' expected"); }
TJsonTrue* TJsonArray::GetTrueAt(int Index) const { return typed<TJsonTrue>(GetAt(Index), "Value 'true' expected"); }
TJsonObject* TJsonArray::GetObjectAt(int Index) const { return typed<TJsonObject>(GetAt(Index), "JSON object expected"); }
TJsonString* TJsonArray::GetStringAt(int Index) const { return typed<TJsonString>(GetAt(Index), "JSON string expected"); }
TJsonArray* TJsonArray::GetArrayAt(int Index) const { return typed<TJsonArray>(GetAt(Index), "JSON array expected"); }
TJsonNumber* TJsonArray::GetNumberAt(int Index) const { return typed<TJsonNumber>(GetAt(Index), "JSON number expected"); }

TJson* TJsonArray::SetJson(int Index, const TJson* Value)
{
    check(Index);
    TJson* copy = cloneRaw(Value);
    put(Index, copy);
    return orNull(copy);
}
void TJsonArray::SetNull(int Index) { put(Index, TJsonNull::Instance()); }
void TJsonArray::SetFalse(int Index) { put(Index, TJsonFalse::Instance()); }
void TJsonArray::SetTrue(int Index) { put(Index, TJsonTrue::Instance()); }
TJsonNumber* TJsonArray::SetNumber(int Index, double Value)
{
    check(Index);
    auto* n = new TJsonNumber(Value);
    put(Index, n);
    return n;
}
TJsonString* TJsonArray::SetString(int Index, const QString& Value)
{
    check(Index);
    auto* s = new TJsonString(Value);
    put(Index, s);
    return s;
}
TJsonString* TJsonArray::SetDateTime(int Index, const QDateTime& Value, int Offset)
{
    return SetString(Index, JsonDateTimeText(Value, Offset));
}
TJsonArray* TJsonArray::SetArray(int Index, int ElementCount)
{
    check(Index);
    auto* a = new TJsonArray(ElementCount);
    put(Index, a);
    return a;
}
TJsonObject* TJsonArray::SetObject(int Index)
{
    check(Index);
    auto* o = new TJsonObject;
    put(Index, o);
    return o;
}

void TJsonArray::AppendNull() { FElements.push_back(nullptr); SetNull(ElementCount() - 1); }
void TJsonArray::AppendFalse() { FElements.push_back(nullptr); SetFalse(ElementCount() - 1); }
void TJsonArray::AppendTrue() { FElements.push_back(nullptr); SetTrue(ElementCount() - 1); }
TJsonNumber* TJsonArray::AppendNumber(double Value) { FElements.push_back(nullptr); return SetNumber(ElementCount() - 1, Value); }
TJsonString* TJsonArray::AppendString(const QString& Value) { FElements.push_back(nullptr); return SetString(ElementCount() - 1, Value); }
TJsonString* TJsonArray::AppendDateTime(const QDateTime& Value, int Offset)
{
    FElements.push_back(nullptr);
    return SetDateTime(ElementCount() - 1, Value, Offset);
}
TJsonArray* TJsonArray::AppendArray(int ElementCount)
{
    if (ElementCount < 0) fail("Value can't be negative");
    FElements.push_back(nullptr);
    return SetArray(this->ElementCount() - 1, ElementCount);
}
TJsonObject* TJsonArray::AppendObject() { FElements.push_back(nullptr); return SetObject(ElementCount() - 1); }
TJson* TJsonArray::AppendJson(const TJson* Value) { FElements.push_back(nullptr); return SetJson(ElementCount() - 1, Value); }

void TJsonArray::InsertNull(int Index)
{
    if (Index != ElementCount()) check(Index);
    FElements.insert(FElements.begin() + Index, nullptr);
}
void TJsonArray::InsertFalse(int Index) { InsertNull(Index); SetFalse(Index); }
void TJsonArray::InsertTrue(int Index) { InsertNull(Index); SetTrue(Index); }
TJsonNumber* TJsonArray::InsertNumber(int Index, double Value) { InsertNull(Index); return SetNumber(Index, Value); }
TJsonString* TJsonArray::InsertString(int Index, const QString& Value) { InsertNull(Index); return SetString(Index, Value); }
TJsonString* TJsonArray::InsertDateTime(int Index, const QDateTime& Value, int Offset)
{
    InsertNull(Index);
    return SetDateTime(Index, Value, Offset);
}
TJsonArray* TJsonArray::InsertArray(int Index, int ElementCount)
{
    if (ElementCount < 0) fail("Value can't be negative");
    InsertNull(Index);
    return SetArray(Index, ElementCount);
}
TJsonObject* TJsonArray::InsertObject(int Index) { InsertNull(Index); return SetObject(Index); }
TJson* TJsonArray::InsertJson(int Index, const TJson* Value) { InsertNull(Index); return SetJson(Index, Value); }

void TJsonArray::Delete(int Index)
{
    check(Index);
    freeNode(FElements[size_t(Index)]);
    FElements.erase(FElements.begin() + Index);
}

void TJsonArray::Swap(int Index1, int Index2)
{
    check(Index1);
    check(Index2);
    std::swap(FElements[size_t(Index1)], FElements[size_t(Index2)]);
}

// ---------------------------------------------------------------- object

TJsonObject::~TJsonObject() { DeleteAll(); }

TJsonPtr TJsonObject::Clone() const
{
    TJsonPtr copy(new TJsonObject);
    auto* o = static_cast<TJsonObject*>(copy.get());
    o->FMembers.reserve(FMembers.size());
    for (const TJsonMember& m : FMembers) o->FMembers.push_back({m.FName, cloneRaw(m.FValue)});
    return copy;
}

void TJsonObject::WriteTo(QString& buffer) const
{
    buffer += QLatin1Char('{');
    for (size_t i = 0; i < FMembers.size(); ++i) {
        if (i) buffer += QLatin1Char(',');
        quoted(buffer, FMembers[i].FName);
        buffer += QLatin1Char(':');
        orNull(FMembers[i].FValue)->WriteTo(buffer);
    }
    buffer += QLatin1Char('}');
}

void TJsonObject::WriteIndented(QString& buffer, QChar c, int indent, int step) const
{
    buffer += QLatin1String("{\r\n");
    for (size_t i = 0; i < FMembers.size(); ++i) {
        indentTo(buffer, c, indent + step);
        quoted(buffer, FMembers[i].FName);
        buffer += QLatin1String(": ");
        orNull(FMembers[i].FValue)->WriteIndented(buffer, c, indent + step, step);
        if (i + 1 < FMembers.size()) buffer += QLatin1Char(',');
        buffer += QLatin1String("\r\n");
    }
    indentTo(buffer, c, indent);
    buffer += QLatin1Char('}');
}

void TJsonObject::check(int Index) const
{
    if (Index < 0 || Index >= int(FMembers.size()))
        throw EJsonError(QStringLiteral("Incorrect index ") + QString::number(Index));
}

int TJsonObject::Find(const QString& Name) const
{
    for (int i = int(FMembers.size()) - 1; i >= 0; --i)
        if (FMembers[size_t(i)].FName == Name) return i;
    return -1;
}

TJson* TJsonObject::GetMember(const QString& Name) const
{
    const int i = Find(Name);
    return i < 0 ? nullptr : orNull(FMembers[size_t(i)].FValue);
}

TJson* TJsonObject::GetItem(const QString& Name) const
{
    const int i = Find(Name);
    if (i < 0) throw EJsonError(QStringLiteral("Item '") + Name + QStringLiteral("' not found"));
    return orNull(FMembers[size_t(i)].FValue);
}
TJsonNull* TJsonObject::GetNullItem(const QString& Name) const { return typed<TJsonNull>(GetItem(Name), "Value 'null' expected"); }
TJsonFalse* TJsonObject::GetFalseItem(const QString& Name) const { return typed<TJsonFalse>(GetItem(Name), "Value 'false' expected"); }
TJsonTrue* TJsonObject::GetTrueItem(const QString& Name) const { return typed<TJsonTrue>(GetItem(Name), "Value 'true' expected"); }
TJsonObject* TJsonObject::GetObjectItem(const QString& Name) const { return typed<TJsonObject>(GetItem(Name), "JSON object expected"); }
TJsonString* TJsonObject::GetStringItem(const QString& Name) const { return typed<TJsonString>(GetItem(Name), "JSON string expected"); }
TJsonArray* TJsonObject::GetArrayItem(const QString& Name) const { return typed<TJsonArray>(GetItem(Name), "JSON array expected"); }
TJsonNumber* TJsonObject::GetNumberItem(const QString& Name) const { return typed<TJsonNumber>(GetItem(Name), "JSON number expected"); }

TJson* TJsonObject::put(const QString& Name, TJson* node)
{
    const int i = Find(Name);
    if (i >= 0) {
        TJson* old = std::exchange(FMembers[size_t(i)].FValue, node);
        freeNode(old);
    } else {
        FMembers.push_back({Name, node});
    }
    return node;
}

void TJsonObject::SetNull(const QString& Name) { put(Name, TJsonNull::Instance()); }
void TJsonObject::SetFalse(const QString& Name) { put(Name, TJsonFalse::Instance()); }
void TJsonObject::SetTrue(const QString& Name) { put(Name, TJsonTrue::Instance()); }
TJsonNumber* TJsonObject::SetNumber(const QString& Name, double Value)
{
    return static_cast<TJsonNumber*>(put(Name, new TJsonNumber(Value)));
}
TJsonString* TJsonObject::SetString(const QString& Name, const QString& Value)
{
    return static_cast<TJsonString*>(put(Name, new TJsonString(Value)));
}
TJsonString* TJsonObject::SetDateTime(const QString& Name, const QDateTime& Value, int Offset)
{
    return SetString(Name, JsonDateTimeText(Value, Offset));
}
TJsonArray* TJsonObject::SetArray(const QString& Name, int ElementCount)
{
    auto* a = new TJsonArray(ElementCount);
    return static_cast<TJsonArray*>(put(Name, a));
}
TJsonObject* TJsonObject::SetObject(const QString& Name) { return static_cast<TJsonObject*>(put(Name, new TJsonObject)); }
TJson* TJsonObject::SetJson(const QString& Name, const TJson* Value) { return orNull(put(Name, cloneRaw(Value))); }

QString TJsonObject::GetMemberName(int Index) const
{
    check(Index);
    return FMembers[size_t(Index)].FName;
}

void TJsonObject::SetMemberName(int Index, const QString& Value)
{
    check(Index);
    FMembers[size_t(Index)].FName = Value;
}

TJson* TJsonObject::GetMemberValue(int Index) const
{
    check(Index);
    return orNull(FMembers[size_t(Index)].FValue);
}

TJson* TJsonObject::SetMemberValue(int Index, const TJson* Value)
{
    check(Index);
    TJson* copy = cloneRaw(Value);
    TJson* old = std::exchange(FMembers[size_t(Index)].FValue, copy);
    freeNode(old);
    return orNull(copy);
}

void TJsonObject::Delete(int Index)
{
    check(Index);
    freeNode(FMembers[size_t(Index)].FValue);
    if (size_t(Index) + 1 != FMembers.size()) FMembers[size_t(Index)] = std::move(FMembers.back());
    FMembers.pop_back();
    if (FMembers.capacity() > 2 * FMembers.size()) FMembers.shrink_to_fit();
}

void TJsonObject::Delete(const QString& Name)
{
    const int i = Find(Name);
    if (i >= 0) Delete(i);
}

void TJsonObject::DeleteAll()
{
    for (TJsonMember& m : FMembers) freeNode(m.FValue);
    FMembers.clear();
    FMembers.shrink_to_fit();
}
