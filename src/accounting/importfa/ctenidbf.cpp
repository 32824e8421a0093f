// The dBASE III tables of another invoicing program: the invoice table and,
// beside it, its address table ("POH" of the name made "ADR"). Read by our
// own small reader: a header, 32-byte field descriptors, fixed records.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include "accounting/importfa/ctenifa.h"
#include "platform/codepage.h"
#include "platform/memtable/memtable.h"

namespace importfa {

namespace {

// A file past this is no invoice table of a small firm.
constexpr qint64 MaxVelikostDBF = 256LL * 1024 * 1024;

// One column of the table. The offset counts from the start of the record, whose byte 0 is the
// deletion mark, so the first column lies at 1. PrectiDBF keeps a column only if it ends within
// the record.
struct PoleDBF {
    QString jmeno;
    char typ = 'C';
    int offset = 0, delka = 0;
};

// Lowest byte first: 10 02 00 00 in hexadecimal is 16 + 2 * 256 = 528. Each byte goes through
// quint8 because a plain char may be signed, and one from 0x80 up would then fill the higher bits
// with ones. The caller must make sure that four bytes are there.
quint32 Cislo32(const QByteArray& b, int i)
{
    return quint32(quint8(b[i])) | quint32(quint8(b[i + 1])) << 8 | quint32(quint8(b[i + 2])) << 16 | quint32(quint8(b[i + 3])) << 24;
}

quint16 Cislo16(const QByteArray& b, int i) { return quint16(quint8(b[i]) | quint8(b[i + 1]) << 8); }

// The text of one field: a date as day.month.year, a logical as its letter.
QString HodnotaDBF(const QByteArray& zaznam, const PoleDBF& p, const QByteArray& stranka)
{
    // Fields are padded with spaces to their full width; trimming removes them and turns a blank
    // date into an empty text, which the length test below lets through unchanged.
    const QString t = codepage::decode(zaznam.mid(p.offset, p.delka), stranka).trimmed();
    // "20230415" becomes "15.04.2023".
    if (p.typ == 'D' && t.size() == 8) return t.mid(6, 2) + QLatin1Char('.') + t.mid(4, 2) + QLatin1Char('.') + t.left(4);
    return t;
}

} // namespace

// The whole header is checked before the first column name or row is stored, so a refused file
// leaves t empty. Each row of t.radky has its values in the order of t.pole.
bool PrectiDBF(const QByteArray& b, TabulkaDBF& t, QString& chyba)
{
    t = {};
    // 32 bytes of fixed header and at least one more; the fixed positions read below, up to byte
    // 29, all lie within them.
    if (b.size() < 33) {
        chyba = QStringLiteral("soubor je kratší než záhlaví tabulky");
        return false;
    }
    const quint32 pocet = Cislo32(b, 4);
    const int zahlavi = Cislo16(b, 8), delka = Cislo16(b, 10);
    // the language byte: the Latin 2 page of DOS, else the Windows page
    const QByteArray stranka = quint8(b[29]) == 0x64 ? QByteArray(codepage::CP852) : QByteArray(codepage::CP1250);
    std::vector<PoleDBF> pole;
    int offset = 1;
    // The descriptors end at a carriage return or where another 32 bytes would pass the header's
    // length.
    for (int i = 32; i + 32 <= zahlavi && i < b.size() && b[i] != '\r'; i += 32) {
        PoleDBF p;
        // The name is padded with zero bytes; reading it as a C string stops at the first of them.
        p.jmeno = QString::fromLatin1(b.mid(i, 11).constData()).trimmed();
        p.typ = b[i + 11];
        p.delka = quint8(b[i + 16]);
        // For a character column the second byte is the high part of the length: 44 and 1 make
        // 300. For a numeric column the same byte counts decimals and must not be added.
        if (p.typ == 'C') p.delka += quint8(b[i + 17]) << 8;
        p.offset = offset;
        offset += p.delka;
        // The offset is already the end of this column: in a record of 11 bytes, one column of 10
        // ends at 11 and fits, one of 11 ends at 12 and is refused.
        if (p.jmeno.isEmpty() || offset > delka) {
            chyba = QStringLiteral("záhlaví tabulky je poškozené");
            return false;
        }
        pole.push_back(p);
    }
    if (pole.empty() || zahlavi < 33 || delka < 1) {
        chyba = QStringLiteral("záhlaví tabulky je poškozené");
        return false;
    }
    // a header that claims more records than the file holds is a cut or damaged file
    if (qint64(zahlavi) + qint64(pocet) * delka > b.size()) {
        chyba = QStringLiteral("záhlaví uvádí %1 záznamů, soubor jich obsahuje méně").arg(pocet);
        return false;
    }
    for (const PoleDBF& p : pole) t.pole << p.jmeno;
    for (quint32 r = 0; r < pocet; ++r) {
        // The size check above guarantees a full record here, and a record has at least one byte,
        // so looking at its first byte is in range.
        const QByteArray z = b.mid(qsizetype(zahlavi) + qsizetype(r) * delka, delka);
        if (z.at(0) == '*') continue;   // a deleted record
        QStringList hodnoty;
        for (const PoleDBF& p : pole) hodnoty << HodnotaDBF(z, p, stranka);
        t.radky.push_back(hodnoty);
    }
    return true;
}

namespace {

// The size is asked before readAll, so a file over the limit is never loaded. The message is
// written only on failure.
bool PrectiSouborDBF(const QString& cesta, TabulkaDBF& t, QString& zprava)
{
    QFile f(cesta);
    QString chyba;
    if (!f.open(QIODevice::ReadOnly) || f.size() > MaxVelikostDBF) chyba = QStringLiteral("soubor nelze otevřít");
    else if (PrectiDBF(f.readAll(), t, chyba)) return true;
    zprava = QStringLiteral("Soubor ") + cesta + QStringLiteral(" nelze načíst: ") + chyba + QStringLiteral(" !");
    return false;
}

// The address table beside the invoice table, of any case of its extension.
QString SouborAdres(const QString& soubor)
{
    const QFileInfo fi(soubor);
    // The name is cut at its first dot: "POH04.DBF" gives "POH04", then "ADR04", and the directory
    // is searched for "ADR04.DBF" in any case of letters.
    QString jmeno = fi.fileName().section(QLatin1Char('.'), 0, 0);
    jmeno.replace(QStringLiteral("POH"), QStringLiteral("ADR"), Qt::CaseInsensitive);
    for (const QString& n : fi.dir().entryList(QDir::Files))
        if (n.compare(jmeno + QStringLiteral(".DBF"), Qt::CaseInsensitive) == 0) return fi.dir().filePath(n);
    return {};
}

// Gives -1 for a column that is not there, and so for every column of an address table that was
// not found.
int Sloupec(const TabulkaDBF& t, const char* jmeno)
{
    for (int i = 0; i < t.pole.size(); ++i)
        if (t.pole[i].compare(QLatin1String(jmeno), Qt::CaseInsensitive) == 0) return i;
    return -1;
}

} // namespace

VysledekCteni NactiSouborDBF(const QString& soubor, MemTable& cil)
{
    VysledekCteni v;
    TabulkaDBF poh, adr;
    if (!PrectiSouborDBF(soubor, poh, v.zprava)) return v;
    const QString adresy = SouborAdres(soubor);
    // A missing address table is accepted and the invoices come without addresses; one that exists
    // but cannot be read stops the import. The target table is still untouched at this point.
    if (!adresy.isEmpty() && !PrectiSouborDBF(adresy, adr, v.zprava)) return v;
    const int doklad = Sloupec(poh, "Doklad"), firma = Sloupec(poh, "Firma");
    if (doklad < 0) {
        v.zprava = QStringLiteral("V tabulce ") + soubor + QStringLiteral(" chybí pole Doklad !");
        return v;
    }
    QHash<QString, int> podleCisla;
    const int cislo = Sloupec(adr, "CISLO");
    // Keys are in upper case, as in the lookup below. If a number occurs twice, the later address
    // replaces the earlier one.
    for (int i = 0; cislo >= 0 && i < int(adr.radky.size()); ++i) podleCisla.insert(adr.radky[size_t(i)][cislo].toUpper(), i);
    const std::pair<const char*, int> navic[] = {{"Nazev1", 50}, {"Nazev2", 50}, {"Jmeno", 40}, {"Ulice", 40}, {"Misto", 40},
                                                 {"PSC", 5},     {"Zeme", 30},   {"DIC", 20},   {"Telefon", 20}, {"Mobil", 20}};
    cil.Close();
    cil.clearFields();
    // The invoice columns come first and in their own order, because the rows are filled by column
    // index below.
    for (const QString& p : poh.pole) cil.addField(p, MemFieldType::String, DelkaPole);
    // A column the invoice table already has is not added again and keeps its own length.
    for (const auto& [p, d] : navic)
        if (!cil.hasField(QLatin1String(p))) cil.addField(QLatin1String(p), MemFieldType::String, d);
    cil.Open();
    // An address column that is missing reads as empty, so address tables with fewer columns can
    // be used.
    const auto z = [&](int i, const char* j) { const int k = Sloupec(adr, j); return k >= 0 ? adr.radky[size_t(i)][k] : QString(); };
    for (const QStringList& r : poh.radky) {
        bool ok = false;
        // Rows whose document number is not a positive whole number are left out without a
        // message; text such as "FV12" does not convert and is skipped too.
        if (r[doklad].trimmed().toLongLong(&ok) <= 0 || !ok) continue;
        cil.Append();
        for (int k = 0; k < poh.pole.size(); ++k) cil.field(k).setAsString(r[k].left(DelkaPole));
        const auto it = firma >= 0 ? podleCisla.constFind(r[firma].toUpper()) : podleCisla.constEnd();
        if (it != podleCisla.constEnd()) {
            const int i = *it;
            // With a company the first name line is the company and the second its department;
            // without one the person's name takes the first line and the second stays empty.
            const bool maFirmu = !z(i, "Firma").isEmpty();
            const std::pair<const char*, QString> h[] = {
                {"Nazev1", maFirmu ? z(i, "Firma") : z(i, "Jmeno")}, {"Nazev2", maFirmu ? z(i, "Oddeleni") : QString()},
                {"Ulice", z(i, "Ulice")}, {"Misto", z(i, "Misto")}, {"PSC", z(i, "PSC")}, {"Zeme", z(i, "Stat")},
                {"ICO", z(i, "ICO10")}, {"DIC", z(i, "DIC")}, {"Jmeno", z(i, "Jmeno")}, {"Telefon", z(i, "Tlf")},
                {"Mobil", z(i, "Mobil")}};
            // The address replaces what the invoice row had in a column of the same name, even
            // with an empty value. ICO is not among the added columns, so it is filled only if the
            // invoice table has it.
            for (const auto& [p, t] : h)
                if (cil.hasField(QLatin1String(p))) {
                    const MemField f = cil.FieldByName(QLatin1String(p));
                    // Cut to the column's declared length; a size of 0 means that none is
                    // declared.
                    f.setAsString(f.def().size > 0 ? t.left(f.def().size) : t);
                }
        }
        cil.Post();
        // One empty entry for each stored row keeps this list in step with the rows of the target;
        // skipped rows get none.
        v.vady.emplace_back();
    }
    cil.First();
    v.precteno = true;
    return v;
}

} // namespace importfa
