#pragma once
// A text field with a length limit: anything longer is cut on assignment,
// as fixed-length record fields behave.
#include <QString>

template <int N>
class FixedText {
public:
    FixedText() = default;
    FixedText(const QString& s) : s_(s.left(N)) {}
    FixedText(const char* s) : s_(QString::fromUtf8(s).left(N)) {}
    FixedText& operator=(const QString& s) { s_ = s.left(N); return *this; }
    FixedText& operator=(const char* s) { s_ = QString::fromUtf8(s).left(N); return *this; }
    operator const QString&() const { return s_; }
    const QString& str() const { return s_; }
    QString trimmed() const { return s_.trimmed(); }
    bool isEmpty() const { return s_.isEmpty(); }
    qsizetype size() const { return s_.size(); }
    static constexpr int capacity = N;
    bool operator==(const QString& o) const { return s_ == o; }
private:
    QString s_;
};
