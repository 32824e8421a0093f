// Writing an invoice from the buffers, and what follows a write.
#include "accounting/faktury/formu13.h"
#include <QTabWidget>
#include <iterator>
#include <QCheckBox>
#include <QPushButton>
#include <QSignalBlocker>
#include "accounting/faktury/frameuf3.h"
#include "documents/bufferdokladu.h"
#include "accounting/faktury/radkyfaktury.h"
#include "accounting/faktury/zapisfv.h"
#include "accounting/formu01.h"
#include "accounting/zauctovanifaktury.h"
#include "books/seznamknihy.h"
#include "shared/records/ts001.h"
#include "books/sluzbaknihy.h"
#include "documents/doklad.h"
#include "platform/ui.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02.h"

void TFormU13::btnZapsatClick(QObject*)
{
    int64_t cislo = 0;
    bool zauctovat = false;
    const bool zapsano = ZapisVlastnimUkonem([&] {
        bool dokoncit = false;
        ZapisData(dokoncit);
        if (!dokoncit) {
            // The entry stays open with its data for another attempt.
            if (FrameUF3) FrameUF3->UkazHlavicku();
            return false;
        }
        cislo = cisloFa;
        zauctovat = zauctFa;
        return true;
    });
    // The next entry the write opened, untouched yet, stands for the invoice written.
    zapsanaPredDalsi_ = zapsano && bF2 ? cislo : 0;
    if (!zapsano || !zauctovat) return;
    const int zpusob = TU001.FVUctPoZap;
    if (zpusob != 1 && zpusob != 2) return;
    if (zpusob == 1 && !ui::Question(QStringLiteral("Zaúčtovat fakturu ?"))) return;
    // The journal window opens with the invoice's posting for the user to check and write.
    ZauctujDoklad(QStringLiteral("FV"), cislo);
}

