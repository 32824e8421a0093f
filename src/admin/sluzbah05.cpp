/*
 * Manages the number series of the books: H015 holds each book with its range and next number,
 * H016 the numbers already used. Knihy reads the books, Kontrola judges an edited one, Zapis
 * stores it, and NastavCis then lines up the series, for a cash book of type PP by the documents
 * in H025. UdrzbaH016 and DoplnKnihy put the two tables in order. Each change runs as work of
 * TProvadecUkonu, and a throw inside that work refuses it.
 */
#include "admin/sluzbah05.h"
#include <QMap>
#include <memory>
#include "books/definiceknihy.h"
#include "books/dotazf5.h"
#include "platform/currency.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/th002.h"
#include "shared/text/texts.h"

namespace {

// Serves as the column list of the insert and update in Zapis, as the keys of TKnihaRady::pole and
// as the names Razeni lets into an ORDER BY. A column added here becomes readable, writable and
// sortable at once, and belongs in jeCislo or jeCastka unless it is text.
constexpr const char* sloupceH05[] = {"TYPKNIHY", "KOD",   "NAZEVKNIHY", "MINCISLO", "MAXCISLO", "AKTCISLO", "UZEL",
                                      "UCET",     "CISPD", "CISVD",      "MENA",     "POCSTAV",  "POCSTAVV", "DRUH"};

// The two tests divide the columns into whole numbers, amounts and text. Kontrola parses by them
// and Zapis binds by them, so a column in the wrong group is both checked and stored as the wrong
// type.
bool jeCislo(const QString& s) { return s == QLatin1String("KOD") || s == QLatin1String("MINCISLO") || s == QLatin1String("MAXCISLO")
                                        || s == QLatin1String("AKTCISLO") || s == QLatin1String("UZEL") || s == QLatin1String("CISPD")
                                        || s == QLatin1String("CISVD"); }
bool jeCastka(const QString& s) { return s == QLatin1String("POCSTAV") || s == QLatin1String("POCSTAVV"); }

// A whole number as typed; empty counts 0, anything else that is no number fails.
bool celeCislo(const QString& text, int64_t& v)
{
    // `v` is set in every case and holds 0 after a failure, so callers must look at the return
    // value. "12a" and "1.5" fail, " 12 " gives 12.
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        v = 0;
        return true;
    }
    bool ok = false;
    v = t.toLongLong(&ok);
    return ok;
}

QString oznaceni(const TKnihaRady& k) { return k.typ() + QLatin1Char('-') + QString::number(k.kod()); }

// The key text of a book's change-log row.
QString klice(const QString& typ, int kod, const QString& dalsi = {})
{
    QString s = typ + QLatin1Char('-') + QString::number(kod);
    if (!dalsi.isEmpty()) s += QLatin1Char('-') + dalsi;
    return s;
}

// The next number of a series without reserving it, read in the transaction given.
int64_t dalsiCisloRady(db::Transaction& tr, const QString& typ, int kod)
{
    db::Query q(tr);
    return DalsiCislo(typ, kod, false, q);
}

} // namespace

const QStringList& TSluzbaKnihRad::Sloupce()
{
    static const QStringList s = [] {
        QStringList l;
        for (const char* n : sloupceH05) l << QLatin1String(n);
        return l;
    }();
    return s;
}

QString TSluzbaKnihRad::DotazUctu() { return QStringLiteral("SELECT UCET,NAZEVUCTU FROM HC01"); }

