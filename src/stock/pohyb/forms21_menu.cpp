// The stock-movement window: the lines grid's menu and its key and column
// handlers.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFont>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QTimer>
#include <functional>
#include "platform/memtable/memtablemodel.h"
#include "platform/memtable/gridcursor.h"
#include "shared/context/th002.h"
#include "shared/dialogs/statusbar.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/karty/forms12.h"
#include "shared/text/texts.h"
#include "shared/text/rounding.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/menuradku.h"

using namespace stock::pohyb;

namespace {

QString txtMenu(const char* t) { return QString::fromUtf8(t); }

// A missing or null value gives zero. A value that is already Currency is taken as it is, without
// the detour through double, which could change its last decimals.
Currency castkaMenu(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return {};
    if (v.metaType() == QMetaType::fromType<Currency>()) return v.value<Currency>();
    return Currency::fromDouble(v.toDouble());
}

// A post that a handler refuses or that fails leaves the line as it was.
void ulozMenu(MemTable& t)
{
    // The outcome is not returned: callers look at the state afterwards, and anything but Browse
    // tells them the line could not be posted and they must stop.
    try {
        if (t.state() != MemTable::State::Browse) t.Post();
    } catch (const MemTableError&) {
    }
}

const QString kPoznamkaMenu = QStringLiteral("POZNAMKA2");

} // namespace

