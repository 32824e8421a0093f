/*
 * Turns an employee record held as column maps into rows of M020, M021 and M025 and back, with the
 * derived values and refusals the card needs. Table columns are read from the database at run
 * time, so the map keys decide what is written and the schema decides what is accepted. A write
 * runs in a fixed order: checks, leave hours, person number, the main row, its child and deduction
 * rows, the history row and finally the person row. The methods work inside the transaction they
 * are given and raise a refusal as an exception, so the steps stand or fall together with the
 * caller's commit.
 */
#include "payroll/zamestnanecsluzba.h"
#include <QSet>
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "documents/obchod/sluzbaramce.h"
#include "shared/context/datamodule1.h"
#include "payroll/tm001.h"
#include "payroll/vypocet/zaokrouhleni.h"
#include "platform/db/query.h"
#include "platform/db/database.h"
#include "shared/codelists/cisrady.h"

namespace {

QString Tz(const char* t) { return QString::fromUtf8(t); }

// Accepts the plain digits 0 to 9 and no other Unicode digits; an empty text is refused, so a
// caller needs no separate test before converting.
bool jenCisliceZ(const QString& s)
{
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return !s.isEmpty();
}

// Reads an amount whatever type the map holds. A missing, null or unreadable value becomes zero,
// so sums over incomplete records need no tests of their own, but a typing error cannot be told
// from zero here.
Currency castkaZ(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return {};
    if (v.metaType() == QMetaType::fromType<Currency>()) return v.value<Currency>();
    return Currency::parse(v.toString()).value_or(Currency());
}

// A column the map lacks reads the same as a blank one, so a comparison such as == "N" is false
// for both.
QString textZ(const QVariantMap& m, const char* sloupec) { return m.value(QString::fromLatin1(sloupec)).toString().trimmed(); }

// The columns of a table with their sizes (characters of a text column, 0 otherwise).
struct SloupecZ {
    QString nazev;
    db::Query::Type typ;
    int delka;
};
// Learns the columns by running a select whose condition is never true: no row comes back, but the
// field names and types do. Names are put in upper case because the record maps are keyed that
// way.
std::vector<SloupecZ> sloupceZ(db::Transaction& tr, const QString& tabulka)
{
    db::Query q(tr, QStringLiteral("select * from %1 where 1 = 0").arg(tabulka));
    q.ExecQuery();
    std::vector<SloupecZ> r;
    for (int i = 0; i < q.fieldCount(); ++i) {
        const auto typ = q.fieldType(i);
        const bool textovy = typ == db::Query::Type::Char || typ == db::Query::Type::VarChar;
        r.push_back({q.fieldName(i).toUpper(), typ, textovy ? q.fieldSize(i) : 0});
    }
    return r;
}

// Inserts one row of the map's values for the table's columns; `pevne` overrides.
void vlozRadekZ(db::Transaction& tr, const QString& tabulka, const std::vector<SloupecZ>& cols, const QVariantMap& radek,
               const QVariantMap& pevne)
{
    QStringList nazvy, parametry;
    for (const SloupecZ& s : cols) {
        // A column found in neither map is left out of the statement, not written as null, so a
        // default declared by the table can still apply. Keys that are no column of the table are
        // ignored, as the loop goes over the table's columns.
        if (!radek.contains(s.nazev) && !pevne.contains(s.nazev)) continue;
        nazvy << s.nazev;
        parametry << QLatin1Char(':') + s.nazev;
    }
    db::Query q(tr, QStringLiteral("insert into %1 (%2) values (%3)").arg(tabulka, nazvy.join(QLatin1Char(',')),
                                                                          parametry.join(QLatin1Char(','))));
    // A value in `pevne` wins even when the row has its own, which is how child rows get the
    // number of the employee being written.
    for (const QString& n : nazvy)
        q.ParamByName(n).setValue(pevne.contains(n) ? pevne.value(n) : radek.value(n));
    q.ExecQuery();
}

// The message of the first text that does not fit its column.
QString kontrolaDelekZ(const std::vector<SloupecZ>& cols, const QVariantMap& radek, const QString& coJe)
{
    for (const SloupecZ& s : cols) {
        // Size 0 marks a column that is not text, so numbers and dates are not measured.
        if (s.delka <= 0 || !radek.contains(s.nazev)) continue;
        const QString t = radek.value(s.nazev).toString();
        // The text is measured untrimmed, so trailing blanks count too. With a size of 30, 30
        // characters pass and 31 are refused.
        if (t.size() > s.delka)
            return Tz("%1: hodnota sloupce %2 je delší než %3 znaků !").arg(coJe, s.nazev).arg(s.delka);
    }
    return {};
}

bool tabulkaExistujeZ(db::Transaction& tr, const QString& tabulka)
{
    // Asks the Firebird system catalogue. Names created without quotes are stored there in upper
    // case, so `tabulka` must be given in upper case to be found.
    db::Query q(tr, QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = :T"));
    q.ParamByName(QStringLiteral("T")).setString(tabulka);
    q.ExecQuery();
    return q.field(0).AsInteger() > 0;
}

void zapisHistoriiZ(db::Transaction& tr, int cpracov, int obdobi, const QString& textRadku, int cu)
{
    db::Query q(tr, QStringLiteral("insert into M071 (CPracov,Obdobi,Text,CU) values (:CPracov,:Obdobi,:Text,:CU)"));
    q.ParamByName(QStringLiteral("CPracov")).setInteger(cpracov);
    q.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi);
    // The text is cut to 200 characters, so a long name with its change notes shortens the history
    // row instead of failing the whole write.
    q.ParamByName(QStringLiteral("Text")).setString(textRadku.left(200));
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    q.ExecQuery();
}

}   // namespace

