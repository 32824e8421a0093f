/*
 * Builds the book window, then keeps two things in step with its list: the detail page and the
 * totals of the marked invoices. The list is usable first; the detail is built after the first
 * screen, or earlier if something asks for it. Moving in the list or opening the detail page loads
 * the current invoice into memory tables, from which the document model and the frame are filled.
 * Entry and correction use the same tables, so the loading stands aside while they run. Marking
 * adds or subtracts one invoice's amounts, while a bulk change of marks rebuilds or clears the
 * sums.
 */
#include "accounting/fakturyp/formu12.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include "accounting/faktury/sluzbafv.h"
#include "accounting/fakturyp/frameuf2.h"
#include "accounting/prikazy/formu17.h"
#include "accounting/uhradyfaktur/formud3.h"
#include "accounting/uhradyfaktur/formud5.h"
#include "accounting/zauctovanifaktury.h"
#include "documents/bufferdokladu.h"
#include "documents/obchod/dphradku.h"
#include "accounting/fakturyp/kontrolafp.h"
#include "books/sloupce.h"
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/format.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/dialogs/statusbar.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"
#include "shared/records/tu001.h"
#include "shared/text/dates.h"

// ============================================================================ creation

TFormU12::TFormU12(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormU12"));
    setWindowTitle(QStringLiteral("Faktury přijaté"));
    // The list's table is named before the build steps below run.
    Tabulka = "H021";
    postavSeznam();
    postavTlacitka();
    postavSchvalovani();
    postavAkce();
    postavKurzoveRozdily();
    postavKlavesy();
    // Must follow postavTlacitka, which creates the four edits this fills.
    UkazSoucetZnacek();
    // The detail shows the list's invoice while browsing.
    connect(pFIBDataSet1, &TSeznamKnihy::currentChanged, this, [this](int) {
        // Page 1 is the detail. During entry or correction the buffers hold the user's unsaved
        // work, so a move in the list must not reload them.
        if (PageControl1->currentIndex() == 1 && !porizuje()) NaplnU221();
    });
    // Moves made on the list page load nothing into the detail, so opening the detail page has to
    // catch up with the current row.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int s) {
        if (s == 1 && !porizuje()) NaplnU221();
    });
    // At this point the detail does not exist yet, so this sets the buttons and Panel2 alone.
    // PripravDetail calls it again once there is a frame to lock.
    StartProhlizeni();
    // Building the detail and finding the last invoice wait until the list is on screen. Code that
    // may run sooner, such as NaplnU221, calls PripravDetail itself.
    PoPrvniObrazovce([this] {
        PripravDetail();
        naPosledniFakturu();
    });
}

// The frame holds pointers to U221, U222 and other members of this form. Left to Qt, a child
// widget would be deleted in the base destructor, after those members are gone, so it is taken
// down here by hand.
TFormU12::~TFormU12()
{
    // The handlers capture this form and work with its frame, so they are detached before anything
    // they touch is deleted.
    U222.ZrusUdalosti();
    U221.ZrusUdalosti();
    // The detail's keys and entries are watched no more while it goes.
    delete findChild<QObject*>(QStringLiteral("HlidacRamceU12"), Qt::FindDirectChildrenOnly);
    delete FrameUF2;
    FrameUF2 = nullptr;
    // These models were created without a parent, so the form owns them. They go after the frame,
    // whose grids point to them until then; when the detail was never built they are null and
    // delete does nothing.
    delete modelH047_;
    delete modelH046_;
}

