/*
 * Runs the book of received orders: a filtered list, the detail of one order, its entry or
 * correction, and its prints. List and entry share the memory tables in `pamet`, which the frame
 * shows and edits; browsing loads the current order into them, an entry empties and refills them.
 * Typed lines pass through the S242 events, which number, check and total them, until the write
 * hands the tables to the order module and reopens the list. `bF2` and `bF9` tell a new order from
 * a correction, and `prepocitavam_` must be set around programmatic loads so that the events stay
 * quiet.
 */
#include "stock/objednavky/forms31.h"
#include "stock/objednavky/vyhodnoceniobjednavek.h"
#include "stock/objednavky/filtrobjednavek.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QSignalBlocker>
#include <algorithm>
#include <QFile>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include "books/dotazyoknem.h"
#include "books/seznamknihy.h"
#include "books/sloupce.h"
#include "documents/obchod/framesf5.h"
#include "documents/obchod/vyberpolozek.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "production/tv001.h"
#include "shared/context/globaly.h"
#include "shared/context/cteni.h"
#include "shared/context/th002.h"
#include "shared/dialogs/statusbar.h"
#include "shared/journal/log.h"
#include "shared/printing/predlohy.h"
#include "shared/printing/tisk.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/objednavky/porizeniobjednavky.h"
#include "stock/objednavky/souctyobjednavky.h"
#include "stock/objednavky/zapisobjednavky.h"
#include "stock/forms01.h"
#include "stock/tisk/objednavkyp.h"
#include "stock/tisk/ramec.h"
#include "platform/programtime.h"

namespace objp = stock::objednavky;

namespace {

MemField poleS31(MemTable& t, const char* p) { return t.FieldByName(QLatin1String(p)); }

// A row already in Insert or Edit is left in that state, so values set on it so far are not
// disturbed.
void doEdituS31(MemTable& t)
{
    if (t.state() == MemTable::State::Browse) t.Edit();
}

// Sets a field the table has; a field it lacks is left alone (the edit tables
// follow the firm database's columns).
void nastavS31(MemTable& t, const char* p, const QVariant& v)
{
    if (!t.hasField(QLatin1String(p))) return;
    // A null value clears the field instead of being stored as a value, so later isNull tests
    // hold.
    if (v.isNull()) poleS31(t, p).Clear();
    else poleS31(t, p).setValue(v);
}

// Right-aligned to 14 characters, so the figures in the status panels keep their width as they
// grow.
QString textCislaS31(Currency c, int desetin) { return QStringLiteral("%1").arg(c.toString(desetin), 14); }


}   // namespace

// ============================================================================ creation

TFormS31::TFormS31(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormS31"));
    setWindowTitle(QStringLiteral("Přijaté objednávky"));
    Tabulka = "S041";
    textZap = QStringLiteral("objednávku");
    textPotvrzeni = Volby.ObjTextDodani ? QStringLiteral("dodání") : QStringLiteral("potvrzení");
    q22dotaz = objp::dotazOtevrenychRadku;
    q22trideni = objp::trideniOtevrenychRadku;

    // The edit tables after the firm database's order tables, closed until an entry.
    try {
        objp::PripravPamet(pamet);
    } catch (const std::exception& e) {
        // A failed preparation is only logged and the form is still built. Code that touches line
        // fields therefore asks for them first, as `nastavS31` and `nastavFormaty` do.
        ZapisLog(QStringLiteral("TFormS31: ") + QString::fromUtf8(e.what()));
    }
    // S242F4 takes its fields from S242, so this must follow PripravPamet.
    KopirujFieldDefs(pamet.S242F4, pamet.S242);
    // Starting terms for the frame built below; StartPorizeni has them set again for each entry. A
    // price type of "9" is what S242BeforePost looks for when it totals a line.
    stav.S003.Typ = QStringLiteral("PR");
    stav.S003.DPH1 = TH002.DPH1;
    stav.S003.DPH2 = TH002.DPH2;
    stav.S003.DPH3 = TH002.DPH3;
    stav.S003.Sklad1 = TS001.SkladNP;
    stav.S003.TypCeny = TS001.ObjPPCena == 1 ? QStringLiteral("9") : QStringLiteral("0");
    skladNovePolozky = TS001.SkladNP;

    // The order matters: the frame reads `stav.S003` and the tables prepared above, and the
    // formats are set on the fields of S242.
    postavFiltry();
    postavTlacitka();
    postavAkce();
    postavRamec();
    postavBarvy();
    nastavFormaty();
    editMnozDod = false;
    q21dotaz = Q1dotazX;
    q21trideni = Q1orderX;

    connect(pFIBDataSet1, &TSeznamKnihy::currentChanged, this, [this](int) {
        // Delivered quantities being corrected are written (or not) before another order shows.
        if (editMnozDod) ZapisMnozDod();
        // During an entry `pamet` holds what the user is typing, so a change of the list row must
        // not load another order over it.
        if (PageControl1->currentIndex() == 1 && !porizuje()) nactiProZobrazeni();
    });
    StartProhlizeni();
    // The list opens at the newest order of the user's book.
    PoPrvniObrazovceNaCislo(QStringLiteral("EVIDCIS"), [this] { return PosledniCisloObjednavky(); });
}

TFormS31::~TFormS31()
{
    // The handlers capture this form, so they are cut off first. The frame is deleted here and not
    // left to the QWidget base, because it points into `pamet`, which is destroyed before the base
    // removes its children.
    for (MemTable* t : {&pamet.S241, &pamet.S242, &pamet.S242F4, &pamet.DatP1}) t->ZrusUdalosti();
    delete FrameSF5;
    FrameSF5 = nullptr;
}

int64_t TFormS31::PosledniCisloObjednavky() { return objp::PosledniCisloObjednavky(); }

