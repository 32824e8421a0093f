// The list of the stock-card book: its drawing (marks, physical stock under
// the minimum, prices in the chosen currency, hidden cards), the balance and
// movement filters, the warehouses the pages read, the display currency, the
// item-tree filter and when "Opravit" is offered.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>
#include "books/kresleniseznamu.h"
#include "books/seznamknihy.h"
#include "books/stromy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include <QRegularExpression>
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/statusbar.h"
#include "shared/journal/log.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/text/rounding.h"
#include <QSet>
#include "stock/sluzby/stromyokno.h"
#include "stock/forms01.h"
#include "stock/karty/forms12.h"
#include "stock/karty/framesf2.h"
#include "stock/polozky/forms11_p.h"
#include "stock/sluzby/ceny.h"
#include "stock/sluzby/cenydealeru.h"

namespace {

// The list's rows: marked red (aqua when selected); the physical stock bold,
// blue when not 0, on red when under a set minimum; the prices purple and red
// in the chosen currency; a reservation bold green; the note red; a hidden
// card or item struck out.
class S12KresleniKaret : public TKresleniSeznamu {
public:
    explicit S12KresleniKaret(TFormS12* kniha) : TKresleniSeznamu(kniha), k_(kniha) {}

    // The branch is chosen by the field of the cell's column, but the values come from the row by
    // field name. A cell can therefore depend on other columns, as ZUSTSKUT does on MIN_1. The
    // base call comes first, because everything below overrides what it put into the option.
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        TKresleniSeznamu::initStyleOption(o, i);
        const QString p = pole(i);
        const int r = i.row();
        if (p == QLatin1String("ZUSTSKUT")) {
            o->font.setBold(true);
            const Currency zs = castka(r, "ZUSTSKUT");
            const Currency min = castka(r, "MIN_1");
            // A minimum of 0 counts as not set. Stock 3 with minimum 5 turns red, stock 5 with
            // minimum 5 is blue, stock 0 without a minimum is only bold, and stock -2 without a
            // minimum is blue.
            if (min > Currency() && zs < min) {
                o->backgroundBrush = QBrush(Qt::red);
                // Both text colours are set, so the number stays readable on red whether or not
                // the row is selected.
                o->palette.setColor(QPalette::Text, Qt::white);
                o->palette.setColor(QPalette::HighlightedText, Qt::white);
            } else if (zs != Currency()) {
                o->palette.setColor(QPalette::Text, Qt::blue);
                o->palette.setColor(QPalette::HighlightedText, Qt::white);
            }
        } else if (p == QLatin1String("PCENA") || p == QLatin1String("PCENAD")) {
            o->palette.setColor(QPalette::Text, p == QLatin1String("PCENA") ? QColor(128, 0, 128) : QColor(Qt::red));
            // A price that does not parse leaves c empty, and the cell then keeps the text the
            // base class gave it.
            auto c = Currency::parse(text(r, p == QLatin1String("PCENA") ? "PCENA" : "PCENAD"));
            // Under the tyre trade with the dealers' prices shown: the wholesale
            // and retail prices, the card's price with VAT less the dealers'
            // discounts of the item's category; whole units from 100.00 of the
            // wholesale price, hundredths below.
            if (Volby.ObchodPneu && TS002.UkazVOceny == 1) {
                // Both columns start from PCENAD here; the first argument is true for the PCENA
                // column and tells Cena which of the two prices is wanted. If PCENAD does not
                // parse, c stays the column's own price.
                if (const auto pcd = Currency::parse(text(r, "PCENAD")))
                    c = dealeri_.Cena(p == QLatin1String("PCENA"), *pcd, text(r, "KATSLEV"));
            }
            if (c) {
                // The conversion happens only in the drawn text and the data keep their amount.
                // Changing the currency therefore needs a repaint, not a new query.
                o->text = format::currToStrF(k_->cenaVMene(*c), format::FloatFormat::Number, 18, TS001.PocDmPCena);
                o->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
            }
        } else if (p == QLatin1String("MNOZREZ")) {
            if (castka(r, "MNOZREZ") != Currency()) {
                o->palette.setColor(QPalette::Text, QColor(0, 128, 0));
                o->font.setBold(true);
            }
        } else if (p == QLatin1String("POZNAMKA1")) {
            o->palette.setColor(QPalette::Text, Qt::red);
            if (!(o->state & QStyle::State_Selected)) o->font.setBold(true);
        }
        // Hidden: the card by its flag, the item by its coefficient; a list
        // without the coefficient by a location beginning with "!".
        bool skryta = text(r, "SKRYTA").trimmed() == QLatin1String("A");
        // With KOEFMJ in the list, a coefficient of -1 strikes the row out and POLOHA is not
        // looked at. Without it, a location such as "!A12" does so.
        if (maPole("KOEFMJ")) skryta = skryta || castka(r, "KOEFMJ") < Currency();
        else skryta = skryta || text(r, "POLOHA").startsWith(QLatin1Char('!'));
        // This stands outside the branches by field, so each cell of a hidden row is struck out.
        if (skryta) o->font.setStrikeOut(true);
    }

private:
    TFormS12* k_;
    stock::CenyDealeru dealeri_;
};

