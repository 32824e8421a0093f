/*
 * Turns byte text into QString and back through lookup tables that are built on first use and
 * cached under a normalised page name. Decoding indexes a table by the byte; encoding looks the
 * character up in the reverse map, then tries its plain letter, then writes the replacement. The
 * letter conversion joins two tables, going from byte to character to byte. The cache is shared
 * state: a mutex guards it while a table is found or built, and finished tables are then read
 * without the lock.
 */
#include "platform/codepage.h"
#include <QHash>
#include <QMutex>
#include <array>
#include <iconv.h>
#include <map>
#include <memory>

namespace codepage {

namespace {

// Kamenický, upper half. 0x80-0xAF carry the Czech and Slovak letters, the rest
// is the box-drawing and mathematical half of code page 437.
constexpr char16_t KamenickyHigh[128] = {
    0x010C, 0x00FC, 0x00E9, 0x010F, 0x00E4, 0x010E, 0x0164, 0x010D, 0x011B, 0x011A, 0x0139, 0x00CD, 0x013E, 0x013A, 0x00C4, 0x00C1,
    0x00C9, 0x017E, 0x017D, 0x00F4, 0x00F6, 0x00D3, 0x016F, 0x00DA, 0x00FD, 0x00D6, 0x00DC, 0x0160, 0x013D, 0x00DD, 0x0158, 0x0165,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x0148, 0x0147, 0x016E, 0x00D4, 0x0161, 0x0159, 0x0155, 0x0154, 0x00BC, 0x00A7, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// The 48 letters and their plain forms, upper case first.
const QString Letters = QStringLiteral("ÁÄĆČĎÉĚËÍĹĽŇÓÔÖŔŘŠŤÚŮÜÝŽáäćčďéěëíĺľňóôöŕřšťúůüýž");
// Position i here must match position i of Letters, because plainLetter takes the index from one
// string and reads the other.
const QString PlainLetters = QStringLiteral("AACCDEEEILLNOOORRSTUUUYZaaccdeeeillnooorrstuuuyz");

struct Table {
    std::array<char16_t, 256> toUnicode{};
    // Left empty by the builders and filled by table(); bytes marked U+FFFD get no entry.
    QHash<char16_t, unsigned char> fromUnicode;
};

// The result is both the cache key and the name given to iconv, so " cp852 " and "CP852" share one
// table.
QByteArray canonical(const QByteArray& name)
{
    QByteArray n = name.trimmed().toUpper();
    if (n == "KAMENICKY" || n == "KAMENICKÝ" || n == "KEYBCS2" || n == "CP895") return "KEYBCS2";
    return n;
}

std::unique_ptr<Table> buildIconv(const QByteArray& name)
{
    // The byte order is part of the name so that iconv writes no byte order mark, which would land
    // in out[0] instead of the character.
    iconv_t cd = iconv_open("UTF-16LE", name.constData());
    if (cd == iconv_t(-1)) return nullptr;
    auto t = std::make_unique<Table>();
    for (int b = 0; b < 256; ++b) {
        // Resets the conversion state, so a byte that failed cannot affect the next one.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        char in = char(b);
        char16_t out[4] = {};
        char* ip = &in;
        char* op = reinterpret_cast<char*>(out);
        size_t il = 1, ol = sizeof out;
        size_t r = iconv(cd, &ip, &il, &op, &ol);
        // A byte counts only when it alone yields exactly one UTF-16 unit, which leaves 6 of the 8
        // output bytes free. Otherwise it is marked U+FFFD.
        bool one = r != size_t(-1) && il == 0 && ol == sizeof out - 2;
        t->toUnicode[size_t(b)] = one ? out[0] : char16_t(0xFFFD);
    }
    iconv_close(cd);
    return t;
}

std::unique_ptr<Table> buildKamenicky()
{
    auto t = std::make_unique<Table>();
    for (int b = 0; b < 128; ++b) t->toUnicode[size_t(b)] = char16_t(b);
    for (int b = 0; b < 128; ++b) t->toUnicode[size_t(128 + b)] = KamenickyHigh[b];
    return t;
}

const Table* table(const QByteArray& rawName)
{
    static QMutex mutex;
    static std::map<QByteArray, std::unique_ptr<Table>> tables;
    QByteArray name = canonical(rawName);
    if (name.isEmpty()) return nullptr;
    // Held while the table is built as well, so two threads cannot build the same page twice.
    QMutexLocker lock(&mutex);
    auto it = tables.find(name);
    if (it != tables.end()) return it->second.get();
    std::unique_ptr<Table> t = name == "KEYBCS2" ? buildKamenicky() : buildIconv(name);
    if (t) {
        // The first byte wins when a page maps two bytes to one character.
        for (int b = 255; b >= 0; --b)
            if (t->toUnicode[size_t(b)] != 0xFFFD) t->fromUnicode.insert(t->toUnicode[size_t(b)], uchar(b));
    }
    // Taken before the move empties t. The pointer outlives the lock because entries are never
    // removed. A null result is cached too, so an unknown name is tried with iconv only once.
    const Table* p = t.get();
    tables.emplace(name, std::move(t));
    return p;
}

const Table* columnTable(int column)
{
    switch (column) {
    case KamenickyColumn: return table(Kamenicky);
    case Cp852Column: return table(CP852);
    case Cp1250Column: return table(CP1250);
    default: return nullptr;
    }
}

} // namespace

bool isKnown(const QByteArray& name) { return table(name) != nullptr; }

QString decode(const QByteArray& bytes, const QByteArray& name)
{
    const Table* t = table(name);
    if (!t) return QString::fromLatin1(bytes);
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* o = out.data();
    for (char c : bytes) *o++ = QChar(t->toUnicode[uchar(c)]);
    return out;
}

QByteArray encode(const QString& text, const QByteArray& name, char replacement)
{
    const Table* t = table(name);
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c.unicode() < 128) { out.append(char(c.unicode())); continue; }
        if (t) {
            auto it = t->fromUnicode.constFind(c.unicode());
            if (it != t->fromUnicode.constEnd()) { out.append(char(*it)); continue; }
        } else if (c.unicode() < 256) {
            out.append(char(c.unicode()));
            continue;
        }
        // For example, ř is missing from CP437 and goes out as r, while € is missing from CP852
        // and has no plain form, so the replacement is written.
        QChar p = plainLetter(c);
        if (p.isLowSurrogate()) continue;   // the high half already stood for the character
        out.append(p != c && p.unicode() < 128 ? char(p.unicode()) : replacement);
    }
    return out;
}

