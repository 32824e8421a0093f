/*
 * Carries rows of a query between databases as one block of bytes. On the sending side
 * hodnotaPole() turns a field into bytes, text for all but binary blobs, and zapis() writes the
 * columns and then the rows. On the receiving side nacti() rebuilds the packet, checking counts,
 * names, types and values as it goes, and navaz() binds a value to a parameter. Null travels as an
 * absent value, distinct from an empty one. Each pair must change together: zapis() with nacti(),
 * hodnotaPole() with hodnotaTypu() and navaz().
 */
#include "transfer/paket.h"
#include <QDataStream>
#include <QIODevice>
#include <QRegularExpression>
#include <stdexcept>

namespace {

// "KVPD" and the form's version: a reader refuses any other.
constexpr quint32 kZnacka = 0x4B565044;
// Has to change with the order or width of anything zapis() writes: nacti() accepts exactly this
// number, so sender and receiver must agree on it.
constexpr quint16 kVerze = 1;

using T = db::Query::Type;

// Relies on SmallInt being the first and Boolean the last of the enumerators. The packet carries
// their numbers, so reordering the enum would change the meaning of packets already written.
bool znamyTyp(int t) { return t >= int(T::SmallInt) && t <= int(T::Boolean); }

bool jeCele(T t) { return t == T::SmallInt || t == T::Integer || t == T::BigInt; }
bool jeText(T t) { return t == T::Char || t == T::VarChar || t == T::TextBlob; }

// Whether a value's text is of its column's type (a receiver binds nothing it
// would have to guess at).
bool hodnotaTypu(const TSloupecPaketu& s, const QByteArray& v)
{
    bool ok = true;
    switch (s.typ) {
    case T::SmallInt: case T::Integer: case T::BigInt: v.toLongLong(&ok); return ok;
    case T::Numeric: case T::Float: case T::Double: v.toDouble(&ok); return ok;
    case T::Date: return QDate::fromString(QString::fromLatin1(v), Qt::ISODate).isValid();
    case T::Time: return QTime::fromString(QString::fromLatin1(v), Qt::ISODateWithMs).isValid();
    case T::Timestamp: return QDateTime::fromString(QString::fromLatin1(v), Qt::ISODateWithMs).isValid();
    case T::Boolean: return v == "0" || v == "1";
    // The limit counts bytes, not characters: a column of size 10 takes up to 40 bytes of UTF-8.
    // Size 0 means no limit.
    case T::Char: case T::VarChar:
        // A text longer than its column (four bytes a character at most).
        return s.velikost <= 0 || v.size() <= s.velikost * 4;
    default: return true;
    }
}

} // namespace

QString JmenoTypu(db::Query::Type t)
{
    switch (t) {
    case T::SmallInt: return QStringLiteral("SMALLINT");
    case T::Integer: return QStringLiteral("INTEGER");
    case T::BigInt: return QStringLiteral("BIGINT");
    case T::Numeric: return QStringLiteral("NUMERIC");
    case T::Float: return QStringLiteral("FLOAT");
    case T::Double: return QStringLiteral("DOUBLE PRECISION");
    case T::Char: return QStringLiteral("CHAR");
    case T::VarChar: return QStringLiteral("VARCHAR");
    case T::Date: return QStringLiteral("DATE");
    case T::Time: return QStringLiteral("TIME");
    case T::Timestamp: return QStringLiteral("TIMESTAMP");
    case T::TextBlob: return QStringLiteral("BLOB SUB_TYPE TEXT");
    case T::Blob: return QStringLiteral("BLOB");
    case T::Boolean: return QStringLiteral("BOOLEAN");
    default: return QStringLiteral("?");
    }
}

// Whether a column of one type may feed a column of the other; the order of the two does not
// matter. Numerics need the same scale, so scales 2 and 4 do not match. Whole numbers of different
// widths do, as do texts of different lengths; neither width nor length is compared here. A binary
// blob matches only another binary blob.
bool TypySlucitelne(db::Query::Type a, int ma, db::Query::Type b, int mb)
{
    if (a == b) return a != T::Numeric || ma == mb;
    if (jeCele(a) && jeCele(b)) return true;
    if (jeText(a) && jeText(b)) return true;
    if ((a == T::Float || a == T::Double) && (b == T::Float || b == T::Double)) return true;
    return false;
}