// The grids of the pages: the rows of marked cards red.
class S12KresleniStranky : public QStyledItemDelegate {
public:
    S12KresleniStranky(TFormS12* kniha, TSeznamKnihy* data) : QStyledItemDelegate(kniha), k_(kniha), d_(data) {}
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        // With nothing marked no key is built at all. The row test keeps the delegate from reading
        // past the rows fetched so far.
        if (k_->f5key.isEmpty() || i.row() >= d_->RecordCount()) return;
        // The mark key is the warehouse, "++" and the card number: warehouse 1 and card A100 give
        // "1++A100". JeOznacena is asked with exactly this form, so a change of the separator must
        // be made wherever the marks are built.
        const QString klic = d_->text(i.row(), d_->fieldIndex(QStringLiteral("SKLAD"))) + QStringLiteral("++")
                             + d_->text(i.row(), d_->fieldIndex(QStringLiteral("CISLO")));
        if (k_->JeOznacena(klic)) o->palette.setColor(QPalette::Text, Qt::red);
    }

private:
    TFormS12* k_;
    TSeznamKnihy* d_;
};

// The variants under the list: a reservation bold green.
class S12KresleniVarianty : public QStyledItemDelegate {
public:
    explicit S12KresleniVarianty(TFormS12* kniha) : QStyledItemDelegate(kniha), k_(kniha) {}
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        if (!k_->pFIBDataSet2 || !k_->DataSource2) return;
        // The grid's column is not the field's index, so fieldAt translates it; a negative result
        // means a column without a field.
        const int f = k_->DataSource2->fieldAt(i.column());
        if (f < 0 || k_->pFIBDataSet2->fieldName(f).toUpper() != QLatin1String("MNOZREZ")) return;
        const auto m = Currency::parse(k_->pFIBDataSet2->text(i.row(), f));
        if (m && *m != Currency()) {
            o->palette.setColor(QPalette::Text, QColor(0, 128, 0));
            o->font.setBold(true);
        }
    }

private:
    TFormS12* k_;
};

}   // namespace

// Runs the list's own delegate on an option made up here, without painting, and reports the
// resulting text, background and strikeout. The look is thus decided in one place only. An unknown
// field or another delegate gives the default VzhledBunky.
TFormS12::VzhledBunky TFormS12::vzhledBunky(int radek, const QString& pole) const
{
    VzhledBunky v;
    auto* d = dynamic_cast<S12KresleniKaret*>(DBGrid1->itemDelegate());
    int sloupec = -1;
    for (int c = 0; c < DataSource1->columnCount(); ++c) {
        const int f = DataSource1->fieldAt(c);
        if (f >= 0 && pFIBDataSet1->fieldName(f).compare(pole, Qt::CaseInsensitive) == 0) sloupec = c;
    }
    if (!d || sloupec < 0) return v;
    QStyleOptionViewItem o;
    // The option starts with the grid's font and palette and is not marked as selected, so the
    // answer describes an unselected cell.
    o.initFrom(DBGrid1);
    d->initStyleOption(&o, DataSource1->index(radek, sloupec));
    v.text = o.text;
    // The background is filled in only when a brush was set; otherwise pozadi keeps its default.
    if (o.backgroundBrush.style() != Qt::NoBrush) v.pozadi = o.backgroundBrush.color();
    v.preskrtnuto = o.font.strikeOut();
    return v;
}

