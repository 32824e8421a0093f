/*
 * Registers the asset tables with the shared machinery: pick lists with a title and a query,
 * editing rules for the code lists IC04 and IC05, and one numbered database check. The function
 * itself runs no query; it hands over SQL texts and callbacks for others to use later. The row
 * check keeps the typed rates of IC04 readable as numbers, and the database check calls for three
 * scripts when a probe row in IC01 is missing or differs.
 */
#include "assets/pravidla.h"
#include "shared/startup/kontrolydb.h"
#include "platform/db/query.h"
#include "books/pravidlaciselniku.h"
#include "books/pravidlavyberu.h"
#include "platform/currency.h"
#include "platform/memtable/memtable.h"

void RegistrujPravidlaMajetku()
{
    // The kinds of assets in the picker.
    RegistrujSeznamVyberu(QStringLiteral("IC01"), {.titulek = QStringLiteral("Druh IM"),
                                                   .dotaz = QStringLiteral("SELECT * FROM IC01")});
    // The kinds and lists of small assets.
    RegistrujSeznamVyberu(QStringLiteral("DC01"), {.titulek = QStringLiteral("Druh DM"), .dotaz = QStringLiteral("SELECT * FROM DC01")});
    RegistrujSeznamVyberu(QStringLiteral("DC02"), {.titulek = QStringLiteral("Seznamy DM"), .dotaz = QStringLiteral("SELECT * FROM DC02")});
    // DP is compared as text, so "69" is offered while "70" and anything sorting after it stays
    // out of the picker.
    RegistrujSeznamVyberu(QStringLiteral("IC02"), {.titulek = QStringLiteral("Druh pohybu IM"),
                                                   .dotaz = QStringLiteral("SELECT * FROM IC02 where (DP < '70')")});
    RegistrujSeznamVyberu(QStringLiteral("IC03"), {.titulek = QStringLiteral("Zaúčtování IM"),
                                                   .dotaz = QStringLiteral("SELECT * FROM IC03")});
    // The table holds the same groups for several years; fixing the year keeps a group from
    // appearing once per year.
    RegistrujSeznamVyberu(QStringLiteral("IC04"), {.titulek = QStringLiteral("Odpisové skupiny IM"),
                                                   .dotaz = QStringLiteral("SELECT * FROM IC04 where Rok = 2008")});
    RegistrujSeznamVyberu(QStringLiteral("IC05"),
                          {.titulek = QStringLiteral("Zařazení IM do SKP"),
                           .dotaz = QStringLiteral("SELECT ODPSKUP,PORCISLO,SKP,NAZEV FROM IC05 where Rok = 2008 order by OdpSkup,PorCislo")});
    RegistrujSeznamVyberu(QStringLiteral("I020"),
                          {.titulek = QStringLiteral("Karty IM"),
                           .dotaz = QStringLiteral("SELECT InvCis, Nazev, DatZaraz, PorizCena, Druh, OdpSkup from I020")});
    // The depreciation groups and their classification, a tab per law (the latest shown first).
    for (const char* t : {"IC04", "IC05"}) {
        // Captions and year values pair up by position and the opening tab counts from zero, so a
        // new year needs an entry in both lists and a new index.
        TPravidlaCiselniku p{.zalozky = {"Od 1995", "Od 1999", "Od 2004", "Od 2005", "Od 2008"},
                             .prvniZalozka = 4,
                             .poleZalozky = QStringLiteral("ROK"),
                             .hodnotyZalozek = {"1995", "1999", "2004", "2005", "2008"}};
        // The rates are kept as typed text: one that is no number is refused
        // here, before the plans would take it for a rate of 1.
        if (QLatin1String(t) == QLatin1String("IC04"))
            p.kontrolaRadku = [](const MemTable& r) {
                for (const char* s : {"SAZBARP", "SAZBARD", "SAZBARZ", "SAZBAZP", "SAZBAZD", "SAZBAZZ"}) {
                    const QString n = QLatin1String(s);
                    if (!r.hasField(n)) continue;
                    const QString text = r.FieldByName(n).AsString().trimmed();
                    // An empty rate passes, since a group need not use every method; the first
                    // unreadable one is reported by its column name.
                    if (!text.isEmpty() && !Currency::parse(text))
                        return QStringLiteral("Sazba %1 musí být číslo !").arg(n);
                }
                return QString();
            };
        RegistrujCiselnik(QLatin1String(t), std::move(p));
    }
    // The accounting kinds of fixed assets.
    RegistrujKontroluDatabaze(40, [](TKontrolaDatabaze& k) {
        k.q.setSql(QStringLiteral("select Odp\n  from IC01\n where (Druh = '21')"));
        k.q.ExecQuery();
        // Eof is tested first, so a missing row counts as a failed probe and no field is read from
        // it.
        const bool odpOk = !k.q.Eof() && k.q.field(0).AsString() == QLatin1String("A");
        k.q.Close();
        if (!odpOk)
            for (const char* s : {"IC01.sql", "IC02.sql", "IC03.sql"}) k.skript(QString::fromLatin1(s));
    });
}
