// Dates and times: day numbers, date-time masks and the reading of dates
// and times in the order of the short date format.
#include "platform/format.h"
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cmath>
#include "platform/programtime.h"

namespace format {

namespace {
const QDate& epoch()
{
    static const QDate d(1899, 12, 30);
    return d;
}
constexpr double MSecsPerDay = 86400000.0;
} // namespace

double dateToNumber(const QDate& date)
{
    if (!date.isValid()) return 0;
    return double(epoch().daysTo(date));
}

double dateTimeToNumber(const QDateTime& dateTime)
{
    if (!dateTime.isValid()) return 0;
    const double days = double(epoch().daysTo(dateTime.date()));
    const double f = dateTime.time().msecsSinceStartOfDay() / MSecsPerDay;
    return days >= 0 ? days + f : days - f;
}

std::optional<QDateTime> numberToDateTime(double value)
{
    // 1.1.0001 .. 31.12.9999
    if (!std::isfinite(value) || value < -693593.0 || value >= 2958466.0) return std::nullopt;
    double days = std::trunc(value);
    double ms = std::round(std::fabs(value - days) * MSecsPerDay);
    if (ms >= MSecsPerDay) {
        ms -= MSecsPerDay;
        days += value < 0 ? -1 : 1;
    }
    QDate d = epoch().addDays(qint64(days));
    if (!d.isValid() || d.year() < 1 || d.year() > 9999) return std::nullopt;
    return QDateTime(d, QTime::fromMSecsSinceStartOfDay(int(ms)));
}

namespace {

QString pad(int v, int width) { return QString::number(v).rightJustified(width, QLatin1Char('0')); }

// Whether an am/pm specifier follows in the mask (outside quotes).
bool twelveHour(const QString& f, int from)
{
    QChar quote;
    for (int i = from; i < f.size(); ++i) {
        QChar c = f[i];
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) { quote = c; continue; }
        if (c == QLatin1Char('a') || c == QLatin1Char('A')) {
            const QString rest = f.mid(i).toUpper();
            if (rest.startsWith(QLatin1String("AM/PM")) || rest.startsWith(QLatin1String("A/P"))
                || rest.startsWith(QLatin1String("AMPM")))
                return true;
        }
    }
    return false;
}

void appendFormat(QString& out, const QString& f, const QDateTime& dt, int depth)
{
    if (depth > 2) return;
    const Settings& st = settings();
    const QDate d = dt.date();
    const QTime t = dt.time();
    QChar last;
    const int n = int(f.size());
    int i = 0;
    while (i < n) {
        const QChar c = f[i];
        QChar tok = c.toUpper();
        if (tok.unicode() > 127) tok = QChar();
        if (tok.isLetter()) {
            if (tok == QLatin1Char('M') && last == QLatin1Char('H')) tok = QLatin1Char('N');
            if (tok != QLatin1Char('A')) last = tok;
        }
        int count = 1;
        while (i + count < n && f[i + count].toUpper() == c.toUpper()) ++count;
        const char k = tok.isNull() ? 0 : char(tok.unicode());
        switch (k) {
        case 'Y':
            out += count <= 2 ? pad(d.year() % 100, 2) : pad(d.year(), 4);
            i += count;
            break;
        case 'M':
            if (count <= 2) out += count == 1 ? QString::number(d.month()) : pad(d.month(), 2);
            else if (count == 3) out += st.shortMonthNames.value(d.month() - 1);
            else out += st.longMonthNames.value(d.month() - 1);
            i += count;
            break;
        case 'D':
            switch (count) {
            case 1: out += QString::number(d.day()); break;
            case 2: out += pad(d.day(), 2); break;
            case 3: out += st.shortDayNames.value(d.dayOfWeek() % 7); break;
            case 4: out += st.longDayNames.value(d.dayOfWeek() % 7); break;
            case 5: appendFormat(out, st.shortDateFormat, dt, depth + 1); break;
            default: appendFormat(out, st.longDateFormat, dt, depth + 1); break;
            }
            i += count;
            break;
        case 'H': {
            int h = t.hour();
            if (twelveHour(f, i + count)) {
                h %= 12;
                if (h == 0) h = 12;
            }
            out += count == 1 ? QString::number(h) : pad(h, 2);
            i += count;
            break;
        }
        case 'N':
            out += count == 1 ? QString::number(t.minute()) : pad(t.minute(), 2);
            i += count;
            break;
        case 'S':
            out += count == 1 ? QString::number(t.second()) : pad(t.second(), 2);
            i += count;
            break;
        case 'Z':
            out += count == 1 ? QString::number(t.msec()) : pad(t.msec(), 3);
            i += count;
            break;
        case 'T':
            appendFormat(out, count == 1 ? st.shortTimeFormat : st.longTimeFormat, dt, depth + 1);
            i += count;
            break;
        case 'C':
            appendFormat(out, st.shortDateFormat, dt, depth + 1);
            if (t.msecsSinceStartOfDay() != 0) {
                out += QLatin1Char(' ');
                appendFormat(out, st.longTimeFormat, dt, depth + 1);
            }
            i += 1;
            break;
        case 'A': {
            const QString rest = f.mid(i, 5);
            const bool pm = t.hour() >= 12;
            if (rest.compare(QLatin1String("AM/PM"), Qt::CaseInsensitive) == 0) {
                QString s = f.mid(i + (pm ? 3 : 0), 2);
                out += s;
                i += 5;
            } else if (rest.left(3).compare(QLatin1String("A/P"), Qt::CaseInsensitive) == 0) {
                out += f.mid(i + (pm ? 2 : 0), 1);
                i += 3;
            } else if (rest.left(4).compare(QLatin1String("AMPM"), Qt::CaseInsensitive) == 0) {
                out += pm ? st.timePMString : st.timeAMString;
                i += 4;
            } else {
                out += c;
                i += 1;
            }
            break;
        }
        default:
            if (c == QLatin1Char('/')) {
                out += st.dateSeparator;
                ++i;
            } else if (c == QLatin1Char(':')) {
                out += st.timeSeparator;
                ++i;
            } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                int j = f.indexOf(c, i + 1);
                if (j < 0) j = n;
                out += f.mid(i + 1, j - i - 1);
                i = j + 1;
            } else {
                out += c;
                ++i;
            }
        }
    }
}

} // namespace

