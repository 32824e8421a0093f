// The orders' action menu as it opens for the current order, its marking
// views (the newly received orders, the open orders by their term) and the
// state note of an order chosen from the firm's texts. The data work is
// the service's (pohledyobjednavek.h); the writes run through ProvedUkon.
#include <QAction>
#include <QButtonGroup>
#include <QCursor>
#include <QInputDialog>
#include <QMenu>
#include <QTableView>
#include "books/dotazyoknem.h"
#include "books/seznamknihy.h"
#include "platform/ui.h"
#include "shared/context/cteni.h"
#include "shared/context/globaly.h"
#include "shared/context/seznamoken.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "stock/objednavky/forms31.h"
#include "stock/objednavky/pohledyobjednavek.h"

namespace objp = stock::objednavky;

namespace {

QString txtP(const char* t) { return QString::fromUtf8(t); }

// The marking takes its keys as text, so each number becomes plain decimal digits without padding
// or grouping: 1250 gives "1250".
QStringList textyCisel(const QList<int64_t>& cisla)
{
    QStringList r;
    for (const int64_t c : cisla) r << QString::number(c);
    return r;
}

} // namespace

// MenuF8 and the mnuF8A21 to mnuF8A24 actions must exist before this runs; only mnuF8A3 and
// PopupMenuZD are created here.
void TFormS31::postavPohledy()
{
    connect(mnuF8A21, &QAction::triggered, this, [this] { mnuF8A21Click(); });
    // The three term actions share one method and differ only in the number, which is later cast
    // to DruhTerminu. The numbers 0, 1 and 2 therefore have to keep matching that enumeration.
    connect(mnuF8A22, &QAction::triggered, this, [this] { VyberPodleTerminu(0); });
    connect(mnuF8A23, &QAction::triggered, this, [this] { VyberPodleTerminu(1); });
    connect(mnuF8A24, &QAction::triggered, this, [this] { VyberPodleTerminu(2); });
    mnuF8A3 = MenuF8->addAction(txtP("Zadat poznámku"));
    mnuF8A3->setObjectName(QStringLiteral("mnuF8A3"));
    connect(mnuF8A3, &QAction::triggered, this, [this] { mnuF8A3Click(); });
    // The menu stays empty until mnuF8A3Click fills it with the firm's texts; the form owns it.
    PopupMenuZD = new QMenu(this);
    PopupMenuZD->setObjectName(QStringLiteral("PopupMenuZD"));
    // The texts and enabled states depend on the current order, so they are worked out at each
    // opening, not once at start.
    connect(MenuF8, &QMenu::aboutToShow, this, [this] { MenuF8Popup(); });
}

void TFormS31::MenuF8Popup()
{
    const int64_t cislo = aktualniObjednavka();
    mnuF8A2->setEnabled(pFIBDataSet1->Active() && cislo != objp::kVolneRezervace);
    mnuF8A16->setText(txtP("Zadat datum ") + textPotvrzeni);
    // Read only when something is marked or the order is still new.
    mnuF8A17->setVisible(!f5key.isEmpty() || poleRadku("TISKOBJ").toInt() > 1);
    // A state note needs a positive order number and no entry in progress. mnuF8A3Click tests the
    // same again, so change both together.
    mnuF8A3->setEnabled(cislo > 0 && cislo != objp::kVolneRezervace && !porizuje());
}

// Puts both filter groups back to their first choice, so that an older filter does not hide the
// orders just marked. Both groups need a button with the id 0.
void TFormS31::obnovFiltryPohledu()
{
    RadioGroupUzel->button(0)->setChecked(true);
    RadioGroupS31A->button(0)->setChecked(true);
    // Checking a button from code does not emit its clicked signal, so the handler is called
    // directly.
    RadioGroupS31AClick();
}

