/*
 * Builds a stock issue note in two in-memory tables and turns its lines into receipt text.
 * PripravVydejniList has to run first: it defines and opens both tables and posts the head row,
 * from which PridejKartuVydeje copies the document number and types into the lines it appends.
 * Line numbers continue from the rows already present, so cards can be added one after another.
 * TextParagonuVydejky then walks the finished lines. The queries here only select; the note itself
 * lives in the tables.
 */
#include "stock/karty/vydejnilist.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "shared/context/th002.h"
#include "shared/records/fields.h"
#include "stock/polozky/sluzbas11.h"

namespace stock {

namespace {

// Skips a column the table lacks, because the columns come from the database tables S021 and S022
// and need not include each name used here.
void nastavVL(MemTable& t, const char* pole, const QVariant& v)
{
    if (t.hasField(QLatin1String(pole))) t.FieldByName(QLatin1String(pole)).setValue(v);
}

}   // namespace

void PripravVydejniList(db::Transaction& tr, MemTable& vl1, MemTable& vl2, int pc, const QDateTime& kdy)
{
    const MemFieldSpec uzivatel[] = {{"UZIVATEL", MemFieldType::String, 40}};
    DefinujPodleTabulky(tr, vl1, QStringLiteral("S021"), uzivatel);
    DefinujPodleTabulky(tr, vl2, QStringLiteral("S022"));
    vl1.Open();
    vl2.Open();
    // Two digits at the front of both numbers below: 7 gives "07" and 112 gives "12".
    const QString stanice = QStringLiteral("%1").arg(pc % 100, 2, 10, QLatin1Char('0'));
    vl1.Append();
    // A valid posting date in the context wins; the date of `kdy` only stands in for it.
    nastavVL(vl1, "DATUM", TH002.DatumZapis.isValid() ? TH002.DatumZapis : kdy.date());
    nastavVL(vl1, "CU", int(TH002.CU));
    nastavVL(vl1, "UZIVATEL", TH002.Uzivatel.str().trimmed());
    nastavVL(vl1, "DP", QStringLiteral("59"));
    nastavVL(vl1, "TYPDP", QStringLiteral("PR"));
    // Station 07 on 5 March at 14:30 gives "0705031430", stored as 705031430. From station 22 on
    // the value no longer fits 32 bits, hence toLongLong. DODLIST is text, so it keeps the leading
    // zero and has seconds too: "07-0503-143025".
    nastavVL(vl1, "DOKLAD", (stanice + kdy.toString(QStringLiteral("ddMMHHmm"))).toLongLong());
    nastavVL(vl1, "DODLIST", stanice + QLatin1Char('-') + kdy.toString(QStringLiteral("ddMM-HHmmss")));
    vl1.Post();
}

// Returns 0 with `vl2` untouched when the key has no "++" or the card is not found. The head row
// must already be posted in `vl1`.
int PridejKartuVydeje(db::Transaction& tr, MemTable& vl1, MemTable& vl2, const QString& klic, const MnozstviVydeje& mnozstvi)
{
    // The first "++" splits the key: " 12 ++A-5" gives warehouse 12 and item "A-5". Only the
    // warehouse part is trimmed.
    const int i = int(klic.indexOf(QStringLiteral("++")));
    if (i < 0) return 0;
    bool ok = false;
    int sklad = klic.left(i).trimmed().toInt(&ok);
    if (!ok) sklad = 0;
    const QString cislo = klic.mid(i + 2);
    db::Query q(tr, QStringLiteral("select A.Sklad,A.Cislo,A.Nazev,A.Popis,A.MJ,A.Cena,A.PCena,A.PCenaD,A.Zust,\n"
                                   "       C.Sk,C.Druh,C.Typ1,C.Typ2,C.TypC,C.TypD,C.Vaha,C.KatSlev,C.Objem\n"
                                   "  from S011 A left join S010 C on C.Cislo = A.Cislo\n"
                                   " where A.Sklad = :Sklad and A.Cislo = :Cislo"));
    q.ParamByName(QStringLiteral("Sklad")).setInteger(sklad);
    q.ParamByName(QStringLiteral("Cislo")).setString(cislo);
    q.ExecQuery();
    if (q.Eof()) return 0;
    vl1.First();
    const QVariant dp = vl1.FieldByName(QStringLiteral("DP")).AsVariant(), typDp = vl1.FieldByName(QStringLiteral("TYPDP")).AsVariant();
    // The lines carry the head's number: the printout links them by it.
    const QVariant doklad = vl1.FieldByName(QStringLiteral("DOKLAD")).AsVariant();
    // With three lines present the next one gets RADEK 4.
    int radek = vl2.RecordCount();
    // Leaves the new row open for editing, so each call has to be followed by a Post once the
    // other fields are filled.
    const auto novyRadek = [&] {
        vl2.Last();
        vl2.Append();
        nastavVL(vl2, "DOKLAD", doklad);
        nastavVL(vl2, "RADEK", ++radek);
        nastavVL(vl2, "DP", dp);
        nastavVL(vl2, "TYPDP", typDp);
        nastavVL(vl2, "DRUHDP", 4);
    };
    const auto t = [&q](const char* n) { return q.FieldByName(QLatin1String(n)).AsString(); };
    novyRadek();
    // Copies the columns the query and the line share by name. Nulls are passed over, which also
    // covers the C columns when the left join finds no S010 row.
    for (int c = 0; c < q.fieldCount(); ++c) {
        const QString n = q.fieldName(c).toUpper();
        if (vl2.hasField(n) && !q.field(c).isNull()) vl2.FieldByName(n).setValue(q.field(c).AsVariant());
    }
    nastavVL(vl2, "SAZBADPH", QVariant::fromValue(Currency::fromDouble(SazbaTypuD(t("TYPD")))));
    // The line has these two prices under other names than the query, so the loop above cannot
    // fill them.
    nastavVL(vl2, "PCENAP", QVariant::fromValue(q.FieldByName(QStringLiteral("PCENA")).AsCurrency()));
    nastavVL(vl2, "PCENAPD", QVariant::fromValue(q.FieldByName(QStringLiteral("PCENAD")).AsCurrency()));
    nastavVL(vl2, "TISKPARAM", QStringLiteral("0000000000"));
    // The question is asked while the new row is still unposted; the answer decides only MNOZ, and
    // the line stays even after a cancel.
    const std::optional<QString> odpoved =
        mnozstvi(QStringLiteral("Položka: ") + t("NAZEV") + QLatin1Char(' ') + t("POPIS"), QStringLiteral("Zadej množství [") + t("MJ") + QStringLiteral("]:"));
    if (odpoved) {
        const std::optional<Currency> m = Currency::parse(odpoved->trimmed());
        nastavVL(vl2, "MNOZ", QVariant::fromValue(m ? *m : Currency::fromInt(1)));
    } else if (vl2.hasField(QStringLiteral("MNOZ"))) {
        vl2.FieldByName(QStringLiteral("MNOZ")).Clear();
    }
    vl2.Post();
    int pridano = 1;
    // A serial-tracked card: one line per number on stock.
    if (t("TYP2") > QLatin1String("1")) {
        const bool zaruka = t("TYP2") != QLatin1String("3");
        db::Query e(tr, QStringLiteral("select A.EvCislo, A.Mnoz, A.DatZar from S014 A\n"
                                       " where A.Sklad = :Sklad and A.Cislo = :Cislo\n"
                                       "   and A.Mnoz > 0\n"
                                       " order by A.EvCislo"));
        e.ParamByName(QStringLiteral("Sklad")).setInteger(sklad);
        e.ParamByName(QStringLiteral("Cislo")).setString(cislo);
        for (e.ExecQuery(); !e.Eof(); e.Next()) {
            novyRadek();
            nastavVL(vl2, "CISLO", QStringLiteral("**"));
            const QDate zar = e.FieldByName(QStringLiteral("DATZAR")).AsDate();
            // The name column is reused for the date: 5 March 2024 prints as "05.03.2024", while a
            // missing date or one before 1990 leaves it empty.
            nastavVL(vl2, "NAZEV", zaruka && zar.isValid() && zar >= QDate(1990, 1, 1) ? zar.toString(QStringLiteral("dd.MM.yyyy")) : QString());
            nastavVL(vl2, "POPIS", e.FieldByName(QStringLiteral("EVCISLO")).AsString());
            nastavVL(vl2, "MNOZ", QVariant::fromValue(e.FieldByName(QStringLiteral("MNOZ")).AsCurrency()));
            // Zero rate and prices, as the card's own line above already carries them.
            nastavVL(vl2, "SAZBADPH", QVariant::fromValue(Currency()));
            nastavVL(vl2, "PCENAP", QVariant::fromValue(Currency()));
            nastavVL(vl2, "PCENAPD", QVariant::fromValue(Currency()));
            nastavVL(vl2, "TISKPARAM", QStringLiteral("2100000000"));
            vl2.Post();
            ++pridano;
        }
    }
    // The card's line counts too: three serial numbers give 4.
    return pridano;
}

namespace {

// A number right-aligned in `sirka` characters with `des` decimals and the regional separator.
QString cisloParagonu(Currency c, int sirka, int des)
{
    // Pads but does not cut: 12.5 in width 7 with two decimals becomes two spaces and "12,50"
    // where the separator is a comma, and a longer number keeps all its digits.
    return c.toString(des, format::settings().decimalSeparator).rightJustified(sirka, QLatin1Char(' '));
}

}   // namespace

// Rebuilds `text` from nothing on each call, closing it before its fields are redefined.
// Afterwards `text` stands on its first row and `vl2` at its end.
void TextParagonuVydejky(MemTable& vl2, MemTable& text, bool bezCisel)
{
    text.Close();
    text.clearFields();
    text.addField(QStringLiteral("TEXT"), MemFieldType::String, 40);
    text.Open();
    const auto t = [&vl2](const char* n) { return vl2.hasField(QLatin1String(n)) ? vl2.FieldByName(QLatin1String(n)).AsString() : QString(); };
    const auto c = [&vl2](const char* n) { return vl2.hasField(QLatin1String(n)) ? vl2.FieldByName(QLatin1String(n)).AsCurrency() : Currency(); };
    for (vl2.First(); !vl2.Eof(); vl2.Next()) {
        const Currency mnoz = c("MNOZ"), cena = c("PCENAD");
        const QString prvni = (t("NAZEV") + QLatin1Char(' ') + t("POPIS")).leftJustified(40, QLatin1Char(' '), true);
        // The widths 12 + 7 + 9 + 9 + 3 fill the 40 characters. The amount is computed here, so 2
        // pieces at 50 print 100.
        const QString druhy = (bezCisel ? QString() : t("CISLO")).leftJustified(12, QLatin1Char(' '), true) + cisloParagonu(mnoz, 7, 2)
                              + cisloParagonu(cena, 9, 2) + cisloParagonu(mnoz * cena, 9, 2) + cisloParagonu(c("SAZBADPH"), 3, 0);
        for (const QString& r : {prvni, druhy}) {
            text.Append();
            text.FieldByName(QStringLiteral("TEXT")).setAsString(r);
            text.Post();
        }
    }
    text.First();
}

}   // namespace stock
