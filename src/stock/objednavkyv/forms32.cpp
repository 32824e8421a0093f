#include "stock/objednavkyv/forms32.h"
#include "stock/objednavkyv/vymenaobjv.h"
#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QInputDialog>
#include <QKeySequence>
#include <QShortcut>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include "books/dotazyoknem.h"
#include "books/seznamknihy.h"
#include "books/sloupce.h"
#include "documents/obchod/framesf5.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "shared/journal/log.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/startup/formh02.h"
#include "shared/dialogs/statusbar.h"
#include "stock/objednavkyv/formsd5.h"
#include "stock/objednavkyv/formsdo.h"
#include "stock/objednavkyv/forms32_prikazy.h"
#include "stock/objednavkyv/zobjednavekp.h"
#include "stock/objednavkyv/datumdodani.h"
#include "stock/forms01.h"
#include "stock/objednavky/porizeniobjednavky.h"
#include "stock/karty/forms04.h"
#include "stock/objednavkyv/filtrobjednavkyv.h"
#include "stock/objednavkyv/radkykaretv.h"
#include "stock/objednavkyv/formsed.h"
#include "stock/objednavkyv/formsgi.h"
#include "stock/objednavkyv/stavobjednavkyv.h"
#include "stock/objednavkyv/tiskknihyv.h"
#include "stock/objednavkyv/zapisobjednavkyv.h"

namespace objv = stock::objednavkyv;
namespace objp = stock::objednavky;

