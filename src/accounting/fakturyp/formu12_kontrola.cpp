// The checks of the entry: the variable symbol as it is typed with the
// supplier's invoices that already carry it, the check before the write, the
// correction of an invoice of another year, the head's colours and the
// supplier's state in the VAT register.
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTabBar>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include "accounting/fakturyp/formu12.h"
#include "accounting/fakturyp/frameuf2.h"
#include "accounting/fakturyp/kontrolafp.h"
#include "accounting/uhradyfaktur/formud3.h"
#include "addresses/formudk.h"
#include "addresses/stavplatce.h"
#include "books/dotazyoknem.h"
#include "books/seznamknihy.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/denik.h"
#include "shared/records/tu001.h"
#include "shared/text/dates.h"

namespace {

// Every value other than exactly "N" counts as a VAT payer, an unset one included.
bool platceKontroly() { return TH002.PlatceDPH.str() != QLatin1String("N"); }

} // namespace

// Runs the checks in a fixed order: the payment-data correction, the buffers posted, the invoice's
// own rules, the currency, the supplier look-up, and the base class last. A check that fails
// returns at once, so the later questions and the base check are not reached.
void TFormU12::KontrolaPredZap()
{
    // Set before anything is tested, so each early return below leaves the entry marked as failed
    // without having to say so; only the payment-data branch assigns its own result.
    chybaZap = true;
    // A correction of the payment data changes nothing the invoice's check looks at.
    if (opravaPP) {
        // KontrolaOpravyPP answers true when the data is in order, hence the negation. The base
        // check is skipped on this path.
        chybaZap = !KontrolaOpravyPP();
        return;
    }
    if (!U221.isActive() || U221.IsEmpty()) return;
    // The line being typed counts as the write will store it.
    if (U222.isActive() && U222.state() != MemTable::State::Browse) {
        // U222BeforePost cancels a line with no text of its own and a zero base, then aborts the
        // post. That abort is expected here: the line is gone and the check goes on with the
        // remaining ones.
        try {
            U222.Post();
        } catch (const MemTableAbort&) {
        }
    }
    // Has to come before CtiUdajeKontroly, which reads the buffers; an edit of the head still open
    // is stored first, together with the line above.
    if (U221.state() != MemTable::State::Browse) U221.Post();
    fp::UdajeKontrolyFP u = fp::CtiUdajeKontroly(U221, U222);
    // A new invoice gets its number from the series when it is written.
    u.cisloZeZapisu = bF2 && !zapisPS;
    fp::FirmaKontrolyFP firma;
    firma.platceDPH = platceKontroly();
    // The check gets the VAT period as a function, so it can work out the period of whatever date
    // it needs.
    firma.obdobiDPH = [](const QDate& d) { return int(VratObdobiDPH(d)); };
    TDotazyOknem dotazy;
    const fp::VysledekKontrolyFP v = fp::KontrolaPredZapisem(u, firma, dotazy);
    if (!v.zapsat) {
        if (!v.zprava.isEmpty()) ui::ShowMessage(v.zprava);
        // The field at fault gets the focus only when it is enabled; a disabled one leaves the
        // focus where it was.
        if (FrameUF2 && !v.pole.isEmpty())
            if (QLineEdit* e = FrameUF2->EditPole(v.pole); e && e->isEnabled()) e->setFocus();
        return;
    }
    // A currency typed past its picker (Esc) would be written as it stands.
    const QString mena = U221.TextPole(QStringLiteral("MENA")).trimmed();
    if (!fp::ZnamaMena(DataModule1->pFIBDBData, mena)) {
        ui::ShowMessage(fp::TextNeznamaMena(mena));
        if (FrameUF2)
            if (QLineEdit* e = FrameUF2->EditPole(QStringLiteral("MENA")); e && e->isEnabled()) e->setFocus();
        return;
    }
    // Cleared on each attempt, so an answer given in an earlier attempt that was then refused does
    // not carry over.
    zapisAdr = false;
    fp::HledaniDodavatele h;
    try {
        h = fp::HledejDodavatele(DataModule1->pFIBDBData, zapisPS, u.faktura, u.ico, u.nazev);
    } catch (const std::exception& e) {
        // A failed look-up is reported and blocks the write, because chybaZap is still true. The
        // duplicate search in KontrolujDuplVarSym treats its failure the other way and lets the
        // entry go on.
        errText = QString::fromUtf8(e.what());
        msgText = QStringLiteral("Kontrolu faktury před zápisem se nepodařilo provést !");
        HlasChybu(QStringLiteral("H021"), QString::number(u.faktura), QStringLiteral("TFormU12.KontrolaPredZap"), msgText,
                  errText);
        return;
    }
    // Only an opening-balance entry has its number typed by the user, so only there is a number
    // already in use refused here.
    if (zapisPS && h.cisloPouzito) {
        ui::ShowMessage(QStringLiteral("Faktura číslo ") + QString::number(u.faktura) + QStringLiteral(" již existuje !\r")
                        + QStringLiteral("Opravte číslo faktury !"));
        return;
    }
    if (!h.vAdresari) zapisAdr = dotazy.Otazka(fp::textDodavatelNenalezen, true);
    TFormH90::KontrolaPredZap();
}

