// The cash book window: creation, the list, browsing, the start of an entry,
// the numbering and the loading of a document into the buffers.
#include "accounting/pokladny/formu14.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include "accounting/formu01.h"
#include "accounting/pokladny/bufferypokladny.h"
#include "accounting/pokladny/sluzbapokladny.h"
#include "accounting/pokladny/zapispokladny.h"
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02.h"
#include "shared/text/dates.h"
#include "shared/text/texts.h"
#include "platform/programtime.h"

namespace {

QString txtU14(const char* t) { return QString::fromUtf8(t); }

// A read of the cash services in a transaction of its own.
template <class F>
auto cti(F&& f)
{
    // The result is returned by value, so `f` should hand back data of its own and nothing that
    // still needs the transaction. Exceptions pass through to the caller, which decides whether
    // the window can go on without the read.
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    return f(tr);
}

} // namespace

void OtevriPokladny(const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3)
{
    OtevriKnihu<TFormU14>(aText, aKlic1, aKlic2, aKlic3);
}

TFormU14::TFormU14(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormU14"));
    setWindowTitle(txtU14("Pokladní knihy"));
    Tabulka = "H025";
    textZap = txtU14("pokladní doklad");
    znakF2 = QLatin1Char('P');
    ukazPDP = false;
    pokl::DefinujU025(U025);
    pokl::DefinujU026(U026);
    pokl::DefinujU026(U026F4);
    postavDetail();
    postavMenuF8();
    datumZap = TH002.DatumZapis.isValid() ? TH002.DatumZapis : programtime::today();
    popisPok.clear();
    const bool platce = TH002.PlatceDPH.str() != QLatin1String("N");
    CheckBoxKH->setVisible(platce);
    CheckBoxPomer->setVisible(platce);
    LabelKH->setVisible(platce);
    opakujF2 = true;
    // The detail follows the list's current document while browsing.
    connect(pFIBDataSet1, &TSeznamKnihy::currentChanged, this, [this] {
        // During an entry the buffers hold unsaved data that a reload would overwrite. With
        // another page in front the load is skipped, and DetailSetFocus does it instead.
        if (!upravy() && PageControl1->currentWidget() == TabList2) NactiDoklad(false);
    });
}

TFormU14::~TFormU14()
{
    U026.ZrusUdalosti();
    U025.ZrusUdalosti();
}

// ============================================================================ the detail page

void TFormU14::postavDetail()
{
    auto* l = new QVBoxLayout(TabList2);
    auto* g = new QGridLayout;
    l->addLayout(g);
    postavHlavu(g);
    postavRadky(l);
    postavFaktury(l);
    auto* tl = new QHBoxLayout;
    l->addLayout(tl);
    const auto tlacitko = [&](QPushButton*& b, const char* jmeno, const char* text) {
        b = ui::Tlacitko(TabList2, tl, QLatin1String(jmeno), txtU14(text));
    };
    tlacitko(btnDPHF5, "btnDPHF5", "Přep.DPH (F5)");
    tlacitko(btnDPHKoef, "btnDPHKoef", "DPH koef. (F8)");
    tlacitko(btnNactiKurz, "btnNactiKurz", "Načíst kurz");
    tlacitko(btnNaklady, "btnNaklady", "Náklady");
    tlacitko(btnFaktury, "btnFaktury", "Faktura (F7)");
    tl->addStretch();
    auto* sb = new QHBoxLayout;
    l->addLayout(sb);
    for (int i = 0; i < 6; ++i) {
        auto* p = new QLabel;
        p->setObjectName(QStringLiteral("StatusBar1_%1").arg(i));
        sb->addWidget(p, i < 2 ? 1 : 2);
        StatusBar1 << p;
    }
    btnDPHKoef->setVisible(false);
    // Commands that come with later work: shown, but not offered yet.
    btnNaklady->setVisible(false);
    connect(btnFaktury, &QPushButton::clicked, this, [this] { UkazFakturuSeznamu(); });
    connect(btnDPHF5, &QPushButton::clicked, this, [this] { PrepocetDPH(); });
    connect(btnNactiKurz, &QPushButton::clicked, this, [this] { NactiKurzDokladu(); });

    // Book commands of the list that come with later work.
    btnStav = ui::Tlacitko(Panel2, Panel2->layout(), QStringLiteral("btnStav"), txtU14("Stav pokladny"));
    btnZauctovat = ui::Tlacitko(Panel2, Panel2->layout(), QStringLiteral("btnZauctovat"), txtU14("Zaúčtovat"));
    connect(btnStav, &QPushButton::clicked, this, [this] { btnStavClick(); });
    // The current document of the list goes to the journal's cash entry, as
    // the offer after a write does.
    connect(btnZauctovat, &QPushButton::clicked, this, [this] {
        // Posting needs a written document under the cursor, so the click does nothing on an empty
        // list or while a new document (bF2) or a correction (bF9) is open.
        if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0 || bF2 || bF9) return;
        const pokl::KlicPokladny k = klicRadku();
        ZauctujDoklad(pokl::ZdrojDokladu(k.znak), pokl::KlicDokladu(k.kniha, k.doklad));
    });
}

