// The code checks of the analysis pages' edits and grids.
#include "accounting/kodyrozboru.h"
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringList>
#include <QTableWidget>
#include "accounting/sluzbadeniku.h"
#include "books/vyber.h"
#include "platform/memtable/memtable.h"
#include "shared/codelists/ciselniky.h"
#include "shared/text/texts.h"

namespace kodyrozboru {

namespace {

// An empty code list switches its check off: the code below skips the lookup in a list for which
// this returns false.
bool maRadky(const char* cis) { return VratPocetCis(QLatin1String(cis)) > 0; }

// Whether a cached code list holds the key (or key pair).
bool vSeznamu(const char* cis, const QString& klic1, const QString& klic2, const char* pole)
{
    // Only a stav of 0 counts as found; the value read into h is not used. Lists keyed by a single
    // code are asked with an empty klic2.
    uint8_t stav = 0;
    QString h;
    VratHodnotuCis(QLatin1String(cis), klic1, klic2, QLatin1String(pole), stav, h);
    return stav == 0;
}

// The chart's flag column of an account is "A".
bool priznakUctu(const QString& ucet, const char* sloupec)
{
    // An empty account or an empty chart answers false, and KontrolaSloupce then leaves the
    // columns that depend on the flag as they were typed.
    if (ucet.isEmpty() || !maRadky("HC01")) return false;
    uint8_t stav = 0;
    QString h;
    VratHodnotuCis(QStringLiteral("HC01"), ucet, QString(), QLatin1String(sloupec), stav, h);
    return stav == 0 && h.trimmed() == QLatin1String("A");
}

// One row of the codes, for the picker to edit.
struct Radek {
    MemTable t{QStringLiteral("KODY")};
    Radek()
    {
        // The table is opened and given its one row at once, so text and nastav have a current
        // record from the start. ZAKAZKA is the one numeric field.
        for (const char* p : {"UCET", "STRED", "ANAL", "VYKON"}) t.addField(QLatin1String(p), MemFieldType::String, 10);
        t.addField(QStringLiteral("ZAKAZKA"), MemFieldType::LargeInt);
        t.Open();
        t.Append();
    }
    QString text(const char* p) const { return t.FieldByName(QLatin1String(p)).AsString().trimmed(); }
    void nastav(const char* p, const QString& v)
    {
        // Right after construction the row is still being appended and can be written directly; a
        // row that is back in Browse needs Edit first.
        if (t.state() == MemTable::State::Browse) t.Edit();
        if (QLatin1String(p) == QLatin1String("ZAKAZKA")) {
            bool ok = false;
            // A text that is not a whole number, an empty one included, clears the field instead
            // of storing 0.
            const qlonglong z = v.trimmed().toLongLong(&ok);
            if (ok) t.FieldByName(QLatin1String(p)).setAsInteger(z);
            else t.FieldByName(QLatin1String(p)).Clear();
        } else {
            t.FieldByName(QLatin1String(p)).setAsString(v.trimmed());
        }
    }
};

// Pads first, so that the chart is searched for the completed account. The result is read back
// from the row, because the picker may have replaced it.
QString ucetZOsnovy(Radek& r)
{
    r.nastav("UCET", DoplnUcet(r.text("UCET")));
    uint8_t stav = 0;
    // Also an empty account: the chart offers its accounts.
    VyberZCiselniku(r.t, QStringLiteral("UCET"), QStringLiteral("UCET"), QStringLiteral("HC01"), QString(), true, stav);
    return r.text("UCET");
}

}  // namespace

// The test for an empty edit comes before ucetZOsnovy, which would offer the chart for an empty
// account as well.
QString UcetEditu(QLineEdit* e)
{
    // A bound left empty is no bound: the range runs from the first account or to the last.
    if (e->text().trimmed().isEmpty()) {
        e->clear();
        return {};
    }
    Radek r;
    r.nastav("UCET", e->text());
    const QString u = ucetZOsnovy(r);
    e->setText(u);
    return u;
}

// Copies the row's codes into a Radek, lets the branch for the column's name correct one field,
// and writes that field back to the cell. A branch that returns early leaves the grid untouched.
void KontrolaSloupce(QTableWidget* g, int radek, int sloupec, const QStringList& nazvy)
{
    if (radek < 0 || sloupec < 0 || sloupec >= nazvy.size() || radek >= g->rowCount()) return;
    const QString nazev = nazvy[sloupec].toUpper();
    Radek r;
    // A name missing from nazvy gives index -1 and a cell that was never filled gives a null item;
    // both read as empty text.
    const auto bunka = [&](const QString& pole) {
        const int s = int(nazvy.indexOf(pole));
        const QTableWidgetItem* i = s >= 0 ? g->item(radek, s) : nullptr;
        return i ? i->text().trimmed() : QString();
    };
    // The whole row is loaded, not just the column being left: the account decides whether a code
    // is checked, and the centre takes part in the checks of ANAL and VYKON.
    for (const char* p : {"UCET", "STRED", "ANAL", "VYKON", "ZAKAZKA"}) r.nastav(p, bunka(QLatin1String(p)));
    const QString ucet = r.text("UCET");
    uint8_t stav = 0;
    const char* pole = nullptr;
    if (nazev.startsWith(QLatin1String("UCET"))) {
        ucetZOsnovy(r);
        pole = "UCET";
    } else if (nazev.startsWith(QLatin1String("STRED"))) {
        if (!maRadky("HC51") || !priznakUctu(ucet, "STRVYK")) return;
        if (!vSeznamu("HC51", r.text("STRED"), {}, "STRED"))
            VyberZCiselniku(r.t, QStringLiteral("STRED"), QStringLiteral("STRED"), QStringLiteral("HC51"), QString(), true, stav);
        pole = "STRED";
    } else if (nazev.startsWith(QLatin1String("ANAL"))) {
        // An analytics code is looked up as a pair with its centre, so both lists must have rows.
        if (!maRadky("HC51") || !maRadky("HC52") || !priznakUctu(ucet, "STRVYK")) return;
        // The row's centre travels as a value, never as part of the statement.
        if (!vSeznamu("HC52", r.text("STRED"), r.text("ANAL"), "ANAL"))
            VyberZCiselniku(r.t, QStringLiteral("ANAL"), QStringLiteral("ANAL"), QStringLiteral("HC52"),
                            TSluzbaDeniku::DotazAnalytikStrediska(), true, stav, {{QStringLiteral("STRED"), r.text("STRED")}});
        pole = "ANAL";
    } else if (nazev.startsWith(QLatin1String("VYKON"))) {
        if (!maRadky("HC53") || !priznakUctu(ucet, "STRVYK")) return;
        if (!vSeznamu("HC53", r.text("VYKON"), {}, "VYKON"))
            VyberZCiselniku(r.t, QStringLiteral("VYKON"), QStringLiteral("VYKON"), QStringLiteral("HC53"), QString(), true, stav);
        // Reads VYKON again, so a code just chosen from HC53 is also checked against the row's
        // centre. Without a centre there is no pair to check.
        if (maRadky("HC54") && !r.text("STRED").isEmpty() && !vSeznamu("HC54", r.text("STRED"), r.text("VYKON"), "VYKON"))
            VyberZCiselniku(r.t, QStringLiteral("VYKON"), QStringLiteral("VYKON"), QStringLiteral("HC54"),
                            TSluzbaDeniku::DotazVykonuStrediska(), true, stav, {{QStringLiteral("STRED"), r.text("STRED")}});
        pole = "VYKON";
    } else if (nazev.startsWith(QLatin1String("ZAKAZKA"))) {
        if (!maRadky("V021") || !priznakUctu(ucet, "ZAK")) return;
        if (!vSeznamu("V021", r.text("ZAKAZKA"), {}, "ZAKAZKA"))
            VyberZCiselniku(r.t, QStringLiteral("ZAKAZKA"), QStringLiteral("ZAKAZKA"), QStringLiteral("V021"), QString(), true, stav);
        pole = "ZAKAZKA";
    } else {
        return;
    }
    // The row may still be in its append or edit state here; it is posted before the final value
    // is read.
    if (r.t.state() != MemTable::State::Browse) r.t.Post();
    const QString hodnota = r.text(pole);
    QTableWidgetItem* i = g->item(radek, sloupec);
    if (!i) g->setItem(radek, sloupec, i = new QTableWidgetItem);
    if (i->text() != hodnota) i->setText(hodnota);
}

}  // namespace kodyrozboru