int TPaketDat::sloupec(const QString& jmeno) const
{
    for (size_t i = 0; i < sloupce.size(); ++i)
        if (sloupce[i].jmeno.compare(jmeno, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

THodnotaPaketu TPaketDat::hodnotaPole(const db::Query& q, int i)
{
    const db::Field f = q.field(i);
    if (f.isNull()) return std::nullopt;
    switch (q.fieldType(i)) {
    case T::SmallInt: case T::Integer: case T::BigInt: return QByteArray::number(qlonglong(f.AsInt64()));
    case T::Numeric:
        // Up to scale 4 the digits go through Currency and stay decimal; above it they go through
        // a double. navaz() splits at the same 4, so the two limits must move together. 17
        // significant digits are enough to read the same double back.
        if (q.fieldScale(i) <= 4) return f.AsCurrency().toString(q.fieldScale(i)).toLatin1();
        return QByteArray::number(f.AsDouble(), 'g', 17);
    case T::Float: case T::Double: return QByteArray::number(f.AsDouble(), 'g', 17);
    case T::Date: return f.AsDate().toString(Qt::ISODate).toLatin1();
    case T::Time: return f.AsTime().toString(Qt::ISODateWithMs).toLatin1();
    case T::Timestamp: return f.AsDateTime().toString(Qt::ISODateWithMs).toLatin1();
    case T::Boolean: return f.AsBoolean() ? QByteArray("1") : QByteArray("0");
    case T::Blob: return f.AsBytes();
    default: return f.AsString().toUtf8();
    }
}

void TPaketDat::navaz(db::Param& p, const TSloupecPaketu& s, const THodnotaPaketu& v)
{
    if (!v) {
        p.setNull();
        return;
    }
    if (!hodnotaTypu(s, *v))
        throw std::runtime_error(QStringLiteral("Hodnota sloupce %1 není typu %2").arg(s.jmeno, JmenoTypu(s.typ)).toStdString());
    switch (s.typ) {
    case T::SmallInt: case T::Integer: case T::BigInt: p.setInt64(v->toLongLong()); break;
    case T::Numeric:
        if (s.meritko <= 4) {
            const auto c = Currency::parse(QString::fromLatin1(*v));
            if (!c) throw std::runtime_error(QStringLiteral("Hodnota sloupce %1 není číslo").arg(s.jmeno).toStdString());
            p.setCurrency(*c);
        } else {
            p.setDouble(v->toDouble());
        }
        break;
    case T::Float: case T::Double: p.setDouble(v->toDouble()); break;
    case T::Date: p.setDate(QDate::fromString(QString::fromLatin1(*v), Qt::ISODate)); break;
    case T::Time: p.setTime(QTime::fromString(QString::fromLatin1(*v), Qt::ISODateWithMs)); break;
    case T::Timestamp: p.setDateTime(QDateTime::fromString(QString::fromLatin1(*v), Qt::ISODateWithMs)); break;
    case T::Boolean: p.setBoolean(*v == "1"); break;
    case T::Blob: p.setBytes(*v); break;
    default: p.setString(QString::fromUtf8(*v)); break;
    }
}

QByteArray TPaketDat::zapis() const
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    // The stream version is fixed here and in nacti(), so the bytes do not depend on the Qt
    // release on either side.
    s.setVersion(QDataStream::Qt_6_0);
    s << kZnacka << kVerze << quint32(sloupce.size());
    for (const TSloupecPaketu& c : sloupce) {
        s << c.jmeno.toUtf8() << quint8(int(c.typ)) << qint32(c.velikost) << qint16(c.meritko);
    }
    s << quint32(radky.size());
    for (const auto& r : radky) {
        for (size_t i = 0; i < sloupce.size(); ++i) {
            // A row shorter than the column list is filled up with nulls, and values beyond it are
            // not written. The reference keeps the temporary alive to the end of the loop body.
            const THodnotaPaketu& v = i < r.size() ? r[i] : THodnotaPaketu{};
            if (!v) {
                s << quint8(0);
            } else {
                // The stream puts a 32-bit length before the bytes, so "42" takes 1 + 4 + 2 = 7
                // bytes with its marker.
                s << quint8(1) << *v;
            }
        }
    }
    return out;
}

bool TPaketDat::nacti(const QByteArray& data, TPaketDat& paket, QString* chyba)
{
    // Empties the packet on every refusal, so a caller is never left with half of one.
    const auto odmitni = [&](const QString& proc) {
        if (chyba) *chyba = QStringLiteral("Chybný paket dat: ") + proc;
        paket = TPaketDat{};
        return false;
    };
    paket = TPaketDat{};
    if (data.size() > kMaxPaket) return odmitni(QStringLiteral("příliš velký (%1 bajtů)").arg(data.size()));
    QDataStream s(data);
    s.setVersion(QDataStream::Qt_6_0);
    quint32 znacka = 0, pocetSloupcu = 0, pocetRadku = 0;
    quint16 verze = 0;
    s >> znacka >> verze >> pocetSloupcu;
    if (s.status() != QDataStream::Ok || znacka != kZnacka) return odmitni(QStringLiteral("neznámý tvar"));
    if (verze != kVerze) return odmitni(QStringLiteral("neznámá verze %1").arg(verze));
    // Zero columns must be refused here: the row check below multiplies by this count, and 0 would
    // let through whatever number of rows is claimed.
    if (pocetSloupcu == 0 || pocetSloupcu > quint32(kMaxSloupcu))
        return odmitni(QStringLiteral("počet sloupců %1").arg(pocetSloupcu));
    static const QRegularExpression identifikator(QStringLiteral("^[A-Z][A-Z0-9_$]{0,30}$"));
    for (quint32 i = 0; i < pocetSloupcu; ++i) {
        QByteArray jmeno;
        quint8 typ = 0;
        qint32 velikost = 0;
        qint16 meritko = 0;
        s >> jmeno >> typ >> velikost >> meritko;
        if (s.status() != QDataStream::Ok) return odmitni(QStringLiteral("neúplný popis sloupců"));
        TSloupecPaketu c;
        c.jmeno = QString::fromUtf8(jmeno).toUpper();
        if (!identifikator.match(c.jmeno).hasMatch()) return odmitni(QStringLiteral("jméno sloupce „%1“").arg(c.jmeno.left(40)));
        // The number is checked before the cast to the enum further down, so the cast gets a value
        // within its range.
        if (!znamyTyp(typ)) return odmitni(QStringLiteral("typ sloupce %1").arg(c.jmeno));
        if (velikost < 0 || velikost > 32765 || meritko < 0 || meritko > 18)
            return odmitni(QStringLiteral("velikost sloupce %1").arg(c.jmeno));
        if (paket.sloupec(c.jmeno) >= 0) return odmitni(QStringLiteral("sloupec %1 dvakrát").arg(c.jmeno));
        c.typ = db::Query::Type(typ);
        c.velikost = velikost;
        c.meritko = meritko;
        paket.sloupce.push_back(c);
    }
    s >> pocetRadku;
    if (s.status() != QDataStream::Ok) return odmitni(QStringLiteral("chybí počet řádků"));
    // Every value takes one byte at least: a count beyond the bytes left is a lie.
    if (qint64(pocetRadku) * pocetSloupcu > data.size()) return odmitni(QStringLiteral("počet řádků %1").arg(pocetRadku));
    // Reserved only after the count is bounded by the packet's size: with 3 columns, 300 bytes
    // allow 100 rows, and 101 are refused.
    paket.radky.reserve(pocetRadku);
    for (quint32 r = 0; r < pocetRadku; ++r) {
        std::vector<THodnotaPaketu> radek;
        radek.reserve(pocetSloupcu);
        for (quint32 i = 0; i < pocetSloupcu; ++i) {
            quint8 ma = 0;
            s >> ma;
            if (s.status() != QDataStream::Ok || ma > 1) return odmitni(QStringLiteral("neúplný řádek %1").arg(r + 1));
            if (!ma) {
                radek.emplace_back();
                continue;
            }
            // The length is read by hand, not with the stream's byte array operator, so that it
            // can be held against the limit and the bytes left before memory is taken for it.
            quint32 delka = 0;
            s >> delka;
            if (s.status() != QDataStream::Ok) return odmitni(QStringLiteral("neúplný řádek %1").arg(r + 1));
            const TSloupecPaketu& c = paket.sloupce[i];
            if (delka == 0xFFFFFFFFu) {   // a null byte array written as a value: empty
                radek.emplace_back(QByteArray(""));
                continue;
            }
            if (delka > quint32(kMaxHodnota))
                return odmitni(QStringLiteral("hodnota sloupce %1 má %2 bajtů").arg(c.jmeno).arg(delka));
            if (qint64(delka) > data.size() - s.device()->pos()) return odmitni(QStringLiteral("neúplný řádek %1").arg(r + 1));
            QByteArray v(int(delka), Qt::Uninitialized);
            if (s.readRawData(v.data(), int(delka)) != int(delka)) return odmitni(QStringLiteral("neúplný řádek %1").arg(r + 1));
            if (!hodnotaTypu(c, v))
                return odmitni(QStringLiteral("hodnota sloupce %1 v řádku %2 není typu %3").arg(c.jmeno).arg(r + 1).arg(JmenoTypu(c.typ)));
            radek.emplace_back(std::move(v));
        }
        paket.radky.push_back(std::move(radek));
    }
    // Bytes left over mean that the counts do not describe the data, so the whole packet is
    // refused even though every row was read.
    if (!s.atEnd()) return odmitni(QStringLiteral("data za koncem paketu"));
    return true;
}
