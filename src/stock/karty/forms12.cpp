/*
 * Runs the window of stock cards as a book built on TFormH90: a list, a detail page with the card
 * frame, pages of prices, limits and locations, and a page of balances. The constructor builds the
 * pages, then the filters and command buttons; the commands then work on the current row of
 * pFIBDataSet1 or on the marked keys in f5key. The flags bF2 and bF9 separate editing from
 * browsing, with StartPorizeni and StartProhlizeni preparing the pages for each. After an item is
 * entered or shown, the list is reopened and the row looked up again.
 */
#include "stock/karty/forms12.h"
#include "stock/polozky/opravypolozky.h"
#include <QApplication>
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include "books/dotazyoknem.h"
#include "books/popisknihy.h"
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/seznamoken.h"
#include "shared/context/th002.h"
#include "shared/journal/denik.h"
#include "shared/journal/log.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "platform/programtime.h"
#include "shared/startup/formh02.h"
#include "stock/forms01.h"
#include "stock/karty/forms04.h"
#include "stock/karty/formsda.h"
#include "stock/karty/strankastavu.h"
#include "stock/karty/framesf2.h"
#include "stock/karty/objednavkazkaret.h"
#include "stock/objednavkyv/forms32.h"
#include "stock/objednavkyv/formsgb.h"
#include "stock/polozky/forms11_p.h"
#include "stock/polozky/forms11.h"
#include "stock/polozky/formsey.h"
#include "stock/sluzby/ceny.h"
#include "stock/sluzby/rezervace.h"
#include "stock/tisk/etiketyokno.h"
#include "stock/tisk/formsds.h"
#include "stock/karty/formsgg.h"
#include <QCheckBox>
#include "shared/printing/tisk.h"
#include "stock/karty/opiskarty_okno.h"

// Has the signature that the book's description expects in otevri, so the same function serves
// direct calls and the registered entry.
void OtevriKarty(const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3)
{
    OtevriKnihu<TFormS12>(aText, aKlic1, aKlic2, aKlic3);
}

void stock::RegistrujKnihuKaret()
{
    // Ties the window class, its table S011 and the menu command to one opening function; the
    // class name given here has to follow a renaming of the class.
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormS12"),
        .tabulka = QStringLiteral("S011"),
        .prikaz = QStringLiteral("mnuSklKar"),
        .titulek = QStringLiteral("Skladové karty"),
        .otevri = OtevriKarty,
    });
}

// ============================================================================ creation

TFormS12::TFormS12(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormS12"));
    setWindowTitle(QStringLiteral("Skladové karty"));
    Tabulka = "S011";
    // Kept as a replaceable function; btnOpravitClick tests it before use and reports the supplier
    // window as not available when it is empty.
    OpravyS013 = [this](const QString& c, const QString& n, const QString& p) { stock::polozky::OpravyS013(*this, c, n, p); };
    postavStranky();
    postavFiltry();
    postavPrikazy();
    kresleniSeznamu();
    // Under the tyre trade the filter's user buttons: summer and winter tyres
    // and everything, hidden cards and items left out, the workstation's
    // warehouses when it keeps to them (bound, never the list's text).
    if (Volby.ObchodPneu) {
        // The condition text and its bound values belong together: each button gets the same p,
        // because each of the three texts ends with the warehouse condition w.
        QVariantMap p;
        QString w;
        if (TS001.S011_Mistni == 2) {
            QString podm;
            QString chyba;
            stock::PodminkaSkladuKaret(2, QString(), TS002.SeznamSkladu2, podm, p, chyba);
            // An empty condition means no restriction, so nothing is appended and no dangling
            // "and" arises.
            if (!podm.isEmpty()) w = QStringLiteral(" and ") + podm;
        }
        // Null values count as visible: a missing KoefMJ is taken as 0 and a missing Skryta as N,
        // so just a negative coefficient or an explicit A hides the card.
        const QString skryte = QStringLiteral(" and (coalesce(KoefMJ,0) >= 0) and (coalesce(Skryta,'N') <> 'A')");
        // Cards without Stat1 appear under both tyre buttons, and so do codes present in both
        // lists, such as CU or DI. The text leaves one bracket open, which the last character
        // closes after the appended conditions.
        f5UzivBtn[1] = {QStringLiteral("Letní PNEU"),
                        QStringLiteral("(((Stat1 in ('4L','4S','4U','AS','CL','CU','DI','DU','M','NN','NV','NZ','NVZ','OL','OU'))"
                                       " or (Stat1 is null))") + skryte + w + QLatin1Char(')'),
                        p};
        f5UzivBtn[2] = {QStringLiteral("Zimní PNEU"),
                        QStringLiteral("(((Stat1 in ('4Z','4U','CZ','CU','DI','DU','NN','NV','NZ','NVZ','OZ','OU'))"
                                       " or (Stat1 is null))") + skryte + w + QLatin1Char(')'),
                        p};
        // The condition 1 = 1 selects everything and gives the appended parts, which start with
        // "and", something to follow.
        f5UzivBtn[3] = {QStringLiteral("Všechno"), QStringLiteral("((1 = 1)") + skryte + w + QLatin1Char(')'), p};
    }
    // Connected after the pages have been built, so adding them loads no data. Prices, limits and
    // locations are read on each switch to their page, except while bF9 is set, when a new reading
    // could replace rows being corrected.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int s) {
        NastavOpravit();
        if (s == StrLimity && !bF9) TabSheet4Show();
        else if (s == StrDiagnostika) TabSheet7Show();
        else if (s >= StrCeny && s <= StrPoloha && !bF9) NactiStranku(s);
    });
}

TFormS12::~TFormS12()
{
    // A card dialog enables its item button when this value is 0, so the closing book must not
    // leave another value behind.
    if (FormS01) FormS01->SklPolZpusob = 0;
}