// ModelS092 has to be set on DBGrid1 before this runs, because the grid has a selection model only
// with a model, and setting another model later would bring a new one without the connections made
// here. To be called once, or the commands and S092BeforeEdit() would run twice.
void TFormS21::PostavMenuRadku()
{
    mnuS092 = new QMenu(this);
    mnuS092->setObjectName(QStringLiteral("mnuS092"));
    // Pairs an entry's object name with its method. A name that NabidkaRadku() does not return is
    // simply never connected. Commands that take an argument are connected separately below.
    const std::pair<const char*, void (TFormS21::*)()> prikazy[] = {
        {"mnuS092_1", &TFormS21::mnuS092_1Click},   {"mnuS092_42", &TFormS21::mnuS092_42Click},
        {"mnuS092_43", &TFormS21::mnuS092_43Click}, {"mnuS092_43a", &TFormS21::mnuS092_43aClick},
        {"mnuS092_44", &TFormS21::mnuS092_44Click}, {"mnuS092_2", &TFormS21::mnuS092_2Click},
        {"mnuS092_3", &TFormS21::mnuS092_3Click},   {"mnuS092_33", &TFormS21::mnuS092_33Click},
        {"mnuS092_5", &TFormS21::mnuS092_5Click},   {"mnuS092_6", &TFormS21::mnuS092_6Click},
        {"mnuS092_7", &TFormS21::mnuS092_7Click},   {"mnuS092_8", &TFormS21::mnuS092_8Click},
        {"mnuS092_9", &TFormS21::mnuS092_9Click},   {"mnuS092_4", &TFormS21::mnuS092_4Click},
        {"mnuS092_1a", &TFormS21::mnuS092_1aClick}, {"mnuS092_1b", &TFormS21::mnuS092_1bClick},
        {"mnuS092_CSV1", &TFormS21::mnuS092_CSV1Click},
    };
    // A command the lines' rules stop (a refused edit or new line) leaves the
    // lines as they were.
    const auto prikazMenu = [this](const QString& jmeno, std::function<void()> f) {
        // The action is looked up at the time of the call, so it must already be in akceS092. The
        // command is moved into the slot and lives as long as the connection.
        connect(akceS092.value(jmeno), &QAction::triggered, this, [f = std::move(f)] {
            try {
                f();
            } catch (const MemTableError&) {
            }
        });
    };
    // The default input serves only to create the actions. mnuS092Popup() calls the same function
    // with the real state and finds the actions by name, so an entry's name must not depend on the
    // state.
    for (const PolozkaNabidky& p : NabidkaRadku({})) {
        QAction* a = p.oddelovac ? mnuS092->addSeparator() : mnuS092->addAction(p.text);
        a->setObjectName(p.jmeno);
        a->setCheckable(p.zaskrtavaci);
        akceS092.insert(p.jmeno, a);
        for (const auto& [jmeno, prikaz] : prikazy)
            if (p.jmeno == QLatin1String(jmeno)) prikazMenu(p.jmeno, [this, prikaz] { (this->*prikaz)(); });
    }
    prikazMenu(QStringLiteral("mnuS092_32"), [this] { ZobrazPoznamku(0); });
    prikazMenu(QStringLiteral("mnuS092_9A"), [this] { OznacVsechnyPol(1); });
    prikazMenu(QStringLiteral("mnuS092_9B"), [this] { OznacVsechnyPol(0); });
    connect(mnuS092, &QMenu::aboutToShow, this, [this] { mnuS092Popup(); });
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        const QModelIndex i = DBGrid1->indexAt(p);
        // The cell under the pointer becomes current first, so the command chosen works on the
        // line the user clicked. A click outside the lines keeps the current one.
        if (i.isValid()) DBGrid1->setCurrentIndex(i);
        mnuS092->popup(DBGrid1->viewport()->mapToGlobal(p));
    });
    // One line at a time until the user asks for more.
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);

    // The lines table's handlers beside those of the line rules.
    MemTable& r = pamet.S092;
    // The handler set earlier by the line rules is kept and runs first; when it refuses by an
    // exception, S092BeforeEdit() is not reached and the F4 copy stays as it was.
    r.BeforeEdit = [this, puvodni = r.BeforeEdit](MemTable& t) {
        if (puvodni) puvodni(t);
        S092BeforeEdit();
    };

    // A column left is checked as the line's column exit.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i, const QModelIndex& predtim) {
                // Moving down within MNOZ is no column exit; moving from MNOZ to CENA is one, and
                // it reports MNOZ. Either index may be invalid, for instance when the first cell
                // becomes current.
                if (predtim.isValid() && i.isValid() && predtim.column() != i.column())
                    DBGrid1ColExit(ModelS092->fieldName(predtim.column()));
            });
    // The grid's current row is the lines' cursor, both ways; the line is
    // checked before the cursor leaves it, and a line that may not be left
    // keeps the grid on it.
    memtable::bindGridCursor(DBGrid1, ModelS092, [this] { S092BeforeScroll(); });

    // A click on a column title sorts the lines by it while sorting is allowed.
    DBGrid1->horizontalHeader()->setSectionsClickable(true);
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int sloupec) {
        if (!tridPol || !pamet.S092.isActive()) return;
        // Alt with the click puts the lines back in the order they were entered.
        const bool alt = (QApplication::keyboardModifiers() & Qt::AltModifier) != 0;
        // A timer still running means this click follows the previous one closely, which
        // KliceTrideniRadku() is told through navazuje. It must be read before stop(), after which
        // isActive() is false.
        const bool navazuje = casovacTrideni_ && casovacTrideni_->isActive();
        if (casovacTrideni_) casovacTrideni_->stop();
        const QString pole = ModelS092->fieldName(sloupec);
        // A column without a field cannot be sorted by, but the Alt click needs no column and goes
        // on.
        if (pole.isEmpty() && !alt) return;
        // Sorting moves the rows, so an open line is posted first; if it cannot be, the order
        // stays as it is.
        ulozMenu(pamet.S092);
        if (pamet.S092.state() != MemTable::State::Browse) return;
        const QString klice = alt ? QString() : stock::pohyb::KliceTrideniRadku(pamet.S092.indexFieldNames(), pole, navazuje);
        // The same key goes to the table and to the titles, so the coloured titles match the real
        // order. An empty key clears both.
        pamet.S092.setIndexFieldNames(klice);
        ObarviTitulky(*ModelS092, klice);
        // The timer only measures the pause between clicks: nothing is connected here to its
        // timeout, and it starts anew after every sort.
        if (!casovacTrideni_) {
            casovacTrideni_ = new QTimer(this);
            casovacTrideni_->setSingleShot(true);
        }
        casovacTrideni_->start(stock::pohyb::kPrestavkaTrideni);
    });

    // The cells' colours by the line's state.
    ModelS092->setCellStyle([this](int radek, const QString& pole, int role) -> QVariant {
        const MemTable& t = pamet.S092;
        if (!t.isActive()) return {};
        if (role == Qt::FontRole) {
            // The Courier font holds only from UkazSloupecPoznamky() until ZobrazPoznamku() clears
            // the flag.
            if (poznamkaTitulkem_ && pole == kPoznamkaMenu) return QFont(QStringLiteral("Courier"));
            return {};
        }
        if (role != Qt::BackgroundRole && role != Qt::ForegroundRole) return {};
        // Values are read by row number and not through the table's cursor, because painting must
        // not move the line the user stands on. A missing field gives an invalid value, which
        // turns into 0 or empty text below.
        const auto hodnota = [&t, radek](const char* f) {
            const int i = t.fieldIndex(QLatin1String(f));
            return i < 0 ? QVariant() : t.shownValueAt(radek, i);
        };
        VstupBarvyBunky v;
        v.pole = pole.toUpper();
        const QModelIndex akt = DBGrid1->currentIndex();
        // Only the one current cell counts as chosen here, not its whole line and not the other
        // selected cells.
        v.vybrana = akt.isValid() && akt.row() == radek && akt.column() == ModelS092->columnOf(pole);
        v.tiskParam = hodnota("TISKPARAM").toString();
        v.znacka = hodnota("ZNACKA").toInt();
        v.zmena = hodnota("ZMENA").toString();
        v.koefMJ = castkaMenu(hodnota("KOEFMJ"));
        v.mnoz = castkaMenu(hodnota("MNOZ"));
        v.nulDC = hodnota("NULDC").toInt();
        v.popisDOT = Volby.ProdejPLN;
        v.popis = hodnota("POPIS").toString();
        const BarvaBunky b = BarvaBunkyRadku(v);
        const QColor& c = role == Qt::BackgroundRole ? b.pozadi : b.text;
        return c.isValid() ? QVariant(c) : QVariant();
    });
}

