/*
 * Turns the bytes of a delimited file into invoice lines. RadkySouboruCSV decodes and splits the
 * text, and CtiRadkyCSV takes those lines, maps the headings to targets and then cuts each line
 * field by field in step with them. Numbers go through one parser that reports failure by a flag,
 * and the first failure ends the reading with a message instead of lines.
 */
#include "accounting/faktury/csvradky.h"
#include <QRegularExpression>
#include <QStringDecoder>
#include "shared/text/texts.h"
#include "shared/transfer/polecsv.h"

namespace fv {

namespace {

enum class Cil { Nic, Cislo, Nazev, Popis, Mj, Typ, Sazba, Mnoz, Cena, Kcbd, Mena, Kurz };

// Only the beginning of a heading counts, and the first match in the table wins: "Množství"
// becomes MNOZSTVI and matches MNOZ, while "Cena celkem" is taken as the price, not the total.
Cil cilSloupce(const QString& nadpis)
{
    const QString n = OdstranDiakritiku(nadpis.trimmed()).toUpper();
    static const std::pair<const char*, Cil> podle[] = {
        {"ID", Cil::Cislo},   {"CISLO", Cil::Cislo}, {"NAZEV", Cil::Nazev}, {"POPIS", Cil::Popis},
        {"TEXT", Cil::Popis}, {"MJ", Cil::Mj},       {"TYP", Cil::Typ},     {"SAZBA", Cil::Sazba},
        {"MNOZ", Cil::Mnoz},  {"CENA", Cil::Cena},   {"PCENA", Cil::Cena},  {"KCBD", Cil::Kcbd},
        {"CELKEM", Cil::Kcbd}, {"MENA", Cil::Mena},  {"KURZ", Cil::Kurz},
    };
    for (const auto& [zacatek, cil] : podle)
        if (n.startsWith(QLatin1String(zacatek))) return cil;
    return Cil::Nic;
}

// A number of the file: "." and "," both as the decimal separator, blanks
// between thousands left out; empty is none.
std::optional<Currency> cislo(const QString& text, bool& chyba)
{
    // "1 234,50" is read as 1234.50. An empty field gives no value without raising the flag; a
    // value beyond the limit in either direction raises it.
    QString t = text.trimmed();
    t.remove(QLatin1Char(' ')).remove(QChar(0xA0));
    if (t.isEmpty()) return std::nullopt;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    const std::optional<Currency> c = Currency::parse(t);
    if (!c || *c > MezCastkyCSV || *c < Currency() - MezCastkyCSV) {
        chyba = true;
        return std::nullopt;
    }
    return c;
}

} // namespace

ImportCSV CtiRadkyCSV(const QStringList& radky)
{
    ImportCSV v;
    if (radky.isEmpty()) return v;
    std::vector<Cil> cile;
    std::vector<QString> nadpisy;
    for (QString r = radky.first(); !r.isEmpty();) {
        const QString pole = VezmiPoleCSV(r);
        nadpisy.push_back(pole);
        cile.push_back(cilSloupce(pole));
    }
    // a last line without text is the file's end, not a line
    int posledni = radky.size() - 1;
    while (posledni > 0 && radky[posledni].trimmed().isEmpty()) --posledni;
    for (int i = 1; i <= posledni; ++i) {
        RadekCSV x;
        QString r = radky[i];
        // A line shorter than the headings leaves its remaining values unset, and fields beyond
        // the last heading are not read.
        for (size_t s = 0; s < cile.size() && !r.isEmpty(); ++s) {
            const QString pole = VezmiPoleCSV(r);
            bool chyba = false;
            switch (cile[s]) {
            case Cil::Nic: break;
            case Cil::Cislo: x.cislo = pole.left(15); break;
            case Cil::Nazev: x.nazev = pole.left(15); break;
            case Cil::Popis: x.popis = pole.left(300); break;
            case Cil::Mj: x.mj = pole.left(3); break;
            case Cil::Typ: x.typDPH = pole.left(3); break;
            case Cil::Mena: v.mena = pole.left(3).toUpper(); break;
            case Cil::Sazba: x.sazba = cislo(pole, chyba); break;
            case Cil::Mnoz: x.mnoz = cislo(pole, chyba); break;
            case Cil::Cena: x.cena = cislo(pole, chyba); break;
            case Cil::Kcbd: x.kcbd = cislo(pole, chyba); break;
            // The rate belongs to the invoice, so each line overwrites it, and an empty field in a
            // later line clears it.
            case Cil::Kurz: v.kurz = cislo(pole, chyba); break;
            }
            if (chyba) {
                v.radky.clear();
                v.chyba = QStringLiteral("Řádek ") + QString::number(i + 1) + QStringLiteral(", sloupec \"") + nadpisy[s] +
                          QStringLiteral("\": \"") + pole.left(40) + QStringLiteral("\" není platné číslo !");
                return v;
            }
        }
        v.radky.push_back(std::move(x));
    }
    return v;
}

QStringList RadkySouboruCSV(const QByteArray& obsah)
{
    // The pair CR LF stands first in the pattern so that it counts as one break, not as two with
    // an empty line between.
    return TextSouboruCSV(obsah).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
}

} // namespace fv
