/*
 * Turns a computed certificate into the name and value pairs of the PDF form and picks the form's
 * file by tax year. Pole splits by variant: the withholding form returns early with a short set of
 * fields, the advance form goes on to the children, invalidity and study, and both finish in
 * spolecnaPole. Xfdf joins the pairs from Pole with the file name from Formular. Differences
 * between years are spread over dicDoPoli, poleDeti, Pole and Formular, so a new edition may touch
 * all of them. The results depend on the arguments alone.
 */
#include <QDate>
#include <QRegularExpression>
#include "payroll/podani/zapisovac.h"
#include "payroll/potvrzenizp.h"

namespace PotvrzeniZP {

namespace {

QString Tzf(const char* t) { return QString::fromUtf8(t); }

QString datumZp(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }
QString denMesic(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM")) : QString(); }
// Expects the number without a slash: 1234567890 becomes 123456/7890.
QString rodneCisloZp(const QString& rc) { return rc.left(6) + QLatin1Char('/') + rc.mid(6, 4); }

// The first and the last month of a list of months: "1÷12".
QString rozsahMesicu(const QString& seznam)
{
    // Splits at blanks and commas, the separators seznamMesicu is called with. Gaps are not shown:
    // "1 2 5" becomes 1÷5, and a single "3" becomes 3÷3.
    const QStringList m = seznam.split(QRegularExpression(QStringLiteral("[ ,]+")), Qt::SkipEmptyParts);
    return m.isEmpty() ? QString() : m.front() + QChar(0xF7) + m.back();
}

// The firm's tax number into the form's boxes: the blanks between the
// characters the form's comb needs (after the 6th two on the withholding form).
QString dicDoPoli(const QString& dic, bool srazkova, int rok)
{
    // Twelve positions are always walked. Past the end of a shorter number mid gives nothing, but
    // the blanks are still added; no blanks follow the twelfth.
    QString s;
    for (int i = 1; i <= 12; ++i) {
        s += dic.mid(i - 1, 1);
        if (i == 12) break;
        // Three blanks are the rule, the positions below the exceptions: "CZ1" gets two after C
        // and three after Z.
        int mezer = 3;
        if (i == 1) mezer = 2;
        else if (i == 5 || i == 8) mezer = 4;
        else if (i == 6 && srazkova) mezer = rok == 2014 ? 3 : 2;
        s += QString(mezer, QLatin1Char(' '));
    }
    return s;
}

QString obdobiVRoce(const Zamestnanec& z, const Potvrzeni& p)
{
    // The employment is cut to the tax year: a start on 1 March 2023 without an end gives
    // 01.03.2023-31.12.2023.
    const QDate od = z.datNast.isValid() && z.datNast >= p.datum1 ? z.datNast : p.datum1;
    const QDate doDne = z.datUkon.isValid() && z.datUkon <= p.datum2 ? z.datUkon : p.datum2;
    return datumZp(od) + QLatin1Char('-') + datumZp(doDne);
}

void spolecnaPole(PredaniPodani::PoleFormulare& pole, const Firma& f, const QDate& dnes, bool srazkova, int rok)
{
    auto add = [&](const char* n, const QString& v) { pole.emplace_back(QLatin1String(n), v); };
    add("DIC", dicDoPoli(f.dic, srazkova, rok));
    // Only the withholding branch of Pole asks for this mark.
    if (srazkova) add("RezidentCR", QStringLiteral("X"));
    add("Datum", datumZp(dnes));
    add("Firma", f.nazev);
    add("Ulice", f.ulice);
    add("PSCFirma", f.psc);
    add("Mesto", f.misto);
    // Passed with an empty value, not left out of the data.
    add("NahrazujeDne", QString());
    add("Telefon", f.telefon);
    add("Vyhotovil", f.vyhotovil);
}

void poleDeti(PredaniPodani::PoleFormulare& pole, const Potvrzeni& p)
{
    // the form holds four children
    for (size_t i = 0; i < p.deti.size() && i < 4; ++i) {
        const Dite& d = p.deti[i];
        // The child's letter follows R16, the item's letter comes after it: the first child has
        // R16aa for the name and R16ab for the birth number, the second R16ba and R16bb.
        const QString z = QStringLiteral("R16") + QChar(u'a' + int(i));
        if (p.rok == 2014) {
            // the form of 2014: the first order's period and the child in one field
            if (d.od[0].isValid()) pole.emplace_back(z + QLatin1Char('a'), datumZp(d.od[0]) + QLatin1Char('-') + datumZp(d.doDne[0]));
            pole.emplace_back(z + QLatin1Char('b'), d.jmeno + QStringLiteral(" - ") + d.rc);
            continue;
        }
        pole.emplace_back(z + QLatin1Char('a'), d.jmeno);
        pole.emplace_back(z + QLatin1Char('b'), rodneCisloZp(d.rc));
        // The slots filled by detiRoku become the letters c, d and e. A period that was not
        // claimed adds no field.
        for (int k = 0; k < 3; ++k)
            if (d.od[k].isValid()) pole.emplace_back(z + QChar(u'c' + k), denMesic(d.od[k]) + QLatin1Char('-') + denMesic(d.doDne[k]));
        // Field f is written from the tax year 2016 on.
        if (d.ztpOd.isValid() && p.rok > 2015)
            pole.emplace_back(z + QLatin1Char('f'), denMesic(d.ztpOd) + QLatin1Char('-') + denMesic(d.ztpDo));
    }
}

}   // namespace

QString Formular(int rok, int varianta)
{
    // the ministry's edition of the form for the tax year
    if (varianta == Srazkova) {
        // Edition 10 serves 2023 and the years before 2014. 2014 gives 1, 2022 gives 9, 2024 gives
        // 11.
        int vydani = 10;
        if (rok >= 2014 && rok <= 2022) vydani = rok - 2013;
        else if (rok >= 2024) vydani = 11 + std::min(rok, 2026) - 2024;
        return QStringLiteral("M5460A_%1.pdf").arg(vydani);
    }
    // 2014 and earlier give 22, 2015 gives 23, 2022 gives 30, 2023 gives 31 and 2024 gives 32. In
    // both variants the years after 2026 stay on the edition of 2026, so a newer form needs the
    // limit raised.
    int vydani = 31;
    if (rok <= 2014) vydani = 22;
    else if (rok <= 2022) vydani = 23 + (rok - 2015);
    else if (rok >= 2024) vydani = 32 + std::min(rok, 2026) - 2024;
    return QStringLiteral("M5460_%1.pdf").arg(vydani);
}

PredaniPodani::PoleFormulare Pole(const Potvrzeni& p, const Zamestnanec& z, const Firma& f, const QDate& dnes)
{
    PredaniPodani::PoleFormulare pole;
    auto add = [&](const QString& n, const QString& v) { pole.emplace_back(n, v); };
    // Amounts pass through podani::Castka, so their text form is decided there for every line.
    auto kc = [&](const char* n, Currency c) { add(QLatin1String(n), podani::Castka(c)); };
    // The comma belongs to the title, so an employee without one gets no trailing comma after the
    // name.
    const QString titul = z.titul.isEmpty() ? QString() : QStringLiteral(", ") + z.titul;
    if (p.varianta == Srazkova) {
        add(QStringLiteral("Obdobi1"), p.prubeh4);
        add(QStringLiteral("Prijmeni"), z.prijmeni + titul);
        add(QStringLiteral("Jmeno"), z.jmeno);
        add(QStringLiteral("RC"), rodneCisloZp(z.rodCis));
        add(QStringLiteral("Adresa1"), z.ulice + QLatin1Char(' ') + z.cp);
        add(QStringLiteral("Adresa2"), z.psc.left(5) + QStringLiteral(",  ") + z.mesto);
        kc("R1", p.r1);
        kc("R2", p.r2);
        // from 2018 the form has the insurance before the tax
        kc("R3", p.rok < 2018 ? p.r3 : p.r4);
        // The tax r3 moves from field R3 to R4, its old place taken by r4. Before 2018 no R4 is
        // written.
        if (p.rok >= 2018) kc("R4", p.r3);
        spolecnaPole(pole, f, dnes, true, p.rok);
        return pole;
    }
    // The range comes from the months with income in the course of the year, not from the months
    // chosen for the certificate, and fills both period fields.
    const QString obdobi = rozsahMesicu(p.prubeh1);
    add(QStringLiteral("Obdobi1"), obdobi);
    add(QStringLiteral("Jmeno"), z.prijmeni + QLatin1Char(' ') + z.jmeno + (p.rok == 2014 ? QString() : titul));
    add(QStringLiteral("RC"), rodneCisloZp(z.rodCis));
    add(QStringLiteral("Adresa"), z.ulice + QLatin1Char(' ') + z.cp + QStringLiteral(",  ") + z.mesto);
    add(QStringLiteral("PSC"), z.psc);
    add(QStringLiteral("Rok"), QString::number(p.rok));
    add(QStringLiteral("Obdobi2"), obdobi);
    kc("R1", p.r1);
    kc("R2", p.r2);
    add(QStringLiteral("R3"), p.prubeh1);
    const std::pair<const char*, Currency> radky[] = {{"R4", p.r4},  {"R5", p.r5},   {"R6", p.r6},   {"R7", p.r7},   {"R8", p.r8},
                                                      {"R9", p.r9},  {"R10", p.r10}, {"R11", p.r11}, {"R12", p.r12}, {"R13", p.r13}};
    for (const auto& [n, c] : radky) kc(n, c);
    add(QStringLiteral("R14"), p.prubeh2);
    // the form of 2014 had the course of the year here (none kept), later the life insurance
    if (p.rok == 2014) add(QStringLiteral("R15"), QString());
    else kc("R15", p.r53);
    poleDeti(pole, p);
    // Other values, an empty one included, write neither field.
    if (z.invalidita == QLatin1String("1") || z.invalidita == QLatin1String("2") || z.invalidita == QLatin1String("3")) {
        add(QStringLiteral("R17aa"), obdobiVRoce(z, p));
        // The code is not the degree: 1 prints the first or second degree, 2 the third, 3 the card
        // holder.
        add(QStringLiteral("R17ab"), z.invalidita == QLatin1String("1")   ? Tzf("1.nebo 2.stupně")
                                     : z.invalidita == QLatin1String("2") ? Tzf("3.stupně")
                                                                           : Tzf("Držitel ZTP/P"));
    }
    if (z.studentD == QLatin1String("A")) {
        add(QStringLiteral("R18aa"), obdobiVRoce(z, p));
        add(QStringLiteral("R18ab"), Tzf("Škola:"));
    }
    spolecnaPole(pole, f, dnes, false, p.rok);
    return pole;
}

QByteArray Xfdf(const Potvrzeni& p, const Zamestnanec& z, const Firma& f, const QDate& dnes)
{
    // The false selects windows-1250, so a character outside that code page in a name or address
    // makes the call throw. The field data and the form name must come from the same variant and
    // year.
    return PredaniPodani::Xfdf(Pole(p, z, f, dnes), Formular(p.rok, p.varianta), false,
                               {QStringLiteral("3E27BB80E4CEBE15E9D7FB70CBE4659C"), QStringLiteral("D621A7DEE8473944961E0D2A7084DDA5")});
}

QString JmenoSouboru(const Potvrzeni& p, const QString& pripona)
{
    // one file per employee: a reader still showing one employee's certificate never sees the next one's
    return QStringLiteral("%1_%2_%3.%4").arg(p.varianta == Srazkova ? QStringLiteral("M5460A") : QStringLiteral("M5460"))
        .arg(p.rok)
        .arg(p.cPracov)
        .arg(pripona);
}

}   // namespace PotvrzeniZP
