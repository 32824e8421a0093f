// The book's commands on a document: a new one or a copy (F2), the correction
// (F9) behind its guards, and the cancellation ("STORNO").
#include <QApplication>
#include <QPointer>
#include <QTabWidget>
#include "books/seznamknihy.h"
#include "platform/format.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formhdy.h"
#include "shared/journal/denik.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02.h"
#include "stock/knihadokladu/forms13.h"
#include "stock/knihadokladu/sluzbaknihy.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/otevreni.h"
#include "stock/pohyb/stavpohybu.h"
#include "stock/sluzby/storno.h"

namespace kd = stock::knihadokladu;

namespace {

// Joins the parts of a message with a carriage return, so radky({"a", "b"}) gives "a", CR, "b".
// There is no separator after the last part.
QString radky(std::initializer_list<QString> r)
{
    return QStringList(r).join(QLatin1Char('\r'));
}

} // namespace

// ============================================================================ F2

void TFormS13::btnNovaClick(QObject* sender)
{
    // The modifiers are read once, at the moment of the command, and kept in members. The Shift
    // branch below works from f2shift, not from the keyboard as it stands after a message box.
    const auto mod = QApplication::keyboardModifiers();
    f2shift = mod & Qt::ShiftModifier;
    f2ctrl = mod & Qt::ControlModifier;
    // The right is tested before the page is looked at, so a new route needs F2 on Tabulka just as
    // a new document does.
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F2"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro zápis !"));
        return;
    }
    // A new route is the base's entry on its page.
    if (PageControl1->currentIndex() == StrRozvozy) {
        // This branch comes before the archive test, so on the routes page the base gets the
        // command whatever archiv says.
        TFormH90::btnNovaClick(sender);
        return;
    }
    if (archiv) {
        ui::ShowMessage(QStringLiteral("V archivu nelze zapisovat další doklady !"));
        return;
    }
    if (!f2shift) {
        // The message does not end the command: OtevriPohybZasob is called after it as well.
        if (OtevreneOkno<TFormS21>()) ui::ShowMessage(QStringLiteral("Pohyb zásob je již spuštěn !"));
        stock::pohyb::OtevriPohybZasob();
        return;
    }
    // Shift+F2: a new document copied from the current one, its quantities
    // with the same or the opposite sign.
    const int64_t doklad = aktualniDoklad();
    // Zero or less means that the list has no current document, and there is nothing to copy.
    if (doklad <= 0) return;
    const int druh = ui::Question(QStringLiteral("Obrátit znaménko množství ?")) ? stock::pohyb::RezimKopieMinus
                                                                                   : stock::pohyb::RezimKopiePlus;
    stock::pohyb::OtevriDoklad(druh, doklad);
}

// ============================================================================ F9

