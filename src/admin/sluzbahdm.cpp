/*
 * Keeps a user's rights to single columns of a table in H009 and the user's cards in H010. The
 * reading methods open their own transaction and roll it back when done, while the two writing
 * methods hand their work to TProvadecUkonu and refuse by throwing TOdmitnutiUkonu inside it.
 * Table and column names are trimmed and put in upper case on both paths, so what is read compares
 * equal to what was written.
 */
#include "admin/sluzbahdm.h"
#include "admin/sluzbah07.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/programtime.h"
#include "shared/records/fields.h"
#include "shared/startup/formh02.h"
#include "shared/text/texts.h"

namespace {

QString txtHdm(const char* t) { return QString::fromUtf8(t); }

} // namespace

// Empty parts are skipped, so an empty column list gives an empty result and not one nameless
// column. The same list fills the window and checks the selection at the write.
QStringList TSluzbaPravUdaju::sloupce(const QString& tabulka) const
{
    QStringList s;
    for (const QString& c : VratSloupceTab(data_, tabulka.trimmed().toUpper()).split(QLatin1Char(','), Qt::SkipEmptyParts))
        s << c.trimmed().toUpper();
    return s;
}

// All columns start as available, and those with a row in H009 are moved over to the selected
// ones.
TPravaUdaju TSluzbaPravUdaju::NaplnListBoxy(int cu, const QString& tabulka) const
{
    TPravaUdaju p;
    p.dostupne = sloupce(tabulka);
    db::Transaction t(data_);
    t.start();
    db::Query q(t, QStringLiteral("select Atribut, Pravo\n  from H009\n where (CU = :CU) and (Tabulka = :Tabulka)"));
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    q.ParamByName(QStringLiteral("TABULKA")).setString(tabulka.trimmed().toUpper());
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        const QString atribut = q.field(0).AsString().trimmed().toUpper();
        // One right is returned for the whole table, taken from the last row read; ZapisOpravneni
        // writes the same value to each row. Without rows the field keeps its initial value.
        p.pravo = q.field(1).AsInteger();
        // A stored name the table no longer has is left out, and a name stored twice is selected
        // once.
        if (p.dostupne.removeOne(atribut)) p.vybrane << atribut;
    }
    q.Close();
    t.rollbackQuietly();
    return p;
}

// The selection replaces the user's earlier rows for the table rather than adding to them.
TVysledekUkonu TSluzbaPravUdaju::ZapisOpravneni(int cu, const QString& tabulka, const QStringList& vybrane,
                                                int pravo) const
{
    const QString tab = tabulka.trimmed().toUpper();
    db::Transaction tr(data_);
    TProvadecUkonu provadec(tr);
    TUkonKnihy ukon;
    ukon.rutina = QStringLiteral("TFormHDM.ZapisOpravneni");
    ukon.zprava = txtHdm("Oprávnění na údaje tabulky ") + tab + txtHdm(" se nepodařilo zapsat !");
    ukon.kliceChyby = [tab] { return tab; };
    ukon.prace = [&](TTransakceKnihy& t) {
        // This check comes first, so if it throws, nothing has been read or deleted yet.
        OverSpravceUzivatelu(sys_);
        if (pravo != kPovolit && pravo != kZakazat)
            throw TOdmitnutiUkonu(txtHdm("Neplatné oprávnění na údaje tabulky !"), false);
        // An empty selection would delete the old rows and insert none, so this method cannot be
        // used to clear a table's rights.
        if (vybrane.isEmpty()) throw TOdmitnutiUkonu(txtHdm("Pro zápis oprávnění nejsou vybrány žádné údaje !"), false);
        // The columns are read afresh here and every name is tested before the delete.
        const QStringList platne = sloupce(tab);
        for (const QString& s : vybrane)
            if (!platne.contains(s.trimmed().toUpper()))
                throw TOdmitnutiUkonu(txtHdm("Tabulka %1 nemá údaj %2 !").arg(tab, s), false);
        // The right is not part of the condition: rows go whether they allowed or forbade, which
        // leaves one kind of right per user and table.
        db::Query d(t.rok, QStringLiteral("delete from H009\n where (CU = :CU) and (Tabulka = :Tabulka)"));
        d.ParamByName(QStringLiteral("CU")).setInteger(cu);
        d.ParamByName(QStringLiteral("TABULKA")).setString(tab);
        d.ExecQuery();
        for (const QString& s : vybrane) {
            db::Query q(t.rok, QStringLiteral("insert into H009 (CU,Tabulka,Atribut,Pravo)\n  values (:CU,:Tabulka,:Atribut,:Pravo)"));
            q.ParamByName(QStringLiteral("CU")).setInteger(cu);
            q.ParamByName(QStringLiteral("TABULKA")).setString(tab);
            q.ParamByName(QStringLiteral("ATRIBUT")).setString(s.trimmed().toUpper());
            q.ParamByName(QStringLiteral("PRAVO")).setInteger(pravo);
            q.ExecQuery();
        }
    };
    return provadec.Proved(ukon, QStringLiteral("H009"), tab);
}

