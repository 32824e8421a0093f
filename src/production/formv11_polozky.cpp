// The job book's lines: a view of the job document, by the tabs of their
// kinds; a cell typed goes into the document, an item picked fills a line.
#include "production/formv11.h"
#include "production/formv11_p.h"
#include <QLabel>
#include <QStackedWidget>
#include "books/vyber.h"
#include "platform/ui.h"
#include "production/tv001.h"
#include "shared/context/th002.h"
#include "platform/programtime.h"

using namespace zakazkyokno;

// The typed cell is the search text, the picker gives the item, and its number, name, description,
// unit, price and VAT type are written into the row; prevezmiRadek then takes the whole row into
// the document. A text not fit for a search, or a picker left without a choice, leaves the line as
// it was typed.
void TFormV11::vyberPolozku(int radek, int sloupec)
{
    // The typed text is bound as the search's parameter: STARTING, or CONTAINING after a "*".
    QString text = bunka(GridPolozky, radek, sloupec);
    // "*olej" searches for "olej" anywhere in the column, "olej" only at its beginning; the star
    // itself is not searched for.
    const bool uvnitr = text.startsWith(QLatin1Char('*'));
    if (uvnitr) text = text.mid(1);
    const QString podle = sloupec == sNazev ? QStringLiteral("NAZEV") : sloupec == sPopis ? QStringLiteral("POPIS") : QStringLiteral("CISLO");
    if (!zakazky::LzeHledatPolozku(podle, text)) return;
    const QString dotaz = zakazky::DotazSluzebnychPolozek(uvnitr, podle);
    const TVybranaHodnota v = VyberHodnotu(text, podle, QStringLiteral("S010"), dotaz, false,
                                           {{QStringLiteral("S"), text.trimmed().toUpper()}});
    if (!v.prijato || v.radek.isEmpty()) return;
    // Without the flag each text set here would count as typed: the cell would be stored alone,
    // and the number would open this picker again.
    zobrazuji_ = true;
    auto nastav = [&](int c, const QString& t) {
        if (!GridPolozky->item(radek, c)) GridPolozky->setItem(radek, c, new QTableWidgetItem);
        GridPolozky->item(radek, c)->setText(t);
    };
    nastav(sCislo, v.radek.value(QStringLiteral("CISLO")).toString().trimmed());
    nastav(sNazev, v.radek.value(QStringLiteral("NAZEV")).toString().trimmed());
    nastav(sPopis, v.radek.value(QStringLiteral("POPIS")).toString().trimmed());
    nastav(sMJ, v.radek.value(QStringLiteral("MJ")).toString().trimmed());
    // The same parameter sets `cenySDph` in nastavDokladZakazky. The two must agree, as the
    // document reads the price cell as a price with VAT or without it by that setting.
    const QVariant cena = v.radek.value(TV001.Zak_PCeny == 1 ? QStringLiteral("PCENAD") : QStringLiteral("PCENA"));
    nastav(sCena, textCastky(cena.canConvert<Currency>() ? cena.value<Currency>() : Currency()));
    const QString typD = v.radek.value(QStringLiteral("TYPD")).toString().trimmed();
    nastav(sTypD, typD.isEmpty() ? QStringLiteral("9") : typD);
    // A quantity already typed, such as "2,5", is kept. An empty cell reads as zero and a wrong
    // one as no number, and both become 1.
    const std::optional<Currency> m = castkaZTextu(bunka(GridPolozky, radek, sMnoz));
    if (!m || *m == Currency()) nastav(sMnoz, QStringLiteral("1"));
    zobrazuji_ = false;
    prevezmiRadek(radek);
    GridPolozky->setCurrentCell(radek, sMJ);
}

// The rows are hidden, not removed, so row i of the grid stays line i of the document. Storing a
// cell, showing a line and the values all rely on that.
void TFormV11::ukazZalozkuPolozek()
{
    // an entry shows the lines it writes
    const int z = upravy() ? 0 : ZalozkyPolozek->currentIndex();
    for (int r = 0; r < GridPolozky->rowCount(); ++r) {
        // A row without a date cell has an empty kind, which naZalozce lets through on every tab.
        const QString druh = GridPolozky->item(r, sDatumR) ? GridPolozky->item(r, sDatumR)->data(Qt::UserRole).toString() : QString();
        GridPolozky->setRowHidden(r, !naZalozce(druh, z));
    }
    ukazSoucty();
}