// The delegates of the pages take the pointers DatPCeny, DatLimity and DatPoloha as they are now,
// so the grids and their data must be built before this runs.
void TFormS12::kresleniSeznamu()
{
    DBGrid1->setItemDelegate(new S12KresleniKaret(this));
    DBGridPCeny->setItemDelegate(new S12KresleniStranky(this, DatPCeny));
    DBGridLimity->setItemDelegate(new S12KresleniStranky(this, DatLimity));
    DBGridPoloha->setItemDelegate(new S12KresleniStranky(this, DatPoloha));
    // The rest waits for the next turn of the event loop, when the code now building the window
    // has finished. With this as the context, the call is dropped if the form is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // The variants' queries as defined, for the movement filter to add to.
        puvodniDotazyVariant_.clear();
        // The positions match those in TableQ2, because pouzijFiltrPohybu uses one index for both
        // lists.
        for (const auto& t : TableQ2) puvodniDotazyVariant_ << t.Dotaz;
        if (TabControlH1) connect(TabControlH1, &QTabBar::currentChanged, this, [this] {
            // The variant grid is made with the first variant shown.
            if (DBGrid2 && !dynamic_cast<S12KresleniVarianty*>(DBGrid2->itemDelegate()))
                DBGrid2->setItemDelegate(new S12KresleniVarianty(this));
            // The filter goes before the hiding of prices: it may call OtevriVariantu, and
            // SkryjCenyVariant works on the columns DataSource2 has at that moment.
            pouzijFiltrPohybu();
            if (TH002.UkazCeny != 0) SkryjCenyVariant();
            NastavOpravit();
        });
        if (TH002.UkazCeny == 3 && PanelH1) PanelH1->setMaximumHeight(0);
        if (Volby.ObchodPneu && TS002.UkazVOceny == 1) {
            for (auto& c : DataSource1->sloupceRef()) {
                // The titles are changed in place through the reference; obnovTitulky after the
                // loop makes them show.
                if (c.field.compare(QLatin1String("PCENA"), Qt::CaseInsensitive) == 0) c.title = QStringLiteral("Prod.cena VO");
                if (c.field.compare(QLatin1String("PCENAD"), Qt::CaseInsensitive) == 0) c.title = QStringLiteral("Prod.cena MO");
            }
            DataSource1->obnovTitulky();
        }
        // The warehouse list of the settings is checked once, and said so when it is none.
        QVariantMap p;
        // The condition and the map are thrown away here; the call is made only for its message.
        podminkaSkladu(p, true);
        NactiKurzyMen();
        NastavOpravit();
    });
    // "Zobrazit" limits the pages' rows to the marked or found cards as well.
    for (QRadioButton* b : {rbVsechny, rbOznacene})
        if (b) connect(b, &QRadioButton::toggled, this, [this](bool zapnuto) {
                // The signal comes from the button switched off as well as from the one switched
                // on, and only the latter may cause a read.
                if (!zapnuto) return;
                QTimer::singleShot(0, this, [this] {
                    const int s = PageControl1->currentIndex();
                    // During an edit the page is not read, because NactiStranku clears the
                    // corrections typed so far.
                    if (s >= StrCeny && s <= StrPoloha && !bF9) NactiStranku(s);
                });
            });
}

// ============================================================================ warehouses

QString TFormS12::podminkaSkladu(QVariantMap& parametry, bool hlasit)
{
    QString podminka, chyba;
    // The condition may use named parameters that are put into the caller's map, so that map must
    // go with the query the condition is used in. The condition is built in any case; hlasit
    // decides only about the message.
    if (!stock::PodminkaSkladuKaret(TS001.S011_Mistni, TS001.MistniSklady, TS002.SeznamSkladu2, podminka, parametry, chyba)
        && hlasit && !hlasenSeznam_) {
        // Set before the message is shown, so a call arriving meanwhile does not show it again.
        // The flag lasts for the life of the book.
        hlasenSeznam_ = true;
        ui::ShowMessage(chyba);
    }
    return podminka;
}

// ============================================================================ filters

