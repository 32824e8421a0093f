// The job book's entry and correction, the check and the write of a job, and
// the cancelling of jobs.
#include "production/formv11.h"
#include "production/formv11_p.h"
#include "production/tiskzakazek.h"
#include "shared/records/ts002.h"
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include "books/otazkaprodejce.h"
#include "books/seznamknihy.h"
#include "platform/ui.h"
#include "production/tv001.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "platform/programtime.h"

using namespace zakazkyokno;

// Leads a job or a set of service lines from opening to writing, and cancels jobs. StartPorizeni
// prepares the form, KontrolaPredZap reads it once as a trial, and PripravZapis reads it again and
// wraps the database work in a function that is run later. That function notes the written job's
// number, from which btnZapsatClick prints once the form has left its edit state. Nearly every
// step first asks naSluzbach, since the service page shares the buttons but has its own data. A
// refusal at the check sets chybaZap and leaves the loaded zakazka_ unchanged.
void TFormV11::StartProhlizeni()
{
    if (naSluzbach()) {
        // after an entry or correction the page shows its selection again
        if (GridSluzby->editTriggers() == QAbstractItemView::NoEditTriggers) return;
        // The grid is locked before the selection runs again, which also marks the edit as ended
        // for the next call.
        GridSluzby->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // With a valid first date the lines are read afresh from the database, so the page shows
        // what was really stored; without one there is no period to repeat and the grid is
        // emptied.
        if (datumZTextu(EditDatum1->text()).isValid()) btnVyberDatClick();
        else zobrazSluzby({});
        return;
    }
    nastavPristup();
    if (PageControl1->currentIndex() == 1) nactiZakazku(false);
}

// Lets a correction begin only when there is something to correct. The service page needs keys
// from its selection, and a job must pass DuvodBezOpravy; the base class then does the actual
// switch.
void TFormV11::btnOpravitClick(QObject* sender)
{
    if (naSluzbach()) {
        if (kliceSluzeb_.empty()) {
            // Rows on show without any keys mean that nothing in the selection is open to
            // correction, which calls for a different message than an empty grid.
            ui::ShowMessage(GridSluzby->rowCount() > 0 ? txtV("Opravit lze pouze nevyfakturované položky !")
                                                       : txtV("Seznam položek pro opravu je prázdný !"));
            return;
        }
        return TFormH90::btnOpravitClick(sender);
    }
    if (!pFIBDataSet1 || pFIBDataSet1->IsEmpty()) return TFormH90::btnOpravitClick(sender);
    QVariantMap h;
    const QString pre = pFIBDataSet1->FieldText(QStringLiteral("DATPRE"));
    // Only the fact that DATPRE is filled is passed on; the current time is put in instead of the
    // stored value.
    if (!pre.trimmed().isEmpty()) h.insert(QStringLiteral("DATPRE"), programtime::now());
    if (const QString d = zakazky::DuvodBezOpravy(h); !d.isEmpty()) {
        ui::ShowMessage(d);
        return;
    }
    TFormH90::btnOpravitClick(sender);
}