void TFormS31::postavFiltry()
{
    auto* p2 = qobject_cast<QVBoxLayout*>(Panel2->layout());
    // The list filters come with the filters of the order list.
    auto skupina = [&](QGroupBox*& box, QButtonGroup*& g, const char* jmeno, const char* titulek,
                       std::initializer_list<const char*> polozky) {
        // idClicked comes from the user's clicks and not from setChecked, so presetting a button
        // below does not start a reopening of the list.
        g = PridejFiltrSeznamu(box, jmeno, titulek, polozky);
        connect(g, &QButtonGroup::idClicked, this, [this](int) { RadioGroupS31AClick(); });
    };
    skupina(RadioGroupS31ABox, RadioGroupS31A, "RadioGroupS31A", "Podle stavu",
            {"Všechny", "Nevyřízené", "Připravené", "Nepotvrzené"});
    skupina(RadioGroupUzelBox, RadioGroupUzel, "RadioGroupUzel", "Podle původu", {"Všechny", "Jen místní"});
    skupina(RadioGroupWMSBox, RadioGroupWMS, "RadioGroupWMS", "Podle WMS", {"Všechny", "Neřízené", "Připraveno", "Odesláno"});
    // The list starts limited to the local orders, or to the user's own book.
    if (TS001.ObjPMistni > 0) {
        // With setting 2 the button reads for example "Knihu 3", and the condition then compares
        // the book instead of the node.
        RadioGroupUzel->button(1)->setChecked(true);
        if (TS001.ObjPMistni == 2)
            RadioGroupUzel->button(1)->setText(QStringLiteral("Knihu ") + QString::number(TS002.KnihaPObj));
    }
    RadioGroupWMSBox->setVisible(Volby.ObjWMS);
    ComboBoxSkladnik = new QComboBox(Panel2);
    ComboBoxSkladnik->setObjectName(QStringLiteral("ComboBoxSkladnik"));
    ComboBoxSkladnik->setVisible(Volby.ObjWMS);
    // The first choice is every storekeeper; the list shows 5 to 20 of them at once.
    ComboBoxSkladnik->addItem(QStringLiteral("Všechno"));
    if (Volby.ObjWMS) {
        try {
            ComboBoxSkladnik->addItems(VCteniFirmy([](db::Transaction& tr) { return objp::SkladniciObjednavek(tr); }));
        } catch (const std::exception& e) {
            // A failed read leaves the single choice "Všechno"; the form still opens.
            ZapisLog(QString::fromUtf8(e.what()));
        }
    }
    // With 3 entries the list has room for 5, with 12 for 12, with 40 for 20 and scrolls.
    ComboBoxSkladnik->setMaxVisibleItems(std::clamp(ComboBoxSkladnik->count(), 5, 20));
    // Connected after the filling, so adding the entries does not run the filter.
    connect(ComboBoxSkladnik, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!ComboBoxSkladnik->isHidden()) RadioGroupS31AClick();
    });
    if (p2) p2->addWidget(ComboBoxSkladnik);
}

// Collects the filter choices and settings into one structure, has both conditions built from it
// and reopens the list. Every filter control ends here, so the two conditions stay in step with
// each other.
void TFormS31::RadioGroupS31AClick()
{
    UlozKlice();
    objp::FiltrSeznamu f;
    // checkedId is -1 when no button is checked; that counts as "Všechny".
    f.stav = qMax(0, RadioGroupS31A->checkedId());
    f.jenMistni = RadioGroupUzel->checkedId() == 1;
    // isHidden tells whether the box itself was hidden and does not depend on its parents being
    // shown. Without WMS the choice is then ignored, even while the whole panel is out of sight.
    f.wms = RadioGroupWMSBox->isHidden() ? 0 : qMax(0, RadioGroupWMS->checkedId());
    // Entry 0 is "Všechno", which must not go into the condition as a storekeeper's name.
    if (!ComboBoxSkladnik->isHidden() && ComboBoxSkladnik->currentIndex() > 0) f.skladnik = ComboBoxSkladnik->currentText();
    f.objPMistni = TS001.ObjPMistni;
    f.objPPokryti = TS001.ObjPPokryti;
    f.kniha = TS002.KnihaPObj;
    f.uzel = TH002.Uzel;
    // A text that is no number converts to 0 and is removed: " 12" gives 12, an empty text drops
    // out. Left in, the 0 would make the list non-empty and change the condition built from it.
    for (const QString& c : NelzePokrytObj) f.nelzePokryt << c.trimmed().toLongLong();
    f.nelzePokryt.removeAll(0);
    f5editW2 = objp::PodminkaSeznamuObjednavek(f);
    podminka_TableQ2 = objp::PodminkaRadkuObjednavek(f);
    // While the list is closed the conditions are only stored, and nothing is reopened.
    if (!pFIBDataSet1->Active()) return;
    OpenDS1();
    NastKlice();
    if (DBGrid1->isVisible()) DBGrid1->setFocus();
}

void TFormS31::postavTlacitka()
{
    auto* p2 = qobject_cast<QVBoxLayout*>(Panel2->layout());
    // The commands of the book that come with their own work are shown
    // disabled: the cards and items, supplier orders and the line state.
    // Invoicing, the advance invoice, the delivered quantities and the
    // internal orders are switched on with their work (postavAkce, postavEDI).
    auto tlacitko = [&](QPushButton*& b, const char* jmeno, const QString& text) {
        b = ui::Tlacitko(Panel2, p2, QLatin1String(jmeno), text);
        b->setEnabled(false);
    };
    // The button offers an issue when movement types are set and none of the text contains "51":
    // "53" gives "Výdej obj.", while "51,53" or an empty setting gives "Fakturace".
    const bool jenVydej = !TS001.ObjPDpFakt.trimmed().isEmpty() && !TS001.ObjPDpFakt.contains(QStringLiteral("51"));
    tlacitko(btnF8, "btnF8", jenVydej ? QStringLiteral("Výdej obj.(F8)") : QStringLiteral("Fakturace (F8)"));
    tlacitko(btnSF8, "btnSF8", QStringLiteral("Karta       (SF8)"));
    tlacitko(btnSF9, "btnSF9", QStringLiteral("Položka (SF9)"));
    // The same button serves two purposes: with `ObjPVnitro` at 9 it marks readiness under F7,
    // otherwise it stands for the advance invoice.
    tlacitko(btnZalFa, "btnZalFa", TS001.ObjPVnitro == 9 ? QStringLiteral("Připraveno (F7)") : QStringLiteral("Zálohová fakt."));
    tlacitko(btnVystObj, "btnVystObj", QStringLiteral("Vystavit obj."));
    tlacitko(btnVnitropObj, "btnVnitropObj", QStringLiteral("Vnitrop.obj."));
    tlacitko(btnMnozDod, "btnMnozDod", QStringLiteral("Dodáno-oprav"));
    tlacitko(btnStavPol, "btnStavPol", QStringLiteral("Stav položky"));
}

