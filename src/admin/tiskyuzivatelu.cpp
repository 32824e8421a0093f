/*
 * Fills in-memory tables for the printed overviews of users and of their rights to menus, books
 * and firms. Each report calls the administrator check first, defines the common user columns,
 * adds its own, opens the table and then appends a row for each user or for each right of a user.
 * The users come from the system database through uzivateleTisku, the rights from
 * TSluzbaPravUzivatelu. The menu report also joins each menu item to its book through
 * VratTabulkuKnihy, to show what may be done in it.
 */
#include "admin/tiskyuzivatelu.h"
#include <QList>
#include "admin/sluzbah07.h"
#include "admin/sluzbah07prava.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"

namespace {

struct UzivatelTisku {
    int cu = 0, kod = 0, kodProd = 0;
    QString uzivatel, telefon, email, seznamDp, roleu;
};

// The users printed: `cu` alone, or those of the levels `odKodu` to 8.
QList<UzivatelTisku> uzivateleTisku(db::Database& sys, std::optional<int> cu, int odKodu)
{
    // The whole list is read and the transaction ended before the caller asks for any rights, so
    // no cursor stays open meanwhile.
    db::Transaction t(sys);
    t.start();
    // Both queries must keep the same order of columns, because the rows below are read by
    // position: field 4 is the level, field 5 KodProd. A single user is found whatever the level;
    // the list leaves out level 9 and above and users with no level.
    db::Query q(t, cu ? QStringLiteral("select A.CU, A.Uzivatel, A.Telefon, A.Email, A.Kod as KodUziv, A.KodProd, "
                                       "A.SeznamDp, A.RoleU\n  from H011 A\n where A.CU = :CU\n order by A.Uzivatel")
                      : QStringLiteral("select A.CU, A.Uzivatel, A.Telefon, A.Email, A.Kod as KodUziv, A.KodProd, "
                                       "A.SeznamDp, A.RoleU\n  from H011 A\n where A.Kod < 9\n   and A.Kod >= :OD\n"
                                       " order by A.Uzivatel"));
    if (cu) q.ParamByName(QStringLiteral("CU")).setInteger(*cu);
    else q.ParamByName(QStringLiteral("OD")).setInteger(odKodu);
    q.ExecQuery();
    QList<UzivatelTisku> u;
    for (; !q.Eof(); q.Next())
        u << UzivatelTisku{q.field(0).AsInteger(), q.field(4).AsInteger(), q.field(5).AsInteger(),
                           q.field(1).AsString().trimmed(), q.field(2).AsString().trimmed(),
                           q.field(3).AsString().trimmed(), q.field(6).AsString().trimmed(),
                           q.field(7).AsString().trimmed()};
    q.Close();
    // Nothing was written, so the transaction is simply rolled back.
    t.rollbackQuietly();
    return u;
}

void poleUzivatele(MemTable& t)
{
    // Drops the columns of an earlier report, so a report must add its own columns after this call
    // and before Open().
    t.clearFields();
    t.addField(QStringLiteral("CU"), MemFieldType::Integer);
    t.addField(QStringLiteral("Uzivatel"), MemFieldType::String, 30);
    t.addField(QStringLiteral("Telefon"), MemFieldType::String, 40);
    t.addField(QStringLiteral("Email"), MemFieldType::String, 50);
    t.addField(QStringLiteral("KodUziv"), MemFieldType::Integer);
    t.addField(QStringLiteral("KodProd"), MemFieldType::Integer);
    t.addField(QStringLiteral("SeznamDp"), MemFieldType::String, 30);
    t.addField(QStringLiteral("RoleU"), MemFieldType::String, 20);
}

void radekUzivatele(MemTable& t, const UzivatelTisku& u)
{
    // The row is left open for the caller, who adds the report's own columns and must call Post().
    t.Append();
    t.FieldByName(QStringLiteral("CU")).setAsInteger(u.cu);
    t.FieldByName(QStringLiteral("Uzivatel")).setAsString(u.uzivatel);
    t.FieldByName(QStringLiteral("Telefon")).setAsString(u.telefon);
    t.FieldByName(QStringLiteral("Email")).setAsString(u.email);
    t.FieldByName(QStringLiteral("KodUziv")).setAsInteger(u.kod);
    t.FieldByName(QStringLiteral("KodProd")).setAsInteger(u.kodProd);
    t.FieldByName(QStringLiteral("SeznamDp")).setAsString(u.seznamDp);
    t.FieldByName(QStringLiteral("RoleU")).setAsString(u.roleu);
}

// Only a capital "N" denies; any other value, an empty one included, prints as "A".
QString pismeno(const QString& pravo) { return pravo == QLatin1String("N") ? QString() : QStringLiteral("A"); }

// A menu item, given by its group and code, and the table of the book it opens.
struct KnihaMenu {
    const char* skupina;
    int kod;
    const char* tabulka;
};
// The groups must be in capitals, since the look-up raises only its argument. An item not listed
// here has no book, and the menu report then shows all four actions by the menu right alone.
const KnihaMenu kKnihyMenu[] = {
    {"CISL", 11, "H031"}, {"CISL", 22, "H015"}, {"CISL", 23, "HC03"}, {"UCTO", 11, "H052"}, {"UCTO", 12, "H021"},
    {"UCTO", 13, "H023"}, {"UCTO", 14, "H025"}, {"UCTO", 15, "H043"}, {"UCTO", 16, "H027"}, {"UCTO", 17, "H055"},
    {"UCTO", 21, "U004"}, {"UCTO", 22, "U161"}, {"UCTO", 23, "U131"}, {"UCTO", 24, "U121"}, {"SKLA", 21, "S010"},
    {"SKLA", 22, "S011"}, {"SKLA", 23, "S021"}, {"SKLA", 24, "S017"}, {"SKLA", 31, "S041"}, {"SKLA", 32, "S043"},
    {"SKLA", 33, "S045"}, {"SKLA", 34, "S047"}, {"SKLA", 35, "S121"}, {"SKLA", 41, "S254"}, {"SKLA", 42, "S025"},
    {"SKLA", 43, "S027"}, {"SKLA", 44, "S051"}, {"SKLA", 45, "S371"}, {"SKLA", 46, "S131"}, {"SKLA", 47, "S141"},
    {"SKLA", 51, "S061"}, {"VYRO", 11, "V021"}, {"VYRO", 12, "V010"}, {"VYRO", 13, "V046"}, {"VYRO", 14, "V038"},
    {"MZDY", 11, "M020"}, {"MZDY", 12, "M030"}, {"MZDY", 13, "M140"}, {"MZDY", 14, "M061"}, {"MZDY", 15, "M121"},
    {"MZDY", 16, "M060"}, {"MZDY", 17, "M131"}, {"MZDY", 21, "M027"}, {"MZDY", 22, "M051"}, {"MAJE", 11, "I020"},
    {"MAJE", 12, "D020"}, {"KANC", 11, "K020"}, {"KANC", 12, "K031"}, {"KANC", 21, "K041"}, {"KANC", 22, "K042"},
    {"KANC", 23, "K010"}, {"KANC", 24, "K015"}};

} // namespace

