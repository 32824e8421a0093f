// The payment-order book's window: its creation, the detail page, browsing,
// the head of an order in entry and the print.
#include "accounting/prikazy/formu17.h"
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include "accounting/formu01.h"
#include "books/seznamknihy.h"
#include "books/sloupce.h"
#include "books/vyber.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/format.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"
#include "shared/records/parametry.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02.h"
#include "shared/text/dates.h"
#include "shared/text/texts.h"
#include "platform/programtime.h"

namespace {

QString txtU17(const char* s) { return QString::fromUtf8(s); }

QString castkaU17(Currency c) { return format::formatN(c, 0).trimmed(); }

// An invalid date gives an empty text, so a head without dates shows blank fields; 5 March 2024
// gives "05.03.2024".
QString datumTextU17(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

} // namespace

TFormU17* OtevriKnihuPrikazu() { return OtevriKnihu<TFormU17>(txtU17("Příkazy k úhradě")); }

TFormU17::TFormU17(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormU17"));
    setWindowTitle(txtU17("Příkazy k úhradě"));
    Tabulka = "H055";
    textZap = txtU17("příkaz k úhradě");
    opakujF2 = false;
    // The window comes up even when the database fails here: the error goes to the log and the
    // steps after the failed one are left out, so `ucty` can stay empty.
    try {
        // The definitions of P056 have to come first, because P058 and P056F4 copy theirs from it.
        // P056F4 must keep the same fields in the same order, since the line held for F4 is copied
        // into it by field index.
        prikazy::DefinujRadky(DataModule1->pFIBDBData, P056);
        KopirujFieldDefs(P058, P056);
        P058.Open();
        KopirujFieldDefs(P056F4, P056);
        P056F4.Open();
        ucty = prikazy::NactiUcty(DataModule1->pFIBDBData);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    postavDetail();
    postavBocniPanel();
    // A line nothing was typed into goes without a word when it is stored; a
    // line begun (an invoice taken, an amount or an account typed) stays, and
    // the write names what it lacks.
    P056.BeforePost = [this](MemTable& t) {
        if (porizuje() && prikaz::RadekPrazdny(prikazy::RadekZBufferu(t))) t.Cancel();
    };
    P056.AfterPost = [this](MemTable&) {
        // The sums are queued, not called, so they run from the event loop after the post has
        // finished with the buffer. Qt drops the queued call if the window is destroyed before
        // then.
        if (porizuje()) QMetaObject::invokeMethod(this, [this] { PoZmeneRadku(); }, Qt::QueuedConnection);
    };
    P056.AfterDelete = P056.AfterPost;
    // F4 takes a value from the line above the one being entered: it is held
    // when a line goes into edit or a new one starts.
    const auto predchozi = [this](MemTable& t) {
        // Loading an order fills the same buffer and may raise the same events, so `nacitam_`
        // keeps a load from replacing the line held for F4.
        if (nacitam_ || !porizuje()) return;
        // the first line keeps what was held before, also from an earlier order
        const int r = t.shownCurrentRow() - 1;
        // Rows count from 0: editing row 3 holds row 2, while row 0 gives -1 and ends here.
        if (r < 0 || r >= t.shownRowCount()) return;
        VyprazdniTabulku(P056F4);
        P056F4.Append();
        // left unposted: the take-over reads the pending row
        for (int i = 0; i < t.fieldCount(); ++i) P056F4.field(i).setValue(t.shownValueAt(r, i));
    };
    P056.BeforeEdit = predchozi;
    P056.AfterInsert = predchozi;
    P056.AfterScroll = [this](MemTable&) { UkazPanelZahr(); };
    connect(pFIBDataSet1, &TSeznamKnihy::currentChanged, this, [this](int) {
        // Moving in the list must not touch the detail page while an order is being entered, or
        // the typed lines would be replaced by a stored order. In browsing, the order is read only
        // when the detail page is in front; otherwise the read waits until the page is switched
        // to.
        if (porizuje()) return;
        nastavTypPrikazu();
        if (PageControl1->currentIndex() == 1) NactiPrikaz();
    });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int s) {
        if (s == 1 && !porizuje()) NactiPrikaz();
    });
    // The book opens on the order written last.
    try {
        klic1 = VratParam(0, QStringLiteral("H055F2KOD"));
        klic2 = VratParam(0, QStringLiteral("H055F2CIS"));
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    // This comes last because it uses the widgets of both build methods, the account cache and the
    // buffers set up above.
    StartProhlizeni();
}

TFormU17::~TFormU17()
{
    // The handlers hold `this` and reach widgets and other members. They are taken off before the
    // members are destroyed, so that nothing a buffer does on its way out calls into a window half
    // gone.
    P056.ZrusUdalosti();
    P058.ZrusUdalosti();
    P056F4.ZrusUdalosti();
    DatF.ZrusUdalosti();
}

// ============================================================================ the detail page

void TFormU17::postavDetail()
{
    // The order of building matters: the grid needs its model before its selection model can be
    // connected, and the lines' buffers were defined by the constructor before this runs.
    auto* l = new QVBoxLayout(TabList2);
    auto* g = new QGridLayout;
    l->addLayout(g);
    // Makes a label with its edit and places the pair at columns c and c + 1. A field made
    // read-only here takes no focus and gets no event filter, so the exit rules in eventFilter
    // concern just the account, the currency and the two dates. The parent TabList2 is how
    // eventFilter recognises a head field.
    const auto edit = [&](QLineEdit*& e, const char* jmeno, const char* popis, int r, int c, bool jenCteni = false) {
        auto* lb = new QLabel(txtU17(popis), TabList2);
        g->addWidget(lb, r, c);
        e = new QLineEdit(TabList2);
        e->setObjectName(QLatin1String(jmeno));
        e->setReadOnly(jenCteni);
        if (jenCteni) e->setFocusPolicy(Qt::NoFocus);
        else e->installEventFilter(this);
        lb->setBuddy(e);
        g->addWidget(e, r, c + 1);
    };
    edit(EditKod, "Kod", "Účet", 0, 0);
    edit(EditCisloUctu, "CisloUctu", "Číslo účtu", 0, 2, true);
    edit(EditSmer, "Smer", "Banka", 0, 4, true);
    edit(EditNazevUctu, "NazevUctu", "Název účtu", 1, 2, true);
    edit(EditMena, "MENA", "Měna", 1, 0);
    edit(EditDatVyst, "DatVyst", "Datum vystavení", 2, 0);
    edit(EditDatSplat, "DatSplat", "Datum splatnosti", 2, 2);
    edit(EditCislo, "Cislo", "Příkaz číslo", 3, 0, true);
    edit(EditCelkem, "Celkem", "Celkem", 3, 2, true);
    EditCelkem->setStyleSheet(QStringLiteral("color: red"));
    EditCelkem->setAlignment(Qt::AlignRight);
    CheckBoxZahrPlatba = new QCheckBox(txtU17("zahraniční platba"), TabList2);
    CheckBoxZahrPlatba->setObjectName(QStringLiteral("CheckBoxZahrPlatba"));
    g->addWidget(CheckBoxZahrPlatba, 3, 4, 1, 2);
    // The handler is on `clicked`, which setChecked in code does not emit, so showing an order
    // does not run it. The remembered currency is cleared to force a new layout: with the box just
    // unticked and the currency unchanged, NastavVzhledPolozek would otherwise return early and
    // leave the foreign columns in place.
    connect(CheckBoxZahrPlatba, &QCheckBox::clicked, this, [this] {
        vzhledPol.clear();
        NastavVzhledPolozek();
    });

    Splitter1 = new QSplitter(Qt::Vertical, TabList2);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    l->addWidget(Splitter1, 1);
    auto* horni = new QWidget(Splitter1);
    auto* hl = new QVBoxLayout(horni);
    hl->setContentsMargins(0, 0, 0, 0);
    TabControlD2 = new QTabBar(horni);
    TabControlD2->setObjectName(QStringLiteral("TabControlD2"));
    TabControlD2->addTab(txtU17("Základní"));
    TabControlD2->addTab(txtU17("Upravený"));
    hl->addWidget(TabControlD2);
    DBGrid21 = new QTableView(horni);
    DBGrid21->setObjectName(QStringLiteral("DBGrid21"));
    DBGrid21->verticalHeader()->hide();
    DBGrid21->installEventFilter(this);
    hl->addWidget(DBGrid21);
    ModelP056 = new MemTableModel(&P056, this);
    ModelP058 = new MemTableModel(&P058, this);
    ModelP058->setReadOnly(true);
    DBGrid21->setModel(ModelP056);
    postavKontroluBunek();
    postavPanelZahr(horni, hl);
    connect(TabControlD2, &QTabBar::currentChanged, this, [this](int i) {
        // setModel gives the view a new selection model, and connections made to the former one do
        // not carry over. The row change is therefore connected again after each switch of the
        // tab; without it the panel would stop following the current line.
        DBGrid21->setModel(i == 1 ? static_cast<QAbstractItemModel*>(ModelP058) : ModelP056);
        connect(DBGrid21->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { UkazPanelZahr(); });
        UkazPanelZahr();
    });
    connect(DBGrid21->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { UkazPanelZahr(); });
    // The panel must also be refreshed when the lines change under a cursor that does not move, as
    // after a load, an insertion or a deletion.
    connect(ModelP056, &QAbstractItemModel::modelReset, this, [this] { UkazPanelZahr(); });
    connect(ModelP056, &QAbstractItemModel::rowsInserted, this, [this] { UkazPanelZahr(); });
    connect(ModelP056, &QAbstractItemModel::rowsRemoved, this, [this] { UkazPanelZahr(); });
    connect(ModelP056, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& a, const QModelIndex&) {
        UkazPanelZahr();
        if (nacitam_ || !porizuje()) return;
        (void)a;
        // While a line is still in edit or being inserted, the sums wait for its post, where
        // AfterPost asks for them. A change that arrives with the buffer in browse state has no
        // post to wait for, so they are made at once.
        if (P056.state() == MemTable::State::Browse) PoZmeneRadku();
    });

