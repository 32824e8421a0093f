// "Přepočet cen": the recalculation dialog's choice applied to every line of
// the document being entered.
#include <QMainWindow>
#include <QStatusBar>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/hlavniokno.h"
#include "shared/records/ts001.h"
#include "documents/obchod/forms03.h"
#include "documents/obchod/framesf0.h"
#include "documents/obchod/prepocetcen.h"
#include "documents/ts003.h"

// The dialog's answer is first applied to the document context, then turned into settings for the
// lines, and finally the currency and rate go to the head. The totals handler is held back until
// all of that is done.
void TFrameSF0::btnB4Click()
{
    if (!DSA2 || !DSA2->isActive() || !S003) return;
    if (DSA2->IsEmpty()) {
        ui::ShowMessage(QStringLiteral("Musí být zadána aspoň jedna položka !"));
        return;
    }
    TFormS03 dialog(this);
    // The dialog gets a copy of the context, so what it does to P003 does not reach the document
    // by itself.
    dialog.P003 = *S003;
    // The rate is saved before the dialog runs and passed on separately from S003, which
    // UpravDokladPodleVolby can change.
    const Currency kurzDokladu = S003->Kurz;
    const int odpoved = SpustDialog(dialog);
    stock::NastaveniPrepoctu n;
    n.vysledek = stock::UpravDokladPodleVolby(odpoved, *S003, dialog.EditKurz->text(), kurzDokladu);
    if (n.vysledek == stock::prepocet::ZrusOsvob)
        if (HlavniOkno* h = hlavniOkno())
            if (auto* mw = qobject_cast<QMainWindow*>(h->okno())) mw->statusBar()->showMessage(QStringLiteral("Plnění s DPH"));
    // Choices that do not touch the lines end here; what they changed in the document context
    // stays.
    if (!stock::MeniRadky(n.vysledek)) return;
    namespace pr = stock::prepocet;
    // Each choice reads its value from its own edit box. One without a box leaves the pointer null
    // and is evaluated from an empty text.
    QLineEdit* edit = nullptr;
    switch (n.vysledek) {
    case pr::Koeficient: edit = dialog.EditKoef; break;
    case pr::Procenta: edit = dialog.EditProc; break;
    case pr::Castka: edit = dialog.EditCastka; break;
    case pr::Kurz:
    case pr::CiziMena: edit = dialog.EditKurz; break;
    case pr::Sleva:
    case pr::CelkovaSleva:
    case pr::PrirazkaPrumer:
    case pr::PrirazkaPosledni: edit = dialog.EditSleva; break;
    default: break;
    }
    n.v = stock::HodnotaVolby(n.vysledek, edit ? edit->text() : QString());
    const QString typ = S003->Typ.str();
    n.sloupecCeny = stock::SloupecCeny(tabA2, TS001.ObjPPCena, typ);
    n.nakupni = typ == QLatin1String("NA") || typ == QLatin1String("VY") || typ == QLatin1String("PS");
    n.cenySDPH = SeznamTypuCenSDPH(TS001).contains(S003->TypCeny.str()) && !S003->TypCeny.str().isEmpty();
    n.faktura = tabA2 == QLatin1String("H022") || tabA2 == QLatin1String("H024");
    n.typDPHDokladu = S003->TypDPH.str();
    n.dph1 = Currency::fromDouble(S003->DPH1);
    n.dph2 = Currency::fromDouble(S003->DPH2);
    DBGridA2->setEnabled(false);
    // The owner's after-post handler recomputes the totals once, at the end.
    MemTable::Event poPost = std::move(DSA2->AfterPost);
    // A function object that was moved from need not be empty, so it is cleared explicitly;
    // otherwise the handler might still run for each repriced line.
    DSA2->AfterPost = {};
    try {
        // An error is caught and kept in errText, so that the handler and the grid are restored
        // below in any case.
        stock::PreceneniRadku(*DSA2, n);
    } catch (const std::exception& e) {
        errText = QString::fromUtf8(e.what());
    }
    DSA2->AfterPost = std::move(poPost);
    DBGridA2->setEnabled(true);
    if (n.vysledek == pr::Kurz || n.vysledek == pr::CiziMena) {
        S003->Mena = dialog.ComboBoxMena->currentText().left(3);
        S003->Kurz = n.v;
        const bool hlava = DSA1 && DSA1->isActive() && !DSA1->IsEmpty();
        // Of the heads, H024 takes both currency and rate and S046 the currency alone. Edit is
        // called only from Browse, so a head already being edited keeps its unsaved values.
        if (hlava && (tabA2 == QLatin1String("H024") || tabA2 == QLatin1String("S046"))) {
            if (DSA1->state() == MemTable::State::Browse) DSA1->Edit();
            DSA1->FieldByName(QStringLiteral("MENA")).setAsString(S003->Mena.str());
            if (tabA2 == QLatin1String("H024")) DSA1->FieldByName(QStringLiteral("KURZ")).setAsCurrency(n.v);
            DSA1->Post();
        }
    }
    // Called by hand, after the head has its new rate, in place of the calls suppressed during the
    // repricing.
    if (DSA2->AfterPost) DSA2->AfterPost(*DSA2);
    PageControlA1->setCurrentIndex(0);
    DBGridA2->setFocus(Qt::OtherFocusReason);
}