QString VratTabulkuKnihy(const QString& skupina, int kod, bool jednoducheUcetnictvi)
{
    const QString s = skupina.trimmed().toUpper();
    // Must come before the list, which holds the other table for the same item: UCTO 11 gives H042
    // in single-entry accounting and H052 otherwise.
    if (s == QLatin1String("UCTO") && kod == 11 && jednoducheUcetnictvi) return QStringLiteral("H042");
    for (const KnihaMenu& k : kKnihyMenu)
        if (s == QLatin1String(k.skupina) && kod == k.kod) return QLatin1String(k.tabulka);
    return {};
}

void TTiskyUzivatelu::SeznamUzivatelu(MemTable& t) const
{
    // Stands before the first change of the table, so a check that throws leaves the caller's
    // table as it was.
    OverSpravceUzivatelu(sys_);
    poleUzivatele(t);
    t.Open();
    // Levels 0 to 8, the administrator's included, unlike the menu report.
    for (const UzivatelTisku& u : uzivateleTisku(sys_, std::nullopt, 0)) {
        radekUzivatele(t, u);
        t.Post();
    }
    t.First();
}

// One row for each menu item of each user, with the item's own right and the four actions of its
// book. With `v.cu` set, the level does not matter, so a user of level 0 or 1 can be printed when
// asked for by number.
void TTiskyUzivatelu::PravaMenu(const TVolbyTiskuPrav& v, const TPopisyMenu& popisy, bool jednoducheUcetnictvi,
                                MemTable& t) const
{
    OverSpravceUzivatelu(sys_);
    poleUzivatele(t);
    t.addField(QStringLiteral("Tabulka"), MemFieldType::String, 4);
    t.addField(QStringLiteral("Kod"), MemFieldType::String, 2);
    t.addField(QStringLiteral("MenuID"), MemFieldType::Integer);
    t.addField(QStringLiteral("MenuText1"), MemFieldType::String, 40);
    t.addField(QStringLiteral("MenuText2"), MemFieldType::String, 40);
    t.addField(QStringLiteral("MenuPravo"), MemFieldType::String, 1);
    t.addField(QStringLiteral("KnihaTab"), MemFieldType::String, 4);
    for (const char* f : {"KnihaF2", "KnihaF6", "KnihaF9", "KnihaFX"}) t.addField(QLatin1String(f), MemFieldType::String, 1);
    t.Open();
    const TSluzbaPravUzivatelu prava(sys_, data_);
    // The administrator and the first level may do everything: the overview of all leaves them out.
    for (const UzivatelTisku& u : uzivateleTisku(sys_, v.cu, 2)) {
        // Read once for each user and then searched for every menu item.
        const QList<TPravoKnihy> knihy = prava.NactiPravaKnih(u.cu);
        for (const TPravoMenu& m : prava.NactiPravaMenu(u.cu)) {
            // The group is compared as a beginning without regard to case; an empty one lets all
            // items through.
            if (!v.skupina.isEmpty() && !m.tabulka.startsWith(v.skupina.trimmed(), Qt::CaseInsensitive)) continue;
            // Allowed is the starting state: an allowed item without a book, or whose book has no
            // record for the user, prints "A" four times.
            QString akce[4] = {QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("A")};
            const bool povoleno = m.pravo != QLatin1String("N");
            if (!povoleno) for (QString& a : akce) a.clear();
            // A denied item gets no book name, so the loop below cannot give back the actions just
            // cleared. A code that is not a number becomes 0, which no entry of the list uses.
            const QString kniha = povoleno ? VratTabulkuKnihy(m.tabulka, m.kod.toInt(), jednoducheUcetnictvi) : QString();
            for (const TPravoKnihy& k : knihy)
                if (!kniha.isEmpty() && k.tabulka.compare(kniha, Qt::CaseInsensitive) == 0) {
                    // With the menu allowed and the book's f6 at "N", the row shows "A" for the
                    // menu and a blank only under KnihaF6.
                    akce[0] = pismeno(k.f2);
                    akce[1] = pismeno(k.f6);
                    akce[2] = pismeno(k.f9);
                    akce[3] = pismeno(k.fx);
                }
            // Must precede radekUzivatele, which already appends the row.
            if (v.jenPlatna && !povoleno) continue;
            radekUzivatele(t, u);
            // Without the callback the rows are still made, with both texts blank.
            const QPair<QString, QString> popis = popisy ? popisy(m.id) : QPair<QString, QString>{};
            t.FieldByName(QStringLiteral("Tabulka")).setAsString(m.tabulka);
            t.FieldByName(QStringLiteral("Kod")).setAsString(m.kod);
            t.FieldByName(QStringLiteral("MenuID")).setAsInteger(m.id);
            t.FieldByName(QStringLiteral("MenuText1")).setAsString(popis.first);
            t.FieldByName(QStringLiteral("MenuText2")).setAsString(popis.second);
            t.FieldByName(QStringLiteral("MenuPravo")).setAsString(povoleno ? QStringLiteral("A") : QString());
            // The order must match that of `akce`: f2, f6, f9, fx.
            const char* sloupce[] = {"KnihaF2", "KnihaF6", "KnihaF9", "KnihaFX"};
            for (int i = 0; i < 4; ++i) t.FieldByName(QLatin1String(sloupce[i])).setAsString(akce[i]);
            t.Post();
        }
    }
    // Sorts by user name and then by menu number, whatever order the rights were read in; First()
    // then goes to the first row of that order.
    t.setIndexFieldNames(QStringLiteral("Uzivatel;MenuID"));
    t.First();
}