void TFormV11::StartPorizeni()
{
    if (naSluzbach()) return startSluzeb();
    if (bF2) {
        zakazka_ = {};
        // with Shift the header of the current job is the new one's start, without what belongs to that job alone
        if (f2shift && pFIBDataSet1 && !pFIBDataSet1->IsEmpty()) {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            tr.start();
            // Only the header is taken over, so the copy starts without lines and tyres. If the
            // job can no longer be read, the new one simply starts blank.
            if (std::optional<Zakazka> z = zakazky::NactiZakazku(tr, pFIBDataSet1->FieldText(QStringLiteral("ZAKAZKA")).toLongLong(), true))
                zakazka_.hlava = zakazky::HlavaKopie(z->hlava);
        }
        // A setting outside 1 to 4 falls back to type 1, for example 0 or 7.
        const int typ = TV001.Zak_Form >= 1 && TV001.Zak_Form <= 4 ? TV001.Zak_Form : 1;
        QVariantMap& h = zakazka_.hlava;
        // These inserts come after the copy on purpose: type, book and date replace the copied
        // values, whereas the columns tested with contains below keep them.
        h.insert(QStringLiteral("TYPZAK"), QString::number(typ));
        h.insert(QStringLiteral("KNIHA"), int(TV001.Zak_Kniha));
        h.insert(QStringLiteral("DATPRI"), programtime::today());
        // Type 2 is always set to "A", even over a copied value. The other types keep a copied
        // value and get "N" only when there is none.
        if (typ == 2 || !h.contains(QStringLiteral("KAPALINA")))
            h.insert(QStringLiteral("KAPALINA"), typ == 2 ? QStringLiteral("A") : QStringLiteral("N"));
        for (int i = 1; i <= 8; ++i)
            if (!h.contains(QStringLiteral("P%1").arg(i))) h.insert(QStringLiteral("P%1").arg(i), QStringLiteral("N"));
        h.insert(QStringLiteral("POCETPNEU"), 4);
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        // A number for display, read in a read-only transaction, so it reserves nothing. The
        // number that counts is taken from the job after the write.
        h.insert(QStringLiteral("ZAKAZKA"), qlonglong(zakazky::NahledCisla(tr, TV001.Zak_Kniha)));
        zobraz(zakazka_);
        NastavTypZakazky(typ);
    } else
        nactiZakazku(true);
    LabelUzivatel->setText(TH002.Uzivatel.str());
    nastavPristup();
    pridejRadek();
    // The cursor starts in the job number only when numbers are typed by hand and the job is new,
    // otherwise in the date. A column without an edit gives a null pointer, hence the test.
    QLineEdit* prvni = pole.value(TV001.Zak_ZadCisla != 0 && bF2 ? QStringLiteral("ZAKAZKA") : QStringLiteral("DATPRI"));
    if (prvni) prvni->setFocus();
}