    auto* dolni = new QWidget(Splitter1);
    auto* dl = new QVBoxLayout(dolni);
    dl->setContentsMargins(0, 0, 0, 0);
    RadioGroupF = new QGroupBox(txtU17("Ukaž faktury"), dolni);
    RadioGroupF->setObjectName(QStringLiteral("RadioGroupF"));
    auto* rl = new QHBoxLayout(RadioGroupF);
    rbVsechnyF = new QRadioButton(txtU17("Všechny"), RadioGroupF);
    rbPodleMeny = new QRadioButton(txtU17("Podle měny"), RadioGroupF);
    rbVsechnyF->setChecked(true);
    rl->addWidget(rbVsechnyF);
    rl->addWidget(rbPodleMeny);
    dl->addWidget(RadioGroupF);
    // The two buttons exclude each other, so the toggle of this one reports a choice of either.
    // The list is loaded again only if it is already open and holds invoices; a button set in code
    // while DatF is closed thus causes no extra read.
    connect(rbPodleMeny, &QRadioButton::toggled, this, [this] {
        if (porizuje() && !stalePlatby && DatF.isActive() && DBGrid21->isVisible()) OtevriFaktury();
    });
    CRDBGrid31 = new QTableView(dolni);
    CRDBGrid31->setObjectName(QStringLiteral("CRDBGrid31"));
    CRDBGrid31->verticalHeader()->hide();
    CRDBGrid31->setSelectionBehavior(QAbstractItemView::SelectRows);
    CRDBGrid31->setSelectionMode(QAbstractItemView::SingleSelection);
    CRDBGrid31->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CRDBGrid31->installEventFilter(this);
    ModelDatF = new MemTableModel(&DatF, this);
    ModelDatF->setReadOnly(true);
    // The invoices the order pays already are drawn in red.
    ModelDatF->setCellStyle([this](int row, const QString&, int role) -> QVariant {
        // An empty value leaves the drawing to the model's default. Standing payments are not
        // matched against `seznamFa`, so none of them turns red.
        if (role != Qt::ForegroundRole || stalePlatby) return {};
        const QVariant f = DatF.shownValueAt(row, DatF.fieldIndex(QStringLiteral("FAKTURA")));
        return seznamFa.contains(f.toLongLong()) ? QVariant(QColor(Qt::red)) : QVariant();
    });
    CRDBGrid31->setModel(ModelDatF);
    dl->addWidget(CRDBGrid31);
    CRDBGrid31->horizontalHeader()->setSectionsClickable(true);
    CRDBGrid31->horizontalHeader()->setCursor(Qt::PointingHandCursor);
    connect(CRDBGrid31->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        SeradFaktury(c, QApplication::keyboardModifiers() & Qt::ShiftModifier);
    });
}

