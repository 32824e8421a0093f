/*
 * Decides which payroll months belong in the unified report, loads such a month from the database
 * and saves the finished file. Control runs from Nacti, which checks the month and reads its
 * relationships and premium figures into a Mesic, through Dokument, which turns that into XML, to
 * Uloz, which writes it to disk. The refusal messages follow one convention: an empty string means
 * no objection, and Nacti reports through `chyba` and an empty optional. Uloz and NavrhSouboru
 * share one stored parameter, the last path written, so a save decides the folder proposed next
 * time.
 */
#include "payroll/podani/jmhz.h"
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include "payroll/vypocet/zaokrouhleni.h"
#include "platform/db/query.h"
#include "shared/records/parametry.h"

namespace jmhz {

namespace {

QString Tx(const char* t) { return QString::fromUtf8(t); }

// A period is yyyymm, so 202604 % 100 gives 4, padded to "04", and 202604 / 100 gives 2026:
// "04/2026".
QString mesicRok(int obdobi) { return QStringLiteral("%1/%2").arg(obdobi % 100, 2, 10, QLatin1Char('0')).arg(obdobi / 100); }

// Stands in for a card that has no DruhVD: 601 gives "A", 708 gives "T" and 101 gives "1". An
// unreadable kind arrives here as 0 and also ends as "1".
QString druhZPomeru(int druh)
{
    if (druh >= 600 && druh <= 699) return QStringLiteral("A");
    if (druh == 708) return QStringLiteral("T");
    return QStringLiteral("1");
}

// Whether the wage record deducts a distraint (a deduction slot of a kind "2…"
// with an amount), as the distraint calculation files it: one SQL term.
QString exekuceVeMzde()
{
    QStringList v;
    for (int n = 1; n <= 10; ++n)
        v << QStringLiteral("(coalesce(A.DruhSraz%1, '') starting with '2' and coalesce(A.Srazka%1, 0) > 0)").arg(n);
    // The ten slot tests are joined by "or", so one matching slot is enough and the column reads 1
    // or 0 for the whole wage record.
    return QStringLiteral("iif(") + v.join(QStringLiteral(" or ")) + QStringLiteral(", 1, 0)");
}

// The relationships of the month: every wage record of the month (an
// agreement to complete a job below its limit too: the report carries its
// income as that of an uninsured activity) with the cards kept for the closed
// month, the present card where the archive has none.
std::vector<Pomer> nactiPomery(db::Transaction& t, int obdobi)
{
    // The wage record leads and both cards are left joined, so a wage without a card still yields
    // a row, which Nacti can then refuse by name. Coalesce falls back column by column, not card
    // by card. The one around DrPracPom matters: a null compared with '191' would be unknown and
    // the row would drop out. The sort order also decides which relationship of a person comes
    // first, and Dokument makes that one the primary.
    const QString sql = QStringLiteral(
        "select A.CPracov, A.Prijmeni, A.Jmeno, A.DrPracPom, A.ZdravPoj, A.HrMzda, A.CiMzda, A.ZPS, A.PojSoc,\n"
        "  A.PojSocFirma, A.PojZdrPrac, A.PojZdrFirma, A.ZakladDane, A.ZalohaDan, A.SlevaDan, A.Bonus, A.SrazDan,\n"
        "  A.Odprac_Hod, A.FondDny, A.Uvazek, A.PrumPPHod, %1 as Exekuce,\n"
        "  coalesce(B.RodCis, C.RodCis) as RodCis, coalesce(B.DatNar, C.DatNar) as DatNar,\n"
        "  coalesce(B.DatNast, C.DatNast) as DatNast, coalesce(B.DatUkon, C.DatUkon) as DatUkon,\n"
        "  coalesce(B.DruhVD, C.DruhVD) as DruhVD, coalesce(B.DanProh, C.DanProh) as DanProh\n"
        "  from M030 A\n"
        "  left join MA20 B on B.ObdobiA = A.Obdobi and B.CPracov = A.CPracov\n"
        "  left join M020 C on C.CPracov = A.CPracov\n"
        " where A.Obdobi = :Obd\n"
        "   and coalesce(A.DrPracPom, '') <> '191'\n"
        " order by A.Prijmeni, A.Jmeno, A.CPracov").arg(exekuceVeMzde());
    db::Query q(t, sql);
    q.ParamByName(QStringLiteral("Obd")).setInteger(obdobi);
    q.ExecQuery();
    std::vector<Pomer> v;
    // These three readers hold the query by reference and read its current row, so they give a
    // row's values only inside the loop below.
    const auto c = [&q](const char* n) { return q.FieldByName(QLatin1String(n)).AsCurrency(); };
    const auto s = [&q](const char* n) { return q.FieldByName(QLatin1String(n)).AsString().trimmed(); };
    const auto d = [&q](const char* n) {
        const auto f = q.FieldByName(QLatin1String(n));
        // A null date becomes an invalid QDate, the form in which the later isValid tests
        // recognise a missing date.
        return f.isNull() ? QDate() : f.AsDate();
    };
    for (; !q.Eof(); q.Next()) {
        Pomer p;
        p.cpracov = q.FieldByName(QStringLiteral("CPRACOV")).AsInteger();
        p.prijmeni = s("PRIJMENI");
        p.jmeno = s("JMENO");
        // Stored with or without the slash, the number ends as digits alone: "123456/7890" becomes
        // "1234567890". Nacti tests this form, and Dokument recognises a person by it.
        p.rodneCislo = s("RODCIS").remove(QLatin1Char('/'));
        p.zdravPoj = s("ZDRAVPOJ");
        p.datumNarozeni = d("DATNAR");
        // The card's date wins; the birth number is used only when there is none. If that fails
        // too, the date stays invalid and Nacti refuses the month.
        if (!p.datumNarozeni.isValid()) p.datumNarozeni = pvpoj::DatumZRodnehoCisla(p.rodneCislo).value_or(QDate());
        p.nastup = d("DATNAST");
        p.ukonceni = d("DATUKON");
        // Empty or non-numeric text gives 0 here. The kind must be set before the activity code
        // below, which may be derived from it.
        p.druhPomeru = s("DRPRACPOM").toInt();
        p.druhCinnosti = s("DRUHVD").left(2);
        if (p.druhCinnosti.isEmpty()) p.druhCinnosti = druhZPomeru(p.druhPomeru);
        p.hruba = c("HRMZDA");
        p.cista = c("CIMZDA");
        p.zakladSoc = c("ZPS");
        p.pojSoc = c("POJSOC");
        p.pojSocFirma = c("POJSOCFIRMA");
        p.pojZdr = c("POJZDRPRAC");
        p.pojZdrFirma = c("POJZDRFIRMA");
        p.zakladDane = c("ZAKLADDANE");
        p.zaloha = c("ZALOHADAN");
        p.slevaDane = c("SLEVADAN");
        p.bonus = c("BONUS");
        p.srazkovaDan = c("SRAZDAN");
        p.odpracHodin = c("ODPRAC_HOD");
        p.fondDnu = c("FONDDNY");
        p.uvazek = c("UVAZEK");
        p.prumerHod = c("PRUMPPHOD");
        p.prohlaseni = s("DANPROH").toUpper() == QLatin1String("A");
        p.exekuce = q.FieldByName(QStringLiteral("EXEKUCE")).AsInteger() == 1;
        v.push_back(p);
    }
    return v;
}

}   // namespace

QString ZpravaPredPlatnosti(int obdobi)
{
    return Tx("Jednotné měsíční hlášení zaměstnavatele se podává za období od %1, za období %2 se podávají "
              "přehled o výši pojistného, ONZ a ELDP !")
        .arg(mesicRok(PrvniObdobi), mesicRok(obdobi));
}

QString ZpravaNahrazeno(int obdobi)
{
    return Tx("Za období %1 se přehled o výši pojistného podává v jednotném měsíčním hlášení zaměstnavatele "
              "(Jednotné měsíční hlášení - výstup) !")
        .arg(mesicRok(obdobi));
}

QString ProcNeniSamostatneELDP(int obdobi2)
{
    // It is enough that the end of the range reaches the first unified month, since the range is
    // then no longer wholly in the old regime.
    if (!PlatiProObdobi(obdobi2)) return {};
    return Tx("Od období %1 se údaje evidenčního listu podávají v jednotném měsíčním hlášení zaměstnavatele "
              "(Sociální pojištění - Jednotné měsíční hlášení), ELDP se vyplňují jen za období do %2 !")
        .arg(mesicRok(PrvniObdobi), mesicRok(PrvniObdobi % 100 == 1 ? PrvniObdobi - 100 + 11 : PrvniObdobi - 1));
}

QString ProcNeniSamostatneONZ(const QDate& datum2)
{
    // The day is reduced to its month before comparing: 31 March 2026 gives 202603 and passes, 1
    // April 2026 gives 202604 and is refused. An invalid date raises no objection.
    if (!datum2.isValid() || !PlatiProObdobi(datum2.year() * 100 + datum2.month())) return {};
    // the starts and ends of those days go into the register of employees the
    // same act keeps (its own filing on the authority's portal), their months
    // into the unified report
    const QString den = QDate(PrvniObdobi / 100, PrvniObdobi % 100, 1).toString(QStringLiteral("d.M.yyyy"));
    return Tx("Od %1 se nástupy a skončení zaměstnání hlásí do evidence zaměstnanců podle zákona o jednotném měsíčním "
              "hlášení zaměstnavatele (ePortál ČSSZ), ONZ se podávají jen za dny před %1 !")
        .arg(den);
}

Udalost Pomer::udalost(int obdobi) const
{
    // An invalid date belongs to no month, so a relationship without an end date can never count
    // as ended.
    const auto vMesici = [obdobi](const QDate& d) { return d.isValid() && d.year() * 100 + d.month() == obdobi; };
    const bool n = vMesici(nastup), u = vMesici(ukonceni);
    // Both dates in one month must be tested first, or the start alone would hide the end.
    if (n && u) return Udalost::NastupAUkonceni;
    if (n) return Udalost::Nastup;
    if (u) return Udalost::Ukonceni;
    return Udalost::Mesic;
}

QString Pomer::popis() const { return Tx("pracovník %1 %2 %3").arg(cpracov).arg(prijmeni, jmeno).trimmed(); }

QString NazevKoduObce()
{
    return Tx("„Kód obce místa výkonu práce (6 číslic)“ (Nastavení parametrů mezd, Sociální pojištění)");
}

QString ProcNeniKodObce(const QString& kod)
{
    static const QRegularExpression sest(QStringLiteral("^[0-9]{6}$"));
    return sest.match(kod.trimmed()).hasMatch() ? QString() : Tx("musí mít šest číslic");
}

bool MesicUzavren(db::Transaction& t, int obdobi)
{
    db::Query q(t, QStringLiteral("select Rok, Mes, coalesce(Uzav12, 0) as Uzav12 from M001"));
    q.ExecQuery();
    // Without a row in M001 there is no current period to compare with, and the month counts as
    // not closed.
    if (q.Eof()) return false;
    const int bezne = q.FieldByName(QStringLiteral("ROK")).AsInteger() * 100 + q.FieldByName(QStringLiteral("MES")).AsInteger();
    // With the current period at 202605, 202604 is closed and 202606 is not; 202605 itself is
    // closed only when Uzav12 is 1.
    return obdobi < bezne || (obdobi == bezne && q.FieldByName(QStringLiteral("UZAV12")).AsInteger() == 1);
}

// The checks run from the month to the single employee and stop at the first failure, so `chyba`
// holds one message. It may be null when the caller does not want the reason.
std::optional<Mesic> Nacti(db::Transaction& t, int obdobi, const QString& typ, QString* chyba)
{
    const auto odmitni = [chyba](const QString& proc) {
        if (chyba) *chyba = Tx("Jednotné měsíční hlášení nebylo zapsáno: %1 !").arg(proc);
        return std::nullopt;
    };
    if (!PlatiProObdobi(obdobi)) {
        if (chyba) *chyba = ZpravaPredPlatnosti(obdobi);
        return std::nullopt;
    }
    if (!MesicUzavren(t, obdobi)) return odmitni(Tx("mzdy období %1 nejsou uzavřeny (Mzdy → Uzávěrka)").arg(mesicRok(obdobi)));
    Mesic m;
    m.obdobi = obdobi;
    m.pomery = nactiPomery(t, obdobi);
    if (m.pomery.empty()) return odmitni(Tx("v období %1 nejsou žádné mzdy").arg(mesicRok(obdobi)));
    // Applied after the slash was removed on reading, so only the digits are counted.
    static const QRegularExpression rc(QStringLiteral("^[0-9]{9,10}$"));
    for (const Pomer& p : m.pomery) {
        if (p.rodneCislo.isEmpty()) return odmitni(Tx("%1 nemá rodné číslo (Personalistika)").arg(p.popis()));
        if (!rc.match(p.rodneCislo).hasMatch())
            return odmitni(Tx("%1 má rodné číslo „%2“, které nemá 9 nebo 10 číslic").arg(p.popis(), p.rodneCislo));
        // toInt gives 0 for empty and for non-numeric text, so this one test refuses both as well
        // as a plain zero.
        if (p.zdravPoj.toInt() == 0) return odmitni(Tx("%1 nemá zdravotní pojišťovnu (Personalistika)").arg(p.popis()));
        if (!p.datumNarozeni.isValid()) return odmitni(Tx("%1 nemá datum narození").arg(p.popis()));
        if (!p.nastup.isValid()) return odmitni(Tx("%1 nemá datum nástupu (Personalistika)").arg(p.popis()));
    }
    // The premium sums are read only once every relationship has passed, and the levies are
    // computed from these very sums; both go into the Mesic together.
    m.soucty = pvpoj::NactiSoucty(t, obdobi);
    m.odvody = pvpoj::SpocitejOdvody(m.soucty, obdobi, typ);
    return m;
}

QString NavrhSouboru(int obdobi, const QString& vychoziSlozka)
{
    // The parameter holds a full file path of which only the folder is reused. After saving
    // "/mzdy/JMHZ_202604.XML", the proposal for May is "/mzdy/JMHZ_202605.XML".
    const QString posledni = VratParam(VlastnikInstalace, QLatin1String(ParametrCesty)).trimmed();
    const QString slozka = posledni.isEmpty() ? vychoziSlozka : QFileInfo(posledni).absolutePath();
    return QDir(slozka).filePath(QStringLiteral("JMHZ_%1.XML").arg(obdobi));
}

pvpoj::Ulozeni Uloz(const podani::XmlZapisovac& dokument, const QString& cesta)
{
    QString chyba;
    // A failed write returns before the parameter is stored, so the remembered path is that of a
    // file really written.
    if (!dokument.zapis(cesta, &chyba)) return {false, Tx("Soubor %1 nelze zapsat !\r%2").arg(cesta, chyba)};
    ZapisParam(VlastnikInstalace, QLatin1String(ParametrCesty), cesta);
    return {true, Tx("Byl zapsán soubor ") + cesta + QStringLiteral("\r") +
                      Tx("Podejte jej na portálu jednotného měsíčního hlášení zaměstnavatele")};
}

}   // namespace jmhz