void TFormU12::postavTlacitka()
{
    auto* p2 = qobject_cast<QVBoxLayout*>(Panel2->layout());
    // Adds a caption and a read-only, right-aligned edit below it, and hands the edit back through
    // the reference. NoFocus keeps these totals out of the Tab order.
    auto soucet = [&](QLineEdit*& e, const char* jmeno, const char* popis) {
        auto* l = new QLabel(QString::fromUtf8(popis), Panel2);
        p2->addWidget(l);
        e = new QLineEdit(Panel2);
        e->setObjectName(QLatin1String(jmeno));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setAlignment(Qt::AlignRight);
        p2->addWidget(e);
    };
    soucet(Edit1, "Edit1", "Označeno Kč");
    soucet(Edit2, "Edit2", "K příkazu Kč");
    soucet(Edit3, "Edit3", "Označeno v měně");
    soucet(Edit4, "Edit4", "K příkazu v měně");
    // The payments and the posting of the unposted invoices (a range with the
    // current one offered, or the marked ones) have dialogs of their own.
    btnUhrady = ui::Tlacitko(Panel2, p2, QStringLiteral("btnUhrady"), QStringLiteral("Úhrady faktur"));
    // The marked invoices go to a payment order.
    btnPrikaz = ui::Tlacitko(Panel2, p2, QStringLiteral("btnPrikaz"), QStringLiteral("Příkaz k úhradě"));
    // The lambda captures the form, not the value, so menaZn is read at the click and is the
    // currency of the marks at that moment.
    connect(btnPrikaz, &QPushButton::clicked, this, [this] { PredejDoPrikazu(*this, true, menaZn); });
    btnZauctFP = ui::Tlacitko(Panel2, p2, QStringLiteral("btnZauctFP"), QStringLiteral("Zaúčtovat"));
    btnZauctFP->setToolTip(QStringLiteral("Zaúčtuje nezaúčtované faktury rozsahu nebo označené faktury"));
    connect(btnZauctFP, &QPushButton::clicked, this, [this] { ZauctovaniFakturKnihy(*this); });
    // invoices of other programs read from their files
    btnImportFa = ui::Tlacitko(Panel2, p2, QStringLiteral("btnImportFa"), QStringLiteral("Import faktur"));
    connect(btnImportFa, &QPushButton::clicked, this, [this] { btnImportFaClick(); });
    // The caption is settled here, once, from the user's level: "2" reads "Schváleno", any other
    // value "Zkontrolováno".
    btnSchvalit = ui::Tlacitko(Panel2, p2, QStringLiteral("btnSchvalit"),
                               TH002.Stupen.str() == QLatin1String("2") ? QStringLiteral("Schváleno") : QStringLiteral("Zkontrolováno"));
    btnZamitnout = ui::Tlacitko(Panel2, p2, QStringLiteral("btnZamitnout"), QStringLiteral("Zamítnout"));
    connect(btnUhrady, &QPushButton::clicked, this, [this] { UhradyFakturKnihy(*this, false); });
    btnZauctFP->setVisible(!TH002.JU);
    btnSchvalit->setVisible(TU001.FPSchvalZp > 0);
    btnZamitnout->setVisible(TU001.FPSchvalZp > 0);
}

