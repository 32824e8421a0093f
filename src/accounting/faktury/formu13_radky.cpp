// Lines and VAT totals of the issued-invoice window: the line buffer's
// events hand each line to the invoice's document model (radkyfaktury.h),
// the head is shown again when the model signals a change, F5 in the lines
// grid, typed band values of the head.
#include "accounting/faktury/formu13.h"
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QChildEvent>
#include <QTabWidget>
#include <QTableView>
#include "accounting/faktury/frameuf3.h"
#include "accounting/faktury/radkyfaktury.h"
#include "platform/format.h"
#include "platform/ui.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/dialogs/statusbar.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"
#include "shared/text/texts.h"

namespace {

// F5 released in the lines grid without a modifier, while an invoice is
// entered or corrected, splits the line's price into base and VAT instead of
// switching the item picker.
class KlavesaF5Radku : public QObject {
public:
    KlavesaF5Radku(TFormU13* okno, QObject* rodic) : QObject(rodic), okno_(okno) {}

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (ev->type() == QEvent::ChildAdded) {
            // A cell editor: watched once the frame has put its own filter
            // on it, so that this one sees the key first.
            if (auto* w = qobject_cast<QWidget*>(static_cast<QChildEvent*>(ev)->child())) {
                QPointer<QWidget> editor(w);
                QMetaObject::invokeMethod(
                    this, [this, editor] { if (editor) editor->installEventFilter(this); }, Qt::QueuedConnection);
            }
            return false;
        }
        if (ev->type() != QEvent::KeyPress && ev->type() != QEvent::KeyRelease) return QObject::eventFilter(obj, ev);
        auto* k = static_cast<QKeyEvent*>(ev);
        if (k->key() != Qt::Key_F5 || (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier ||
            !(okno_->bF2 || okno_->bF9))
            return false;
        if (ev->type() == QEvent::KeyRelease && !k->isAutoRepeat()) okno_->PrepoctiDPHRadku();
        return true;
    }

private:
    TFormU13* okno_;
};

} // namespace

fv::ParametryRadku TFormU13::ParametryRadku() const
{
    fv::ParametryRadku p;
    p.platceDPH = TH002.PlatceDPH.str() != QLatin1String("N");
    p.zapisCelk = TU001.FVZapisCelk != 0;
    p.zaokrouhleni = TU001.FVZaokr;
    p.zaokrouhleniCM = TS001.ZaFaCelCM;
    p.desetinnychMnoz = TS001.PocDmMnoz;
    p.desetinnychCena = TS001.PocDmPCena;
    p.sazbyFirmy = {Currency::fromDouble(TH002.DPH1), Currency::fromDouble(TH002.DPH2), Currency::fromDouble(TH002.DPH3)};
    p.stredZaok = TU001.FVStredZaok.str();
    p.analZaok = TU001.FVAnalZaok.str();
    p.vykonZaok = TU001.FVVykonZaok.str();
    p.ucetZaok = TU001.FVUcetZaok.str();
    p.zakZaok = TU001.FVZakZaok;
    return p;
}

void TFormU13::NavazRadky()
{
    radkyFV = std::make_shared<fv::RadkyFaktury>(U223, U224, &U224F4, rad2, fakturaceDL);
    radkyFV->param = ParametryRadku();
    radkyFV->sazbaRadku = [this](MemTable& t) {
        if (FrameUF3) FrameUF3->NaplnSazbuDPH(t);
    };
    radkyFV->porizeni = [this] { return bF2 || bF9; };
    // The model signals once per change; the frame shows the head's totals
    // again once the change is complete (a posted line changes many of them).
    radkyFV->poPrepoctu = [this] {
        if (FrameUF3) FrameUF3->naplanujObnovu();
    };
    radkyFV->hlaseni = [](const QString& text) { ui::ShowMessage(text); };
    // The frame's line cells compute through the invoice's model.
    if (FrameUF3) FrameUF3->Doklad = &radkyFV->model();
    U224.AfterInsert = [this](MemTable&) { U224AfterInsert(); };
    U224.BeforePost = [this](MemTable&) { U224BeforePost(); };
    U224.AfterPost = [this](MemTable&) { U224AfterPost(); };
    U224.AfterDelete = [this](MemTable&) {
        if (!radkyFV || !(bF2 || bF9)) return;
        radkyFV->param = ParametryRadku();
        radkyFV->PoSmazani();
    };
    U224.AfterCancel = [this](MemTable&) {
        if (radkyFV && (bF2 || bF9)) radkyFV->PoZruseni();
    };
    // The totals follow the line being typed, cell by cell, not only once it is posted.
    if (FrameUF3)
        FrameUF3->PoZmeneRadku = [this] {
            if (!radkyFV || !(bF2 || bF9)) return;
            radkyFV->param = ParametryRadku();
            radkyFV->UkazRozepsany();
        };
    U224.BeforeEdit = [this](MemTable&) { U224BeforeEdit(); };
    U224.AfterScroll = [this](MemTable&) { U224AfterScroll(); };
    if (FrameUF3 && FrameUF3->DBGridA2) {
        auto* f5 = new KlavesaF5Radku(this, FrameUF3->DBGridA2);
        FrameUF3->DBGridA2->installEventFilter(f5);
        FrameUF3->DBGridA2->viewport()->installEventFilter(f5);
    }
    U224AfterOpen();
}

