// The stock card dialog: the card frame with the movement filters, the
// printouts of the card and of a movement's document, the item state, the
// item itself, the suppliers' availability and, in the tyre trade, ordering.
// Its size is kept per workstation.
#include "stock/karty/forms04.h"
#include "shared/dialogs/velikostokna.h"
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include "platform/memtable/memtablemodel.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/records/fields.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/journal/denik.h"
#include "shared/printing/tisk.h"
#include "shared/records/parametry.h"
#include "shared/records/ts001.h"
#include "stock/forms01.h"
#include "stock/karty/framesf2.h"
#include "stock/karty/sluzbakarty.h"
#include "stock/polozky/forms11.h"
#include "stock/sluzby/ceny.h"
#include "stock/sluzby/rezervace.h"
#include "stock/tisk/tiskdokl.h"
#include "stock/karty/opiskarty_okno.h"

namespace {
// Height comes first here, while QSize takes the width first: nastavVelikost passes 1024 by 750.
constexpr int MinVyska = 750, MinSirka = 1024;
}

// One set of slots shared by all card dialogs, created at the first call with every slot empty.
// Callers test a slot before using it, because calling an empty std::function throws.
SluzbyKartyS04& sluzbyKartyS04()
{
    static SluzbyKartyS04 s;
    return s;
}