// One row for each book record of each user of levels 0 to 8; a user without any record does not
// appear.
void TTiskyUzivatelu::PravaKnih(MemTable& t) const
{
    OverSpravceUzivatelu(sys_);
    poleUzivatele(t);
    t.addField(QStringLiteral("Tabulka"), MemFieldType::String, 4);
    t.addField(QStringLiteral("Nazev"), MemFieldType::String, 30);
    for (const char* f : {"KnihaF2", "KnihaF6", "KnihaF9", "KnihaFX"}) t.addField(QLatin1String(f), MemFieldType::String, 1);
    // The width comes from the rights service, so the column follows the length that service sets
    // for a condition.
    t.addField(QStringLiteral("Podminka"), MemFieldType::String, TSluzbaPravUzivatelu::kDelkaPodminky);
    t.Open();
    const TSluzbaPravUzivatelu prava(sys_, data_);
    for (const UzivatelTisku& u : uzivateleTisku(sys_, std::nullopt, 0))
        for (const TPravoKnihy& k : prava.NactiPravaKnih(u.cu)) {
            radekUzivatele(t, u);
            t.FieldByName(QStringLiteral("Tabulka")).setAsString(k.tabulka);
            t.FieldByName(QStringLiteral("Nazev")).setAsString(k.nazev);
            t.FieldByName(QStringLiteral("KnihaF2")).setAsString(pismeno(k.f2));
            t.FieldByName(QStringLiteral("KnihaF6")).setAsString(pismeno(k.f6));
            t.FieldByName(QStringLiteral("KnihaF9")).setAsString(pismeno(k.f9));
            t.FieldByName(QStringLiteral("KnihaFX")).setAsString(pismeno(k.fx));
            // The condition is copied as it is, while the four rights before it go through pismeno
            // and print as "A" or blank.
            t.FieldByName(QStringLiteral("Podminka")).setAsString(k.podminka);
            t.Post();
        }
    t.First();
}

// Built like the book report, with one row for each firm the rights service returns for the user.
// Denied firms stay in the table with a blank Pravo, so a row alone does not mean access.
void TTiskyUzivatelu::PravaFirem(MemTable& t) const
{
    OverSpravceUzivatelu(sys_);
    poleUzivatele(t);
    t.addField(QStringLiteral("CisFir"), MemFieldType::Integer);
    t.addField(QStringLiteral("Nazev"), MemFieldType::String, 60);
    t.addField(QStringLiteral("Pravo"), MemFieldType::String, 1);
    t.Open();
    const TSluzbaPravUzivatelu prava(sys_, data_);
    for (const UzivatelTisku& u : uzivateleTisku(sys_, std::nullopt, 0))
        for (const TPravoFirmy& f : prava.NactiPravaFirem(u.cu)) {
            radekUzivatele(t, u);
            t.FieldByName(QStringLiteral("CisFir")).setAsInteger(f.cisFir);
            t.FieldByName(QStringLiteral("Nazev")).setAsString(f.nazev);
            t.FieldByName(QStringLiteral("Pravo")).setAsString(pismeno(f.pravo));
            t.Post();
        }
    t.First();
}