void TFormS12::RadioGroupS12AClick(int volba)
{
    // Any choice other than 1 removes the condition. With the list closed, it only waits for the
    // next opening.
    podminkaZustatku = volba == 1 ? QStringLiteral("(ZUST<>0)") : QString();
    if (pFIBDataSet1->Active()) {
        // The keys are saved before the list is reopened and used after it, so this order must
        // stay.
        UlozKlice();
        OpenDS1();
        NastKlice();
        DBGrid1->setFocus();
    }
}

void TFormS12::RadioGroupS12BClick(int volba)
{
    // Setting the menu from code also ends up here; the flag keeps that from being taken for the
    // user's choice.
    if (nastavujiMenu_) return;
    filtrPohybu_ = volba;
    pouzijFiltrPohybu();
}

// The variant queries are rebuilt from the texts saved in puvodniDotazyVariant_, not from the
// current ones. Switching from choice 1 to 2 therefore replaces the condition instead of adding a
// second one. Choice 0 puts the saved text back.
void TFormS12::pouzijFiltrPohybu()
{
    QString podm;
    if (filtrPohybu_ == 1)
        podm = Volby.ObchodPneu ? QStringLiteral("(TYPDP='NA')")
                                : QStringLiteral("(TYPDP='NA') or (TYPDP='VY') or (TYPDP='PP')");
    else if (filtrPohybu_ == 2)
        podm = QStringLiteral("(TYPDP='PR') or (TYPDP='SP') or (TYPDP='SM') or (TYPDP='PV')");
    // The movements among the variants show only the chosen kind.
    bool zmena = false;
    // The loop starts at 1, as the variants are numbered from 1. The test of the list's size also
    // makes it do nothing until the original queries have been saved.
    for (int i = 1; i <= PocTbl2 && i < puvodniDotazyVariant_.size(); ++i) {
        if (TableQ2[i].TableName.compare(QLatin1String("S22A"), Qt::CaseInsensitive) != 0) continue;
        // The condition is joined to the end of the text, so the saved query must end inside its
        // WHERE part. The outer brackets hold the OR terms together: without them, "and A or B"
        // would let rows of B through regardless of the card.
        const QString d = podm.isEmpty() ? puvodniDotazyVariant_[i] : puvodniDotazyVariant_[i] + QStringLiteral(" and (") + podm + QLatin1Char(')');
        // Only a query whose text really changed makes the variant reopen; choosing the same
        // filter again costs no read.
        zmena = zmena || d != TableQ2[i].Dotaz;
        TableQ2[i].Dotaz = d;
    }
    if (zmena && vybranaVarianta() > 0) OtevriVariantu();
    // The card frame's movements and archive follow always.
    if (filtrPohybu_ == 0) FrameSF2->FiltrPohybu(QString());
    else if (filtrPohybu_ == 1) FrameSF2->FiltrPohybu(Volby.ObchodPneu ? QStringLiteral("NA") : QStringLiteral("NA,VY,PP"));
    else FrameSF2->FiltrPohybu(QStringLiteral("PR,SP,SM,PV"));
}

// Finds the columns by field name, since their positions differ between variants. It only hides
// and never shows a column again, and it does nothing before the variant grid exists.
void TFormS12::SkryjCenyVariant()
{
    if (!DBGrid2 || !DataSource2) return;
    static const QStringList skryte{QStringLiteral("CENA"), QStringLiteral("CENACM"), QStringLiteral("CENAEUR"),
                                    QStringLiteral("KURZ"), QStringLiteral("FAKTURA")};
    for (int c = 0; c < DataSource2->columnCount(); ++c) {
        const int f = DataSource2->fieldAt(c);
        if (f >= 0 && skryte.contains(pFIBDataSet2->fieldName(f).toUpper())) DBGrid2->setColumnHidden(c, true);
    }
}

void TFormS12::NastavOpravit()
{
    // While bF2 or bF9 is set, the button keeps the state it has.
    if (bF2 || bF9) return;
    const int s = PageControl1->currentIndex();
    bool povolit = s >= StrCeny && s <= StrPoloha;
    // The variant number is an index into TableQ2, so it is tested to be above 0 first.
    if (s == StrSeznam && vybranaVarianta() > 0)
        povolit = QStringLiteral("S13A,S014").contains(TableQ2[vybranaVarianta()].TableName.toUpper());
    btnOpravit->setEnabled(povolit);
}