// Splits the number into year, month and day, corrects the month, then tests divisibility and the
// date. A month written as 62 gives a woman born in December, 73 a woman born in March, 32 a man
// born in December. A failed divisibility test still leaves the date and gender in the result, so
// the card can offer them.
TRodneCislo RozborRodnehoCisla(const QString& rodCis)
{
    TRodneCislo r;
    const QString rc = rodCis.trimmed();
    if (rc.isEmpty()) {
        r.prazdne = true;
        return r;
    }
    // A number that is not all digits cannot be read at all: a message, and
    // neither the date nor the gender is taken from it.
    if (!jenCisliceZ(rc) || (rc.size() != 9 && rc.size() != 10)) {
        r.chyba = Tz("Rodné číslo musí mít 9 nebo 10 číslic !");
        return r;
    }
    const int rr = rc.left(2).toInt();
    int mesic = rc.mid(2, 2).toInt();
    const int den = rc.mid(4, 2).toInt();
    // Women have 50 added to the month; from 2004 a further 20 may be added
    // when a day's numbers run out (70 for women, 20 for men).
    r.pohlavi = Tz("M");
    if (mesic > 70) {
        mesic -= 70;
        r.pohlavi = Tz("Ž");
    } else if (mesic > 50) {
        mesic -= 50;
        r.pohlavi = Tz("Ž");
    } else if (mesic > 20) {
        mesic -= 20;
    }
    // The two year digits are compared as text: "05" gives 2005 and "19" gives 2019, while "20"
    // gives 1920 and "54" gives 1954.
    const int rok = (rc.left(2) < QLatin1String("20") ? 2000 : 1900) + rr;
    r.datNar = QDate(rok, mesic, den);
    // Ten-digit numbers (born from 1954, this century's too) are divisible by
    // 11; a number issued before 1986 whose first nine digits leave 10 ends in
    // 0 and is valid too. Nine digits (born before 1954) have no check digit.
    if (rr > 53 || rc.size() == 10) {
        // Ten digits do not fit a 32-bit integer, hence the 64-bit conversion.
        const qint64 cele = rc.toLongLong();
        if (cele % 11 != 0) {
            // Such a number can never pass the plain test: nine digits leaving 10, followed by 0,
            // leave 10 × 10 = 100, which is 1 modulo 11. Therefore the exception is looked for
            // only after that test has failed.
            const bool vyjimka = rc.size() == 10 && rok < 1986 && rc.left(9).toLongLong() % 11 == 10
                                 && rc.at(9) == QLatin1Char('0');
            if (!vyjimka) {
                r.modulo = true;
                r.chyba = Tz("Chyba v rodném čísle (modulo 11) - znovu a lépe");
            }
        }
    }
    // The divisibility message has priority; the date is reported only when nothing else was, so
    // the user sees one reason at a time.
    if (!r.datNar.isValid() && r.chyba.isEmpty()) r.chyba = Tz("Rodné číslo neobsahuje platné datum narození !");
    return r;
}

