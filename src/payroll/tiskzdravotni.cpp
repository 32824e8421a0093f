/*
 * Reads the monthly wage records M030, joined to insurers in MC03 and employees in M020, and turns
 * them into report rows, form data or an XML file. Printed choices take their rows from NactiRadky
 * and their header lines from Parametry. For the PDF form, the name and value pairs of
 * PoleFormulare go into FormularXdp, which returns the encoded bytes. For the client file,
 * SouhrnyKlienta sums the records per insurer and SouborKlienta writes those sums through an XML
 * writer. The functions keep no state between calls; the database readers work in the transaction
 * passed in.
 */
#include "payroll/tiskzdravotni.h"
#include <QDir>
#include <QSet>
#include <map>
#include <stdexcept>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "payroll/predanipodani.h"
#include "shared/records/fields.h"

namespace TiskZdravotni {

namespace {

// The literals hold Czech letters in UTF-8, which a Latin-1 conversion would garble. Report codes
// are plain ASCII and go through QLatin1String instead.
QString Tzdr(const char* t) { return QString::fromUtf8(t); }

struct PopisVolbyZdr {
    const char* popis;
    const char* sestava;
};

// Indexed directly by the Volba value, so the rows must stay in the order of the enum. A new
// choice needs its row at the same position; a row left out at the end would leave null pointers.
// An empty report code marks a choice that has no printed report.
const PopisVolbyZdr kVolbyZdr[PocetVoleb] = {
    {"Zúčtování se zdravotními pojišťovnami", "TMZZDR11"},
    {"Přehled o platbě pojistného", "TMZZDR02"},
    {"Přehled o platbě pojistného - PDF", ""},
    {"Přehled o platbě včetně zaměstnanců", "TMZZDR03"},
    {"Odvody pro zdravotní pojišťovny celkem", "TMZZDR04"},
    {"Zúčtování se ZP po měsících", "TMZZDR05"},
    {"Přehled o platbě pojistného - odeslání AlisPVS", ""},
};

// Whether the employee left before the month yyyymm (his end of employment
// lies in an earlier month).
const char* kUkoncenPredZdr =
    "case when C.DatUkon is not null and ((extract(year from C.DatUkon) * 100) + extract(month from C.DatUkon)) < :Obd1\n";

// The insurer restriction of the dialog: one code (bound), or none.
QString podminkaPojistovnyZdr(const QString& pojistovna)
{
    // The text starts with "and" and uses the alias A, so it can only follow a where condition of
    // a query that names M030 as A.
    return pojistovna.isEmpty() ? QString() : QStringLiteral("   and A.ZdravPoj = :Pojistovna\n");
}

void navazPojistovnuZdr(db::Query& q, const QString& pojistovna)
{
    // Tests the same emptiness as podminkaPojistovnyZdr, so the parameter is bound exactly when
    // the query text contains it. Use the two together with the same code.
    if (!pojistovna.isEmpty()) q.ParamByName(QStringLiteral("Pojistovna")).setString(KodPojistovny(pojistovna));
}

// A person of a month: by birth number, else by name and birth date.
QString klicOsobyZdr(const QString& obdobi, const QString& rodCis, const QString& prijmeni, const QString& jmeno,
                  const QString& datNar)
{
    // Trimming comes before the test: a birth number of blanks only would otherwise give everyone
    // without one the same key. The month leads the key, so the same person counts anew in 202403
    // and 202404. The insurer is not part of it.
    const QString rc = rodCis.trimmed();
    if (!rc.isEmpty()) return obdobi + QLatin1Char('_') + rc;
    return obdobi + QLatin1Char('_') + prijmeni + QLatin1Char('_') + jmeno + QLatin1Char('_') + datNar;
}

}   // namespace

QString KodPojistovny(const QString& kod)
{
    // Spaces are dropped and numbers padded: " 111 " gives "111" and "7" gives "007". Text that is
    // not a number, the empty one included, comes back only trimmed.
    bool ok = false;
    const int n = kod.trimmed().toInt(&ok);
    return ok ? QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')) : kod.trimmed();
}

QString Popis(int volba, bool sKlientem)
{
    // Only this caption depends on whether a client is set up. Any number outside the choices,
    // PocetVoleb included, gives an empty text.
    if (volba == Klient && !sKlientem) return Tzdr("Přehled o platbě pojistného - soubor XML");
    return volba >= 0 && volba < PocetVoleb ? Tzdr(kVolbyZdr[volba].popis) : QString();
}

QString Sestava(int volba, bool soucetVsech)
{
    // The sum over all insurers changes the report of the clearing only; for other choices the
    // flag has no effect.
    if (volba == Zuctovani && soucetVsech) return QStringLiteral("TMZZDR01");
    return volba >= 0 && volba < PocetVoleb ? QLatin1String(kVolbyZdr[volba].sestava) : QString();
}

void NactiRadky(db::Transaction& t, const Zadani& z, MemTable& radky)
{
    // Left joins keep a wage record even when its insurer or employee row is absent. The shared
    // case fragment is left open, so each use adds its own "then ... end". Both flags compare with
    // the first month: for 202401 to 202403, an employee who left in January has UKONCENO 0 in all
    // three months, one who left in December 202312 has 1. Agreements 708 drop out only when their
    // base is zero.
    db::Query q(t, QStringLiteral("select A.Obdobi, A.CPracov, A.Prijmeni, A.Jmeno, A.Titul, A.ZdravPoj, A.DrPracPom,\n"
                                  "       A.ZPZ, A.KorZP, A.PojZdrPrac, A.PojZdrFirma,\n"
                                  "       B.NAZEV, B.Zkratka, B.BankSpojeni, B.Smer, B.VarSym, B.KSym, B.SpecSym, B.UliceCP,\n"
                                  "       B.PSC, B.Mesto, C.RodCis, C.DatUkon, C.DatNar,\n") +
                       QLatin1String(kUkoncenPredZdr) + QStringLiteral("  then 1 else 0 end as Ukonceno,\n") +
                       QLatin1String(kUkoncenPredZdr) + QStringLiteral("  then 0 else 1 end as NeUkonceno\n") +
                       QStringLiteral("  from M030 A left join MC03 B on B.ZDRAVPOJ = A.ZDRAVPOJ\n"
                                      "  left join M020 C on C.CPracov = A.CPracov\n"
                                      " where A.Obdobi >= :Obd1 and A.Obdobi <= :Obd2\n"
                                      "   and coalesce(A.ZdravPoj, '000') <> '000'\n"
                                      "   and not (A.DrPracPom = '708' and A.ZPZ = 0)\n") +
                       podminkaPojistovnyZdr(z.pojistovna) +
                       (z.podleJmena ? QStringLiteral(" order by A.ZdravPoj, A.Obdobi, A.Prijmeni, A.Jmeno, A.CPracov")
                                     : QStringLiteral(" order by A.ZdravPoj, A.Obdobi, A.CPracov")));
    q.ParamByName(QStringLiteral("Obd1")).setInteger(z.obd1());
    // Equals Obd1 for every choice except the clearing by months, so the range then covers a
    // single month.
    q.ParamByName(QStringLiteral("Obd2")).setInteger(z.obd2());
    navazPojistovnuZdr(q, z.pojistovna);
    q.ExecQuery();
    NaplnZDotazu(radky, q);
    NastavFormatyPoli(radky);
    // The first record of a person in a month keeps its flag and later ones are set to 0, so the
    // sort order decides which record carries the count. Rows come by insurer first: a person with
    // records at 111 and 205 in one month is counted under 111.
    QSet<QString> videne;
    for (radky.First(); !radky.Eof(); radky.Next()) {
        const QString klic = klicOsobyZdr(radky.TextPole(QStringLiteral("OBDOBI")), radky.TextPole(QStringLiteral("RODCIS")),
                                       radky.TextPole(QStringLiteral("PRIJMENI")), radky.TextPole(QStringLiteral("JMENO")),
                                       radky.TextPole(QStringLiteral("DATNAR")));
        if (videne.contains(klic)) {
            radky.Edit();
            // UKONCENO stays as read, so after this pass a repeated record can have 0 in both
            // flags. Do not derive one flag from the other.
            radky.FieldByName(QStringLiteral("NEUKONCENO")).setAsInteger(0);
            radky.Post();
        } else {
            videne.insert(klic);
        }
    }
    // The loop leaves the table past its last row; whoever reads it next starts from the first.
    radky.First();
}

QString TextPojistovny(db::Transaction& t, const QString& kod)
{
    db::Query q(t, QStringLiteral("select Zkratka, NAZEV from MC03 where ZDRAVPOJ = :Kod"));
    q.ParamByName(QStringLiteral("Kod")).setString(KodPojistovny(kod));
    q.ExecQuery();
    // Without this test an unknown code would go on to read fields of a row that does not exist.
    if (q.Eof()) return {};
    return q.field(0).AsString().trimmed() + QStringLiteral(" - ") + q.field(1).AsString().trimmed();
}

QStringList Parametry(const QString& sestava, const Firma& f, const Zadani& z)
{
    // The values are told apart by position only, so their order must not change. The month
    // appears twice, third as the start and tenth as the end: January to March gives "1" and "3"
    // in the clearing by months, "1" and "1" in any other choice, in line with obd2().
    return {sestava, f.nazev, QString::number(z.mes1), QString::number(z.rok), f.ulice, f.psc, f.misto, f.telefon, f.ico,
            QString::number(z.volba == PoMesicich ? z.mes2 : z.mes1), z.opravny ? QStringLiteral("A") : QStringLiteral("N")};
}

QString Castka(Currency c) { return podani::Castka(c); }

std::vector<PojistovnaMesice> PojistovnyMesice(db::Transaction& t, int obdobi)
{
    // Grouping is by the insurer code alone, so max() is needed to pick up the names, which belong
    // to that one code. Kind 708 is left out here whatever its base, while PoleFormulare keeps
    // those with a base, so this count can differ from the head count on the form.
    db::Query q(t, QStringLiteral("select A.ZdravPoj, max(C.Zkratka), max(C.Nazev), count(1)\n"
                                  "  from M030 A left join MC03 C on C.ZdravPoj = A.ZdravPoj\n"
                                  " where A.Obdobi = :Obdobi and A.DrPracPom <> '708'\n"
                                  "   and coalesce(A.ZdravPoj, '000') <> '000'\n"
                                  " group by 1 order by 1"));
    q.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi);
    std::vector<PojistovnaMesice> p;
    for (q.ExecQuery(); !q.Eof(); q.Next())
        p.push_back({q.field(0).AsString().trimmed(), q.field(1).AsString().trimmed(), q.field(2).AsString().trimmed(),
                     q.field(3).AsInteger()});
    return p;
}