// ============================================================================ browsing and entry

void TFormU14::StartProhlizeni()
{
    // The base creation set its own defaults: a written new document is
    // followed by the next one.
    opakujF2 = true;
    textZap = txtU14("pokladní doklad");
    btnNova->setEnabled(true);
    btnOpravit->setEnabled(true);
    btnZapsat->setEnabled(false);
    btnZrusit->setText(QStringLiteral("STORNO"));
    btnZrusit->setEnabled(true);
    for (QPushButton* b : {btnDPHF5, btnDPHKoef, btnNactiKurz, btnNaklady}) b->setVisible(false);
    ComboBox106->setEnabled(false);
    CheckBoxZaok->setChecked(false);
    for (QCheckBox* c : {CheckBoxZaok, CheckBoxKH, CheckBoxPomer, CheckBoxEET, CheckBoxCM}) c->setEnabled(false);
    LabelZustatek->setVisible(false);
    pole.value(QStringLiteral("ZUSTATEK"))->setVisible(false);
    ukazPDP = false;
    for (QLineEdit* e : std::as_const(pole)) {
        e->setReadOnly(true);
        e->setStyleSheet(QString());
    }
    DBGrid21->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid21->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ModelU026->setReadOnly(true);
    if (TH002.PlatceDPH.str() == QLatin1String("N"))
        for (const char* n : {"DATDPH", "OBDOBIDPH", "OBDOBIKH"}) pole.value(QLatin1String(n))->setEnabled(false);
    for (QLabel* p : std::as_const(StatusBar1)) p->setStyleSheet(QString());
    // The reload replaces what a finished or cancelled entry left in the buffers. With the list
    // page in front it is skipped, and DetailSetFocus does the loading.
    if (PageControl1->currentWidget() == TabList2) NactiDoklad(false);
}