// Drops the old marks, reads the new orders, marks them and only then switches the view with
// RadioGroup1Click(1). When the read fails or finds nothing, the method ends with no marks and the
// view left at RadioGroup1Click(0).
void TFormS31::mnuF8A21Click()
{
    if (porizuje()) return;
    RadioGroup1Click(0);
    OznacKlice({});
    QList<int64_t> cisla;
    try {
        cisla = VCteniFirmy([](db::Transaction& tr) { return objp::NovePrijateObjednavky(tr); });
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    TDotazyOknem dotazy;
    if (cisla.isEmpty()) {
        dotazy.Oznameni(txtP("Nebyly nalezeny žádné nově přijaté objednávky !"));
        return;
    }
    OznacKlice(textyCisel(cisla));
    obnovFiltryPohledu();
    RadioGroup1Click(1);
    dotazy.Oznameni(txtP("Byly nalezeny a označeny nově přijaté objednávky (") + QString::number(cisla.size()) + txtP(") !"));
    // The right is checked only after a yes. A no keeps the orders marked and writes nothing.
    if (!dotazy.Otazka(txtP("Vynulovat příznak nově přijatých objednávek ?"), false) || !pravoOpravy()) return;
    if (ProvedUkon(objp::UkonVynulovaniNovych())) obnovSeznam();
}

// Works like mnuF8A21Click, but asks for a term first. `druh` is cast without a range check, so
// callers must pass a value of DruhTerminu.
void TFormS31::VyberPodleTerminu(int druh)
{
    if (porizuje()) return;
    QInputDialog d(this);
    d.setWindowTitle(txtP("Výběr objednávek podle termínu"));
    d.setLabelText(txtP("Zadej termín dodání"));
    d.setInputMode(QInputDialog::TextInput);
    d.setTextValue(TH002.DatumZapis.toString(QStringLiteral("dd.MM.yyyy")));
    // Nothing has been changed up to here, so a cancelled dialog leaves the previous marks and
    // view as they were.
    if (SpustDialog(d) != QDialog::Accepted) return;
    const QDate termin = objp::DatumTerminu(d.textValue(), TH002.DatumZapis);
    TDotazyOknem dotazy;
    // Asked before the read, so that no transaction waits for the user's answer. Either answer
    // goes on with the selection.
    const bool sPoznamkou = dotazy.Otazka(txtP("Pouze firmy s poznámkou ?"), false);
    RadioGroup1Click(0);
    OznacKlice({});
    // One read brings two lists: `cisla` marks orders in this book, `firmy` marks their customers
    // in the address book.
    objp::VyberTerminu v;
    try {
        v = VCteniFirmy([&](db::Transaction& tr) {
            return objp::ObjednavkyPodleTerminu(tr, termin, static_cast<objp::DruhTerminu>(druh), sPoznamkou);
        });
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    if (v.cisla.isEmpty()) {
        dotazy.Oznameni(txtP("Podle zadání nebyly nalezeny žádné objednávky !"));
        return;
    }
    OznacKlice(textyCisel(v.cisla));
    obnovFiltryPohledu();
    RadioGroup1Click(1);
    // The address book, when open, marks the customers of these orders.
    if (const int i = PoziceOkna(QStringLiteral("FormH32")); i > 0)
        if (auto* adresar = qobject_cast<TFormH90*>(SeznamOken[i].Okno.data())) adresar->OznacKlice(v.firmy);
    dotazy.Oznameni(txtP("Byly nalezeny a označeny nevyřízené objednávky (") + QString::number(v.cisla.size()) + txtP(") !"));
}

// Reads the texts anew at each click and offers them in a pop-up; the note itself is written by
// mnuZDClick once a text is chosen.
void TFormS31::mnuF8A3Click()
{
    const int64_t cislo = aktualniObjednavka();
    if (cislo <= 0 || cislo == objp::kVolneRezervace || porizuje()) return;
    QStringList texty;
    try {
        texty = VCteniFirmy([](db::Transaction& tr) { return objp::TextyStavuObjednavky(tr); });
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    // Clearing also deletes the actions the menu owns, together with their connections, so
    // repeated clicks do not pile up old texts.
    PopupMenuZD->clear();
    for (int i = 0; i < texty.size(); ++i) {
        QAction* a = PopupMenuZD->addAction(texty[i]);
        a->setObjectName(QStringLiteral("mnuZ1_") + QString::number(i));
        // The text is captured by value, because the action is triggered after this loop and its
        // list are gone.
        const QString text = texty[i];
        connect(a, &QAction::triggered, this, [this, text] { mnuZDClick(text); });
    }
    if (texty.isEmpty()) return;
    // popup() returns at once, without waiting for a choice.
    PopupMenuZD->popup(QCursor::pos() + QPoint(20, 20));
}

void TFormS31::mnuZDClick(const QString& text)
{
    // The order is looked up again at the time of the choice, not carried over from the opening of
    // the menu.
    const int64_t cislo = aktualniObjednavka();
    if (cislo <= 0 || !pravoOpravy()) return;
    QString poznamka = text;
    // "*" lets the user type the note.
    if (text.trimmed() == QLatin1String("*")) {
        QInputDialog d(this);
        d.setWindowTitle(txtP("Poznámka - stav objednávky"));
        d.setLabelText(txtP("Zadej text:"));
        d.setInputMode(QInputDialog::TextInput);
        if (SpustDialog(d) != QDialog::Accepted) return;
        // A typed note is trimmed, while a text from the list is passed on as it stands. Accepting
        // an empty field passes on an empty note.
        poznamka = d.textValue().trimmed();
    }
    if (ProvedUkon(objp::UkonStavuObjednavky(cislo, poznamka, TH002.CU))) obnovSeznam();
}