// The signals are connected before the card is opened, so whatever the frame reports during Otevri
// already finds its receiver. A card that cannot be opened still leaves a constructed dialog, so
// the caller has to ask Otevreno() before running it.
TFormS04::TFormS04(int sklad, const QString& cislo, const QString& aNazevDO, int zpusob, QWidget* parent)
    : QDialog(parent), nazevDO(aNazevDO)
{
    setObjectName(QStringLiteral("FormS04"));
    setWindowTitle(QStringLiteral("Skladová karta"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    FrameSF2 = new TFrameSF2(this);
    l->addWidget(FrameSF2, 1);
    postavTlacitka();
    nastavVelikost();
    FrameSF2->DatInit(zpusob);
    // a click on a title of these grids sorts the rows by its column
    for (QTableView* g : {FrameSF2->DBGridPohyby, FrameSF2->DBGridArchiv, FrameSF2->DBGridDodCeny, FrameSF2->DBGridObjV}) {
        g->horizontalHeader()->setSectionsClickable(true);
        // The model is looked up at the click and not when connecting, so a model set or replaced
        // later still works; a closed table ignores the click.
        connect(g->horizontalHeader(), &QHeaderView::sectionClicked, this, [g](int sloupec) {
            auto* m = qobject_cast<MemTableModel*>(g->model());
            if (!m || !m->table()->isActive()) return;
            const QString pole = m->fieldName(sloupec);
            if (!pole.isEmpty()) m->table()->setIndexFieldNames(pole);
        });
    }
    // The title names F9 because that key is handled by this dialog, in klavesa, and not by the
    // frame.
    FrameSF2->PageControlSF21->setTabText(TFrameSF2::ZalDodCeny, QStringLiteral("Dodavatelské ceny (F9)"));
    // The answer goes back to the frame through the reference z, so this connection has to stay a
    // direct one.
    connect(FrameSF2, &TFrameSF2::klavesa, this, [this](QKeyEvent* e, bool& z) { z = klavesa(e); });
    connect(FrameSF2, &TFrameSF2::zalozkaZmenena, this, [this](int i) { zalozkaZmenena(i); });
    // accept() ends with result 1, on which UkazSklKar collects the order rows.
    connect(FrameSF2, &TFrameSF2::objednat, this, [this] { accept(); });
    otevreno_ = FrameSF2->Otevri(sklad, cislo);
    if (!otevreno_) {
        // The frame's own error text has priority; without one the card is taken as not existing,
        // for example "Skladová karta 1/ABC neexistuje".
        const QString chyba = FrameSF2->errText.isEmpty()
                                  ? QStringLiteral("Skladová karta %1/%2 neexistuje").arg(sklad).arg(cislo)
                                  : FrameSF2->errText;
        HlasChybu(QStringLiteral("S011"), QStringLiteral("%1;%2").arg(sklad).arg(cislo),
                  QStringLiteral("TFormS04.FormCreate"), QStringLiteral("Nelze otevřít skladovou kartu !"), chyba);
        // Holds for a caller that reads result() without running the dialog, as exec() resets the
        // result when it starts.
        setResult(VysledekNelzeOtevrit);
    }
    // Installed on the application so that the dialog gets a key before the focused grid or field
    // does. It is installed for a failed opening as well, which matches the unconditional removal
    // in the destructor.
    qApp->installEventFilter(this);
}

TFormS04::~TFormS04()
{
    // The filter goes before the base destructor deletes the frame and the buttons that klavesa
    // works with.
    qApp->removeEventFilter(this);
}

// Needs the vertical layout the constructor has created, since the finished panel is added to it
// below the frame.
void TFormS04::postavTlacitka()
{
    auto* panel = new QWidget(this);
    auto* h = new QHBoxLayout(panel);
    h->setContentsMargins(0, 0, 0, 0);
    // The button comes in as a reference to the member pointer, so the helper both creates it and
    // stores it. Without a focus policy a click leaves the focus in the grid or field where it
    // was.
    auto tl = [&](QPushButton*& b, const char* jmeno, const char* text, void (TFormS04::*klik)()) {
        b = new QPushButton(QString::fromUtf8(text), panel);
        b->setObjectName(QLatin1String(jmeno));
        b->setFocusPolicy(Qt::NoFocus);
        h->addWidget(b);
        connect(b, &QPushButton::clicked, this, klik);
    };
    tl(btnVsechno, "btnVsechno", "Všechny pohyby", &TFormS04::btnVsechnoClick);
    tl(btnNakup, "btnNakup", "Nákupy", &TFormS04::btnNakupClick);
    tl(btnProdej, "btnProdej", "Prodeje", &TFormS04::btnProdejClick);
    tl(btnFirma, "btnFirma", "Firma", &TFormS04::btnFirmaClick);
    h->addStretch();
    tl(btnTiskKarty, "btnTiskKarty", "Skladová karta (F6)", &TFormS04::btnTiskKartyClick);
    tl(btnTiskDok, "btnTiskDok", "Tisk dokladu  (F7)", &TFormS04::btnTiskDokClick);
    tl(btnStav, "btnStav", "Stav položky", &TFormS04::btnStavClick);
    tl(btnUkazPol, "btnUkazPol", "Položka (SF9)", &TFormS04::btnUkazPolClick);
    tl(btnDostupnost, "btnDostupnost", "Dostupnost", &TFormS04::btnDostupnostClick);
    // Built apart from the others because its slot belongs to QDialog; reject is virtual, so the
    // click still reaches this class and ends with result 2.
    btnKonec = new QPushButton(QStringLiteral("Konec  (Esc)"), panel);
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    btnKonec->setFocusPolicy(Qt::NoFocus);
    h->addWidget(btnKonec);
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    btnDostupnost->setVisible(Volby.ObchodPneu);
    // the item dialog is not opened over itself: a card shown from an item being entered has it off
    btnUkazPol->setEnabled(!FormS01 || FormS01->SklPolZpusob == 0);
    qobject_cast<QVBoxLayout*>(layout())->addWidget(panel);
}

// The name S04 has to be the one ulozVelikost saves under, otherwise the stored size is not found
// again.
void TFormS04::nastavVelikost() { NastavVelikostOkna(this, QStringLiteral("S04"), QSize(MinSirka, MinVyska)); }

void TFormS04::ulozVelikost()
{
    // The size is stored at most once, and not at all for a card that failed to open.
    if (ulozeno_ || !otevreno_) return;
    ulozeno_ = true;
    UlozVelikostOkna(this, QStringLiteral("S04"));
}

// Returns to the tab kept in the frame's static posledniZalozka, which therefore carries over from
// one card window to the next. The index is checked against the tab count before it is used.
void TFormS04::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    const int z = TFrameSF2::posledniZalozka;
    // Setting a different tab updates the filter buttons through the change signal. When the tab
    // stays the same no change occurs, so the other branch calls zalozkaZmenena by hand.
    if (z >= 0 && z < FrameSF2->PageControlSF21->count() && z != FrameSF2->PageControlSF21->currentIndex())
        FrameSF2->PageControlSF21->setCurrentIndex(z);
    else
        zalozkaZmenena(FrameSF2->PageControlSF21->currentIndex());
    // This can only switch the button off, never back on, so the state set for the shown tab is
    // kept.
    btnFirma->setEnabled(!nazevDO.isEmpty() && btnFirma->isEnabled());
    if (QTableView* g = FrameSF2->AktivniMrizka()) g->setFocus();
}

// Both accept and reject end here, so the size is stored whichever way the dialog closes, while
// the window is still shown.
void TFormS04::done(int r)
{
    ulozVelikost();
    QDialog::done(r);
}

// On the archive tab with no partner given, the first three filters are on and "Firma" is off; on
// the supplier prices tab all four are off.
void TFormS04::zalozkaZmenena(int index)
{
    // the movement filters work on the movements and the archive only
    const bool pohyby = index == TFrameSF2::ZalPohyby || index == TFrameSF2::ZalArchiv;
    btnVsechno->setEnabled(pohyby);
    btnNakup->setEnabled(pohyby);
    btnProdej->setEnabled(pohyby);
    btnFirma->setEnabled(pohyby && !nazevDO.isEmpty());
}

// The caption becomes the start of the sentence, for example "Kalkulačka zatím není k dispozici."
void TFormS04::pozdeji(const QString& titulek)
{
    ui::ShowMessage(titulek + QStringLiteral(" zatím není k dispozici."));
}

// ---- the movement filters

void TFormS04::btnVsechnoClick()
{
    // An empty kind asks for all movements.
    FrameSF2->FiltrPohybu(QString());
    if (QTableView* g = FrameSF2->AktivniMrizka()) g->setFocus();
}

void TFormS04::btnNakupClick()
{
    // The kind is given by its two-letter code, NA for purchases here and PR for sales in the next
    // method.
    FrameSF2->FiltrPohybu(QStringLiteral("NA"));
    if (QTableView* g = FrameSF2->AktivniMrizka()) g->setFocus();
}

void TFormS04::btnProdejClick()
{
    FrameSF2->FiltrPohybu(QStringLiteral("PR"));
    if (QTableView* g = FrameSF2->AktivniMrizka()) g->setFocus();
}

void TFormS04::btnFirmaClick()
{
    // The kind is passed empty, so the partner's purchases and sales are both asked for, whichever
    // kind was filtered before.
    FrameSF2->FiltrPohybu(QString(), nazevDO);
    if (QTableView* g = FrameSF2->AktivniMrizka()) g->setFocus();
}

// ---- the commands

void TFormS04::btnTiskKartyClick()
{
    // A registered service takes precedence; the dialog's own transcript is the fallback, so both
    // take the same meaning of the last argument.
    if (sluzbyKartyS04().opisKarty) sluzbyKartyS04().opisKarty(TiskNahled, FrameSF2->Sklad(), FrameSF2->Cislo(), true);
    else opisKarty(true);
}

void TFormS04::opisKarty(bool sMoznostmi)
{
    const QString cislo = FrameSF2->Cislo();
    // Without an open card there is nothing to print.
    if (cislo.isEmpty()) return;
    // The print button takes the options of the many-card transcript; the key previews the card at once.
    if (sMoznostmi) {
        stock::OpisSklKarty1(this, TiskNahled, true, FrameSF2->Sklad(), cislo, {});
        return;
    }
    // Gives an empty text when the card table is closed or has no row, so the transcript can be
    // called without further tests.
    const auto t = [this](const char* n) {
        return FrameSF2->DatS11C.isActive() && !FrameSF2->DatS11C.IsEmpty()
                   ? FrameSF2->DatS11C.FieldByName(QLatin1String(n)).AsString()
                   : QString();
    };
    stock::OpisSklKarty(this, TiskNahled, false, FrameSF2->Sklad(), cislo, t("NAZEV"), t("POPIS"), t("MJ"));
}

void TFormS04::btnTiskDokClick()
{
    // The document print works through the frame of the stock service form; without that form the
    // command does nothing.
    if (!FormS01) return;
    // The archive tab prints from the archived movements; every other tab, including those without
    // movements, uses the table of current movements.
    const bool archiv = FrameSF2->PageControlSF21->currentIndex() == TFrameSF2::ZalArchiv;
    const MemTable& t = archiv ? FrameSF2->DatSA22 : FrameSF2->DatS22A;
    TPoleTisku pole{};
    int pocet = 0;
    stock::TiskDokl2(FormS01->Ramec(), pole, pocet, &t, this, archiv);
    vratFokus();
}

void TFormS04::vratFokus()
{
    activateWindow();
    if (QTableView* g = FrameSF2->AktivniMrizka()) g->setFocus();
}

void TFormS04::btnStavClick()
{
    if (FormS01) FormS01->StavPolozky(FrameSF2->Cislo(), Currency());
    vratFokus();
}

// Shift+F9 gets here without going through the button, so the button's state is tested again;
// otherwise the key would open the item dialog over an item being entered.
void TFormS04::btnUkazPolClick()
{
    if (!btnUkazPol->isVisible() || !btnUkazPol->isEnabled() || !FormS01) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění prohlížet položky !"));
        return;
    }
    // The result 1 makes the frame reread the card, so that it shows the changed item.
    if (FormS01->ZapisSklPol(3, FrameSF2->Cislo(), QString(), FrameSF2->Sklad(), 0, QString(), QString()) == 1)
        FrameSF2->Obnov();
    vratFokus();
}

