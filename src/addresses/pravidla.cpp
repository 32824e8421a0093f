#include "addresses/pravidla.h"
#include "shared/startup/kontrolydb.h"
#include "shared/context/th002.h"
#include "shared/journal/denik.h"
#include "books/formc01.h"
#include "books/pravidlatabulek.h"
#include "books/pravidlavyberu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/dialogs/formhd0.h"
#include "shared/dialogs/formhd5.h"
#include "shared/printing/soubory.h"
#include "shared/startup/ukoly.h"
#include "shared/text/systemove.h"

namespace {

// The address book's column list (ICO and CISLO stand twice, as callers expect).
const QString kSloupceFirem = QStringLiteral(
    "NAZEV,MISTO,ICO,VZTAH,DEALER,SPLATNOST,FORMAUHR,DP,KODOZ,MENA,Stav,NAZEV1,NAZEV2,ULICE,PSC,KodZeme,ZEME,ICO,DIC,"
    "TELEFON1,TELEFON2,CISLO,ADRNAZEV1,ADRNAZEV2,ADRULICE,ADRMISTO,ADRPSC,ADRZEME,ADRESAEMAIL,ZalohaKc,ZalohaCM,"
    "ZKRATKA,POZNAMKA,CISLO,SMLOUVA,TRASA,KSym,UCETDOD,UCETODB,JazykDok,TiskDodL,TiskFakt,TiskObjV");

// The picker over the firms by the caller's query kind: "!" a shortcut (else
// as "#"), "#" a name containing the text, "$" a name starting with it, "+" the
// ICO, "@" the mail columns. "@" right after the kind leaves the web firms out,
// "^" after that takes only the firms of state VNO.
void pripravFirmy(TFormC01& c01)
{
    const QString d = c01.c01dotaz;
    const QChar druh = d.isEmpty() ? QChar() : d.at(0);
    QString s = d.mid(1).toUpper();
    QString navic;
    if (s.startsWith(QLatin1Char('@'))) {
        s.remove(0, 1);
        navic = QStringLiteral("and (upper(coalesce(Vztah,'')) <> 'WWW')");
        if (s.startsWith(QLatin1Char('^'))) {
            s.remove(0, 1);
            navic = QStringLiteral("and (upper(coalesce(Stav,'')) = 'VNO')");
        }
    }
    if (Volby.SkrytFirmyDp9) navic += QStringLiteral(" and (not (coalesce(Dp,'') starting '9'))");
    auto obsahuje = [](const QString& sloupce) {
        return QStringLiteral("SELECT ") + sloupce
            + QStringLiteral(" FROM H031 WHERE ((UPPER(NAZEV COLLATE PXW_CSY) CONTAINING :S) or "
                             "(upper(NAZEV1 collate PXW_CSY) containing :S) or (NazevASCII containing :S))");
    };
    auto hledej = [&c01, &s](const QString& dotaz) {
        c01.c01dotaz = dotaz;
        c01.c01param[QStringLiteral("S")] = s;
        c01.c01where = true;
    };
    QChar k = druh;
    if (k == QLatin1Char('!')) {
        db::Transaction tr(c01.databaze());
        db::Query q(tr, QStringLiteral("select count(*) as Pocet from H031 where upper(Zkratka collate PXW_CSY) = :Zkratka"));
        q.ParamByName(QStringLiteral("Zkratka")).setString(s);
        q.ExecQuery();
        if (q.FieldByName(QStringLiteral("Pocet")).AsInteger() == 0) k = QLatin1Char('#');
        else hledej(QStringLiteral("select ") + kSloupceFirem + QStringLiteral("  from H031 WHERE upper(Zkratka COLLATE PXW_CSY) = :S"));
        tr.commit();
    }
    if (k == QLatin1Char('#')) {
        hledej(obsahuje(kSloupceFirem) + navic);
    } else if (k == QLatin1Char('$')) {
        hledej(QStringLiteral("SELECT ") + kSloupceFirem
               + QStringLiteral(" FROM H031 WHERE ((UPPER(NAZEV COLLATE PXW_CSY) STARTING WITH :S) or "
                                "(upper(NAZEV1 collate PXW_CSY) starting :S) or (NazevASCII starting with :S))")
               + navic);
    } else if (k == QLatin1Char('+')) {
        hledej(QStringLiteral("SELECT ") + kSloupceFirem + QStringLiteral(" FROM H031 WHERE (ICO = :S)") + navic);
    } else if (k == QLatin1Char('@')) {
        const QString sl = QStringLiteral("NAZEV,ADRESAEMAIL,MISTO,VZTAH,DEALER,FORMAUHR,KODOZ,MENA,KSym,Stav,ZalohaKc,"
                                          "ZalohaCM,JazykDok,TiskDodL,TiskFakt,TiskObjV");
        if (s.isEmpty()) c01.c01dotaz = QStringLiteral("SELECT ") + sl + QStringLiteral(" FROM H031");
        else {
            c01.c01dotaz = obsahuje(sl) + navic;
            c01.c01param[QStringLiteral("S")] = s;
        }
        c01.c01where = true;
    } else if (d.isEmpty()) {
        c01.c01dotaz = QStringLiteral("SELECT ") + kSloupceFirem + QStringLiteral(" FROM H031");
    }
}

// Shift+F3 over the firms: "+" and the ICO, else a name containing the text.
QString firmyShiftF3(TFormC01& c01, const QString& t)
{
    const QString sl = QStringLiteral(
        "SELECT NAZEV,MISTO,ICO,VZTAH,DEALER,SPLATNOST,FORMAUHR,DP,KODOZ,MENA,Stav,NAZEV1,NAZEV2,ULICE,PSC,KodZeme,ZEME,"
        "ICO,DIC,TELEFON1,CISLO,ADRNAZEV1,ADRNAZEV2,ADRULICE,ADRMISTO,ADRPSC,ADRZEME,ADRESAEMAIL,ZalohaKc,JazykDok,"
        "TiskDodL,TiskFakt,TiskObjV");
    if (t.startsWith(QLatin1Char('+'))) {
        c01.c01param[QStringLiteral("T")] = t.mid(1);
        return sl + QStringLiteral("  FROM H031 WHERE ICO = :T");
    }
    c01.c01param[QStringLiteral("T")] = t;
    return sl + QStringLiteral(" FROM H031 WHERE UPPER(NAZEV) CONTAINING :T or NAZEVASCII containing :T");
}

// No firm found for a check: the whole address book is offered instead, still
// without the web firms when the caller left them out.
QString vsechnyFirmy(const QString& otevreny, const QString& dotaz)
{
    QString q = otevreny;
    const int kde = q.indexOf(QLatin1String("WHERE"), 0, Qt::CaseInsensitive);
    if (kde >= 0) q = q.left(kde);
    else
        q = QStringLiteral(
            "select NAZEV,MISTO,ICO,VZTAH,DEALER,SPLATNOST,FORMAUHR,DP,KODOZ,MENA,NAZEV1,NAZEV2,ULICE,PSC,ZEME,ICO,DIC,"
            "TELEFON1,TELEFON2,CISLO,ADRNAZEV1,ADRNAZEV2,ADRULICE,ADRMISTO,ADRPSC,ADRZEME,ADRESAEMAIL,ZalohaKc,ZKRATKA,"
            "POZNAMKA,CISLO,SMLOUVA,TRASA,UCETDOD,UCETODB,JazykDok,TiskDodL,TiskFakt,TiskObjV from H031");
    QStringList podminky;
    if (dotaz.size() > 1 && dotaz.at(1) == QLatin1Char('@')) podminky << QStringLiteral("(upper(coalesce(Vztah,'')) <> 'WWW')");
    if (Volby.SkrytFirmyDp9) podminky << QStringLiteral("(not (coalesce(Dp,'') starting '9'))");
    q = q.trimmed();
    if (!podminky.isEmpty()) q += QStringLiteral(" where ") + podminky.join(QStringLiteral(" and "));
    return q + QStringLiteral(" order by Nazev");
}

// A firm's e-mail address by its short name, else by its registered name.
QString mailFirmy(db::Transaction& t, const QString& firma)
{
    QString adresa;
    for (const char* sloupec : {"NAZEV", "Nazev1"}) {
        db::Query q(t, QStringLiteral("select AdresaEmail from H031\n where (%1 = :NAZEV)").arg(QLatin1String(sloupec)));
        q.ParamByName(QStringLiteral("NAZEV")).setString(firma);
        q.ExecQuery();
        if (!q.Eof()) adresa = q.field(0).AsString().trimmed();
        q.Close();
        if (!adresa.isEmpty()) break;
    }
    return adresa;
}

// The picker's lists of the address book: the firms and the contacts of one firm.
void seznamyVyberu()
{
    RegistrujSeznamVyberu(QStringLiteral("H031"), {.titulek = QStringLiteral("Adresář firem"),
                                                   .priprav = pripravFirmy,
                                                   .hledaniFirem = true,
                                                   .dotazShiftF3 = firmyShiftF3,
                                                   .nahradniDotaz = vsechnyFirmy});
    RegistrujSeznamVyberu(QStringLiteral("H033"), {.titulek = QStringLiteral("Kontakty v adresáři"),
                                                   .vzdyFiltr = true,
                                                   .priprav = [](TFormC01& c01) {
                                                       if (c01.c01dotaz.isEmpty())
                                                           c01.c01dotaz = QStringLiteral(
                                                               "SELECT CKP,JMENO,TELEFON,MISTO,ULICE,PSC FROM H033 WHERE "
                                                               "CISLO = :CISLO ORDER BY JMENO");
                                                   }});
}

// The firms and their contacts (where the firm database has the contact table)
// with a mail address, for the compose window.
QStringList adresyMailu(db::Transaction& tr, bool jenNazevFirmy, bool sTextem)
{
    QString firmy = QStringLiteral("select Nazev, Nazev1 as Jmeno, AdresaEmail as Email, Misto, Ulice"
                                   "  from H031"
                                   " where (AdresaEmail is not null) and (AdresaEmail <> '')");
    if (jenNazevFirmy)
        firmy += QStringLiteral("   and (upper(Nazev  collate PXW_CSY) containing :NAZEV)");
    else if (sTextem)
        firmy += QStringLiteral("   and ((upper(Nazev collate PXW_CSY) containing :NAZEV)"
                                "     or (upper(Nazev1 collate PXW_CSY) containing :NAZEV)"
                                "     or (AdresaEmail containing :EMAIL))");
    if (!db::tableExists(tr, QStringLiteral("H033"))) return {firmy};
    QString kontakty = QStringLiteral("select H031.Nazev, H033.Jmeno, H033.Email, H031.Misto, H031.Ulice"
                                      "  from H033 join H031 on H031.Cislo = H033.Cislo"
                                      " where (H033.Email is not null) and (H033.Email <> '')");
    if (jenNazevFirmy)
        kontakty += QStringLiteral("   and (upper(H031.Nazev collate PXW_CSY) containing :NAZEV)");
    else if (sTextem)
        kontakty += QStringLiteral("   and ((upper(H031.Nazev collate PXW_CSY) containing :NAZEV)"
                                   "     or (upper(H033.Jmeno collate PXW_CSY) containing :NAZEV)"
                                   "     or (H033.Email containing :EMAIL))");
    return {firmy, kontakty};
}

// The firms and contacts whose phone numbers contain the calling number.
QStringList hledaniTelefonu(db::Transaction& tr)
{
    QStringList r{QStringLiteral("select Cislo,Nazev,Misto,ICO"
                                 "  from H031"
                                 " where Telefon1 containing :Tel1"
                                 "    or Telefon1 containing :Tel2"
                                 "    or Telefon2 containing :Tel1"
                                 "    or Telefon2 containing :Tel2"
                                 "    or Telefax containing :Tel1"
                                 "    or Telefax containing :Tel2"
                                 " order by Nazev")};
    if (db::tableExists(tr, QStringLiteral("H033")))
        r << QStringLiteral("select A.Cislo, A.Nazev, A.Misto, A.ICO"
                            "  from H033 B left join H031 A on A.Cislo = B.Cislo"
                            " where B.Telefon containing :Tel1"
                            "    or B.Telefon containing :Tel2"
                            "    or B.Telefon2 containing :Tel1"
                            "    or B.Telefon2 containing :Tel2"
                            "    or B.TelDomu containing :Tel1"
                            "    or B.TelDomu containing :Tel2"
                            " order by A.Nazev");
    return r;
}

// The tasks of the responsible person named as the user, due by the day after
// tomorrow and not done; the tasks and the persons come with the address book.
int pocetUkolu(db::Query& q, const QString& uzivatel)
{
    if (!db::tableExists(q.transaction(), QStringLiteral("H034")) || !db::tableExists(q.transaction(), QStringLiteral("HC56")))
        return 0;
    // The user's number among the responsible persons (0 without one).
    q.setSql(QStringLiteral("select CISODP from HC56\n where UPPER(NAZEV collate PXW_CSY) = :NAZEV"));
    q.ParamByName(QStringLiteral("NAZEV")).setString(uzivatel.toUpper());
    q.ExecQuery();
    const int cisOdp = q.Eof() ? 0 : q.FieldByName(QStringLiteral("CISODP")).AsInteger();
    q.Close();
    q.setSql(QStringLiteral("select count(*) as pocet from H034\n"
                            " where (SPLNENO is null) and (not (TERMIN is null))\n"
                            "   and (TERMIN < CURRENT_DATE + 2)\n"
                            "   and (CISODP = :CISODP)"));
    q.ParamByName(QStringLiteral("CISODP")).setInteger(cisOdp);
    q.ExecQuery();
    const int pocet = q.FieldByName(QStringLiteral("POCET")).AsInteger();
    q.Close();
    return pocet;
}

}   // namespace

