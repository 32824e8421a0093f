// The action menu's commands that hand the book's documents on: the issue
// lists marked, the current document's items marked in the item book, and a
// document sent to the partner firm named in it. The data work is the
// services' (akce.h, stock/sluzby/vystuppf.h); nothing here writes the database.
#include "books/dotazyoknem.h"
#include "books/znacky.h"
#include "platform/ui.h"
#include "shared/context/cteni.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/denik.h"
#include "shared/journal/log.h"
#include "shared/records/ts001.h"
#include "shared/startup/formh02.h"
#include "stock/knihadokladu/akce.h"
#include "stock/knihadokladu/forms13.h"
#include "stock/polozky/forms11.h"
#include "stock/sluzby/vystuppf.h"

using namespace stock::knihadokladu;

// The marks are replaced as a whole: the old ones go first, the found keys are sorted and put in
// `f5key`, and then the view and the total are renewed from them.
void TFormS13::mnuCF8_VL1Click()
{
    if (!DataModule1) return;
    RadioGroup1Click(0);
    // Cleared before the search, so that a search that fails or finds nothing does not leave the
    // marks of an earlier choice behind.
    f5key.clear();
    QStringList klice;
    try {
        klice = VCteniFirmy([&](db::Transaction& tr) { return VydejniListy(tr, TS001.Datum0101); });
    } catch (const std::exception& e) {
        HlasChybu(Tabulka, {}, QStringLiteral("TFormS13.mnuCF8_VL1Click"),
                  QStringLiteral("Nebyly nalezeny žádné výdejní listy !"), QString::fromUtf8(e.what()));
        return;
    }
    if (klice.isEmpty()) {
        // The total is shown anew for the empty set as well; otherwise the sum of the earlier
        // marks would stay on the form.
        UkazSoucetOznacenych();
        ui::ShowMessage(QStringLiteral("Nebyly nalezeny žádné výdejní listy !"));
        return;
    }
    SeradZnacky(klice);
    // The two calls below take no keys, so the sorted list has to be in `f5key` before them.
    f5key = klice;
    RadioGroup1Click(1);
    UkazSoucetOznacenych();
}

void TFormS13::mnu_CF8_OznPolClick()
{
    // A key that is empty or not a number converts to 0, so this one test covers both an empty
    // book and an unusable key.
    const qint64 doklad = klic1v().toLongLong();
    if (doklad <= 0 || !DataModule1) return;
    QStringList cisla;
    try {
        // The item numbers are read before the item book is touched; a failed read leaves its view
        // and marks as they were.
        cisla = VCteniFirmy([&](db::Transaction& tr) { return PolozkyDokladu(tr, doklad); });
    } catch (const std::exception& e) {
        HlasChybu(Tabulka, QString::number(doklad), QStringLiteral("TFormS13.mnu_CF8_OznPolClick"),
                  QStringLiteral("Položky dokladu se nepodařilo načíst !"), QString::fromUtf8(e.what()));
        return;
    }
    // An open item book shows all its items before it marks the document's.
    if (TFormS11* polozky = OtevreneOkno<TFormS11>()) polozky->RadioGroup1Click(0);
    OznacPolozkyKaret(cisla);
}

// Sends the document and, for a sale, its invoice, then judges the outcome by the number of
// documents sent and the texts of the errors collected.
void TFormS13::mnu_CF8_10Click()
{
    const qint64 doklad = klic1v().toLongLong();
    if (doklad <= 0 || !DataModule1) return;
    const QString slozkaProgramu = FormH02 ? FormH02->programDir : QString();
    TDotazyOknem dotazy;
    // The count and the errors live outside the reading function, which fills them by reference,
    // so they are still there when the outcome is judged.
    int pocet = 0;
    QStringList chyby;
    try {
        VCteniFirmy([&](db::Transaction& tr) {
            const stock::DokladPartnera d = stock::NactiDokladPartnera(tr, doklad);
            // A document that is not found leaves the count at 0 and no error text, and so ends in
            // the general failure message below.
            if (!d.nalezen) return;
            const stock::VystupPartnera sd = stock::VystupPF(tr, d.nazevDO, QStringLiteral("SD"), doklad, dotazy, slozkaProgramu);
            pocet += sd.pocetDok;
            if (!sd.chyba.isEmpty()) chyby << sd.chyba;
            // a sale's invoice goes with it
            if (d.faktura > 0 && d.typDp == QLatin1String("PR")) {
                const stock::VystupPartnera fv = stock::VystupPF(tr, d.nazevDO, QStringLiteral("FV"), d.faktura, dotazy, slozkaProgramu);
                pocet += fv.pocetDok;
                if (!fv.chyba.isEmpty()) chyby << fv.chyba;
            }
        });
    } catch (const std::exception& e) {
        HlasChybu(Tabulka, QString::number(doklad), QStringLiteral("TFormS13.mnu_CF8_10Click"),
                  QStringLiteral("Během odeslání dokladu došlo k chybě !"), QString::fromUtf8(e.what()));
        return;
    }
    // Errors go to the log whatever the outcome, before any message is shown.
    for (const QString& c : chyby) ZapisLog(QStringLiteral("TFormS13.mnu_CF8_10Click: ") + c);
    // At least one document sent counts as success. With the document sent and its invoice
    // refused, the count is 1: the refusal is shown first and the confirmation after it.
    if (pocet < 1) {
        ui::ShowMessage(QStringLiteral("Během odeslání dokladu došlo k chybě !")
                        + (chyby.isEmpty() ? QString() : QStringLiteral("\r") + chyby.join(QLatin1Char('\r'))));
        return;
    }
    if (!chyby.isEmpty()) ui::ShowMessage(chyby.join(QLatin1Char('\r')));
    ui::ShowMessage(QStringLiteral("Doklad ") + QString::number(doklad) + QStringLiteral(" byl odeslán !"));
}
