#pragma once
// The program's own JSON library: a tree of nodes, a parser that builds one
// from text (UTF-16 text, UTF-8 or ANSI bytes, a stream or a file) and a writer
// that turns a tree back into compact or indented text. ISO 8601 date-times
// are kept in JSON strings. Every error is an EJsonError with an English
// message; parse errors start with "Error at <row>, <column>: ".
//
// Ownership: a container owns the nodes it holds. Every operation that takes
// a node from the caller stores a deep copy (Clone) and returns that copy. A
// parse returns a tree that belongs to the caller (TJsonPtr). The literals
// null, false and true exist once each for the whole program; a TJsonPtr
// holding one never frees it.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <memory>
#include <stdexcept>
#include <vector>

class QIODevice;

class EJsonError : public std::runtime_error {
public:
    explicit EJsonError(const QString& message);
    const QString& message() const { return message_; }
private:
    QString message_;
};

class TJson;
class TJsonNull;
class TJsonFalse;
class TJsonTrue;
class TJsonNumber;
class TJsonString;
class TJsonArray;
class TJsonObject;

// Frees a node unless it is one of the shared literals.
struct TJsonDeleter {
    void operator()(TJson* node) const;
};
using TJsonPtr = std::unique_ptr<TJson, TJsonDeleter>;

class TJson {
public:
    virtual ~TJson() = default;
    TJson() = default;
    TJson(const TJson&) = delete;
    TJson& operator=(const TJson&) = delete;

    // Deep copy; a literal gives the shared instance itself.
    virtual TJsonPtr Clone() const = 0;

    virtual TJson* GetAt(int Index) const;
    virtual TJsonNull* GetNullAt(int Index) const;
    virtual TJsonFalse* GetFalseAt(int Index) const;
    virtual TJsonTrue* GetTrueAt(int Index) const;
    virtual TJsonObject* GetObjectAt(int Index) const;
    virtual TJsonString* GetStringAt(int Index) const;
    virtual TJsonArray* GetArrayAt(int Index) const;
    virtual TJsonNumber* GetNumberAt(int Index) const;
    virtual TJson* GetItem(const QString& Name) const;
    virtual TJsonNull* GetNullItem(const QString& Name) const;
    virtual TJsonFalse* GetFalseItem(const QString& Name) const;
    virtual TJsonTrue* GetTrueItem(const QString& Name) const;
    virtual TJsonObject* GetObjectItem(const QString& Name) const;
    virtual TJsonString* GetStringItem(const QString& Name) const;
    virtual TJsonArray* GetArrayItem(const QString& Name) const;
    virtual TJsonNumber* GetNumberItem(const QString& Name) const;
    virtual TJson* SetAt(int Index, const TJson* Value);
    virtual TJson* SetItem(const QString& Name, const TJson* Value);

    // Compact text, appended to `buffer`.
    virtual void WriteTo(QString& buffer) const = 0;
    // Indented text: `indent` characters `c` before nested lines, `step` more per level.
    virtual void WriteIndented(QString& buffer, QChar c, int indent, int step) const;

    virtual bool AsBoolean() const;
    // The date-time as written (not shifted by its zone), held as a UTC value.
    virtual QDateTime AsDateTime() const;
    virtual QDateTime AsDateTimeOffset(int& offsetMinutes) const;
    virtual double AsNumber() const;
    virtual QString AsString() const;

    virtual bool IsArray() const { return false; }
    virtual bool IsBoolean() const { return false; }
    virtual bool IsDateTime() const { return false; }
    virtual bool IsLiteral() const { return false; }
    virtual bool IsNull() const { return false; }
    virtual bool IsNumber() const { return false; }
    virtual bool IsObject() const { return false; }
    virtual bool IsString() const { return false; }

    // Whole text: compact, or indented with a tab or TabSize spaces a level.
    QString ToString(bool PrettyPrint = false, bool UseTabChar = false, int TabSize = 2) const;
    QByteArray ToUtf8(bool PrettyPrint = false, bool UseTabChar = false, int TabSize = 2) const;
    // Writes the UTF-8 text (no byte-order mark) whole or not at all; throws
    // EJsonError when the file cannot be written.
    void ToUtf8File(const QString& FileName, bool PrettyPrint = false, bool UseTabChar = false,
                    int TabSize = 2) const;
};

class TJsonLiteral : public TJson {
public:
    bool IsLiteral() const override { return true; }
    TJsonPtr Clone() const override;
};