void TFormU17::postavBocniPanel()
{
    QLayout* p2 = Panel2->layout();
    GroupExport = new QGroupBox(txtU17("Export příkazu"), Panel2);
    GroupExport->setObjectName(QStringLiteral("GroupExport"));
    auto* el = new QVBoxLayout(GroupExport);
    btnNeodeslane = ui::Tlacitko(GroupExport, el, QStringLiteral("btnNeodeslane"), txtU17("Neodeslané"));
    btnOznacene = ui::Tlacitko(GroupExport, el, QStringLiteral("btnOznacene"), txtU17("Označené"));
    btnPrikazC = ui::Tlacitko(GroupExport, el, QStringLiteral("btnPrikazC"), txtU17("Příkaz č. ..."));
    connect(btnNeodeslane, &QPushButton::clicked, this, [this] { btnExport1Click(); });
    connect(btnOznacene, &QPushButton::clicked, this, [this] { btnExport2Click(); });
    connect(btnPrikazC, &QPushButton::clicked, this, [this] { btnExport3Click(); });
    // The two type buttons sit in a group box of their own, which makes them exclusive between
    // themselves. In browsing nastavTypPrikazu sets them to suit the current order, and the user
    // can still change them before an export.
    RadioGroupTyp = new QGroupBox(txtU17("Typ příkazu"), GroupExport);
    RadioGroupTyp->setObjectName(QStringLiteral("RadioGroupTyp"));
    auto* tl = new QVBoxLayout(RadioGroupTyp);
    rbTuzemsky = new QRadioButton(txtU17("Tuzemský"), RadioGroupTyp);
    rbZahranicni = new QRadioButton(txtU17("Zahraniční"), RadioGroupTyp);
    rbTuzemsky->setChecked(true);
    tl->addWidget(rbTuzemsky);
    tl->addWidget(rbZahranicni);
    el->addWidget(RadioGroupTyp);
    p2->addWidget(GroupExport);
    btnMzdy = ui::Tlacitko(Panel2, p2, QStringLiteral("btnMzdy"), txtU17("Příkaz z mezd"));
    btnStalePlatby = ui::Tlacitko(Panel2, p2, QStringLiteral("btnStalePlatby"), txtU17("Stálé platby"));
    btnFirma = ui::Tlacitko(Panel2, p2, QStringLiteral("btnFirma"), txtU17("Adresář firem"));
    btnUprav = ui::Tlacitko(Panel2, p2, QStringLiteral("btnUprav"), txtU17("Sečíst platby"));
    connect(btnMzdy, &QPushButton::clicked, this, [this] { btnMzdyClick(); });
    connect(btnStalePlatby, &QPushButton::clicked, this, [this] { btnStalePlatbyClick(); });
    connect(btnFirma, &QPushButton::clicked, this, [this] { btnFirmaClick(); });
    connect(btnUprav, &QPushButton::clicked, this, [this] { btnUpravClick(); });
}