// A start on 15 January ends on 14 April. Where the third month has no such day, QDate takes that
// month's last day first: 30 November leads to 28 February in a common year, so the period ends on
// 27 February. An invalid start gives an invalid date.
QDate KonecZkusebniDoby(const QDate& datNast)
{
    if (!datNast.isValid()) return {};
    return datNast.addMonths(3).addDays(-1);
}

// Order 3 and higher share the third rate. The doubling depends on the flag "A" alone; a blank or
// other flag leaves the single rate.
Currency SlevaDitete(int poradi, const QString& ztp, const TM001Rec& m)
{
    if (poradi <= 0) return {};
    const Currency zaklad = poradi == 1 ? m.SlevaDite1Mes : poradi == 2 ? m.SlevaDite2Mes : m.SlevaDite3Mes;
    return ztp.trimmed() == QLatin1String("A") ? zaklad * 2 : zaklad;
}

TSlevyNaDani SlevyNaDani(const QVariantMap& z, const TM001Rec& m)
{
    TSlevyNaDani s;
    // The test is for "N", not for a yes, so a record without the column gets the taxpayer's
    // credit; the student's credit below follows the same rule.
    s.poplatnik = textZ(z, "ZSD") == QLatin1String("N") ? Currency() : m.SlevaPoplatnikMes;
    s.deti = castkaZ(z.value(QStringLiteral("DETISLEVA")));
    s.student = textZ(z, "STUDENTD") == QLatin1String("N") ? Currency() : m.SlevaStudentMes;
    // Text that is no number becomes 0 and gives no credit; the codes 1, 2 and 3 each pick one
    // rate, and these are not added together.
    const int inv = textZ(z, "INVALIDITA").toInt();
    s.invalida = inv == 1 ? m.SlevaInv12Mes : inv == 2 ? m.SlevaInv3Mes : inv == 3 ? m.SlevaZTPPMes : Currency();
    s.autoPC = castkaZ(z.value(QStringLiteral("AUTO_1")));
    s.jinePrijmy = castkaZ(z.value(QStringLiteral("JINEPRI")));
    return s;
}

// The remainder is the entitlement less what lapsed, was taken and was cut: 20 + 2 + 5 = 27 days,
// less 1, 10 and 0, leaves 16. It is not held at zero, so more leave taken than granted shows as a
// negative number. Days and hours are summed separately, with no conversion between them.
TDovolena Dovolena(const QVariantMap& z)
{
    const auto c = [&z](const char* s) { return castkaZ(z.value(QString::fromLatin1(s))); };
    TDovolena d;
    d.narok = c("DOVNAROK") + c("DOVDODAT") + c("DOVZUSTMR");
    d.zbyva = d.narok - c("DOVPROPL") - c("DOVCERP") - c("DOVKRAC");
    d.narokHod = c("DOVNAROKHOD") + c("DOVDODATHOD") + c("DOVZUSTMRHOD");
    d.zbyvaHod = d.narokHod - c("DOVPROPLHOD") - c("DOVCERPHOD") - c("DOVKRAC_HOD");
    return d;
}

QString KontrolaPlatby(const QVariantMap& z)
{
    // Payment types other than "1" pass without looking at the account.
    if (textZ(z, "TYPVYPL") != QLatin1String("1")) return {};
    if (textZ(z, "BACISLO").isEmpty()) return Tz("Typ výplaty na účet - ÚČET musí být vyplněn !");
    return {};
}

int ZamestnanecSluzba::DalsiCislo(db::Transaction& tr)
{
    db::Query q(tr, QStringLiteral("SELECT COUNT(*) AS POCET, MAX(CPRACOV) AS MAXCIS FROM M020"));
    q.ExecQuery();
    // MAX over an empty table is null, so the count is tested first. Otherwise the number is one
    // above the highest, which means gaps are not filled: after 1, 2 and 7 comes 8. Nothing is
    // reserved by asking.
    if (q.FieldByName(QStringLiteral("POCET")).AsInteger() == 0) return 1;
    return q.FieldByName(QStringLiteral("MAXCIS")).AsInteger() + 1;
}

