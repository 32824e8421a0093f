// The production order book's work on the orders: the issue of their material,
// the completion of production and the order of missing material.
#include "production/formv13.h"
#include "production/formv13_p.h"
#include <QInputDialog>
#include <QLabel>
#include <QRadioButton>
#include "documents/obchod/sluzbyskladu.h"
#include "platform/ui.h"
#include "production/formvd3.h"
#include "production/objednavkamaterialu.h"
#include "production/vydejmaterialu.h"
#include "production/ukoncenivyroby.h"
#include <QFileDialog>
#include "production/tv001.h"
#include "shared/records/ts002.h"
#include "shared/startup/formh02.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"
#include "platform/programtime.h"

using namespace prikazyokno;

// Each of the three buttons collects the marked orders in f5key or, with none marked, the current
// one, asks the user for the rest and hands a TUkonKnihy to TProvadecUkonu, which carries it out.
// Checks on the database run in separate read-only transactions beforehand. Input goes to the
// operation in a shared object, and its results, a document number or a count, come back through
// shared pointers. Afterwards the marks are cleared and btnObnovitClick is called, in that order;
// an issue or a completion that fails stops before this.
void TFormV13::btnVydejClick()
{
    if (upravy()) return;
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("S021"), QStringLiteral("F2")))
        return ui::ShowMessage(txtP13("Nemáte oprávnění provádět výdej ze skladu !"));
    // Declared outside the block because the dialog needs both after the read-only transaction has
    // ended.
    QString text;
    QMap<QString, QString> nazvy;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        // An empty text means that the settings are in order. This check comes first, as it holds
        // for marked orders and the current one alike.
        if (const QString z = vydej::KontrolaNastaveni(tr, TV001.SklMat, TV001.Dp.str()); !z.isEmpty()) return ui::ShowMessage(z);
        nazvy = vydej::NazvySkupin(tr);
        if (f5key.isEmpty()) {
            const QString c = aktualniPrikaz();
            if (c.isEmpty()) return;
            // An order that cannot be read counts as an empty one: its state is not "V" and it has
            // no start date, so the user is asked about production not yet started.
            const Prikaz p = prikazy::NactiPrikaz(tr, c).value_or(Prikaz{});
            // A finished issue is refused outright, while a missing start date or an existing
            // completion date only needs the user's consent.
            if (p.stav == QLatin1String("V"))
                return ui::ShowMessage(txtP13("Na výrobní příkaz %1 byl již výdej materiálu dokončen !").arg(c));
            if (!p.datZarDov.isValid()
                && !ui::Question(txtP13("Výrobek %1 ještě nebyl zařazen do výroby !\rOpravdu chcete provést výdej materiálu ?").arg(c)))
                return;
            if (p.datumUkon.isValid()
                && !ui::Question(txtP13("Výrobní příkaz %1 je ukončen ke dni %2 !\rOpravdu chcete provést výdej ?")
                                     .arg(c, p.datumUkon.toString(QStringLiteral("dd.MM.yyyy")))))
                return;
            text = txtP13("Výrobek: %1").arg(c);
        } else {
            text = txtP13("Označené výrobky (%1)").arg(f5key.size());
        }
    }
    TFormVD3 d(nazvy, TH002.DatumZapis, this);
    d.Panel1->setText(text);
    d.zpusob = 0;
    // A cancelled dialog and an unknown option both end without a message; nothing has been
    // written yet.
    if (SpustDialog(d) != QDialog::Accepted || !vydej::ZnamaVolba(d.Volba())) return;
    // Shared, so that the operation made by UkonVydeje can hold the data for as long as it needs
    // them.
    auto v = std::make_shared<vydej::VydejMaterialu>();
    v->volba = d.Volba();
    v->datum = d.Datum();
    // Only option 1 works with a day of production; for the others den keeps its default.
    if (v->volba == QLatin1Char('1')) {
        QInputDialog den(this);
        den.setObjectName(QStringLiteral("DialogDenVyroby"));
        den.setWindowTitle(txtP13("Zadání dne výroby"));
        den.setLabelText(txtP13("Zadej den výroby (1-5)"));
        if (SpustDialog(den) != QDialog::Accepted) return;
        bool ok = false;
        const int n = den.textValue().trimmed().toInt(&ok);
        // The text must be a whole number: "3" passes, while "3a", an empty text and 6 are
        // refused.
        if (!ok || n < 1 || n > 5) return ui::ShowMessage(txtP13("Den výroby musí být 1 až 5 !"));
        v->den = n;
    }
    // The check returns the reason of a refusal, or an empty text when the date fits the period in
    // TS001.
    if (const QString z = vydej::KontrolaObdobi(v->datum, TS001.Rok, TS001.Mes, TS001.Obdobi); !z.isEmpty())
        return ui::ShowMessage(z);
    if (!ui::Question(txtP13("Opravdu provést výdej materiálu (%1) ?").arg(v->volba))) return;
    v->prikazy = f5key.isEmpty() ? QStringList{aktualniPrikaz()} : f5key;
    v->sklMat = TV001.SklMat;
    v->dp = TV001.Dp.str().trimmed();
    v->stred = TV001.VP_StredVyd.trimmed();
    v->kniha = TS002.KnihaSDok;
    v->cu = TH002.CU;
    v->uzel = TH002.Uzel;
    v->dph1 = Currency::fromDouble(TH002.DPH1);
    v->dph2 = Currency::fromDouble(TH002.DPH2);
    // The same answer must reach the operation and its executor: with the next year open, the
    // executor below also gets the transaction of that year.
    v->dalsiRok = TSluzbaKnihy::DalsiRokOtevren(TU001.Rok);
    // Stays -1 until the operation puts the number of the written document in; it is read only
    // after success.
    auto doklad = std::make_shared<int64_t>(-1);
    // Declared before provadec, which refers to it, so that it is destroyed after it.
    db::Transaction rok(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(rok, v->dalsiRok ? &DataModule1->TransDalsiRok : nullptr);
    TUkonKnihy u = vydej::UkonVydeje(v, doklad);
    u.zmena = QStringLiteral("TFormV13.VydejMat");
    u.popis = txtP13("Výdej materiálu (%1)").arg(v->volba);
    u.klice = v->prikazy.join(QLatin1Char(','));
    const TVysledekUkonu r = provadec.Proved(u, QStringLiteral("V046"), u.klice);
    // a failed issue keeps the marks, so that it can be repeated as it was
    if (!r.hotovo()) return ui::ShowMessage(r.zprava);
    f5key.clear();
    // With the marks gone the choice of marked orders has nothing left to show, so the choice
    // moves to all orders before the refresh.
    if (rbOznacene && rbOznacene->isChecked() && rbVsechny) rbVsechny->setChecked(true);
    posledniVydejka = *doklad;
    btnObnovitClick();
    // the written issue document, as it prints
    if (const auto& nahled = obchod::SluzbySkladu().nahledDokladu) nahled(*doklad);
}