// Defines and opens the buffers, builds the frame over them and then attaches the events. Callers
// may call it freely, as the frame's existence marks the work as done.
void TFormU12::PripravDetail()
{
    if (FrameUF2) return;
    if (!fp::DefinujU221(U221)) ZapisLog(QStringLiteral("TFormU12: H021 nemá definici pro U221"));
    fp::DefinujU222(U222);
    NaplnFieldDefs(H047, QStringLiteral("H047"));
    // A column held in memory besides the H047 definition. Like STAVTEXT below, it has to be added
    // before the table is opened.
    H047.addField(QStringLiteral("SPLATKAUVERU"), MemFieldType::Currency);
    NaplnFieldDefs(H046, QStringLiteral("H046"));
    H046.addField(QStringLiteral("STAVTEXT"), MemFieldType::String, 30);
    U221.Open();
    U222.Open();
    H047.Open();
    H046.Open();
    // U222F4 takes its columns from U222, so U222 must have its definition by now.
    KopirujFieldDefs(U222F4, U222);
    U222F4.Open();
    try {
        // A failed read is logged and the window still opens; tridy_ then stays as it was before
        // the call, and the document model is prepared with that.
        tridy_ = fp::NactiTridySazeb(DataModule1->pFIBDBData);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    fp::PripravModel(Doklad, tridy_, TH002.PlatceDPH.str() != QLatin1String("N"));
    // Comes after the buffers are open, since the frame binds its grids to them, and before the
    // events, whose handlers update what the frame displays.
    postavRamec();
    U222.AfterInsert = [this](MemTable&) { U222AfterInsert(); };
    U222.BeforePost = [this](MemTable&) { U222BeforePost(); };
    U222.AfterPost = [this](MemTable&) { U222AfterPost(); };
    // A deleted line changes the invoice's sums just as a posted one does, hence the same handler.
    U222.AfterDelete = [this](MemTable&) { U222AfterPost(); };
    H047.AfterInsert = [this](MemTable&) { H047AfterInsert(); };
    H047.BeforePost = [this](MemTable&) { H047BeforePost(); };
    H047.AfterPost = [this](MemTable&) { UkazSouctySplatek(); };
    H047.AfterDelete = [this](MemTable&) { UkazSouctySplatek(); };
    H046.AfterInsert = [this](MemTable&) {
        // Rows inserted while the controls are disabled keep the values their loader gives them;
        // the defaults of a new, waiting step are for rows added with the controls on.
        if (H046.ControlsDisabled()) return;
        H046.FieldByName(QStringLiteral("TYP")).setAsInteger(1);
        H046.FieldByName(QStringLiteral("STAV")).setAsInteger(0);
        H046.FieldByName(QStringLiteral("STAVTEXT")).setAsString(QStringLiteral("Čeká na schválení"));
    };
    H046.BeforePost = [this](MemTable&) {
        // A step without a user is never kept.
        if (H046.TextPole(QStringLiteral("JMENO")).trimmed().isEmpty()) {
            // Cancel drops the unfinished row, then Abort stops the post that was under way.
            // Without Abort the post would go on with a row that is no longer being edited.
            H046.Cancel();
            MemTable::Abort();
        }
    };
    // The constructor's call found no frame, so the locking of the frame is made up for here. When
    // the detail is first built for an entry it is skipped, as it would switch the entry's look
    // back to browsing.
    if (!porizuje()) StartProhlizeni();
}

// Creates the frame and hands it pointers to this form's own tables, VAT record and document. The
// frame does not own them, so it must not outlive the form.
void TFormU12::postavRamec()
{
    auto* dl = new QVBoxLayout(TabList2);
    dl->setContentsMargins(0, 0, 0, 0);
    FrameUF2 = new TFrameUF2(TabList2);
    dl->addWidget(FrameUF2);
    TFrameUF2* f = FrameUF2;
    f->tabA2 = QStringLiteral("H022");
    f->TypK = QStringLiteral("FP");
    f->DSA1 = &U221;
    f->DSA2 = &U222;
    f->DSA2F4 = &U222F4;
    f->HandleKnihy = this;
    f->S003 = &S003;
    f->Doklad = &Doklad;
    connect(f->btnOpravPP, &QPushButton::clicked, this, [this] { FrameUF2btnOpravPPClick(); });
    S003.DPH1 = float(TH002.DPH1);
    S003.DPH2 = float(TH002.DPH2);
    S003.DPH3 = float(TH002.DPH3);
    // The starting state is a domestic invoice: one crown to the crown. A rate of 1 is also what
    // the totals check below treats as no foreign currency.
    S003.Kurz = Currency::fromInt(1);
    S003.Mena = QStringLiteral("CZK");
    S003.Typ = QStringLiteral("FP");
    f->druhDPH = QStringLiteral("P");
    f->tridPol = false;
    f->ukazPDP = false;
    f->ukazMnoz = TU001.FPZapisMnoz == 1;
    f->NastavZdroje();
    // An empty result means no layout was applied from the definitions, and the built-in columns
    // are used instead.
    if (RozvrhniMrizku(f->DBGridA2, f->DataSourceA2, U222, QStringLiteral("H021"), QStringLiteral("H022"), QStringLiteral("A"))
            .isEmpty())
        f->DataSourceA2->setColumns(fp::SloupceRadku(QStringLiteral("A"), TU001.FPZapisMnoz == 1));
    // The grid keeps what it hid by the columns' places, which the other
    // variant gives other columns: every column shown, then hidden anew.
    for (int c = 0; c < f->DataSourceA2->columnCount(); ++c) f->DBGridA2->setColumnHidden(c, false);
    f->DBGridA2Init(f->DBGridA2, QStringLiteral("H022"));
    f->DBGridA3Init();
    f->PageControlA1->setCurrentIndex(0);
    // The model must be set before the grid's selectionModel() is connected further down, because
    // setModel gives the view a new selection model and a connection to the earlier one would hear
    // nothing.
    modelH047_ = new MemTableModel(&H047);
    f->DBGridSplatky->setModel(modelH047_);
    modelH046_ = new MemTableModel(&H046);
    f->DBGridSchval->setModel(modelH046_);
    rozvrhniMrizkyRamce();
    f->NastavSloupceSchvaleni(true, true);
    connect(f->btnPridejKontrola, &QPushButton::clicked, this, [this] { PridejSchvalovatele(1); });
    connect(f->btnPridejVedouci, &QPushButton::clicked, this, [this] { PridejSchvalovatele(2); });
    connect(f->btnVytvorSplatky, &QPushButton::clicked, this, [this] { btnVytvorSplatkyClick(); });
    connect(f->btnPrepocetDPH, &QPushButton::clicked, this, [this] { RozdelDPHRadku(); });
    connect(f->btnKurz, &QPushButton::clicked, this, [this] { btnKurzClick(); });
    connect(f->btnStatus, &QPushButton::clicked, this, [this] { btnStatusPlatceClick(); });
    hlidejRamec();
    // F5 in the lines grid during entry splits the line's amount as one with VAT.
    f5DPH_ = new QShortcut(QKeySequence(Qt::Key_F5), f->DBGridA2, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    f5DPH_->setEnabled(false);
    // The shortcut is enabled apart from this test; porizuje() is asked again at the key press, so
    // F5 leaves the lines alone while browsing.
    connect(f5DPH_, &QShortcut::activated, this, [this] {
        if (porizuje()) RozdelDPHRadku();
    });
    connect(f->DBGridSplatky->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) {
                // Remembers the column the user stands in, -1 when there is no current cell, and
                // then refreshes the schedule's sums.
                upravovanySloupecSplatek_ = i.isValid() ? i.column() : -1;
                UkazSouctySplatek();
            });
    // A line's rate is one the invoice's VAT date knows: an account typed
    // into the rate's cell ("21501000") is refused, the line keeps its rate.
    f->KontrolaBunky = [this](const QString& pole, const QVariant& hodnota) -> QString {
        // An empty text accepts the value. Other columns pass unchecked, and so does a rate while
        // there is no invoice head to take the valid rates from.
        if (pole != QLatin1String("SAZBADPH") || U221.IsEmpty()) return {};
        const QString typ = U222.isActive() && !U222.IsEmpty() ? U222.TextPole(QStringLiteral("TYPDPH")).trimmed() : QString();
        fp::SazbyFaktury s;
        // The allowed rates come from the invoice's own head, so an older invoice is checked
        // against the rates it carries. In these columns DPH2 is the standard rate, DPH1 the first
        // reduced and DPH3 the second reduced one.
        s.zakladni = U221.CastkaPole(QStringLiteral("DPH2"));
        s.snizena = U221.CastkaPole(QStringLiteral("DPH1"));
        s.druhaSnizena = U221.CastkaPole(QStringLiteral("DPH3"));
        s.sazbaTypu = obchod::SazbaTypuDPH(typ, obchod::TridaTypuDPH(typ), S003);
        const Currency sazba =
            hodnota.metaType() == QMetaType::fromType<Currency>() ? hodnota.value<Currency>() : Currency::fromDouble(hodnota.toDouble());
        return fp::KontrolaSazbyRadku(sazba, s);
    };
    // True lets the focus leave. Fields other than VARSYM pass at once; the variable symbol is
    // checked with the text as typed, before it reaches the buffer.
    f->PredOdchodemKlavesou = [this](const QString& pole, const QString& text) {
        return pole != QLatin1String("VARSYM") || KontrolujVarSym(text);
    };
    f->PoOdchoduZHlavicky = [this](const QString& pole) {
        if (pole == QLatin1String("DATVYST") || pole == QLatin1String("DATDPH") || pole == QLatin1String("OBDOBIDPH"))
            BarvyHlavicky();
        if (pole.startsWith(QLatin1String("SP_"))) UkazSouctySplatek();
        // A typed amount of the head: its totals again; a foreign-currency
        // invoice keeps no rounding difference.
        static const QStringList castky = {QStringLiteral("KCBD2"), QStringLiteral("KCDPH2"), QStringLiteral("KCBD1"),
                                           QStringLiteral("KCDPH1"), QStringLiteral("FAKTCELK"), QStringLiteral("KCCELC"),
                                           QStringLiteral("KCBD0"), QStringLiteral("KCND"), QStringLiteral("KCBD3"),
                                           QStringLiteral("KCDPH3")};
        if (porizuje() && castky.contains(pole) && !U221.IsEmpty()) {
            fp::SpoctiSoucty(U221);
            const Currency kurz = U221.CastkaPole(QStringLiteral("KURZ"));
            // A rate of 0 or 1 counts as crowns and keeps its rounding. With a rate of 25 and
            // KCCEL 2 512.40, KCCELC becomes 2 512.40 and KCZAOK 0.
            if (!kurz.isZero() && kurz != Currency::fromInt(1)) {
                // Opens and posts the record only if it was not being edited. An edit already in
                // progress is left open, so the user's other changes are not posted early.
                const bool ulozit = U221.state() == MemTable::State::Browse;
                if (ulozit) U221.Edit();
                U221.FieldByName(QStringLiteral("KCCELC")).setAsCurrency(U221.CastkaPole(QStringLiteral("KCCEL")));
                U221.FieldByName(QStringLiteral("KCZAOK")).setAsCurrency(Currency());
                if (ulozit) U221.Post();
            }
            // SpoctiSoucty and the lines above changed the buffer, so the head's edits are redrawn
            // from it.
            if (FrameUF2) FrameUF2->UkazHlavicku();
        }
    };
    // A firm that is not a VAT payer has no VAT date and period.
    const bool platce = TH002.PlatceDPH.str() != QLatin1String("N");
    for (const char* p : {"DATDPH", "OBDOBIDPH"})
        if (QLineEdit* e = f->EditPole(QLatin1String(p))) e->setEnabled(platce);
}

// Moves the list to the last invoice of the current book after opening. This is a convenience, so
// failures are logged and the list stays where it is.
void TFormU12::naPosledniFakturu()
{
    int64_t posledni = 0;
    try {
        posledni = fp::PosledniFaktura(DataModule1->pFIBDBData, TU001.FPKniha);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    // The jump is given up when the book has no invoice, when klic1 is filled, or when the current
    // row is past the first (index above 0), so that a position already chosen is not lost.
    if (posledni <= 0 || !klic1.isEmpty() || !pFIBDataSet1->Active() || pFIBDataSet1->current() > 0) return;
    try {
        pFIBDataSet1->Locate(QStringLiteral("FAKTURA"), {QString::number(posledni)});
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
}

// ============================================================================ browsing

void TFormU12::DetailSetFocus()
{
    // The book may ask for the focus before the detail has been built.
    if (!FrameUF2) return;
    QLineEdit* e = FrameUF2->EditPole(QStringLiteral("DATVYST"));
    if (e && e->isVisible() && e->isEnabled()) e->setFocus();
}

// Puts the buttons and the detail into the browsing state. It runs with or without the frame, so
// each part that touches the frame tests for it.
void TFormU12::StartProhlizeni()
{
    // The special modes are ended first, so that what they changed on the detail is undone before
    // the general browsing look is set over it.
    KonecZapisuPS();
    KonecOpravyPP();
    btnZrusit->setText(QStringLiteral("STORNO"));
    Panel2->setVisible(true);
    if (FrameUF2) {
        TFrameUF2* f = FrameUF2;
        f->bF2a = false;
        f->bF9a = false;
        f->ZamkniPolozky(true);
        f->DBEditA01->setReadOnly(true);
        f->DBEditA01B->setReadOnly(true);
        f->DBEditA01B->setFocusPolicy(Qt::NoFocus);
        // The payable account belongs to double-entry books.
        f->DBEditUcetUc->setVisible(!TH002.JU);
        f->LabelUcet->setText(TH002.JU ? QStringLiteral("Splatnost") : QStringLiteral("Splatnost / Účet"));
        f->PanelB2->setVisible(false);
        f->DBGridA2->setSelectionBehavior(QAbstractItemView::SelectRows);
        f->DBGridA2->setEditTriggers(QAbstractItemView::NoEditTriggers);
        if (f->PanelA22) f->PanelA22->setVisible(false);
        f->GroupStavUhrad->setVisible(true);
        f->DBGridSplatky->setEditTriggers(QAbstractItemView::NoEditTriggers);
        f->DBGridSchval->setEditTriggers(QAbstractItemView::NoEditTriggers);
        {
            // An exclusive button group does not let its checked button be unchecked, so
            // exclusivity is lifted for the moment. The group's signals are blocked meanwhile, and
            // RadioGroupSplat1Click is called once below, when no choice is left.
            const QSignalBlocker b(f->RadioGroupSplat1);
            f->RadioGroupSplat1->setExclusive(false);
            for (QAbstractButton* r : f->RadioGroupSplat1->buttons()) r->setChecked(false);
            f->RadioGroupSplat1->setExclusive(true);
        }
        for (QAbstractButton* r : f->RadioGroupSplat1->buttons()) r->setEnabled(false);
        f->RadioGroupSplat1Click();
        f->CheckBoxB2->setEnabled(false);
        f->CheckBoxPomer->setEnabled(false);
        f->NastavVyskuPanelu();
    }
    if (f5DPH_) f5DPH_->setEnabled(false);
    NastavSloupceSplatek();
    if (FrameUF2) FrameUF2->NastavSloupceSchvaleni(false, true);
    btnNova->setEnabled(true);
    btnOpravit->setEnabled(true);
    btnZapsat->setEnabled(false);
}

// Loads the list's current invoice into the buffers, then the document model, then the frame, in
// that order, since each is filled from the one before. Without a current row the head and lines
// are emptied and the frame shows blanks.
void TFormU12::NaplnU221()
{
    PripravDetail();
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) {
        U221.EmptyTable();
        U222.EmptyTable();
    } else {
        const int64_t faktura = pFIBDataSet1->FieldText(QStringLiteral("FAKTURA")).toLongLong();
        try {
            fp::NactiFakturu(DataModule1->pFIBDBData, faktura, fp::Nacteni::Prohlizeni, U221, U222);
            // Keeps the schedule's grid from following each loaded row. The calls must stay
            // paired: if the load throws, the catch block enables the controls again.
            H047.DisableControls();
            fp::NactiSplatkyASchvalovatele(DataModule1->pFIBDBData, faktura, H047, H046);
            H047.EnableControls();
            // An instalment schedule shows what it was made of.
            if (!H047.IsEmpty() && !U221.IsEmpty()) {
                H047.First();
                // The first instalment stands for the whole schedule: 12 rows of type 2 at 1 500
                // each show SP_CASTKA 1 500 and SP_POCET 12, with the first row's due date. This
                // changes the buffer alone, nothing in the database.
                if (H047.FieldByName(QStringLiteral("TYP")).AsInteger() == 2) {
                    U221.Edit();
                    U221.FieldByName(QStringLiteral("SP_CASTKA")).setAsCurrency(H047.CastkaPole(QStringLiteral("CASTKA")));
                    U221.FieldByName(QStringLiteral("SP_MENA")).setAsString(H047.TextPole(QStringLiteral("MENA")));
                    U221.FieldByName(QStringLiteral("SP_DATUM")).setValue(H047.FieldByName(QStringLiteral("DATSPLAT")).AsVariant());
                    U221.FieldByName(QStringLiteral("SP_TEXT")).setAsString(H047.TextPole(QStringLiteral("TEXT")));
                    U221.FieldByName(QStringLiteral("SP_POJISTNE")).setAsCurrency(H047.CastkaPole(QStringLiteral("POJISTNE")));
                    U221.FieldByName(QStringLiteral("SP_POCET")).setAsInteger(H047.RecordCount());
                    U221.Post();
                }
            }
        } catch (const std::exception& e) {
            if (H047.ControlsDisabled()) H047.EnableControls();
            ZapisLog(QString::fromUtf8(e.what()));
        }
    }
    // The invoice shown is the document, as it was stored.
    if (!U221.IsEmpty()) {
        doklad::ModelZBufferu(Doklad, U221, U222);
        UkazPrubeh(QStringLiteral("Načtena faktura ") + QString::number(U221.FieldByName(QStringLiteral("FAKTURA")).AsInt64()));
    }
    if (FrameUF2) {
        // The two flags are read from the head, and an empty head leaves both boxes unchecked
        // rather than showing the previous invoice's state.
        const bool b2 = !U221.IsEmpty() && U221.FieldByName(QStringLiteral("KHRADEK")).AsInteger() == 1;
        const bool pomer = !U221.IsEmpty() && U221.FieldByName(QStringLiteral("KHPOMER")).AsInteger() == 1;
        FrameUF2->CheckBoxB2->setChecked(b2);
        FrameUF2->CheckBoxPomer->setChecked(pomer);
        FrameUF2->ObnovEditHlavicky();
        FrameUF2->UkazHlavicku();
        UkazSouctySplatek();
        BarvyHlavicky();
        const fp::StavUhrad z = fp::ZbyvaUhradit(U221);
        // The order matches the frame's three ZbyvaUhradit edits: crowns, foreign currency, and
        // the amount outside payment orders. With no invoice they are blank, not zero.
        const Currency castky[] = {z.kc, z.cm, z.mimoPrikaz};
        for (int i = 0; i < 3; ++i)
            if (FrameUF2->ZbyvaUhradit[i])
                FrameUF2->ZbyvaUhradit[i]->setText(U221.IsEmpty() ? QString() : format::formatN(castky[i], 14).trimmed());
    }
}

// ============================================================================ marked invoices

void TFormU12::UkazSoucetZnacek()
{
    Edit1->setText(fv::Castka(celkKC));
    Edit2->setText(fv::Castka(prikKC));
    Edit3->setText(fv::Castka(celkCM));
    Edit4->setText(fv::Castka(prikCM));
}

// Adds the amounts on marking and subtracts the same four on unmarking: an invoice of 1 210 Kč
// raises celkKC by 1 210 and later lowers it by 1 210.
void TFormU12::pridejOznacenou(bool oznaceni, const fp::Oznaceni& o)
{
    const fp::CastkyOznaceni& c = o.castky;
    // This is a notice only. The invoice stays marked and its amounts are still added below.
    if (oznaceni && !o.prikaz)
        ui::ShowMessage(QStringLiteral("Forma úhrady ") + o.forma + QStringLiteral(" není určena pro příkaz kúhradě !"));
    const int z = oznaceni ? 1 : -1;
    celkKC += c.kc * z;
    prikKC += c.prikKc * z;
    celkCM += c.cm * z;
    prikCM += c.prikCm * z;
}

// Runs after the marks have changed, so f5key already holds the new set. A nonzero f5typ means a
// bulk change, handled without the per-invoice warnings; otherwise the current row is the one just
// marked or unmarked.
void TFormU12::AfterOznac(bool zn1)
{
    try {
        if (f5typ != 0) {
            if (f5typ == 43) {
                // Marks loaded from a file: the totals rebuilt from every marked invoice.
                menaZn.clear();
                upozMenaZn = false;
                celkKC = prikKC = celkCM = prikCM = Currency();
                for (const QString& k : std::as_const(f5key)) {
                    fp::Oznaceni o;
                    // A key whose invoice cannot be read is left out of the sums. The first one
                    // that can be read gives the currency of the marks.
                    if (!fp::NactiOznaceni(DataModule1->pFIBDBData, k.toLongLong(), true, o)) continue;
                    if (menaZn.isEmpty()) menaZn = o.mena;
                    celkKC += o.castky.kc;
                    prikKC += o.castky.prikKc;
                    celkCM += o.castky.cm;
                    prikCM += o.castky.prikCm;
                }
            } else if (f5key.isEmpty()) {
                // With no mark left the sums return to exact zero, and the next mark sets the
                // currency anew.
                menaZn.clear();
                upozMenaZn = false;
                celkKC = prikKC = celkCM = prikCM = Currency();
            }
            UkazSoucetZnacek();
            return;
        }
        if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
        const int64_t faktura = pFIBDataSet1->FieldText(QStringLiteral("FAKTURA")).toLongLong();
        if (!f5key.isEmpty()) {
            const QString mena = pFIBDataSet1->FieldText(QStringLiteral("MENA")).trimmed().toUpper();
            // The first mark sets the currency and later ones are compared with it. After a CZK
            // invoice, marking a EUR one warns "(EUR - CZK)"; a USD one after it gives no second
            // warning, as upozMenaZn holds until all marks are gone.
            if (menaZn.isEmpty()) menaZn = mena;
            else if (mena != menaZn && !upozMenaZn) {
                ui::ShowMessage(QStringLiteral("POZOR ! Značíte fakturu s jinou měnou (") + mena + QStringLiteral(" - ") + menaZn
                                + QStringLiteral(") !"));
                upozMenaZn = true;
            }
        } else {
            menaZn.clear();
            upozMenaZn = false;
        }
        fp::Oznaceni o;
        if (!fp::NactiOznaceni(DataModule1->pFIBDBData, faktura, false, o)) {
            UkazSoucetZnacek();
            return;
        }
        // Warnings belong to marking alone; unmarking a rejected or waiting invoice is silent.
        // Neither message takes the mark back.
        if (zn1) {
            if (o.zamitnute > 0) ui::ShowMessage(QStringLiteral("POZOR ! Faktura byla zamítnuta !"));
            if (o.cekajici > 0) ui::ShowMessage(QStringLiteral("POZOR ! Faktura dosud nebyla řádně schválena !"));
        }
        pridejOznacenou(zn1, o);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    UkazSoucetZnacek();
}