std::vector<std::pair<QString, QString>> PoleFormulare(db::Transaction& t, int obdobi, const QString& pojistovna,
                                                      bool opravny, const Zamestnavatel& z, const QDate& dnes)
{
    // Sums without a group by return exactly one row, hence no loop and no end test; when no
    // record matches, the sums in that row are null. The third column adds 1 per wage record
    // unless the employee left before the month, with no check for repeated persons. max() fetches
    // the variable symbol, as it is not grouped.
    db::Query q(t, QStringLiteral("select sum(A.ZPZ), sum(A.PojZdrPrac + A.PojZdrFirma),\n"
                                  "       sum(case when B.DatUkon is not null and\n"
                                  "           ((extract(year from B.DatUkon) * 100) + extract(month from B.DatUkon)) < :Obdobi\n"
                                  "           then 0 else 1 end), max(C.VarSym)\n"
                                  "  from M030 A\n"
                                  "  left join M020 B on B.CPracov = A.CPracov\n"
                                  "  left join MC03 C on C.ZDRAVPOJ = A.ZDRAVPOJ\n"
                                  " where A.Obdobi = :Obdobi and A.ZdravPoj = :ZP\n"
                                  "   and not (A.DrPracPom = '708' and A.ZPZ = 0)"));
    q.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi);
    q.ParamByName(QStringLiteral("ZP")).setString(KodPojistovny(pojistovna));
    q.ExecQuery();
    const Currency zaklad = q.field(0).AsCurrency(), pojistne = q.field(1).AsCurrency();
    const int pocet = q.field(2).AsInteger();
    const QString varSym = q.field(3).AsString().trimmed();
    // The names become XML element names in FormularXdp, in this order. The period is split by
    // arithmetic: 202403 % 100 is 3, padded to "03", and 202403 / 100 is 2024, giving "03/2024".
    return {
        {QStringLiteral("ObdHla"), QStringLiteral("%1/%2").arg(obdobi % 100, 2, 10, QLatin1Char('0')).arg(obdobi / 100)},
        {QStringLiteral("Typ"), opravny ? QStringLiteral("2") : QStringLiteral("1")},
        {QStringLiteral("ZamNaz"), z.nazev},
        {QStringLiteral("ZamUli"), z.ulice},
        {QStringLiteral("ZamCpCo"), z.cisloPopisne},
        {QStringLiteral("ZamPSC"), z.psc},
        {QStringLiteral("ZamObe"), z.obec},
        {QStringLiteral("ZamIC"), varSym.isEmpty() ? z.ico : varSym},
        {QStringLiteral("ZamTel"), z.telefon},
        {QStringLiteral("PocZam"), QString::number(pocet)},
        {QStringLiteral("VymZak"), Castka(zaklad)},
        {QStringLiteral("SumPoj"), Castka(pojistne)},
        {QStringLiteral("DatVyp"), dnes.toString(QStringLiteral("dd.MM.yyyy"))},
    };
}

