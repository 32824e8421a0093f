/*
 * Writes a document as a set of DAT files for a partner firm: head, lines and, for a stock
 * document, the cards of its items. VystupFakturyPF runs VystupPF for an invoice and for the stock
 * document it names. VystupPF reads the partner's setting, settles the folder and passes on to
 * VystupPF1, which fills memory tables from the database and saves them only when all are
 * complete. Folder and file problems come back as text in the result, while database errors are
 * left to the caller.
 */
#include "stock/sluzby/vystuppf.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <optional>
#include <span>
#include <vector>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace stock {

namespace {

// The tables of each book type: head, lines and the key they share. The names
// are ours, never a setting's.
struct KnihaPF {
    const char* typ;
    const char* klic;
    const char* radky;
    const char* hlava;
};
// The types are in capitals and compared exactly, so the caller upper-cases its type before the
// search.
constexpr std::array<KnihaPF, 3> kKnihy{{
    {"FV", "FAKTURA", "H024", "H023"},
    {"SD", "DOKLAD", "S022", "S021"},
    {"OV", "EVIDCIS", "S044", "S043"},
}};

// Null for a type that has no tables; VystupPF then returns without output and without a message.
const KnihaPF* kniha(const QString& typ)
{
    for (const KnihaPF& k : kKnihy)
        if (typ == QLatin1String(k.typ)) return &k;
    return nullptr;
}

// Part 1 is the head, 2 the lines, 3 the items: the lines of invoice 1234 go to FV2_1234.DAT.
QString jmenoSouboru(const QString& typ, int cast, qint64 cisDok)
{
    return typ + QString::number(cast) + QLatin1Char('_') + QString::number(cisDok) + QStringLiteral(".DAT");
}

// The own bank account an invoice names travels with its head.
constexpr MemFieldSpec kBanka[] = {
    {"CISLOUCTU", MemFieldType::String, 40},
    {"SMER", MemFieldType::String, 4},
    {"IBAN", MemFieldType::String, 34},
    {"BIC", MemFieldType::String, 20},
};
// The line an item file row belongs to.
constexpr MemFieldSpec kRadekPolozky[] = {
    {"DOKLAD", MemFieldType::LargeInt, 0},
    {"RADEK", MemFieldType::Integer, 0},
};

} // namespace

// An empty result means refused, with the reason in `chyba`. A setting left blank is not an error
// and gives the folder "work" under the program's.
QString SlozkaVystupuPF(const QString& nastaveno, const QString& slozkaProgramu, QString& chyba)
{
    QString s = nastaveno.trimmed();
    // One kind of separator is enough for the checks below: "D:\vymena\" becomes "D:/vymena".
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (s.isEmpty()) return QDir(slozkaProgramu).filePath(QStringLiteral("work"));
    while (s.size() > 1 && s.endsWith(QLatin1Char('/'))) s.chop(1);
    const QStringList casti = s.split(QLatin1Char('/'));
    // This has to come before cleanPath, which would resolve ".." and hide it. Only a whole part
    // counts, so a folder named "a..b" passes. A relative path is refused because it would depend
    // on the current directory.
    if (casti.contains(QStringLiteral("..")) || QDir::isRelativePath(s)) {
        chyba = QStringLiteral("Složka ") + nastaveno.trimmed() + QStringLiteral(" pro výstup dokladů partnerské firmy není platná !");
        return {};
    }
    return QDir::cleanPath(s);
}

// When the document does not exist, `nalezen` is not set and the other fields keep their defaults.
// A document without an invoice gives invoice number 0.
DokladPartnera NactiDokladPartnera(db::Transaction& tr, qint64 doklad)
{
    DokladPartnera d;
    db::Query q(tr, QStringLiteral("select NazevDO, TypDp, Faktura from S021 where Doklad = :Doklad"));
    q.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
    q.ExecQuery();
    if (q.Eof()) return d;
    d.nalezen = true;
    d.nazevDO = q.field(0).AsString().trimmed();
    d.typDp = q.field(1).AsString().trimmed().toUpper();
    d.faktura = q.field(2).isNull() ? 0 : q.field(2).AsInt64();
    return d;
}

