// A received invoice started from a stock receipt, and the way back: once the
// invoice is written, its number, variable symbol and amount go into the
// receipt's head and the stock window goes on.
#include <QLineEdit>
#include "accounting/fakturyp/formu12.h"
#include "accounting/fakturyp/frameuf2.h"
#include "accounting/fakturyp/prijemkafp.h"
#include "accounting/fakturyp/splatkyfp.h"
#include "books/provadecukonu.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/log.h"
#include "shared/startup/formh02.h"

// Starts a new invoice in the book from a stock receipt's head and later hands the written invoice
// back. RegistrujFakturuPrijemky installs a function in the stock side's hook; it opens the book
// and calls ZapisPrijemku, which fills the head in U221 and one line in U222. The return function
// waits in navratPrijemky_ under the flag zapisPrijemky until navratDoPrijemky uses up both. A
// result of true means that the form is filled and in entry, not that the invoice is stored.
bool TFormU12::ZapisPrijemku(const stock::pohyb::HlavaPrijemkyFP& h, const stock::pohyb::NavratPrijemky& navrat,
                             TDotazyUkonu& dotazy)
{
    if (bF2 || bF9) {
        dotazy.Oznameni(QStringLiteral("Probíhá ") + (bF2 ? QStringLiteral("zápis") : QStringLiteral("oprava"))
                        + QStringLiteral(" faktury !"));
        return false;
    }
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F2"))) {
        dotazy.Oznameni(QStringLiteral("Nemáte oprávnění pro zápis !"));
        return false;
    }
    btnNovaClick(nullptr);
    // btnNovaClick returns nothing, so its success is read from bF2. The flag and the return
    // function are set only after this test, so a refused entry leaves no return pending.
    if (!bF2 || !FrameUF2 || U221.IsEmpty()) return false;
    zapisPrijemky = true;
    navratPrijemky_ = navrat;
    if (U221.state() == MemTable::State::Browse) U221.Edit();
    fp::HlavaZPrijemky(U221, h);
    U221.Post();
    FrameUF2->ObnovEditHlavicky();
    if (QLineEdit* e = FrameUF2->EditPole(QStringLiteral("NAZEV"))) e->setFocus();
    const QString mena = h.mena.trimmed().toUpper();
    // btnKurzClick takes the currency and the date from U221, not from h, so the head has to be
    // posted before it.
    if (!mena.isEmpty() && mena != QLatin1String("CZK")) btnKurzClick();
    if (!h.polCelk.isZero()) {
        if (U222.state() == MemTable::State::Browse) {
            if (U222.IsEmpty()) U222.Append();
            else U222.Edit();
        }
        try {
            if (!h.cisPol1.isEmpty()) fp::PolozkaDoRadku(DataModule1->pFIBDBData, h.cisPol1, U222);
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
        // Set after the item, so the receipt's amount stands whatever the item put in the line. A
        // failed item lookup is only logged and the amount still goes in.
        U222.FieldByName(QStringLiteral("KCBD")).setAsCurrency(h.polCelk);
        // The line's VAT from its base at its rate, as the line's post completes it.
        U222.FieldByName(QStringLiteral("SAZBADPH")).Clear();
        try {
            U222.Post();
        } catch (const std::exception&) {
            // A refused line is given up and the invoice goes on without it.
            if (U222.state() != MemTable::State::Browse) U222.Cancel();
        }
    }
    // The supplier from the address book with its terms, as leaving its edit gives them.
    if (QLineEdit* e = FrameUF2->EditPole(QStringLiteral("NAZEV"))) FrameUF2->DBEditA01Exit(e);
    if (U221.state() == MemTable::State::Browse) U221.Edit();
    // Comes after the supplier's terms, so a due date from the receipt wins over the one they
    // give.
    if (h.datSplat.isValid()) U221.FieldByName(QStringLiteral("DATSPLAT")).setAsDate(h.datSplat);
    U221.Post();
    if (h.datSplat2.isValid() && h.skonProc > Currency())
        fp::PridejSlevuZaUhradu(H047, h.datSplat2, U221.CastkaPole(QStringLiteral("FAKTCELK")), h.skonProc, h.mena);
    if (!h.faktCelk.isZero()) {
        U221.Edit();
        fp::CelkemZPrijemky(U221, h.faktCelk);
        U221.Post();
        fp::SpoctiSoucty(U221);
    }
    UkazSouctySplatek();
    FrameUF2->ObnovEditHlavicky();
    FrameUF2->UkazHlavicku();
    return true;
}

void TFormU12::navratDoPrijemky()
{
    if (!zapisPrijemky) return;
    // The flag and the member are cleared before the call: a repeated call does nothing, and a
    // receipt entry started from inside the return function is not wiped afterwards.
    zapisPrijemky = false;
    const stock::pohyb::NavratPrijemky navrat = std::move(navratPrijemky_);
    navratPrijemky_ = {};
    if (navrat) navrat(fakturaPrijemky_);
}

void RegistrujFakturuPrijemky()
{
    stock::pohyb::ZapisFakturyPrijemky() = [](const stock::pohyb::HlavaPrijemkyFP& h, const stock::pohyb::NavratPrijemky& navrat,
                                              TDotazyUkonu& dotazy) {
        auto* kniha = OtevriKnihu<TFormU12>(QStringLiteral("Faktury přijaté"));
        return kniha && kniha->ZapisPrijemku(h, navrat, dotazy);
    };
}