// Kind 3 joins kinds 1 and 2 when HP02 holds at least one row of another node with Zpusob '3'. The
// count comes from data_ and the list from sys_; the inner block ends the first transaction before
// the second starts.
QList<TTypKnihy> TSluzbaKnihRad::Typy(int uzel) const
{
    int automaticky = 0;
    {
        db::Transaction tr(data_, db::Transaction::ReadOnly);
        db::Query q(tr, QStringLiteral("select count(*) as POCET from HP02\n where (ProUzel <> :Uzel) and (Zpusob = '3')"));
        q.ParamByName(QStringLiteral("Uzel")).setInteger(uzel);
        q.ExecQuery();
        automaticky = q.Eof() ? 0 : q.field(0).AsInteger();
    }
    const QString druhy = UzavriDoApostrofu(automaticky > 0 ? QStringLiteral("1,2,3") : QStringLiteral("1,2"));
    QList<TTypKnihy> l;
    db::Transaction tr(sys_, db::Transaction::ReadOnly);
    // The kinds are our own constants, quoted for the IN condition.
    db::Query q(tr, QStringLiteral("select * from HC15 where DRUH in (") + druhy + QStringLiteral(") order by PORADI"));
    for (q.ExecQuery(); !q.Eof(); q.Next())
        l << TTypKnihy{q.FieldByName(QStringLiteral("TYPKNIHY")).AsString().trimmed(),
                       q.FieldByName(QStringLiteral("NAZEVKNIHY")).AsString().trimmed(),
                       q.FieldByName(QStringLiteral("DRUH")).AsString().trimmed()};
    return l;
}

// Works from the highest number of each series: one with 5, 6 and 9 in H016 gets AktCislo 10. When
// the whole table has more than 1000 rows, the three rows also shrink to a single one with 9. A
// series without a row in H016 keeps its AktCislo.
TVysledekUkonu TSluzbaKnihRad::UdrzbaH016() const
{
    db::Transaction tr(data_);
    TProvadecUkonu provadec(tr);
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormH05.UdrzbaH016");
    u.zprava = QStringLiteral("Nelze provést údržbu stavu číselných řad (H016) !");
    u.prace = [](TTransakceKnihy& t) {
        int pocet = 0;
        {
            db::Query q(t.rok, QStringLiteral("select count(*) as POCET from H016"));
            q.ExecQuery();
            pocet = q.field(0).AsInteger();
        }
        struct Rada {
            QString typ;
            int kod;
            int64_t max;
        };
        // The maxima must be collected before the delete below, since afterwards nothing in H016
        // could give them. The delete, the inserts and the update of H015 share one transaction,
        // so they stand or fall together.
        QList<Rada> rady;
        {
            db::Query q(t.rok, QStringLiteral("select Typ, Kod, max(CisDok) as CISDOK from H016 group by Typ, Kod"));
            for (q.ExecQuery(); !q.Eof(); q.Next())
                rady << Rada{q.field(0).AsString(), q.field(1).AsInteger(), q.field(2).AsInt64()};
        }
        if (pocet > 1000) {
            db::Query smaz(t.rok, QStringLiteral("delete from H016"));
            smaz.ExecQuery();
            db::Query vloz(t.rok, QStringLiteral("insert into H016 (TYP,KOD,CISDOK,CU) values (:TYP,:KOD,:CISDOK,98)"));
            for (const Rada& r : rady) {
                vloz.ParamByName(QStringLiteral("TYP")).setString(r.typ);
                vloz.ParamByName(QStringLiteral("KOD")).setInteger(r.kod);
                vloz.ParamByName(QStringLiteral("CISDOK")).setInteger(r.max);
                vloz.ExecQuery();
            }
        }
        db::Query akt(t.rok, QStringLiteral("update H015 set AktCislo = :AKTCISLO\n where (TypKnihy = :TYP) and (Kod = :KOD)"));
        for (const Rada& r : rady) {
            akt.ParamByName(QStringLiteral("AKTCISLO")).setInteger(r.max + 1);
            akt.ParamByName(QStringLiteral("TYP")).setString(r.typ);
            akt.ParamByName(QStringLiteral("KOD")).setInteger(r.kod);
            akt.ExecQuery();
        }
    };
    return provadec.Proved(u, QStringLiteral("H016"));
}

