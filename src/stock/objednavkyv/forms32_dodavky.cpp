/*
 * Hooks commands about deliveries, confirmations, states and notes onto the order list form,
 * through two buttons and entries added to the menus it is given. Most handlers take the order
 * number from the list cursor, stop when it is 0, run a dialog or a write, and read the list again
 * only when that reports success. The number has to be taken before the list is reopened, because
 * it is what brings the cursor back to the same order. The two setup functions add entries and
 * connections on every call, so each belongs once to a form.
 */
#include <QAction>
#include <QInputDialog>
#include <QPlainTextEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include "books/seznamknihy.h"
#include "platform/programtime.h"
#include "platform/ui.h"
#include "shared/dialogs/formsem.h"
#include "shared/startup/formh02.h"
#include "stock/objednavkyv/forms32.h"
#include "stock/objednavkyv/forms32_prikazy.h"
#include "stock/objednavkyv/formdodanov.h"
#include "stock/objednavkyv/formsgb.h"
#include "stock/objednavkyv/formsgc.h"
#include "stock/objednavkyv/stavobjv.h"
#include "books/dotazyoknem.h"
#include "shared/journal/log.h"

namespace objv = stock::objednavkyv;

namespace {

// "Dodávky zásob": the deliveries from five days back to two weeks ahead;
// marking one delivered needs the right to correct orders.
void dodavkyDZ(TFormS32& k)
{
    if (k.bF2 || k.bF9) return;
    TFormSGB d(&k);
    const QDate dnes = programtime::today();
    // With today at 15 March the dialog starts with the range 10 March to 29 March.
    d.vyber.datum1 = dnes.addDays(-5);
    d.vyber.datum2 = dnes.addDays(14);
    // Without a FormH02 the button is enabled; otherwise the F9 right on S043 decides.
    d.btnDodano->setEnabled(!FormH02 || FormH02->PravoTab(QStringLiteral("S043"), QStringLiteral("F9")));
    SpustDialog(d);
    // The list is reopened whatever the dialog returned, as its result is not looked at.
    k.OpenDS1();
}

// The line of the list's lines the confirmations are for.
void potvrzeniDZ(TFormS32& k)
{
    if (k.bF2 || k.bF9 || !k.pFIBDataSet2 || !k.pFIBDataSet2->Active() || k.pFIBDataSet2->current() < 0) {
        TDotazyOknem().Oznameni(QStringLiteral("Není vybrána položka objednávky !"));
        return;
    }
    // Both numbers are read before the dialog; text that is no number turns into 0.
    const int64_t cislo = k.pFIBDataSet2->FieldText(QStringLiteral("EVIDCIS")).trimmed().toLongLong();
    const int radek = k.pFIBDataSet2->FieldText(QStringLiteral("RADEK")).trimmed().toInt();
    if (!PotvrzeniRadkuV(&k, cislo, radek)) return;
    const QString klic = QString::number(cislo);
    // OpenDS1 comes first and Locate second: the order is looked up in the freshly read rows.
    k.OpenDS1();
    k.pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {klic});
}

// The order under the list cursor; 0 while an order is entered or there is none.
int64_t aktualniDZ(TFormS32& k)
{
    // A negative current() means that no row is under the cursor, so callers need only test for a
    // number above 0.
    if (k.bF2 || k.bF9 || !k.pFIBDataSet1->Active() || k.pFIBDataSet1->current() < 0) return 0;
    return k.pFIBDataSet1->FieldText(QStringLiteral("EVIDCIS")).trimmed().toLongLong();
}

// A text asked in an input box; the proposal when cancelled, empty with `prazdnyPriZruseni`.
QString zadejDZ(QWidget* rodic, const QString& titulek, const QString& vyzva, const QString& navrh, bool prazdnyPriZruseni)
{
    QInputDialog d(rodic);
    d.setObjectName(QStringLiteral("UdajDodani"));
    d.setWindowTitle(titulek);
    d.setLabelText(vyzva);
    d.setTextValue(navrh);
    if (SpustDialog(d) == QDialog::Accepted) return d.textValue();
    return prazdnyPriZruseni ? QString() : navrh;
}

// After a write: the list read again at the same order.
void znovuDZ(TFormS32& k, int64_t cislo)
{
    const QString klic = QString::number(cislo);
    // klic1 is set before OpenDS1, so the form already holds the wanted order's key while it
    // reopens the list.
    k.klic1 = klic;
    k.OpenDS1();
    try {
        k.pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {klic});
    } catch (const std::exception& e) {
        // The write has already succeeded here, so a failed lookup is only logged and costs no
        // more than the cursor position.
        ZapisLog(QString::fromUtf8(e.what()));
    }
}

// The right is passed to NastavDatPotvrz instead of ending the command here. The date is asked
// through a callback, which returns the proposed text unchanged when the box is cancelled.
void datPotvrzDZ(TFormS32& k)
{
    const int64_t cislo = aktualniDZ(k);
    if (cislo <= 0) return;
    const bool pravo = !FormH02 || FormH02->PravoTab(QStringLiteral("S043"), QStringLiteral("F9"));
    TDotazyOknem dotazy;
    const auto zadej = [&k](const QString& navrh) {
        return zadejDZ(&k, QStringLiteral("Datum potvrzení objednávky"), QStringLiteral("Zadej datum"), navrh, false);
    };
    if (objv::NastavDatPotvrz(cislo, pravo, zadej, dotazy)) znovuDZ(k, cislo);
}