QString FormularPojistovny(const QString& pojistovna) { return QStringLiteral("PPZ_") + KodPojistovny(pojistovna) + QStringLiteral(".pdf"); }

QByteArray FormularXdp(const std::vector<std::pair<QString, QString>>& pole, const QString& formular)
{
    // The encoding declared here must match the conversion at the end of the function; changing
    // one alone would make readers misread the accented letters.
    QString s = QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n"
                               "<?xfa generator=\"XFA2_4\" APIVersion=\"2.6.7120.0\"?>\r\n"
                               "<xdp:xdp xmlns:xdp=\"http://ns.adobe.com/xdp/\">\r\n"
                               "<xfa:datasets xmlns:xfa=\"http://www.xfa.org/schema/xfa-data/1.0/\">\r\n"
                               "<xfa:data>\r\n<PPZ>\r\n<Formular>\r\n");
    for (const auto& [jmeno, hodnota] : pole)
        s += QStringLiteral("<%1>%2</%1>\r\n").arg(jmeno, podani::Unik(hodnota));
    s += QStringLiteral("</Formular>\r\n</PPZ>\r\n</xfa:data>\r\n</xfa:datasets>\r\n"
                        "<pdf href=\"%1\" xmlns=\"http://ns.adobe.com/xdp/pdf/\"/>\r\n</xdp:xdp>\r\n")
             .arg(podani::Unik(formular));
    return PredaniPodani::VeWindows1250(s);
}