const QString& czechLetters() { return Letters; }

QChar plainLetter(QChar c)
{
    qsizetype i = Letters.indexOf(c);
    return i < 0 ? c : PlainLetters.at(i);
}

QByteArray convertLetters(int fromColumn, int toColumn, const QByteArray& bytes)
{
    // The range is tested here because columnTable gives null both for the plain column and for a
    // number outside 1..4.
    if (fromColumn == toColumn || fromColumn < 1 || fromColumn > 4 || toColumn < 1 || toColumn > 4) return bytes;
    const Table* from = columnTable(fromColumn);
    const Table* to = columnTable(toColumn);
    if (!from) return bytes;   // the plain column has no letters above 127
    QByteArray out = bytes;
    for (char& c : out) {
        if (uchar(c) < 128) continue;
        QChar u(from->toUnicode[uchar(c)]);
        // Keeps line-drawing bytes and signs as they are: Kamenický 0xC4 is a horizontal line and
        // stays 0xC4.
        if (!Letters.contains(u)) continue;
        if (to) {
            auto it = to->fromUnicode.constFind(u.unicode());
            // From Windows-1250 to Kamenický, Č (0xC8) becomes 0x80, but Ć (0xC6) has no place
            // there and becomes C.
            c = it != to->fromUnicode.constEnd() ? char(*it) : char(plainLetter(u).unicode());
        } else {
            c = char(plainLetter(u).unicode());
        }
    }
    return out;
}

} // namespace codepage