void RegistrujPravidlaAdresare()
{
    RegistrujAdresyMailu(adresyMailu);
    RegistrujHledaniTelefonu(hledaniTelefonu);
    RegistrujPocetUkolu(pocetUkolu);
    TPravidlaTabulky firmy;
    // A related condition on the firms' "NAZEVDO" (the name of a firm as other
    // tables call it) compares the firm's own name.
    firmy.sloupecSouvisejici = [](const QString& F) {
        return F.toUpper() == QLatin1String("NAZEVDO") ? QStringLiteral("Nazev") : QString();
    };
    firmy.odkazDokumentu = {QStringLiteral("H035"), QStringLiteral("Nazev"), QStringLiteral("firem"), QStringLiteral("firmy")};
    RegistrujTabulku(QStringLiteral("H031"), std::move(firmy));
    seznamyVyberu();
    RegistrujHledaniMailu(mailFirmy);
    // A firm's name typed into a print-input dialog is checked against the
    // address book: "+" and an ICO as typed, a longer text anywhere in the
    // name, a short one at its start.
    RegistrujCiselnikZadani(QStringLiteral("NAZEVDO"), QStringLiteral("NAZEV"), QStringLiteral("H031"), [](const QString& hodnota) {
        const QString h = hodnota.toUpper();
        return h.startsWith(QLatin1Char('+')) ? h : (h.size() > 2 ? QStringLiteral("#") : QStringLiteral("$")) + h;
    });
    // The address-book generator of another year.
    RegistrujKontroluDatabaze(50, [](TKontrolaDatabaze& k) {
        if (!k.jinyRok) return;
        db::Query& q = k.q;
        q.setSql(QStringLiteral("select gen_ID(H031_ID,0) as ID from RDB$DATABASE"));
        q.ExecQuery();
        const int64_t gen = q.field(0).AsInt64();
        q.Close();
        if (gen > 0) return;
        const int64_t od = int64_t(TH002.Uzel) * 10000000 + 1000000;
        const int64_t doo = int64_t(TH002.Uzel) * 10000000 + 9999999;
        q.setSql(QStringLiteral("select max(Cislo) as maxID from H031\n where Cislo >= :Cislo1 and Cislo <= :Cislo2"));
        q.ParamByName(QStringLiteral("Cislo1")).setInteger(od);
        q.ParamByName(QStringLiteral("Cislo2")).setInteger(doo);
        q.ExecQuery();
        const int64_t max = q.field(0).AsInt64();
        q.Close();
        // The value is our own number, not outside input.
        q.setSql(QStringLiteral("set generator H031_ID to ") + QString::number(max));
        q.ExecQuery();
        k.t.commitRetaining();
        ZapisDenikQry(nullptr, QStringLiteral("H031"), QString::number(max), QString(),
                      QStringLiteral("korekce generátoru ID"), QString());
    });
}