QList<TKartaUzivatele> TSluzbaPravUdaju::NaplnKarty(int cu) const
{
    db::Transaction t(data_);
    t.start();
    // Cards come oldest first by the time they were written.
    db::Query q(t, QStringLiteral("select KARTA2, DATZAPIS from H010\n where CU = :CU\n order by DATZAPIS"));
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    q.ExecQuery();
    QList<TKartaUzivatele> karty;
    for (; !q.Eof(); q.Next()) karty << TKartaUzivatele{q.field(0).AsString().trimmed(), q.field(1).AsDateTime()};
    q.Close();
    t.rollbackQuietly();
    return karty;
}

// Each character is translated on its own, and one whose translation is null is dropped from the
// code.
QString TSluzbaPravUdaju::KodKarty(const QString& napsano)
{
    QString kod;
    for (const QChar c : napsano) {
        const QChar z = PrevedZnakKlavesnice(c);
        if (!z.isNull()) kod += z;
    }
    return kod.trimmed();
}

// The code is trimmed before the tests, so one made of spaces counts as empty and outer spaces do
// not add to its length.
TVysledekUkonu TSluzbaPravUdaju::ZapisKarty(int cu, const QString& karta) const
{
    const QString kod = karta.trimmed();
    db::Transaction tr(data_);
    TProvadecUkonu provadec(tr);
    TUkonKnihy ukon;
    ukon.rutina = QStringLiteral("TFormHDZ.ZapisKarty");
    ukon.zprava = txtHdm("Karty uživatele se nepodařilo zapsat !");
    ukon.kliceChyby = [kod] { return kod; };
    ukon.prace = [&](TTransakceKnihy& t) {
        OverSpravceUzivatelu(sys_);
        if (cu <= 0) throw TOdmitnutiUkonu(txtHdm("Kartu lze přidělit jen uživateli !"), false);
        if (kod.isEmpty()) throw TOdmitnutiUkonu(txtHdm("Kód karty musí být zadán !"), false);
        if (kod.size() > kDelkaKarty) throw TOdmitnutiUkonu(txtHdm("Kód karty může mít nejvýše 20 znaků !"), false);
        // A card opens one login: held by anyone already, it is not given again.
        db::Query q(t.rok, QStringLiteral("select count(*) from H010\n where upper(KARTA2) = :KARTA2"));
        // Both sides are compared in upper case, so ab12 is refused when AB12 exists, even if the
        // same user holds it. The insert below still stores the code in the case it was given.
        q.ParamByName(QStringLiteral("KARTA2")).setString(kod.toUpper());
        q.ExecQuery();
        if (q.field(0).AsInteger() > 0)
            throw TOdmitnutiUkonu(txtHdm("Nelze - karta ") + kod + txtHdm(" již je zapsána !"), false);
        q.Close();
        db::Query v(t.rok, QStringLiteral("insert into H010 (CU,CPRACOV,KARTA2,DATZAPIS,BLOKACE)\n"
                                          "  values (:CU,0,:KARTA2,:DATZAPIS,:BLOKACE)"));
        v.ParamByName(QStringLiteral("CU")).setInteger(cu);
        v.ParamByName(QStringLiteral("KARTA2")).setString(kod);
        v.ParamByName(QStringLiteral("DATZAPIS")).setDateTime(programtime::now());
        v.ParamByName(QStringLiteral("BLOKACE")).setInteger(0);
        v.ExecQuery();
    };
    return provadec.Proved(ukon, QStringLiteral("H010"), kod);
}