bool TFormS13::KontrolaOpravy(int64_t doklad, bool& blokujVL)
{
    // Set before any return, so a refused check leaves it false. It becomes true only for a PR
    // document with danDokl "4" that passed the guards before it, and btnOpravitClick hands it on
    // to ZamkniProOpravu.
    blokujVL = false;
    db::Database& data = DataModule1->pFIBDBData;
    std::optional<kd::HlavaDokladu> h;
    try {
        // The header is read once and the guards below judge this copy. A failed read is
        // journalled and refuses the correction; a document that is not found refuses it without a
        // word.
        h = kd::NactiHlavu(data, doklad);
    } catch (const std::exception& e) {
        ZaznamenejChybu(Tabulka, QString::number(doklad), QStringLiteral("TFormS13.btnOpravitClick"), QString(),
                        QString::fromUtf8(e.what()));
        return false;
    }
    if (!h) return false;
    // Periods are compared as numbers and only an earlier one is closed: with TS001.Obdobi 202403
    // a document of 202402 is refused, one of 202403 goes on.
    if (h->obdobiCislo() < TS001.Obdobi) {
        ui::ShowMessage(QStringLiteral("Doklad je z uzavřeného období - nelze provést opravu !"));
        return false;
    }
    try {
        // The kind is tested first, so the database is asked about EET only for danDokl "2".
        if (h->danDokl == QLatin1String("2") && kd::BylVEET(data, doklad)) {
            ui::ShowMessage(QStringLiteral("Doklad byl zapsán do EET, opravu nelze provést !"));
            return false;
        }
        // The correction window busy with other work says which.
        if (OtevreneOkno<TFormS24>()) {
            // The call is made for the window's own answer. The result is still false, so
            // btnOpravitClick neither locks the document nor opens it a second time.
            stock::pohyb::OtevriDoklad(stock::pohyb::RezimOprava, doklad);
            return false;
        }
        if (TS001.OpravyDok == 1) {
            // Every workstation judges the age of a document by the server's day.
            const QDate dnes = kd::DnesServeru(data);
            // Only a valid date before the server's day is held back. A document dated today or
            // later, or one without a valid date, passes this guard.
            if (h->datum.isValid() && h->datum < dnes) {
                // An empty HesloF9 ends the condition before KontrolaHeslaOpravy is called, so
                // without a password set older documents are refused outright. Otherwise only the
                // result 21 lets the correction go on.
                const bool heslem = !TH002.HesloF9.str().trimmed().isEmpty()
                                    && KontrolaHeslaOpravy(TH002.HesloF9.str().trimmed()) == 21;
                if (!heslem) {
                    ui::ShowMessage(radky({QStringLiteral("Nemáte oprávnění pro opravy starších dokladů !"),
                                           QStringLiteral("Datum dokladu: ") + format::dateToStr(h->datum)
                                               + QStringLiteral(", aktuální datum: ") + format::dateToStr(dnes)}));
                    return false;
                }
            }
        }
        // Another node's document is not refused, only confirmed; answering no ends the command.
        if (h->uzel != TH002.Uzel
            && !ui::Question(radky({QStringLiteral("Doklad vznikl na jiném uzlu !"), QStringLiteral("Opravdu chcete doklad opravit ?")})))
            return false;
        // A transfer receipt numbered right after its issue was written by the issue.
        bool ok = false;
        // The conversion result is kept in ok, because DODLIST is text and need not be a number.
        // Example: receipt 5001 with delivery note "5000" converts, and 5001 == 5000 + 1 marks it
        // as written by issue 5000.
        const int64_t dodList = h->dodList.toLongLong(&ok);
        if (h->typDP == QLatin1String("PP") && ok && doklad == dodList + 1) {
            // With a Kod other than zero the user is sent to the issue document. With Kod zero the
            // receipt itself can still be corrected after a confirmation.
            if (TH002.Kod != 0) {
                ui::ShowMessage(radky({QStringLiteral("POZOR ! Převodka-příjem vznikla z převodky-výdej !"),
                                       QStringLiteral("Opravit musíte doklad ") + h->dodList + QStringLiteral(" - převodka-výdej !")}));
                return false;
            }
            if (!ui::Question(radky({QStringLiteral("POZOR ! Převodka-příjem vznikla z převodky-výdej !"),
                                     QStringLiteral("Opravit by se měl doklad převodka-výdej !"),
                                     QStringLiteral("Opravdu chcete doklad opravit ?")})))
                return false;
        }
        // The remaining guards concern PR documents only; the other types are accepted here.
        if (h->typDP != QLatin1String("PR")) return true;
        if (h->danDokl == QLatin1String("0") && h->bf == QLatin1String("0")) {
            ui::ShowMessage(QStringLiteral("Dodací list je již vyfakturován - nelze provést opravu !"));
            return false;
        }
        if (h->danDokl == QLatin1String("1")) {
            // A PR document whose invoice is not found skips the three invoice guards and is
            // accepted.
            if (const std::optional<kd::FakturaProdeje> f = kd::NactiFakturu(data, h->faktura)) {
                if (!f->kcZapl.isZero()
                    && !ui::Question(QStringLiteral("Faktura je již uhrazena ! Opravdu chcete fakturu opravit ?")))
                    return false;
                // This applies only when TS001.FaktDLDP is filled in. The invoice blocks the
                // correction if the document carries that DP and the invoice's origin is "F".
                if (!TS001.FaktDLDP.trimmed().isEmpty() && h->dp == TS001.FaktDLDP.trimmed() && f->puvod == QLatin1String("F")) {
                    ui::ShowMessage(QStringLiteral("Dodací list je již vyfakturován - nelze provést opravu !"));
                    return false;
                }
                // A reminder only: the correction goes on after it.
                if (!TH002.JU && f->zauct == QLatin1String("A"))
                    ui::ShowMessage(radky({QStringLiteral("Faktura již byla zaúčtována !"),
                                           QStringLiteral("Nezapomeňte si opravit zaúčtování faktury !")}));
            }
        } else if (h->danDokl == QLatin1String("2")) {
            // The closed statement is asked about first. The advice to print the statement again
            // then follows for every danDokl "2" that gets this far, whether its statement is
            // closed or open.
            if (kd::VypisUzavren(data, h->vypis)
                && !ui::Question(radky({QStringLiteral("Výpis s tržbou z této prodejky je již uzavřen !"),
                                        QStringLiteral(" Opravdu chcete prodejku opravit ?")})))
                return false;
            ui::ShowMessage(radky({QStringLiteral("Pokud se na dokladě změní částky (bez DPH, DPH, celkem),"),
                                   QStringLiteral("vytiskněte si znovu výpis č. ") + QString::number(h->vypis)
                                       + QStringLiteral(" a opravte si jeho zaúčtování !")}));
        } else if (h->danDokl == QLatin1String("4")) {
            if (h->rozvoz > 0 && TH002.Kod > 0) {
                ui::ShowMessage(radky({QStringLiteral("Právě probíhá výdej nebo oprava dokladu,"),
                                       QStringLiteral("výdejní list není možné opravit !")}));
                return false;
            }
            // Reached only when the document is on no route or Kod is not above zero.
            blokujVL = true;
        }
    } catch (const std::exception& e) {
        // A check that cannot read ends the command without a message of its own.
        ZaznamenejChybu(Tabulka, QString::number(doklad), QStringLiteral("TFormS13.btnOpravitClick"), QString(),
                        QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

void TFormS13::btnOpravitClick(QObject* sender)
{
    // Rights, archive, page and current document are settled before KontrolaOpravy runs, so its
    // questions are not asked for a command that could not go on.
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F9"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro opravy !"));
        return;
    }
    if (archiv) {
        ui::ShowMessage(QStringLiteral("V archivu nelze opravovat doklady !"));
        return;
    }
    // The purchase page corrects its own grid.
    if (NakupyOpravit()) return;
    const int64_t doklad = aktualniDoklad();
    if (doklad <= 0 || !DataModule1) return;
    bool blokujVL = false;
    if (!KontrolaOpravy(doklad, blokujVL)) return;

    // The document is taken for this workstation first: a second one is
    // refused here, whatever the kind of the document.
    const int cu = TH002.CU;
    // The node and CU are copied, so that the lock is released under the same pair it was taken
    // with, even if TH002 changes while the window is open.
    const int uzel = TH002.Uzel;
    // Three outcomes are told apart: a refusal ends the command, a failure is shown and the
    // command goes on, and anything else goes on silently.
    const TVysledekUkonu v = kd::ZamkniProOpravu(DataModule1->pFIBDBData, doklad, blokujVL, cu, uzel);
    if (v.stav == TVysledekUkonu::Stav::Odmitnuto) {
        ui::ShowMessage(v.zprava);
        return;
    }
    // A block that failed was reported; the correction opens all the same.
    if (v.stav == TVysledekUkonu::Stav::Selhalo) ui::ShowMessage(v.zprava);

    opravovanyDoklad = doklad;
    TFormS21* okno = stock::pohyb::OtevriDoklad(stock::pohyb::RezimOprava, doklad);
    if (!okno) {
        // Without a window there is no destroyed signal to wait for, so the lock is given back at
        // once.
        kd::UvolniZamek(DataModule1->pFIBDBData, doklad, cu, uzel);
        return;
    }
    // The lock goes with the correction window.
    QPointer<QObject> data = DataModule1;
    // The values are captured by copy, because this method has returned long before the window is
    // destroyed. The QPointer turns null when the data module goes first, and the release is then
    // skipped.
    connect(okno, &QObject::destroyed, DataModule1, [data, doklad, cu, uzel] {
        if (data) kd::UvolniZamek(DataModule1->pFIBDBData, doklad, cu, uzel);
    });
}