QString TFormS12::PodminkaZustatku()
{
    // Usable without a window of its own: when the book is not open the result is an empty
    // condition.
    const TFormS12* okno = OtevreneOkno<TFormS12>();
    return okno ? okno->podminkaZustatku : QString();
}

// Page numbers such as StrDetail and StrStavy are compared with the tab index throughout the
// class, so the order in which pages are added here must match them.
void TFormS12::postavStranky()
{
    auto* dl = new QVBoxLayout(TabList2);
    dl->setContentsMargins(0, 0, 0, 0);
    FrameSF2 = new TFrameSF2(TabList2);
    FrameSF2->setObjectName(QStringLiteral("FrameSF2"));
    dl->addWidget(FrameSF2);
    // Ordering from the supplier panel is allowed here.
    FrameSF2->DatInit(1);
    // Keys pressed inside the frame come here first and the rest is offered to the book's own
    // keys. The result goes back through the reference, so the frame knows whether to handle the
    // key itself.
    connect(FrameSF2, &TFrameSF2::klavesa, this, [this](QKeyEvent* e, bool& zpracovano) {
        // F8 switches the movements between this warehouse and all of them.
        if (e->key() == Qt::Key_F8 && e->modifiers() == Qt::NoModifier) {
            FrameSF2->PrepniPohyby();
            zpracovano = true;
            return;
        }
        // Esc returns to the list just while browsing; during an edit it falls through to the
        // book's keys.
        if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && !bF2 && !bF9) {
            PageControl1->setCurrentIndex(StrSeznam);
            zpracovano = true;
            return;
        }
        zpracovano = KlavesaKnihy(e->key(), e->modifiers());
    });
    connect(FrameSF2, &TFrameSF2::objednat, this, [this] { objednatZKarty(); });
    // The frame's datasets are open only while the detail page is shown, on the list's row.
    TabList2->installEventFilter(this);
    // Moving in the list opens the new card at once when the detail page is shown; otherwise the
    // opening waits for the page's show event.
    connect(pFIBDataSet1, &TSeznamKnihy::currentChanged, this, [this] {
        if (PageControl1->currentIndex() == StrDetail) otevriDetail();
    });
    postavMrizky();
    // The page receives a function and not a copy of the marks, so it sees the marks as they are
    // when it asks.
    StrankaStavu = new TStrankaStavu([this] { return f5key; }, PageControl1);
    PageControl1->addTab(StrankaStavu, QStringLiteral("Stavy a obraty zásob"));
    postavDiagnostiku();
}

// Called on showing the page, on a change of row and on setting the focus, often for the same
// card, hence the test that leaves an already open card alone.
void TFormS12::otevriDetail()
{
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) {
        // With no current row the frame is closed, so it does not go on showing the previous card.
        FrameSF2->Zavri();
        return;
    }
    const int sklad = pFIBDataSet1->FieldText(QStringLiteral("SKLAD")).toInt();
    const QString cislo = pFIBDataSet1->FieldText(QStringLiteral("CISLO"));
    if (FrameSF2->Otevrena() && FrameSF2->Sklad() == sklad && FrameSF2->Cislo() == cislo) return;
    // The failure goes to the log without a message box, since this runs while the user moves
    // through the rows.
    if (!FrameSF2->Otevri(sklad, cislo) && !FrameSF2->errText.isEmpty()) ZapisLog(FrameSF2->errText);
}

bool TFormS12::eventFilter(QObject* o, QEvent* e)
{
    // Card data are held open just while the page is visible: showing opens the current row's card
    // and hiding closes it, so moving in the list does not read each card. The event itself is
    // still passed to the base.
    if (o == TabList2 && e->type() == QEvent::Show) {
        if (pFIBDataSet2) pFIBDataSet2->Close();
        otevriDetail();
    } else if (o == TabList2 && e->type() == QEvent::Hide) {
        FrameSF2->Zavri();
    }
    return TFormH90::eventFilter(o, e);
}

void TFormS12::postavFiltry()
{
    auto* panel = new QWidget(TabList1);
    panel->setObjectName(QStringLiteral("PanelS12"));
    auto* h = new QHBoxLayout(panel);
    h->setContentsMargins(2, 2, 2, 2);
    LabelMena = new QLabel(QStringLiteral("Měna:"), panel);
    LabelMena->setObjectName(QStringLiteral("LabelMena"));
    QFont f = LabelMena->font();
    f.setBold(true);
    f.setPointSize(10);
    LabelMena->setFont(f);
    LabelMena->setStyleSheet(QStringLiteral("color: red"));
    h->addWidget(LabelMena);
    h->addSpacing(8);
    ComboBoxMena = new QComboBox(panel);
    ComboBoxMena->setObjectName(QStringLiteral("ComboBoxMena"));
    ComboBoxMena->setEditable(false);
    ComboBoxMena->setMinimumWidth(130);
    h->addWidget(ComboBoxMena);
    // The activated signal comes from a choice made by the user, so filling the box or setting its
    // index in code does not run the handler.
    connect(ComboBoxMena, &QComboBox::activated, this, [this](int) { ComboBoxMenaCloseUp(); });

    // Builds one group of radio buttons. The button's position is its id and the number the
    // handler gets: in the movements group "Všechno" gives 0, "Příjem" 1 and "Výdej" 2. Changing
    // the order of the texts therefore changes the meaning of the numbers.
    const auto skupina = [&](const QString& titulek, const char* jmeno, const QStringList& volby,
                             std::vector<QRadioButton*>& tlacitka, void (TFormS12::*klik)(int)) {
        auto* g = new QGroupBox(titulek, panel);
        g->setObjectName(QLatin1String(jmeno));
        auto* l = new QHBoxLayout(g);
        l->setContentsMargins(4, 0, 4, 0);
        auto* bg = new QButtonGroup(g);
        for (int i = 0; i < volby.size(); ++i) {
            auto* b = new QRadioButton(volby[i], g);
            b->setFocusPolicy(Qt::NoFocus);
            bg->addButton(b, i);
            l->addWidget(b);
            tlacitka.push_back(b);
        }
        // The list of choices must not be empty here. Checking a button in code does not raise
        // idClicked, so the handler does not run during the building.
        tlacitka.front()->setChecked(true);
        connect(bg, &QButtonGroup::idClicked, this, [this, klik](int id) { (this->*klik)(id); });
        h->addWidget(g);
    };
    std::vector<QRadioButton*> a, b;
    skupina(QStringLiteral("Zůstatky"), "RadioGroupS12A", {QStringLiteral("Všechny"), QStringLiteral("Nenulové")}, a,
            &TFormS12::RadioGroupS12AClick);
    skupina(QStringLiteral("Pohyby"), "RadioGroupS12B",
            {QStringLiteral("Všechno"), QStringLiteral("Příjem"), QStringLiteral("Výdej")}, b, &TFormS12::RadioGroupS12BClick);
    // These positions repeat the order of the texts above and have to change with them.
    rbZustVsechny = a[0];
    rbZustNenulove = a[1];
    rbPohybVse = b[0];
    rbPohybPrijem = b[1];
    rbPohybVydej = b[2];
    h->addStretch();
    // Put in at position 0, above the list; the command panel of postavPrikazy is added at the
    // end, below it.
    if (auto* l = qobject_cast<QVBoxLayout*>(TabList1->layout())) l->insertWidget(0, panel);
}