// False means the symbol is not accepted. Outside an entry, or with an empty head, there is
// nothing to judge and the answer is true.
bool TFormU12::KontrolujVarSym(const QString& text)
{
    if (!porizuje() || !FrameUF2 || U221.IsEmpty()) return true;
    switch (fp::PosudVarSym(text)) {
    case fp::StavVarSym::Prazdny:
        ui::ShowMessage(fp::textVarSymPrazdny);
        if (QLineEdit* p = FrameUF2->EditPole(QStringLiteral("PUVDOKLAD"))) p->setFocus(Qt::TabFocusReason);
        return false;
    case fp::StavVarSym::Chybny:
        return true;   // the edit refuses what is no number of the head
    case fp::StavVarSym::Dlouhy:
        // Too long a symbol only warns; the search for duplicates still follows.
        ui::ShowMessage(fp::textVarSymDlouhy);
        break;
    case fp::StavVarSym::Dobry:
        break;
    }
    // Once duplVS is off, the symbol is accepted without another query.
    return !duplVS || KontrolujDuplVarSym(text.trimmed().toLongLong());
}

// Returns true when the entry may go on: nothing found, the search failed, or the user allowed the
// duplicate. NactiFakturuPF calls this directly, past the duplVS test, and ignores the result.
bool TFormU12::KontrolujDuplVarSym(int64_t varSym)
{
    // Declared before the dialog and the model, which reads it through a pointer, so it outlives
    // both.
    MemTable nalezene(QStringLiteral("U021"));
    try {
        fp::NactiDuplicityVarSym(DataModule1->pFIBDBData, varSym,
                                 U221.TextPole(QStringLiteral("NAZEV")), U221.FieldByName(QStringLiteral("FAKTURA")).AsInt64(),
                                 nalezene);
    } catch (const std::exception& ex) {
        HlasChybu(QStringLiteral("H021"), klic123(), QStringLiteral("TFormU12.KontrolujDuplVarSym"),
                  QStringLiteral("Kontrolu variabilního symbolu se nepodařilo provést !"), QString::fromUtf8(ex.what()));
        return true;
    }
    if (nalezene.IsEmpty()) return true;
    QDialog d(this);
    d.setObjectName(QStringLiteral("DialogDuplVarSym"));
    d.setWindowTitle(QStringLiteral("Faktura se zadaným VarSym již v knize je zapsána"));
    auto* l = new QVBoxLayout(&d);
    auto* nadpis = new QLabel(QStringLiteral("Faktura se zadaným VarSym již v knize je zapsána"), &d);
    l->addWidget(nadpis);
    auto* grid = new QTableView(&d);
    grid->setObjectName(QStringLiteral("DBGridDupl"));
    const std::pair<const char*, const char*> sloupce[] = {
        {"FAKTURA", "Faktura"}, {"VARSYM", "Var. symbol"}, {"NAZEV", "Dodavatel"}, {"DATVYST", "Vystaveno"},
        {"FAKTCELK", "Částka"}, {"MENA", "Měna"},          {"DATSPLAT", "Splatnost"}};
    QStringList pole;
    for (const auto& [p, titulek] : sloupce) {
        const int i = nalezene.fieldIndex(QLatin1String(p));
        // A column the result does not hold is left out of the grid instead of failing.
        if (i < 0) continue;
        nalezene.fieldDef(i).displayLabel = QString::fromUtf8(titulek);
        pole << QLatin1String(p);
    }
    MemTableModel model(&nalezene);
    model.setColumns(pole);
    grid->setModel(&model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setStretchLastSection(true);
    l->addWidget(grid);
    auto* tlacitka = new QDialogButtonBox(&d);
    QPushButton* povolit = tlacitka->addButton(QStringLiteral("Povolit zápis"), QDialogButtonBox::AcceptRole);
    povolit->setObjectName(QStringLiteral("btnPovolitZapis"));
    QPushButton* zpet = tlacitka->addButton(QStringLiteral("Zpět"), QDialogButtonBox::RejectRole);
    zpet->setObjectName(QStringLiteral("btnZpet"));
    connect(tlacitka, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    connect(tlacitka, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    l->addWidget(tlacitka);
    d.resize(760, 260);
    if (SpustDialog(d) != QDialog::Accepted) return false;
    // Allowing the duplicate holds for the rest of this entry; StartPorizeni turns the check on
    // again for the next one.
    duplVS = false;
    return true;
}

void TFormU12::btnOpravitClick(QObject* sender)
{
    PripravDetail();
    // On the payments view the administrator means the payments.
    if (!porizuje() && pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0 && TabControlH1 && TabControlH1->currentIndex() > 0
        && TabControlH1->tabText(TabControlH1->currentIndex()).toUpper() == QStringLiteral("ÚHRADY") && TH002.Kod == 0
        && ui::Question(QStringLiteral("Opravit úhrady faktury ?"))) {
        // Refusing the question falls through to the ordinary correction of the invoice.
        UhradyFakturKnihy(*this, true);
        return;
    }
    if (!porizuje() && pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0) {
        // The year warning is judged by the issue date in U221, so the buffer is filled before the
        // date is read.
        NaplnU221();
        const QString varovani = fp::VarovaniJinehoRoku(U221.IsEmpty() ? QDate() : U221.FieldByName(QStringLiteral("DATVYST")).AsDate(),
                                                        TU001.Rok, [](const QDate& d) { return int(VratObdobiUc(d)); });
        // An empty warning means no question; answering no leaves before the base class starts the
        // correction.
        if (!varovani.isEmpty() && !ui::Question(varovani)) return;
    }
    TFormH90::btnOpravitClick(sender);
}

void TFormU12::BarvyHlavicky()
{
    if (!FrameUF2 || !U221.isActive() || U221.IsEmpty()) return;
    const QDate vyst = U221.FieldByName(QStringLiteral("DATVYST")).AsDate();
    const QDate dph = U221.FieldByName(QStringLiteral("DATDPH")).AsDate();
    // Tolerates a null edit, so a field the frame does not offer is simply not coloured.
    auto barva = [](QLineEdit* e, bool cervena) {
        if (!e) return;
        QPalette p = e->palette();
        p.setColor(QPalette::Text, cervena ? Qt::red : Qt::black);
        e->setPalette(p);
    };
    // Red marks a tax date that differs from the issue date; two equal dates are black.
    barva(FrameUF2->EditPole(QStringLiteral("DATDPH")), vyst != dph);
    const int obdobi = U221.FieldByName(QStringLiteral("OBDOBIDPH")).AsInteger();
    // Red when the stored period is not the one derived from the tax date, or when there is no
    // valid tax date to derive it from.
    barva(FrameUF2->EditPole(QStringLiteral("OBDOBIDPH")), !dph.isValid() || int(VratObdobiDPH(dph)) != obdobi);
}

void TFormU12::btnStatusPlatceClick()
{
    if (U221.IsEmpty()) return;
    const QString dic = U221.TextPole(QStringLiteral("DIC")).trimmed();
    QLineEdit* puv = FrameUF2 ? FrameUF2->EditPole(QStringLiteral("PUVDOKLAD")) : nullptr;
    if (dic.isEmpty()) ui::ShowMessage(QStringLiteral("Aktuální firma nemá zadané DIČ !"));
    else if (!dic.startsWith(QLatin1String("CZ"))) ui::ShowMessage(QStringLiteral("Aktuální firma nemá české DIČ !"));
    else {
        QStringList XL;
        QString chyba;
        // The register is asked without the country prefix: "CZ12345678" is sent as "12345678".
        stavplatce::getStatusNespolehlivyPlatce(dic.mid(2), XL, chyba);
        // An error is shown, yet the status window still opens below with whatever XL holds.
        if (!chyba.isEmpty()) ui::ShowMessage(chyba);
        QString nazev = U221.TextPole(QStringLiteral("NAZEV1")).trimmed();
        if (nazev.isEmpty()) nazev = U221.TextPole(QStringLiteral("NAZEV")).trimmed();
        const QString smer = U221.TextPole(QStringLiteral("SMER")).trimmed();
        // The slash appears only with a second part: "123456" and "0100" give "123456/0100", while
        // an empty SMER gives "123456".
        const QString ucet = U221.TextPole(QStringLiteral("CISLOUCTU")).trimmed() + (smer.isEmpty() ? QString() : QLatin1Char('/') + smer);
        UkazStatusPlatce(nazev, ucet, XL);
    }
    // Reached from all three branches, so the focus returns to the document number after a mere
    // message too.
    if (puv && puv->isVisible()) puv->setFocus();
}
