// The bill-of-materials book's commands on the current item: its variants,
// state, card, bill, replacements, selections and costing.
#include "production/formv12.h"
#include "production/formv12_p.h"
#include <QInputDialog>
#include <QLabel>
#include "books/sloupce.h"
#include "documents/obchod/sluzbyskladu.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "production/formvd4.h"
#include "production/tv001.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"

using namespace kusovnikokno;

// Gives the component on the current line of the grid under the list, or nullopt if that grid is
// hidden, empty, without a current record or showing a table other than V023.
std::optional<TFormV12::RadekVarianty> TFormV12::radekVarianty() const
{
    if (!TabControlH1 || !pFIBDataSet2 || !DBGrid2 || !DBGrid2->isVisible()) return std::nullopt;
    const int t = TabControlH1->currentIndex();
    // The range is tested before TableQ2 is indexed, so tab 0, no tab (-1) and tabs above 20 never
    // reach the array.
    if (t < 1 || t > 20 || TableQ2[t].TableName.trimmed().compare(QLatin1String("V023"), Qt::CaseInsensitive) != 0
        || pFIBDataSet2->IsEmpty() || pFIBDataSet2->current() < 0)
        return std::nullopt;
    auto pole = [&](const char* n) {
        // A column missing from the query reads as empty text. A missing SKLAD thus becomes 0 and
        // then store 1 below, while a missing POLNIZ gives no line at all.
        return pFIBDataSet2->fieldIndex(QLatin1String(n)) >= 0 ? pFIBDataSet2->FieldText(QLatin1String(n)).trimmed() : QString();
    };
    RadekVarianty v;
    v.cislo = pole("POLNIZ");
    if (v.cislo.isEmpty()) return std::nullopt;
    const int sklad = pole("SKLAD").toInt();
    v.sklad = sklad > 0 ? sklad : 1;
    v.nazev = pole("NAZEV");
    v.popis = pole("POPIS");
    v.mj = pole("MJ");
    return v;
}

// Decides which item a button works on. Without jenDetail each page from index 1 up uses the
// current line; with it only page 1 does, and later pages fall through to the list's item. An
// empty cislo means there is no item, and the callers test for it.
TFormV12::PolozkaTlacitka TFormV12::polozkaTlacitka(bool jenDetail) const
{
    // on the detail page (and the pages after it) the current line's component, issued from the material store
    const int stranka = PageControl1->currentIndex();
    if (jenDetail ? stranka == 1 : stranka >= 1) {
        const int r = GridRadky->currentRow();
        // There is no falling back to the list here: without a current line, or on a line with no
        // component, the result is empty and the button does nothing.
        if (r < 0 || r >= int(radky_.size()) || radky_[size_t(r)].polNiz.isEmpty()) return {};
        const RadekKus& x = radky_[size_t(r)];
        // The amount is the line's own, while the other two sources give 1. btnKusovnikPolClick
        // therefore explodes the quantity needed on the line.
        return {x.polNiz, TV001.SklMat > 0 ? TV001.SklMat : 1, x.mnoz, x.nazev, x.popis, x.mj};
    }
    // on the list with the item's lines shown under it, the line's component and its store
    if (stranka == 0)
        if (const std::optional<RadekVarianty> v = radekVarianty())
            return {v->cislo, v->sklad, Currency::fromInt(1), v->nazev, v->popis, v->mj};
    // elsewhere the list's item, kept in the products' store
    const QString c = aktualniPolozka();
    if (c.isEmpty()) return {};
    auto pole = [&](const char* n) { return pFIBDataSet1->FieldText(QLatin1String(n)).trimmed(); };
    return {c, TV001.SklVyr > 0 ? TV001.SklVyr : 1, Currency::fromInt(1), pole("NAZEV"), pole("POPIS"), pole("MJ")};
}

// Has three outcomes. nullopt means another page is shown, and value_or in the callers then asks
// polozkaTlacitka. An empty item means this page without a usable row; value_or keeps it, so the
// button does nothing and does not act on the list's item by surprise. Otherwise it is the row's
// item.
std::optional<TFormV12::PolozkaTlacitka> TFormV12::polozkaPodkladu() const
{
    if (PageControl1->currentWidget() != TabPodklad) return std::nullopt;
    const int r = GridPodklad->currentRow();
    if (r < 0 || r >= int(podklad_.size()) || podklad_[size_t(r)].r.Cislo.trimmed().isEmpty()) return PolozkaTlacitka{};
    const RadekRozpisu& x = podklad_[size_t(r)].r;
    // The row's own store comes first, then the material store, then 1: with x.Sklad 0 and SklMat
    // 3 the result is 3, with both 0 it is 1.
    return PolozkaTlacitka{x.Cislo.trimmed(), x.Sklad > 0 ? x.Sklad : (TV001.SklMat > 0 ? TV001.SklMat : 1), x.Mnoz,
                           x.Nazev, x.Popis, x.MJ};
}

