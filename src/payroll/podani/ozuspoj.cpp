/*
 * Turns one employee's discount dates into an XML notice, in steps the caller runs one after
 * another. `Nacti` reads the employee, `Dokument` checks the employee and the employer and builds
 * the document in memory, and `Uloz` writes it to disk. `Dokument` does not look at `sleva`, so
 * testing that flag, with the message from `ZpravaBezSlevy`, is left to the caller. `Uloz` and
 * `NavrhSouboru` share one stored setting, the path of the last successful save.
 */
#include "payroll/podani/ozuspoj.h"
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include "payroll/podani/pvpoj.h"
#include "platform/db/query.h"
#include "shared/records/parametry.h"

namespace ozuspoj {

namespace {

QString To(const char* t) { return QString::fromUtf8(t); }
QString datumOzus(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }

// Why the employee's values cannot go into the notice; empty when they can.
QString procNeniZamestnanec(const Zamestnanec& z)
{
    const QString kdo = z.jmeno.trimmed() + QLatin1Char(' ') + z.prijmeni.trimmed();
    // Either date is enough: a start alone makes a starting notice and an end makes an ending one,
    // even when no start is recorded.
    if (!z.slevaOd.isValid() && !z.slevaDo.isValid())
        return To("Pracovník: %1 \rnemá v personalistice zadáno datum, od kterého se sleva uplatňuje - soubor nebyl zapsán !").arg(kdo);
    if (!z.datumNarozeni.isValid())
        return To("Pracovník: %1 \rnemá v personalistice datum narození - soubor nebyl zapsán !").arg(kdo);
    // The birth number may be blank, since `Dokument` then leaves its element out. If it is given,
    // it must be digits only, without a slash.
    static const QRegularExpression rc(QStringLiteral("^[0-9]{9,10}$"));
    if (!z.rodneCislo.trimmed().isEmpty() && !rc.match(z.rodneCislo.trimmed()).hasMatch())
        return To("Pracovník: %1 \rrodné číslo „%2“ musí mít 9 nebo 10 číslic - soubor nebyl zapsán !").arg(kdo, z.rodneCislo.trimmed());
    // This message names the employee by number, because the name is the very thing that may be
    // missing.
    if (z.jmeno.trimmed().isEmpty() || z.prijmeni.trimmed().isEmpty())
        return To("Pracovník číslo %1 nemá v personalistice jméno a příjmení - soubor nebyl zapsán !").arg(z.cpracov);
    return {};
}

// Returns the first fault found, or an empty string when the employer's data will do. The two
// pvpoj checks follow the same convention: an empty result means the value fits, otherwise it is
// the end of the sentence shown to the user.
QString procNeniZamestnavatel(const Zamestnavatel& f)
{
    if (const QString p = pvpoj::ProcNeniKodOSSZ(f.kodOSSZ); !p.isEmpty())
        return To("Kód OSSZ „%1“ %2 - soubor nebyl zapsán !").arg(f.kodOSSZ.trimmed(), p);
    if (const QString p = pvpoj::ProcNeniSymbol(f.vs); !p.isEmpty())
        return To("Variabilní symbol „%1“ %2 - soubor nebyl zapsán !").arg(f.vs.trimmed(), p);
    if (f.nazev.trimmed().isEmpty()) return To("Parametry mezd nemají název zaměstnavatele - soubor nebyl zapsán !");
    return {};
}

void textJeLi(podani::XmlZapisovac& x, const QString& nazev, int odsazeni, const QString& hodnota)
{
    // an optional element left empty would fail the schema's character set
    if (!hodnota.isEmpty()) x.text(nazev, odsazeni, hodnota);
}

}   // namespace

std::optional<Zamestnanec> Nacti(db::Transaction& tr, int cpracov)
{
    db::Query q(tr, QStringLiteral("select JMENO, PRIJMENI, RODCIS, DATNAR, SLEVASP, SLEVASPOD, SLEVASPDO from M020 "
                                   "where CPRACOV = :CPRACOV"));
    q.ParamByName(QStringLiteral("CPRACOV")).setInteger(cpracov);
    q.ExecQuery();
    // No row means no such employee, which is different from an employee without the discount:
    // that one is returned, with `sleva` false.
    if (q.Eof()) return std::nullopt;
    Zamestnanec z;
    z.cpracov = cpracov;
    z.jmeno = q.FieldByName(QStringLiteral("JMENO")).AsString().trimmed();
    z.prijmeni = q.FieldByName(QStringLiteral("PRIJMENI")).AsString().trimmed();
    z.rodneCislo = q.FieldByName(QStringLiteral("RODCIS")).AsString().trimmed();
    const auto datum = [&q](const char* s) {
        const auto f = q.FieldByName(QLatin1String(s));
        return f.isNull() ? QDate() : f.AsDate();
    };
    z.datumNarozeni = datum("DATNAR");
    z.slevaOd = datum("SLEVASPOD");
    z.slevaDo = datum("SLEVASPDO");
    // Only "A" switches the discount on; a null, a blank or any other text leaves it off.
    z.sleva = q.FieldByName(QStringLiteral("SLEVASP")).AsString().trimmed() == QLatin1String("A");
    return z;
}

QString ZpravaBezSlevy(const Zamestnanec& z)
{
    return To("Pracovník: ") + z.jmeno + QLatin1Char(' ') + z.prijmeni + To(" \r")
           + To("nemá nastavenu slevu na sociální pojištění v personalistice - konec !");
}

std::optional<podani::XmlZapisovac> Dokument(const Zamestnanec& z, const Zamestnavatel& f, QString* chyba)
{
    // The employee is checked before the employer and only the first fault is reported, so a user
    // may meet the next one after correcting this one. `chyba` may be null, and it is left
    // untouched when the notice succeeds.
    QString proc = procNeniZamestnanec(z);
    if (proc.isEmpty()) proc = procNeniZamestnavatel(f);
    if (!proc.isEmpty()) {
        if (chyba) *chyba = proc;
        return std::nullopt;
    }
    podani::Rozvrzeni r;
    r.druh = QStringLiteral("OZUSPOJ");
    r.rocnik = 2023;
    r.jmennyProstor = QLatin1String(kJmennyProstor);
    r.verze = QStringLiteral("1.2");
    podani::XmlZapisovac x(r);
    x.zacni(QStringLiteral("podaniOzuspoj"), 0, {{QStringLiteral("xmlns"), r.jmennyProstor}, {QStringLiteral("partialAccept"), QStringLiteral("A")}});
    x.prazdny(QStringLiteral("VENDOR"), 2, {{QStringLiteral("productName"), f.produkt}, {QStringLiteral("productVersion"), f.verzeProduktu}});
    x.prazdny(QStringLiteral("SENDER"), 2, {{QStringLiteral("ISDSreport"), QStringLiteral("3")}, {QStringLiteral("VerzeProtokolu"), QStringLiteral("1.0")}});
    x.zacni(QStringLiteral("formularOzuspoj"), 2);
    x.zacni(QStringLiteral("zamer"), 2);
    // the schema's order: the kind, the office, then the date
    const bool konec = z.slevaDo.isValid();
    // An end date decides the kind even when a start is recorded too. With 2024-02-01 to
    // 2024-06-30 the notice is typPodani 2 with datumDo 2024-06-30, and the start is not written;
    // with the start alone it is typPodani 1 with datumOd.
    x.text(QStringLiteral("typPodani"), 4, konec ? QStringLiteral("2") : QStringLiteral("1"));
    x.text(QStringLiteral("kodOSSZ"), 4, f.kodOSSZ.trimmed());
    if (konec) x.text(QStringLiteral("datumDo"), 4, datumOzus(z.slevaDo));
    else x.text(QStringLiteral("datumOd"), 4, datumOzus(z.slevaOd));
    x.konec(QStringLiteral("zamer"), 2);
    x.zacni(QStringLiteral("zamestnavatel"), 2);
    x.text(QStringLiteral("vs"), 4, f.vs.trimmed());
    textJeLi(x, QStringLiteral("IC"), 4, f.ico.trimmed());
    x.text(QStringLiteral("nazev"), 4, f.nazev.trimmed());
    x.konec(QStringLiteral("zamestnavatel"), 2);
    x.zacni(QStringLiteral("zamestnanec"), 2);
    // The employee's texts go out as they stand, relying on `Nacti` having trimmed them. The
    // checks above trim only their own copies, so a Zamestnanec filled in another way has to be
    // trimmed beforehand.
    x.text(QStringLiteral("jmeno"), 4, z.jmeno);
    x.text(QStringLiteral("prijmeni"), 4, z.prijmeni);
    x.text(QStringLiteral("datumNarozeni"), 4, datumOzus(z.datumNarozeni));
    textJeLi(x, QStringLiteral("rodneCislo"), 4, z.rodneCislo);
    x.konec(QStringLiteral("zamestnanec"), 2);
    x.zacni(QStringLiteral("pracovnik"), 2);
    const auto [jmeno, prijmeni] = pvpoj::JmenoAPrijmeni(f.poverenyPracovnik);
    textJeLi(x, QStringLiteral("jmeno"), 4, jmeno);
    textJeLi(x, QStringLiteral("prijmeni"), 4, prijmeni);
    // The user's phone goes first and the firm's steps in when that one is blank. With both blank
    // the element is omitted, as with the other contact data, though the enclosing `pracovnik` is
    // written in any case.
    textJeLi(x, QStringLiteral("telefon"), 4, f.telefonU.trimmed().isEmpty() ? f.telefon1.trimmed() : f.telefonU.trimmed());
    textJeLi(x, QStringLiteral("email"), 4, f.email.trimmed());
    x.konec(QStringLiteral("pracovnik"), 2);
    x.konec(QStringLiteral("formularOzuspoj"), 0);
    x.konec(QStringLiteral("podaniOzuspoj"), 0);
    return x;
}

QString NavrhSouboru(const QString& vychoziSlozka)
{
    const QString posledni = VratParam(VlastnikInstalace, QLatin1String(ParametrCesty)).trimmed();
    // Only the folder of the remembered path is used; the file name starts again as OZUSPOJ.XML.
    // After a save to /data/podani/unor.xml the proposal is /data/podani/OZUSPOJ.XML.
    const QString slozka = posledni.isEmpty() ? vychoziSlozka : QFileInfo(posledni).absolutePath();
    return QDir(slozka).filePath(QStringLiteral("OZUSPOJ.XML"));
}

Ulozeni Uloz(const podani::XmlZapisovac& dokument, const QString& cesta)
{
    QString chyba;
    // Leaving here on failure, before the setting is stored, keeps the next proposal pointing to a
    // folder where a save worked.
    if (!dokument.zapis(cesta, &chyba)) return {false, To("Soubor %1 nelze zapsat !\r%2").arg(cesta, chyba)};
    ZapisParam(VlastnikInstalace, QLatin1String(ParametrCesty), cesta);
    QString zprava = To("Byl zapsán soubor ") + cesta + QStringLiteral("\r") + To("Pokračujte ve zpracování souboru na portále ČSSZ");
    // Characters outside the code page do not make the save fail: `zapsano` is still true, and the
    // message lists them so that the user can check those values.
    if (!dokument.mimoKodovouStranku().isEmpty())
        zprava += To("\rZnaky, které soubor nemůže obsahovat, byly zapsány kódem: ") + dokument.mimoKodovouStranku().join(QStringLiteral(", "));
    return {true, zprava};
}

}   // namespace ozuspoj