QString formatDateTime(const QString& mask, const QDateTime& dateTime)
{
    QString out;
    appendFormat(out, mask.isEmpty() ? QStringLiteral("c") : mask, dateTime, 0);
    return out;
}

QString formatDate(const QString& mask, const QDate& date) { return formatDateTime(mask, QDateTime(date, QTime(0, 0))); }
QString dateToStr(const QDate& date) { return formatDate(settings().shortDateFormat, date); }
QString timeToStr(const QTime& time) { return formatDateTime(settings().longTimeFormat, QDateTime(epoch(), time)); }
QString dateTimeToStr(const QDateTime& dateTime) { return formatDateTime(QStringLiteral("c"), dateTime); }

namespace {

struct Scanner {
    const QString& s;
    int pos = 0;
    void blanks()
    {
        while (pos < s.size() && s[pos] == QLatin1Char(' ')) ++pos;
    }
    bool atEnd() const { return pos >= s.size(); }
    bool ch(QChar c)
    {
        blanks();
        if (pos < s.size() && s[pos] == c) { ++pos; return true; }
        return false;
    }
    // Up to `maxDigits` digits; -1 when none.
    int number(int& digits, int maxDigits = 4)
    {
        blanks();
        digits = 0;
        int v = 0;
        while (pos < s.size() && s[pos].unicode() >= '0' && s[pos].unicode() <= '9' && digits < maxDigits) {
            v = v * 10 + (s[pos].unicode() - '0');
            ++pos;
            ++digits;
        }
        return digits ? v : -1;
    }
};

std::optional<QDate> scanDate(Scanner& sc)
{
    const Settings& st = settings();
    int n1d, n2d, n3d = 0;
    int n1 = sc.number(n1d);
    if (n1 < 0 || !sc.ch(st.dateSeparator)) return std::nullopt;
    int n2 = sc.number(n2d);
    if (n2 < 0) return std::nullopt;
    int y = -1;
    const int save = sc.pos;
    if (sc.ch(st.dateSeparator)) {
        y = sc.number(n3d);
        if (y < 0) y = -1;  // a trailing separator ends the date
    } else {
        sc.pos = save;
    }
    // Order of the short date format: day, month and year as it lists them.
    QString order;
    for (QChar c : st.shortDateFormat.toUpper())
        if ((c == QLatin1Char('D') || c == QLatin1Char('M') || c == QLatin1Char('Y')) && !order.contains(c)) order += c;
    int day, month, year;
    const int curYear = programtime::today().year();
    if (y < 0) {
        // Two parts: day and month in the format's order, this year.
        if (order.indexOf(QLatin1Char('M')) < order.indexOf(QLatin1Char('D'))) { month = n1; day = n2; }
        else { day = n1; month = n2; }
        year = curYear;
    } else {
        int parts[3] = {n1, n2, y};
        int digitsOf[3] = {n1d, n2d, n3d};
        if (order.size() != 3) order = QStringLiteral("DMY");
        day = parts[order.indexOf(QLatin1Char('D'))];
        month = parts[order.indexOf(QLatin1Char('M'))];
        year = parts[order.indexOf(QLatin1Char('Y'))];
        const int yd = digitsOf[order.indexOf(QLatin1Char('Y'))];
        if (year < 100 && yd <= 2) {
            const int base = curYear - st.twoDigitYearCenturyWindow;
            year += base / 100 * 100;
            if (st.twoDigitYearCenturyWindow > 0 && year < base) year += 100;
        }
    }
    if (year < 1 || year > 9999) return std::nullopt;
    QDate d(year, month, day);
    if (!d.isValid()) return std::nullopt;
    return d;
}

std::optional<QTime> scanTime(Scanner& sc)
{
    const Settings& st = settings();
    int hd, md, sd = 0, zd = 0;
    int h = sc.number(hd, 2);
    if (h < 0 || !sc.ch(st.timeSeparator)) return std::nullopt;
    int m = sc.number(md, 2);
    if (m < 0) return std::nullopt;
    int s = 0, z = 0;
    if (sc.ch(st.timeSeparator)) {
        s = sc.number(sd, 2);
        if (s < 0) return std::nullopt;
        if (sc.ch(QLatin1Char('.')) || sc.ch(st.decimalSeparator)) {
            z = sc.number(zd, 3);
            if (z < 0) return std::nullopt;
        }
    }
    sc.blanks();
    const QString rest = sc.s.mid(sc.pos);
    auto marker = [&](const QString& word) {
        if (!word.isEmpty() && rest.startsWith(word, Qt::CaseInsensitive)) { sc.pos += int(word.size()); return true; }
        return false;
    };
    int add = -1;
    if (marker(QStringLiteral("AM")) || marker(st.timeAMString)) add = 0;
    else if (marker(QStringLiteral("PM")) || marker(st.timePMString)) add = 12;
    if (add >= 0) {
        if (h < 1 || h > 12) return std::nullopt;
        h = h % 12 + add;
    }
    QTime t(h, m, s, z);
    if (!t.isValid()) return std::nullopt;
    return t;
}

} // namespace

std::optional<QDate> strToDate(const QString& text)
{
    Scanner sc{text};
    auto d = scanDate(sc);
    sc.blanks();
    if (!d || !sc.atEnd()) return std::nullopt;
    return d;
}

std::optional<QDateTime> strToDateTime(const QString& text)
{
    {
        Scanner sc{text};
        if (auto d = scanDate(sc)) {
            sc.blanks();
            if (sc.atEnd()) return QDateTime(*d, QTime(0, 0));
            if (auto t = scanTime(sc)) {
                sc.blanks();
                if (sc.atEnd()) return QDateTime(*d, *t);
            }
        }
    }
    Scanner sc{text};
    if (auto t = scanTime(sc)) {
        sc.blanks();
        if (sc.atEnd()) return QDateTime(epoch(), *t);
    }
    return std::nullopt;
}

} // namespace format