QString ZamestnanecSluzba::DrzitelCisla(db::Transaction& tr, int cpracov)
{
    db::Query q(tr, QStringLiteral("SELECT PRIJMENI, JMENO FROM M020 WHERE CPRACOV = :CPRACOV"));
    q.ParamByName(QStringLiteral("CPRACOV")).setInteger(cpracov);
    q.ExecQuery();
    if (q.Eof()) return {};
    // The blank between the names is added even when both are empty, so a record that exists never
    // gives an empty result; ZrusZamestnance relies on this to tell a missing employee.
    return q.FieldByName(QStringLiteral("PRIJMENI")).AsString().trimmed() + QLatin1Char(' ')
           + q.FieldByName(QStringLiteral("JMENO")).AsString().trimmed();
}

// The flags set to "N" include ZSD and STUDENTD, so SlevyNaDani grants a new record neither credit
// until the card changes them.
QVariantMap ZamestnanecSluzba::NovyZaznam(db::Transaction& tr, Currency pracDen)
{
    QVariantMap m;
    m[QStringLiteral("CPRACOV")] = DalsiCislo(tr);
    // With person number 0 ZapisZamestnance writes no person row; the caller puts a real number
    // here when persons are numbered.
    m[QStringLiteral("CISOSOBY")] = 0;
    m[QStringLiteral("STAV")] = QStringLiteral("1");
    m[QStringLiteral("STAT")] = QStringLiteral("CZ");
    m[QStringLiteral("DRPRACPOM")] = QStringLiteral("101");
    m[QStringLiteral("UVAZEK")] = QVariant::fromValue(pracDen);
    for (const char* an : {"DOBAURC", "SPOL", "DANPROH", "HZS", "SLEVASP", "ZSD", "STUDENTD", "DANX", "VEDOUCI"})
        m[QString::fromLatin1(an)] = QStringLiteral("N");
    m[QStringLiteral("TYPVYPL")] = QStringLiteral("0");
    m[QStringLiteral("ODBORY")] = QStringLiteral("0");
    m[QStringLiteral("DUCHSPOR")] = QStringLiteral("0");
    m[QStringLiteral("INVALIDITA")] = QStringLiteral("0");
    m[QStringLiteral("VYMZZP")] = QStringLiteral("05");
    m[QStringLiteral("VYDP")] = QVariant::fromValue(Currency::fromInt(401));
    m[QStringLiteral("MISTOVYK")] = QStringLiteral("CZ");
    m[QStringLiteral("VZDELANI")] = QStringLiteral("A");
    // Left empty on purpose of the check: Kontrola refuses the record until the gender is filled
    // in.
    m[QStringLiteral("POHLAVI")] = QString();
    return m;
}

int ZamestnanecSluzba::NavrhCislaOsoby(db::Transaction& tr, int knihaCisOsob)
{
    db::Query q(tr);
    // The leading :: is needed, as the class has its own DalsiCislo with other parameters that
    // would hide the shared one. The argument false asks for the number without taking it;
    // ZapisZamestnance takes it later with true.
    return int(::DalsiCislo(QStringLiteral("MD"), knihaCisOsob, false, q));
}

int ZamestnanecSluzba::OsobaRodnehoCisla(db::Transaction& tr, const QString& rodCis)
{
    db::Query q(tr, QStringLiteral("select count(*) as Pocet, max(CisOsoby) as CisOsoby from M020 where RodCis = :RodCis"));
    q.ParamByName(QStringLiteral("RodCis")).setString(rodCis.trimmed());
    q.ExecQuery();
    // The aggregate returns one row even without a match, with a null maximum, so the count
    // decides whether there is a number to return.
    if (q.FieldByName(QStringLiteral("POCET")).AsInteger() == 0) return 0;
    return q.FieldByName(QStringLiteral("CISOSOBY")).AsInteger();
}