// Looks for types without a book in a read-only transaction first, so nothing is written when none
// is missing. Returns the number of books created, and 0 also when the write failed, with its
// outcome in `vysledek`.
int TSluzbaKnihRad::DoplnKnihy(const QList<TTypKnihy>& typy, const QString& rok, TVysledekUkonu& vysledek) const
{
    QList<TTypKnihy> chybi;
    {
        db::Transaction tr(data_, db::Transaction::ReadOnly);
        db::Query q(tr, QStringLiteral("select count(*) as POCET from H015 where (TYPKNIHY = :TYP)"));
        for (const TTypKnihy& t : typy) {
            q.ParamByName(QStringLiteral("TYP")).setString(t.typ);
            q.ExecQuery();
            if (q.field(0).AsInteger() == 0) chybi << t;
            q.Close();
        }
    }
    vysledek = {};
    if (chybi.isEmpty()) return 0;
    db::Transaction tr(data_);
    TProvadecUkonu provadec(tr);
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormH05.FormCreate");
    u.zprava = QStringLiteral("Nelze otevřít tabulku číselných řad (H015) !");
    u.prace = [&chybi, &rok](TTransakceKnihy& t) {
        db::Query q(t.rok, QStringLiteral("insert into H015 (TYPKNIHY,KOD,NAZEVKNIHY,UZEL,UCET,CISPD,CISVD,MINCISLO,MAXCISLO,AKTCISLO)\n"
                                          "  values (:TYPKNIHY,1,:NAZEVKNIHY,1,'395000',:CISPD,:CISPD,:MINCISLO,:MAXCISLO,:MINCISLO)"));
        // The year 2024 gives the range 20240001 to 20249999, which left(8) does not shorten.
        // :MINCISLO stands twice in the statement, so the new book starts at the lower end of its
        // range; :CISPD fills both cash counters in the same way.
        const int64_t od = (rok + QStringLiteral("0001")).left(8).toLongLong();
        const int64_t po = (rok + QStringLiteral("9999")).left(8).toLongLong();
        for (const TTypKnihy& typ : chybi) {
            q.ParamByName(QStringLiteral("TYPKNIHY")).setString(typ.typ);
            q.ParamByName(QStringLiteral("NAZEVKNIHY")).setString(typ.nazev);
            q.ParamByName(QStringLiteral("CISPD")).setInteger(JePokladna(typ.typ) ? 1 : 0);
            q.ParamByName(QStringLiteral("MINCISLO")).setInteger(od);
            q.ParamByName(QStringLiteral("MAXCISLO")).setInteger(po);
            q.ExecQuery();
        }
    };
    vysledek = provadec.Proved(u, QStringLiteral("H015"));
    return vysledek ? int(chybi.size()) : 0;
}

QString TSluzbaKnihRad::Razeni(const QString& poradi)
{
    // The order comes from the book's definitions, which the administrator may
    // edit: only the book's own columns, each at most followed by DESC, go into
    // the statement.
    QStringList casti;
    // "kod desc, typknihy" becomes "KOD DESC, TYPKNIHY". One piece that does not fit, such as an
    // unknown column or a third word, drops the whole order and not just itself, so the result is
    // either complete or the default.
    for (const QString& c : poradi.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList slova = c.simplified().toUpper().split(QLatin1Char(' '));
        if (slova.isEmpty() || slova.size() > 2 || !Sloupce().contains(slova.first())
            || (slova.size() == 2 && slova.last() != QLatin1String("DESC") && slova.last() != QLatin1String("ASC")))
            return QStringLiteral("TYPKNIHY, KOD");
        casti << slova.join(QLatin1Char(' '));
    }
    return casti.isEmpty() ? QStringLiteral("TYPKNIHY, KOD") : casti.join(QStringLiteral(", "));
}

QStringList TSluzbaKnihRad::Vyber(const TZadaniF5* podminky, int pocet, bool vse) const
{
    TVstupF5 v;
    v.tabulka = QStringLiteral("H015");
    // The loop below reads the type and the code by position to build texts such as "PP;1", so the
    // order of these key names matters.
    v.klice = QStringLiteral("TYPKNIHY,KOD");
    v.podminky = podminky;
    v.pocet = pocet;
    v.kod = vse ? 21 : 11;
    const TDotazF5 d = SestavDotazF5(v);
    QStringList l;
    db::Transaction tr(data_, db::Transaction::ReadOnly);
    db::Query q(tr, d.sql);
    for (const auto& [jmeno, hodnota] : d.parametry) q.ParamByName(jmeno).setString(hodnota);
    for (q.ExecQuery(); !q.Eof(); q.Next())
        l << q.field(0).AsString().trimmed() + QLatin1Char(';') + QString::number(q.field(1).AsInteger());
    return l;
}