namespace {

// The cell editor still open in a grid: the grid's editors are the visible
// direct children of its viewport.
QWidget* otevrenyEditor(QTableView* g)
{
    for (QWidget* w : g->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible()) return w;
    return nullptr;
}

// "Naplnit" of an order being entered: the replenishment proposal appends its
// lines for the order's supplier; they are shown ordered by item group and name.
void naplnZNavrhuS32(TFormS32& o)
{
    if (!(o.bF2 || o.bF9) || !o.FrameSF5) return;
    // The proposal's lines are the order's supplier's.
    o.vypocDodCen = false;
    o.UkonciUpravuBunky();
    MemTable& r = o.pamet.S244;
    // A new line without an item is no line yet: it gives way to the proposal.
    if (r.state() == MemTable::State::Insert && r.TextPole(QStringLiteral("CISLO")).trimmed().isEmpty()) r.Cancel();
    if (r.state() != MemTable::State::Browse) {
        try {
            r.Post();
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
    }
    r.DisableControls();
    int v = 0;
    {
        TFormSD5 d(&o);
        d.rezim = 1;
        d.radky = &r;
        d.dodavatel = o.pamet.S243.TextPole(QStringLiteral("NAZEVDO")).trimmed();
        d.skladRadku = Volby.NavrhZasob && TH002.Uzel == 2 ? 4 : 1;
        v = SpustDialog(d);
    }
    r.setIndexFieldNames(QStringLiteral("VYKON;NAZEV;POPIS"));
    r.First();
    r.EnableControls();
    if (r.AfterPost && !r.IsEmpty()) r.AfterPost(r);
    o.FrameSF5->DBGridA2->setFocus();
    if (v == TFormSD5::Vybrano) UkazPrubeh(QStringLiteral("Vybráno %1 položek").arg(r.RecordCount()));
    // the proposed lines are priced from the suppliers' data at the next "Výběr dodavatele"
    if (v == TFormSD5::Vybrano) o.setProperty("vypocDodCen", false);
}

} // namespace

// ============================================================================ creation

TFormS32::TFormS32(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormS32"));
    setWindowTitle(QStringLiteral("Vystavené objednávky"));
    Tabulka = "S043";
    textZap = QStringLiteral("objednávku");

    // The edit tables after the firm database's order tables, closed until an order is shown.
    try {
        objv::PripravPametV(pamet);
        // The stock row of the current line's item: one row, filled by the frame.
        pamet.P244.Open();
        pamet.P244.Append();
        pamet.P244.Post();
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormS32: ") + QString::fromUtf8(e.what()));
    }
    S003.Typ = QStringLiteral("NA");
    S003.DPH1 = TH002.DPH1;
    S003.DPH2 = TH002.DPH2;

    postavFiltry();
    postavTlacitka();
    postavMenuVyrizeni();
    postavRamec();
    navazRadky();
    // "Aktualizace údajů" of the action menu: the delivery data of the current order.
    if (MenuF8) {
        QAction* a = MenuF8->addAction(QStringLiteral("Aktualizace údajů"));
        a->setObjectName(QStringLiteral("mnuF8A19"));
        connect(a, &QAction::triggered, this, [this] {
            if (bF2 || bF9 || !pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
            const QString cislo = pFIBDataSet1->FieldText(QStringLiteral("EVIDCIS")).trimmed();
            if (!NastavDataObjV(this, cislo.toLongLong())) return;
            klic1 = cislo;
            OpenDS1();
            try {
                pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {cislo});
            } catch (const std::exception& e) {
                ZapisLog(QString::fromUtf8(e.what()));
            }
        });
    }

    // The delivery data the supplier confirmed, each through its own input
    // box; the list is read again at the same order after a write.
    if (MenuF8) {
        using Prikaz = std::function<bool(int64_t, bool, const objv::ZadaniTextu&, TDotazyUkonu&)>;
        const auto udaj = [this](const char* jmeno, const char* titulek, Prikaz prikaz) {
            QAction* a = MenuF8->addAction(QString::fromUtf8(titulek));
            a->setObjectName(QLatin1String(jmeno));
            connect(a, &QAction::triggered, this, [this, prikaz] {
                if (bF2 || bF9 || !pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
                const QString cislo = pFIBDataSet1->FieldText(QStringLiteral("EVIDCIS")).trimmed();
                const bool pravo = !FormH02 || FormH02->PravoTab(QStringLiteral("S043"), QStringLiteral("F9"));
                TDotazyOknem dotazy;
                const auto zadej = [this](const QString& titulek, const QString& vyzva, const QString& navrh) {
                    QInputDialog d(this);
                    d.setObjectName(QStringLiteral("UdajDodani"));
                    d.setWindowTitle(titulek);
                    d.setLabelText(vyzva);
                    d.setTextValue(navrh);
                    return SpustDialog(d) == QDialog::Accepted ? d.textValue() : navrh;
                };
                if (!prikaz(cislo.toLongLong(), pravo, zadej, dotazy)) return;
                klic1 = cislo;
                OpenDS1();
                try {
                    pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {cislo});
                } catch (const std::exception& e) {
                    ZapisLog(QString::fromUtf8(e.what()));
                }
            });
        };
        const auto jinyUdaj = [](objv::UdajDodani co) {
            return [co](int64_t c, bool pravo, const objv::ZadaniTextu& zadej, TDotazyUkonu& d) {
                return objv::NastavUdajDodani(co, c, pravo, zadej, d);
            };
        };
        udaj("mnuF8A20", "Datum dodání", [](int64_t c, bool pravo, const objv::ZadaniTextu& zadej, TDotazyUkonu& d) {
            return objv::NastavDatDodani(
                c, pravo, [&zadej](const QString& navrh) { return zadej(QStringLiteral("Datum dodání objednávky"), QStringLiteral("Zadej datum"), navrh); },
                d);
        });
        udaj("mnuF8A14A", "Zadat způsob dopravy (SPZ)", jinyUdaj(objv::UdajDodani::Doprava));
        udaj("mnuF8A14C", "Zadat čas dodání", jinyUdaj(objv::UdajDodani::Cas));
        udaj("mnuF8A14D", "Odeslán transportní list (avízo)", jinyUdaj(objv::UdajDodani::Avizo));
    }

    PridejExportyS32(*this, MenuF8);
    PridejDodavkyS32(*this, MenuF8);
    PridejDokumentyS32(*this, MenuF8);
    PridejVymazaniS32(*this, MenuF8);
    PridejEmailS32(*this);
    PridejPotvrzeniS32(*this, MenuF8);
    PridejBarvyS32(*this);
    PridejVyberDodavateleS32(*this);
    PridejImportCenikuS32(*this);

    connect(pFIBDataSet1, &TSeznamKnihy::currentChanged, this, [this](int) {
        if (PageControl1->currentIndex() == 1 && !bF2 && !bF9) nactiProZobrazeni();
    });
    StartProhlizeni();
    // The list opens at the newest order of the user's book.
    PoPrvniObrazovceNaCislo(QStringLiteral("EVIDCIS"), [this] { return PosledniCisloObjednavky(); });
}

TFormS32::~TFormS32()
{
    for (MemTable* t : {&pamet.S243, &pamet.S244, &pamet.S244F4, &pamet.P244}) t->ZrusUdalosti();
    delete FrameSF5;
    FrameSF5 = nullptr;
}

int64_t TFormS32::PosledniCisloObjednavky() { return objv::PosledniCisloObjednavkyV(); }

void TFormS32::postavFiltry()
{
    // The list narrowed by book, state and kind.
    auto skupina = [&](QGroupBox*& box, QButtonGroup*& g, const char* jmeno, const char* titulek,
                       std::initializer_list<const char*> polozky) {
        g = PridejFiltrSeznamu(box, jmeno, titulek, polozky);
        connect(g, &QButtonGroup::idClicked, this, [this](int) { RadioGroupStavClick(); });
    };
    skupina(RadioGroupKnihaBox, RadioGroupKniha, "RadioGroupKniha", "Objednávky", {"Všechny", "Knihu"});
    RadioGroupKnihaBox->setVisible(TS002.KnihaVObj > 0);
    if (auto* b = RadioGroupKniha->button(1)) b->setText(QStringLiteral("Knihu ") + QString::number(TS002.KnihaVObj));
    skupina(RadioGroupS32ABox, RadioGroupS32A, "RadioGroupS32A", "Podle stavu", {"Všechny", "Nevyřízené", "Část.vyřízené"});
    skupina(RadioGroupDruhObjBox, RadioGroupDruhObj, "RadioGroupDruhObj", "Podle druhu", {"Všechny", "Rámcové", "Dílčí"});
    RadioGroupDruhObjBox->setVisible(Volby.ObjVRamcove);
}

void TFormS32::nastavPodminkuSeznamu()
{
    const int kniha = RadioGroupKniha->checkedId() == 1 && !RadioGroupKnihaBox->isHidden() ? int(TS002.KnihaVObj) : 0;
    const int druh = RadioGroupDruhObjBox->isHidden() ? 0 : RadioGroupDruhObj->checkedId();
    f5editW3 = objv::PodminkaSeznamuV(kniha, objv::StavFiltruV(qMax(0, RadioGroupS32A->checkedId())),
                                      objv::DruhFiltruV(qMax(0, druh)));
}

void TFormS32::RadioGroupStavClick()
{
    UlozKlice();
    nastavPodminkuSeznamu();
    if (!pFIBDataSet1->Active()) return;
    OpenDS1();
    NastKlice();
    if (DBGrid1->isVisible()) DBGrid1->setFocus();
}

void TFormS32::ZapniFiltr1()
{
    // The book's own-book filter starts the list on the workstation's book.
    if (!filtrKnihy1 || RadioGroupKnihaBox->isHidden()) return;
    if (auto* b = RadioGroupKniha->button(1)) b->setChecked(true);
    nastavPodminkuSeznamu();
}

void TFormS32::postavTlacitka()
{
    auto* p2 = qobject_cast<QVBoxLayout*>(Panel2->layout());
    // The commands of the book that come with work of their own are shown
    // disabled: the cards and items, the availability inquiry and the
    // replenishment; the delivered-quantity correction, the e-mail send and
    // the deliveries are connected by their own files. The item
    // state of a line is there.
    auto tlacitko = [&](QPushButton*& b, const char* jmeno, const QString& text) {
        b = ui::Tlacitko(Panel2, p2, QLatin1String(jmeno), text);
        b->setEnabled(false);
    };
    tlacitko(btnMnozDod, "btnMnozDod", QStringLiteral("Dodáno-oprav"));
    tlacitko(btnSF8, "btnSF8", QStringLiteral("Karta      (SF8)"));
    tlacitko(btnSF9, "btnSF9", QStringLiteral("Položka (SF9)"));
    tlacitko(btnStavPol, "btnStavPol", QStringLiteral("Stav položky"));
    btnStavPol->setEnabled(true);
    connect(btnStavPol, &QPushButton::clicked, this, [this] { btnStavPolClick(); });
    tlacitko(btnDostupnost, "btnDostupnost", QStringLiteral("Dostupnost"));
    btnDostupnost->setVisible(Volby.NavrhZasob);
    tlacitko(btnEmail, "btnEmail", QStringLiteral("Odeslat e-mail"));
    tlacitko(btnDodavky, "btnDodavky", QStringLiteral("Dodávky zásob"));
}

void TFormS32::postavMenuVyrizeni()
{
    if (!MenuF8) return;
    mnuF8A1 = MenuF8->addAction(QStringLiteral("Označit jako vyřízenou"));
    mnuF8A1->setObjectName(QStringLiteral("mnuF8A1"));
    connect(mnuF8A1, &QAction::triggered, this, [this] { OznacitJakoVyrizenou(); });
    // Only an order of the list can be settled.
    connect(MenuF8, &QMenu::aboutToShow, this, [this] {
        mnuF8A1->setEnabled(pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0 && !bF2 && !bF9);
    });
}

void TFormS32::postavRamec()
{
    auto* dl = new QVBoxLayout(TabList2);
    dl->setContentsMargins(0, 0, 0, 0);
    FrameSF5 = new TFrameSF5(TabList2);
    dl->addWidget(FrameSF5);
    TFrameSF5* f = FrameSF5;
    f->tabA2 = QStringLiteral("S044");
    f->TypK = QStringLiteral("OV");
    f->DSA1 = &pamet.S243;
    f->DSA2 = &pamet.S244;
    f->DSA2F4 = &pamet.S244F4;
    f->DSA3 = &pamet.P244;
    f->HandleKnihy = this;
    f->S003 = &S003;
    f->tridPol = true;
    f->panelA1min = 40;
    f->panelA1max = qMax(154, f->PanelA1->sizeHint().height());
    f->DBMemoA1->setProperty("pole", QStringLiteral("POZNAMKA"));
    f->DBMemoA2->setProperty("pole", QStringLiteral("POZNAMKAI"));
    if (f->CheckBoxOdeslat) f->CheckBoxOdeslat->setVisible(Volby.NavrhZasob);
    f->PoSkladoveKarte = [this] { NaplnDatObjRadku(); };
    f->btnB7->setText(QStringLiteral("Dodavatel-info (F7)"));
    PridejSablonyS32(*this);
    PridejNastrojeRadkuS32(*this);
    // The availability inquiry comes with the supplier services; shown, disabled.
    if (f->btnB11) {
        f->btnB11->setText(QStringLiteral("Dostupnost (Alt-F7)"));
        f->btnB11->setVisible(true);
        f->btnB11->setEnabled(false);
    }
    if (f->btnB2) f->btnB2->setVisible(Volby.NavrhZasob);
    // "Naplnit": the replenishment proposal where the installation orders by
    // it, elsewhere the proposal from customer demand and stock limits.
    f->btnB1->setText(QStringLiteral("Naplnit    (Shift-F10)"));
    f->btnB1->setVisible(true);
    const auto naplnDle = [this] {
        if (Volby.NavrhZasob) naplnZNavrhuS32(*this);
        else TFormSDO::NaplnObjednavku(*this);
    };
    connect(f->btnB1, &QPushButton::clicked, this, naplnDle);
    auto* naplnit = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
    naplnit->setContext(Qt::WidgetWithChildrenShortcut);
    connect(naplnit, &QShortcut::activated, this, [this, naplnDle] {
        if (FrameSF5->btnB1->isVisible() && FrameSF5->btnB1->isEnabled()) naplnDle();
    });
    // The kind of the order takes the place of the payment form.
    ComboBoxDruhObj = new QComboBox(f->PanelA1);
    ComboBoxDruhObj->setObjectName(QStringLiteral("ComboBoxDruhObj"));
    ComboBoxDruhObj->addItems({QStringLiteral("Běžná"), QStringLiteral("Rámcová"), QStringLiteral("Dílčí")});
    if (f->DBEditA15) {
        ComboBoxDruhObj->setGeometry(f->DBEditA15->x(), f->DBEditA15->y(), 165, 22);
        f->DBEditA15->setVisible(false);
        if (f->DBEditA15B) f->DBEditA15B->setVisible(false);
    }
    ComboBoxDruhObj->setEnabled(false);
    // the partial order's framework quantities show only for that kind
    connect(ComboBoxDruhObj, &QComboBox::currentIndexChanged, this, [this] { NastavSloupceS32(*this); });
    // Which item number the order's print shows, under the kind of the order.
    ComboBoxDruhTisku = new QComboBox(f->PanelA1);
    ComboBoxDruhTisku->setObjectName(QStringLiteral("ComboBoxDruhTisku"));
    ComboBoxDruhTisku->addItems({QStringLiteral("0 - Netiskne čísla položek"), QStringLiteral("1 - Katalogové číslo"),
                                 QStringLiteral("2 - Běžné číslo položky"), QStringLiteral("3 - JK"),
                                 QStringLiteral("4 - Typové označení"), QStringLiteral("5 - Čárový kód")});
    ComboBoxDruhTisku->setToolTip(QStringLiteral("Druh tisku: které číslo položky objednávka tiskne"));
    ComboBoxDruhTisku->setGeometry(ComboBoxDruhObj->x(), ComboBoxDruhObj->y() + ComboBoxDruhObj->height() + 2, 165, 22);
    ComboBoxDruhTisku->setEnabled(false);
    // The order's partner is its supplier.
    for (QLabel* l : f->PanelA1->findChildren<QLabel*>()) {
        if (l->text().startsWith(QStringLiteral("Forma úhr"))) l->setText(QStringLiteral("Druh objednávky"));
        else if (l->text() == QStringLiteral("Zákazník")) l->setText(QStringLiteral("Dodavatel"));
    }
    f->NastavZdroje();
    rozvrhniRadky();
    f->DBGridA3Init();
}

void TFormS32::rozvrhniRadky()
{
    if (!FrameSF5) return;
    // Without a layout the grid keeps every line field.
    if (RozvrhniMrizku(FrameSF5->DBGridA2, FrameSF5->DataSourceA2, pamet.S244, QStringLiteral("S043"), QStringLiteral("S044"),
                       QStringLiteral("A"))
            .isEmpty())
        FrameSF5->DataSourceA2->setColumns({});
    FrameSF5->DBGridA2Init(FrameSF5->DBGridA2, QStringLiteral("S044"));
    NastavSloupceS32(*this);
}

// ============================================================================ browsing

void TFormS32::StartProhlizeni()
{
    btnZrusit->setText(QStringLiteral("STORNO"));
    Panel2->setVisible(true);
    if (FrameSF5) {
        TFrameSF5* f = FrameSF5;
        f->NastavProhlizeni();
        f->zapis = false;
        rozvrhniRadky();
        if (f->CheckBoxOdeslat) f->CheckBoxOdeslat->setChecked(false);
        f->NastavVyskuPanelu();
    }
    btnNova->setEnabled(true);
    btnOpravit->setEnabled(true);
    btnZapsat->setEnabled(false);
    if (ComboBoxDruhObj) ComboBoxDruhObj->setEnabled(false);
    if (ComboBoxDruhTisku) ComboBoxDruhTisku->setEnabled(false);
    dotazNacist = true;
}

void TFormS32::PripravPorizeni()
{
    Panel2->setVisible(false);
    if (FrameSF5) FrameSF5->PanelB2->setVisible(true);
}

void TFormS32::StartPorizeni()
{
    zdrojovaObjednavka_ = 0;
    if (pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0)
        zdrojovaObjednavka_ = pFIBDataSet1->FieldText(QStringLiteral("EVIDCIS")).toLongLong();
    TFrameSF5* f = FrameSF5;
    f->bF2a = bF2;
    f->bF9a = bF9;
    // The user's warehouse for new lines, else the one the book had.
    if (S003.Sklad1 <= 0) S003.Sklad1 = TS001.SkladNP;
    S003.Sklad1 = static_cast<int16_t>(objv::VychoziSkladObjednavekV(S003.Sklad1));
    S003.JazykDok = QString();
    vypocDodCen = Volby.NavrhZasob;
    // The loads below post lines of their own: no line events while they run.
    prepocitavam_ = true;
    rad2_ = 0;

    // The lines as entered: the entry's layout.
    if (RozvrhniMrizku(f->DBGridA2, f->DataSourceA2, pamet.S244, QStringLiteral("S043"), QStringLiteral("S244"),
                       QStringLiteral("A"))
            .isEmpty())
        f->DataSourceA2->setColumns({});
    f->DBGridA2Init(f->DBGridA2, QStringLiteral("S044"));
    f->DBGridA2->setSelectionBehavior(QAbstractItemView::SelectItems);
    f->DBGridA2->setEditTriggers(QAbstractItemView::AllEditTriggers);

    for (MemTable* t : {&pamet.S243, &pamet.S244, &pamet.S244F4}) {
        if (!t->isActive()) t->Open();
        if (t->state() != MemTable::State::Browse) t->Cancel();
        t->EmptyTable();
    }
    const bool kopie = bF2 && f2shift;
    if (bF9 || kopie) {
        bool nacteno = false;
        // A copy of a framework order may become a partial order drawing on
        // the supplier's open framework orders.
        const bool dilci = kopie && pFIBDataSet1->FieldText(QStringLiteral("DRUHOBJ")).trimmed() == QLatin1String("R")
                           && TDotazyOknem().Otazka(QStringLiteral("Vytvořit dílčí objednávku ?"), false);
        try {
            nacteno = dilci ? objv::NactiDilciDoPametiV(zdrojovaObjednavka_, pamet)
                            : objv::NactiDoPametiV(zdrojovaObjednavka_, pamet, kopie);
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
        if (!nacteno) ui::ShowMessage(QStringLiteral("Nemohu načíst položky opravované objednávky !"));
        // The supplier of the order corrected or copied is the order's partner.
        try {
            objv::NactiDodavateleV(zdrojovaObjednavka_, S003);
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
    }
    MemTable& h = pamet.S243;
    if (h.IsEmpty()) h.Append();
    else h.Edit();
    if (bF2) {
        // A new order (or a copy) starts in the user's book on the working
        // day, nothing of it confirmed, announced or settled yet.
        h.FieldByName(QStringLiteral("KNIHA")).setAsInteger(TS002.KnihaVObj);
        h.FieldByName(QStringLiteral("DATUM")).setAsDate(TH002.DatumZapis);
        for (const char* pole : {"EVIDCIS", "TERMIN", "DATPOTVRZ", "DATDODANI", "CASDODANI", "ZPUSDOPR", "DODANO",
                                 "DATVYRIZ", "DATREZER", "STAV"})
            h.FieldByName(QLatin1String(pole)).Clear();
        if (h.FieldByName(QStringLiteral("MENA")).AsString().trimmed().isEmpty())
            h.FieldByName(QStringLiteral("MENA")).setAsString(QStringLiteral("CZK"));
        // The firm's text of its supplier orders.
        if (h.FieldByName(QStringLiteral("POZNAMKA")).AsString().trimmed().isEmpty() && !TS001.ObjVText.trimmed().isEmpty())
            h.FieldByName(QStringLiteral("POZNAMKA")).setAsString(TS001.ObjVText);
        // Delivered to the own firm when the firm orders so.
        if (TS001.ObjVMistoDod == 1) {
            const std::pair<const char*, QString> misto[] = {
                {"DODNAZEV1", TH002.Nazev.str().trimmed()}, {"DODNAZEV2", TH002.Jmeno.str().trimmed()},
                {"DODULICE", TH002.Ulice.str().trimmed()},  {"DODMISTO", TH002.Misto.str().trimmed()},
                {"DODPSC", TH002.PSC.str().trimmed()},      {"DODZEME", QString()}};
            for (const auto& [pole, hodnota] : misto)
                if (h.hasField(QLatin1String(pole))) h.FieldByName(QLatin1String(pole)).setAsString(hodnota);
        }
    }
    // The print kind: the order's own on a correction, else the firm's (a
    // kind beyond the list prints the item numbers).
    {
        bool cislo = false;
        const int ulozeny = bF9 ? h.FieldByName(QStringLiteral("DRUHTISKU")).AsString().trimmed().toInt(&cislo) : -1;
        const int druh = (cislo && ulozeny >= 0 && ulozeny <= 5) ? ulozeny
                         : (TS001.ObjVTiskPol >= 0 && TS001.ObjVTiskPol <= 5) ? int(TS001.ObjVTiskPol) : 2;
        h.FieldByName(QStringLiteral("DRUHTISKU")).setAsString(QString::number(druh));
        const QSignalBlocker b(ComboBoxDruhTisku);
        ComboBoxDruhTisku->setCurrentIndex(druh);
        ComboBoxDruhTisku->setEnabled(true);
    }
    h.Post();
    if (bF2) nabidniRozpracovane();
    // A new order goes to the supplier's order service unless the user says otherwise.
    if (f->CheckBoxOdeslat) f->CheckBoxOdeslat->setChecked(bF2 && Volby.NavrhZasob);
    // every entry starts in the line entry, not in the supplier choice of the last
    VypniVyberDodavateleS32(*this);
    // The lines loaded are numbered; the status bar shows their totals.
    rad2_ = pamet.S244.RecordCount();
    prepocitavam_ = false;
    PrepoctiRadky();
    pamet.S244.First();
    ukazDruhObjednavky();
    ComboBoxDruhObj->setEnabled(true);
    if (f->PanelA22) f->PanelA22->setVisible(true);
    f->DBMemoA1->setReadOnly(false);
    f->DBMemoA2->setReadOnly(false);
    ukazPoznamky();
    if (f->DBEditA01) f->DBEditA01->setReadOnly(bF9);
    f->ObnovEditHlavicky();
    f->ObnovMema();
    if (f->DBEditA02 && f->DBEditA02->isVisible()) f->DBEditA02->setFocus();
}

void TFormS32::btnZapsatClick(QObject*)
{
    UkonciUpravuBunky();
    // A cell the lines refused (letters in a quantity or a price) keeps its
    // editor open after the message: the order is not written without it.
    if (FrameSF5 && otevrenyEditor(FrameSF5->DBGridA2)) return;
    for (MemTable* t : {&pamet.S244, &pamet.S243}) {
        if (!t->isActive() || t->state() == MemTable::State::Browse) continue;
        try {
            t->Post();
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
    }
    // The kind chosen in the head, the notes as typed.
    MemTable& h = pamet.S243;
    h.Edit();
    if (FrameSF5)
        for (QPlainTextEdit* m : {FrameSF5->DBMemoA1, FrameSF5->DBMemoA2}) {
            const QString pole = m->property("pole").toString();
            if (h.hasField(pole)) h.FieldByName(pole).setAsString(m->toPlainText().trimmed());
        }
    const int druh = ComboBoxDruhObj ? ComboBoxDruhObj->currentIndex() : 0;
    if (druh == 1) h.FieldByName(QStringLiteral("DRUHOBJ")).setAsString(QStringLiteral("R"));
    else if (druh == 2) h.FieldByName(QStringLiteral("DRUHOBJ")).setAsString(QStringLiteral("D"));
    else h.FieldByName(QStringLiteral("DRUHOBJ")).Clear();
    if (ComboBoxDruhTisku) h.FieldByName(QStringLiteral("DRUHTISKU")).setAsString(QString::number(qMax(0, ComboBoxDruhTisku->currentIndex())));
    h.Post();

    TDotazyOknem dotazy;
    // Who writes the order: under the seller-code modes the code is asked
    // first, and a code of nobody writes nothing.
    kodProd = 0;
    jmenoProd = TH002.Uzivatel.str().trimmed();
    if (TS001.PPKodProd == 1 || TS001.PPKodProd == 2) {
        if (FormS01) FormS01->ZadaniProd(kodProd, jmenoProd);
        if (kodProd <= 0) {
            dotazy.Oznameni(QStringLiteral("Byl zadán neplatný kód prodávajícího !"));
            return;
        }
    }
    if (!objv::KontrolaPredZapisemV(pamet, vypocDodCen, dotazy)) return;
    objv::VolbyZapisuV volby;
    volby.oprava = bF9;
    volby.rozdelit = vypocDodCen;
    volby.kodProd = kodProd;
    volby.sklad = S003.Sklad1;
    btnZapsat->setEnabled(false);
    const QList<int64_t> cisla = objv::ZapisDataV(pamet, volby, dotazy);
    if (cisla.isEmpty()) {
        // Nothing was written: the entry stays as the user left it.
        btnZapsat->setEnabled(true);
        return;
    }
    // The unfinished lines are written now: kept aside, no longer offered.
    objp::OdlozPoZapisu(autoSaveFName);
    autoSavePol = false;
    const bool nova = bF2;
    const bool odeslat = Volby.NavrhZasob && FrameSF5 && FrameSF5->CheckBoxOdeslat && FrameSF5->CheckBoxOdeslat->isChecked();
    const QString dodavatel = pamet.S243.TextPole(QStringLiteral("NAZEVDO")).trimmed();
    klic1 = QString::number(cisla.first());
    // The entry ends as a given-up one would, while its flags still say so:
    // without them the base would take the command for "STORNO" of the row
    // the list stands on.
    TFormH90::btnZrusitClick(nullptr);
    bF2 = false;
    bF9 = false;
    if (nova) PocetVet1 += int(cisla.size());
    OpenDS1();
    try {
        pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {QString::number(cisla.first())});
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    if (odeslat) {
        objv::OdesliZapsaneV(cisla, dotazy);
        OpenDS1();
        pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {QString::number(cisla.first())});
    }
    // One order written is shown as it prints; several become the marked rows.
    if (cisla.size() == 1) {
        objv::NahledZapsaneObjednavkyV(cisla.first(), dodavatel, dotazy);
    } else {
        QStringList klice;
        for (const int64_t c : cisla) klice << QString::number(c);
        OznacKlice(klice);
    }
}

void TFormS32::btnZrusitClick(QObject* sender)
{
    if (bF2) {
        objp::SmazPoZruseni(autoSaveFName);
        autoSavePol = false;
    }
    TFormH90::btnZrusitClick(sender);
}

void TFormS32::ulozRozpracovane()
{
    if (!(bF2 || bF9) || !autoSavePol) return;
    MemTable& t = pamet.S244;
    if (t.RecordCount() > 0 && !objp::UlozPolozky(t, autoSaveFName)) ZapisLog(QStringLiteral("TFormS32: nelze uložit ") + autoSaveFName);
}

void TFormS32::nabidniRozpracovane()
{
    // The lines of an entry the program did not finish: offered once more.
    if (!dotazNacist || !QFile::exists(autoSaveFName)) return;
    const ui::Answer a = ui::QuestionCancel(objp::textNedokoncenyDoklad, QStringLiteral("Upozornění"));
    const objp::Obnova o = a == ui::Yes ? objp::Obnova::Nacist : a == ui::No ? objp::Obnova::Ponechat : objp::Obnova::Smazat;
    try {
        MemTable& t = pamet.S244;
        if (o == objp::Obnova::Nacist) {
            if (t.state() != MemTable::State::Browse) t.Cancel();
            t.EmptyTable();
        }
        objp::ObnovPolozky(t, autoSaveFName, o);
        t.First();
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
}

void TFormS32::DetailSetFocus()
{
    const bool porizuje = bF2 || bF9;
    if (!porizuje && TabControlH1 && TabControlH1->count() > 1 && TabControlH1->currentIndex() != 1)
        TabControlH1->setCurrentIndex(1);
    if (!porizuje && PageControl1->currentIndex() == 1) nactiProZobrazeni();
    if (!FrameSF5 || porizuje || PageControl1->currentIndex() != 1) return;
    const int stranka = FrameSF5->PageControlA1 ? FrameSF5->PageControlA1->currentIndex() : 0;
    if (stranka != 0) FrameSF5->DBMemoA1->setFocus();
    else FrameSF5->DBGridA2->setFocus();
}

void TFormS32::nactiProZobrazeni()
{
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    const int64_t cislo = pFIBDataSet1->FieldText(QStringLiteral("EVIDCIS")).toLongLong();
    try {
        objv::NactiDoPametiV(cislo, pamet, false);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    ukazDruhObjednavky();
    ukazPoznamky();
    if (FrameSF5) {
        FrameSF5->ObnovEditHlavicky();
        FrameSF5->ObnovMema();
    }
    // The order shown has its lines' totals and its own in the status bar, as while it was typed.
    PrepoctiRadky();
}

void TFormS32::ukazPoznamky()
{
    if (!FrameSF5) return;
    MemTable& h = pamet.S243;
    const bool je = h.isActive() && !h.IsEmpty();
    for (QPlainTextEdit* m : {FrameSF5->DBMemoA1, FrameSF5->DBMemoA2}) {
        const QString pole = m->property("pole").toString();
        m->setPlainText(je && h.hasField(pole) ? h.FieldByName(pole).AsString() : QString());
    }
}

void TFormS32::ukazDruhObjednavky()
{
    if (!ComboBoxDruhObj) return;
    const QSignalBlocker b(ComboBoxDruhObj);
    const QString druh = pamet.S243.isActive() && !pamet.S243.IsEmpty()
                             ? pamet.S243.FieldByName(QStringLiteral("DRUHOBJ")).AsString().trimmed()
                             : QString();
    ComboBoxDruhObj->setCurrentIndex(druh == QLatin1String("R") ? 1 : druh == QLatin1String("D") ? 2 : 0);
    NastavSloupceS32(*this);
}

// ============================================================================ orders from the stock cards

TFormS32* TFormS32::ObjednavkaZKaret(TDotazyUkonu& dotazy)
{
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("S043"), QStringLiteral("F2"))) {
        dotazy.Oznameni(QStringLiteral("Nemáte oprávnění na zápis objednávky !"));
        return nullptr;
    }
    TFormS32* kniha = OtevriKnihu<TFormS32>(QStringLiteral("Vyst.objednávky"));
    if (!kniha) {
        dotazy.Oznameni(QStringLiteral("Nepovedlo se otevřít knihu vystavených objednávek !"));
        return nullptr;
    }
    kniha->dotazNacist = false;
    if (!kniha->bF2 && !kniha->bF9) kniha->btnNovaClick(nullptr);
    return kniha;
}

TFormS32* TFormS32::ObjednavkaZObjednavek(const QStringList& oznacene, int64_t evidCis, TDotazyUkonu& dotazy)
{
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("S043"), QStringLiteral("F2"))) {
        dotazy.Oznameni(QStringLiteral("Nemáte oprávnění na zápis objednávky !"));
        return nullptr;
    }
    TFormS32* kniha = OtevriKnihu<TFormS32>(QStringLiteral("Vyst.objednávky"));
    if (!kniha) return nullptr;
    if (kniha->bF2 || kniha->bF9) {
        dotazy.Oznameni(QStringLiteral("Musíte dokončit zápis vystavené objednávky !"));
        return nullptr;
    }
    kniha->dotazNacist = false;
    kniha->btnNovaClick(nullptr);
    kniha->dotazNacist = true;
    if (!kniha->bF2) return nullptr;
    MemTable& h = kniha->pamet.S243;
    if (h.state() != MemTable::State::Browse && !h.Post()) h.Cancel();
    MemTable& r = kniha->pamet.S244;
    r.DisableControls();
    try {
        VCteniFirmy([&](db::Transaction& tr) { return objv::NaplnZObjednavekPrijatychV(tr, oznacene, evidCis, r, h); });
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormS31.NaplnVystObj: ") + QString::fromUtf8(e.what()));
        dotazy.Oznameni(QString::fromUtf8(e.what()));
    }
    r.First();
    r.EnableControls();
    kniha->rad2_ = r.RecordCount();
    kniha->PrepoctiRadky();
    kniha->rozvrhniRadky();
    return kniha;
}

void TFormS32::NaplnDatObj()
{
    if (!bF2 && !bF9) return;
    UkonciUpravuBunky();
    objv::NaplnZDatObjV(pamet.S244, DatObjKarty(), S003.Sklad1);
    if (FrameSF5) FrameSF5->DBGridA2->setFocus();
}

void TFormS32::NaplnDatObjRadku()
{
    if (!bF2 && !bF9) return;
    UkonciUpravuBunky();
    objv::NaplnZDatObjRadkuV(pamet.S244, DatObjKarty());
}

// ============================================================================ item state

void TFormS32::btnStavPolClick()
{
    if (!FormS01) return;
    // The line of the order shown (or being entered), else the line the list's lines stand on.
    QString cislo;
    QWidget* zpet = nullptr;
    if ((bF2 || bF9 || PageControl1->currentIndex() == 1) && pamet.S244.isActive()
        && !(pamet.S244.IsEmpty() && pamet.S244.state() == MemTable::State::Browse)) {
        cislo = pamet.S244.TextPole(QStringLiteral("CISLO")).trimmed();
        if (FrameSF5) zpet = FrameSF5->DBGridA2;
    } else if (pFIBDataSet2 && pFIBDataSet2->Active() && pFIBDataSet2->current() >= 0) {
        cislo = pFIBDataSet2->FieldText(QStringLiteral("CISLO")).trimmed();
        zpet = DBGrid2;
    }
    if (cislo.isEmpty()) return;
    FormS01->StavPolozky(cislo, Currency());
    if (zpet && zpet->isVisible()) zpet->setFocus();
}

// ============================================================================ prints

void TFormS32::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    konecTisk = false;
    const QString r = rname.left(8).toUpper();
    if (r != QLatin1String("TVYOBJ01") && r != QLatin1String("TVYOBJ02")) return;
    // The order document and the overviews read their own rows and print them themselves.
    konecTisk = true;
    QList<int64_t> oznacene;
    for (const QString& k : f5key) oznacene << k.trimmed().toLongLong();
    TFormTD1* d = VratFormTD1();
    const int kopie = d && d->SpinEditKopie ? d->SpinEditKopie->value() : 1;
    if (r == QLatin1String("TVYOBJ02")) {
        TFormSED::PrehledObjednavek(this, oznacene, zpus, kopie);
        return;
    }
    const bool radek = pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0;
    const int64_t cislo = radek ? pFIBDataSet1->FieldText(QStringLiteral("EVIDCIS")).trimmed().toLongLong() : 0;
    const QString nazevDO = radek ? pFIBDataSet1->FieldText(QStringLiteral("NAZEVDO")).trimmed() : QString();
    TDotazyOknem dotazy;
    if (objv::TiskObjednavkyKnihyV(cislo, nazevDO, oznacene, zpus, kopie, dotazy)) OpenDS1();
}

// ============================================================================ cancel and settle

void TFormS32::TestZrusit(bool& zrusit)
{
    zrusit = false;
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    TDotazyOknem dotazy;
    objv::StornoObjednavkyV(pFIBDataSet1->FieldText(QStringLiteral("EVIDCIS")).toLongLong(), dotazy);
}

void TFormS32::OznacitJakoVyrizenou()
{
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("S043"), QStringLiteral("F9"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění k opravě objednávek !"));
        return;
    }
    QList<int64_t> cisla;
    for (const QString& k : f5key) cisla << k.trimmed().toLongLong();
    const bool oznacene = !cisla.isEmpty();
    if (!oznacene && pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0)
        cisla << pFIBDataSet1->FieldText(QStringLiteral("EVIDCIS")).toLongLong();
    TDotazyOknem dotazy;
    if (objv::VyrizeniObjednavekV(cisla, oznacene, TH002.DatumZapis, dotazy)) OpenDS1();
}