// `text` is the state as the code list gives it, "*" included. The callback returns an empty
// string both on cancel and on an empty text accepted with OK, so the two look alike to
// NastavStavObjV.
void stavDZ(TFormS32& k, const QString& text)
{
    const int64_t cislo = aktualniDZ(k);
    if (cislo <= 0) return;
    TDotazyOknem dotazy;
    const auto zadej = [&k] {
        return zadejDZ(&k, QStringLiteral("Poznámka - stav objednávky"), QStringLiteral("Zadej text:"), {}, true);
    };
    if (objv::NastavStavObjV(cislo, text, zadej, dotazy)) znovuDZ(k, cislo);
}

// The stored note is read before the editor opens. If reading fails the command ends with a
// message, so the user never edits an empty box in place of an existing note.
void poznamkaDZ(TFormS32& k)
{
    const int64_t cislo = aktualniDZ(k);
    if (cislo <= 0) return;
    TDotazyOknem dotazy;
    QString text;
    try {
        text = objv::InterniPoznamkaV(cislo);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        dotazy.Oznameni(QString::fromUtf8(e.what()));
        return;
    }
    TFormSEM d(&k);
    d.Memo1->setPlainText(text);
    if (SpustDialog(d) != QDialog::Accepted) return;
    if (objv::ZapisInterniPoznamkuV(cislo, d.Memo1->toPlainText(), dotazy)) znovuDZ(k, cislo);
}

} // namespace

// The handlers keep a reference to `k`, and `k` is also the context object of the connections, so
// Qt drops them when the form is destroyed.
void PridejPotvrzeniS32(TFormS32& k, QMenu* menu)
{
    if (!menu) return;
    QAction* potvrz = menu->addAction(QStringLiteral("Potvrzení objednávky"));
    potvrz->setObjectName(QStringLiteral("mnuF8A3"));
    QObject::connect(potvrz, &QAction::triggered, &k, [&k] { datPotvrzDZ(k); });
    QAction* poznamka = menu->addAction(QStringLiteral("Zadat interní poznámku"));
    poznamka->setObjectName(QStringLiteral("mnuF8A14"));
    QObject::connect(poznamka, &QAction::triggered, &k, [&k] { poznamkaDZ(k); });
    // The state texts are read each time the menu opens: the code list may change meanwhile.
    QMenu* stavy = menu->addMenu(QStringLiteral("Zadat poznámku"));
    stavy->setObjectName(QStringLiteral("mnuF8A2"));
    // The submenu is filled when its parent menu is about to show, so its entries are ready before
    // the user can reach it.
    QObject::connect(menu, &QMenu::aboutToShow, &k, [&k, potvrz, poznamka, stavy] {
        const bool lze = aktualniDZ(k) > 0;
        potvrz->setEnabled(lze);
        poznamka->setEnabled(lze);
        stavy->setEnabled(lze);
        // clear() also deletes the actions the submenu owns, and their connections go with them,
        // so the entries do not pile up from one opening to the next.
        stavy->clear();
        QStringList texty;
        try {
            texty = objv::TextyStavuObjV();
        } catch (const std::exception& e) {
            // After a failed read `texty` stays empty: the submenu opens without entries and the
            // rest of the menu still works.
            ZapisLog(QString::fromUtf8(e.what()));
        }
        for (int i = 0; i < texty.size(); ++i) {
            // Only the label of "*" is changed; the handler gets the raw text, so stavDZ still
            // receives "*".
            QAction* a = stavy->addAction(texty[i] == QLatin1String("*") ? QStringLiteral("* (zadat text)") : texty[i]);
            a->setObjectName(QStringLiteral("mnuZ2_") + QString::number(i));
            // The copy is captured by value because `texty` is gone by the time an entry is
            // clicked.
            const QString text = texty[i];
            QObject::connect(a, &QAction::triggered, &k, [&k, text] { stavDZ(k, text); });
        }
    });
}

// The buttons are wired before the menu is tested, so a null menu leaves out only the menu entry.
void PridejDodavkyS32(TFormS32& k, QMenu* menu)
{
    // "Dodáno-oprav": the delivered quantities of the current order.
    if (k.btnMnozDod) {
        k.btnMnozDod->setEnabled(true);
        QObject::connect(k.btnMnozDod, &QPushButton::clicked, &k, [&k] {
            const int64_t cislo = aktualniDZ(k);
            if (cislo > 0 && OpravDodanoV(&k, cislo)) znovuDZ(k, cislo);
        });
    }
    if (k.btnDodavky) {
        k.btnDodavky->setEnabled(true);
        QObject::connect(k.btnDodavky, &QPushButton::clicked, &k, [&k] { dodavkyDZ(k); });
    }
    if (!menu) return;
    QAction* a = menu->addAction(QStringLiteral("Potvrzení položky objednávky"));
    a->setObjectName(QStringLiteral("mnuTab2_21"));
    QObject::connect(a, &QAction::triggered, &k, [&k] { potvrzeniDZ(k); });
    // Only a running entry disables the action; a missing line is reported by potvrzeniDZ when it
    // is clicked.
    QObject::connect(menu, &QMenu::aboutToShow, &k, [&k, a] { a->setEnabled(!k.bF2 && !k.bF9); });
}