class TJsonNull : public TJsonLiteral {
public:
    static TJsonNull* Instance();
    bool IsNull() const override { return true; }
    void WriteTo(QString& buffer) const override;
};

class TJsonFalse : public TJsonLiteral {
public:
    static TJsonFalse* Instance();
    bool IsBoolean() const override { return true; }
    bool AsBoolean() const override { return false; }
    void WriteTo(QString& buffer) const override;
};

class TJsonTrue : public TJsonLiteral {
public:
    static TJsonTrue* Instance();
    bool IsBoolean() const override { return true; }
    bool AsBoolean() const override { return true; }
    void WriteTo(QString& buffer) const override;
};

class TJsonNumber : public TJson {
public:
    explicit TJsonNumber(double value = 0) : FValue(value) {}
    TJsonPtr Clone() const override;
    bool IsNumber() const override { return true; }
    double AsNumber() const override { return FValue; }
    void WriteTo(QString& buffer) const override;
    double Value() const { return FValue; }
    void SetValue(double v) { FValue = v; }
private:
    double FValue;
};

class TJsonString : public TJson {
public:
    explicit TJsonString(const QString& value = {}) : FValue(value) {}
    TJsonPtr Clone() const override;
    bool IsString() const override { return true; }
    bool IsDateTime() const override;
    QString AsString() const override { return FValue; }
    QDateTime AsDateTime() const override;
    QDateTime AsDateTimeOffset(int& offsetMinutes) const override;
    void WriteTo(QString& buffer) const override;
    const QString& Value() const { return FValue; }
    void SetValue(const QString& v) { FValue = v; }
    // The date-time, or an invalid value when the text is none.
    QDateTime DateTime() const;
    QDateTime DateTimeOffset(int& offsetMinutes) const;
private:
    QString FValue;
};

// The ISO 8601 text of a date-time with a zone of `offsetMinutes`.
QString JsonDateTimeText(const QDateTime& value, int offsetMinutes);
// Reads an ISO 8601 date-time with a zone; false when the text is none.
bool JsonParseDateTime(const QString& text, QDateTime& value, int& offsetMinutes);

class TJsonArray : public TJson {
public:
    explicit TJsonArray(int ElementCount = 0);
    ~TJsonArray() override;
    TJsonPtr Clone() const override;
    bool IsArray() const override { return true; }
    void WriteTo(QString& buffer) const override;
    void WriteIndented(QString& buffer, QChar c, int indent, int step) const override;

    int ElementCount() const { return int(FElements.size()); }
    void SetElementCount(int count);

    TJson* GetElement(int Index) const { return GetAt(Index); }
    TJson* GetAt(int Index) const override;
    TJsonNull* GetNullAt(int Index) const override;
    TJsonFalse* GetFalseAt(int Index) const override;
    TJsonTrue* GetTrueAt(int Index) const override;
    TJsonObject* GetObjectAt(int Index) const override;
    TJsonString* GetStringAt(int Index) const override;
    TJsonArray* GetArrayAt(int Index) const override;
    TJsonNumber* GetNumberAt(int Index) const override;

    TJson* SetElement(int Index, const TJson* Element) { return SetJson(Index, Element); }
    TJson* SetAt(int Index, const TJson* Value) override { return SetJson(Index, Value); }
    TJson* SetJson(int Index, const TJson* Value);
    void SetNull(int Index);
    void SetFalse(int Index);
    void SetTrue(int Index);
    TJsonNumber* SetNumber(int Index, double Value);
    TJsonString* SetString(int Index, const QString& Value);
    TJsonString* SetDateTime(int Index, const QDateTime& Value, int Offset);
    TJsonArray* SetArray(int Index, int ElementCount = 0);
    TJsonObject* SetObject(int Index);

    void AppendNull();
    void AppendFalse();
    void AppendTrue();
    TJsonNumber* AppendNumber(double Value);
    TJsonString* AppendString(const QString& Value);
    TJsonString* AppendDateTime(const QDateTime& Value, int Offset);
    TJsonArray* AppendArray(int ElementCount = 0);
    TJsonObject* AppendObject();
    TJson* AppendJson(const TJson* Value);

    void InsertNull(int Index);
    void InsertFalse(int Index);
    void InsertTrue(int Index);
    TJsonNumber* InsertNumber(int Index, double Value);
    TJsonString* InsertString(int Index, const QString& Value);
    TJsonString* InsertDateTime(int Index, const QDateTime& Value, int Offset);
    TJsonArray* InsertArray(int Index, int ElementCount = 0);
    TJsonObject* InsertObject(int Index);
    TJson* InsertJson(int Index, const TJson* Value);

