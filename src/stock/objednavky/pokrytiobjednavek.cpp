// The stock's cover of the open orders and the colours of the order list.
#include "stock/objednavky/pokrytiobjednavek.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include <QRegularExpression>

namespace stock::objednavky {

namespace {

// The common tail of both queries in NactiPokryti; it follows directly after the select list and
// needs a "group by" behind it. A line is uncovered when its undelivered rest exceeds the stock:
// ordered 10, delivered 4, rest 6 is uncovered with 5 in stock and covered with 6. A missing stock
// row counts as 0.
const QString kNepokryte = QStringLiteral(
    "  from S042 B left join S041 A on A.EVIDCIS = B.EVIDCIS\n"
    "              left join S010 C on C.Cislo = B.Cislo\n"
    "              left join S011 D on D.Cislo = B.Cislo and D.Sklad = B.Sklad\n"
    " where (A.DatVyriz is null)\n"
    "   and ((B.MnozObj - B.MnozDod) > 0) and (coalesce(C.Druh, '') <> '9')\n"
    "   and ((B.MnozObj - B.MnozDod) > coalesce(D.ZUSTSKUT,0))\n");

} // namespace

// Without `podleSkladu` the two sets of uncovered orders and customers stay empty, and
// BarvaBunkyObjednavky reads absence from them as covered. Colouring with `pokryti` 1 therefore
// needs a load with `podleSkladu` true. The partly delivered orders are read in both cases.
PokrytiObjednavek NactiPokryti(db::Transaction& tr, bool podleSkladu)
{
    PokrytiObjednavek p;
    if (podleSkladu) {
        // A line of an item the item list lacks counts as not covered too.
        db::Query o(tr, QStringLiteral("select A.EvidCis\n") + kNepokryte + QStringLiteral(" group by A.EVIDCIS"));
        // The order's head is left joined, so a line without one passes "DatVyriz is null" and
        // brings a null number, which must not enter the set as an order.
        for (o.ExecQuery(); !o.Eof(); o.Next())
            if (!o.FieldByName(QStringLiteral("EVIDCIS")).isNull()) p.nelzePokrytObj.insert(o.FieldByName(QStringLiteral("EVIDCIS")).AsInt64());
        db::Query z(tr, QStringLiteral("select A.NazevDO\n") + kNepokryte + QStringLiteral(" group by 1"));
        for (z.ExecQuery(); !z.Eof(); z.Next()) {
            // Names are kept trimmed, and the lookup in BarvaBunkyObjednavky trims too; both sides
            // must stay alike or the customer would not be found.
            const QString n = z.FieldByName(QStringLiteral("NAZEVDO")).isNull() ? QString() : z.FieldByName(QStringLiteral("NAZEVDO")).AsString().trimmed();
            if (!n.isEmpty()) p.nelzePokrytZak.insert(n);
        }
    }
    db::Query c(tr, QStringLiteral("select distinct B.EvidCis\n  from S042 B join S041 A on A.EVIDCIS = B.EVIDCIS\n"
                                   " where (A.DATUM is not null) and (A.DATVYRIZ is null)\n   and (B.MnozDod > 0)"));
    for (c.ExecQuery(); !c.Eof(); c.Next()) p.castPokryti.insert(c.FieldByName(QStringLiteral("EVIDCIS")).AsInt64());
    return p;
}

namespace {

// The first test that holds decides, so their order is the priority: confirmed, then written today
// after 14:30 with a term of today or earlier, then a reservation already past, then a term of
// today, then the plain open colour. An order written at 15:00 for the same day gets the pale
// blue, not the orange of a term due today.
void stavOtevrene(BarvaObjednavky& r, const BunkaObjednavky& b, const QDateTime& ted)
{
    const QDate dnes = ted.date();
    if (b.datPotvrz.isValid()) r.pozadi = QColor(Qt::cyan);
    else if (b.datZapis.isValid() && b.datZapis > QDateTime(dnes, QTime(14, 30)) && b.termin.isValid()
             && b.termin < QDateTime(dnes.addDays(1), QTime(0, 0)))
        r.pozadi = QColor(176, 176, 255);
    else if (b.datRezer.isValid() && b.datRezer < ted) r.pozadi = QColor(Qt::yellow);
    else if (b.termin.isValid() && b.termin.date() == dnes) r.pozadi = QColor(255, 128, 0);
    else r.pozadi = QColor(0, 255, 64);
}

// Marks 2 and 3 show only while the order is open; marks 5 to 9 colour the cell of a settled order
// as well. Any other mark leaves the colours invalid, so the grid draws the cell its own way.
void znackaDatumu(BarvaObjednavky& r, const BunkaObjednavky& b, bool otevrena)
{
    switch (b.tiskObj) {
    case 2:
    case 3:
        if (!otevrena) return;
        r.pozadi = b.tiskObj == 2 ? QColor(Qt::cyan) : QColor(Qt::green);
        if (b.vybrana) r.text = QColor(Qt::black);
        return;
    case 5:
        r.pozadi = QColor(Qt::yellow);
        r.text = QColor(Qt::black);
        return;
    case 6:
    case 8:
        r.pozadi = QColor(Qt::red);
        r.text = QColor(Qt::white);
        return;
    case 7:
        r.pozadi = QColor(128, 0, 128);
        r.text = QColor(Qt::white);
        return;
    case 9:
        r.pozadi = QColor(242, 141, 50);
        r.text = QColor(Qt::white);
        return;
    default: return;
    }
}

} // namespace

BarvaObjednavky BarvaBunkyObjednavky(const BunkaObjednavky& b, const PokrytiObjednavek& p, int pokryti, const QDateTime& ted)
{
    BarvaObjednavky r;
    // An order without a date does not count as open here, even when it has no settlement date.
    const bool otevrena = b.datum.isValid() && !b.datVyriz.isValid();
    if (pokryti == 1 && otevrena) {
        if (b.pole == QLatin1String("EVIDCIS")) r.tucne = !p.nelzePokrytObj.contains(b.evidCis);
        if (b.pole == QLatin1String("NAZEVDO")) r.tucne = !p.nelzePokrytZak.contains(b.nazevDO.trimmed());
    }
    if (b.pole == QLatin1String("DATVYRIZ")) {
        if (b.datVyriz.isValid()) {
            // The selected cell keeps the grid's own highlighted text.
            if (!b.vybrana) {
                r.text = QColor(Qt::blue);
                r.tucne = true;
            }
        } else if (p.castPokryti.contains(b.evidCis)) {
            r.pozadi = QColor(Qt::red);
        } else if (pokryti == 9) {
            stavOtevrene(r, b, ted);
        }
    }
    if (b.pole == QLatin1String("DATUM")) znackaDatumu(r, b, otevrena);
    return r;
}

BarvaObjednavky BarvaRadkuObjednavky(const QString& pole, const QString& typAltPol, const QString& mj, const QString& evidMJ)
{
    BarvaObjednavky r;
    const QString typ = typAltPol.trimmed();
    // The linking type concerns just these three columns; an empty type leaves them as they are.
    if (!typ.isEmpty() && (pole == QLatin1String("CISLO") || pole == QLatin1String("NAZEV") || pole == QLatin1String("POPIS"))) {
        if (typ == QLatin1String("#")) {
            r.tucne = true;
        } else {
            r.text = QColor(Qt::black);
            r.pozadi = QStringLiteral("3467").contains(typ) ? QColor(164, 255, 255) : QColor(255, 198, 255);
        }
    }
    // The units are compared trimmed, and a card without a unit marks nothing: "ks " against "ks"
    // is equal, "ks" against "bal" is coloured.
    if (pole == QLatin1String("MJ") && !evidMJ.trimmed().isEmpty() && mj.trimmed() != evidMJ.trimmed()) r.pozadi = QColor(255, 203, 230);
    return r;
}

// Translates the search text into a regular expression character by character: "a%b_" becomes
// "a.*b.". Other characters are escaped, so a point or bracket in the text stands for itself.
bool PoznamkaObsahuje(const QString& poznamka, const QString& text)
{
    QString vzor;
    for (const QChar c : text) {
        if (c == QLatin1Char('%')) vzor += QStringLiteral(".*");
        else if (c == QLatin1Char('_')) vzor += QLatin1Char('.');
        else vzor += QRegularExpression::escape(QString(c));
    }
    // The pattern is not anchored, so the text may stand anywhere in the note and an empty text
    // matches every note. The dot option lets "%" and "_" reach over line breaks.
    const QRegularExpression re(vzor, QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return re.match(poznamka).hasMatch();
}

} // namespace stock::objednavky
