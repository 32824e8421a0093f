// The completion of production orders: the date, the log line and the
// production record of each order, all orders of a run in one piece of work.
#include "production/ukoncenivyroby.h"
#include <QRegularExpression>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/transfer/polecsv.h"

namespace ukonceni {

namespace {
// The literals hold Czech letters as UTF-8 bytes, so they are decoded explicitly.
QString txtU(const char* t) { return QString::fromUtf8(t); }

// Tries day, month and year first, then the ISO form. Commas count as dots, so "3,5,2024" reads as
// 3 May 2024. Text in neither form, empty text included, gives an invalid date, which the caller
// has to test.
QDate datumTextu(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    QDate d = QDate::fromString(t, QStringLiteral("d.M.yyyy"));
    if (!d.isValid()) d = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    return d;
}
} // namespace

std::vector<UkoncenyPrikaz> NactiSoubor(const QByteArray& obsah, QStringList& chyby)
{
    std::vector<UkoncenyPrikaz> v;
    // a file saved by a spreadsheet in the Windows code page reads as any other import does
    QString text = TextSouboruCSV(obsah);
    // A byte order mark left in front would become part of the first column's name, and "KORVAN"
    // there would not be recognised.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    // The pair \r\n has to stand before the single \r, else each Windows line end would give an
    // extra empty line and shift the line numbers in the messages.
    const QStringList radky = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    if (radky.isEmpty()) return v;
    int sloupecVP = -1, sloupecTermin = -1;
    {
        QString hlava = radky.front();
        // VezmiPoleCSV takes a field off the front of the string, so the loop ends when the header
        // is used up and i is the column's position.
        for (int i = 0; !hlava.isEmpty(); ++i) {
            const QString n = VezmiPoleCSV(hlava).toUpper();
            if (n == QLatin1String("KORVAN")) sloupecVP = i;
            else if (n == QLatin1String("TERMIN")) sloupecTermin = i;
        }
    }
    if (sloupecVP < 0) return v;
    QStringList vzate;
    for (qsizetype r = 1; r < radky.size(); ++r) {
        QString radek = radky[r];
        QStringList pole;
        while (!radek.isEmpty()) pole << VezmiPoleCSV(radek);
        // value() gives an empty string past the end of the list, so short and blank lines drop
        // out at the next test without a message.
        QString cislo = pole.value(sloupecVP).trimmed();
        if (cislo.isEmpty()) continue;
        // Done before the duplicate test, so "P 12" and "P12" count as the same order.
        if (cislo.startsWith(QLatin1Char('P'), Qt::CaseInsensitive)) cislo.remove(QLatin1Char(' '));
        if (vzate.contains(cislo, Qt::CaseInsensitive)) continue;
        const QString termin = sloupecTermin >= 0 ? pole.value(sloupecTermin) : QString();
        const QDate d = datumTextu(termin);
        if (!d.isValid()) {
            // The header has index 0, so r + 1 is the line's number counted from one. The order
            // and the date go in by one arg call, so a "%3" inside the order's number is not
            // replaced.
            chyby << txtU("Řádek %1: výrobní příkaz %2 má chybné datum ukončení „%3“ !").arg(r + 1).arg(cislo, termin);
            continue;
        }
        // Noted only once its date is good, so a later line can still supply an order whose
        // earlier line was refused.
        vzate << cislo;
        v.push_back({cislo, d});
    }
    return v;
}

bool MaNevydanyMaterial(db::Transaction& tr, const QString& cisloVP)
{
    db::Query q(tr, QStringLiteral("SELECT SKUP FROM V047 WHERE (CISLOVP = :CISLOVP) and (MNOZVYD < MNOZ)"));
    q.ParamByName(QStringLiteral("CISLOVP")).setString(cisloVP);
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        const QString s = q.field(0).AsString().trimmed().toUpper();
        // The size test is needed because contains() would also accept an empty group or a run of
        // letters such as "AB".
        if (s.size() == 1 && QStringLiteral("1ABCDEFGHIK").contains(s)) return true;
    }
    return false;
}