// ============================================================================ STORNO

void TFormS13::TestZrusit(bool& zrusit)
{
    // The base never deletes a document: it is cancelled here or not at all.
    zrusit = false;
    if (archiv) {
        ui::ShowMessage(QStringLiteral("V archivu nelze stornovat doklady !"));
        return;
    }
    // The archive and a missing document are ruled out before the database is touched.
    const int64_t doklad = aktualniDoklad();
    if (doklad <= 0 || !DataModule1) return;
    db::Database& data = DataModule1->pFIBDBData;
    std::optional<kd::HlavaDokladu> h;
    try {
        // The guards share one try block, so a failed read anywhere among them is journalled and
        // ends the command with nothing cancelled.
        h = kd::NactiHlavu(data, doklad);
        if (!h) return;
        if (h->obdobiCislo() < TS001.Obdobi) {
            ui::ShowMessage(QStringLiteral("V uzavřeném období nelze stornovat doklady !"));
            return;
        }
        // Stops a second cancellation of the same document, which the header shows by BS "A".
        if (h->bs == QLatin1String("A")) {
            ui::ShowMessage(QStringLiteral("Doklad je již stornován !"));
            return;
        }
        if (h->typDP == QLatin1String("PR") && h->danDokl == QLatin1String("2")) {
            if (kd::BylVEET(data, doklad)) {
                ui::ShowMessage(QStringLiteral("Doklad byl zapsán do EET, storno nelze provést !"));
                return;
            }
            // Unlike the EET guard above, a closed cash statement does not stop the cancellation;
            // the user is told what will have to be done afterwards and is still asked below.
            if (kd::VypisUzavren(data, h->vypis))
                ui::ShowMessage(radky({QStringLiteral("Prodejka ") + QString::number(h->faktura)
                                           + QStringLiteral(" patří do již uzavřeného pokladního výpisu číslo ")
                                           + QString::number(h->vypis) + QStringLiteral(" !"),
                                       QStringLiteral("Po provedení storna bude nutné opravený výpis znovu vytisknout a zaúčtovat !")}));
        }
    } catch (const std::exception& e) {
        ZaznamenejChybu(Tabulka, QString::number(doklad), QStringLiteral("TFormS13.TestZrusit"), QString(),
                        QString::fromUtf8(e.what()));
        return;
    }
    if (!ui::Question(QStringLiteral("Opravdu chcete doklad ") + QString::number(doklad) + QStringLiteral(" stornovat ?")))
        return;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool dalsiRok = TSluzbaKnihy::DalsiRokOtevren(TU001.Rok);
    // The outcome arrives as a state. A refusal is shown in the service's own words, a failure
    // with a fixed sentence, and the rest counts as done.
    const TVysledekUkonu v = stock::StornoDokladu(data, QString::number(doklad), dalsiRok);
    QApplication::restoreOverrideCursor();
    if (v.stav == TVysledekUkonu::Stav::Odmitnuto) {
        ui::ShowMessage(v.zprava);
    } else if (v.stav == TVysledekUkonu::Stav::Selhalo) {
        ui::ShowMessage(QStringLiteral("Storno dokladu se nepovedlo !"));
    } else {
        ui::ShowMessage(QStringLiteral("STORNO bylo provedeno !"));
    }
    // The list shows the cancelled document as it is now.
    OpenDS1();
    // Reopening the data set loses the position, so the document is looked up again by its number.
    // This and the marked total are refreshed after a refusal or a failure too.
    pFIBDataSet1->Locate(QStringLiteral("DOKLAD"), {QString::number(doklad)});
    UkazSoucetOznacenych();
}