VystupPartnera VystupPF(db::Transaction& tr, const QString& nazevDO, const QString& typKnihy, qint64 cisDok,
                        TDotazyUkonu& dotazy, const QString& slozkaProgramu)
{
    VystupPartnera v;
    const QString typ = typKnihy.trimmed().toUpper();
    // Name and type are compared in capitals on both sides, the name under the Czech collation for
    // its accented letters. Of several settings for the same partner and type the one with the
    // lowest ID decides.
    db::Query q(tr, QStringLiteral("select first 1 VystupZpusob, VystupSlozka from HP05"
                                   " where (upper(NazevDO collate PXW_CSY) = :NazevDO) and (upper(TypKnihy) = :TypKnihy)"
                                   " order by ID"));
    q.ParamByName(QStringLiteral("NazevDO")).setString(nazevDO.trimmed().toUpper());
    q.ParamByName(QStringLiteral("TypKnihy")).setString(typ);
    q.ExecQuery();
    // No setting, an empty one, zero or a negative number all mean no output for this partner,
    // which is not reported as an error.
    if (q.Eof() || q.field(0).isNull() || q.field(0).AsInteger() <= 0) return v;
    const QString nastaveno = q.field(1).AsString();
    q.Close();
    const KnihaPF* k = kniha(typ);
    if (!k) return v;
    const QString slozka = SlozkaVystupuPF(nastaveno, slozkaProgramu, v.chyba);
    if (slozka.isEmpty()) return v;
    v.slozka = slozka;
    if (!QFileInfo(slozka).isDir()) {
        // Something that is no folder already has this name, so creating it is not offered.
        if (QFileInfo::exists(slozka)) {
            v.chyba = QStringLiteral("Složka ") + slozka + QStringLiteral(" není složkou !");
            return v;
        }
        // A user who declines gets a result without files and without an error message; only the
        // folder is filled in.
        if (!dotazy.Otazka(QStringLiteral("Složka ") + slozka + QStringLiteral(" není vytvořena !\rPřejete si složku vytvořit ?"), true))
            return v;
        if (!QDir().mkpath(slozka)) {
            v.chyba = QStringLiteral("Složku se nepodařilo vytvořit");
            return v;
        }
    }
    return VystupPF1(tr, typ, cisDok, slozka, QLatin1String(k->hlava), QLatin1String(k->radky), QLatin1String(k->klic));
}