QList<TKnihaRady> TSluzbaKnihRad::Knihy(const QString& poradi) const
{
    QList<TKnihaRady> l;
    db::Transaction tr(data_, db::Transaction::ReadOnly);
    db::Query q(tr, QStringLiteral("select * from H015 order by ") + Razeni(poradi));
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        TKnihaRady k;
        for (const QString& n : Sloupce()) {
            const auto pole = q.FieldByName(n);
            // A null becomes an empty text, so it can be told from 0. Amounts get two decimals,
            // and everything stays text until Zapis parses it again.
            if (pole.isNull()) k.pole[n] = QString();
            else if (jeCastka(n)) k.pole[n] = pole.AsCurrency().toString(2);
            else k.pole[n] = pole.AsString().trimmed();
        }
        l << k;
    }
    return l;
}

// `posledniKod` has to be the highest code of the type; after a lower one the new code may belong
// to an existing book, which Kontrola refuses. The range is left empty, and Kontrola refuses a
// book other than a cash book until it is filled in.
TKnihaRady TSluzbaKnihRad::NovaKniha(const QString& typ, int posledniKod)
{
    TKnihaRady k;
    for (const QString& n : Sloupce()) k.pole[n] = QString();
    k.pole[QStringLiteral("TYPKNIHY")] = typ;
    k.pole[QStringLiteral("KOD")] = QString::number(posledniKod + 1);
    k.pole[QStringLiteral("UZEL")] = QStringLiteral("1");
    k.pole[QStringLiteral("UCET")] = VychoziUcetRady(typ);
    const QString citac = JePokladna(typ) ? QStringLiteral("1") : QStringLiteral("0");
    k.pole[QStringLiteral("CISPD")] = citac;
    k.pole[QStringLiteral("CISVD")] = citac;
    return k;
}

QString TSluzbaKnihRad::OdvodMaximum(const QString& minimum)
{
    const QString m = minimum.trimmed();
    if (m.size() < 2) return {};
    // Passes over the last digit, whatever it is, and walks back through the zeros before it. For
    // "20240001" i stops at 3, on the digit 4, which leaves "2024" and four nines: "20249999".
    // "125" has no zero there and gives "129"; "0001" runs to i = -1 and gives "9999".
    int i = m.size() - 2;
    while (i >= 0 && m.at(i) == QLatin1Char('0')) --i;
    // The digits before the run of zeros stay; the run and the last digit become nines.
    return m.left(i + 1) + QString(m.size() - 1 - i, QLatin1Char('9'));
}