// An empty kind belongs to every tab. During the entry of a production job every line is shown,
// since pridejRadek gives its lines kind "1" and the services tab used in an entry would hide
// them.
bool TFormV11::naZalozce(const QString& druh, int zalozka) const
{
    if (druh.isEmpty() || (upravy() && StranaTypu->currentIndex() == 4)) return true;
    switch (zalozka) {
    case 0: return druh == u"9";
    // Compared as text: "1" and "3" pass, while "5", "9" and the letters do not.
    case 1: return druh < QStringLiteral("4");
    case 2: return druh == u"5";
    case 3: return druh == u"6";
    case 4: return druh == u"U";
    case 5: return druh == u"Z";
    case 6: return druh == u"X";
    default: return druh == u"P";
    }
}

// `cenySDph` decides which of a line's two prices the price column shows and which value stands in
// the total column, so it has to be set before lines are shown.
void TFormV11::nastavDokladZakazky()
{
    doklad::NastaveniZakazky n;
    n.cenySDph = TV001.Zak_PCeny == 1;
    n.sazba1 = Currency::fromDouble(TH002.DPH1);
    n.sazba2 = Currency::fromDouble(TH002.DPH2);
    DokladZakazky->NastavNastaveni(n);
}

void TFormV11::ukazRadek(int i)
{
    if (i < 0 || i >= DokladZakazky->pocetRadku() || i >= GridPolozky->rowCount()) return;
    const RadekZakazky& r = DokladZakazky->radek(i);
    // The flag is put back as it was found, not simply cleared: pridejRadek calls this with the
    // flag already raised, and clearing it would end that protection too early.
    const bool zobrazuji = zobrazuji_;
    zobrazuji_ = true;
    // In the order of SloupecRadku. The value is left empty here because ukazSoucty fills it at
    // the end.
    const QString t[] = {r.DatumR.isValid() ? r.DatumR.toString(QStringLiteral("dd.MM.yyyy")) : QString(), r.Cislo, r.Nazev,
                         r.Popis, r.MJ, textMnozstvi(r.Mnoz),
                         textCastky(DokladZakazky->nastaveni().cenySDph ? r.PCenaD : r.PCena), r.TypD, QString(),
                         r.Datum.isValid() ? r.Datum.toString(QStringLiteral("dd.MM.yyyy")) : QString(), r.Zdroj,
                         r.Doklad ? QString::number(r.Doklad) : QString()};
    for (int c = 0; c < PocetSloupcu; ++c) {
        // an empty cell of a blank line stays without an item, as a new row has it (the date cell carries the kind)
        if (!GridPolozky->item(i, c) && t[c].isEmpty() && c < sHodnota && c != sDatumR) continue;
        if (!GridPolozky->item(i, c)) GridPolozky->setItem(i, c, new QTableWidgetItem);
        if (c != sHodnota) GridPolozky->item(i, c)->setText(t[c]);
        // the value and the other modules' columns are shown, never typed into
        if (c >= sHodnota) GridPolozky->item(i, c)->setFlags(GridPolozky->item(i, c)->flags() & ~Qt::ItemIsEditable);
    }
    // The date cell surely has an item by now, as the loop skips empty cells except this one.
    GridPolozky->item(i, sDatumR)->setData(Qt::UserRole, r.TypPol);
    zobrazuji_ = zobrazuji;
    ukazSoucty();
}

void TFormV11::ukazSoucty()
{
    // The label is created after the grid and the tabs, so a call made while the page is being
    // built ends here.
    if (!LabelSouctyPolozek || !GridPolozky) return;
    const bool sDph = DokladZakazky->nastaveni().cenySDph;
    const bool zobrazuji = zobrazuji_;
    zobrazuji_ = true;
    for (int i = 0; i < DokladZakazky->pocetRadku() && i < GridPolozky->rowCount(); ++i) {
        const std::optional<doklad::HodnotaRadkuZakazky> h = doklad::HodnotaRadku(DokladZakazky->radek(i));
        if (!GridPolozky->item(i, sHodnota)) continue;
        // The value is of the same kind as the price, with VAT or without; a line whose value
        // cannot be given shows an empty cell.
        GridPolozky->item(i, sHodnota)->setText(h ? textCastky((sDph ? h->sDani : h->bezDane)) : QString());
    }
    zobrazuji_ = zobrazuji;
    // The same choice of tab as in ukazZalozkuPolozek, so the sums cover just the rows that are
    // visible.
    const int z = upravy() ? 0 : ZalozkyPolozek->currentIndex();
    const doklad::SouctyZakazky s = DokladZakazky->Soucty([this, z](const RadekZakazky& r) { return naZalozce(r.TypPol, z); });
    LabelSouctyPolozek->setText(txtV("Celkem bez DPH: %1   DPH: %2   Celkem s DPH: %3")
                                    .arg(castkaSouctu(s.bezDane), castkaSouctu(s.dph), castkaSouctu(s.sDani)));
}