TZamestnanec ZamestnanecSluzba::Nacti(db::Transaction& tr, int cpracov)
{
    TZamestnanec z;
    // Runs one select for the employee and stores its rows either way: with `jeden` the first row
    // is copied and reading stops, otherwise each row is appended to `kam`. Exactly one of the two
    // pointers must be given, as the other is null.
    const auto radky = [&tr, cpracov](const QString& sql, std::vector<QVariantMap>* kam, QVariantMap* jeden) {
        db::Query q(tr, sql);
        q.ParamByName(QStringLiteral("CPRACOV")).setInteger(cpracov);
        q.ExecQuery();
        for (; !q.Eof(); q.Next()) {
            QVariantMap r;
            for (int i = 0; i < q.fieldCount(); ++i) r[q.fieldName(i).toUpper()] = q.field(i).AsVariant();
            if (jeden) {
                *jeden = r;
                return;
            }
            kam->push_back(r);
        }
    };
    radky(QStringLiteral("SELECT * FROM M020 WHERE CPRACOV = :CPRACOV"), nullptr, &z.m020);
    // Without a main row the child and deduction tables are not asked, so an unknown number gives
    // a wholly empty record.
    if (z.m020.isEmpty()) return z;
    radky(QStringLiteral("SELECT * FROM M021 WHERE CPRACOV = :CPRACOV ORDER BY PORADI"), &z.deti, nullptr);
    radky(QStringLiteral("SELECT * FROM M025 WHERE CPRACOV = :CPRACOV ORDER BY POR"), &z.srazky, nullptr);
    return z;
}

// Stops at the first failure, so the order of the tests is the order in which the user meets the
// messages. The text lengths come from the live tables and follow a widened column without a
// change here. The birth number is not tested; that is the separate question of PotvrdRodneCislo,
// which a caller must ask before the write.
QString ZamestnanecSluzba::Kontrola(db::Transaction& tr, const TZamestnanec& z)
{
    const QVariantMap& m = z.m020;
    if (z.cislo() <= 0) return Tz("Číslo pracovníka musí být větší než 0 !");
    if (textZ(m, "PRIJMENI").isEmpty()) return Tz("Příjmení pracovníka musí být uvedeno !");
    if (textZ(m, "JMENO").isEmpty()) return Tz("Jméno pracovníka musí být uvedeno !");
    if (textZ(m, "POHLAVI").isEmpty()) return Tz("Není zadáno pohlaví pracovníka - doplňte !");
    if (const QString p = KontrolaPlatby(m); !p.isEmpty()) return p;
    if (QString e = kontrolaDelekZ(sloupceZ(tr, QStringLiteral("M020")), m, Tz("Pracovník")); !e.isEmpty()) return e;
    const auto d = sloupceZ(tr, QStringLiteral("M021"));
    for (const QVariantMap& r : z.deti)
        if (QString e = kontrolaDelekZ(d, r, Tz("Dítě")); !e.isEmpty()) return e;
    const auto s = sloupceZ(tr, QStringLiteral("M025"));
    for (const QVariantMap& r : z.srazky) {
        if (QString e = kontrolaDelekZ(s, r, Tz("Srážka")); !e.isEmpty()) return e;
        // Zero and a missing instalment pass; only an amount below zero is refused.
        if (castkaZ(r.value(QStringLiteral("MESSPLAT"))) < Currency()) return Tz("Měsíční splátka srážky nesmí být záporná !");
    }
    return {};
}

bool ZamestnanecSluzba::PotvrdRodneCislo(const TZamestnanec& z, TDotazyUkonu& dotazy)
{
    const QString rc = textZ(z.m020, "RODCIS");
    const TRodneCislo r = RozborRodnehoCisla(rc);
    // An impossible date of birth also sets the message, so it leads to the question just as a
    // failed divisibility test does.
    if (r.prazdne || r.chyba.isEmpty()) return true;
    return dotazy.Otazka(Tz("Rodné číslo %1 nesouhlasí:\r%2\rZapsat pracovníka přesto ?").arg(rc, r.chyba), false);
}