// `ostatni` may contain the edited book itself: the duplicate test applies to a new book, and the
// overlap test skips the same code. Books of other types are skipped too, so a caller may pass the
// whole list.
QString TSluzbaKnihRad::Kontrola(const TKnihaRady& k, bool nova, const QList<TKnihaRady>& ostatni)
{
    const QString typ = k.typ();
    int64_t kod = 0;
    if (!celeCislo(k.text("KOD"), kod) || kod <= 0 || kod > 32767)
        return QStringLiteral("Číslo knihy musí být v rozsahu 1 - 32767 !");
    // Checks the form of the numbers and amounts before cislo() is used below, so a mistyped value
    // is reported as such and not as a range error. Empty values pass here; where one is required,
    // a later check refuses it.
    for (const QString& n : Sloupce()) {
        int64_t v = 0;
        if (jeCislo(n) && !celeCislo(k.pole.value(n), v))
            return QStringLiteral("Údaj ") + n + QStringLiteral(" \"") + k.pole.value(n).trimmed()
                   + QStringLiteral("\" není celé číslo !");
        if (jeCastka(n) && !k.pole.value(n).trimmed().isEmpty() && !Currency::parse(k.pole.value(n).trimmed()))
            return QStringLiteral("Údaj ") + n + QStringLiteral(" \"") + k.pole.value(n).trimmed()
                   + QStringLiteral("\" není částka !");
    }
    if (k.text("NAZEVKNIHY").trimmed().size() > 30) return QStringLiteral("Název knihy je delší než 30 znaků !");
    if (k.text("UCET").trimmed().size() > 6) return QStringLiteral("Účet knihy je delší než 6 znaků !");
    for (const TKnihaRady& o : ostatni)
        if (nova && o.typ() == typ && o.kod() == kod)
            return QStringLiteral("Kniha ") + oznaceni(k) + QStringLiteral(" již existuje !");
    // Cash books end here: they count by CISPD and CISVD and not by a range, so the minimum,
    // maximum and overlap tests do not apply to them.
    if (JePokladna(typ)) {
        if (typ == QLatin1String("PP") && (k.cislo("CISPD") > 999999 || k.cislo("CISVD") > 999999))
            return QStringLiteral("Pro číslování pokladních dokladů musíte \rpoužít čísla v rozsahu 1 - 999999 !");
        return {};
    }
    const int64_t min = k.cislo("MINCISLO"), max = k.cislo("MAXCISLO"), akt = k.cislo("AKTCISLO");
    if (min <= 0 || max <= 0) return QStringLiteral("Není zadán rozsah číselné řady (minimum a maximum) !");
    if (min > max) return QStringLiteral("Minimum číselné řady je větší než její maximum !");
    if (akt < min || akt > max)
        return QStringLiteral("Aktuální číslo ") + QString::number(akt) + QStringLiteral(" leží mimo rozsah ")
               + QString::number(min) + QStringLiteral(" - ") + QString::number(max) + QStringLiteral(" !");
    // Two books of one type over the same numbers would hand out one number
    // twice: a document number is unique over all books of its type.
    for (const TKnihaRady& o : ostatni) {
        if (o.typ() != typ || o.kod() == kod) continue;
        const int64_t omin = o.cislo("MINCISLO"), omax = o.cislo("MAXCISLO");
        if (omin <= 0 || omax <= 0) continue;
        // Two ranges with both ends included meet when each starts no later than the other ends. 1
        // - 100 against 100 - 200 passes both comparisons (1 <= 200 and 100 <= 100) and is
        // refused; 1 - 99 fails the second (100 <= 99) and is allowed.
        if (min <= omax && omin <= max)
            return QStringLiteral("Změnu nelze uložit\rRozsah ") + QString::number(min) + QStringLiteral(" - ")
                   + QString::number(max) + QStringLiteral(" se překrývá s knihou ") + oznaceni(o) + QStringLiteral(" (")
                   + QString::number(omin) + QStringLiteral(" - ") + QString::number(omax) + QStringLiteral(") !");
    }
    return {};
}