// The rows are built in a local table that ends with this method, so a service must not keep a
// reference to it. An error while reading the variants is reported and the card stays open.
void TFormS04::btnDostupnostClick()
{
    if (!sluzbyKartyS04().dostupnost) {
        pozdeji(QStringLiteral("Dostupnost u dodavatelů"));
        return;
    }
    MemTable dotaz{QStringLiteral("DotazDostupnosti")};
    try {
        NaplnDotazDostupnosti(dotaz);
    } catch (const std::exception& e) {
        HlasChybu(QStringLiteral("S112"), FrameSF2->Cislo(), QStringLiteral("TFormS04.btnDostupnostClick"),
                  QStringLiteral("Nelze zjistit dostupnost položky !"), QString::fromUtf8(e.what()));
        return;
    }
    sluzbyKartyS04().dostupnost(dotaz);
    vratFokus();
}

void TFormS04::NaplnDotazDostupnosti(MemTable& dotaz)
{
    MemTable& karta = FrameSF2->DatS11C;
    // The card's columns are taken over first and the extra ones are added just where the card
    // lacks them; all this comes before the table is opened.
    KopirujFieldDefs(dotaz, karta);
    for (const char* n : {"EAN", "JK"})
        if (!dotaz.hasField(QLatin1String(n))) dotaz.addField(QLatin1String(n), MemFieldType::String, 15);
    if (!dotaz.hasField(QStringLiteral("MNOZOBJ"))) dotaz.addField(QStringLiteral("MNOZOBJ"), MemFieldType::Currency);
    dotaz.Open();
    // The table is already open at this point, so without a card the service receives an open
    // table with no rows.
    if (!karta.isActive() || karta.IsEmpty()) return;
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    // An item with three code pairs gives three rows that differ in EAN and JK.
    for (const auto& [ean, jk] : stock::NactiKodyVariant(tr, FrameSF2->Cislo())) {
        dotaz.Append();
        // The whole card row is copied first and the variant's codes are written over it; in the
        // reverse order the card's own values could replace them.
        KopirujVetu(dotaz, karta);
        dotaz.FieldByName(QStringLiteral("EAN")).setAsString(ean);
        dotaz.FieldByName(QStringLiteral("JK")).setAsString(jk);
        // Each variant is asked for the fixed quantity of 50.
        dotaz.FieldByName(QStringLiteral("MNOZOBJ")).setAsCurrency(Currency::fromInt(50));
        dotaz.Post();
    }
    dotaz.First();
}