void TFormS12::AfterNajdi()
{
    hledejNaStrance(0);
}

void TFormS12::AfterDalsi()
{
    const int s = PageControl1->currentIndex();
    // From row 7 the search goes on at row 8. With no current row radekStranky gives -1, so it
    // starts at row 0.
    hledejNaStrance(radekStranky(s) + 1);
}

// The search of the list (its key columns, values and options) on the shown
// page's rows from `od` on; the page's grid moves to the row found.
void TFormS12::hledejNaStrance(int od)
{
    const int s = PageControl1->currentIndex();
    TSeznamKnihy* d = dataStranky(s);
    stock::TMrizkaOprav* g = mrizkaStranky(s);
    if (!d || !g || !d->Active() || sf3klic.isEmpty() || sf3hodn.isEmpty()) return;
    const QStringList pole = sf3klic.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QList<int> f;
    // A search column the page does not have gives a negative index, and then no row of the page
    // matches.
    for (const QString& p : pole) f << d->fieldIndex(p.trimmed());
    const Qt::CaseSensitivity cs = (sf3podm & HledatBezVelikosti) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const auto shoda = [&](int r) {
        // Columns and values are paired by position and the surplus of the longer list is ignored.
        // With the value "A1", card "A100" matches under HledatZacatek, while without it only "A1"
        // does.
        for (int i = 0; i < f.size() && i < sf3hodn.size(); ++i) {
            if (f[i] < 0) return false;
            const QString t = d->text(r, f[i]).trimmed();
            const bool ok = (sf3podm & HledatZacatek) ? t.startsWith(sf3hodn[i], cs) : t.compare(sf3hodn[i], cs) == 0;
            if (!ok) return false;
        }
        return true;
    };
    // The loop has no bound of its own. It ends on the first match or when no more rows can be
    // read, and it does not wrap round to the top.
    for (int r = qMax(0, od);; ++r) {
        while (r >= d->RecordCount())
            if (d->AllFetched() || d->FetchMore(500) == 0) return;
        if (!shoda(r)) continue;
        // The model may show fewer rows than the data have read, so it is extended until the found
        // row has an index to move to.
        auto* m = static_cast<stock::TModelOprav*>(g->model());
        while (r >= m->shownRows() && m->canFetchMore({})) m->fetchMore({});
        g->setCurrentIndex(m->index(r, qMax(0, g->currentIndex().column())));
        return;
    }
}

// ============================================================================ display currency

void TFormS12::NactiKurzyMen()
{
    // An empty box reports -1, which is raised to 0. The position is kept before clear() loses it
    // and is limited below to the last entry if the new list is shorter.
    const int index = qMax(0, ComboBoxMena->currentIndex());
    ComboBoxMena->clear();
    // Added outside the try block, so the box has an entry even without a connection or after a
    // failed read.
    ComboBoxMena->addItem(QStringLiteral("CZK"));
    if (DataModule1) try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        for (const stock::KurzMeny& k : stock::NactiKurzyMen(tr)) ComboBoxMena->addItem(stock::PolozkaMeny(k));
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    // The same position again, whichever currency stands there now.
    ComboBoxMena->setCurrentIndex(qMin(index, ComboBoxMena->count() - 1));
    // Called directly, so that menaCen and kurzCen follow the refilled list and its new rates.
    ComboBoxMenaCloseUp();
    UkazPrubeh(QStringLiteral("Načteny kurzy měn"));
}

void TFormS12::ComboBoxMenaCloseUp()
{
    const QString t = ComboBoxMena->currentText();
    // A text longer than four characters is an entry made by PolozkaMeny and is taken apart by
    // VolbaMeny. The plain "CZK" is shorter and gets the rate 1.
    const stock::KurzMeny k = t.size() > 4 ? stock::VolbaMeny(t) : stock::KurzMeny{t.left(3), Currency::fromInt(1)};
    menaCen = k.kod.isEmpty() ? QStringLiteral("CZK") : k.kod;
    kurzCen = k.kurz;
    // The shared currency and rate are set together with the form's own; changing only one pair
    // would let them drift apart.
    stock::menaPolozek().SklPolMena = menaCen;
    stock::menaPolozek().SklPolKurz = kurzCen;
    // The card on the detail page shows its prices in the currency as well.
    if (PageControl1->currentIndex() == StrDetail && FrameSF2->Otevrena()) FrameSF2->Obnov();
    DBGrid1->viewport()->update();
    if (PageControl1->currentIndex() == StrSeznam && DBGrid1->isVisible()) DBGrid1->setFocus();
}