void TFormS12::objednatZKarty()
{
    // The offers with a quantity go to a new order of the book of orders issued.
    const QString cislo = FrameSF2->DatS11C.isActive() && !FrameSF2->DatS11C.IsEmpty()
                              ? FrameSF2->DatS11C.FieldByName(QStringLiteral("CISLO")).AsString().trimmed()
                              : pFIBDataSet1->FieldText(QStringLiteral("CISLO")).trimmed();
    // The rows are prepared before the order window is asked for, as that window picks them up in
    // NaplnDatObj. Without a window they stay in the shared table until its next use.
    NaplnDatObjZKarty(*FrameSF2, cislo);
    TDotazyOknem dotazy;
    if (TFormS32* kniha = TFormS32::ObjednavkaZKaret(dotazy)) kniha->NaplnDatObj();
}

// Reads the lines of the marked cards first and asks for an order afterwards, so a reading error
// ends the command before any order is opened.
void TFormS12::mnuF8A4Click()
{
    if (f5key.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Nejsou označeny žádné položky !"));
        return SetFocus1();
    }
    std::vector<QVariantMap> radky;
    try {
        // The transaction is confined to the try block, so it is gone before the order window can
        // start asking the user.
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        radky = stock::RadkyObjednavkyZKaret(tr, f5key);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    // An order being entered or corrected takes the lines; otherwise a new one is started.
    TDotazyOknem dotazy;
    TFormS32* kniha = TFormS32::ObjednavkaZKaret(dotazy);
    if (!kniha) return;
    // A cell still being typed into is finished before new lines are added to the order.
    kniha->UkonciUpravuBunky();
    stock::PridejRadkyObjednavky(kniha->pamet.S244, radky);
}

namespace {

// The confirmed deliveries of a month around today; with Shift those of the
// current card's item, two months ahead.
void dodavkyZasobS12(QWidget* rodic, TSeznamKnihy& karta)
{
    TFormSGB d(rodic);
    const QDate dnes = programtime::today();
    // Shift is read at the moment of the click and counts just when the list has a current row;
    // otherwise the general view opens.
    const bool polozka = (QApplication::keyboardModifiers() & Qt::ShiftModifier) && karta.Active() && karta.current() >= 0;
    // On 15 June the range is 1 June to 29 June, and with Shift for one item 1 June to 14 August;
    // the start is the same in both cases.
    d.vyber.datum1 = dnes.addDays(-14);
    d.vyber.datum2 = dnes.addDays(polozka ? 60 : 14);
    if (polozka) {
        d.vyber.cislo = karta.FieldText(QStringLiteral("CISLO")).trimmed();
        d.nazev = karta.FieldText(QStringLiteral("NAZEV")).trimmed();
        d.popis = karta.FieldText(QStringLiteral("POPIS")).trimmed();
    }
    // Without the form that holds the rights the button stays enabled; with it, the right F9 on
    // S043 decides.
    d.btnDodano->setEnabled(!FormH02 || FormH02->PravoTab(QStringLiteral("S043"), QStringLiteral("F9")));
    SpustDialog(d);
}

} // namespace

void TFormS12::prikazPozdeji(const QString& titulek)
{
    stock::NeniKDispozici(titulek);
    SetFocus1();
}

// Each caption that depends on the tyre-trade option has a handler below that branches on the same
// option, so the two have to be changed together.
void TFormS12::postavPrikazy()
{
    auto* panel = new QWidget(TabList1);
    panel->setObjectName(QStringLiteral("PanelS12B"));
    auto* h = new QHBoxLayout(panel);
    h->setContentsMargins(2, 2, 2, 2);
    const auto tlacitko = [&](const char* jmeno, const QString& text) {
        return ui::Tlacitko(panel, h, QLatin1String(jmeno), text);
    };
    btnSF1 = tlacitko("btnSF1", Volby.ObchodPneu ? QStringLiteral("Ceník (Shift F1)") : QStringLiteral("Dodávky zásob"));
    btnSF8 = tlacitko("btnSF8", QStringLiteral("Rezerv. (SF8)"));
    btnSF9 = tlacitko("btnSF9", QStringLiteral("Položka (SF9)"));
    btnStavPol = tlacitko("btnStavPol", QStringLiteral("Stav položky"));
    btnVypSlev = tlacitko("btnVypSlev", QStringLiteral("Výpočet slev"));
    btnTiskEtiket = tlacitko("btnTiskEtiket", QStringLiteral("Tisk etiket"));
    btnPrehledy = tlacitko("btnPrehledy", QStringLiteral("Přehled výdeje"));
    btnF5S = tlacitko("btnF5S", QStringLiteral("Podle součtu"));
    btnGrafy = tlacitko("btnGrafy", Volby.ObchodPneu ? QStringLiteral("Dostupnost") : QStringLiteral("Grafy"));
    btnDouctNV = tlacitko("btnDouctNV", QStringLiteral("Doúčtuj Výd(-)"));
    btnDouctNV->setToolTip(QStringLiteral("Shift: jen tato karta, Ctrl: celý sklad karty, bez klávesy: všechny sklady"));
    btnPrepocetCen = tlacitko("btnPrepocetCen", QStringLiteral("Přepočet cen"));
    // The replay of average prices is the administrator's, never in the tablet layout.
    btnPrepocetCen->setVisible(TH002.Kod == 0 && TH002.Tablet == 0);
    btnF5S->setVisible(Volby.ObchodPneu);
    // Under the tyre trade the button is shown as "Dostupnost"; otherwise the charts need the
    // option ZmenyPolozekDoHP21 and a layout other than the tablet one.
    btnGrafy->setVisible(Volby.ObchodPneu || (Volby.ZmenyPolozekDoHP21 && TH002.Tablet == 0));
    h->addStretch();
    if (auto* l = qobject_cast<QVBoxLayout*>(TabList1->layout())) l->addWidget(panel);
    // The tree button need not exist, hence the test.
    if (btnUkazStrom) {
        btnUkazStrom->show();
        // The book's own tree: the item trees are loaded, not only the panel shown.
        disconnect(btnUkazStrom, &QPushButton::clicked, this, nullptr);
        connect(btnUkazStrom, &QPushButton::clicked, this, [this] { btnUkazStromClick(); });
    }

    connect(btnSF1, &QPushButton::clicked, this, [this] {
        // Under the tyre trade the quick price offer of the card.
        if (Volby.ObchodPneu && pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0) {
            int eb = 0;
            QString cisloP;
            Currency mnozP;
            TDotazyOknem dotazy;
            stock::CenikSF1(eb, 0, 0, pFIBDataSet1->FieldText(QStringLiteral("SKLAD")).toInt(),
                            pFIBDataSet1->FieldText(QStringLiteral("CISLO")), pFIBDataSet1->FieldText(QStringLiteral("NAZEV")),
                            cisloP, mnozP, dotazy);
            SetFocus1();
            return;
        }
        dodavkyZasobS12(this, *pFIBDataSet1);
        SetFocus1();
    });
    connect(btnSF8, &QPushButton::clicked, this, [this] {
        if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
        int eb = 12;
        TS003Rec s003{};
        TDotazyOknem dotazy;
        stock::RezervaceZbozi(eb, pFIBDataSet1->FieldText(QStringLiteral("SKLAD")).toInt(),
                              pFIBDataSet1->FieldText(QStringLiteral("CISLO")), pFIBDataSet1->FieldText(QStringLiteral("NAZEV")),
                              pFIBDataSet1->FieldText(QStringLiteral("POPIS")), pFIBDataSet1->FieldText(QStringLiteral("MJ")),
                              QString(), s003, dotazy);
        // The list is refreshed after the reservation dialog, so that its figures take in what was
        // entered there.
        btnObnovitClick(nullptr);
    });
    connect(btnSF9, &QPushButton::clicked, this, [this] { btnSF9Click(); });
    connect(btnF5S, &QPushButton::clicked, this, [this] { btnF5SClick(); });
    connect(btnStavPol, &QPushButton::clicked, this, [this] { btnStavPolClick(); });
    connect(btnVypSlev, &QPushButton::clicked, this, [this] {
        if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
        // A price that is empty or cannot be read as an amount counts as zero.
        const auto castka = [this](const char* pole) {
            return Currency::parse(pFIBDataSet1->FieldText(QLatin1String(pole))).value_or(Currency());
        };
        TDotazyOknem dotazy;
        stock::VypocetRabatu(pFIBDataSet1->FieldText(QStringLiteral("SKLAD")).toInt(), pFIBDataSet1->FieldText(QStringLiteral("CISLO")),
                             castka("PCENA"), castka("PCENAD"), Currency(), dotazy);
        SetFocus1();
    });
    // Labels: of the current card's item on the label printer (No there, or
    // no label printer: of the marked cards on sheets).
    connect(btnTiskEtiket, &QPushButton::clicked, this, [this] {
        const bool radek = pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0;
        // With a label printer and a current row, the item's labels are offered first, and the
        // sheets follow when that returns false. With a label printer but no row nothing is
        // printed. Without a label printer the marked cards go straight to the sheets.
        if (stock::EtiketyNaTiskarnuEtiket()
            && (!radek || stock::TiskEtiketPolozky(this, pFIBDataSet1->FieldText(QStringLiteral("CISLO"))))) {
            SetFocus1();
            return;
        }
        stock::TiskEtiketKaret(this, f5key);
        SetFocus1();
    });
    // The material issued of the marked cards' items (each mark once, in the marks' order).
    connect(btnPrehledy, &QPushButton::clicked, this, [this] {
        TFormSGG d(this);
        for (const QString& k : f5key) {
            // The item is what follows the first "++": the key "1++ABC" gives "ABC". A key without
            // the separator is taken whole. Cutting at the first one keeps an item number that
            // itself contains "++" intact.
            const qsizetype i = k.indexOf(QLatin1String("++"));
            d.znacky << (i >= 0 ? k.mid(i + 2) : k);
        }
        // Restricting to marked cards is preselected when there are marks and cannot be chosen
        // when there are none.
        d.CheckBoxOznacene->setEnabled(!d.znacky.isEmpty());
        d.CheckBoxOznacene->setChecked(!d.znacky.isEmpty());
        SpustDialog(d);
        SetFocus1();
    });
    // The commands of later work are off and their tooltips say what comes.
    // Under the tyre trade the button asks the suppliers' availability, which comes later.
    if (Volby.ObchodPneu) {
        // Switching the button off also covers F12 and Alt+F7, which call its click(), and that
        // does nothing on a disabled button.
        btnGrafy->setEnabled(false);
        btnGrafy->setToolTip(QStringLiteral("Dostupnost položek u dodavatelů přijde s dalším vydáním"));
    } else {
        connect(btnGrafy, &QPushButton::clicked, this, [this] { GrafyKarty(); });
    }

    postavMenuAkci();
}

// The action menu: the deletion here, the commands of later work off and saying what comes.
void TFormS12::postavMenuAkci()
{
    MenuS12 = new QMenu(QStringLiteral("Akce"), this);
    MenuS12->setObjectName(QStringLiteral("MenuS12"));
    QAction* zrusit = MenuS12->addAction(QStringLiteral("&Zrušit prázdné karty"));
    connect(zrusit, &QAction::triggered, this, [this] { btnZrusitClick(nullptr); });
    QAction* oznacit = MenuS12->addAction(QStringLiteral("Označit položky podle označených karet"));
    connect(oznacit, &QAction::triggered, this, [this] {
        if (f5key.isEmpty()) {
            ui::ShowMessage(QStringLiteral("Není označena žádná skladová karta !"));
            return;
        }
        // The items book opened as the menu opens it, the items of the marked cards marked there.
        const QStringList karty = f5key;
        OtevriPolozky();
        // The items book may not have opened, so the window is looked up; without it nothing is
        // marked.
        if (TFormS11* s11 = OtevreneOkno<TFormS11>()) s11->OznacPodleKaret(karty);
    });
    postavPrikazyDiagnostiky(MenuS12);
    QAction* obrat = MenuS12->addAction(QStringLiteral("Obrátkovost zásob"));
    connect(obrat, &QAction::triggered, this, [this] {
        bool konec = true;
        // The same routine serves PripravDataTisk for templates whose name starts with TSKOBRZ;
        // here the template is fixed and the output is a preview.
        NaplnObratkovost(TiskNahled, QStringLiteral("TSKOBRZ1"), konec);
        SetFocus1();
    });
    postavHromadnePrikazy(MenuS12);
    QAction* objednavka = MenuS12->addAction(QStringLiteral("Vystavit objednávku z označených položek"));
    objednavka->setObjectName(QStringLiteral("mnuF8A4"));
    connect(objednavka, &QAction::triggered, this, [this] { mnuF8A4Click(); });
    postavExportyKaret(MenuS12);
    QAction* vydejka = MenuS12->addAction(QStringLiteral("Vystavit výdejní list"));
    vydejka->setObjectName(QStringLiteral("mnuF8A41"));
    connect(vydejka, &QAction::triggered, this, [this] { VystavitVydejniList(); });
    // the marked cards' keys (warehouse "++" item) become the template's lines
    QAction* stavy = MenuS12->addAction(QStringLiteral("Stavy polotovarů a výrobků"));
    stavy->setObjectName(QStringLiteral("mnuF8StavyPolotovaru"));
    connect(stavy, &QAction::triggered, this, [this] {
        // The template form takes the marks as they are at this moment and runs modally.
        TFormSEY d(f5key, this);
        SpustDialog(d);
        SetFocus1();
    });
    if (MenuF8) {
        // The very same actions are put into the second menu, not copies, so disabling or renaming
        // one shows in both menus. This has to come after the last action is added, or the later
        // ones would be missing there.
        MenuF8->addSeparator();
        MenuF8->addActions(MenuS12->actions());
    }
}

// Gives 0 when there is no tab control; btnOpravitClick takes 0 and below as no variant chosen.
int TFormS12::vybranaVarianta() const
{
    return TabControlH1 ? TabControlH1->currentIndex() : 0;
}

// ============================================================================ the book's operations

void TFormS12::DetailSetFocus()
{
    // Pages with an editable grid are recognised by mrizkaStranky returning one, so the remaining
    // branches concern pages without such a grid.
    const int s = PageControl1->currentIndex();
    if (s == StrSeznam) {
        DBGrid1->setFocus();
    } else if (stock::TMrizkaOprav* g = mrizkaStranky(s)) {
        g->setFocus();
        g->viewport()->update();
    } else if (s == StrDetail) {
        // The card is opened before the grid is asked for, so that the focus lands on rows of the
        // current card. A tab without a grid gives the focus to the frame itself.
        otevriDetail();
        if (QTableView* g = FrameSF2->AktivniMrizka()) g->setFocus();
        else FrameSF2->setFocus();
    } else if (s == StrStavy) {
        StrankaStavu->FiltrujObdobiSkladu();
    }
}

void TFormS12::btnF5SClick()
{
    TFormSDA d(this);
    if (SpustDialog(d) != QDialog::Accepted) return;
    stock::ZadaniVyberuSouctu z;
    QString chyba;
    if (!d.zadani(z, chyba)) return;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        // The keys are worked out before any mark is set, so when the query fails the message
        // appears and the existing marks stay as they were.
        OznacKlice(stock::VyberPodleSouctu(tr, z));
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    SetFocus1();
}

// Puts the window into plain browsing: the filter is back at all movements, editors are closed,
// uncommitted corrections are thrown away and the shown page is read again.
void TFormS12::StartProhlizeni()
{
    if (LabelTabelator) LabelTabelator->hide();
    if (FormS01) FormS01->SklPolZpusob = 0;
    // The flag tells the filter code that the button is being set by the program and not by the
    // user.
    nastavujiMenu_ = true;
    rbPohybVse->setChecked(true);
    nastavujiMenu_ = false;
    // The filter is applied again just when one was active, which spares a needless reading of the
    // list.
    if (filtrPohybu_ != 0) {
        filtrPohybu_ = 0;
        pouzijFiltrPohybu();
    }
    btnVypocetLimitu->setEnabled(false);
    btnSmazatLimity->setEnabled(false);
    tabelator.clear();
    seznamZmen.clear();
    // These three pages must have their grids by now, because the pointers are used without a
    // test.
    for (int s : {int(StrCeny), int(StrLimity), int(StrPoloha)}) {
        stock::TMrizkaOprav* g = mrizkaStranky(s);
        // The open editor is discarded before the corrections are cleared, so its text cannot be
        // written into them afterwards.
        g->zahodEditaci();
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        auto* m = static_cast<stock::TModelOprav*>(g->model());
        m->upravy = false;
        // The corrections are indexed from StrCeny, so the numbers of the three pages must stay
        // adjacent; the range tests from StrCeny to StrPoloha rely on the same thing.
        opravy_[s - StrCeny].clear();
        m->prekresli();
        m->obnovTitulky();
    }
    // A page's rows are read afresh: what an edit typed and did not write is dropped.
    const int s = PageControl1->currentIndex();
    if (s >= StrCeny && s <= StrPoloha) NactiStranku(s);
    NactiKurzyMen();
    NastavOpravit();
}

void TFormS12::StartPorizeni()
{
    // Does nothing outside the editing mode, on the list and the detail, and on pages without a
    // grid.
    if (!bF9) return;
    const int s = PageControl1->currentIndex();
    if (s == StrDetail || s == StrSeznam) return;
    stock::TMrizkaOprav* g = mrizkaStranky(s);
    if (!g) return;
    // Any other page with a grid is treated as the location page, so a new grid page needs its own
    // case here and its own slot in the corrections.
    const stock::StrankaKaret st = s == StrCeny ? stock::StrankaKaret::Ceny
                                   : s == StrLimity ? stock::StrankaKaret::Limity
                                                    : stock::StrankaKaret::Poloha;
    tabelator = stock::SloupceOprav(st);
    popisZmeny = stock::PopisOprav(st);
    // The list of changes starts empty, so a new edit does not carry over entries from the
    // previous one.
    seznamZmen.clear();
    rozvrhniMrizku(s);
    if (s == StrCeny && LabelTabelator) LabelTabelator->show();
    if (s == StrLimity) {
        btnVypocetLimitu->setEnabled(true);
        btnSmazatLimity->setEnabled(true);
    }
}

// The number depends on the shown page: prices give 2, limits 3 and balances 4; all other pages
// take the base's choice.
void TFormS12::NastavCisloSest(int& c)
{
    switch (PageControl1->currentIndex()) {
    case StrCeny: c = 2; break;
    case StrLimity: c = 3; break;
    case StrStavy: c = 4; break;
    default: TFormH90::NastavCisloSest(c); break;
    }
}

void TFormS12::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    // True means the printing is settled here and false hands it to the general print of the list.
    // It is set first, so a command that ends early for lack of a current row does not fall back
    // to printing the list.
    konecTisk = true;
    // Names are compared without case or outer spaces and mostly by their beginning: " tskarsk2 "
    // is taken as TSKARSK. TSKARDOK alone must match in full. A new prefix must not be the start
    // of a name handled further down.
    const QString r = rname.trimmed().toUpper();
    if (r.startsWith(QLatin1String("TSKARSK"))) return opisKarty(zpus, true);
    if (r.startsWith(QLatin1String("TSKARK1"))) {
        if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
        stock::OpisSklKarty1(this, zpus, true, pFIBDataSet1->FieldText(QStringLiteral("SKLAD")).toInt(),
                             pFIBDataSet1->FieldText(QStringLiteral("CISLO")), f5key);
        return;
    }
    if (r.startsWith(QLatin1String("TSKARST"))) return TiskStavuZasob(zpus, konecTisk);
    if (r.startsWith(QLatin1String("TSKLIM"))) return TiskLimitu(zpus, konecTisk);
    if (r == QLatin1String("TSKARDOK")) return TiskDokladuPohybu();
    if (r.startsWith(QLatin1String("TSKLSTA"))) return TiskSouhrnuStavu(zpus, konecTisk);
    if (r.startsWith(QLatin1String("TSKZMCE"))) return TiskZmenCen(zpus, konecTisk);
    if (r.startsWith(QLatin1String("TSKOBRZ"))) return NaplnObratkovost(zpus, r, konecTisk);
    // Any other template prints over the list of cards as shown.
    konecTisk = false;
}