bool TFormU13::OpravZapsanou()
{
    const int64_t cislo = zapsanaPredDalsi_;
    zapsanaPredDalsi_ = 0;
    if (cislo <= 0 || !bF2 || RozpracovanaFaktura()) return false;
    // F9's release lands in the correction's head: it must not ask for an item card there.
    if (FrameUF3) FrameUF3->ZapomenStisk();
    // Nothing was typed into the entry: it goes without a question.
    TFormH90::btnZrusitClick(nullptr);
    if (bF2 || bF9 || !pFIBDataSet1->Active()) return true;
    PageControl1->setCurrentIndex(0);
    const QString c = QString::number(cislo);
    if (pFIBDataSet1->current() < 0 || pFIBDataSet1->FieldText(QStringLiteral("FAKTURA")) != c) {
        try {
            pFIBDataSet1->Locate(QStringLiteral("FAKTURA"), {c});
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
    }
    if (pFIBDataSet1->current() < 0 || pFIBDataSet1->FieldText(QStringLiteral("FAKTURA")) != c) return true;
    btnOpravitClick(nullptr);
    return true;
}

void TFormU13::ZapisData(bool& dokoncit)
{
    dokoncit = false;
    zauctFa = false;
    if (U223.IsEmpty()) return;
    // The line being typed: dropped without a text, else stored (its own checks may refuse it).
    if (U224.isActive() && U224.state() != MemTable::State::Browse) {
        if (U224.TextPole(QStringLiteral("POPIS")).trimmed().isEmpty()) U224.Cancel();
        else if (!U224.Post()) return;
    }
    if (U223.state() != MemTable::State::Browse) U223.Post();
    if (U223.TextPole(QStringLiteral("NAZEV")).trimmed().isEmpty() && U224.IsEmpty()) return;
    // Payment in CZK of a foreign-currency invoice.
    const Currency kurz = U223.CastkaPole(QStringLiteral("KURZ"));
    if (kurz != Currency::fromInt(1)) {
        if (TS001.UhradaCMvKc == 1) uhradaKc = true;
        else if (TS001.UhradaCMvKc == 2) uhradaKc = ui::Question(QStringLiteral("Faktura bude uhrazena v Kč ?"));
        else uhradaKc = false;
    }
    TUkonKnihy u;
    u.zmena = bF2 ? QStringLiteral("Nová položka") : QStringLiteral("Oprava položky");
    u.klice = klic123();
    u.popis = popisZmeny;
    u.seznam = seznamZmen.join(QLatin1Char('\n'));
    PripravZapis(u, dokoncit);
    if (!ProvedUkon(u)) {
        dokoncit = false;
        obnovPoChybe();
        return;
    }
    // The buffers show what was written: the number, the head's defaults and
    // the rounding line the write added to the document. In repeated entry
    // (the book's rule: a new document, not a copy, and nothing after the
    // write that ends it or turns the event loop) the next entry empties them
    // at once, so they are not filled first.
    const bool dalsiHned = bF2 && opakujF2 && !f2shift && !f2opravnyDD && !f2dandokkPP && evidCis <= 0
                           && !objednavkaNeoznacena_ && (zapisPS || TU002.FVTiskFa <= 0 || !FormU01);
    if (dokladZapisu_ && !dalsiHned) {
        doklad::BufferyZModelu(*dokladZapisu_, U223, U224);
        SectiHlavicku();
    }
    poZapisu();
}

void TFormU13::PripravZapis(TUkonKnihy& u, bool& dokoncit)
{
    dokoncit = false;
    // The head as it stands, every field's value taken at once.
    std::vector<QVariant> hlava = U223.rowValues();
    hlavaPredZapisem_ = QList<QVariant>(std::make_move_iterator(hlava.begin()), std::make_move_iterator(hlava.end()));
    radkuPredZapisem_ = U224.RecordCount();
    objednavkaNeoznacena_ = false;

    fv::StavZapisu s;
    s.nova = bF2;
    s.zapisPS = zapisPS;
    s.zapisAdr = zapisAdr;
    s.uhradaKc = uhradaKc;
    s.kodProd = kodProd;
    s.evidCis = evidCis;
    s.opravnyDD = FrameUF3 && FrameUF3->CheckBoxOpravnyDD && FrameUF3->CheckBoxOpravnyDD->isChecked();
    s.prijPlatba = FrameUF3 && FrameUF3->CheckBoxDDPP && FrameUF3->CheckBoxDDPP->isChecked();
    fv::ParametryZapisu p;
    // A new invoice is numbered from the series of the book its head names;
    // the book of the settings only when the head names none.
    p.kniha = U223.hasField(QStringLiteral("KNIHA")) ? U223.FieldByName(QStringLiteral("KNIHA")).AsInteger() : 0;
    if (p.kniha <= 0) p.kniha = TU001.FVKniha;
    p.zakazky = TU001.FVZak.str().trimmed();
    p.zapisCelk = TU001.FVZapisCelk != 0;
    p.zapisSlevy = TU001.FVZapisSlevy;
    p.zaokrKc = TU001.FVZaokr;
    p.zaokAut = TS001.ZaokAut;
    p.ppKodProd = TS001.PPKodProd;
    p.faktDLDP = TS001.FaktDLDP.trimmed();
    if (!p.faktDLDP.isEmpty()) {
        uint8_t stav = 1;
        QString h;
        VratHodnotuCis(QStringLiteral("SC02"), p.faktDLDP, QString(), QStringLiteral("DP"), stav, h);
        p.dpOK = stav == 0;
    }
    p.cu = TH002.CU;

    u.rutina = QStringLiteral("TFormU13.ZapisData");
    u.zprava = QStringLiteral("Fakturu se nepodařilo zapsat !");
    u.dalsiRok = TSluzbaKnihy::DalsiRokOtevren(TU001.Rok);
    u.klicePoPraci = [this] { return QString::number(cisloFa); };
    // The write takes the document, not the window: nothing in it touches a widget.
    if (!zapisovac_) zapisovac_ = std::make_shared<fv::ZapisFakturyModelu>();
    // The window's own model, current with every posted line; it is read
    // again from the buffers only where they changed beside it.
    if (radkyFV) {
        radkyFV->param = ParametryRadku();
        radkyFV->SrovnejProZapis();
        dokladZapisu_ = &radkyFV->model();
    } else {
        zalozniDoklad_ = std::make_shared<doklad::TDoklad>(ParametryRadku());
        doklad::ModelZBufferu(*zalozniDoklad_, U223, U224);
        dokladZapisu_ = zalozniDoklad_.get();
    }
    u.prace = [this, s, p, &dokoncit](TTransakceKnihy& t) {
        // Nothing inside the write shows anything: the model's changes (its
        // number, the rounding line) reach the screen after the commit.
        const QSignalBlocker tichy(dokladZapisu_);
        const fv::VysledekZapisu v = zapisovac_->Zapis(t, *dokladZapisu_, s, p);
        cisloFa = v.faktura;
        objednavkaNeoznacena_ = v.objednavkaNeoznacena;
        dokoncit = true;
    };
}

void TFormU13::obnovPoChybe()
{
    // The head as the user left it (no number of a rolled-back reservation),
    // the lines without a rounding line the write appended.
    if (U224.isActive()) {
        U224.DisableControls();
        while (U224.RecordCount() > radkuPredZapisem_) {
            U224.Last();
            if (!U224.Delete()) break;
        }
        U224.EnableControls();
    }
    if (!U223.IsEmpty() && hlavaPredZapisem_.size() == U223.fieldCount()) {
        if (U223.state() == MemTable::State::Browse) U223.Edit();
        for (int i = 0; i < U223.fieldCount(); ++i) U223.field(i).setValue(hlavaPredZapisem_[i]);
        U223.Post();
    }
    SectiHlavicku();
}

void TFormU13::poZapisu()
{
    const bool nova = bF2;
    klic1 = QString::number(cisloFa);
    klic2.clear();
    klic3.clear();
    // A new invoice, and a corrected one that has not been posted yet (its
    // posting was declined before), is offered for posting after the write.
    zauctFa = !zapisPS && (nova || U223.TextPole(QStringLiteral("ZAUCT")).trimmed() != QLatin1String("A"));
    // After a corrective document, a tax document to a received payment or an
    // invoice of a customer order the list comes back instead of a next entry.
    if (f2opravnyDD || f2dandokkPP || evidCis > 0) opakujF2 = false;
    if (objednavkaNeoznacena_)
        ui::ShowMessage(QStringLiteral("Označení objednávky fakturou zatím není k dispozici."));
    if (!zapisPS && TU002.FVTiskFa > 0 && FormU01) {
        try {
            FormU01->TiskFakt(QString::number(cisloFa), 21, QString(), 1);
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
    }
}