void TFormS31::postavRamec()
{
    auto* dl = new QVBoxLayout(TabList2);
    dl->setContentsMargins(0, 0, 0, 0);
    FrameSF5 = new TFrameSF5(TabList2);
    dl->addWidget(FrameSF5);
    TFrameSF5* f = FrameSF5;
    f->tabA2 = QStringLiteral("S042");
    f->TypK = QStringLiteral("OP");
    // The frame gets pointers and not copies, so whatever it edits is at once in `pamet` and
    // `stav`, where the checks and the write read it. Both must outlive the frame.
    f->DSA1 = &pamet.S241;
    f->DSA2 = &pamet.S242;
    f->DSA2F4 = &pamet.S242F4;
    f->HandleKnihy = this;
    f->S003 = &stav.S003;
    f->typCeny = stav.S003.TypCeny.str();
    f->tridPol = true;
    f->panelA1min = 40;
    // The head panel may grow to at least 154 pixels: a size hint of 120 gives 154, one of 200
    // gives 200.
    f->panelA1max = qMax(154, f->PanelA1->sizeHint().height());
    f->DBMemoA1->setProperty("pole", QStringLiteral("POZNAMKA"));
    f->DBMemoA2->setProperty("pole", QStringLiteral("POZNAMKAI"));
    if (f->CheckBoxOdeslat) f->CheckBoxOdeslat->setVisible(false);
    // The side commands of an order.
    f->btnB1->setText(QStringLiteral("Import položek"));
    f->btnB1->setVisible(true);
    connect(f->btnB1, &QPushButton::clicked, this, [this] { ImportPolozek(); });
    f->btnB6->setText(QStringLiteral("Rezervace    (SF8)"));
    f->btnB7->setText(QStringLiteral("Zákazník-info (F7)"));
    f->btnB8->setText(QStringLiteral("Skladová karta (F8)"));
    f->btnB9->setText(QStringLiteral("Položka           (SF9)"));
    for (QPushButton* b : {f->btnB6, f->btnB7, f->btnB8, f->btnB9}) b->setVisible(true);
    postavVnitro();
    postavNastrojeRadku();
    f->NastavZdroje();
    rozvrhniRadky(Volby.ObjCeleKusy ? QStringLiteral("K") : QStringLiteral("A"));
    f->DBGridA3Init();
    // The filter sits on the grid and on its viewport, because keys arrive at the former and mouse
    // events at the latter. Qt asks the filter installed last first, so this one sees them before
    // a filter the frame installed earlier.
    f->DBGridA2->installEventFilter(this);
    if (f->DBGridA2->viewport()) f->DBGridA2->viewport()->installEventFilter(this);
    // Enter and a double click on the item list, before the frame takes the row.
    f->DBGridA3->installEventFilter(this);
    if (f->DBGridA3->viewport()) f->DBGridA3->viewport()->installEventFilter(this);

    MemTable& s242 = pamet.S242;
    // The handlers are set after the frame is built. A delete shares the handler of a post, since
    // the totals must be worked out anew in both cases.
    s242.AfterInsert = [this](MemTable&) { S242AfterInsert(); };
    s242.BeforePost = [this](MemTable&) { S242BeforePost(); };
    s242.AfterPost = [this](MemTable&) { S242AfterPost(); };
    s242.AfterDelete = [this](MemTable&) { S242AfterPost(); };
    s242.AfterScroll = [this](MemTable&) { S242AfterScroll(); };
}

// Lays out the line grid by the named variant: "B" for an entry, "K" for browsing when
// `ObjCeleKusy` is on, "A" for browsing otherwise. The grid's own initialization follows in each
// case, as the columns may have changed.
void TFormS31::rozvrhniRadky(const QString& varianta)
{
    if (!FrameSF5) return;
    // Without a layout the grid keeps every line field.
    if (RozvrhniMrizku(FrameSF5->DBGridA2, FrameSF5->DataSourceA2, pamet.S242, QStringLiteral("S041"), QStringLiteral("S042"),
                       varianta)
            .isEmpty())
        FrameSF5->DataSourceA2->setColumns({});
    FrameSF5->DBGridA2Init(FrameSF5->DBGridA2, QStringLiteral("S042"));
}

void TFormS31::nastavFormaty()
{
    MemTable& t = pamet.S242;
    auto format = [&](const char* p, const QString& zobrazit, const QString& upravit) {
        const int i = t.fieldIndex(QLatin1String(p));
        // A field the firm's table lacks has no definition to format.
        if (i < 0) return;
        t.fieldDef(i).displayFormat = zobrazit;
        if (!upravit.isEmpty()) t.fieldDef(i).editFormat = upravit;
    };
    // 2 gives ".00" and so "#,##0.00"; 0 gives nothing, and the format ends without a decimal
    // point.
    auto desetiny = [](int n) { return n > 0 ? QStringLiteral(".") + QString(n, QLatin1Char('0')) : QString(); };
    format("MNOZ", QStringLiteral("#,##0") + desetiny(TS001.PocDmMnoz), QStringLiteral("0") + desetiny(TS001.PocDmMnoz));
    format("PCENA", QStringLiteral("#,##0") + desetiny(TS001.PocDmPCena), QStringLiteral("0") + desetiny(TS001.PocDmCena));
    format("PCENAD", QStringLiteral("#,##0") + desetiny(TS001.PocDmPCena), QStringLiteral("0") + desetiny(TS001.PocDmPCena));
    format("CENACELK", QStringLiteral("#,##0.00"), QString());
    // Shows the time of day alone; "nn" stands for minutes, as "mm" would be the month.
    format("DATREZ", QStringLiteral("hh:nn"), QString());
}

// ============================================================================ browsing

void TFormS31::StartProhlizeni()
{
    btnZrusit->setText(QStringLiteral("STORNO"));
    Panel2->setVisible(true);
    // Taken anew at each start of browsing, so a program left running overnight gets the new day's
    // 14:30 once browsing starts again.
    cas1430 = QDateTime(programtime::today(), QTime(14, 30));
    if (FrameSF5) {
        TFrameSF5* f = FrameSF5;
        f->NastavProhlizeni();
        rozvrhniRadky(Volby.ObjCeleKusy ? QStringLiteral("K") : QStringLiteral("A"));
        if (f->ComboBoxA18) f->ComboBoxA18->setEnabled(false);
        if (TS001.ObjPVnitro == 9 && f->ComboBoxA19) f->ComboBoxA19->setEnabled(false);
        ukazPotvrzeni(true);
        f->NastavVyskuPanelu();
    }
    btnNova->setEnabled(true);
    btnOpravit->setEnabled(true);
    btnZapsat->setEnabled(false);
}

void TFormS31::DetailSetFocus()
{
    // Outside an entry the order shown comes with its lines: the list's first variant.
    if (!porizuje() && TabControlH1 && TabControlH1->count() > 1 && TabControlH1->currentIndex() != 1)
        TabControlH1->setCurrentIndex(1);
    // The lines are loaded when the detail page is the one shown; a row change on the list page
    // loads nothing, so this is where a newly opened detail gets its order.
    if (!porizuje() && PageControl1->currentIndex() == 1) nactiProZobrazeni();
    if (!FrameSF5) return;
    if (porizuje()) {
        if (FrameSF5->DBEditA01 && FrameSF5->DBEditA01->isEnabled()) FrameSF5->DBEditA01->setFocus();
        return;
    }
    // The focus follows the page on top: 1 the first memo, 2 the second, any other the line grid.
    const int stranka = FrameSF5->PageControlA1 ? FrameSF5->PageControlA1->currentIndex() : 0;
    if (stranka == 1) FrameSF5->DBMemoA1->setFocus();
    else if (stranka == 2) FrameSF5->DBMemoA2->setFocus();
    else FrameSF5->DBGridA2->setFocus();
}