// The texts come from the list row and not from the card frame, so it prints without the detail
// page having been opened; without a current row it does nothing.
void TFormS12::opisKarty(int zpus, bool zadani)
{
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    const auto t = [this](const char* n) { return pFIBDataSet1->FieldText(QLatin1String(n)); };
    stock::OpisSklKarty(this, zpus, zadani, t("SKLAD").toInt(), t("CISLO"), t("NAZEV"), t("POPIS"), t("MJ"));
}

void TFormS12::ZapniFiltr1()
{
    // Checking the button in code raises no click signal, so the handler is called directly, with
    // 1 as the id of "Nenulové". A hidden button leaves the filter off, so the user is not left
    // with a restriction that cannot be seen.
    if (filtrKnihy1 && rbZustNenulove->isVisible()) {
        rbZustNenulove->setChecked(true);
        RadioGroupS12AClick(1);
    }
}

void TFormS12::NastavTablet()
{
    TFormH90::NastavTablet();
    // Hiding the box also turns off Alt+F1, since keyPressEvent tests its visibility.
    if (TH002.Tablet > 0) ComboBoxMena->hide();
}

void TFormS12::btnNovaClick(QObject*)
{
    // The right is asked on S010 and not on S011, the table of this book.
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("S010"), QStringLiteral("F2"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro zápis !"));
        return;
    }
    if (!FormS01) return;
    // The position is remembered before the list is reopened, as the row number is needed when the
    // new card cannot be found.
    const int predchozi = pFIBDataSet1->current();
    const bool radek = pFIBDataSet1->Active() && predchozi >= 0;
    const QString cislo = radek ? pFIBDataSet1->FieldText(QStringLiteral("CISLO")) : QString();
    const int sklad = radek ? pFIBDataSet1->FieldText(QStringLiteral("SKLAD")).toInt() : 0;
    const quint8 v = FormS01->ZapisSklPol(1, cislo, QString(), sklad, 0, QString(), QString());
    if (v == 1) {
        ++PocetVet1;
        OpenDS1();
        // All rows are fetched, so both the search and the row count below cover the whole list.
        pFIBDataSet1->FetchAll();
        // Looks for the card by the warehouse and item left in the service form. A filter may hide
        // the new card; then the old position is used, cut to the last row: from row 9 in a list
        // that now has 5 rows the cursor goes to row 4, counted from 0.
        const bool nalezen = pFIBDataSet1->Locate(QStringLiteral("SKLAD;CISLO"),
                                                  {QString::number(FormS01->SklPolSklad), FormS01->SklPolCislo});
        if (!nalezen && predchozi >= 0) pFIBDataSet1->setCurrent(qMin(predchozi, pFIBDataSet1->RecordCount() - 1));
        UlozKlice();
    }
    // Reset on every way out of the entry, saved or not, because the card dialog's item button
    // depends on it.
    FormS01->SklPolZpusob = 0;
    SetFocus1();
}