// ============================================================================ the item tree

void TFormS12::btnUkazStromClick()
{
    // The same button closes the tree when it is already shown.
    if (PanelH32 && PanelH32->isVisible()) {
        SkryjStrom();
        return;
    }
    SluzbyStromu* sluzby = VratSluzbyStromu();
    if (!sluzby) {
        prikazPozdeji(QStringLiteral("Stromy položek"));
        return;
    }
    PripravStrom();
    ComboBoxStrom->clear();
    if (DataModule1) try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        ComboBoxStrom->addItems(stock::NactiStromyPolozek(tr));
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    if (ComboBoxStrom->count() == 0) {
        ui::ShowMessage(QStringLiteral("Pro položky není definován žádný strom !"));
        return;
    }
    ComboBoxStrom->setCurrentIndex(0);
    ComboBoxStromChange();
    UkazStrom();
    // The item columns of the tree levels, from the stock setting.
    klicV = QString(TS001.StromUdaje).split(QRegularExpression(QStringLiteral("[,;]")), Qt::SkipEmptyParts);
    // A setting such as "A; B,C" gives the three names A, B and C. Names past the tenth are cut
    // off.
    for (QString& k : klicV) k = k.trimmed();
    while (klicV.size() > 10) klicV.removeLast();
    sluzby->NactiStrom(QStringLiteral("SC15"), TreeView1, stromID);
    const bool uzly = TreeView1->topLevelItemCount() > 0;
    // Without nodes the filtering by the tree is switched off and cannot be switched on, and
    // TreeView1Zmena then returns at once.
    CheckBoxVyhledavat->setEnabled(uzly);
    CheckBoxVyhledavat->setChecked(uzly);
    TreeView1Change = [this](QTreeWidgetItem* u) { TreeView1Zmena(u); };
    TreeView1->setFocus();
}

void TFormS12::TreeView1Zmena(QTreeWidgetItem* uzel)
{
    if (!uzel || !CheckBoxVyhledavat || !CheckBoxVyhledavat->isChecked()) return;
    // Each node carries its own number.
    const auto cislo = [](QTreeWidgetItem* i) { return i->data(0, stock::UzelRole).toInt(); };
    QList<int> seznam;
    // Takes the node and its whole subtree, depth first. Node 5 with children 6 and 7, where 6 has
    // a child 8, gives 5, 6, 8, 7. A std::function is needed because the lambda calls itself.
    std::function<void(QTreeWidgetItem*)> pridej = [&](QTreeWidgetItem* i) {
        seznam << cislo(i);
        for (int c = 0; c < i->childCount(); ++c) pridej(i->child(c));
    };
    pridej(uzel);
    std::vector<stock::UzelCesty> cesta;
    // Walks from the chosen node up to the root, the root having level 0. A node on the third
    // level gives the levels 2, 1, 0 in this order.
    for (QTreeWidgetItem* i = uzel; i; i = i->parent()) {
        int uroven = 0;
        for (QTreeWidgetItem* p = i->parent(); p; p = p->parent()) ++uroven;
        cesta.push_back({uroven, i->text(0)});
    }
    QVariantMap p;
    QString podm;
    if (DataModule1) try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        podm = stock::PodminkaStromu(TS001.StromZpusob, seznam, cesta, klicV, stromID, stock::SloupcePolozek(tr), p);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    // An empty condition, also after a failed read, leaves the list with the filter it had.
    if (podm.isEmpty()) return;
    f5editW3 = podm;
    // Parameters of the same name are overwritten and the others stay, since parametryW1 may serve
    // other conditions too.
    for (auto it = p.cbegin(); it != p.cend(); ++it) parametryW1.insert(it.key(), it.value());
    OpenDS1();
}