TVysledekUkonu TSluzbaKnihRad::Zapis(const TKnihaRady& k, bool nova) const
{
    db::Transaction tr(data_);
    TProvadecUkonu provadec(tr);
    TUkonKnihy u;
    u.zmena = nova ? QStringLiteral("Nová kniha") : QStringLiteral("Oprava knihy");
    u.popis = k.text("NAZEVKNIHY").trimmed();
    u.klice = klice(k.typ(), k.kod());
    u.rutina = QStringLiteral("TFormH05.btnZapsatClick");
    u.zprava = QStringLiteral("Změnu nelze uložit");
    u.prace = [this, &k, nova](TTransakceKnihy& t) {
        // The ranges are read again in the writing transaction, because another workstation may
        // have saved a book since the window loaded its list. Kontrola needs no more than these
        // four columns of another book.
        QList<TKnihaRady> ostatni;
        {
            db::Query q(t.rok, QStringLiteral("select TYPKNIHY, KOD, MINCISLO, MAXCISLO from H015 where (TYPKNIHY = :TYP)"));
            q.ParamByName(QStringLiteral("TYP")).setString(k.typ());
            for (q.ExecQuery(); !q.Eof(); q.Next()) {
                TKnihaRady o;
                o.pole[QStringLiteral("TYPKNIHY")] = q.field(0).AsString().trimmed();
                o.pole[QStringLiteral("KOD")] = q.field(1).AsString();
                o.pole[QStringLiteral("MINCISLO")] = q.field(2).AsString();
                o.pole[QStringLiteral("MAXCISLO")] = q.field(3).AsString();
                ostatni << o;
            }
        }
        const QString zprava = Kontrola(k, nova, ostatni);
        if (!zprava.isEmpty()) throw TOdmitnutiUkonu(zprava, false);
        QStringList nazvy = Sloupce();
        QString sql;
        if (nova) {
            sql = QStringLiteral("insert into H015 (") + nazvy.join(QLatin1Char(',')) + QStringLiteral(")\n  values (:")
                  + nazvy.join(QStringLiteral(",:")) + QLatin1Char(')');
        } else {
            // The keys leave the SET part but not the binding loop, which still runs over all the
            // columns and fills the WHERE condition with them. An edit therefore cannot change the
            // type or code of a book.
            nazvy.removeAll(QStringLiteral("TYPKNIHY"));
            nazvy.removeAll(QStringLiteral("KOD"));
            QStringList s;
            for (const QString& n : nazvy) s << n + QStringLiteral(" = :") + n;
            sql = QStringLiteral("update H015 set ") + s.join(QStringLiteral(", "))
                  + QStringLiteral("\n where (TYPKNIHY = :TYPKNIHY) and (KOD = :KOD)");
        }
        db::Query q(t.rok, sql);
        for (const QString& n : Sloupce()) {
            const QString v = k.pole.value(n).trimmed();
            // An empty whole number is stored as 0 and an empty amount as a default Currency;
            // empty text becomes null, except the type, which is part of the key. Kontrola has
            // already refused what cannot be parsed, so these fallbacks meet just empty input.
            if (jeCislo(n)) q.ParamByName(n).setInteger(v.toLongLong());
            else if (jeCastka(n)) q.ParamByName(n).setCurrency(Currency::parse(v).value_or(Currency()));
            else if (v.isEmpty() && n != QLatin1String("TYPKNIHY")) q.ParamByName(n).setNull();
            else q.ParamByName(n).setString(n == QLatin1String("MENA") ? v.toUpper() : v);
        }
        q.ExecQuery();
        // An update without a hit means the book is gone from H015, and it must not be reported as
        // saved.
        if (!nova && q.RowsAffected() != 1)
            throw TOdmitnutiUkonu(QStringLiteral("Kniha ") + oznaceni(k) + QStringLiteral(" již v seznamu není !"));
    };
    return provadec.Proved(u, QStringLiteral("H015"), u.klice);
}

TVysledekUkonu TSluzbaKnihRad::Zrus(const QString& typ, int kod) const
{
    db::Transaction tr(data_);
    TProvadecUkonu provadec(tr);
    TUkonKnihy u;
    u.zmena = QStringLiteral("Zrušení knihy");
    u.klice = klice(typ, kod);
    u.rutina = QStringLiteral("TFormH05.btnZrusitClick");
    u.zprava = QStringLiteral("Knihu nelze zrušit");
    u.prace = [&typ, kod](TTransakceKnihy& t) {
        db::Query q(t.rok, QStringLiteral("delete from H015 where (TYPKNIHY = :TYP) and (KOD = :KOD)"));
        q.ParamByName(QStringLiteral("TYP")).setString(typ);
        q.ParamByName(QStringLiteral("KOD")).setInteger(kod);
        q.ExecQuery();
    };
    return provadec.Proved(u, QStringLiteral("H015"), u.klice);
}