void TFormV12::btnSF8Click()
{
    const PolozkaTlacitka p = polozkaTlacitka();
    // The stock services are callables that may be unset, so each is tested before it is called;
    // without it the button does nothing.
    if (p.cislo.isEmpty() || !obchod::SluzbySkladu().ukazSkladovouKartu) return;
    obchod::SluzbySkladu().ukazSkladovouKartu(p.sklad, p.cislo, QString(), 0);
}

void TFormV12::btnSF9Click()
{
    // on the production data the row's item in the row's store
    const PolozkaTlacitka p = polozkaPodkladu().value_or(polozkaTlacitka());
    if (p.cislo.isEmpty() || !obchod::SluzbySkladu().zapisPolozku) return;
    obchod::SluzbySkladu().zapisPolozku(3, p.cislo, p.sklad, 0, nullptr);
}

void TFormV12::btnStavPolozkyClick()
{
    // With true, the pages after the detail page use the list's item and not the bill's current
    // line, unlike btnSF8Click. The argument of value_or is evaluated even when a row was found,
    // which does no harm as the method only reads.
    const PolozkaTlacitka p = polozkaPodkladu().value_or(polozkaTlacitka(true));
    if (p.cislo.isEmpty() || !obchod::SluzbySkladu().stavPolozky) return;
    obchod::SluzbySkladu().stavPolozky(p.cislo);
}

void TFormV12::btnNovaClick(QObject*)
{
    if (upravy()) return;
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("V010"), QStringLiteral("F2")))
        return ui::ShowMessage(txtK("Nemáte oprávnění pro zápis !"));
    if (!obchod::SluzbySkladu().zapisPolozku) return;
    const obchod::ZapsanaPolozka z =
        obchod::SluzbySkladu().zapisPolozku(1, aktualniPolozka(), TV001.SklVyr > 0 ? TV001.SklVyr : 1, 0, nullptr);
    // Only result 1 together with a number counts as a new item; otherwise the keys and the list
    // stay as they are.
    if (z.vysledek != 1 || z.cislo.trimmed().isEmpty()) return;
    const QString nova = z.cislo.trimmed();
    // The new number goes into the first key and the other two are emptied, so nothing from the
    // previous position is combined with it.
    klic1 = nova;
    klic2.clear();
    klic3.clear();
    // When this returns true the method is finished; reading the whole list again is the fallback.
    if (UkazZapsany()) return;
    // the list read again holds the new item: it is made current there
    btnObnovitClick();
    pFIBDataSet1->Locate(QStringLiteral("CISLO"), {nova});
}

void TFormV12::btnOpravPolClick()
{
    if (upravy()) return;
    const QString c = aktualniPolozka();
    if (c.isEmpty() || !obchod::SluzbySkladu().zapisPolozku) return;
    const obchod::ZapsanaPolozka z = obchod::SluzbySkladu().zapisPolozku(2, c, TV001.SklVyr > 0 ? TV001.SklVyr : 1, 0, nullptr);
    if (z.vysledek != 1) return;
    // The number that comes back may differ from the one sent, so it is preferred; an empty one
    // means staying on c.
    klic1 = z.cislo.isEmpty() ? c : z.cislo;
    btnObnovitClick();
    // The detail page shows the bill's lines, which btnObnovitClick is not relied on to refresh,
    // so they are read again here.
    if (PageControl1->currentIndex() == 1) nactiRadky();
}