VystupPartnera VystupPF1(db::Transaction& tr, const QString& typKnihy, qint64 cisDok, const QString& slozka,
                         const QString& tab1, const QString& tab2, const QString& klic)
{
    VystupPartnera v;
    v.slozka = slozka;
    const QString typ = typKnihy.trimmed().toUpper();
    const bool faktura = typ == QLatin1String("FV");
    // All three names, the key column too, are joined into the SQL below as text.
    if (!PlatnyNazevTabulky(tab1) || !PlatnyNazevTabulky(tab2) || !PlatnyNazevTabulky(klic)) {
        v.chyba = QStringLiteral("Neplatná tabulka dokladu partnerské firmy !");
        return v;
    }

    MemTable hlava(typ + QStringLiteral("1"));
    // An invoice head gets the bank fields on top of its table's own columns; the other types have
    // none.
    DefinujPodleTabulky(tr, hlava, tab1, faktura ? std::span<const MemFieldSpec>(kBanka) : std::span<const MemFieldSpec>());
    hlava.Open();
    {
        // The left join keeps an invoice whose bank account is not found. SwiftCode is renamed to
        // BIC so that it matches the field defined in kBanka.
        db::Query q(tr, QStringLiteral("select A.*")
                            + (faktura ? QStringLiteral(", B.CisloUctu, B.Smer, B.IBAN, B.SwiftCode as BIC") : QString())
                            + QStringLiteral("  from ") + tab1 + QStringLiteral(" A")
                            + (faktura ? QStringLiteral("   left join HC03 B on B.Kod = A.KU1") : QString())
                            + QStringLiteral(" where A.") + klic + QStringLiteral(" = :CisDok"));
        q.ParamByName(QStringLiteral("CisDok")).setInt64(cisDok);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            try {
                hlava.Append();
                KopirujVetu(hlava, q);
                hlava.Post();
                // Counted after Post, so a refused row does not count as an exported document.
                ++v.pocetDok;
            } catch (const MemTableAbort&) {
                // a row the table refuses is left out, as the partner could not read it either
                if (hlava.state() != MemTable::State::Browse) hlava.Cancel();
            }
        }
    }
    // Without a head no file is written at all.
    if (v.pocetDok == 0) return v;

    MemTable radky(typ + QStringLiteral("2"));
    DefinujPodleTabulky(tr, radky, tab2);
    radky.Open();
    {
        db::Query q(tr, QStringLiteral("select * from ") + tab2 + QStringLiteral(" where ") + klic
                            + QStringLiteral(" = :CisDok order by Radek"));
        q.ParamByName(QStringLiteral("CisDok")).setInt64(cisDok);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            // Unlike a head, a refused line is not skipped: the exception leaves the function
            // before any file is written, so no document goes out with lines missing.
            radky.Append();
            KopirujVetu(radky, q);
            radky.Post();
        }
    }

    std::optional<MemTable> polozky;
    // The head table decides here, not the book type: only stock documents carry item cards.
    if (tab1.compare(QLatin1String("S021"), Qt::CaseInsensitive) == 0) {
        polozky.emplace(typ + QStringLiteral("3"));
        DefinujPodleTabulky(tr, *polozky, QStringLiteral("S010"), kRadekPolozky);
        polozky->Open();
        // There is one row for each document line, so an item used on two lines appears twice,
        // told apart by Radek. A line whose item is not in S010 still gets its row, with the item
        // columns null.
        db::Query q(tr, QStringLiteral("select B.Doklad, B.Radek, C.*  from ") + tab2
                            + QStringLiteral(" B left join S010 C on C.Cislo = B.Cislo where B.") + klic
                            + QStringLiteral(" = :CisDok order by B.Radek"));
        q.ParamByName(QStringLiteral("CisDok")).setInt64(cisDok);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            polozky->Append();
            KopirujVetu(*polozky, q);
            polozky->Post();
        }
    }

    // Lines and items first, the head last: the receiver lists the heads, and
    // a head is there only when its document is whole.
    const QDir dir(slozka);
    struct Soubor {
        const MemTable* tabulka;
        QString cesta;
    };
    // The entries only point to the tables above, which live until the function ends.
    std::vector<Soubor> poradi;
    poradi.push_back({&radky, dir.filePath(jmenoSouboru(typ, 2, cisDok))});
    if (polozky) poradi.push_back({&*polozky, dir.filePath(jmenoSouboru(typ, 3, cisDok))});
    poradi.push_back({&hlava, dir.filePath(jmenoSouboru(typ, 1, cisDok))});
    QStringList zapsane;
    for (const Soubor& s : poradi) {
        if (!s.tabulka->saveToFile(s.cesta)) {
            // A set is whole or absent: if the head cannot be saved, the lines and items written
            // just before are removed again. The count goes back to 0 so that a caller adding up
            // documents does not include this one.
            for (const QString& z : zapsane) QFile::remove(z);
            v.chyba = QStringLiteral("Soubor ") + s.cesta + QStringLiteral(" se nepodařilo zapsat !");
            v.pocetDok = 0;
            return v;
        }
        zapsane << s.cesta;
    }
    // The head was written last but is reported first. Stock document 7 is written as SD2_7,
    // SD3_7, SD1_7 and returned as SD1_7, SD2_7, SD3_7. Lines and head are written in every case,
    // so last() has an entry.
    v.soubory << zapsane.last();
    for (qsizetype i = 0; i + 1 < zapsane.size(); ++i) v.soubory << zapsane[i];
    return v;
}

// An invoice that does not exist gives an empty result without a message.
VystupPartnera VystupFakturyPF(db::Transaction& tr, qint64 faktura, TDotazyUkonu& dotazy, const QString& slozkaProgramu)
{
    VystupPartnera v;
    QString nazev;
    qint64 doklad = 0;
    {
        db::Query q(tr, QStringLiteral("select Nazev, Doklad from H023 where Faktura = :Faktura"));
        q.ParamByName(QStringLiteral("Faktura")).setInt64(faktura);
        q.ExecQuery();
        if (q.Eof()) return v;
        nazev = q.field(0).AsString().trimmed();
        doklad = q.field(1).isNull() ? 0 : q.field(1).AsInt64();
    }
    QStringList chyby;
    // Adds one export to the total. A later folder replaces an earlier one, so with both exports
    // the invoice's folder is the one returned, while the file paths of both are kept.
    const auto pridej = [&](const VystupPartnera& d) {
        v.pocetDok += d.pocetDok;
        v.soubory += d.soubory;
        if (!d.slozka.isEmpty()) v.slozka = d.slozka;
        if (!d.chyba.isEmpty()) chyby << d.chyba;
    };
    if (doklad > 0) pridej(VystupPF(tr, nazev, QStringLiteral("SD"), doklad, dotazy, slozkaProgramu));
    // Runs even when the stock document failed; the messages of both are then joined into one
    // text.
    if (faktura > 0) pridej(VystupPF(tr, nazev, QStringLiteral("FV"), faktura, dotazy, slozkaProgramu));
    v.chyba = chyby.join(QLatin1Char('\r'));
    return v;
}

} // namespace stock
