// The item picker below the lines: its query from the search bar or from what
// was typed into a line, the second look into the catalogue when no card was
// found, the stock filter and the row count.
#include <QAbstractButton>
#include <QApplication>
#include <QItemSelectionModel>
#include <memory>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include "documents/obchod/sluzbaramce.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/memtable/gridcursor.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/dialogs/statusbar.h"
#include "shared/records/ts001.h"
#include "documents/obchod/framesf0.h"
#include "documents/obchod/vyberpolozek.h"

namespace {

QString textVyberu(const QLineEdit* e)
{
    return e ? e->text().trimmed() : QString();
}

// Restores the cursor however the query ends.
struct CekaciKurzor {
    CekaciKurzor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CekaciKurzor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

int TFrameSF0::DruhVyberu() const
{
    return RadioGroupA && RadioGroupA->checkedId() >= 0 ? RadioGroupA->checkedId() : obchod::SkladoveKarty;
}

void TFrameSF0::NastavDruhVyberu(int druh)
{
    if (!RadioGroupA) return;
    if (QAbstractButton* b = RadioGroupA->button(druh)) b->setChecked(true);
}

void TFrameSF0::VratDruhVyberu()
{
    if (!prepnutoNaKatalog) return;
    prepnutoNaKatalog = false;
    NastavDruhVyberu(obchod::SkladoveKarty);
    if (btnF11) btnF11->setEnabled(true);
}

// The picker's rows and their grid model, made once; a grid showing another
// list (the order history) gets the picker's rows back.
void TFrameSF0::zajistiVyber()
{
    if (!DatPol) {
        // The rows live with the frame; their model goes before them.
        struct Data : QObject {
            MemTable t{QStringLiteral("DATPOL")};
            MemTableModel* m = nullptr;
            ~Data() override { delete m; }
        };
        auto* d = new Data;
        d->setParent(this);
        DatPol = &d->t;
        d->m = new MemTableModel(DatPol);
        DataSourceA3 = d->m;
        DataSourceA3->setReadOnly(true);
    }
    if (DBGridA3 && DBGridA3->model() != DataSourceA3) {
        const bool jiny = DBGridA3->model() != nullptr;
        DBGridA3->setModel(DataSourceA3);
        if (jiny && btnB2) btnB2->setEnabled(true);
        // The grid's current row is the picker rows' cursor, both ways; the position panel follows.
        memtable::bindGridCursor(DBGridA3, DataSourceA3);
        connect(DBGridA3->selectionModel(), &QItemSelectionModel::currentRowChanged, DataSourceA3,
                [this](const QModelIndex& i) {
                    if (i.isValid()) UkazPocetPol();
                });
    }
}

// One pass of the query: the kind's select, the search and the warehouses.
void TFrameSF0::nactiVyber(int pruchod, int& trideni)
{
    if (DruhVyberu() == obchod::SkladoveKarty && hledej == obchod::HledCislo && pruchod == 0) {
        const QString cislo = textVyberu(EditCislo);
        const QString druh = obchod::ramec::VeCteni(DataModule1->pFIBDBData,
                                                    [&](db::Transaction& tr) { return obchod::DruhPolozky(tr, cislo); });
        if (druh == QLatin1String("8") || druh == QLatin1String("9")) {
            NastavDruhVyberu(obchod::FakturPolozky);
            prepnutoNaKatalog = true;
            hledej = obchod::HledPresne;
        }
    }
    obchod::ZadaniVyberu z;
    z.tab = tabA2;
    z.druh = DruhVyberu();
    z.hledani = hledej;
    z.trideni = trideniPol;
    z.cislo = textVyberu(EditCislo);
    z.nazev = textVyberu(EditNazev);
    z.popis = textVyberu(EditPopis);
    z.cena = textVyberu(EditCena);
    z.carKod = carKod;
    z.navratka = navratka;
    z.slova = slovaPol_;
    bool cisloSkladu = false;
    const int sklad = textVyberu(EditSklad).toInt(&cisloSkladu);
    if (cisloSkladu) z.sklad = sklad;
    else if (!skl.isEmpty()) z.sklad = skl.toInt();
    else if (DSA2 && DSA2->isActive() && DSA2->hasField(QStringLiteral("SKLAD")) && !DSA2->IsEmpty()) {
        const MemField f = DSA2->FieldByName(QStringLiteral("SKLAD"));
        if (!f.isNull()) z.sklad = f.AsInteger();
    }
    const obchod::DotazVyberu d = obchod::SestavDotazVyberu(z);
    trideni = d.trideni;
    if (d.prazdny) {
        DatPol->Close();
        DatPol->Open();
    } else {
        obchod::ramec::VeCteni(DataModule1->pFIBDBData, [&](db::Transaction& tr) { obchod::NactiPolozky(tr, d, *DatPol); });
    }
    if (z.druh == obchod::SkladoveKarty) {
        dnuFiltru_ = (tabA2 == QLatin1String("S044") || tabA2 == QLatin1String("S048")) ? TS001.S011_PocDnuNA : TS001.S011_PocDnu;
        const int n = dnuFiltru_;
        DatPol->setFilter([n](const MemTable& t) { return obchod::ProjdeFiltremSkladu(t, n); });
        DatPol->setFiltered(false);
        maFiltrPol_ = true;
    } else {
        DatPol->clearFilter();
        maFiltrPol_ = false;
    }
}

void TFrameSF0::OpenPol()
{
    CekaciKurzor kurzor;
    blokPCena = false;
    cisloNovePol.clear();
    zajistiVyber();
    const bool nastavFiltr = tabA2 != QLatin1String("S044") && tabA2 != QLatin1String("S048");
    struct PoDotazu {
        TFrameSF0* f;
        bool zapnout;
        ~PoDotazu()
        {
            // The stock filter as the search kind wants it, even after a failed query.
            if (zapnout) f->NastavFiltrPol(TS001.S011_PocDnu >= 1 && f->hledej <= 7 ? 1 : 0);
        }
    } poDotazu{this, nastavFiltr};

    // Nothing typed, nothing asked.
    if (textVyberu(EditCislo).isEmpty() && textVyberu(EditNazev).isEmpty() && textVyberu(EditPopis).isEmpty()
        && textVyberu(EditCena).isEmpty() && carKod.isEmpty())
        return;
    if (hledej == obchod::HledSlova) VyhledatPol();
    const int predDotazem = DruhVyberu();
    bool naPolozky = false;
    int trideni = trideniPol;
    for (int pruchod = 0; pruchod < 2; ++pruchod) {
        if (DruhVyberu() != obchod::SkladoveKarty) DatPol->setFiltered(false);
        nactiVyber(pruchod, trideni);
        if (!DatPol->IsEmpty() || predDotazem != obchod::SkladoveKarty || DruhVyberu() != obchod::SkladoveKarty
            || hledej == obchod::HledBezOpakovani || pruchod == 1)
            break;
        // No card of that item: the items themselves are shown instead.
        NastavDruhVyberu(obchod::SkladPolozky);
        RadioGroupAClick(false);
        naPolozky = true;
    }
    pocetPol = DatPol->RecordCount();
    if (DatPol->ControlsDisabled()) UkazInfoStav(QStringLiteral("Chyba inicializace DBGridA3"));
    else DBGridA3Init();
    if (naPolozky && pocetPol > 0) {
        obchod::ZadaniVyberu z;
        z.hledani = hledej;
        z.cislo = textVyberu(EditCislo);
        z.nazev = textVyberu(EditNazev);
        z.popis = textVyberu(EditPopis);
        z.cena = textVyberu(EditCena);
        z.carKod = carKod;
        QString sklad = skl;
        if (sklad.isEmpty() && DSA2 && DSA2->isActive() && DSA2->hasField(QStringLiteral("SKLAD")) && !DSA2->IsEmpty())
            sklad = DSA2->FieldByName(QStringLiteral("SKLAD")).AsString();
        ui::ShowMessage(QStringLiteral("Skladová karta \"") + obchod::HledanyText(z) + QStringLiteral("\" na skladě ") + sklad
                        + QStringLiteral(" neexistuje,\rzobrazeny existující položky !"));
    }
    tridVzestupne_ = true;
    if (pocetPol > 0) {
        trideniPol = trideni;
        tridPole_ = obchod::PoleTrideni(trideni);
    } else {
        NastavDruhVyberu(predDotazem);
        if (predDotazem == obchod::SkladoveKarty) prepnutoNaKatalog = false;
    }
    UkazF4();
}

void TFrameSF0::NastavFiltrPol(int rezim)
{
    if (!DatPol || !maFiltrPol_ || DruhVyberu() != obchod::SkladoveKarty) return;
    const bool zapnout = rezim == 2 ? !DatPol->filtered() : rezim == 1;
    DatPol->setFiltered(zapnout);
    if (zapnout && DatPol->RecordCount() == 0) DatPol->setFiltered(false);
    if (btnF11) btnF11->setText(DatPol->filtered() ? QStringLiteral("F11 Všechny") : QStringLiteral("F11 Aktuální"));
    UkazPocetPol();
}

void TFrameSF0::UkazPocetPol()
{
    if (!DatPol || !DatPol->isActive()) return;
    if (DatPol->filtered()) UkazPozici(DatPol->RecNo(), DatPol->RecordCount(), DatPol->RecordCount());
    else UkazPozici(DatPol->RecNo(), pocetPol, pocetPol);
}

void TFrameSF0::UkazF4()
{
    if (LabelF4) LabelF4->setText(obchod::PopisTrideni(trideniPol));
    tridPole_ = obchod::PoleTrideni(trideniPol);
    obarviTitulky();
}

void TFrameSF0::EditClear()
{
    for (QLineEdit* e : {EditSklad, EditCislo, EditNazev, EditPopis, EditCena})
        if (e) e->clear();
}

void TFrameSF0::NastavText()
{
    if (!PageControlA1) return;
    for (int i = 0; i < PageControlA1->count(); ++i)
        if (PageControlA1->tabText(i).toUpper() == QLatin1String("TEXT")) {
            PageControlA1->setCurrentIndex(i);
            return;
        }
}

// The keywords of the description edit that the keyword list knows; without
// one the picker asks nothing (an empty condition would list every item).
void TFrameSF0::VyhledatPol()
{
    slovaPol_.clear();
    const QString text = textVyberu(EditPopis);
    slovaPol_ = obchod::ramec::VeCteni(DataModule1->pFIBDBData,
                                       [&](db::Transaction& tr) { return obchod::KlicovaSlova(tr, text); });
}