// ============================================================================ browsing

void TFormU17::DetailSetFocus()
{
    // Reading the stored order again during entry would throw away the lines typed so far.
    if (porizuje()) return;
    NactiPrikaz();
    DBGrid21->setFocus();
}

void TFormU17::StartProhlizeni()
{
    // Puts the window in its browsing state, the counterpart of StartPorizeni: what one shows or
    // unlocks the other hides or locks, so a widget added to one usually needs its line in the
    // other.
    btnZrusit->setText(QStringLiteral("STORNO"));
    btnNova->setEnabled(true);
    btnOpravit->setEnabled(true);
    btnZapsat->setEnabled(false);
    for (QPushButton* b : {btnMzdy, btnStalePlatby, btnFirma, btnUprav}) b->setVisible(false);
    GroupExport->setVisible(true);
    // Goes back to the basic lines; the tab's handler then puts P056 under the grid, the buffer
    // the entry works on.
    TabControlD2->setCurrentIndex(0);
    for (QLineEdit* e : {EditKod, EditMena, EditDatVyst, EditDatSplat}) e->setReadOnly(true);
    // The panel's edits are found through their parent, so a field added to the panel is locked
    // and unlocked without being named here.
    for (QLineEdit* e : PanelZahr->findChildren<QLineEdit*>()) e->setReadOnly(true);
    CheckBoxZahrPlatba->setEnabled(false);
    ModelP056->setReadOnly(true);
    DBGrid21->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CRDBGrid31->setVisible(false);
    RadioGroupF->setVisible(false);
    // With the list closed, a later change of the "Ukaž faktury" buttons in code does not load it.
    DatF.Close();
    nastavTypPrikazu();
}

void TFormU17::nastavTypPrikazu()
{
    // Without a current order the type chosen before stays. Otherwise it follows from the cached
    // accounts, the order's currency and its ZAHRPRIK, where an empty text counts as 0, so moving
    // through the list does not read the account again.
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    const int kod = pFIBDataSet1->FieldText(QStringLiteral("KOD")).toInt();
    const QString mena = pFIBDataSet1->FieldText(QStringLiteral("MENA"));
    const bool zahr = prikazy::Zahranicni(ucty, kod, mena, pFIBDataSet1->FieldText(QStringLiteral("ZAHRPRIK")).toInt() != 0);
    (zahr ? rbZahranicni : rbTuzemsky)->setChecked(true);
}