// Prepares one of three starts: a new document (bF2) with a head made from the settings, a copy
// (bF2 with f2shift) loaded from the current document and given new dates, or a correction (bF9)
// loaded as it stands. Widgets and flags are reset first, then the head is put into U025, and only
// then are rates, columns, fields and totals worked out from it, so this order must hold.
void TFormU14::StartPorizeni()
{
    opakujF2 = true;
    textZap = txtU14("pokladní doklad");
    // A receipt is registered with EET after its write where the workstation
    // registers cash documents; the user may untick it.
    CheckBoxEET->setEnabled(eetZapnuto());
    CheckBoxEET->setChecked(eetZapnuto() && TU002.EET_ZapisPP == 1 && znakF2 != QLatin1Char('V'));
    // The settings may have changed since the window opened.
    ZmenaParametru();
    CheckBoxZaok->setEnabled(true);
    CheckBoxZaok->setChecked(TU001.PKZaokDok > 0);
    btnZrusit->setText(txtU14("Zrušit"));
    btnZrusit->setEnabled(true);
    DBGrid21->setSelectionBehavior(QAbstractItemView::SelectItems);
    DBGrid21->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                              | QAbstractItemView::EditKeyPressed);
    ModelU026->setReadOnly(false);
    for (QLabel* p : std::as_const(StatusBar1)) {
        p->setText(QString());
        p->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
    }
    LabelZustatek->setVisible(true);
    pole.value(QStringLiteral("ZUSTATEK"))->setVisible(true);
    ukazPDP = false;
    nacitam_ = true;
    if (bF2 && !f2shift) {
        // An edit left open is cancelled before the buffers are closed and reopened for a blank
        // document. A copy or a correction skips this, as NaplnU025 reopens them itself.
        if (U025.state() != MemTable::State::Browse) U025.Cancel();
        if (U026.isActive() && U026.state() != MemTable::State::Browse) U026.Cancel();
        U025.Close();
        U026.Close();
        U025.Open();
        U026.Open();
    }
    CheckBoxCM->setChecked(false);
    for (QCheckBox* c : {CheckBoxKH, CheckBoxPomer, CheckBoxCM}) c->setEnabled(true);
    CheckBoxKH->setChecked(false);
    CheckBoxPomer->setChecked(false);
    value1.clear();
    radekU026 = 0;
    // A code list changed since the last entry counts.
    try {
        typBezDPH = cti([](db::Transaction& tr) { return pokl::TypBezDPH(tr); });
    } catch (const std::exception& e) {
        typBezDPH.clear();
        ZapisLog(QStringLiteral("TFormU14.StartPorizeni: ") + QString::fromUtf8(e.what()));
    }
    VycistiHledaniFaktur();
    for (QLineEdit* e : std::as_const(pole)) e->setReadOnly(e->property("jenCteni").toBool());
    // The book is part of the document's key, so a correction may not change it.
    pole.value(QStringLiteral("KNIHA"))->setReadOnly(bF9);
    ComboBox106->setEnabled(bF2);
    QLineEdit* fokus = nullptr;
    if (bF2 && !f2shift) {
        doklad::HlavaPokladny h;
        // With 99 the book comes from the parameter H025KNIHA1, and a value that is no number
        // gives book 1; any other setting is the book itself.
        if (TU001.PKKniha == 99) {
            bool ok = false;
            h.kniha = VratParam(TH002.CU, QStringLiteral("H025KNIHA1")).trimmed().toInt(&ok);
            if (!ok) h.kniha = 1;
        } else {
            h.kniha = TU001.PKKniha;
        }
        h.datum = datumZap;
        h.popis = popisPok;
        // With PKUcObdobi above zero the accounting period follows today's date, not the
        // document's; otherwise it is the fixed TU001.Obdobi. Both VAT periods follow the VAT
        // date, so a document dated back to last month can carry an accounting period of this
        // month and VAT periods of the last.
        h.obdobi = TU001.PKUcObdobi > 0 ? VratObdobiUc(programtime::today()) : TU001.Obdobi;
        h.datDPH = h.datum;
        h.obdobiDPH = VratObdobiDPH(h.datDPH);
        h.obdobiKH = VratObdobiKH(h.datDPH);
        h.cu = TH002.CU;
        pokl::HlavaDoBufferu(h, U025);
        kniha = h.kniha;
        U025.Edit();
        nacitam_ = false;
        if (kniha > 0) ZvolKnihu();
        nacitam_ = true;
        ComboBox106->setCurrentIndex(znakF2 == QLatin1Char('V') ? 1 : 0);
        // Called outright because Qt sends no change signal when the index is already the wanted
        // one, for example when the box stands at 0 and another receipt is started.
        ComboBox106Change();
        fokus = TU001.PKKniha < 99 && kniha > 0 ? pole.value(QStringLiteral("DATUM")) : pole.value(QStringLiteral("KNIHA"));
    } else {
        // Takes kniha, znak and doklad from the list's current row and fills the buffers. puvZnak
        // then keeps the sign the document had before the user can switch it.
        NactiDoklad(f2shift);
        puvZnak = znak;
        const doklad::HlavaPokladny h = pokl::HlavaZBufferu(U025);
        if (h.datumUc.isValid() && TU001.PKZapisPol.str() == QLatin1String("0") && bF9)
            ui::ShowMessage(txtU14("Pokladní doklad je již zaúčtován !!\rNezapomeňte si opravit zaučtování !"));
        U025.Edit();
        if (f2shift) {
            // The copy keeps the rest of the loaded head but gets dates and periods of its own,
            // and loses the posting date and the EET state, which belong to the original document
            // alone.
            doklad::HlavaPokladny k = h;
            k.datum = TH002.DatumZapis.isValid() ? TH002.DatumZapis : programtime::today();
            k.obdobi = TU001.PKUcObdobi > 0 ? VratObdobiUc(programtime::today()) : TU001.Obdobi;
            k.datDPH = k.datum;
            k.obdobiDPH = VratObdobiDPH(k.datDPH);
            k.obdobiKH = VratObdobiKH(k.datDPH);
            k.datumUc = QDate();
            k.eetStav.clear();
            pokl::HlavaDoBufferu(k, U025);
            U025.Edit();
            ComboBox106Change();
            // Cleared so that the next new document starts from the settings and not as another
            // copy.
            f2shift = false;
        }
        const pokl::KnihaPokladny kn = cti([this](db::Transaction& tr) { return pokl::CtiKnihu(tr, kniha); });
        // In a book with one series the number identifies the document whatever its sign, so the
        // sign can be switched without a new number. With two series the box stays locked in a
        // correction.
        if (!kn.dveRady()) ComboBox106->setEnabled(true);
        fokus = pole.value(QStringLiteral("DATUM"));
    }
    nacitam_ = false;
    // The rates depend on the VAT date now in the head, so this must follow both branches that
    // fill U025.
    NastavSazby(pokl::HlavaZBufferu(U025).datDPH);
    NastavSloupce();
    ZobrazHlavu();
    Soucty();
    btnZapsat->setEnabled(true);
    btnDPHF5->setVisible(true);
    btnNactiKurz->setVisible(true);
    btnDPHKoef->setVisible(false);
    if (fokus) fokus->setFocus();
}