// Makes AKTCISLO of the book the next number of its series. If it is 20240010 but documents
// already hold 20240010 and 20240011, the next number comes out as 20240012 and is written to
// H015. When the typed number stands, H015 is not written here, so the book has to be stored by
// Zapis beforehand.
TVysledekUkonu TSluzbaKnihRad::NastavCis(const TKnihaRady& k, TDotazyUkonu& dotazy) const
{
    if (k.typ() == QLatin1String("PP")) return nastavCisPokladny(k, dotazy);
    const QString typ = k.typ();
    const int kod = k.kod();
    const int64_t n = k.cislo("AKTCISLO");
    TVysledekUkonu v;
    {
        db::Transaction tr(data_);
        TProvadecUkonu provadec(tr);
        TUkonKnihy u;
        u.rutina = QStringLiteral("TFormH05.NastavCis");
        u.zprava = QStringLiteral("Chyba při aktualizaci číselné řady");
        u.tabulkaChyby = QStringLiteral("H016");
        u.kliceChyby = [&] { return klice(typ, kod, QString::number(n)); };
        u.prace = [&](TTransakceKnihy& t) {
            int pouzito = 0;
            {
                db::Query q(t.rok, QStringLiteral("select count(*) as POCET from H016\n"
                                                  " where (TYP = :TYP) and (KOD = :KOD) and (CISDOK = :CISDOK)"));
                q.ParamByName(QStringLiteral("TYP")).setString(typ);
                q.ParamByName(QStringLiteral("KOD")).setInteger(kod);
                q.ParamByName(QStringLiteral("CISDOK")).setInteger(n);
                q.ExecQuery();
                pouzito = q.field(0).AsInteger();
            }
            // Answering no ends the work, not the method: H016 stays as it was, and the steps
            // below bring AKTCISLO in H015 to the number the series would really hand out.
            if (pouzito > 0
                && !dotazy.Otazka(QStringLiteral("POZOR ! Zadané číslo již bylo použito !\rOpravdu chcete nastavit číselnou řadu ?"),
                                  false))
                return;
            // All rows of the series go, also those above n; otherwise a higher number left behind
            // would keep the series from being set back. For n = 20240010 the single new row holds
            // 20240009.
            db::Query smaz(t.rok, QStringLiteral("delete from H016 where (TYP = :TYP) and (KOD = :KOD)"));
            smaz.ParamByName(QStringLiteral("TYP")).setString(typ);
            smaz.ParamByName(QStringLiteral("KOD")).setInteger(kod);
            smaz.ExecQuery();
            // The one row left makes the series hand out N next.
            db::Query vloz(t.rok, QStringLiteral("insert into H016 (TYP,KOD,CISDOK,CU) values (:TYP,:KOD,:CISDOK,:CU)"));
            vloz.ParamByName(QStringLiteral("TYP")).setString(typ);
            vloz.ParamByName(QStringLiteral("KOD")).setInteger(kod);
            vloz.ParamByName(QStringLiteral("CISDOK")).setInteger(n - 1);
            vloz.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
            vloz.ExecQuery();
        };
        v = provadec.Proved(u, QStringLiteral("H016"));
    }
    if (!v) return v;
    // The series moves past the numbers its documents already hold.
    KontrolaCisRad(typ);
    int64_t dalsi = 0;
    {
        // A new transaction, begun after KontrolaCisRad has finished, so that the number read
        // reflects its changes.
        db::Transaction tr(data_, db::Transaction::ReadOnly);
        dalsi = dalsiCisloRady(tr, typ, kod);
    }
    if (dalsi == n) return v;
    db::Transaction tr(data_);
    TProvadecUkonu provadec(tr);
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormH05.NastavCis");
    u.zprava = QStringLiteral("Chyba při aktualizaci číselné řady");
    u.tabulkaChyby = QStringLiteral("H015");
    u.kliceChyby = [&] { return klice(typ, kod, QString::number(dalsi)); };
    u.prace = [&](TTransakceKnihy& t) {
        db::Query q(t.rok, QStringLiteral("update H015 set AKTCISLO = :AKTCISLO where (TYPKNIHY = :TYP) and (KOD = :KOD)"));
        q.ParamByName(QStringLiteral("AKTCISLO")).setInteger(dalsi);
        q.ParamByName(QStringLiteral("TYP")).setString(typ);
        q.ParamByName(QStringLiteral("KOD")).setInteger(kod);
        q.ExecQuery();
    };
    v = provadec.Proved(u, QStringLiteral("H015"));
    if (v)
        dotazy.Oznameni(QStringLiteral("Číslo ") + QString::number(n)
                        + QStringLiteral(" již bylo použito\rČíselná řada byla zaktualizována"));
    return v;
}