void TFormU17::zobrazHlavu(const prikaz::Hlava& h, const prikazy::Ucet* u)
{
    // The box is filled with its signals held back until the method returns. An account or order
    // number of 0 shows as an empty field, and a null account blanks its number, bank and name.
    const QSignalBlocker b(CheckBoxZahrPlatba);
    EditKod->setText(h.kod > 0 ? QString::number(h.kod) : QString());
    EditCisloUctu->setText(u ? u->cisloUctu : QString());
    EditSmer->setText(u ? u->smer : QString());
    EditNazevUctu->setText(u ? u->nazevUctu : QString());
    EditMena->setText(h.mena);
    EditDatVyst->setText(datumTextU17(h.datVyst));
    EditDatSplat->setText(datumTextU17(h.datSplat));
    EditCislo->setText(h.cislo > 0 ? QString::number(h.cislo) : QString());
    EditCelkem->setText(castkaU17(h.celkem));
    CheckBoxZahrPlatba->setChecked(h.zahranicni);
}

void TFormU17::NactiPrikaz()
{
    // The flag is up while the buffers are filled, so the handlers of entry do not take the loaded
    // lines for typed ones.
    nacitam_ = true;
    prikaz::Prikaz p;
    std::optional<prikazy::Ucet> u;
    if (pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0) {
        // If the order cannot be read, `p` stays empty and the page shows a blank order, not the
        // one shown before. If just the account fails, the order is shown without the account's
        // number, bank and name.
        try {
            p = prikazy::NactiPrikaz(DataModule1->pFIBDBData, pFIBDataSet1->FieldText(QStringLiteral("KOD")).toInt(),
                                     pFIBDataSet1->FieldText(QStringLiteral("CISLO")).toLongLong());
            u = prikazy::NactiUcet(DataModule1->pFIBDBData, p.hlava.kod);
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
    }
    zobrazHlavu(p.hlava, u ? &*u : nullptr);
    prikazy::RadkyDoBufferu(p.radky, P056);
    prikazy::RadkyDoBufferu(p.upravene, P058);
    // The set is taken from the basic lines, the ones that name invoices one by one, and decides
    // which rows of the invoice list are drawn in red.
    seznamFa = prikaz::FakturyVPrikazu(p.radky);
    NastavVzhledPolozek();
    nacitam_ = false;
}

void TFormU17::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    // The book prints no list of its own: an order prints through its template.
    konecTisk = true;
    // Any other template name, or no FormU01, ends here with nothing printed; `konecTisk` is
    // already set by then.
    if (!rname.startsWith(QLatin1String("TKPRIK0")) || !FormU01) return;
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    const int kod = pFIBDataSet1->FieldText(QStringLiteral("KOD")).toInt();
    const int64_t cislo = pFIBDataSet1->FieldText(QStringLiteral("CISLO")).toLongLong();
    QStringList znacky;
    for (const QString& k : std::as_const(f5key)) znacky << k;
    FormU01->TiskPrikaz(rname, int16_t(kod), cislo, zpus, znacky);
}

// ============================================================================ entry: the head

void TFormU17::btnNovaClick(QObject* sender)
{
    // The question comes only when the current year is known and FormH02 reports it as archived.
    // An answer other than yes returns before the base method, so no entry is started.
    const int rok = TU001.Rok;
    if (FormH02 && rok > 0 && FormH02->ArchivniRok(rok)
        && !ui::QuestionDefaultNo(txtU17("Jste v archivu ! Příkazy vytvářejte v aktuálním roce !\rOpravdu chcete pokračovat v zápisu ?")))
        return;
    TFormH90::btnNovaClick(sender);
}