// Outside an entry this loads the current document, which browsing with the list page in front had
// left out. In a new document the book field takes the focus if it can be edited; in a correction
// the focus stays where it is.
void TFormU14::DetailSetFocus()
{
    if (!upravy()) NactiDoklad(false);
    else if (bF2) {
        QLineEdit* e = pole.value(QStringLiteral("KNIHA"));
        if (e->isEnabled() && !e->isReadOnly()) e->setFocus();
    }
}

// The new date becomes the default for later documents and is also written into a new document
// that is already open, while a correction keeps its own date. A buffer that is only being browsed
// is switched to editing before the field is set.
void TFormU14::NastavDatumZapis()
{
    datumZap = TH002.DatumZapis;
    if (bF2 && !U025.IsEmpty()) {
        if (U025.state() == MemTable::State::Browse) U025.Edit();
        U025.FieldByName(QStringLiteral("DATUM")).setAsDate(datumZap);
        ZobrazHlavu();
        pole.value(QStringLiteral("DATUM"))->setFocus();
    }
}

// ============================================================================ the list

void TFormU14::NastavQ1()
{
    TFormH90::NastavQ1();
    // Book 1 of one series stands for the whole firm: its documents are
    // unique by book and number, and the list and the search say so.
    pokl::KnihaPokladny k1;
    try {
        k1 = cti([](db::Transaction& tr) { return pokl::CtiKnihu(tr, 1); });
    } catch (const std::exception& e) {
        // When book 1 cannot be read, the order and the search fields set by the base class stay
        // in force.
        ZapisLog(QString::fromUtf8(e.what()));
        return;
    }
    if (k1.dveRady()) return;
    // Spaces and case are ignored in the comparison, so "Kniha, Znak, Doklad" is replaced too,
    // while a different order is left alone.
    if (Q1orderX.trimmed().toUpper().remove(QLatin1Char(' ')) == QLatin1String("KNIHA,ZNAK,DOKLAD"))
        Q1orderX = QStringLiteral("KNIHA,DOKLAD");
    NastavHledaniF3();
}

void TFormU14::NastavHledaniF3()
{
    for (int i = 1; i <= f3pocet && i < 16; ++i) {
        if (f3param[i].Nazev.str().trimmed().toUpper() == QLatin1String("KNIHA;ZNAK;DOKLAD")) {
            f3param[i].Nazev = QStringLiteral("KNIHA;DOKLAD");
            f3param[i].Popis = QStringLiteral("Kniha+Doklad");
        }
    }
}

// ============================================================================ numbering and loading

