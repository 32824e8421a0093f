#include "addresses/pravidla.h"
#include "books/formc01.h"
#include "books/pravidlatabulek.h"
#include "books/pravidlavyberu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/dialogs/formhd0.h"
#include "shared/printing/soubory.h"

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
    if (SkrytFirmyDp9) navic += QStringLiteral(" and (not (coalesce(Dp,'') starting '9'))");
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
    if (SkrytFirmyDp9) podminky << QStringLiteral("(not (coalesce(Dp,'') starting '9'))");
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

}   // namespace

void RegistrujPravidlaAdresare()
{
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
}