// Changes `m020` in place, before it is written. With a daily 8 hours, 20 days become 160 hours;
// with 7.5 hours, half a day is 3.75 and becomes 4.
void DovolenaVHodinach(QVariantMap& m020, const QVariantMap& ulozeno, int rok)
{
    if (rok < 2021) return;
    // the card's days and their hour twins, the leave the law counts in hours
    const std::pair<const char*, const char*> dvojice[] = {
        {"DOVNAROK", "DOVNAROKHOD"}, {"DOVDODAT", "DOVDODATHOD"}, {"DOVZUSTMR", "DOVZUSTMRHOD"}, {"DOVCERP", "DOVCERPHOD"}};
    const Currency uvazek = castkaZ(m020.value(QStringLiteral("UVAZEK")));
    for (const auto& [dny, hodiny] : dvojice) {
        const QString d = QLatin1String(dny), h = QLatin1String(hodiny);
        // A day column absent from the record leaves its hours untouched, so a partial record does
        // not wipe them.
        if (!m020.contains(d)) continue;
        const Currency nove = castkaZ(m020.value(d));
        // Amounts are compared, not texts, so 20 and 20.00 are no change and hours corrected by
        // hand survive the next save.
        const bool zmena = nove != castkaZ(ulozeno.value(d));
        const bool bezHodin = castkaZ(ulozeno.value(h)).isZero() && castkaZ(m020.value(h)).isZero();
        if (zmena || (bezHodin && !nove.isZero()))
            m020[h] = QVariant::fromValue(mzdy::NahoruOdSetiny(nove * uvazek));
    }
}