void TFormU14::UrciCisloDokladu()
{
    // The sign is taken over from the box also in a correction, but a number is worked out only
    // for a new document. The book is read in a read-only transaction, so nothing is reserved here
    // and the number is just a proposal.
    znak = ComboBox106->currentIndex() == 1 ? QLatin1Char('V') : QLatin1Char('P');
    if (!bF2) return;
    const pokl::KnihaPokladny k = cti([this](db::Transaction& tr) { return pokl::CtiKnihu(tr, kniha); });
    const pokl::CisloDokladu c = pokl::UrciCisloDokladu(k, znak);
    znakCisDok = c.znakCisDok;
    doklad = c.doklad;
    if (U025.IsEmpty()) return;
    if (U025.state() == MemTable::State::Browse) U025.Edit();
    U025.FieldByName(QStringLiteral("DOKLAD")).setAsInteger(doklad);
    U025.FieldByName(QStringLiteral("ZNAK")).setAsString(QString(znak));
    if (QLineEdit* e = pole.value(QStringLiteral("DOKLAD"))) e->setText(QString::number(doklad));
}

void TFormU14::NactiDoklad(bool kopie)
{
    // With no current row the buffers are emptied and a blank head is shown; kniha, znak and
    // doklad keep their former values.
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) {
        U025.Close();
        U026.Close();
        U025.Open();
        U026.Open();
        ZobrazHlavu();
        return;
    }
    const pokl::KlicPokladny k = klicRadku();
    kniha = k.kniha;
    znak = k.znak;
    doklad = k.doklad;
    try {
        NaplnU025(kopie);
        NastavSloupce();
    } catch (const std::exception& e) {
        // What was loaded so far stays shown.
        ZapisLog(QString::fromUtf8(e.what()));
    }
    ZobrazHlavu();
}

// Reads the document into dokladModel and its book in one transaction, then copies the model to
// the buffers. When the document is not found, the buffers stay empty and the totals shown are
// those of no lines.
void TFormU14::NaplnU025(bool kopie)
{
    // The former value is put back at the end instead of false, because StartPorizeni gets here
    // with the flag already set and goes on filling afterwards.
    const bool byl = nacitam_;
    nacitam_ = true;
    dokladModel.NastavNastaveni(doklad::NastaveniPokladny{});
    bool nalezen = false;
    pokl::KnihaPokladny k;
    cti([&](db::Transaction& tr) {
        nalezen = pokl::NactiDoklad(tr, kniha, znak, doklad, kopie, dokladModel);
        k = pokl::CtiKnihu(tr, kniha);
        return 0;
    });
    U025.Close();
    U026.Close();
    U025.Open();
    U026.Open();
    if (nalezen) pokl::BufferyZModelu(dokladModel, U025, U026);
    if (!U025.IsEmpty()) {
        U025.Edit();
        U025.FieldByName(QStringLiteral("NAZEVKNIHY")).setAsString(k.nazev);
        U025.FieldByName(QStringLiteral("MENA")).setAsString(UpravMenu(U025.FieldByName(QStringLiteral("MENA")).AsString()));
        U025.Post();
    }
    ComboBox106->setCurrentIndex(znak == QLatin1Char('V') ? 1 : 0);
    const doklad::HlavaPokladny h = pokl::HlavaZBufferu(U025);
    CheckBoxKH->setChecked(h.khRadek);
    CheckBoxPomer->setChecked(h.khPomer);
    bool cm = false;
    for (const doklad::RadekPokladny& r : dokladModel.radky()) cm = cm || !r.valuty.isZero();
    CheckBoxCM->setChecked(nalezen && cm);
    ukazPDP = nalezen && pokl::MaPrenesenouDPH(dokladModel);
    radekU026 = 0;
    for (const doklad::RadekPokladny& r : dokladModel.radky()) radekU026 = qMax(radekU026, r.radek);
    ukazStav(doklad::SpoctiSoucty(nalezen ? dokladModel.radky() : std::vector<doklad::RadekPokladny>{}));
    nacitam_ = byl;
}

void TFormU14::btnOpravitClick(QObject* sender)
{
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    // The question comes before the base class starts the correction, so a refusal leaves the
    // window browsing; the default answer is No. Documents not registered with EET go straight on.
    if (registrovanEET(klicRadku())
        && !ui::QuestionDefaultNo(txtU14("Doklad byl zapsán do EET !\rOpravu provádějte tak, aby nebyla ovlivněna EET !\r"
                                         "Opravdu chcete opravit příjmový doklad ?")))
        return;
    TFormH90::btnOpravitClick(sender);
}