// Works from the counters stored in H015 and takes just the code from `k`, so typed counters count
// once the book has been saved. A book that is missing ends the work with no change and no
// message.
TVysledekUkonu TSluzbaKnihRad::nastavCisPokladny(const TKnihaRady& k, TDotazyUkonu& dotazy) const
{
    const int kod = k.kod();
    // Filled during the work and shown after it succeeds, so no message waits on the user inside
    // the transaction and none announces a change that failed.
    QStringList oznameni;
    db::Transaction tr(data_);
    TProvadecUkonu provadec(tr);
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormH05.NastavCis");
    u.zprava = QStringLiteral("Chyba při aktualizaci číselné řady");
    u.tabulkaChyby = QStringLiteral("H015");
    // Declared outside the work because kliceChyby reads `v` when it is called: it then gives the
    // number read from H015, or 0 if the failure came earlier.
    int64_t p = 0, v = 0;
    u.kliceChyby = [&] { return klice(QStringLiteral("PP"), kod, QString::number(v)); };
    u.prace = [&](TTransakceKnihy& t) {
        {
            db::Query q(t.rok, QStringLiteral("select CISPD, CISVD from H015 where (TYPKNIHY = 'PP') and (KOD = :KOD)"));
            q.ParamByName(QStringLiteral("KOD")).setInteger(kod);
            q.ExecQuery();
            if (q.Eof()) return;
            p = q.field(0).AsInt64();
            v = q.field(1).AsInt64();
        }
        // The first number from `od` up that no document of the sign holds
        // (any sign when the book has one counter for both).
        const auto volne = [&](const QString& znak, int64_t od) {
            QString sql = QStringLiteral("select Doklad from H025 where (Kniha = :KNIHA) and (Doklad >= :OD)");
            if (!znak.isEmpty()) sql += QStringLiteral(" and (Znak = :ZNAK)");
            sql += QStringLiteral(" order by Doklad");
            db::Query q(t.rok, sql);
            q.ParamByName(QStringLiteral("KNIHA")).setInteger(kod);
            q.ParamByName(QStringLiteral("OD")).setInteger(od);
            if (!znak.isEmpty()) q.ParamByName(QStringLiteral("ZNAK")).setString(znak);
            // Raises c on each match in the sorted numbers. From od = 5 over 5, 6, 6 and 8, the 5
            // gives 6, the first 6 gives 7, the second 6 changes nothing, and 8 lies above 7 and
            // ends the loop with 7. Without the ascending order the loop could stop too early.
            int64_t c = od;
            for (q.ExecQuery(); !q.Eof() && q.field(0).AsInt64() <= c; q.Next())
                if (q.field(0).AsInt64() == c) ++c;
            return c;
        };
        // CISVD 0 means one counter for both signs: `p` is then tested against documents of any
        // sign, and v2 stays 0, so no message about V arises. Otherwise each counter passes over
        // the documents of its own sign, and a P and a V document may share a number.
        const int64_t p2 = volne(v != 0 ? QStringLiteral("P") : QString(), p);
        const int64_t v2 = v != 0 ? volne(QStringLiteral("V"), v) : v;
        if (p2 != p)
            oznameni << QStringLiteral("Číslo P dokladu ") + QString::number(p)
                            + QStringLiteral(" již bylo použito\rČíselná řada byla zaktualizována");
        if (v2 != v)
            oznameni << QStringLiteral("Číslo V dokladu ") + QString::number(v)
                            + QStringLiteral(" již bylo použito\rČíselná řada byla zaktualizována");
        // When both numbers are still free, H015 is left alone; otherwise both counters are
        // written, even if just one moved.
        if (p2 == p && v2 == v) return;
        db::Query q(t.rok, QStringLiteral("update H015 set CISPD = :CISPD, CISVD = :CISVD where (TYPKNIHY = 'PP') and (KOD = :KOD)"));
        q.ParamByName(QStringLiteral("CISPD")).setInteger(p2);
        q.ParamByName(QStringLiteral("CISVD")).setInteger(v2);
        q.ParamByName(QStringLiteral("KOD")).setInteger(kod);
        q.ExecQuery();
    };
    const TVysledekUkonu vysledek = provadec.Proved(u, QStringLiteral("H015"));
    if (vysledek)
        for (const QString& o : oznameni) dotazy.Oznameni(o);
    return vysledek;
}