int ZamestnanecSluzba::ZapisZamestnance(TTransakceKnihy& t, TZamestnanec& z, const Zapis& kde)
{
    db::Transaction& tr = t.rok;
    // Checked before the first statement, so a refused record has changed nothing in the tables.
    if (const QString chyba = Kontrola(tr, z); !chyba.isEmpty()) throw TOdmitnutiUkonu(chyba, false);
    const int cpracov = z.cislo();
    const auto cols = sloupceZ(tr, QStringLiteral("M020"));
    QSet<QString> znama;
    for (const SloupecZ& s : cols) znama.insert(s.nazev);
    {
        // the hours of the leave follow the days typed on the card
        QVariantMap ulozeno;
        // For a new employee the stored values stay empty, so each day value other than zero
        // counts as changed and its hours are computed.
        if (!kde.novy) {
            db::Query q(tr, QStringLiteral("select DOVNAROK, DOVDODAT, DOVZUSTMR, DOVCERP, DOVNAROKHOD, DOVDODATHOD,"
                                           " DOVZUSTMRHOD, DOVCERPHOD from M020 where CPRACOV = :CPRACOV"));
            q.ParamByName(QStringLiteral("CPRACOV")).setInteger(cpracov);
            q.ExecQuery();
            if (!q.Eof())
                for (int i = 0; i < q.fieldCount(); ++i) ulozeno.insert(q.fieldName(i).toUpper(), QVariant::fromValue(q.field(i).AsCurrency()));
        }
        // The year is cut from the period: 202403 / 100 = 2024.
        DovolenaVHodinach(z.m020, ulozeno, kde.obdobi / 100);
    }

    // The person number of a new person: the series gives it only when the
    // record took the number it proposed; an exhausted series refuses.
    const bool cislovat = kde.knihaCisOsob > 0;
    const int cisOsoby = z.m020.value(QStringLiteral("CISOSOBY")).toInt();
    if (kde.novy && cislovat) {
        db::Query qc(tr);
        // Asked again within the write, because another workstation may have taken the number
        // since the card proposed it. If the series offers 57 and the record holds 57, the number
        // is taken; if the record holds 12, an existing person's number, the series does not move.
        const int64_t navrh = ::DalsiCislo(QStringLiteral("MD"), kde.knihaCisOsob, false, qc);
        if (navrh < 0 || cisOsoby < 0)
            throw TOdmitnutiUkonu(Tz("Číselná řada osob je vyčerpána - pracovníka nelze zapsat !"), false);
        if (navrh == cisOsoby) ::DalsiCislo(QStringLiteral("MD"), kde.knihaCisOsob, true, qc);
    }

    if (kde.novy) {
        QVariantMap radek;
        // The map may carry keys that are no column of M020; naming them in the statement would
        // make the database reject it.
        for (auto it = z.m020.cbegin(); it != z.m020.cend(); ++it)
            if (znama.contains(it.key())) radek.insert(it.key(), it.value());
        vlozRadekZ(tr, QStringLiteral("M020"), cols, radek, {});
    } else {
        QStringList sady;
        // The key is left out of the assignments but is still bound in the loop below, where it
        // fills the :CPRACOV of the condition. The map must therefore contain it, which the check
        // for a positive number ensures.
        for (auto it = z.m020.cbegin(); it != z.m020.cend(); ++it)
            if (znama.contains(it.key()) && it.key() != QLatin1String("CPRACOV")) sady << it.key() + QStringLiteral(" = :") + it.key();
        db::Query q(tr, QStringLiteral("update M020 set %1 where CPRACOV = :CPRACOV").arg(sady.join(QLatin1Char(','))));
        for (auto it = z.m020.cbegin(); it != z.m020.cend(); ++it)
            if (znama.contains(it.key())) q.ParamByName(it.key()).setValue(it.value());
        q.ExecQuery();
        // No row updated means the employee was deleted after the card was opened; the exception
        // keeps his children and deductions from being written without him.
        if (q.RowsAffected() != 1) throw TOdmitnutiUkonu(Tz("Pracovník mezitím zrušen na jiném pracovišti !"));
    }

    const QVariantMap klic{{QStringLiteral("CPRACOV"), cpracov}};
    {
        // The child rows are replaced as a whole, not compared one by one: a child missing from
        // `deti` is deleted. The caller must pass the complete list even when only one row
        // changed; the same holds for the deductions.
        db::Query q(tr, QStringLiteral("delete from M021 where CPRACOV = :CPRACOV"));
        q.ParamByName(QStringLiteral("CPRACOV")).setInteger(cpracov);
        q.ExecQuery();
        const auto d = sloupceZ(tr, QStringLiteral("M021"));
        for (QVariantMap& r : z.deti) {
            if (r.value(QStringLiteral("ZTP")).toString().trimmed().isEmpty()) r[QStringLiteral("ZTP")] = QStringLiteral("N");
            vlozRadekZ(tr, QStringLiteral("M021"), d, r, klic);
        }
    }
    {
        db::Query q(tr, QStringLiteral("delete from M025 where CPRACOV = :CPRACOV"));
        q.ParamByName(QStringLiteral("CPRACOV")).setInteger(cpracov);
        q.ExecQuery();
        const auto s = sloupceZ(tr, QStringLiteral("M025"));
        int por = 0;
        for (QVariantMap& r : z.srazky) {
            // The order number is given anew, 1, 2, 3, so a removed deduction leaves no gap and
            // the order of the vector becomes the order Nacti reads.
            r[QStringLiteral("POR")] = ++por;
            vlozRadekZ(tr, QStringLiteral("M025"), s, r, klic);
        }
    }

    QString hist = (kde.novy ? Tz("Zápis") : Tz("Oprava")) + Tz(" pracovníka ") + textZ(z.m020, "PRIJMENI") + QLatin1Char(' ')
                   + textZ(z.m020, "JMENO");
    if (kde.zmenaDeti) hist += Tz(", změna dětí");
    if (kde.zmenaSrazek) hist += Tz(", změna srážek");
    zapisHistoriiZ(tr, cpracov, kde.obdobi, hist, kde.cu);

    if (cislovat && cisOsoby > 0) {
        db::Query q(tr, QStringLiteral("select count(*) as Pocet from M010 where CisOsoby = :CisOsoby"));
        q.ParamByName(QStringLiteral("CisOsoby")).setInteger(cisOsoby);
        q.ExecQuery();
        // The person row is created when it is missing, for an edited employee as well as a new
        // one; an existing row is left as it is, because other employments may share it.
        if (q.FieldByName(QStringLiteral("POCET")).AsInteger() == 0) {
            const auto o = sloupceZ(tr, QStringLiteral("M010"));
            QVariantMap radek;
            // Every column of M010 is named, with the value of the same-named key of the record;
            // columns the record lacks get an empty value.
            for (const SloupecZ& s : o) radek.insert(s.nazev, z.m020.value(s.nazev));
            vlozRadekZ(tr, QStringLiteral("M010"), o, radek, {});
        }
    }
    return cpracov;
}