void TFormU13::U224AfterInsert()
{
    if (!radkyFV) return;
    // The settings may have changed since the window opened (parameters window).
    radkyFV->param = ParametryRadku();
    radkyFV->PoVlozeni();
}

void TFormU13::U224BeforePost()
{
    if (!radkyFV) return;
    radkyFV->param = ParametryRadku();
    radkyFV->PredZapisem();
}

void TFormU13::U224AfterPost()
{
    if (!radkyFV || !(bF2 || bF9)) return;
    radkyFV->param = ParametryRadku();
    radkyFV->Prepocti();
}

void TFormU13::U224BeforeEdit()
{
    if (radkyFV) radkyFV->PredUpravou();
}

void TFormU13::U224AfterScroll()
{
    UkazPoziciDetailu(U224.RecNo(), U224.RecordCount());
    // The line the user moved to is the source of the copy keys (F4, Insert).
    if (radkyFV) radkyFV->PoPosunu();
}

void TFormU13::U224AfterOpen()
{
    NastavFormatyPoli(U223);
    const int mnoz = TS001.PocDmMnoz, cena = TS001.PocDmPCena;
    for (int i = 0; i < U224.fieldCount(); ++i) {
        MemFieldDef& d = U224.fieldDef(i);
        if (d.type != MemFieldType::Currency && d.type != MemFieldType::Float) continue;
        int desetinnych = 2;
        if (d.name == QLatin1String("MNOZ")) desetinnych = mnoz;
        else if (d.name == QLatin1String("PCENA") || d.name == QLatin1String("PCENAD") ||
                 d.name == QLatin1String("PCENAP") || d.name == QLatin1String("PCENAPD"))
            desetinnych = cena;
        if (d.name == QLatin1String("SAZBADPH")) {
            d.displayFormat = QStringLiteral("#0.");
            d.editFormat = VratFormatCisla(true, 0);
            continue;
        }
        d.displayFormat = VratFormatCisla(false, desetinnych);
        d.editFormat = VratFormatCisla(true, desetinnych);
    }
    if (!U224F4.isActive() || U224F4.fieldCount() != U224.fieldCount()) {
        KopirujFieldDefs(U224F4, U224);
        U224F4.Open();
    }
}

void TFormU13::PrepoctiDPHRadku()
{
    if (!radkyFV || !(bF2 || bF9)) return;
    radkyFV->param = ParametryRadku();
    if (FrameUF3) FrameUF3->ZapisEditorA2();
    radkyFV->PrepoctiDPH();
    if (FrameUF3 && FrameUF3->PageControlA1 && FrameUF3->PageControlA1->currentIndex() == 0)
        FrameUF3->DBGridA2->setFocus(Qt::OtherFocusReason);
}

void TFormU13::SectiHlavicku()
{
    // The model takes the buffers as they stand and signals: the head's
    // derived totals are written back and the frame shows them.
    if (radkyFV && U223.isActive() && !U223.IsEmpty()) {
        radkyFV->param = ParametryRadku();
        radkyFV->NactiZBufferu();
        return;
    }
    // The frame shows the totals and "CELKEM" with the total in its status panel.
    if (FrameUF3) FrameUF3->UkazHlavicku();
}

void TFormU13::HlavickaPasmaExit(const QString& pole)
{
    if (!(bF2 || bF9)) return;
    const QString p = pole.toUpper();
    static const QStringList pasma = {QStringLiteral("KCDPH1"), QStringLiteral("KCDPH2"), QStringLiteral("KCDPH3"),
                                      QStringLiteral("FAKTCELK")};
    if (!pasma.contains(p)) return;
    if (radkyFV && U223.isActive() && !U223.IsEmpty()) {
        radkyFV->param = ParametryRadku();
        radkyFV->PasmaZHlavy();
        return;
    }
    SectiHlavicku();
}