    void Delete(int Index);
    void Swap(int Index1, int Index2);

private:
    friend class TJsonParser;
    void check(int Index) const;
    void put(int Index, TJson* node);   // takes ownership; frees the old element
    std::vector<TJson*> FElements;      // nullptr = an empty slot, read as null
};

class TJsonObject : public TJson {
public:
    TJsonObject() = default;
    ~TJsonObject() override;
    TJsonPtr Clone() const override;
    bool IsObject() const override { return true; }
    void WriteTo(QString& buffer) const override;
    void WriteIndented(QString& buffer, QChar c, int indent, int step) const override;

    int MemberCount() const { return int(FMembers.size()); }
    // Index of the last member with that name; -1 when none.
    int Find(const QString& Name) const;
    // The member's value; nullptr when the name is missing.
    TJson* GetMember(const QString& Name) const;
    TJson* GetItem(const QString& Name) const override;
    TJsonNull* GetNullItem(const QString& Name) const override;
    TJsonFalse* GetFalseItem(const QString& Name) const override;
    TJsonTrue* GetTrueItem(const QString& Name) const override;
    TJsonObject* GetObjectItem(const QString& Name) const override;
    TJsonString* GetStringItem(const QString& Name) const override;
    TJsonArray* GetArrayItem(const QString& Name) const override;
    TJsonNumber* GetNumberItem(const QString& Name) const override;

    void SetNull(const QString& Name);
    void SetFalse(const QString& Name);
    void SetTrue(const QString& Name);
    TJsonNumber* SetNumber(const QString& Name, double Value);
    TJsonString* SetString(const QString& Name, const QString& Value);
    TJsonString* SetDateTime(const QString& Name, const QDateTime& Value, int Offset);
    TJsonArray* SetArray(const QString& Name, int ElementCount = 0);
    TJsonObject* SetObject(const QString& Name);
    TJson* SetJson(const QString& Name, const TJson* Value);
    TJson* SetMember(const QString& Name, const TJson* Value) { return SetJson(Name, Value); }
    TJson* SetItem(const QString& Name, const TJson* Value) override { return SetJson(Name, Value); }

    QString GetMemberName(int Index) const;
    void SetMemberName(int Index, const QString& Value);
    TJson* GetMemberValue(int Index) const;
    TJson* SetMemberValue(int Index, const TJson* Value);

    // Frees the value; the last member takes the freed place.
    void Delete(int Index);
    void Delete(const QString& Name);
    void DeleteAll();

private:
    friend class TJsonParser;
    struct TJsonMember {
        QString FName;
        TJson* FValue = nullptr;   // nullptr reads as null
    };
    void check(int Index) const;
    TJson* put(const QString& Name, TJson* node);   // replaces the last member of that name, or appends
    std::vector<TJsonMember> FMembers;
};

// The recursive-descent parser. One parser may parse many texts one after
// another. Nesting deeper than MaxDepth arrays and objects is refused, so that
// no text can exhaust the stack.
class TJsonParser {
public:
    static constexpr int MaxDepth = 512;

    TJsonPtr Parse(const QString& Text);
    // UTF-8: a leading byte-order mark is skipped; bytes that are no UTF-8 raise
    // "Incorrect UTF-8 encoding".
    TJsonPtr ParseUtf8(const QByteArray& bytes);
    TJsonPtr ParseUtf8(QIODevice& stream);   // from its current position to its end
    TJsonPtr ParseUtf8File(const QString& FileName);
    // ANSI: the Windows-1250 code page of the program's data.
    TJsonPtr ParseAnsi(const QByteArray& bytes);
    TJsonPtr ParseAnsi(QIODevice& stream);
    TJsonPtr ParseAnsiFile(const QString& FileName);

private:
    [[noreturn]] void error(const QString& text, qsizetype position);
    void rowColumn(qsizetype position, int& row, int& column);
    void skipWhitespace();
    TJson* parseValue(int depth);
    TJsonArray* parseArray(int depth);
    TJsonObject* parseObject(int depth);
    QString parseString();
    TJsonNumber* parseNumber();
    bool atEnd() const { return FPosition > FText.size(); }
    QChar cur() const { return FText.at(FPosition - 1); }

    QString FText;
    qsizetype FPosition = 1;                          // 1-based
    qsizetype FLastPosition = -1;
    int FLastRow = -1, FLastColumn = -1;
    QString FStringBuilder;
};