void TFormV12::btnKusovnikPolClick()
{
    const PolozkaTlacitka p = polozkaTlacitka();
    if (p.cislo.isEmpty()) return;
    TRozpisKusovniku rozpis;
    VysledekRozpisu v;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        TDataVyroby data(tr);
        // Explodes for the amount from polozkaTlacitka: the line's quantity on the detail page, 1
        // on the list. The rows are left in rozpis.V072, which outlives the transaction.
        v = rozpis.NaplnKusovnik(data, p.cislo, p.mnoz, 10, 1);
    }
    if (!v.hotovo()) return ui::ShowMessage(v.zprava);
    // The left() calls below cut the texts to these same widths, so a width changed here has to be
    // changed there as well.
    static const MemFieldSpec pole[] = {{"SKUP", MemFieldType::String, 1}, {"CISLO", MemFieldType::String, 15},
                                        {"NAZEV", MemFieldType::String, 15}, {"POPIS", MemFieldType::String, 40},
                                        {"MJ", MemFieldType::String, 3},     {"MNOZ", MemFieldType::Currency, 0}};
    MemTable t(QStringLiteral("V072"));
    t.addFields(pole);
    t.Open();
    for (const RadekRozpisu& x : rozpis.V072) {
        t.Append();
        t.NastavPole(QStringLiteral("SKUP"), x.Skup.left(1));
        t.NastavPole(QStringLiteral("CISLO"), x.Cislo.left(15));
        t.NastavPole(QStringLiteral("NAZEV"), x.Nazev.left(15));
        t.NastavPole(QStringLiteral("POPIS"), x.Popis.left(40));
        t.NastavPole(QStringLiteral("MJ"), x.MJ.left(3));
        t.NastavPole(QStringLiteral("MNOZ"), QVariant::fromValue(x.Mnoz));
        t.Post();
    }
    const QString titulek = txtK("Kusovník položky %1 %2 %3 - %4 %5")
                                .arg(p.cislo, p.nazev, p.popis, kusovniky::TextMnozstvi(p.mnoz), p.mj);
    ukazRadkyK(this, t, QStringLiteral("InfoKusovnikPolozky"), titulek, QStringLiteral("V046"), QStringLiteral("V047"));
}

// Deletes, adds or replaces bill lines in the current item or in all the marked ones. The dialog
// only describes the change; it is written after the question is confirmed, and then both the list
// and the lines are read again.
void TFormV12::btnZamenyPolClick()
{
    if (upravy()) return;
    const QString polozka = aktualniPolozka();
    if (polozka.isEmpty()) return;
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("V010"), QStringLiteral("F9")))
        return ui::ShowMessage(txtK("Nemáte oprávnění pro opravy kusovníku !"));
    // The loaded lines may belong to an item shown earlier. They are read for this one first,
    // otherwise the dialog could be offered a line from another bill.
    if (polozka != cislo_) nactiRadky();
    TFormVD4 d(this);
    const int r = GridRadky->currentRow();
    // The current line is offered as the original one; without a line the dialog opens with
    // nothing filled in.
    if (r >= 0 && r < int(radky_.size())) d.NastavPuvodni(radky_[size_t(r)]);
    const int vysledek = SpustDialog(d);
    // The dialog's results 21 to 23 are at the same time the values of DruhZameny, so this range
    // has to be checked before the cast. Any other result, cancelling included, ends here.
    if (vysledek < 21 || vysledek > 23) return;
    const auto druh = kusovniky::DruhZameny(vysledek);
    const QString co = druh == kusovniky::DruhZameny::Vymaz ? txtK("výmaz") : druh == kusovniky::DruhZameny::Zapis ? txtK("zápis")
                                                                                                                 : txtK("záměnu");
    if (!ui::Question(txtK("Opravdu chcete provést %1 položek kusovníku ?").arg(co))) return;
    // Marked items take precedence over the current one, which is then changed only if it is
    // marked itself. Without marks it is the only bill changed.
    const QStringList rodice = f5key.isEmpty() ? QStringList{polozka} : f5key;
    db::Transaction rok(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(rok);
    const TVysledekUkonu v = kusovniky::ProvedZamenu(provadec, rodice, d.Zamena(), druh, TH002.CU);
    if (!v.hotovo()) return ui::ShowMessage(v.zprava);
    klic1 = polozka;
    btnObnovitClick();
    nactiRadky();
    ui::ShowMessage(druh == kusovniky::DruhZameny::Zamena ? txtK("Byla provedena záměnu položek kusovníku !")
                                                           : txtK("Byl proveden %1 položek kusovníku !").arg(co));
}