// Reads the whole form into z and returns an empty text, or the message for the first refused
// value. Everything is gathered in local variables and assigned at the very end, so a refusal
// leaves z as it was. The header starts from z's own, which preserves columns that have no widget.
QString TFormV11::prevezmi(Zakazka& z) const
{
    QVariantMap h = z.hlava;
    // The index of the combo box is the type number itself, with no offset, so the order of its
    // items must not change.
    const int typ = ComboTyp->currentIndex();
    h.insert(QStringLiteral("TYPZAK"), QString::number(typ));
    QHash<QString, QString> texty;
    for (auto it = pole.cbegin(); it != pole.cend(); ++it) {
        // of the edits of one column, the one on the job's page counts
        const QWidget* str = it.value()->parentWidget();
        const bool naStrance = StranaTypu->isAncestorOf(it.value());
        // The comparison is with the direct parent. An edit moved into a nested container on the
        // page would no longer match and its value would be skipped.
        if (naStrance && str != StranaTypu->currentWidget()) continue;
        texty.insert(it.key(), it.value()->text());
    }
    for (auto it = texty.cbegin(); it != texty.cend(); ++it) {
        const QString& n = it.key();
        const QString t = it.value().trimmed();
        if (jeDatum(n)) {
            const QDate d = datumZTextu(t);
            if (!t.isEmpty() && !d.isValid()) return txtV("„%1“ není datum !").arg(t.left(20));
            // An emptied date is stored as null, so clearing the edit clears the column.
            h.insert(n, d.isValid() ? QVariant(d) : QVariant());
        } else if (jeCastka(n)) {
            const std::optional<Currency> c = castkaZTextu(t);
            if (!c) return txtV("„%1“ není částka !").arg(t.left(20));
            if (*c < Currency()) return txtV("Částka nemůže být záporná !");
            h.insert(n, QVariant::fromValue(*c));
        } else if (n == u"ZAKAZKA" || n == u"KNIHA") {
            bool ok = false;
            // An empty number converts to 0 and is stored as 0, not null; the range test applies
            // only to a text that is not empty.
            const qint64 c = t.toLongLong(&ok);
            if (!t.isEmpty() && (!ok || c < 0 || c > zakazky::NejvyssiCislo || t.size() > 10))
                return n == u"KNIHA" ? txtV("Kniha zakázek „%1“ není číslo !").arg(t.left(20))
                                     : txtV("Číslo zakázky musí být 1 až %1 !").arg(zakazky::NejvyssiCislo);
            h.insert(n, qlonglong(c));
        } else
            h.insert(n, t.isEmpty() ? QVariant() : QVariant(t));
    }
    // the accessory boxes of the job's page; a page without a box keeps the column as it was
    for (auto it = prislusenstvi.cbegin(); it != prislusenstvi.cend(); ++it)
        if (StranaTypu->currentWidget()->isAncestorOf(it.value()))
            h.insert(it.key(), it.value()->isChecked() ? QStringLiteral("A") : QStringLiteral("N"));
    // The two vehicle fields are cut to 30 and 10 characters. For other types the columns keep the
    // values they came with.
    if (typ == 2) {
        h.insert(QStringLiteral("DRUHVOZ"), ComboDruhVoz->currentText().left(30));
        h.insert(QStringLiteral("PALIVO"), ComboPalivo->currentText().left(10));
    }
    h.insert(QStringLiteral("POZNAMKA"), MemoPoznamka->toPlainText());
    h.insert(QStringLiteral("PROVZAK"), MemoProvZak->toPlainText());
    if (typ == 3) h.insert(QStringLiteral("POCETPNEU"), PocetPneu->value());
    // The grid holds the lines the write replaces: a job of a type below 4 its
    // service lines only (the rows other modules wrote stay in the database),
    // a production job every row with its kind.
    std::vector<RadekZakazky> radky;
    for (int i = 0; i < DokladZakazky->pocetRadku(); ++i) {
        RadekZakazky r = DokladZakazky->radek(i);
        // Accounting rows are passed over and so never reach the write.
        if (r.TypPol == zakazky::DruhUcetni) continue;
        // For a job of type 1 to 3 every row becomes "9". For type 4 a row of kind "3" stays "3"
        // and one without a kind becomes "1".
        r.TypPol = typ < 4 ? QStringLiteral("9") : r.TypPol.isEmpty() ? QStringLiteral("1") : r.TypPol;
        // Rows with neither name nor description are dropped before the check below, so a blank
        // row at the end cannot make it fail.
        if (r.Nazev.isEmpty() && r.Popis.isEmpty()) continue;
        // Every kept row gets today's date, in a correction too.
        r.Datum = programtime::today();
        radky.push_back(r);
    }
    if (QString chyba; !doklad::KontrolaRadkuZakazky(radky, DokladZakazky->nastaveni(), chyba)) return chyba;
    std::vector<PneuZakazky> pneu;
    if (typ == 3)
        for (int i = 0; i < GridPneu->rowCount(); ++i) {
            // Vzorek starts unset and stays so when the cell is empty, which keeps "not measured"
            // apart from a measured zero.
            PneuZakazky p{bunka(GridPneu, i, pPoloha), bunka(GridPneu, i, pTyp), bunka(GridPneu, i, pRozmer),
                          bunka(GridPneu, i, pRafek), bunka(GridPneu, i, pStav), std::nullopt};
            const QString v = bunka(GridPneu, i, pVzorek);
            if (!v.isEmpty()) {
                const std::optional<Currency> c = castkaZTextu(v);
                if (!c) return txtV("Vzorek „%1“ není číslo !").arg(v.left(20));
                p.Vzorek = c;
            }
            pneu.push_back(p);
        }
    if (typ == 3) {
        // Calculated here only for its error text; the result itself is not put into the header.
        const zakazky::Skladne s = zakazky::SpocitejSkladne(PocetPneu->value(), TV001.Zak_SazbaSP,
                                                            h.value(QStringLiteral("DATPRI")).toDate(),
                                                            h.value(QStringLiteral("DATDOH")).toDate());
        if (!s.chyba.isEmpty()) return s.chyba;
    }
    z.hlava = h;
    z.radky = radky;
    z.pneu = pneu;
    return {};
}