// Only describes the work: no order is read or written until `prace` is called. The lambda holds
// both shared pointers by value, so the input and the counter live as long as the work does.
TUkonKnihy UkonUkonceni(std::shared_ptr<const UkonceniVyroby> u, std::shared_ptr<int> pocet)
{
    TUkonKnihy k;
    k.dalsiRok = u->dalsiRok;
    k.zprava = txtU("Ukončení výroby se nepodařilo zapsat !");
    k.rutina = QStringLiteral("TFormV13.btnUkonceniClick");
    k.tabulkaChyby = QStringLiteral("V046");
    k.prace = [u, pocet](TTransakceKnihy& t) {
        *pocet = 0;
        db::Query cti(t.rok, QStringLiteral("SELECT ZAKAZKA, NAZEV, POPIS, MJ, MNOZSTVI, CENA, KURZ, DATUMUKON FROM V046"
                                            " WHERE CISLOVP = :CISLOVP"));
        db::Query datum(t.rok, QStringLiteral("UPDATE V046 SET DATUMUKON = :DATUMUKON WHERE CISLOVP = :CISLOVP"));
        db::Query log(t.rok, QStringLiteral("INSERT INTO V049 (CISLOVP, TEXT, CU) VALUES (:CISLOVP, :TEXT, :CU)"));
        db::Query zaznam(t.rok, QStringLiteral("INSERT INTO V038 (DATUM, SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZ, MNOZPREV, PRUMCS,"
                                               " ZAKAZKA, ZPUSOBSM) VALUES (:DATUM, :SKLAD, :CISLO, :NAZEV, :POPIS, :MJ, :MNOZ, 0,"
                                               " :PRUMCS, :ZAKAZKA, 2)"));
        for (const UkoncenyPrikaz& p : u->prikazy) {
            cti.ParamByName(QStringLiteral("CISLOVP")).setString(p.cisloVP);
            cti.ExecQuery();
            // Eof is tested first, so no field is read from an empty result. An order listed twice
            // in `prikazy` is skipped at its second turn, because its date has been set by then.
            if (cti.Eof() || !cti.FieldByName(QStringLiteral("DATUMUKON")).isNull()) {
                cti.Close();
                continue;
            }
            const int64_t zakazka = cti.FieldByName(QStringLiteral("ZAKAZKA")).AsInt64();
            const QString nazev = cti.FieldByName(QStringLiteral("NAZEV")).AsString().trimmed();
            const QString popis = cti.FieldByName(QStringLiteral("POPIS")).AsString().trimmed();
            const QString mj = cti.FieldByName(QStringLiteral("MJ")).AsString().trimmed();
            const Currency mnoz = cti.FieldByName(QStringLiteral("MNOZSTVI")).AsCurrency();
            const Currency cena = cti.FieldByName(QStringLiteral("CENA")).AsCurrency();
            const Currency kurz = cti.FieldByName(QStringLiteral("KURZ")).AsCurrency();
            // The values were copied to locals above, so the cursor can be closed before the
            // writes and run again for the next order.
            cti.Close();

            datum.ParamByName(QStringLiteral("DATUMUKON")).setDate(p.datum);
            datum.ParamByName(QStringLiteral("CISLOVP")).setString(p.cisloVP);
            t.Proved(datum);
            QString text = txtU("Ukončení výroby ke dni ") + p.datum.toString(QStringLiteral("dd.MM.yyyy"));
            if (!u->soubor.isEmpty()) text += txtU(" ze souboru ") + u->soubor;
            log.ParamByName(QStringLiteral("CISLOVP")).setString(p.cisloVP);
            // The date stands before the file's name, so the cut at 100 characters shortens only
            // the name.
            log.ParamByName(QStringLiteral("TEXT")).setString(text.left(100));
            log.ParamByName(QStringLiteral("CU")).setInteger(u->cu);
            t.Proved(log);
            zaznam.ParamByName(QStringLiteral("DATUM")).setDate(p.datum);
            zaznam.ParamByName(QStringLiteral("SKLAD")).setInteger(u->sklVyr);
            zaznam.ParamByName(QStringLiteral("CISLO")).setString(p.cisloVP);
            auto txt = [&](const char* n, const QString& s) {
                if (s.isEmpty()) zaznam.ParamByName(QLatin1String(n)).setNull();
                else zaznam.ParamByName(QLatin1String(n)).setString(s);
            };
            txt("NAZEV", nazev.left(15));
            txt("POPIS", popis.left(40));
            txt("MJ", mj.left(3));
            zaznam.ParamByName(QStringLiteral("MNOZ")).setCurrency(mnoz);
            // The price is converted only by a positive rate: 10 at a rate of 25 is recorded as
            // 250, while at a rate of 0 it stays 10.
            zaznam.ParamByName(QStringLiteral("PRUMCS")).setCurrency(kurz > Currency() ? cena * kurz : cena);
            if (zakazka > 0) zaznam.ParamByName(QStringLiteral("ZAKAZKA")).setInteger(zakazka);
            else zaznam.ParamByName(QStringLiteral("ZAKAZKA")).setNull();
            t.Proved(zaznam);
            // Counted after all three writes, so an order that was skipped or failed is not
            // included.
            ++*pocet;
        }
    };
    return k;
}

} // namespace ukonceni