// Loads the order the list stands on into `pamet` for reading. It replaces the tables' content, so
// the callers make sure that no entry is running.
void TFormS31::nactiProZobrazeni()
{
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    const int64_t cislo = pFIBDataSet1->FieldText(QStringLiteral("EVIDCIS")).toLongLong();
    // While the flag is set, the S242 handlers neither recalculate nor show messages for the rows
    // being loaded. It is cleared after the catch, so a failed read cannot leave it set.
    prepocitavam_ = true;
    try {
        objp::NactiDoPameti(cislo, pamet, false);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    prepocitavam_ = false;
    VnitroVolbaZHlavy();
    if (FrameSF5) {
        // The head fields and memos are refreshed by hand after the load, also when it failed, so
        // that they show what the tables now hold.
        FrameSF5->ObnovEditHlavicky();
        FrameSF5->ObnovMema();
    }
}

void TFormS31::NastavTablet()
{
    TFormH90::NastavTablet();
    if (TH002.Tablet <= 0) return;
    if (ComboBoxSkladnik) {
        ComboBoxSkladnik->setFixedHeight(45);
        QFont f = ComboBoxSkladnik->font();
        f.setPointSize(12);
        ComboBoxSkladnik->setFont(f);
    }
    if (btnF8) {
        btnF8->setVisible(true);
        btnF8->setFixedHeight(45);
    }
}

// ============================================================================ entry

void TFormS31::PripravPorizeni()
{
    // Painting is held back while the panels change, so the rearrangement shows in one step.
    if (FrameSF5) FrameSF5->setUpdatesEnabled(false);
    Panel2->setVisible(false);
    if (FrameSF5) {
        FrameSF5->PanelB2->setVisible(true);
        FrameSF5->setUpdatesEnabled(true);
    }
}

void TFormS31::NastavDatumZapis()
{
    // Only a new order takes the entry date; a corrected one keeps its own.
    if (!bF2 || pamet.S241.IsEmpty()) return;
    doEdituS31(pamet.S241);
    nastavS31(pamet.S241, "DATUM", TH002.DatumZapis);
    pamet.S241.Post();
    if (FrameSF5) {
        FrameSF5->ObnovEditHlavicky();
        FrameSF5->ObnovMema();
    }
}

// Starts an entry in a fixed order: the source order's number, the terms, the grid, emptied
// tables, then the new head or the loaded order, and last the totals and the focus. The number
// comes first because a copy and a correction both load from it.
void TFormS31::StartPorizeni()
{
    zdrojovaObjednavka_ = 0;
    if (pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0)
        zdrojovaObjednavka_ = pFIBDataSet1->FieldText(QStringLiteral("EVIDCIS")).toLongLong();
    stav.zapis = bF2;
    stav.oprava = bF9;
    // A copy counts as a new order: it has a source but goes on with number 0, so it is not taken
    // for a correction of that source.
    stav.evidCis = bF9 ? zdrojovaObjednavka_ : 0;

    // The terms of the book, the user's default warehouse.
    objp::PodminkyPorizeni(stav.S003);
    skladNovePolozky = stav.S003.Sklad1;
    // The line counters start from nothing; S242AfterInsert raises them before use, so the first
    // line gets 1.
    stav.rad2 = 0;
    stav.pos2 = 0;
    TFrameSF5* f = FrameSF5;
    f->typCeny = stav.S003.TypCeny.str();
    f->bF2a = bF2;
    f->bF9a = bF9;

    // The lines as entered: the entry's layout, the columns the firm uses.
    rozvrhniRadky(QStringLiteral("B"));
    f->DBGridA2->setSelectionBehavior(QAbstractItemView::SelectItems);
    f->DBGridA2->setEditTriggers(QAbstractItemView::AllEditTriggers);
    if (MemTableModel* m = f->DataSourceA2) {
        const bool vnitro = TS001.ObjPVnitro == 9;
        // Goes by field name, since the position of a column depends on the layout just applied.
        // Each column is set both ways, so one hidden under earlier settings can show again.
        for (int c = 0; c < m->columnCount(); ++c) {
            const QString p = m->fieldName(c).toUpper();
            bool skryt = false;
            if (p == QLatin1String("POS")) skryt = TS001.UkazPos <= 0;
            else if (p == QLatin1String("DCENA")) skryt = TS001.UkazCenaJedn != 1;
            else if (p == QLatin1String("PROC")) skryt = vnitro;
            else if (p == QLatin1String("PCENA")) skryt = TS001.ObjPPCena != 0 || vnitro;
            else if (p == QLatin1String("PCENAD")) skryt = TS001.ObjPPCena != 1;
            else if (p == QLatin1String("CENACELK")) skryt = vnitro;
            else if (p == QLatin1String("POZNAMKA3")) skryt = TS001.ObjPOdbCis != 1;
            f->DBGridA2->setColumnHidden(c, skryt);
        }
    }
    // CENACELK is worked out in S242BeforePost, so a typed value would be overwritten at the next
    // post.
    for (const char* p : {"CENACELK", "VYKON"}) {
        const int i = pamet.S242.fieldIndex(QLatin1String(p));
        if (i >= 0) pamet.S242.fieldDef(i).readOnly = true;
    }
    if (const int i = pamet.S242.fieldIndex(QStringLiteral("MJ")); i >= 0) pamet.S242.fieldDef(i).readOnly = Volby.ObjWMS;

    // The edit tables open and empty, one head row.
    prepocitavam_ = true;
    if (!pamet.S241.isActive()) pamet.S241.Open();
    // An entry left halfway may still have an open row; it is cancelled before the table is
    // emptied, and a failure there does not stop the new entry.
    if (pamet.S242.isActive()) {
        try {
            if (pamet.S242.state() != MemTable::State::Browse) pamet.S242.Cancel();
        } catch (const std::exception&) {
        }
    } else {
        pamet.S242.Open();
    }
    if (!pamet.S242F4.isActive()) pamet.S242F4.Open();
    // Nothing of an earlier entry is offered to Insert and F4.
    try {
        if (pamet.S242F4.state() != MemTable::State::Browse) pamet.S242F4.Cancel();
        pamet.S242F4.EmptyTable();
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    pamet.S242.clearFilter();
    pamet.S241.EmptyTable();
    pamet.S242.EmptyTable();
    prepocitavam_ = false;
    if (f->DBEditA01) f->DBEditA01->setReadOnly(false);

    if (bF2) novaObjednavka();
    // For a copy both steps run: the new head first, then the source order loaded into the same
    // tables. A correction only loads.
    if (bF9 || (bF2 && f2shift)) prevezmiObjednavku();

    // The load may have moved the counter, so it is set to the number of lines present: after 5
    // loaded lines the next new one gets RADEK 6.
    stav.rad2 = pamet.S242.RecordCount();
    // Called by hand, because the loads above ran with `prepocitavam_` set and left the totals and
    // the status panels untouched.
    S242AfterPost();

    // The layout of an entry: the lines with the item picker below them.
    if (f->PanelA22) f->PanelA22->setVisible(true);
    if (f->SplitterA1 && f->PanelA2) {
        // Splits the height between lines and picker: 420 gives 200 and 220. The lower bound of 0
        // keeps a panel not yet laid out from giving a negative size.
        const int vyska = f->PanelA2->height();
        f->SplitterA1->setSizes({std::max(0, (vyska - 20) / 2), std::max(0, vyska - (vyska - 20) / 2)});
    }
    f->NastavDruhVyberu(0);
    f->DBMemoA1->setReadOnly(false);
    f->DBMemoA2->setReadOnly(false);
    if (f->ComboBoxA18) f->ComboBoxA18->setEnabled(true);
    if (TS001.ObjPVnitro == 9 && f->ComboBoxA19) f->ComboBoxA19->setEnabled(true);
    ukazPotvrzeni(false);
    f->ObnovEditHlavicky();
    f->ObnovMema();
    if (f->DBEditA01 && f->DBEditA01->isVisible()) {
        f->DBEditA01->setFocus();
        // A Return is sent to the first head field as if the user had pressed it, so the entry
        // begins with that field's own handling of Enter.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(f->DBEditA01, &enter);
    }
    UkazPoziciDetailu(pamet.S242.RecNo(), pamet.S242.RecordCount());
}

void TFormS31::novaObjednavka()
{
    MemTable& h = pamet.S241;
    h.Append();
    objp::VychoziHlavaObjednavky(h, false);
    h.Post();
    // An internal issue starts as an issue for production.
    if (TS001.ObjPVnitro == 9) {
        {
            // Both boxes are set with their signals blocked, and the change is handled once after
            // the block ends, when both hold their new values.
            const QSignalBlocker b1(FrameSF5->ComboBoxA18), b2(FrameSF5->ComboBoxA19);
            FrameSF5->ComboBoxA18->setCurrentIndex(0);
            FrameSF5->ComboBoxA19->setCurrentIndex(0);
        }
        VnitroVolbaZmenena();
    }
    // A copy gets its lines from the source order, so the unfinished lines of an earlier entry are
    // not offered.
    if (f2shift) return;
    // An unfinished order of an earlier entry: its lines are offered.
    const QString soubor = autoSaveFName;
    if (!QFile::exists(soubor)) return;
    const ui::Answer a =
        ui::QuestionCancel(objp::textNedokoncenyDoklad, QStringLiteral("Upozornění"));
    // Three answers, three outcomes: Yes loads the saved lines, No leaves the file for another
    // time, and Cancel deletes it.
    const objp::Obnova o = a == ui::Yes ? objp::Obnova::Nacist : a == ui::No ? objp::Obnova::Ponechat : objp::Obnova::Smazat;
    // The restored lines are not recalculated one by one; StartPorizeni does it once after this
    // method returns.
    prepocitavam_ = true;
    try {
        objp::ObnovPolozky(pamet.S242, soubor, o);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    prepocitavam_ = false;
}

void TFormS31::prevezmiObjednavku()
{
    const bool kopie = bF2 && f2shift;
    // The first head field is locked for a correction; StartPorizeni unlocks it before each entry.
    if (bF9 && FrameSF5->DBEditA01) FrameSF5->DBEditA01->setReadOnly(true);
    prepocitavam_ = true;
    bool nacteno = false;
    try {
        nacteno = objp::NactiDoPameti(zdrojovaObjednavka_, pamet, kopie);
    } catch (const std::exception& e) {
        errText = QString::fromUtf8(e.what());
        ZapisLog(errText);
    }
    prepocitavam_ = false;
    // Reached both when the read threw and when it reported no order; the user gets one message
    // and the head defaults are not applied.
    if (!nacteno) {
        ui::ShowMessage(QStringLiteral("Nemohu načíst položky opravované objednávky !"));
        return;
    }
    if (kopie && !pamet.S241.IsEmpty()) {
        doEdituS31(pamet.S241);
        // The copied head gets the defaults of a new order once the source is loaded; set earlier,
        // they would be overwritten by the load.
        objp::VychoziHlavaObjednavky(pamet.S241, true);
        pamet.S241.Post();
    }
    VnitroVolbaZHlavy();
}

// ---------------------------------------------------------------- the lines

void TFormS31::S242AfterInsert()
{
    MemTable& t = pamet.S242;
    // Raised before use, so RADEK carries on from the last number; S242BeforePost takes it back
    // when the line turns out empty.
    ++stav.rad2;
    nastavS31(t, "RADEK", stav.rad2);
    if (TS001.UkazPos > 0) nastavS31(t, "POS", ++stav.pos2);
    // A line opened by typing a digit in the first column gets no preset warehouse.
    const bool cislici = klavesaNoveRadky_ >= Qt::Key_0 && klavesaNoveRadky_ <= Qt::Key_9 && FrameSF5
                         && FrameSF5->DBGridA2->currentIndex().column() <= 0;
    // The key is used up by this line. Left in place, an old digit would deny the preset warehouse
    // to a line opened in another way.
    klavesaNoveRadky_ = 0;
    if (!cislici) nastavS31(t, "SKLAD", skladNovePolozky);
    nastavS31(t, "VYB", QStringLiteral("N"));
    // The quantities and prices start at zero and not at null, so sums and comparisons have a
    // value from the first keystroke.
    for (const char* p : {"MNOZ", "CENA", "PCENA", "MNOZREZ", "PORIZNAK"}) nastavS31(t, p, QVariant::fromValue(Currency()));
    // When the firm pays VAT, the line takes the default type and its rate: "2" gives DPH2, "1"
    // gives DPH1, another type 0. A firm marked "N" gets type "0" and rate 0.
    if (TH002.PlatceDPH.str() != QLatin1String("N")) {
        const QString typ = TS001.ImplTypD.str();
        nastavS31(t, "TYPD", typ);
        const double sazba = typ == QLatin1String("2") ? TH002.DPH2 : typ == QLatin1String("1") ? TH002.DPH1 : 0.0;
        nastavS31(t, "SAZBADPH", QVariant::fromValue(Currency::fromDouble(sazba)));
    } else {
        nastavS31(t, "TYPD", QStringLiteral("0"));
        nastavS31(t, "SAZBADPH", QVariant::fromValue(Currency()));
    }
    // The line inherits the term of the head if one is set; a later change of the line does not
    // touch the head.
    if (!pamet.S241.IsEmpty() && !poleS31(pamet.S241, "TERMIN").isNull())
        nastavS31(t, "TERMINB", poleS31(pamet.S241, "TERMIN").AsDate());
    nastavS31(t, "TYPALTPOL", QString());
    if (FrameSF5) FrameSF5->carKod.clear();
}

void TFormS31::S242BeforePost()
{
    MemTable& t = pamet.S242;
    if (objp::PrazdnyRadekObjednavky(t)) {
        // Nothing on the line: it goes without a word, and the next one takes its number.
        --stav.rad2;
        // With `rad2` at 7, the empty line gives it back as 6 and the next insert makes 7 again,
        // so no gap arises. The position never goes below 0. Cancel then drops the row, and Abort
        // stops the post that was under way.
        if (TS001.UkazPos > 0 && stav.pos2 > 0) --stav.pos2;
        t.Cancel();
        MemTable::Abort();
    }
    // A field the table lacks counts as zero, so the checks below work with any firm's columns.
    const auto castka = [&t](const char* p) { return t.hasField(QLatin1String(p)) ? t.CastkaPole(QLatin1String(p)) : Currency(); };
    // A received order takes no returns: the quantity typed below nothing
    // is refused on its line, where it can be corrected.
    if (!prepocitavam_ && castka("MNOZ") < Currency()) {
        ui::ShowMessage(QStringLiteral("Množství nesmí být záporné !"));
        MemTable::Abort();
    }
    // Both prices are passed along with a flag for price type "9". An empty result means that the
    // total does not fit the range, which is different from a total of zero.
    const std::optional<Currency> celkem = objp::CelkemRadkuObjednavky(stav.S003.TypCeny.str() == QLatin1String("9"),
                                                                       castka("MNOZ"), castka("PCENA"), castka("PCENAD"));
    if (celkem) {
        nastavS31(t, "CENACELK", QVariant::fromValue(*celkem));
        return;
    }
    // A total beyond range: the line keeps its total; the user's own post
    // is refused so that the quantity or the price can be corrected.
    if (prepocitavam_) return;
    ui::ShowMessage(QStringLiteral("Cena položky je mimo rozsah (množství × cena) !\rOpravte množství nebo cenu."));
    MemTable::Abort();
}

// Recalculates the whole order after a line was posted or deleted, shows the totals, saves the
// lines for recovery and returns the user to the same row and cell. It does nothing outside an
// entry.
void TFormS31::S242AfterPost()
{
    MemTable& t = pamet.S242;
    // The recalculation works on this same table, so without the first test its own posts would
    // call the method again without end.
    if (prepocitavam_ || t.ControlsDisabled() || !porizuje()) return;
    if (t.hasField(QStringLiteral("SKLAD")) && !t.IsEmpty()) {
        const int sklad = poleS31(t, "SKLAD").AsInteger();
        // A warehouse typed on this line becomes the preset for the next one; 0 or less leaves the
        // preset as it was.
        if (sklad >= 1) skladNovePolozky = sklad;
    }
    prepocitavam_ = true;
    // The recalculation may move the current row, so row and column are noted before it and given
    // back after it.
    const int pozice = t.RecNo();
    const int sloupec = FrameSF5 ? FrameSF5->DBGridA2->currentIndex().column() : -1;
    t.DisableControls();
    objp::SouctyObjednavky soucty;
    try {
        soucty = objp::PrepoctiRadkyObjednavky(pamet, {stav.S003.TypDPH.str(), Currency::fromDouble(TH002.DPH1),
                                                       Currency::fromDouble(TH002.DPH2), Currency::fromDouble(TH002.DPH3)});
        // Lines whose values are beyond range are left out of the sums; their number is logged, so
        // a total that looks low can be explained.
        if (soucty.mimoRozsah > 0)
            ZapisLog(QStringLiteral("TFormS31: %1 položek mimo rozsah vynecháno ze součtu").arg(soucty.mimoRozsah));
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    if (FrameSF5) {
        FrameSF5->StatusPanel(0)->setText(textCislaS31(soucty.mnoz, 2) + QStringLiteral(" [MJ]"));
        FrameSF5->StatusPanel(1)->setText(QStringLiteral("Váha: ") + textCislaS31(soucty.vaha, 2) + QStringLiteral(" kg"));
        FrameSF5->StatusPanel(2)->setText(QStringLiteral("Objem: ") + textCislaS31(soucty.objem, 2));
        FrameSF5->StatusPanel(5)->setText(soucty.hodnota(stav.S003.Typ.str()).toString(2));
    }
    // The lines of the order being typed survive the program's end.
    if (autoSavePol && t.RecordCount() > 0 && !objp::UlozPolozky(t, autoSaveFName))
        ZapisLog(QStringLiteral("TFormS31: nelze uložit ") + autoSaveFName);
    // A position of 0 means that there is no row to return to, as after the last line was deleted.
    if (pozice > 0) t.setRecNo(pozice);
    // The line the user is on is the one Insert and F4 take values from.
    if (pamet.S242F4.isActive() && !t.IsEmpty() && t.state() == MemTable::State::Browse) PridejVetu(t, pamet.S242F4);
    // The controls come back while the flag is still set, so a scroll event raised here finds it
    // and returns at once.
    t.EnableControls();
    prepocitavam_ = false;
    if (FrameSF5) FrameSF5->PoPrepoctuRadku(sloupec);
    // Runs after the flag is cleared, so lines it posts go through the handlers like typed ones.
    if (TS001.ObjPAltPolR == 1) PridejSouvisejici();
}

// Keeps the status panel, the position display and the source row of Insert and F4 in step with
// the current line. Moves made by a load or a recalculation are ignored.
void TFormS31::S242AfterScroll()
{
    MemTable& t = pamet.S242;
    if (prepocitavam_ || t.ControlsDisabled() || t.IsEmpty()) return;
    if (FrameSF5 && t.hasField(QStringLiteral("DCENA")) && !poleS31(t, "DCENA").isNull())
        FrameSF5->StatusPanel(3)->setText(QStringLiteral(" Dealer.cena: ") + poleS31(t, "DCENA").AsCurrency().toString(2));
    if (porizuje()) UkazPoziciDetailu(t.RecNo(), t.RecordCount());
    // Each line scrolled past is where Insert and F4 take values from.
    if (porizuje() && t.state() == MemTable::State::Browse && pamet.S242F4.isActive()) PridejVetu(t, pamet.S242F4);
}

bool TFormS31::eventFilter(QObject* o, QEvent* e)
{
    // The reservation search is asked first; an event it takes goes no further.
    if (hledaniRezervace(o, e)) return true;
    if (!FrameSF5) return TFormH90::eventFilter(o, e);
    QTableView* g = FrameSF5->DBGridA2;
    QTableView* vyber = FrameSF5->DBGridA3;
    const QEvent::Type t = e->type();
    // An open cell of the lines hands Ctrl+Del to the window before the
    // frame's handling of it: the window's filter goes on the editor after
    // the frame's, and so is asked first.
    if (t == QEvent::ChildAdded && o == g->viewport()) {
        if (auto* w = qobject_cast<QWidget*>(static_cast<QChildEvent*>(e)->child())) {
            // A newly added child may still be under construction when Qt reports it, so the
            // filter is installed from the event loop afterwards. The guarded pointer turns null
            // if the editor is closed before that.
            const QPointer<QWidget> editor(w);
            QTimer::singleShot(0, this, [this, editor] {
                if (editor) editor->installEventFilter(this);
            });
        }
        return TFormH90::eventFilter(o, e);
    }
    const auto* w = qobject_cast<QWidget*>(o);
    if (t == QEvent::KeyPress && (o == g || o == g->viewport() || (w && w->parentWidget() == g->viewport()))) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // The key that opens a new line decides its warehouse.
        if (o == g || o == g->viewport()) klavesaNoveRadky_ = k->key();
        // Ctrl must be held without Shift and Alt. Other modifiers are masked out, so Del on the
        // numeric keypad works too.
        if (k->key() == Qt::Key_Delete && (k->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) == Qt::ControlModifier) {
            vymazRadek();
            return true;
        }
        return TFormH90::eventFilter(o, e);
    }
    // A row of the item list taken into a new line (the frame opens it)
    // takes the order's warehouse, whatever was last typed into the lines.
    const bool enterVyberu = t == QEvent::KeyPress && o == vyber
                             && (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return
                                 || static_cast<QKeyEvent*>(e)->key() == Qt::Key_Enter);
    // A double click below the last row hits no item and does not count.
    const bool dvojklik = t == QEvent::MouseButtonDblClick && o == vyber->viewport()
                          && vyber->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint()).isValid();
    // With the key cleared, S242AfterInsert sees no digit and presets the warehouse.
    if (enterVyberu || dvojklik) klavesaNoveRadky_ = 0;
    return TFormH90::eventFilter(o, e);
}

// Deletes the line the grid stands on, whatever state it is in: browsed, being edited or not yet
// posted. The cell column is kept, so the user can go on in the same column of the line that takes
// its place.
void TFormS31::vymazRadek()
{
    MemTable& t = pamet.S242;
    if (!porizuje() || !FrameSF5 || !t.isActive()) return;
    QTableView* g = FrameSF5->DBGridA2;
    const int sloupec = g->currentIndex().isValid() ? g->currentIndex().column() : -1;
    // The open cell is left (what it holds goes with its line), and the line
    // the grid stands on is the one that goes.
    const QModelIndex i = g->currentIndex();
    // Moving the focus to the grid closes the open cell editor. The index was taken before this,
    // because closing may move the current cell.
    if (QWidget* w = QApplication::focusWidget(); w && w->parentWidget() == g->viewport()) g->setFocus();
    try {
        // The table may stand on another line than the grid. Model rows count from 0 and records
        // from 1, so row 2 is record 3.
        if (t.state() == MemTable::State::Browse && i.isValid() && i.row() != t.shownCurrentRow()) t.setRecNo(i.row() + 1);
        // A line not yet posted exists only as the open insert, so cancelling removes it; a Delete
        // after that would take a neighbouring line.
        if (t.state() == MemTable::State::Insert) t.Cancel();
        else {
            // The edit is cancelled first, so a value that S242BeforePost would refuse cannot
            // block the delete.
            if (t.state() == MemTable::State::Edit) t.Cancel();
            if (!t.IsEmpty()) t.Delete();   // the recalculation follows the delete
        }
    } catch (const MemTableError& x) {
        ui::WarningBox(QString::fromUtf8(x.what()));
        return;
    }
    if (!t.IsEmpty() && FrameSF5->DataSourceA2 && sloupec >= 0)
        g->setCurrentIndex(FrameSF5->DataSourceA2->index(std::max(0, t.shownCurrentRow()), sloupec));
    g->setFocus();
}

// ---------------------------------------------------------------- write and cancel

void TFormS31::btnZapsatClick(QObject*)
{
    // An open cell holds its text in the editor alone; it must be closed before the tables are
    // posted, or the last typed value would be missing.
    UkonciUpravuBunky();
    if (pamet.S242.isActive() && pamet.S242.state() != MemTable::State::Browse) {
        try {
            pamet.S242.Post();
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
    }
    if (pamet.S241.isActive() && pamet.S241.state() != MemTable::State::Browse) pamet.S241.Post();
    TDotazyOknem dotazy;
    // Who sells, before anything is checked: a code of nobody writes nothing.
    if (!objp::ZadaniProdejce(stav, dotazy)) return;
    if (!objp::KontrolaPredZap(pamet, stav, dotazy)) return;
    // Disabled before the write, so a second click during its dialogs cannot write the order
    // twice.
    btnZapsat->setEnabled(false);
    const int64_t cislo = objp::ZapisData(pamet, stav, dotazy);
    if (cislo <= 0) {
        // Nothing was written: the entry stays as the user left it.
        btnZapsat->setEnabled(true);
        return;
    }
    // The saved lines are put away only now that the order is written; until this point they could
    // still restore the entry. Switching `autoSavePol` off keeps the following steps from saving
    // them again.
    objp::OdlozPoZapisu(autoSaveFName);
    autoSavePol = false;
    // Back to the list, at the order written; the preview of what was written follows.
    const QList<int64_t> zapsana = objp::ZapsanaCisla();
    // Read before the base class ends the entry, as that clears `bF2`; it decides below whether
    // the row count grows.
    const bool nova = bF2;
    klic1 = QString::number(cislo);
    // The base ends the entry while it is still one (it clears F2/F9 itself):
    // outside an entry its "Zrušit" cancels the order the list stands on.
    TFormH90::btnZrusitClick(nullptr);
    if (nova) ++PocetVet1;
    OpenDS1();
    try {
        // The order is already stored, so a failed search only leaves the list on another row and
        // is logged.
        pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {QString::number(cislo)});
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    // An internal order of material the stock lacks: the list of it first.
    if (TS001.ObjPVnitro == 9 && pamet.DatP1.isActive() && pamet.DatP1.RecordCount() > 0) {
        QStringList klice;
        // One entry may write several orders. When no list of them is given, the number returned
        // by the write stands in.
        for (const int64_t c : zapsana.isEmpty() ? QList<int64_t>{cislo} : zapsana) klice << QString::number(c);
        TiskNedostatku(klice, TiskNahled);
    }
    NahledPoZapisu(zapsana.isEmpty() ? QList<int64_t>{cislo} : zapsana);
}

void TFormS31::NahledPoZapisu(const QList<int64_t>& cisla)
{
    // The print frame belongs to FormS01; without that form there is no preview, and the write
    // stands regardless.
    if (!FormS01 || cisla.isEmpty()) return;
    QStringList k;
    for (const int64_t c : cisla) k << QString::number(c);
    const QString klice = k.join(QLatin1Char(','));
    stock::RamecTisku& ramec = FormS01->Ramec();
    // under the production issue the written orders are picked at once
    if (TV001.VP_AktVyd1 == 1) {
        stock::TiskObjPVL(ramec, klice, TiskNahled, 0);
    } else {
        QString jazyk;
        bool zruseno = false;
        VratJazykTisku(klice, jazyk, zruseno);
        // Giving up the language choice gives up the preview alone; the orders are already
        // written.
        if (!zruseno) stock::TiskObjP(ramec, klice, TiskNahled, 0, jazyk);
    }
    // the list, standing on the order written, takes the keys again
    window()->activateWindow();
    if (DBGrid1) DBGrid1->setFocus();
}

void TFormS31::btnZrusitClick(QObject* sender)
{
    // A new order given up takes its unfinished lines with it.
    if (bF2) {
        // Tested and done before the base class call, which clears `bF2`. A cancelled correction
        // leaves the file alone, since it may hold the lines of an unfinished new order.
        objp::SmazPoZruseni(autoSaveFName);
        autoSavePol = false;
    }
    TFormH90::btnZrusitClick(sender);
}

// ============================================================================ prints

void TFormS31::VratJazykTisku(const QString& klice, QString& jazyk, bool& zruseno)
{
    // "?" is what the caller gets when there is nothing to ask or the offer could not be read; the
    // print can then still go on.
    jazyk = QStringLiteral("?");
    zruseno = false;
    objp::NabidkaJazyka n;
    try {
        n = objp::NabidkaJazykaTisku(klice, Volby.ObjCeleKusy);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        return;
    }
    if (!n.ptat) return;
    QString volba;
    VyberVariantu(volba, n.varianty, n.navrh, zruseno);
    jazyk = objp::JazykZVolby(volba, zruseno);
}

// Carries out the prints this book knows by the first eight characters of the template's name and
// sets `konecTisk` for them. For an unknown name it stays false.
void TFormS31::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    konecTisk = false;
    // "tprobj02x" is handled as "TPROBJ02", so variants of a template share a branch; the full
    // name still goes to TiskObjP2.
    const QString r = rname.left(8).toUpper();
    // The order the list stands on is the default; with no row the keys are empty. Some branches
    // replace it with the marked orders.
    QString klice = pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0 ? pFIBDataSet1->FieldText(QStringLiteral("EVIDCIS"))
                                                                           : QString();
    stock::RamecTisku* ramec = FormS01 ? &FormS01->Ramec() : nullptr;
    // The catalogue row's copies: 0 leaves them to the template.
    const int kopie = 0;
    if (r == QLatin1String("TPROBJ01")) {
        if (!f5key.isEmpty()
            && ui::Question(QStringLiteral("Vytisknout označené (") + QString::number(f5key.size()) + QStringLiteral(") objednávek ?")))
            klice = seznamKlicu(QLatin1Char(','));
        QString jazyk;
        bool zruseno = false;
        VratJazykTisku(klice, jazyk, zruseno);
        if (ramec) stock::TiskObjP(*ramec, klice, zpus, kopie, jazyk);
        konecTisk = true;
    } else if (r == QLatin1String("TPROBJ02")) {
        QString jazyk;
        bool zruseno = false;
        VratJazykTisku(klice, jazyk, zruseno);
        if (!zruseno && ramec) stock::TiskObjP2(*ramec, klice, zpus, kopie, rname, jazyk);
        konecTisk = true;
    } else if (r == QLatin1String("TPROBJ03")) {
        if (ramec) stock::TiskObjP3(*ramec, klice, zpus, kopie);
        konecTisk = true;
    } else if (r == QLatin1String("TPROBJ11")) {
        // Marked orders replace the current one only if the user agrees; after a refusal the
        // summary covers the current order alone.
        if (!f5key.isEmpty() && ui::Question(QStringLiteral("Tisknout souhrn označených objednávek ?")))
            klice = seznamKlicu(QLatin1Char(','));
        if (ramec) stock::TiskObjPVL(*ramec, klice, zpus, kopie);
        konecTisk = true;
    } else if (r == QLatin1String("TPROBJ21")) {
        // the marked orders, or every open one
        if (ramec) stock::TiskObjP4(*ramec, f5key.isEmpty() ? QString() : seznamKlicu(QLatin1Char(',')), QString(), zpus, kopie);
        konecTisk = true;
    } else if (r == QLatin1String("TPROBJ41") || r == QLatin1String("TPROBJ31") || r == QLatin1String("TPROBJ51")
               || r == QLatin1String("TPROBJ61")) {
        using V = stock::objednavky::Vyhodnoceni;
        // Four templates share one evaluation routine and differ in the kind passed to it; the
        // last alternative is TPROBJ61, as the condition above admits no other name.
        TiskVyhodnoceni(r == QLatin1String("TPROBJ41")   ? V::Nevyrizene
                        : r == QLatin1String("TPROBJ31") ? V::CoObjednat
                        : r == QLatin1String("TPROBJ51") ? V::PodleOZ
                                                         : V::Prodej,
                        zpus);
        konecTisk = true;
    } else if (r == QLatin1String("TPROBJ71")) {
        if (f5key.isEmpty()) ui::ShowMessage(QStringLiteral("Nejsou označeny žádné objednávky !"));
        else TiskAdrStitku1(zpus);
        konecTisk = true;
    } else if (r == QLatin1String("TEXPRUV1")) {
        if (!klice.trimmed().isEmpty()) TiskExpPruvodky(klice.trimmed(), poleRadku("CISLOOBJ").toString().trimmed());
        konecTisk = true;
    } else if (r == QLatin1String("TPROBJ81")) {
        const QStringList cisla = !f5key.isEmpty() ? f5key : QStringList{klice.trimmed()};
        // The table may still hold the shortages of an earlier write, which would otherwise be
        // printed with these orders.
        if (pamet.DatP1.isActive()) pamet.DatP1.EmptyTable();
        TiskNedostatku(cisla, zpus);
        konecTisk = true;
    }
}