// Orders come from one of three sources: the marks, a file, or the current order when the file
// dialog is cancelled. The file brings its own list, so neither the question about material still
// to issue nor the date dialog follows; the other two get one common date.
void TFormV13::btnUkonceniClick()
{
    if (upravy()) return;
    auto u = std::make_shared<ukonceni::UkonceniVyroby>();
    QString titulek = txtP13("Zápis ukončení výroby");
    bool zeSouboru = false;
    if (!f5key.isEmpty()) {
        if (!ui::Question(txtP13("Opravdu chcete zapsat ukončení výroby označeným výrobkům (%1) ?").arg(f5key.size()))) return;
        titulek += txtP13(" (označeny výrobky - %1)").arg(f5key.size());
    } else {
        QFileDialog d(this, txtP13("Načtení seznamu výrobků z CSV souboru"));
        d.setObjectName(QStringLiteral("DialogSouborUkonceni"));
        d.setOption(QFileDialog::DontUseNativeDialog);
        d.setFileMode(QFileDialog::ExistingFile);
        d.setDefaultSuffix(QStringLiteral("csv"));
        d.setNameFilters({txtP13("CSV soubory (*.csv)"), txtP13("Textové soubory (*.txt)"), txtP13("Všechny soubory (*)")});
        // Cancelling here does not end the action, it moves on to the current order.
        if (SpustDialog(d) == QDialog::Accepted && !d.selectedFiles().isEmpty()) {
            const QString cesta = d.selectedFiles().constFirst();
            QFile f(cesta);
            if (!f.open(QIODevice::ReadOnly)) return ui::ShowMessage(txtP13("Soubor %1 nelze otevřít !").arg(cesta));
            QStringList chyby;
            u->prikazy = ukonceni::NactiSoubor(f.readAll(), chyby);
            u->soubor = QFileInfo(cesta).fileName();
            zeSouboru = true;
            // Errors in the file are shown together, but the entries that could be read are still
            // completed.
            if (!chyby.isEmpty()) {
                ui::ShowMessage(chyby.join(QLatin1Char('\r')));
                // a file that cannot be read as text completes nothing
                if (u->prikazy.empty()) return;
            }
        } else {
            const QString c = aktualniPrikaz();
            if (c.isEmpty()) return;
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            tr.start();
            const Prikaz p = prikazy::NactiPrikaz(tr, c).value_or(Prikaz{});
            // A second completion of the current order is refused; its date is changed through
            // btnF9aClick.
            if (p.datumUkon.isValid()) return ui::ShowMessage(txtP13("Výrobek již má zadán datum ukončení výroby !"));
            if (ukonceni::MaNevydanyMaterial(tr, c)
                && !ui::Question(txtP13("Nebyl dokončen výdej materiálu !\rOpravdu zapsat ukončení výroby ?")))
                return;
        }
    }
    if (!zeSouboru) {
        // marked orders are warned about material still to issue as the current one is
        if (!f5key.isEmpty()) {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            tr.start();
            QStringList nevydane;
            // All orders with material still to issue are gathered into one question. A refusal
            // stops the whole completion, not just these orders.
            for (const QString& c : f5key)
                if (ukonceni::MaNevydanyMaterial(tr, c)) nevydane << c;
            if (!nevydane.isEmpty()
                && !ui::Question(txtP13("Nebyl dokončen výdej materiálu (%1) !\rOpravdu zapsat ukončení výroby ?").arg(nevydane.join(QStringLiteral(", ")))))
                return;
        }
        const QDate dnes = programtime::today();
        // The entry date is proposed only when it lies before today: three days back gives that
        // day, three days ahead gives today. This limits the proposal, not what the user may type.
        const QDate vychozi = TH002.DatumZapis.isValid() && TH002.DatumZapis < dnes ? TH002.DatumZapis : dnes;
        QInputDialog d(this);
        d.setObjectName(QStringLiteral("DialogDatumUkonceni"));
        d.setWindowTitle(titulek);
        d.setLabelText(txtP13("Zadej datum"));
        d.setTextValue(vychozi.toString(QStringLiteral("dd.MM.yyyy")));
        if (SpustDialog(d) != QDialog::Accepted) return;
        const QDate datum = datumP(d.textValue());
        if (!datum.isValid()) return ui::ShowMessage(txtP13("„%1“ není datum !").arg(d.textValue().trimmed()));
        const QStringList cisla = f5key.isEmpty() ? QStringList{aktualniPrikaz()} : f5key;
        // Every order gets the same date, in the same pairs of number and date that a file
        // supplies.
        for (const QString& c : cisla) u->prikazy.push_back({c, datum});
    }
    u->sklVyr = TV001.SklVyr;
    u->cu = TH002.CU;
    u->dalsiRok = TSluzbaKnihy::DalsiRokOtevren(TU001.Rok);
    // Filled by the operation, so the closing message gives the count it reported and not the
    // length of the list.
    auto pocet = std::make_shared<int>(0);
    db::Transaction rok(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(rok, u->dalsiRok ? &DataModule1->TransDalsiRok : nullptr);
    TUkonKnihy k = ukonceni::UkonUkonceni(u, pocet);
    k.zmena = QStringLiteral("TFormV13.btnUkonceniClick");
    k.popis = txtP13("Ukončení výroby");
    const TVysledekUkonu r = provadec.Proved(k, QStringLiteral("V046"), aktualniPrikaz());
    if (!r.hotovo()) return ui::ShowMessage(r.zprava);
    f5key.clear();
    btnObnovitClick();
    ui::ShowMessage(txtP13("Bylo zapsáno ukončení výroby (počet = %1)").arg(*pocet));
}

// Selects and checks orders much as the issue does, but one request may be split into several
// parts. Each part is an operation with its own transaction, so a part that fails does not take
// back those already written.
void TFormV13::btnObjednavkaClick()
{
    if (upravy()) return;
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("S041"), QStringLiteral("F2")))
        return ui::ShowMessage(txtP13("Nemáte oprávnění pro zápis objednávky materiálu !"));
    QString text;
    QMap<QString, QString> nazvy;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        if (const QString z = objmat::KontrolaSkladu(tr, TV001.SklMat); !z.isEmpty()) return ui::ShowMessage(z);
        nazvy = vydej::NazvySkupin(tr);
        if (f5key.isEmpty()) {
            const QString c = aktualniPrikaz();
            if (c.isEmpty()) return;
            const Prikaz p = prikazy::NactiPrikaz(tr, c).value_or(Prikaz{});
            if (p.stav == QLatin1String("V"))
                return ui::ShowMessage(txtP13("Na výrobní příkaz %1 byl již výdej materiálu dokončen !").arg(c));
            if (p.datumUkon.isValid()
                && !ui::Question(txtP13("Výrobní příkaz %1 je ukončen ke dni %2 !\rOpravdu chcete provést výdej ?")
                                     .arg(c, p.datumUkon.toString(QStringLiteral("dd.MM.yyyy")))))
                return;
            text = txtP13("Výrobek: %1").arg(c);
        } else {
            text = txtP13("Označené výrobky (%1)").arg(f5key.size());
        }
    }
    TFormVD3 d(nazvy, TH002.DatumZapis, this);
    d.Panel1->setText(text);
    // Switches the shared dialog to ordering and therefore has to come before it is run.
    d.NastavObjednavku();
    const bool prijato = SpustDialog(d) == QDialog::Accepted;
    if (!prijato || !objmat::ObjednavaVolba(d.Volba())) return;
    // In capitals, because the comparisons with A and B below are exact.
    const QChar volba = d.Volba().toUpper();
    const QDateTime termin(d.Datum(), QTime::fromString(d.Cas(), QStringLiteral("H:mm")));
    if (const QString z = vydej::KontrolaObdobi(termin.date(), TS001.Rok, TS001.Mes, TS001.Obdobi); !z.isEmpty())
        return ui::ShowMessage(z);
    if (!ui::Question(txtP13("Opravdu vytvořit objednávku materiálu (%1) ?").arg(volba))) return;
    // The hour alone decides: 8:59 counts as morning, 9:00 no longer does.
    const bool rano = termin.time().hour() < 9;
    bool rozdelit = false;
    // Only options A and B can be split, and No is the preset answer; with any other option
    // rozdelit stays false.
    if (volba == QLatin1Char('A')) rozdelit = ui::QuestionDefaultNo(txtP13("Rozdělit výdej na 6 výdejek ?"));
    else if (volba == QLatin1Char('B')) rozdelit = ui::QuestionDefaultNo(txtP13("Rozdělit výdej sanitáru ?"));
    // The list and the answer about the next year are fixed before the loop, so all parts work
    // with the same orders and the same year setting.
    const QStringList cisla = f5key.isEmpty() ? QStringList{aktualniPrikaz()} : f5key;
    const bool dalsi = TSluzbaKnihy::DalsiRokOtevren(TU001.Rok);
    QStringList zapsane;
    for (const objmat::CastObjednavky& c : objmat::CastiObjednavky(volba, termin, rozdelit)) {
        auto o = std::make_shared<objmat::ObjednavkaMaterialu>();
        o->volba = volba;
        o->prikazy = cisla;
        o->cast = c;
        o->vydejRano = rano;
        o->kniha = TS002.KnihaPObj;
        o->cu = TH002.CU;
        o->uzel = TH002.Uzel;
        o->dph1 = Currency::fromDouble(TH002.DPH1);
        o->dph2 = Currency::fromDouble(TH002.DPH2);
        o->dalsiRok = dalsi;
        auto cislo = std::make_shared<int64_t>(-1);
        // New for each part, since its content is appended to zapsane; a list shared by the parts
        // would add earlier numbers again.
        auto nova = std::make_shared<QStringList>();
        db::Transaction rok(DataModule1->pFIBDBData);
        TProvadecUkonu provadec(rok, dalsi ? &DataModule1->TransDalsiRok : nullptr);
        TUkonKnihy u = objmat::UkonObjednavky(o, cislo, nova);
        u.zmena = QStringLiteral("TFormV13.ObjMat");
        // The part number is added only when above zero: option A gives "A3" for part 3 and plain
        // "A" for part 0.
        u.popis = txtP13("Objednávka materiálu (%1%2)").arg(volba).arg(c.cast > 0 ? QString::number(c.cast) : QString());
        u.klice = cisla.join(QLatin1Char(','));
        // The case of nothing found is recognised by its text alone, so the message compared below
        // must stay identical to the one the operation returns.
        const TVysledekUkonu r = provadec.Proved(u, QStringLiteral("V046"), u.klice);
        // a part that found nothing is no failure; the other parts are still tried
        if (r.hotovo()) zapsane << *nova;
        else if (r.zprava != txtP13("Nebyl nalezen žádný materiál pro objednání !")) ui::ShowMessage(r.zprava);
    }
    if (zapsane.size() == 1) ui::ShowMessage(txtP13("Byla zapsána objednávka materiálu č. %1").arg(zapsane.constFirst()));
    else if (zapsane.size() > 1) ui::ShowMessage(txtP13("Byly zapsány objednávky materiálu: \r%1").arg(zapsane.join(QStringLiteral(", "))));
    // Unlike after a failed issue, the marks go here in any case, even when no part was written.
    f5key.clear();
    if (rbOznacene && rbOznacene->isChecked() && rbVsechny) rbVsechny->setChecked(true);
    if (zapsane.isEmpty()) ui::ShowMessage(txtP13("Nebyl nalezen žádný materiál pro objednání !"));
    btnObnovitClick();
}
