// The file of the unified monthly employer report: the filing's header, the
// month's tax summary, the premium overview (its amounts those of the
// separate overview of the month) and one form of an ordinary employee per
// relationship. Every value is checked before a line is written; nothing is
// written while one does not fit.
#include <QUuid>
#include <map>
#include "payroll/podani/jmhz.h"
#include "payroll/podani/udajefirmy.h"
#include "payroll/vypocet/zaokrouhleni.h"

namespace jmhz {

namespace {

// For Czech messages, whose literals are UTF-8; reading them as Latin-1 would garble the accented
// letters.
QString Td(const char* t) { return QString::fromUtf8(t); }
// For element names, attribute names and fixed values, which are plain ASCII. Text with accents
// has to go through Td.
QString Lj(const char* t) { return QLatin1String(t); }

// The namespace the report's identifiers are made in: the same report of the
// same moment gets the same identifiers, any other report other ones.
QUuid nsIdentifikatoru() { return QUuid(QStringLiteral("{5b0f8f5e-3c1d-4a7e-9a51-2f6c1e0d4a90}")); }

// The forms of employees one package of the report may carry.
const int formularuVBaliku = 1500;

// The statutory weekly working time of a full-time employee and its day (hours).
const int tydenniDoba = 40;
// Multiplied by the month's fund of days it gives the statutory hours, while the weekly figure
// above is written out as it stands. The two describe the same full-time week, 5 days of 8 hours,
// and have to change together.
const int hodinDenne = 8;

// An invalid date would give an empty string, so the dates must have been checked before; Nacti
// does that for the birth and start dates.
QString datumX(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }
QString pravda(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }
// Cuts a negative difference to nought, as when reliefs exceed the advance: 1500 - 2570 = -1070
// becomes 0.
Currency maxNula(Currency c) { return c < Currency() ? Currency() : c; }

// The first value of the report that does not fit, named by where it came from.
class Hodnoty {
public:
    // whole crowns, not negative, up to `cislic` digits
    QString koruny(const QString& pole, Currency c, int cislic = 12)
    {
        // Rounding comes first, so the sign and the length are judged on the value that would be
        // printed, while the messages quote the amount as it was stored. The text is returned even
        // after a refusal: the caller carries on and must look at chyba() before using it.
        const Currency k = mzdy::Zaokrouhli(c, 0);
        if (k < Currency()) odmitni(Td("%1 je záporná částka (%2), hlášení ji nepřijímá").arg(pole, podani::Castka(c)));
        else if (podani::Castka(k).size() > cislic) odmitni(Td("%1 (%2) má víc než %3 číslic").arg(pole, podani::Castka(c)).arg(cislic));
        return podani::Castka(k);
    }
    // a number of `desetinnych` places and up to `cislic` digits in all
    QString cislo(const QString& pole, Currency c, int cislic, int desetinnych)
    {
        // The sign is tested on the unrounded number here, unlike in koruny. The decimal point
        // does not count towards the limit: "123.456" is six digits.
        const QString t = podani::Castka(mzdy::Zaokrouhli(c, desetinnych));
        if (c < Currency()) odmitni(Td("%1 je záporné číslo (%2)").arg(pole, t));
        else if (QString(t).remove(QLatin1Char('.')).size() > cislic) odmitni(Td("%1 (%2) má víc než %3 číslic").arg(pole, t).arg(cislic));
        return t;
    }
    // Takes the answer of a ProcNeni… check as it comes, where an empty string means the value
    // fits.
    void proc(const QString& p)
    {
        if (!p.isEmpty()) odmitni(p);
    }
    // Only the first refusal is kept. Later ones are dropped, so the order of the checks decides
    // which problem the user reads.
    void odmitni(const QString& p)
    {
        if (chyba_.isEmpty()) chyba_ = p;
    }
    const QString& chyba() const { return chyba_; }

private:
    // Empty for as long as nothing has been refused; Dokument takes that as leave to write.
    QString chyba_;
};

// One relationship's form as its values go into the file.
struct Formular {
    // Borrowed from the vector in Mesic, not owned. That vector must outlive the form and must not
    // be changed meanwhile.
    const Pomer* p = nullptr;
    // Left at true by formular(); Dokument sets the real value, since only there are the other
    // relationships of the person known.
    bool primarni = true;                      // the first relationship of the person carries his month's sums
    // Both ends are inclusive, so the number of days is the difference plus one.
    QDate od, po;                              // the days of the month in the relationship
    // Kept as finished text, so the writing functions neither round nor check again.
    QString hruba, cista, zakladSoc, pojSoc, pojSocFirma, pojZdr, pojZdrFirma;
    QString zakladDane, zaloha, poSleve, bonus, srazkova;
    QString hodin, stanoveny, sjednany, prumer;
    // Chooses which of the two tax blocks souhrnZamestnance writes, and whether Dokument counts
    // the relationship in the summary of advances.
    bool srazkovaDan = false;
};

// Turns one relationship into printable values, reporting to `h` whatever does not fit. It does
// not stop at a refusal and still returns a complete form, so the result may be used only after
// h.chyba() has been found empty.
Formular formular(const Pomer& p, int obdobi, Hodnoty& h)
{
    Formular f;
    f.p = &p;
    const QDate prvni(obdobi / 100, obdobi % 100, 1);
    // Going to the next month and back one day gives the right last day for any length of month,
    // leap Februaries included.
    const QDate posledni = prvni.addMonths(1).addDays(-1);
    // The relationship is cut to the month: a start on 10 April and an end on 20 April stay as
    // they are, while a start in an earlier year becomes 1 April. A missing end date means the
    // relationship runs to the month's last day.
    f.od = std::max(prvni, p.nastup);
    f.po = p.ukonceni.isValid() ? std::min(posledni, p.ukonceni) : posledni;
    // An end before the month or a start after it leaves the range reversed. Without this refusal
    // the day counts written later would be nought or negative.
    if (f.po < f.od) h.odmitni(Td("%1 v období nebyl v pracovním poměru (nástup %2, ukončení %3)")
                                   .arg(p.popis(), p.nastup.toString(QStringLiteral("d.M.yyyy")), p.ukonceni.toString(QStringLiteral("d.M.yyyy"))));
    // Each message carries the employee's description, as the same field is checked for every
    // relationship of the month.
    const QString k = p.popis();
    h.proc(pvpoj::ProcNeniJmeno(Td("Příjmení (%1)").arg(k), p.prijmeni, 1, 100));
    h.proc(pvpoj::ProcNeniJmeno(Td("Jméno (%1)").arg(k), p.jmeno, 1, 100));
    f.hruba = h.koruny(Td("Hrubá mzda (%1)").arg(k), p.hruba, 8);
    f.cista = h.koruny(Td("Čistá mzda (%1)").arg(k), p.cista, 8);
    f.zakladSoc = h.koruny(Td("Vyměřovací základ (%1)").arg(k), p.zakladSoc, 10);
    f.pojSoc = h.koruny(Td("Sociální pojištění zaměstnance (%1)").arg(k), p.pojSoc);
    f.pojSocFirma = h.koruny(Td("Sociální pojištění zaměstnavatele (%1)").arg(k), p.pojSocFirma);
    f.pojZdr = h.koruny(Td("Zdravotní pojištění zaměstnance (%1)").arg(k), p.pojZdr);
    f.pojZdrFirma = h.koruny(Td("Zdravotní pojištění zaměstnavatele (%1)").arg(k), p.pojZdrFirma);
    f.zakladDane = h.koruny(Td("Základ daně (%1)").arg(k), p.zakladDane, 14);
    // The withholding block is chosen only when tax was withheld and there is no advance; with any
    // advance the relationship is reported under advances.
    f.srazkovaDan = p.srazkovaDan > Currency() && p.zaloha.isZero();
    f.srazkova = h.koruny(Td("Srážková daň (%1)").arg(k), p.srazkovaDan, 14);
    f.zaloha = h.koruny(Td("Záloha na daň (%1)").arg(k), p.zaloha, 14);
    // the child benefit lowers the advance down to nought; what it exceeds by is the bonus
    f.poSleve = h.koruny(Td("Záloha po slevách (%1)").arg(k), maxNula(p.zaloha - p.slevaDane), 14);
    f.bonus = h.koruny(Td("Daňový bonus (%1)").arg(k), p.bonus, 14);
    f.hodin = h.cislo(Td("Odpracované hodiny (%1)").arg(k), p.odpracHodin, 8, 3);
    // an agreement has no working time of its own
    const bool dohoda = p.druhPomeru >= 600 && p.druhPomeru <= 799;
    // For 22 fund days the statutory fund is 22 * 8 = 176 hours. An agreement gets zero in both
    // funds, so the elements are still written, with a nought.
    f.stanoveny = h.cislo(Td("Stanovený fond (%1)").arg(k), dohoda ? Currency() : p.fondDnu * Currency::fromInt(hodinDenne), 7, 3);
    f.sjednany = h.cislo(Td("Sjednaný fond (%1)").arg(k), dohoda ? Currency() : p.fondDnu * p.uvazek, 7, 3);
    f.prumer = h.cislo(Td("Průměrný hodinový výdělek (%1)").arg(k), p.prumerHod, 11, 3);
    return f;
}

// A version 5 identifier is computed from its inputs, not drawn at random: the same namespace and
// text give the same result each time. It is written without braces.
QString id(const QUuid& ns, const QString& co) { return QUuid::createUuidV5(ns, co).toString(QUuid::WithoutBraces); }

// Writes the filing's header. The whole month goes as package 1 of 1, which holds only because
// Dokument refuses a month with more relationships than one package may carry.
void hlavicka(podani::XmlZapisovac& x, const Mesic& m, const Firma& f, const QString& vs, const QString& idPodani)
{
    // Ten relationships give 12. With a single package, the count in the package and the total
    // count are the same number.
    const int formularu = int(m.pomery.size()) + 2;   // the summary and the overview count
    x.zacni(Lj("hlavicka"), 2);
    x.text(Lj("idPodani"), 4, idPodani);
    x.text(Lj("typPodani"), 4, Lj("R"));
    x.text(Lj("variabilniSymbol"), 4, vs);
    x.cislo(Lj("mesic"), 4, m.obdobi % 100);
    x.cislo(Lj("rok"), 4, m.obdobi / 100);
    // Whole seconds only, while the filing's identifier is made from the same moment including its
    // milliseconds.
    x.text(Lj("datumVyplneni"), 4, f.vyplneno.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
    x.cislo(Lj("balikPoradi"), 4, 1);
    x.cislo(Lj("balikyPocet"), 4, 1);
    x.cislo(Lj("formularePocetVBaliku"), 4, formularu);
    x.cislo(Lj("formularePocetCelkem"), 4, formularu);
    x.konec(Lj("hlavicka"), 2);
}

// Both amounts arrive as text that Dokument has already totalled over the month's relationships.
void souhrn(podani::XmlZapisovac& x, const QString& poSleve, const QString& bonus)
{
    x.zacni(Lj("so:souhrn"), 2);
    x.zacni(Lj("so:danUdajeMesic"), 4);
    x.text(Lj("so:danZalohaPoSleve"), 6, poSleve);
    x.text(Lj("so:danBonus"), 6, bonus);
    x.konec(Lj("so:danUdajeMesic"), 4);
    x.konec(Lj("so:souhrn"), 2);
}

void prehled(podani::XmlZapisovac& x, const Mesic& m)
{
    // The amounts come from the premium module's own conversion to crowns, not from adding up the
    // forms, so they follow its rounding.
    const pvpoj::CastkyPrehledu c = pvpoj::CastkyVKorunach(m.soucty, m.odvody);
    x.zacni(Lj("pvpoj:PVPOJ"), 2);
    x.zacni(Lj("pvpoj:pojistne"), 4);
    x.castka(Lj("pvpoj:zakladZamestnavateleA"), 6, c.zakladA);
    x.castka(Lj("pvpoj:pojistneZamestnavateleA"), 6, c.pojistneA);
    // The second rate group is written as a pair or not at all, depending on whether it has a
    // base.
    if (c.zakladB > Currency()) {
        x.castka(Lj("pvpoj:zakladZamestnavateleB"), 6, c.zakladB);
        x.castka(Lj("pvpoj:pojistneZamestnavateleB"), 6, c.pojistneB);
    }
    x.castka(Lj("pvpoj:pojistneZamestnavateleCelkem"), 6, c.zamestnavatel);
    x.castka(Lj("pvpoj:pojistneZamestnance"), 6, c.zamestnanci);
    x.castka(Lj("pvpoj:pojistneCelkem"), 6, c.celkem);
    x.konec(Lj("pvpoj:pojistne"), 4);
    // The relief block, with its head count, appears only when the conversion says that a relief
    // applies.
    if (c.sleva) {
        x.zacni(Lj("pvpoj:slevaZamestnavatele"), 4);
        x.cislo(Lj("pvpoj:pocetZamestnancu"), 6, m.soucty.ZPS_SlevaSPPocZam);
        x.castka(Lj("pvpoj:uhrnVymerovacichZakladu"), 6, c.zakladSlevy);
        x.castka(Lj("pvpoj:pojistneSleva"), 6, c.pojistneSleva);
        x.konec(Lj("pvpoj:slevaZamestnavatele"), 4);
    }
    x.castka(Lj("pvpoj:pojistneUhrada"), 4, c.uhrada);
    x.konec(Lj("pvpoj:PVPOJ"), 2);
}

// Writes the person's block of the form: income, tax, net wage and health insurance. It is called
// for the primary relationship alone and takes its figures from that relationship's form.
void souhrnZamestnance(podani::XmlZapisovac& x, const Formular& f)
{
    // The column of the block's outer element; nested elements are indented by steps of two from
    // it.
    const int o = 8;
    x.zacni(Lj("form:souhrnDataZec"), o);
    x.zacni(Lj("form:prijmy"), o + 2);
    x.text(Lj("form:zuctovanoCelkem"), o + 4, f.hruba);
    x.konec(Lj("form:prijmy"), o + 2);
    // Exactly one of the two tax blocks is written. The tax base appears in either, but the
    // withheld tax only in the first, and the advance and bonus only in the second.
    if (f.srazkovaDan) {
        x.zacni(Lj("form:zvlastniSazbaDane"), o + 2);
        x.text(Lj("form:zakladDane"), o + 4, f.zakladDane);
        x.text(Lj("form:srazenaDan"), o + 4, f.srazkova);
        x.konec(Lj("form:zvlastniSazbaDane"), o + 2);
    } else {
        x.zacni(Lj("form:zalohaNaDan"), o + 2);
        x.text(Lj("form:zakladDane"), o + 4, f.zakladDane);
        x.text(Lj("form:vypoctenaZaloha"), o + 4, f.zaloha);
        x.text(Lj("form:danZalohaPoSleve"), o + 4, f.poSleve);
        // The condition looks at the stored amount, not at the text; a month without a bonus
        // leaves the element out rather than writing a nought.
        if (f.p->bonus > Currency()) x.text(Lj("form:danBonus"), o + 4, f.bonus);
        x.konec(Lj("form:zalohaNaDan"), o + 2);
    }
    x.text(Lj("form:prohlaseniPoplatnika"), o + 2, pravda(f.p->prohlaseni));
    x.zacni(Lj("form:mzdaCista"), o + 2);
    x.text(Lj("form:mzdaCista"), o + 4, f.cista);
    x.text(Lj("form:srazkyZeMzdyEvidovany"), o + 4, pravda(f.p->exekuce));
    x.konec(Lj("form:mzdaCista"), o + 2);
    x.zacni(Lj("form:zdravPojZamestnavatel"), o + 2);
    x.text(Lj("form:zdravotniPojisteni"), o + 4, f.pojZdrFirma);
    x.konec(Lj("form:zdravPojZamestnavatel"), o + 2);
    x.zacni(Lj("form:zdravPojZamestnanec"), o + 2);
    x.text(Lj("form:zdravotniPojisteni"), o + 4, f.pojZdr);
    x.konec(Lj("form:zdravPojZamestnanec"), o + 2);
    x.konec(Lj("form:souhrnDataZec"), o);
}

// Writes the insurance block in one of two shapes. An insured relationship states its base, its
// days and both sides' social premium; an uninsured one states its income and nought days, and
// ends there.
void pojisteni(podani::XmlZapisovac& x, const Formular& f)
{
    const int o = 8;
    // Counts both end days: 10 to 20 April is 10 + 1 = 11 days, and a full April is 30.
    const qint64 dnu = f.od.daysTo(f.po) + 1;
    x.zacni(Lj("form:pojisteni"), o);
    x.zacni(Lj("form:trvani"), o + 2);
    x.text(Lj("form:pojisteniOd"), o + 4, datumX(f.od));
    x.text(Lj("form:pojisteniDo"), o + 4, datumX(f.po));
    x.konec(Lj("form:trvani"), o + 2);
    // an uninsured agreement states its income and no days of pension insurance
    const bool nepojisteny = f.p->nepojisteny();
    x.zacni(Lj("form:vymerovaciZaklad"), o + 2);
    if (nepojisteny) x.text(Lj("form:prijemNepojistenaCinnost"), o + 4, f.hruba);
    else x.text(Lj("form:castkaOdvodPojistneho"), o + 4, f.zakladSoc);
    x.konec(Lj("form:vymerovaciZaklad"), o + 2);
    x.zacni(Lj("form:eldpSeznam"), o + 2);
    x.zacni(Lj("form:eldp"), o + 4);
    x.cislo(Lj("form:pocetDnu"), o + 6, nepojisteny ? 0 : dnu);
    if (!nepojisteny) x.text(Lj("form:vymerovaciZaklad"), o + 6, f.zakladSoc);
    x.konec(Lj("form:eldp"), o + 4);
    x.konec(Lj("form:eldpSeznam"), o + 2);
    // The early return closes the outer element itself. Whatever is added to this function must
    // keep both ways out closing form:pojisteni, or the file's elements would no longer nest.
    if (nepojisteny) return x.konec(Lj("form:pojisteni"), o);
    x.zacni(Lj("form:pojisteniZamestnanec"), o + 2);
    x.text(Lj("form:socialniPojisteni"), o + 4, f.pojSoc);
    x.konec(Lj("form:pojisteniZamestnanec"), o + 2);
    x.zacni(Lj("form:pojisteniZamestnavatel"), o + 2);
    x.text(Lj("form:socialniPojisteni"), o + 4, f.pojSocFirma);
    x.konec(Lj("form:pojisteniZamestnavatel"), o + 2);
    x.konec(Lj("form:pojisteni"), o);
}

// The place of work is the employer's own municipality for every form, since the relationship
// carries no place of its own.
void pozice(podani::XmlZapisovac& x, const Formular& f, const Firma& firma)
{
    const int o = 8;
    x.zacni(Lj("form:vykonavanaPozice"), o);
    x.zacni(Lj("form:mistoVykonuPrace"), o + 2);
    x.text(Lj("form:obec"), o + 4, firma.z.obec.trimmed());
    // Trimmed just as ProcNeniKodObce trims before matching, so the six digits that were checked
    // are the ones written.
    x.text(Lj("form:kodObce"), o + 4, firma.kodObce.trimmed());
    x.text(Lj("form:kodStatu"), o + 4, Lj("CZ"));
    x.konec(Lj("form:mistoVykonuPrace"), o + 2);
    x.text(Lj("form:uplatnujiPrispevekApz"), o + 2, pravda(false));
    x.text(Lj("form:funkcniPozitky"), o + 2, pravda(false));
    x.text(Lj("form:docasnePrideleniEvidovano"), o + 2, pravda(false));
    x.zacni(Lj("form:fondPracovniDoby"), o + 2);
    x.text(Lj("form:stanovenyFond"), o + 4, f.stanoveny);
    x.text(Lj("form:sjednanyFond"), o + 4, f.sjednany);
    x.cislo(Lj("form:stanovenaTydenniDoba"), o + 4, tydenniDoba);
    x.konec(Lj("form:fondPracovniDoby"), o + 2);
    x.konec(Lj("form:vykonavanaPozice"), o);
}

// Writes one relationship's whole form in a fixed order: its header, the identification, the
// person's sums if primary, then insurance, position, course of employment, income and wage.
void formularOsoby(podani::XmlZapisovac& x, const Formular& f, const Firma& firma, const QString& idPodani)
{
    const Pomer& p = *f.p;
    x.zacni(Lj("formularOsoby"), 4);
    x.zacni(Lj("hlavicka"), 6);
    // The filing's identifier serves as the namespace and the personal number as the name, so a
    // form's identifier is stable within one filing and differs between filings.
    x.text(Lj("idFormulare"), 8, id(QUuid::fromString(idPodani), QString::number(p.cpracov)));
    x.text(Lj("typFormulare"), 8, Lj("R"));
    x.text(Lj("primarniPpv"), 8, pravda(f.primarni));
    x.konec(Lj("hlavicka"), 6);
    x.zacni(Lj("form:bezPriznaku"), 6);
    x.zacni(Lj("form:identifikace"), 8);
    x.text(Lj("form:prijmeni"), 10, p.prijmeni);
    x.text(Lj("form:jmeno"), 10, p.jmeno);
    x.text(Lj("form:datumNarozeni"), 10, datumX(p.datumNarozeni));
    x.text(Lj("form:datumNastupu"), 10, datumX(p.nastup));
    x.text(Lj("form:druhCinnosti"), 10, p.druhCinnosti);
    x.konec(Lj("form:identifikace"), 8);
    // A second relationship of the same person gets every other block but not this one, so the
    // block appears once per person.
    if (f.primarni) souhrnZamestnance(x, f);
    pojisteni(x, f);
    pozice(x, f, firma);
    x.zacni(Lj("form:prubehZamestnani"), 8);
    x.zacni(Lj("form:odpracovaneDny"), 10);
    // The same inclusive day count as for insurance, but kept for uninsured agreements too, which
    // report nought insured days.
    x.cislo(Lj("form:dnyEvidencniStav"), 12, f.od.daysTo(f.po) + 1);
    x.konec(Lj("form:odpracovaneDny"), 10);
    x.zacni(Lj("form:odpracovaneHodiny"), 10);
    x.text(Lj("form:pocet"), 12, f.hodin);
    x.konec(Lj("form:odpracovaneHodiny"), 10);
    x.konec(Lj("form:prubehZamestnani"), 8);
    x.zacni(Lj("form:prijem"), 8);
    x.zacni(Lj("form:dan"), 10);
    x.text(Lj("form:zakladDane"), 12, f.zakladDane);
    x.konec(Lj("form:dan"), 10);
    x.konec(Lj("form:prijem"), 8);
    x.zacni(Lj("form:mzda"), 8);
    x.text(Lj("form:mzdaZuctovana"), 10, f.hruba);
    x.zacni(Lj("form:vydelek"), 10);
    x.text(Lj("form:vydelekPrumernyHod"), 12, f.prumer);
    x.konec(Lj("form:vydelek"), 10);
    x.konec(Lj("form:mzda"), 8);
    x.konec(Lj("form:bezPriznaku"), 6);
    x.konec(Lj("formularOsoby"), 4);
}

}   // namespace

// Works in two phases: the layout, the firm and every relationship are checked first, and the
// writer is created only afterwards. A refusal therefore never leaves half a document behind.
// `chyba` may be null.
std::optional<podani::XmlZapisovac> Dokument(const Mesic& m, const Firma& f, QString* chyba)
{
    const auto odmitni = [chyba](const QString& proc) {
        if (chyba) *chyba = Td("Jednotné měsíční hlášení nebylo zapsáno: %1 !").arg(proc);
        return std::nullopt;
    };
    // The layout supplies the root namespace and the version written below. Its absence has two
    // explanations, told apart by the month: before the first unified month, or a later month for
    // which no layout is known.
    const auto r = podani::RozvrzeniProObdobi(Lj("JMHZ"), m.obdobi);
    if (!r) {
        if (chyba) *chyba = PlatiProObdobi(m.obdobi) ? podani::ZpravaNeznameRozvrzeni(Lj("JMHZ"), m.obdobi) : ZpravaPredPlatnosti(m.obdobi);
        return std::nullopt;
    }
    // what the report requires of the firm is asked for by name, never written empty
    const QString vs = f.z.vs.trimmed();
    const QString popisVS = podani::NazevUdaje(podani::UdajFirmy::Symbol);
    // Absence is tested before form, so that an empty setting is asked for by name instead of
    // being reported as a malformed symbol.
    if (vs.isEmpty()) return odmitni(Td("v nastavení chybí variabilní symbol zaměstnavatele %1").arg(popisVS));
    if (const QString p = pvpoj::ProcNeniSymbol(vs); !p.isEmpty()) return odmitni(Td("variabilní symbol „%1“ %2 %3").arg(vs, popisVS, p));
    if (f.kodObce.trimmed().isEmpty()) return odmitni(Td("v nastavení chybí %1").arg(NazevKoduObce()));
    if (const QString p = ProcNeniKodObce(f.kodObce); !p.isEmpty())
        return odmitni(Td("%1 „%2“ %3").arg(NazevKoduObce(), f.kodObce.trimmed(), p));
    // From here on problems are collected instead of returned at once; the collector is read once,
    // after the loop over the relationships.
    Hodnoty h;
    h.proc(pvpoj::ProcNeniText(Td("„Adresa - město“ (Nastavení parametrů mezd)"), f.z.obec.trimmed(), 1, 255));
    if (!f.vyplneno.isValid()) h.odmitni(Td("chybí datum vyplnění"));
    // one package holds the summary, the overview and up to 1 500 forms; more
    // are split into packages, which this report does not do
    if (m.pomery.size() > std::size_t(formularuVBaliku))
        h.odmitni(Td("v období je %1 pracovních poměrů, jeden balík hlášení jich nese nejvýše %2 a dělení do balíků "
                     "program nepodporuje").arg(m.pomery.size()).arg(formularuVBaliku));

    // one person's first relationship carries his month's sums
    std::vector<Formular> formulare;
    // Keyed by birth number, which is why Nacti insists on one for everybody: empty keys would
    // merge different people into one.
    std::map<QString, int> osoby;
    Currency poSleve, bonus;
    for (const Pomer& p : m.pomery) {
        Formular fo = formular(p, m.obdobi, h);
        // emplace succeeds only for a key not yet present, so the first relationship in reading
        // order becomes the primary and later ones of the same person do not.
        fo.primarni = osoby.emplace(p.rodneCislo, p.cpracov).second;
        formulare.push_back(fo);
        // Relationships taxed by withholding stay out of both totals, which concern advances and
        // bonuses.
        if (fo.srazkovaDan) continue;
        // Rounded for each relationship before adding, by the same rule as in formular(), so the
        // total is a sum of whole-crown amounts and not the rounding of an exact sum.
        poSleve += mzdy::Zaokrouhli(maxNula(p.zaloha - p.slevaDane), 0);
        bonus += mzdy::Zaokrouhli(p.bonus, 0);
    }
    // The last way out with an error; past this line all texts in the forms have been checked.
    if (!h.chyba().isEmpty()) return odmitni(h.chyba());

    // Made from the company number, the variable symbol, the month and the moment of filling in.
    // Repeating the call with the same data gives the same identifier, while a moment one
    // millisecond later gives a new one.
    const QString idPodani = id(nsIdentifikatoru(), QStringLiteral("%1|%2|%3|%4").arg(f.z.ico.trimmed(), vs).arg(m.obdobi)
                                                     .arg(f.vyplneno.toString(Qt::ISODateWithMs)));
    podani::XmlZapisovac x(*r);
    // The prefixes so, pvpoj and form are declared here once for the whole document; the writing
    // functions rely on them for every prefixed element.
    x.zacni(Lj("jmhz"), 0, {{Lj("xmlns"), r->jmennyProstor}, {Lj("xmlns:so"), Lj("http://schemas.cssz.cz/JMHZ/souhrn/1.0")},
                          {Lj("xmlns:pvpoj"), Lj("http://schemas.cssz.cz/JMHZ/PVPOJ/1.0")},
                          {Lj("xmlns:form"), Lj("http://schemas.cssz.cz/JMHZ/form/1.0")}, {Lj("verze"), r->verze}});
    x.prazdny(Lj("VENDOR"), 2, {{Lj("productName"), f.z.produkt}, {Lj("productVersion"), f.z.verzeProduktu}});
    podani::Atributy sender;
    // The notification address is optional: without it the attribute is left out, not written
    // empty.
    if (!f.z.email.trimmed().isEmpty()) sender.push_back({Lj("EmailNotifikace"), f.z.email.trimmed()});
    sender.push_back({Lj("ISDSreport"), Lj("XML+HTML")});
    x.prazdny(Lj("SENDER"), 2, sender);
    hlavicka(x, m, f, vs, idPodani);
    souhrn(x, podani::Castka(poSleve), podani::Castka(bonus));
    prehled(x, m);
    x.zacni(Lj("formulareOsob"), 2);
    // The forms follow the order in which the relationships were read, so a person's primary form
    // comes before his other ones.
    for (const Formular& fo : formulare) formularOsoby(x, fo, f, idPodani);
    x.konec(Lj("formulareOsob"), 2);
    x.konec(Lj("jmhz"), 0);
    return x;
}

}   // namespace jmhz