std::vector<SouhrnPojistovny> SouhrnyKlienta(db::Transaction& t, const Zadani& z)
{
    // Reads obd1() only, even if a later second month is set. Unlike NactiRadky it also leaves out
    // kind 191, so its sums can be lower than those of the printed rows.
    db::Query q(t, QStringLiteral("select A.ZdravPoj, A.ZPZ, A.PojZdrPrac, A.PojZdrFirma,\n") +
                       QLatin1String(kUkoncenPredZdr) +
                       QStringLiteral("  then 0 else 1 end as NeUkonceno,\n"
                                      "       C.RodCis, A.Prijmeni, A.Jmeno, C.DatNar, A.Obdobi\n"
                                      "  from M030 A left join M020 C on C.CPracov = A.CPracov\n"
                                      " where A.Obdobi = :Obd1\n"
                                      "   and coalesce(A.ZdravPoj, '000') <> '000'\n"
                                      "   and not (A.DrPracPom = '708' and A.ZPZ = 0)\n"
                                      "   and A.DrPracPom <> '191'\n") +
                       podminkaPojistovnyZdr(z.pojistovna) + QStringLiteral(" order by A.ZdravPoj, A.CPracov"));
    q.ParamByName(QStringLiteral("Obd1")).setInteger(z.obd1());
    navazPojistovnuZdr(q, z.pojistovna);
    // Keyed by the numeric code, so the copy into the vector below comes out in ascending order
    // without a sort.
    std::map<int, SouhrnPojistovny> souhrny;
    QSet<QString> videne;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const int kod = q.field(0).AsString().trimmed().toInt();
        SouhrnPojistovny& s = souhrny[kod];
        s.kod = kod;
        // Amounts are added for every record, before the check for repeated persons, which limits
        // the head count only. An employee still in work with two records of 20000 and 5000 at one
        // insurer adds 25000 to the base and 1 to the count.
        s.zaklad += q.field(1).AsCurrency();
        s.pojistne += q.field(2).AsCurrency() + q.field(3).AsCurrency();
        const QString klic = klicOsobyZdr(q.field(9).AsString(), q.field(5).AsString(), q.field(6).AsString(),
                                       q.field(7).AsString(), q.field(8).AsString());
        // The set spans all insurers, so a person with records at two of them in the month is
        // counted at the one read first. The other still receives the amounts.
        if (!videne.contains(klic)) {
            videne.insert(klic);
            s.pocet += q.field(4).AsInteger();
        }
    }
    std::vector<SouhrnPojistovny> v;
    for (const auto& [kod, s] : souhrny) v.push_back(s);
    return v;
}

podani::Rozvrzeni RozvrzeniKlienta()
{
    podani::Rozvrzeni r;
    r.druh = QStringLiteral("ALISDRZP");
    r.od = 201501;
    r.po = 999912;
    r.rocnik = 2015;
    // SouborKlienta writes this namespace on the root element. It ends in the same version text as
    // the field below, so keep the two in step.
    r.jmennyProstor = QStringLiteral("http://www.alis.cz/alisdrzp/2015.1");
    r.verze = QStringLiteral("2015.1");
    return r;
}