// Decides whether the write may go ahead and reports a refusal through chybaZap. The base check
// runs first and its refusal ends the method. What is read here is a trial copy that is thrown
// away.
void TFormV11::KontrolaPredZap()
{
    TFormH90::KontrolaPredZap();
    if (chybaZap) return;
    if (naSluzbach()) {
        std::vector<zakazky::RadekSluzby> radky;
        if (const QString chyba = prevezmiSluzby(radky); !chyba.isEmpty()) {
            ui::ShowMessage(chyba);
            chybaZap = true;
        }
        return;
    }
    Zakazka z = zakazka_;
    if (const QString chyba = prevezmi(z); !chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        chybaZap = true;
        return;
    }
    // the stock settings may ask who sells: the seller's code first, the seller then writes the job
    prodejce_ = 0;
    // Any positive setting demands a valid code, and a cancelled question counts as code 0 and
    // stops the write. Only the value 1 also makes that seller the writer; otherwise prodejce_
    // stays 0 and PripravZapis uses the signed-in user.
    if (TS001.PPKodProd > 0) {
        const OtazkaProdejce& otazka = OtazkaKoduProdejce();
        const std::optional<KodProdejce> p = otazka ? otazka() : std::nullopt;
        const int kod = p ? p->kod : 0;
        if (kod <= 0) {
            ui::ShowMessage(txtV("Byl zadán neplatný kód prodávajícího !"));
            chybaZap = true;
            return;
        }
        if (TS001.PPKodProd == 1) prodejce_ = kod;
    }
    // a number typed by hand that a job has: overwritten only when the user says so
    if (bF2 && TV001.Zak_ZadCisla != 0) {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        // The question appears only if the number is taken. Answering no stops the write with the
        // form still open, so another number can be typed.
        if (zakazky::ExistujeZakazka(tr, z.cislo())
            && !ui::Question(txtV("Zakázka č. %1 již existuje !\nPůvodní zakázka bude přepsána novou zakázkou !\n"
                                  "Opravdu chcete zakázku přepsat ?")
                                 .arg(z.cislo())))
            chybaZap = true;
    }
}

// Builds the work that the caller runs later inside its transaction. The data sits in shared
// pointers because the function outlives this call. dokoncit is captured by reference and becomes
// true only when the work has gone through without an exception.
void TFormV11::PripravZapis(TUkonKnihy& u, bool& dokoncit)
{
    dokoncit = false;
    if (naSluzbach()) {
        auto radky = std::make_shared<std::vector<zakazky::RadekSluzby>>();
        if (const QString chyba = prevezmiSluzby(*radky); !chyba.isEmpty()) {
            // There is no return value for a refusal at this point, so the work is replaced by one
            // that throws it and the message arrives as a rejected operation.
            u.prace = [chyba](TTransakceKnihy&) { throw TOdmitnutiUkonu(chyba); };
            return;
        }
        // A correction passes the keys of the selected lines; a new entry passes an empty list, as
        // it has no stored lines to replace.
        u = zakazky::UkonZapisuSluzeb(radky, bF9 ? kliceSluzeb_ : std::vector<int64_t>{});
        auto prace = u.prace;
        u.prace = [prace, &dokoncit](TTransakceKnihy& t) {
            prace(t);
            dokoncit = true;
        };
        return;
    }
    auto z = std::make_shared<Zakazka>(zakazka_);
    if (const QString chyba = prevezmi(*z); !chyba.isEmpty()) {
        u.prace = [chyba](TTransakceKnihy&) { throw TOdmitnutiUkonu(chyba); };
        return;
    }
    const bool rucni = bF2 && TV001.Zak_ZadCisla != 0;
    u = zakazky::UkonZapisuZakazky(z, bF2, rucni, prodejce_ > 0 ? prodejce_ : int(TH002.CU), TH002.Uzel);
    // The original work is copied first, because u.prace is about to be overwritten by the wrapper
    // that calls it.
    auto prace = u.prace;
    stitkyPoZapisu_ = 0;
    listPoZapisu_ = 0;
    // The number is read only after the inner work has run, so klic1 points at the job as written.
    // If that work throws, the key and both print requests stay untouched.
    u.prace = [this, z, prace, &dokoncit](TTransakceKnihy& t) {
        prace(t);
        klic1 = QString::number(z->cislo());
        listPoZapisu_ = z->cislo();
        stitkyPoZapisu_ = z->hlava.value(QStringLiteral("TYPZAK")).toString().trimmed() == u"3" ? z->cislo() : 0;
        dokoncit = true;
    };
}