void TFormU17::btnOpravitClick(QObject* sender)
{
    // The head is read from the database for this check, not taken from the row of the list, which
    // may have been loaded a while ago.
    if (!porizuje() && pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0) {
        prikaz::Hlava h;
        try {
            h = prikazy::NactiPrikaz(DataModule1->pFIBDBData, pFIBDataSet1->FieldText(QStringLiteral("KOD")).toInt(),
                                     pFIBDataSet1->FieldText(QStringLiteral("CISLO")).toLongLong())
                    .hlava;
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
        // A cancelled order took back what it booked; a correction would take it back twice.
        if (const QString o = prikazy::OdmitnutiOpravy(h); !o.isEmpty()) {
            ui::ShowMessage(o);
            return;
        }
    }
    TFormH90::btnOpravitClick(sender);
}

void TFormU17::StartPorizeni()
{
    // Setting up the entry changes buffers and fields that have change handlers, so the flag stays
    // up until the layout is done.
    nacitam_ = true;
    for (QLineEdit* e : {EditDatVyst, EditDatSplat, EditMena}) e->setReadOnly(false);
    for (QLineEdit* e : PanelZahr->findChildren<QLineEdit*>()) e->setReadOnly(false);
    // In a correction the account is fixed. The read-only state also makes PoleOpusteno pass the
    // field over, so the account's defaults do not overwrite the stored currency and due date.
    EditKod->setReadOnly(bF9);
    CheckBoxZahrPlatba->setEnabled(true);
    TabControlD2->setCurrentIndex(0);
    for (QPushButton* b : {btnMzdy, btnStalePlatby, btnFirma, btnUprav}) b->setVisible(true);
    GroupExport->setVisible(false);
    RadioGroupF->setVisible(true);
    rbVsechnyF->setChecked(true);
    CRDBGrid31->setVisible(true);
    ModelP056->setReadOnly(false);
    DBGrid21->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                              | QAbstractItemView::EditKeyPressed);
    // The days to the due date belong to an account, so those of the order entered before must not
    // carry over.
    splat1 = 0;
    stalePlatby = false;
    sumFP = false;
    DatF.Close();
    // The later of the two days is taken: with DatumZapis 10 March and today 8 March the order
    // gets 10 March, with DatumZapis 5 March it gets 8 March. An unset DatumZapis gives today.
    const QDate dnes = TH002.DatumZapis.isValid() && TH002.DatumZapis > programtime::today() ? TH002.DatumZapis
                                                                                               : programtime::today();
    if (bF2) {
        prikaz::Hlava h;
        bool ok = false;
        try {
            h.kod = VratParam(0, QStringLiteral("H055F2KOD")).toInt(&ok);
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
        // Account 1 stands in when the remembered one is missing, unreadable, not a number or not
        // positive.
        if (!ok || h.kod <= 0) h.kod = 1;
        h.datVyst = h.datSplat = dnes;
        zobrazHlavu(h, nullptr);
        VyprazdniTabulku(P056);
        VyprazdniTabulku(P058);
        seznamFa.clear();
        hodnotaPole_ = QStringLiteral("\x01");   // the account's data fill at the first exit
        EditKod->setFocus();
        // The proposed account is selected whole, so that typing replaces it.
        EditKod->selectAll();
    } else {
        NactiPrikaz();
        // NactiPrikaz lowered the flag at its end, but the filling goes on here.
        nacitam_ = true;
        EditDatVyst->setFocus();
    }
    vzhledPol.clear();
    NastavVzhledPolozek();
    nacitam_ = false;
    // the unpaid received invoices the lines are taken from, shown from the start
    knihaF = prikaz::KnihaPrijate;
    OtevriFaktury();
}

void TFormU17::ucetDoHlavy(bool novy)
{
    // An account that is not found leaves the head as it was. With `novy` false only the number,
    // bank and name are filled, and the order's own currency, number and dates are kept.
    const std::optional<prikazy::Ucet> u = prikazy::NactiUcet(DataModule1->pFIBDBData, EditKod->text().toInt());
    if (!u) return;
    EditCisloUctu->setText(u->cisloUctu);
    EditSmer->setText(u->smer);
    EditNazevUctu->setText(u->nazevUctu);
    if (novy) {
        EditMena->setText(UpravMenu(u->mena));
        EditCislo->setText(QString::number(u->prikaz));   // only a preview: the write takes the number
        splat1 = u->splatnost;
        // The due date is counted from the issue date: 4 March 2024 with a `splatnost` of 14 gives
        // 18 March, which PosunNaPracovniDen then adjusts. If the issue date cannot be read, the
        // due date is left alone.
        if (const std::optional<QDate> d = prikaz::DatumZTextu(EditDatVyst->text()))
            EditDatSplat->setText(datumTextU17(PosunNaPracovniDen(d->addDays(splat1))));
    }
}

bool TFormU17::PoleOpusteno(QLineEdit* e)
{
    // Runs a field's rule only when its text differs from the one held at entry, so leaving an
    // untouched field opens no picker and shifts no date. The text "\x01" in `hodnotaPole_` is a
    // mark no ordinary entry equals, and it forces the rule to run even on unchanged text.
    if (!porizuje() || e->isReadOnly()) return true;
    const QString predtim = hodnotaPole_ == QStringLiteral("\x01") ? QString() : hodnotaPole_;
    const bool zmena = hodnotaPole_ != e->text();
    // The new text is stored before the rule runs. If a picker or message takes the focus from the
    // field, the nested call finds no change and returns, where it would otherwise start the same
    // rule again.
    hodnotaPole_ = e->text();
    if (!zmena) return true;
    if (e == EditKod) {
        // An account not among the firm's (or none) is chosen from them.
        const TVybranaHodnota v =
            VyberHodnotu(e->text().trimmed(), QStringLiteral("KOD"), QStringLiteral("HC03"), prikazy::DotazVyberuUctu(), true);
        bool ok = false;
        const int kod = v.hodnota.toInt(&ok);
        std::optional<prikazy::Ucet> u;
        if (v.prijato && ok) u = prikazy::NactiUcet(DataModule1->pFIBDBData, kod);
        if (!u) {
            // A pick given up, or an account that cannot be read, puts the mark back, so the field
            // is asked about again at the next exit even if its text stays the same.
            hodnotaPole_ = QStringLiteral("\x01");
            return false;
        }
        e->setText(QString::number(kod));
        hodnotaPole_ = e->text();
        ucetDoHlavy(true);
        // Another account can change the layout under the same currency, so the remembered
        // currency is cleared to get past the early return.
        vzhledPol.clear();
        NastavVzhledPolozek();
    } else if (e == EditMena) {
        e->setText(e->text().trimmed().toUpper());
        // An empty currency is accepted without the picker.
        if (!e->text().isEmpty()) {
            const TVybranaHodnota v = VyberHodnotu(e->text(), QStringLiteral("KOD"), QStringLiteral("HS03"), QString(), false);
            // a pick given up leaves the currency the order had
            e->setText(v.prijato ? v.hodnota.toUpper() : predtim);
        }
        hodnotaPole_ = e->text();
        NastavVzhledPolozek();
    } else if (e == EditDatVyst || e == EditDatSplat) {
        const std::optional<QDate> d = prikaz::DatumZTextu(e->text());
        if (!d) {
            ui::ShowMessage(txtU17("\"") + e->text().trimmed() + txtU17("\" není platné datum !"));
            hodnotaPole_ = QStringLiteral("\x01");
            return false;
        }
        e->setText(datumTextU17(*d));
        // A changed issue date recounts the due date, replacing one typed by hand; a changed due
        // date is itself only moved by PosunNaPracovniDen.
        if (e == EditDatVyst) EditDatSplat->setText(datumTextU17(PosunNaPracovniDen(d->addDays(splat1))));
        else e->setText(datumTextU17(PosunNaPracovniDen(*d)));
        // The text is remembered in its rewritten form; otherwise the next exit would take the
        // reformatting for a change and run the rule again.
        hodnotaPole_ = e->text();
    }
    return true;
}

void TFormU17::NastavVzhledPolozek()
{
    // The layout is kept when the currency is the one it was made for and the foreign box is
    // clear. An empty `vzhledPol` never counts as a match, so callers clear it to force the work.
    const QString m = UpravMenu(EditMena->text());
    if (m == vzhledPol && !CheckBoxZahrPlatba->isChecked() && !vzhledPol.isEmpty()) return;
    const bool zahr = prikazy::Zahranicni(ucty, EditKod->text().toInt(), EditMena->text(), CheckBoxZahrPlatba->isChecked());
    // Foreign orders use variant "C", domestic ones "B". The same choice sets the invoice filter
    // further down, and if the invoice list is open, that button's handler loads it again.
    const QString varianta = zahr ? QStringLiteral("C") : QStringLiteral("B");
    if (RozvrhniMrizku(DBGrid21, ModelP056, P056, QStringLiteral("H055"), QStringLiteral("P056"), varianta).isEmpty())
        ModelP056->setColumns({QStringLiteral("FAKTURA"), QStringLiteral("KNIHA"), QStringLiteral("TEXT"),
                               QStringLiteral("CISLOUCTU"), QStringLiteral("SMER"), QStringLiteral("VARSYM"),
                               QStringLiteral("KSYM"), QStringLiteral("SPECSYM"), QStringLiteral("CASTKA")});
    // The summed lines take the columns just set for the basic ones, plus UCELPLAT1, so this has
    // to follow the layout of P056.
    ModelP058->setColumns(ModelP056->columnCount() > 0 ? [this] {
        QStringList c;
        for (int i = 0; i < ModelP056->columnCount(); ++i) c << ModelP056->fieldName(i);
        c << QStringLiteral("UCELPLAT1");
        return c;
    }()
                                                        : QStringList{});
    // the lines summed by recipient under the same titles as the lines
    for (int i = 0; i < P056.fieldCount(); ++i) {
        // Fields are matched by name because the two buffers need not share positions; a field
        // P058 lacks is skipped, and an empty title does not replace one it has.
        const int j = P058.fieldIndex(P056.fieldDef(i).name);
        if (j >= 0 && !P056.fieldDef(i).displayLabel.isEmpty()) P058.fieldDef(j).displayLabel = P056.fieldDef(i).displayLabel;
    }
    if (const int u = P058.fieldIndex(QStringLiteral("UCELPLAT1")); u >= 0) P058.fieldDef(u).displayLabel = txtU17("Účel platby");
    (zahr ? rbPodleMeny : rbVsechnyF)->setChecked(true);
    PanelZahr->setVisible(zahr);
    vzhledPol = m;
    UkazPanelZahr();
}

bool TFormU17::eventFilter(QObject* o, QEvent* e)
{
    if (auto* le = qobject_cast<QLineEdit*>(o); le && le->parentWidget() == TabList2) {
        if (e->type() == QEvent::FocusIn) {
            // A field refused or not yet acted on keeps its mark: its rule runs at the next exit.
            if (le == vraceni_) {
                vraceni_ = nullptr;
                hodnotaPole_ = QStringLiteral("\x01");
            } else if (hodnotaPole_ != QStringLiteral("\x01")) {
                hodnotaPole_ = le->text();
            }
        } else if (e->type() == QEvent::FocusOut) {
            // While the cursor is on its way back to a refused field, the fields it passes through
            // are left without running their rules, which could otherwise open further messages.
            if (vraceni_ && vraceni_ != le) return TFormH90::eventFilter(o, e);
            if (!PoleOpusteno(le)) {
                vraceni_ = le;
                // The focus is still moving while FocusOut is handled, so the return is queued
                // until that move is over. Setting the focus raises FocusIn, which clears
                // `vraceni_`; when the field already has the cursor no FocusIn will come, and it
                // is cleared in the call itself.
                QMetaObject::invokeMethod(
                    le,
                    [this, le] {
                        if (!le->hasFocus()) {
                            le->setFocus();
                        } else if (vraceni_ == le) {   // it has the cursor already: no entry to wait for
                            vraceni_ = nullptr;
                            hodnotaPole_ = QStringLiteral("\x01");
                        }
                    },
                    Qt::QueuedConnection);
            }
        } else if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                // Enter runs the rule before the cursor moves: a refusal swallows the key and the
                // cursor stays. After success the FocusOut of the move finds the text unchanged
                // and does nothing more.
                if (!PoleOpusteno(le)) return true;
                // The due date is the last head field to fill in, so Enter goes on to the lines.
                if (le == EditDatSplat) DBGrid21->setFocus();
                else focusNextChild();
                return true;
            }
        }
    }
    // The foreign payment's fields write the current line when they are left;
    // Enter goes on to the next one.
    if (auto* le = qobject_cast<QLineEdit*>(o); le && PanelZahr && le->parentWidget() == PanelZahr) {
        if (e->type() == QEvent::FocusOut) {
            PolePaneluOpusteno(le);
        } else if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                PolePaneluOpusteno(le);
                focusNextChild();
                return true;
            }
        }
    }
    // F2 and F4 in the lines act on the cell (the book's F2 starts an order
    // only from the list, its F4 sorts the list).
    if (o == DBGrid21 && e->type() == QEvent::ShortcutOverride && porizuje()
        && (static_cast<QKeyEvent*>(e)->key() == Qt::Key_F2 || static_cast<QKeyEvent*>(e)->key() == Qt::Key_F4)) {
        // Accepting the override makes Qt deliver the key to the grid as an ordinary KeyPress in
        // place of the window's shortcut, and klavesaRadku gets it from there.
        e->accept();
        return true;
    }
    if (o == DBGrid21 && e->type() == QEvent::KeyPress) return klavesaRadku(static_cast<QKeyEvent*>(e));
    if (o == CRDBGrid31 && e->type() == QEvent::KeyPress) return klavesaSeznamu(static_cast<QKeyEvent*>(e));
    return TFormH90::eventFilter(o, e);
}