podani::XmlZapisovac SouborKlienta(const std::vector<SouhrnPojistovny>& souhrny, const Zadani& z, const Zamestnavatel& zam,
                                   const QDate& dnes)
{
    // The writer must get its layout first, because the root's namespace is read back from it on
    // the next line.
    podani::XmlZapisovac x(RozvrzeniKlienta());
    // The number after an element name grows by two with each level of nesting, and each start is
    // closed with the same name and number. With no insurers in the list, the file is just the
    // empty root element.
    x.zacni(QStringLiteral("alisdrzp"), 0, {{QStringLiteral("xmlns"), x.rozvrzeni().jmennyProstor}});
    for (const SouhrnPojistovny& p : souhrny) {
        x.zacni(QStringLiteral("ppz"), 2, {{QStringLiteral("kodZP"), QString::number(p.kod)}});
        x.text(QStringLiteral("typ"), 4, z.opravny ? QStringLiteral("2") : QStringLiteral("1"));
        x.zacni(QStringLiteral("obdobi"), 4);
        x.cislo(QStringLiteral("rok"), 6, z.rok);
        x.cislo(QStringLiteral("mesic"), 6, z.mes1);
        x.konec(QStringLiteral("obdobi"), 4);
        x.zacni(QStringLiteral("zamestnavatel"), 4);
        x.text(QStringLiteral("nazev"), 6, zam.nazev);
        x.text(QStringLiteral("identifikacniCislo"), 6, zam.ico);
        x.text(QStringLiteral("cisloJednotky"), 6, QStringLiteral("00"));
        x.text(QStringLiteral("ulice"), 6, zam.ulice);
        x.text(QStringLiteral("cisloPopisne"), 6, zam.cisloPopisne);
        x.text(QStringLiteral("psc"), 6, zam.psc);
        x.text(QStringLiteral("obec"), 6, zam.obec);
        x.text(QStringLiteral("telefon"), 6, zam.telefon);
        x.konec(QStringLiteral("zamestnavatel"), 4);
        x.cislo(QStringLiteral("pocetZamestnancu"), 4, p.pocet);
        x.castka(QStringLiteral("vymerovaciZaklad"), 4, p.zaklad);
        x.castka(QStringLiteral("sumaPojistneho"), 4, p.pojistne);
        // The client file takes the date as year-month-day, while the PDF form in PoleFormulare
        // has day.month.year.
        x.text(QStringLiteral("datumVyplneni"), 4, dnes.toString(QStringLiteral("yyyy-MM-dd")));
        x.konec(QStringLiteral("ppz"), 2);
    }
    x.konec(QStringLiteral("alisdrzp"), 0);
    return x;
}

QString ZpravaKlienta(const Zadani& z, const QString& textPojistovny)
{
    // The insurer's text is used only when a code was chosen; for all insurers it is ignored.
    // Lines of the message are separated by a carriage return.
    QString m = z.pojistovna.isEmpty() ? Tzdr("Výstup AlisPVS bude proveden pro všechny pojišťovny")
                                       : Tzdr("Výstup AlisPVS bude proveden jen pro: ") + QLatin1Char('\r') + z.pojistovna +
                                             QStringLiteral(" - ") + textPojistovny;
    if (z.opravny) m += QLatin1Char('\r') + Tzdr("Opravný přehled !");
    return m;
}

QString ZpravaUlozeni(const QString& soubor, const QStringList& mimoKodovouStranku)
{
    QString m = Tzdr("Byl zapsán soubor ") + QDir::toNativeSeparators(soubor) + QLatin1Char('\r') +
                Tzdr("Přehledy o platbě pojistného předejte zdravotním pojišťovnám");
    // The list of characters brings its own leading line break, so the message ends cleanly when
    // there are none.
    if (!mimoKodovouStranku.isEmpty())
        m += Tzdr("\rZnaky, které kódování windows-1250 nemá, jsou zapsány jako odkazy:\r") +
             mimoKodovouStranku.join(QLatin1Char('\r'));
    return m;
}

QString ZpravaChybiFormular(const QString& formular, const QString& slozka, const QString& data)
{
    // All three texts are filled in by one arg call, so a percent sign with a digit in a folder or
    // file name is not taken for another placeholder.
    return Tzdr("Formulář pojišťovny %1 není ve složce formulářů %2 !\r"
                "Data přehledu jsou zapsána v souboru %3.\r"
                "Vložte do složky formulář pojišťovny a výstup opakujte.")
        .arg(formular, QDir::toNativeSeparators(slozka), QDir::toNativeSeparators(data));
}

}   // namespace TiskZdravotni