// Writes through the base class and then prints. The two numbers set during the write tell what to
// print; 0 means nothing, and only a job of type 3 asks for labels.
void TFormV11::btnZapsatClick(QObject* sender)
{
    stitkyPoZapisu_ = 0;
    listPoZapisu_ = 0;
    TFormH90::btnZapsatClick(sender);
    // Taking the values and clearing them in one step means that a later write cannot repeat this
    // print.
    const qint64 list = std::exchange(listPoZapisu_, 0);
    const qint64 stitky = std::exchange(stitkyPoZapisu_, 0);
    // A form still in entry or correction has nothing finished to print.
    if (bF2 || bF9) return;
    // the prints take the focus; the book gets it back after them
    const QPointer<QWidget> fokus = QApplication::focusWidget();
    // The destructor does its work on leaving the method, after both prints. It acts only if the
    // remembered widget still exists and nothing else holds the focus.
    struct Navrat {
        const QPointer<QWidget>& w;
        ~Navrat()
        {
            if (!w || QApplication::focusWidget()) return;
            w->window()->activateWindow();
            w->setFocus();
        }
    } navrat{fokus};
    // the job sheet once the job is in: a sheet form in preview, a slip form
    // on the receipt printer, asked first where the workstation wants it
    if (list > 0) {
        const bool paragon = TV001.Zak_Tisk > 10;
        // A form number above 10 goes straight to the printer, so 11 prints and 10 opens a
        // preview. The question is put only for the printer and only with PPDotazTisk equal to 1.
        if (!paragon || TS002.PPDotazTisk != 1 || ui::Question(txtV("Vytisknout zakázkový list ?"))) {
            QString zprava;
            if (!tiskzak::TiskZakList(list, paragon ? TiskTiskarna : TiskNahled, zprava)) ui::ShowMessage(zprava);
        }
    }
    // then the labels of the stored tyres
    if (stitky > 0) tiskzak::StitkySkladPneu(stitky, TiskNahled);
}

// Cancels the marked or the current jobs after a single question. zrusit stays false on every
// path, because the cancelling is carried out here and nothing is left for the caller.
void TFormV11::TestZrusit(bool& zrusit)
{
    zrusit = false;
    if (PageControl1->currentIndex() != 0 || !pFIBDataSet1 || pFIBDataSet1->IsEmpty()) return;
    // the marked jobs, or the current one when none is marked
    QList<int64_t> cisla;
    // Keys that are not positive numbers are ignored. If none remain, the current job is taken and
    // the question names its number instead of a count.
    for (const QString& k : std::as_const(f5key))
        if (const qint64 c = k.trimmed().toLongLong(); c > 0) cisla << c;
    const bool oznacene = !cisla.isEmpty();
    const qint64 cislo = pFIBDataSet1->FieldText(QStringLiteral("ZAKAZKA")).toLongLong();
    if (!oznacene) cisla << cislo;
    const QString otazka = oznacene ? txtV("Opravdu zrušit označené zakázky (%1) ?").arg(cisla.size())
                                    : txtV("Opravdu zrušit zakázku č.%1 ?").arg(cislo);
    if (!ui::Question(otazka)) return;
    db::Transaction rok(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(rok);
    // All numbers go to one call under one transaction object. On failure the message is shown and
    // the marks stay, so the user can try again.
    const TVysledekUkonu v = zakazky::ZrusZakazky(provadec, cisla);
    if (!v.hotovo()) {
        ui::ShowMessage(v.zprava);
        return;
    }
    // The marks are dropped before the list is refreshed, so they do not go on pointing at
    // cancelled jobs.
    if (oznacene) OznacKlice({});
    btnObnovitClick();
    ui::ShowMessage(oznacene ? txtV("Označené zakázky (%1) byly zrušeny !").arg(cisla.size())
                             : txtV("Zakázka č.%1 byla zrušena !").arg(cislo));
}