// Typing is taken only from the columns before the value. The row is shown again even after a
// refusal, which replaces the refused text with what the document holds.
void TFormV11::prevezmiBunku(int i, int sloupec)
{
    if (i < 0 || i >= GridPolozky->rowCount() || sloupec >= sHodnota) return;
    QString zprava;
    const bool ok = ulozBunku(i, sloupec, zprava);
    if (!ok && !zprava.isEmpty()) ui::ShowMessage(zprava);
    ukazRadek(i);
}

bool TFormV11::ulozBunku(int i, int sloupec, QString& zprava)
{
    bool ok = true;
    if (sloupec == sMnoz || sloupec == sCena) {
        // Quantity and price go through the document's own operation for numbers; the other cells
        // change a copy of the line, which is stored as a whole.
        ok = DokladZakazky->ZadejCislo(i, sloupec == sMnoz ? doklad::PoleZakazky::MNOZ : doklad::PoleZakazky::CENA,
                                       bunka(GridPolozky, i, sloupec), zprava);
    } else {
        // A row the document does not have yet starts from a blank line.
        RadekZakazky r = i < DokladZakazky->pocetRadku() ? DokladZakazky->radek(i) : RadekZakazky{};
        const QString t = bunka(GridPolozky, i, sloupec);
        switch (sloupec) {
        case sDatumR:
            // An empty date is allowed and clears the line's date; only a text that does not read
            // as a date is refused.
            if (!t.isEmpty() && !datumZTextu(t).isValid()) {
                ok = false;
                zprava = txtV("„%1“ není datum !").arg(t.left(20));
            } else
                r.DatumR = datumZTextu(t);
            break;
        case sCislo: r.Cislo = t; break;
        case sNazev: r.Nazev = t; break;
        case sPopis: r.Popis = t; break;
        case sMJ: r.MJ = t; break;
        case sTypD: r.TypD = t.isEmpty() ? QStringLiteral("9") : t; break;
        default: break;
        }
        if (ok) ok = DokladZakazky->UlozRadek(i, r, zprava);
    }
    return ok;
}

void TFormV11::prevezmiRadek(int i)
{
    if (i < 0 || i >= GridPolozky->rowCount()) return;
    // every cell first, the line shown once: showing it between would put back what was not taken yet
    QStringList zpravy;
    // The text cells go first, as they can start from a blank line, while the numbers are passed
    // with only the line's index. Of several refusals the first one is said.
    for (int c : {sDatumR, sCislo, sNazev, sPopis, sMJ, sTypD, sMnoz, sCena})
        if (QString zprava; !ulozBunku(i, c, zprava) && !zprava.isEmpty()) zpravy << zprava;
    if (!zpravy.isEmpty()) ui::ShowMessage(zpravy.first());
    ukazRadek(i);
}

void TFormV11::pridejRadek()
{
    const bool zobrazuji = zobrazuji_;
    zobrazuji_ = true;
    const int r = GridPolozky->rowCount();
    GridPolozky->insertRow(r);
    GridPolozky->setItem(r, sDatumR, new QTableWidgetItem(programtime::today().toString(QStringLiteral("dd.MM.yyyy"))));
    // A production job enters its lines as kind "1", the other types as services, kind "9".
    GridPolozky->item(r, sDatumR)->setData(Qt::UserRole, StranaTypu->currentIndex() == 4 ? QStringLiteral("1") : QStringLiteral("9"));
    GridPolozky->setItem(r, sTypD, new QTableWidgetItem(QStringLiteral("9")));
    RadekZakazky x;
    x.TypPol = GridPolozky->item(r, sDatumR)->data(Qt::UserRole).toString();
    x.DatumR = programtime::today();
    QString zprava;
    while (DokladZakazky->pocetRadku() > r) DokladZakazky->SmazRadek(DokladZakazky->pocetRadku() - 1);
    // Lines of the document beyond the grid's rows were dropped just above, so the new line is
    // stored under the index of its row.
    DokladZakazky->UlozRadek(r, x, zprava);
    ukazRadek(r);
    zobrazuji_ = zobrazuji;
}