QString ZamestnanecSluzba::TestZruseni(db::Transaction& tr, int cpracov, const QString& textPracovnika, int rok)
{
    // Before the wage calculation has its table there is no wage to keep.
    if (!tabulkaExistujeZ(tr, QStringLiteral("M030"))) return {};
    db::Query q(tr, QStringLiteral("select count(*) as Pocet from M030 where CPracov = :CPracov and Obdobi >= :Obdobi"));
    q.ParamByName(QStringLiteral("CPracov")).setInteger(cpracov);
    // The lower bound is January, 2024 × 100 + 1 = 202401, and there is no upper one, so wages of
    // later years also block the delete.
    q.ParamByName(QStringLiteral("Obdobi")).setInteger(rok * 100 + 1);
    q.ExecQuery();
    if (q.FieldByName(QStringLiteral("POCET")).AsInteger() > 0)
        return Tz("Pracovník č. ") + textPracovnika + QLatin1Char('\n') + Tz("má již letos vypočtenou mzdu - nelze zrušit !");
    return {};
}

void ZamestnanecSluzba::ZrusZamestnance(TTransakceKnihy& t, int cpracov, int rok, int obdobi, int cu)
{
    db::Transaction& tr = t.rok;
    // The name is read before the deletes, since the refusal and the history row both need it
    // afterwards.
    const QString jmeno = DrzitelCisla(tr, cpracov);
    if (jmeno.isEmpty()) throw TOdmitnutiUkonu(Tz("Pracovník mezitím zrušen na jiném pracovišti !"), false);
    // Checked again inside the write: a wage calculated meanwhile keeps him.
    if (QString r = TestZruseni(tr, cpracov, QString::number(cpracov) + QStringLiteral(" - ") + jmeno, rok); !r.isEmpty())
        throw TOdmitnutiUkonu(r, false);
    // A table name cannot be bound as a parameter, so it is put into the text from this fixed
    // list.
    for (const char* tab : {"M020", "M021", "M025"}) {
        db::Query q(tr, QStringLiteral("delete from %1 where CPracov = :CPracov").arg(QLatin1String(tab)));
        q.ParamByName(QStringLiteral("CPracov")).setInteger(cpracov);
        q.ExecQuery();
    }
    zapisHistoriiZ(tr, cpracov, obdobi, Tz("Výmaz pracovníka ") + jmeno, cu);
}

QString ZamestnanecSluzba::DotazSeznamu(const QString& seznam)
{
    static const QHash<QString, QString> dotazy = {
        {QStringLiteral("MC03"), QStringLiteral("SELECT ZDRAVPOJ,NAZEV FROM MC03")},
        {QStringLiteral("MC06"), QStringLiteral("SELECT PPVDR,PPVDRT FROM MC06")},
        {QStringLiteral("MC07"), QStringLiteral("select * from MC07")},
        {QStringLiteral("MC09"), QStringLiteral("SELECT * FROM MC09")},
        {QStringLiteral("MC12"), QStringLiteral("SELECT * FROM MC12")},
        {QStringLiteral("MC13"), QStringLiteral("select SKUPINA,TRIDA,TEXT,MINMZDAMES,MINMZDAHOD,HODSAZBA from MC13")},
        {QStringLiteral("HS01"), QStringLiteral("select KOD,NAZEV,ZKRATKA from HS01")},
        {QStringLiteral("HS02"), QStringLiteral("select KSYM,NAZEV from HS02")},
        {QStringLiteral("HS09"), QStringLiteral("SELECT KODZEME,ZEME,MENA FROM HS09")}};
    // A list that is not in the table gives an empty string.
    return dotazy.value(seznam);
}

bool ZamestnanecSluzba::SeznamMaRadky(const QString& seznam)
{
    static const QStringList zname = {QStringLiteral("MC13"), QStringLiteral("HC51"), QStringLiteral("HC52"),
                                      QStringLiteral("HC53"), QStringLiteral("V021")};
    // The name is tested first, so other lists give false without a query.
    return zname.contains(seznam) && obchod::ramec::MaRadky(DataModule1->pFIBDBData, seznam);
}

// An employee whose end date equals :DatumOd is still offered, and one without an end date is too.
// The number closes the name order, so people with the same name keep a stable order.
QString DotazVyberuZamestnancu(bool podleJmena)
{
    return QStringLiteral("select CPracov,Prijmeni,Jmeno,Stred,Anal,DrPracPom,DatNast,Uvazek,PrumPP from M020"
                          " where (DatUkon is null) or (DatUkon >= :DatumOd)")
           + (podleJmena ? QStringLiteral(" order by Prijmeni,Jmeno,CPracov") : QStringLiteral(" order by CPracov"));
}