void TFormS12::btnOpravitClick(QObject* sender)
{
    const int s = PageControl1->currentIndex();
    // A login refused the correction of cards beyond their location may correct only the locations.
    if (s != StrPoloha && FormH02 && !FormH02->PravoTab(QStringLiteral("S011"), QStringLiteral("PK"))) {
        ui::ShowMessage(QStringLiteral("Máte oprávnění pouze pro zadávání polohy na skladě !"));
        return;
    }
    if (s == StrSeznam) {
        // On the list page the command concerns the table shown under the selected variant tab,
        // not the cards themselves. Variant 0 or no current row means there is nothing to correct.
        const int n = vybranaVarianta();
        if (n <= 0 || !pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
        const QString tab = TableQ2[n].TableName.toUpper();
        if (tab == QLatin1String("S13A") && OpravyS013) {
            OpravyS013(pFIBDataSet1->FieldText(QStringLiteral("CISLO")), pFIBDataSet1->FieldText(QStringLiteral("NAZEV")),
                                 pFIBDataSet1->FieldText(QStringLiteral("POPIS")));
            // The variant is opened again so that it shows what the dialog has changed.
            OtevriVariantu();
            SetFocus1();
        } else if (tab == QLatin1String("S13A")) prikazPozdeji(QStringLiteral("Okno dodavatelských cen"));
        else if (tab == QLatin1String("S014")) {
            // The texts of the current card go along with its key, including ZUSTSKUT as shown in
            // the list.
            stock::polozky::OpravyS014(*this, pFIBDataSet1->FieldText(QStringLiteral("SKLAD")).toInt(),
                                       pFIBDataSet1->FieldText(QStringLiteral("CISLO")), pFIBDataSet1->FieldText(QStringLiteral("NAZEV")),
                                       pFIBDataSet1->FieldText(QStringLiteral("POPIS")), pFIBDataSet1->FieldText(QStringLiteral("ZUSTSKUT")));
            OtevriVariantu();
            SetFocus1();
        }
        return;
    }
    // The pages with their own grids use the base's editing, which this class completes in
    // StartPorizeni.
    TFormH90::btnOpravitClick(sender);
}

void TFormS12::btnObnovitClick(QObject* sender)
{
    TFormH90::btnObnovitClick(sender);
    // The rates are read again just when there is more than one currency to choose from.
    if (ComboBoxMena->count() > 1) NactiKurzyMen();
    const int s = PageControl1->currentIndex();
    // A page being edited is not read again, so unsaved corrections survive a refresh.
    if (s >= StrCeny && s <= StrPoloha && !bF9) NactiStranku(s);
}

void TFormS12::btnSF9Click()
{
    if (!FormS01) return;
    QString cislo;
    int sklad = 0;
    const int s = PageControl1->currentIndex();
    // The row of the shown page wins over the list's current row, as the two may be different
    // cards; a negative result means the page has no row of its own.
    if (const int r = radekStranky(s); r >= 0) {
        const TSeznamKnihy* d = dataStranky(s);
        cislo = d->text(r, d->fieldIndex(QStringLiteral("CISLO")));
        sklad = d->text(r, d->fieldIndex(QStringLiteral("SKLAD"))).toInt();
    } else if (pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0) {
        cislo = pFIBDataSet1->FieldText(QStringLiteral("CISLO"));
        sklad = pFIBDataSet1->FieldText(QStringLiteral("SKLAD")).toInt();
    }
    if (cislo.isEmpty()) return;
    // The place in the list is saved before the dialog and restored after the reopening. The list
    // is reopened whatever the dialog returned.
    UlozKlice();
    FormS01->ZapisSklPol(3, cislo, QString(), sklad, 0, QString(), QString());
    FormS01->SklPolZpusob = 0;
    OpenDS1();
    NastKlice();
    SetFocus1();
}

// Chooses the card in the same way as btnSF9Click, but leaves the list as it is, without reopening
// it.
void TFormS12::btnStavPolClick()
{
    if (!FormS01) return;
    QString cislo;
    const int s = PageControl1->currentIndex();
    if (const int r = radekStranky(s); r >= 0)
        cislo = dataStranky(s)->text(r, dataStranky(s)->fieldIndex(QStringLiteral("CISLO")));
    else if (pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0)
        cislo = pFIBDataSet1->FieldText(QStringLiteral("CISLO"));
    if (cislo.isEmpty()) return;
    FormS01->StavPolozky(cislo, Currency());
    SetFocus1();
}

// ============================================================================ deleting

void TFormS12::TestZrusit(bool& zrusit)
{
    // The book deletes its cards itself; the base deletes nothing.
    zrusit = false;
    if (PageControl1->currentIndex() != StrSeznam) return;
    // Marks take precedence: with three cards marked those three are asked about, and the current
    // row is left out unless it is marked too.
    const bool znacky = !f5key.isEmpty();
    const int radek = pFIBDataSet1->Active() ? pFIBDataSet1->current() : -1;
    if (!znacky && radek < 0) return;
    // An unmarked row is turned into a key of the same form as the marks, so the work below has a
    // single path.
    const QStringList klice = znacky ? f5key
                                     : QStringList{stock::KlicKarty(pFIBDataSet1->FieldText(QStringLiteral("SKLAD")).toInt(),
                                                                    pFIBDataSet1->FieldText(QStringLiteral("CISLO")))};
    const QString otazka = znacky ? QStringLiteral("Opravdu zrušit označené (") + QString::number(klice.size())
                                        + QStringLiteral(") karty ?")
                                  : QStringLiteral("Opravdu zrušit vybranou kartu ?");
    if (!ui::Question(otazka)) return;
    QStringList zrusene;
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS12.TestZrusit");
    u.zprava = QStringLiteral("Kartu(y) se nepodařilo zrušit !");
    u.prace = [&](TTransakceKnihy& t) {
        // Returns the keys really deleted, which may be fewer than were asked for. The result is
        // assigned and not appended, and the journal entry records both counts with the deleted
        // keys.
        zrusene = stock::ZrusPrazdneKarty(t.rok, klice);
        ZapisDenikQry(QryDenik.get(), QStringLiteral("S011"),
                      QStringLiteral("Požadavek = ") + QString::number(klice.size()),
                      QStringLiteral("zrušení skladových karet"),
                      QStringLiteral("Počet = ") + QString::number(zrusene.size()), zrusene.join(QLatin1Char('\n')));
    };
    // When the operation fails, the marks, the row count and the list stay untouched.
    if (!ProvedUkon(u)) return;
    // Cards that could not be deleted keep their marks: of five marked with three deleted, two
    // marks remain and the row count falls by three.
    for (const QString& k : zrusene) f5key.removeAll(k);
    PocetVet1 -= int(zrusene.size());
    if (!zrusene.isEmpty()) {
        ui::ShowMessage(QStringLiteral("OK - z vybraných karet byly zrušeny nenulové karty (") + QString::number(zrusene.size())
                        + QStringLiteral(") !"));
        // A single card: the next row takes its place (after the last, the one before).
        if (!znacky) {
            // The row is taken out of the loaded list without reading it again, and the new
            // position is stored at once.
            pFIBDataSet1->removeRow(radek);
            UlozKlice();
        }
    } else {
        ui::ShowMessage(QStringLiteral("Z vybraných karet (") + QString::number(klice.size())
                        + QStringLiteral(") nešlo zrušit žádnou kartu !\nLze rušit pouze karty s nulovým stavem a bez obratu !"));
    }
    // The single deletion has stored its position above; the other outcomes do it here.
    if (znacky || zrusene.isEmpty()) UlozKlice();
}

// ============================================================================ hot keys

void TFormS12::keyPressEvent(QKeyEvent* e)
{
    // Shift and Alt are compared exactly, so Shift+Alt+F8 matches no command here. A key whose
    // conditions fail leaves the switch and goes to the base.
    const auto m = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool shift = m == Qt::ShiftModifier, alt = m == Qt::AltModifier;
    const bool prohlizeni = !bF2 && !bF9;
    switch (e->key()) {
    case Qt::Key_F1:
        // Going through click() keeps the key and the button on one handler and makes the key
        // respect a disabled button.
        if (shift) return btnSF1->click();
        if (alt && ComboBoxMena->isVisible()) {
            ComboBoxMena->setFocus();
            ComboBoxMena->showPopup();
            return;
        }
        break;
    case Qt::Key_F6:
        // Previews the current card without the options dialog.
        if (shift) return opisKarty(TiskNahled, false);
        break;
    case Qt::Key_F7:
        if (alt) return btnGrafy->click();
        break;
    case Qt::Key_F12:
        if (m == Qt::NoModifier) return btnGrafy->click();
        break;
    case Qt::Key_F8:
        if (shift) return btnSF8->click();
        if (alt) return btnStavPolClick();
        // Covers F8 on the detail page when the key does not come through the frame, whose own
        // signal does the same.
        if (m == Qt::NoModifier && PageControl1->currentIndex() == StrDetail) return FrameSF2->PrepniPohyby();
        break;
    case Qt::Key_F9:
        if (shift) return btnSF9Click();
        break;
    case Qt::Key_F3:
        if (alt) return btnUkazStromClick();
        break;
    case Qt::Key_C:
        // The plain letter works as a command just while browsing, so it can still be typed during
        // an edit.
        if (m == Qt::NoModifier && prohlizeni && Volby.ObchodPneu && pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0) {
            TDotazyOknem dotazy;
            return stock::UkazInfoCeny(pFIBDataSet1->FieldText(QStringLiteral("CISLO")), dotazy);
        }
        break;
    case Qt::Key_PageUp: case Qt::Key_PageDown:
        if (shift) {
            // The base moves first and the window is repainted after it, so the repaint shows the
            // new position.
            TFormH90::keyPressEvent(e);
            update();
            return;
        }
        break;
    default: break;
    }
    TFormH90::keyPressEvent(e);
}