// True swallows the key, false lets the grid handle it. In the marking mode Insert switches the
// mark of the line; otherwise the F4 copy is made and the key goes on to the grid.
bool TFormS21::FiltrMenuRadku(QObject* o, QEvent* e)
{
    if (o != DBGrid1 || e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    // Insert with Shift, Ctrl or Alt is left to others. The keypad modifier is not in the mask, so
    // Insert on the keypad counts as well.
    if (k->key() != Qt::Key_Insert
        || (k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != Qt::NoModifier)
        return false;
    if (oznacovaniRadku) {
        OznacPolozku();
        return true;
    }
    // The line above kept for F4, as when a line goes into editing.
    S092BeforeEdit();
    return false;
}

// Runs before every showing of the menu, so texts, ticks and visibility follow the state of that
// moment and the commands need not touch the menu themselves.
void TFormS21::mnuS092Popup()
{
    const MemTable& r = pamet.S092;
    VstupNabidkyRadku v;
    v.viceRadku = DBGrid1->selectionMode() != QAbstractItemView::SingleSelection;
    v.tridPol = tridPol;
    v.pprodej = stav.pprodej;
    v.slevaPP = slevaPP;
    v.oznacovani = oznacovaniRadku;
    v.radkyOtevrene = r.isActive();
    v.zpusAltMJ = TS001.ZpusAltMJ;
    v.typSlevy = TS002.TypSlevy.str();
    v.typ = stav.S003.Typ.str();
    v.tiskParam = r.isActive() ? r.TextPole(QStringLiteral("TISKPARAM")) : QString();
    // The numbering of the rates does not follow their rank: DPH2 is the basic one, DPH1 the
    // reduced and DPH3 the second reduced. dphRadkuMenu() hands them over in the same order.
    v.zakladni = Currency::fromDouble(stav.S003.DPH2);
    v.snizena = Currency::fromDouble(stav.S003.DPH1);
    v.druhaSnizena = Currency::fromDouble(stav.S003.DPH3);
    for (const PolozkaNabidky& p : NabidkaRadku(v)) {
        QAction* a = akceS092.value(p.jmeno);
        if (!a || p.oddelovac) continue;
        a->setText(p.text);
        a->setVisible(p.viditelna);
        a->setEnabled(p.povolena);
        a->setChecked(p.zaskrtnuta);
    }
}

void TFormS21::mnuS092_1Click()
{
    TFormS12* karty = OtevreneOkno<TFormS12>();
    if (!karty) {
        dotazy.Oznameni(txtMenu("Otevřete skladové karty a označte požadované položky !"));
        return;
    }
    // A list of its own, so that marks changed in the cards window while processEvents() runs do
    // not alter the list being worked through.
    const QStringList klice = karty->f5key;
    const int n = int(klice.size());
    if (n == 0) {
        dotazy.Oznameni(txtMenu("Není označena žádná skladová karta !"));
        return;
    }
    if (!dotazy.Otazka(DotazNaplneniZKaret(n), true)) return;
    MemTable& r = pamet.S092;
    // A line being typed that cannot be posted stays as the user left it:
    // nothing is added behind it.
    ulozMenu(r);
    if (r.state() != MemTable::State::Browse) return;
    // While controls are disabled S092BeforeScroll() returns at once, so the per-line checks do
    // not run during the fill. After EnableControls() the window's handlers are called once by
    // hand for the whole result.
    r.DisableControls();
    UkazProgres(true, n, 1);
    NaplnZOznacenychKaret(
        r, klice, [this](const KlicKarty& k) { NaplnPol2(k.sklad, k.cislo, 1); },
        [this](int i, int celkem) {
            KrokProgres();
            // The text changes and the event queue runs only at every tenth card: enough for the
            // window to repaint during a long fill without the cost at each line.
            if (i % 10 == 0) {
                LabelStatus[5]->setText(TextPrubehuKaret(i, celkem));
                QCoreApplication::processEvents();
            }
        });
    UkazProgres(false, 0, 0);
    r.First();
    r.EnableControls();
    S092AfterPost();
    S092AfterScroll();
}

namespace {

// The current line, or a new one on an empty document, for the VAT columns.
bool dphRadkuMenu(TFormS21& o, PasmoDphRadku pasmo)
{
    MemTable& r = o.pamet.S092;
    // A false from UpravRadek() means there is no line open for writing, so no column may be
    // touched.
    if (!UpravRadek(r, true)) return false;
    const StavPohybu& s = o.stav;
    const DphZPasma d = DphRadkuVPasmu(pasmo, Currency::fromDouble(s.S003.DPH2), Currency::fromDouble(s.S003.DPH1),
                                       Currency::fromDouble(s.S003.DPH3));
    // The three columns describe one VAT band and have to change together. The line is not posted
    // here; it stays open for the user.
    r.FieldByName(QStringLiteral("TYPD")).setAsString(d.typD);
    r.FieldByName(QStringLiteral("TYPDPH")).setAsString(d.typDPH);
    r.FieldByName(QStringLiteral("SAZBADPH")).setAsCurrency(d.sazba);
    return true;
}

} // namespace

void TFormS21::mnuS092_42Click() { dphRadkuMenu(*this, PasmoDphRadku::Zakladni); }
void TFormS21::mnuS092_43Click() { dphRadkuMenu(*this, PasmoDphRadku::Snizena); }
void TFormS21::mnuS092_43aClick() { dphRadkuMenu(*this, PasmoDphRadku::DruhaSnizena); }

void TFormS21::mnuS092_44Click()
{
    MemTable& r = pamet.S092;
    // As with the VAT bands, an empty document gets a new line here.
    if (!UpravRadek(r, true)) return;
    // TYPDPH is worked out from the line's own TYPD, and SAZBADPH is left alone.
    r.FieldByName(QStringLiteral("TYPDPH")).setAsString(TypDphPrenesene(r.TextPole(QStringLiteral("TYPD"))));
    // The document is issued in the reverse-charge regime.
    stav.faktPar92 = true;
}

void TFormS21::mnuS092_2Click()
{
    MemTable& r = pamet.S092;
    // An open line is posted before the order changes; when it is refused, the lines keep the
    // order they have.
    ulozMenu(r);
    if (r.state() != MemTable::State::Browse) return;
    r.setIndexFieldNames(QStringLiteral("RADEVCIS"));
    r.setIndexFieldNames({});
    // The lines end with no sort key, so the colour of every sorted title has to go as well.
    ObarviTitulky(*ModelS092, QString());
}

void TFormS21::mnuS092_3Click()
{
    const int c = ModelS092->columnOf(QStringLiteral("CISLOOBJ"));
    // CISLOOBJ decides for all three columns, so they are shown or hidden together even if their
    // states differed before.
    const bool ukazat = c < 0 || DBGrid1->isColumnHidden(c);
    for (const char* f : {"CISLOOBJ", "RADEKOBJ", "VARSYMOBJ"}) {
        const QString pole = QLatin1String(f);
        const int s = ModelS092->columnOf(pole);
        if (s >= 0) DBGrid1->setColumnHidden(s, !ukazat);
        const int i = pamet.S092.fieldIndex(pole);
        // A column is writable only while it is shown.
        if (i >= 0) pamet.S092.fieldDef(i).readOnly = !ukazat;
    }
}

void TFormS21::mnuS092_33Click()
{
    // For this run of the program only; the setting itself is not written.
    TS001.ZpusAltMJ = TS001.ZpusAltMJ == 0 ? 1 : 0;
    // The columns so far were set up under the old value, so they have to be set up again after
    // the change.
    NastavSloupcePol();
}

void TFormS21::mnuS092_5Click()
{
    // The grid's selection mode is itself the stored state; mnuS092Popup() reads it from there, so
    // no separate flag has to be kept in step.
    DBGrid1->setSelectionMode(DBGrid1->selectionMode() == QAbstractItemView::SingleSelection
                                  ? QAbstractItemView::ExtendedSelection
                                  : QAbstractItemView::SingleSelection);
}

// Only allows or stops sorting by a click on a title; the present order of the lines does not
// change.
void TFormS21::mnuS092_6Click() { tridPol = !tridPol; }

void TFormS21::mnuS092_7Click()
{
    // The flag is switched first and the column follows it, so PROC is visible just when slevaPP
    // is true. The menu reads the same flag.
    slevaPP = !slevaPP;
    const int c = ModelS092->columnOf(QStringLiteral("PROC"));
    if (c >= 0) DBGrid1->setColumnHidden(c, !slevaPP);
}

void TFormS21::mnuS092_8Click()
{
    MemTable& r = pamet.S092;
    // With false no new line is started on an empty document, since there is nothing to hide.
    if (!UpravRadek(r, false)) return;
    // Only the printing of the line is affected: its sale price stays, so
    // that showing it again gives the line back as it was.
    r.FieldByName(QStringLiteral("TISKPARAM")).setAsString(PrepniSkrytiRadku(r.TextPole(QStringLiteral("TISKPARAM"))));
}

// Switches the marking mode: whole rows are selected, cells cannot be opened for editing, and
// Insert marks the line through FiltrMenuRadku() and OznacPolozku().
void TFormS21::mnuS092_9Click()
{
    oznacovaniRadku = !oznacovaniRadku;
    DBGrid1->setSelectionBehavior(oznacovaniRadku ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    // The grid's own ways into a cell come back when the mode ends.
    if (oznacovaniRadku) {
        // The triggers are stored in a property of the grid before they are replaced. In the
        // opposite order NoEditTriggers would be stored, and the grid could not be edited after
        // the mode ends.
        DBGrid1->setProperty("spousteceEditace", int(DBGrid1->editTriggers()));
        DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    } else {
        DBGrid1->setEditTriggers(QAbstractItemView::EditTriggers(DBGrid1->property("spousteceEditace").toInt()));
    }
    const int c = ModelS092->columnOf(QStringLiteral("MNOZ"));
    const QModelIndex i = DBGrid1->currentIndex();
    // The user stays on the same line, in its MNOZ column; when no cell is current, the first line
    // is taken.
    if (c >= 0) DBGrid1->setCurrentIndex(ModelS092->index(i.isValid() ? i.row() : 0, c));
    DBGrid1->setFocus();
}

// Gives every line the mark znacka, 1 from one menu entry and 0 from the other. The repaint is
// needed because the cell colours depend on the mark.
void TFormS21::OznacVsechnyPol(int znacka)
{
    OznacVsechnyRadky(pamet.S092, znacka);
    DBGrid1->viewport()->update();
}

// Switches the mark of the current line: 1 becomes 0 and anything else becomes 1. A line being
// typed is posted together with its mark.
void TFormS21::OznacPolozku()
{
    MemTable& r = pamet.S092;
    // An empty table in Browse has no line to mark, but an empty table in another state may hold a
    // first line being typed, so the state is tested too.
    if (!r.isActive() || (r.IsEmpty() && r.state() == MemTable::State::Browse)) return;
    try {
        if (r.state() == MemTable::State::Browse) r.Edit();
        const int z = r.FieldByName(QStringLiteral("ZNACKA")).AsInteger();
        r.FieldByName(QStringLiteral("ZNACKA")).setAsInteger(z == 1 ? 0 : 1);
        // When the post returns false, the cancel takes back the mark along with whatever else was
        // unsaved in the line.
        if (!r.Post()) r.Cancel();
    } catch (const MemTableError&) {
    }
    DBGrid1->viewport()->update();
}

void TFormS21::S092BeforeEdit()
{
    // The copy only serves F4: a copy that fails must not stop the edit.
    try {
        KopirujRadekNad(pamet.S092, pamet.S092F4);
    } catch (const MemTableError&) {
    }
}

void TFormS21::S092BeforeScroll()
{
    MemTable& r = pamet.S092;
    // Bulk fills move the cursor with controls disabled and must not set off the checks for each
    // line.
    if (r.ControlsDisabled()) return;
    if (PageControl1->currentIndex() == 2 && TS001.KontrProdC > 0) KontrolaPrirazky();
    // Moving to another line within CENACM changes no column, so DBGrid1ColExit() does not run,
    // and CENACM is not in its list either. The price is therefore recalculated here, before the
    // cursor leaves the edited line.
    if (stav.S003.Typ.str().trimmed() == QLatin1String("NA") && DBGrid1->currentIndex().isValid()
        && ModelS092->fieldName(DBGrid1->currentIndex().column()) == QLatin1String("CENACM")
        && r.state() == MemTable::State::Edit)
        PrepocetCenyCM();
}

// Leaving one of the listed quantity, price or percentage columns recalculates the line's total;
// any other column leaves it alone. Names are compared in upper case.
void TFormS21::DBGrid1ColExit(const QString& pole)
{
    static const QStringList cenove = {QStringLiteral("MNOZ"), QStringLiteral("CENA"),  QStringLiteral("PCENA"),
                                       QStringLiteral("PCENAD"), QStringLiteral("DCENA"), QStringLiteral("PROC")};
    if (cenove.contains(pole.toUpper())) VypocetCenyCelk();
}

void TFormS21::PrepocetCenyCM()
{
    MemTable& r = pamet.S092;
    const Currency kurz = pamet.S091.CastkaPole(QStringLiteral("KURZ"));
    // A document in crowns needs no conversion, and a missing or zero rate would turn the price
    // into zero, so both leave CENA as it is.
    if (UpravMenu(pamet.S091.TextPole(QStringLiteral("MENA"))) == QLatin1String("CZK") || kurz <= Currency()) return;
    if (r.state() == MemTable::State::Browse || !r.hasField(QStringLiteral("CENACM"))) return;
    // The home price from the currency price, at the decimals of purchase prices.
    const int d = TS001.PocDmCena == 3 || TS001.PocDmCena == 4 ? TS001.PocDmCena : 2;
    // The rounding place is passed as a power of ten, so two decimals go in as -2.
    r.NastavPole(QStringLiteral("CENA"), QVariant::fromValue(Zaokrouhli(int8_t(-d), r.CastkaPole(QStringLiteral("CENACM")) * kurz)));
}

// Shows the note column under a title from the caller and read-only, unlike ZobrazPoznamku(),
// which makes the shown column writable.
void TFormS21::UkazSloupecPoznamky(const QString& titulek)
{
    MemTable& r = pamet.S092;
    const int f = r.fieldIndex(kPoznamkaMenu);
    if (f < 0) return;
    if (ModelS092->columnOf(kPoznamkaMenu) < 0) {
        // The grid does not show the column: it comes at the end.
        QStringList sloupce;
        // setColumns() takes the complete list, so the columns already shown are collected first
        // and keep their order.
        for (int c = 0; c < ModelS092->columnCount(); ++c) sloupce << ModelS092->fieldName(c);
        sloupce << kPoznamkaMenu;
        r.fieldDef(f).visible = true;
        ModelS092->setColumns(sloupce);
    }
    r.fieldDef(f).displayLabel = titulek;
    r.fieldDef(f).readOnly = true;
    poznamkaTitulkem_ = true;
    // Looked up afresh, because the column may have been added just now.
    const int c = ModelS092->columnOf(kPoznamkaMenu);
    if (c < 0) return;
    ModelS092->setHeaderData(c, Qt::Horizontal, QColor(0xA6, 0xCA, 0xF0), Qt::BackgroundRole);   // sky blue
    // The title was changed in the field's definition, behind the model's back, so the header has
    // to be told to repaint.
    emit ModelS092->headerDataChanged(Qt::Horizontal, c, c);
    DBGrid1->setColumnHidden(c, false);
    DBGrid1->setColumnWidth(c, 150);
    // For movement type PV the total price column is hidden while the note is shown this way.
    if (stav.S003.Typ.str().trimmed() == QLatin1String("PV")) {
        const int cc = ModelS092->columnOf(QStringLiteral("CENACELK"));
        if (cc >= 0) DBGrid1->setColumnHidden(cc, true);
    }
}

// Mode 1 shows the note column, 2 hides it and any other value switches it; the menu sends 0. A
// column the grid does not have is not added here, the call then does nothing.
void TFormS21::ZobrazPoznamku(int rezim)
{
    MemTable& r = pamet.S092;
    const int f = r.fieldIndex(kPoznamkaMenu);
    const int c = ModelS092->columnOf(kPoznamkaMenu);
    if (f < 0 || c < 0) return;
    const bool ukazat = rezim == 1 ? true : rezim == 2 ? false : DBGrid1->isColumnHidden(c);
    DBGrid1->setColumnHidden(c, !ukazat);
    // The note can be written only while its column is visible.
    r.fieldDef(f).readOnly = !ukazat;
    const auto cislo = [this](const char* pole) {
        return pamet.S091.isActive() ? pamet.S091.TextPole(QLatin1String(pole)).trimmed().toInt() : 0;
    };
    // The title depends on the two warehouse numbers in the head; a closed head, or text that is
    // no number, counts as 0.
    r.fieldDef(f).displayLabel = TitulekPoznamky(cislo("SKLAD"), cislo("PSKL"), TS001.SkladRekl);
    // Ends the state set by UkazSloupecPoznamky(), so the cells go back from Courier to the grid's
    // own font.
    poznamkaTitulkem_ = false;
    emit ModelS092->headerDataChanged(Qt::Horizontal, c, c);
}