// Finds the bills that contain a given component and marks them in the list. The marks stay in
// f5key, so btnZamenyPolClick afterwards works on exactly these bills unless the marking is
// changed.
void TFormV12::VyberPodlePodrizene()
{
    if (upravy()) return;
    QInputDialog d(this);
    d.setObjectName(QStringLiteral("DialogPodrizena"));
    d.setWindowTitle(txtK("Výběr položek kusovníku podle podřízené položky"));
    d.setLabelText(txtK("Zadej číslo podřízené položky"));
    // the component of the item's line shown under the list is offered
    if (const std::optional<RadekVarianty> v = radekVarianty()) d.setTextValue(v->cislo);
    if (SpustDialog(d) != QDialog::Accepted) return;
    // Trimmed, put in capitals and then cut: " ab12 " is searched for as "AB12".
    const QString cislo = d.textValue().trimmed().toUpper().left(15);
    if (cislo.isEmpty()) return;
    QStringList rodice;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        rodice = kusovniky::RodiceSoucasti(tr, cislo);
    }
    if (rodice.isEmpty())
        return ui::ShowMessage(txtK("Podle zadané podřízené položky nebyla nalezena žádná položka kusovníku !"));
    // Old marks are dropped only now, when there is something to mark, so a search without result
    // leaves them alone. Without this the found bills would be added to the earlier ones.
    f5key.clear();
    OznacKlice(rodice);
    btnObnovitClick();
}

// Prepares the costing page for the list's current item, with amount 1 and the header read from
// the database. Nothing is calculated yet; that is left to btnKalkulacePolClick, which uses the
// kalkPolozka_ set here.
void TFormV12::btnNactiAktPolClick()
{
    GridKalkulace->setRowCount(0);
    // The grid has just been emptied, so no result is valid until btnKalkulacePolClick succeeds.
    spocteno_ = false;
    const QString cislo = aktualniPolozka();
    EditKalkCislo->setText(cislo);
    EditKalkMnoz->setText(QStringLiteral("1"));
    kusovniky::HlavickaKalkulace h;
    // Without a current item the header keeps its initial values, and these overwrite what was
    // shown for the previous item.
    if (!cislo.isEmpty()) {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        h = kusovniky::NactiHlavickuKalkulace(tr, cislo);
    }
    EditKalkCisKV->setText(QString::number(h.cisKV));
    LabelKalkNazev->setText(h.nazev + QLatin1Char(' ') + h.popis + QLatin1Char(' ') + h.mj);
    kalkNazev_ = h.nazev;
    kalkPopis_ = h.popis;
    kalkMJ_ = h.mj;
    LabelKalkPopisKV->setText(h.popisKV);
    kalkPolozka_ = {cislo, Currency::fromInt(1), h.cisKV, QString()};
}

void TFormV12::btnKalkulacePolClick()
{
    // The item is the one loaded by btnNactiAktPolClick, not the list's current one. Until one has
    // been loaded the button does nothing.
    if (EditKalkCislo->text().isEmpty()) return;
    const std::optional<Currency> m = kusovniky::MnozstviZTextu(EditKalkMnoz->text());
    if (!m || *m <= Currency()) return ui::ShowMessage(txtK("„%1“ není množství !").arg(EditKalkMnoz->text().left(20)));
    // Only the amount is taken from the page again; the item and its costing number stay as
    // loaded.
    kalkPolozka_.Mnoz = *m;
    VysledekRozpisu v;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        TDataVyroby data(tr);
        v = kalkulace_.KalkulacePolozky1(data, kalkPolozka_, TV001.Zaokr);
    }
    if (!v.hotovo()) return ui::ShowMessage(v.zprava);
    spocteno_ = true;
    // The grid is emptied only after a successful calculation and then gets one row for each
    // record of V078, in the order of that list.
    GridKalkulace->setRowCount(0);
    for (const RadekKalkulace& r : kalkulace_.V078) {
        const int i = GridKalkulace->rowCount();
        GridKalkulace->insertRow(i);
        GridKalkulace->setItem(i, 0, new QTableWidgetItem(QString::number(r.CisloKP)));
        GridKalkulace->setItem(i, 1, new QTableWidgetItem(r.NazevKP));
        GridKalkulace->setItem(i, 2, new QTableWidgetItem(textKcK(r.Hodnota)));
        // the subtotals and additions in red
        if (r.CisloKP >= 80 && r.CisloKP <= 99)
            for (int c = 0; c < 3; ++c) GridKalkulace->item(i, c)->setForeground(QBrush(Qt::red));
    }
}
