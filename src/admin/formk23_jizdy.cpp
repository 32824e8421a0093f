// The vehicle log book's entry rules: the head fields, the journeys' columns,
// the return journey, the odometer recount, the write and the delete.
#include <QLineEdit>
#include <QTableWidget>
#include "admin/formk01.h"
#include "admin/formk23.h"
#include "admin/bunkykancelare.h"
#include "admin/formkd1.h"
#include "platform/memtable/memtable.h"
#include "platform/programtime.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/tu001.h"
#include "books/seznamknihy.h"
#include "platform/ui.h"
#include "shared/context/globaly.h"
#include "shared/startup/formh02.h"

namespace {

// Wraps UTF-8 literals so that the Czech messages keep their accents in a QString.
QString txtK23j(const char* t) { return QString::fromUtf8(t); }

// The text of one cell into its journey; the message when it is no value of its column.
QString prevezmiBunkuK23(JizdaKJ& j, const QString& n, const QString& text)
{
    // The message is built before the column is known. Only the date, time and number columns can
    // return it, because the text columns accept anything and are just cut: 40 characters for
    // places and purpose, one upper-case letter for DRUH.
    const QString spatne = txtK23j("Chybně zadaná hodnota: ") + text.trimmed();
    if (n == u"DATODJEZD" || n == u"DATPRIJEZD") {
        const auto d = kancelar::DatumBunky(text);
        if (!d) return spatne;
        (n == u"DATODJEZD" ? j.datOdjezd : j.datPrijezd) = *d;
    } else if (n == u"CASODJEZD" || n == u"CASPRIJEZD") {
        const auto c = kancelar::CasBunky(text);
        if (!c) return spatne;
        (n == u"CASODJEZD" ? j.casOdjezd : j.casPrijezd) = *c;
    } else if (n == u"ODKUD") j.odkud = text.trimmed().left(40);
    else if (n == u"KAM") j.kam = text.trimmed().left(40);
    else if (n == u"UCEL") j.ucel = text.trimmed().left(40);
    else if (n == u"DRUH") j.druh = text.trimmed().toUpper().left(1);
    else if (n == u"STAV" || n == u"UJETO") {
        const auto v = kancelar::CeleBunky(text);
        if (!v) return spatne;
        (n == u"STAV" ? j.stav : j.ujeto) = *v;
    } else if (n == u"MNOZPHM" || n == u"CENAPHM" || n == u"OSTATVYD") {
        const auto c = kancelar::CastkaBunky(text);
        if (!c) return spatne;
        (n == u"MNOZPHM" ? j.mnozPHM : n == u"CENAPHM" ? j.cenaPHM : j.ostatVyd) = *c;
    }
    // An empty result means the cell was accepted. A column not named above also ends here, with
    // the journey left untouched.
    return {};
}

} // namespace

// Takes over one head field by its column name, then sends the focus to the next: vehicle, driver,
// departure date, grid. The name must be a key of pole, because the edit is used before the name
// is compared. A refused value returns early, so the document and the focus stay as they were.
void TFormK23::OdchodPole(const QString& n)
{
    QLineEdit* e = pole.value(n);
    const QString t = e->text().trimmed();
    if (n == u"VOZIDLO") {
        const auto v = sluzba.Vozidlo(t.toInt());
        if (!v) {
            ui::ShowMessage(txtK23j("Vozidlo \"%1\" není v číselníku vozidel !").arg(t));
            return;
        }
        doklad.vozidlo = v->vozidlo;
        doklad.spz = v->spz;
        doklad.typ = v->typ;
        // Only a new document takes its book and its opening reading from the vehicle. During F9
        // the stored number and readings must survive a change of vehicle. Both readings start at
        // aktTacho, so a vehicle standing at 12000 gives pocStav 12000 and stav 12000 before the
        // recount.
        if (bF2) {
            doklad.knihaPrik = v->knihaPrik;
            doklad.doklad = 0;
            doklad.pocStav = doklad.stav = v->aktTacho;
            TSluzbaKnihyJizd::Prepocti(doklad);
        }
        zobrazHlavu();
        zobrazJizdy();
        // the number the write will most likely reserve
        pole.value(QStringLiteral("DOKLAD"))->setText(QString::number(sluzba.NabidniCislo(doklad.knihaPrik)));
        pole.value(QStringLiteral("RIDIC"))->setFocus();
    } else if (n == u"RIDIC") {
        // Empty or non-numeric text converts to 0, which also clears the name instead of looking
        // up a driver.
        doklad.ridic = t.toInt();
        doklad.jmeno = doklad.ridic > 0 ? sluzba.JmenoRidice(doklad.ridic) : QString();
        pole.value(QStringLiteral("JMENO"))->setText(doklad.jmeno);
        pole.value(QStringLiteral("ODJEZD"))->setFocus();
    } else if (n == u"ODJEZD") {
        // Commas count as dots, so "5,3,2024" is read as 5.3.2024. The year must have four digits.
        QString d = t;
        d.replace(QLatin1Char(','), QLatin1Char('.'));
        const QDate datum = QDate::fromString(d, QStringLiteral("d.M.yyyy"));
        if (!datum.isValid()) {
            ui::ShowMessage(txtK23j("Chybně zadané datum !"));
            return;
        }
        doklad.datum = datum;
        if (!kDatum.isValid() || datum != kDatum || datum < kDatum) kDatum = datum;
        // entering the grid with no journeys appends one
        if (doklad.jizdy.empty()) pridejJizdu();
        else GridJizdy->setFocus();
    }
}

// Copies the grid's texts back into the journeys and drops any message. A cell that does not
// convert leaves its old value in the journey, so reporting is left to KontrolaPredZap. The double
// bound guards the moments when grid and vector differ in length.
void TFormK23::prevezmiJizdy()
{
    for (int r = 0; r < GridJizdy->rowCount() && r < int(doklad.jizdy.size()); ++r)
        for (int c = 0; c < GridJizdy->columnCount(); ++c)
            if (auto* i = GridJizdy->item(r, c)) (void)prevezmiBunkuK23(doklad.jizdy[size_t(r)], Sloupce()[c], i->text());
}

// Stores the typed cell first, then applies the rule of its column, recounts the document and
// redraws. The rules below read the journey, not the grid, so the cell must be taken over before
// them.
void TFormK23::PravidloSloupce(int r, int c)
{
    if (r < 0 || r >= int(doklad.jizdy.size())) return;
    JizdaKJ& j = doklad.jizdy[size_t(r)];
    const QString& n = Sloupce()[c];
    const QString text = GridJizdy->item(r, c) ? GridJizdy->item(r, c)->text() : QString();
    // After a refused value nothing is recounted or redrawn, so the wrong text stays in the cell
    // for the user to correct.
    if (const QString z = prevezmiBunkuK23(j, n, text); !z.isEmpty()) {
        ui::ShowMessage(z);
        return;
    }
    // A departure moved past the arrival pulls the arrival date along: departure 12.5. with
    // arrival 10.5. makes both 12.5.
    if (n == u"DATODJEZD" && j.datPrijezd.isValid() && j.datOdjezd > j.datPrijezd) j.datPrijezd = j.datOdjezd;
    // Times are compared only within one day, since a journey over midnight may arrive at an
    // earlier hour. Equal times warn too. It is only a warning and the value stays.
    if (n == u"CASPRIJEZD" && j.datOdjezd == j.datPrijezd && j.casOdjezd.isValid() && j.casPrijezd.isValid()
        && j.casPrijezd <= j.casOdjezd)
        ui::ShowMessage(txtK23j("POZOR ! Chybný čas příjezdu (dříve než čas odjezdu) !"));
    if (n == u"DRUH")
        if (const QString z = TSluzbaKnihyJizd::ChybaDruhu(j.druh); !z.isEmpty()) ui::ShowMessage(z);
    // A typed odometer reading decides the distance: pocStav 12000 and stav 12085 give 85 km. Zero
    // counts as not filled in and leaves the distance alone.
    if (n == u"STAV" && j.stav > 0) j.ujeto = j.stav - j.pocStav;
    if (n == u"UJETO" && (j.ujeto < 0 || j.ujeto > TSluzbaKnihyJizd::kMaxUjeto))
        ui::ShowMessage(TSluzbaKnihyJizd::KontrolaJizdy(j));
    // A known route fills in the distance and the arrival. With Zpusob 3 both are doubled: a route
    // of 40 km and 45 minutes left at 08:00 gives 80 km and arrival at 09:30. An unknown route
    // changes nothing.
    if (n == u"KAM" && !j.kam.isEmpty()) {
        if (const auto t = sluzba.Trasa(j.odkud, j.kam)) {
            const int krat = TK001.Zpusob == 3 ? 2 : 1;
            j.ujeto = krat * t->km;
            if (j.casOdjezd.isValid()) j.casPrijezd = j.casOdjezd.addSecs(qint64(krat) * t->cas * 60);
        }
    }
    // Leaving the destination empty before any departure time is set turns the row into a private
    // journey, kind S with its purpose filled in.
    if (n == u"KAM" && j.kam.isEmpty() && !j.casOdjezd.isValid()) {
        j.druh = QStringLiteral("S");
        j.ucel = txtK23j("Soukromá jízda");
    }
    // The recount comes before both redraws, because they show values it may change, in the head
    // as well as in the rows.
    TSluzbaKnihyJizd::Prepocti(doklad);
    zobrazJizdy();
    zobrazHlavu();
}

// Fills the current journey from the row above it, with the places swapped and the purpose and
// distance copied. The user must have entered the departure time first, because the arrival is
// counted from it.
void TFormK23::VyplnNavrat()
{
    if (!upravy()) {
        ui::ShowMessage(doklad.jizdy.empty() ? txtK23j("Dosud není vyplněn žádná jízda !")
                                             : txtK23j("Vytvoř nový řádek a zadej čas odjezdu !"));
        return;
    }
    const int r = GridJizdy->currentRow();
    if (r < 0 || r >= int(doklad.jizdy.size()) || !doklad.jizdy[size_t(r)].casOdjezd.isValid()) {
        ui::ShowMessage(txtK23j("Zadej čas odjezdu !"));
        return;
    }
    // The first journey has no predecessor to return from, so the key does nothing there.
    if (r == 0) return;
    const JizdaKJ& s = doklad.jizdy[size_t(r - 1)];
    JizdaKJ& j = doklad.jizdy[size_t(r)];
    // The return takes as long as the way out: 08:00 to 09:30 is 5400 seconds, so a departure at
    // 15:00 arrives at 16:30. If the previous journey lacks a time, the arrival is left as it was.
    if (s.casOdjezd.isValid() && s.casPrijezd.isValid())
        j.casPrijezd = j.casOdjezd.addSecs(s.casOdjezd.secsTo(s.casPrijezd));
    j.odkud = s.kam;
    j.kam = s.odkud;
    j.ucel = s.ucel;
    j.ujeto = s.ujeto;
    TSluzbaKnihyJizd::Prepocti(doklad);
    zobrazJizdy();
    zobrazHlavu();
    GridJizdy->setCurrentCell(r, sloupec("UCEL"));
}

void TFormK23::PrepocetTachometru()
{
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("K010"), QStringLiteral("F9"))) {
        ui::ShowMessage(txtK23j("Nemáte oprávnění pro opravy knihy jízd !"));
        return;
    }
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    // Vehicle and start time are read before the question and captured by value, so the work uses
    // exactly what the user confirmed, wherever the list's cursor is by then.
    const int vozidlo = pFIBDataSet1->FieldValue(QStringLiteral("VOZIDLO")).toInt();
    const QDateTime od = pFIBDataSet1->FieldValue(QStringLiteral("ODJEZD")).toDateTime();
    if (!ui::QuestionDefaultNo(txtK23j("Bude proveden přepočet stavu tachometru\rpro vozidlo č.") + QString::number(vozidlo) + txtK23j(" od ")
                               + od.toString(QStringLiteral("dd.MM.yyyy HH:mm")) + QStringLiteral("\r")
                               + txtK23j("Opravdu chcete provést přepočet stavu tachometru ?")))
        return;
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormK23.mnuF8_A1Click");
    u.zprava = txtK23j("Během přepočtu stavu tachometru došlo k chybě !");
    u.zmena = QStringLiteral("oprava");
    u.popis = txtK23j("Přepočet stavu tachometru");
    u.klice = QString::number(vozidlo);
    u.prace = [this, vozidlo, od](TTransakceKnihy& t) { sluzba.PrepoctiTachometr(t, vozidlo, od); };
    // On failure the method ends here, without a refresh or the closing message.
    if (!ProvedUkon(u)) return;
    btnObnovitClick();
    nactiAktualni();
    ui::ShowMessage(txtK23j("Stav tachometru byl přepočten !"));
}

// Decides whether the entry may be written. Setting chybaZap refuses it, and the cursor is put on
// the offending cell.
void TFormK23::KontrolaPredZap()
{
    // Text in an open cell editor is not yet in the grid item, and the loop below reads the items,
    // so the editor has to be closed first.
    if (QWidget* f = focusWidget()) ui::UkonciEditorBunky(f);
    TFormH90::KontrolaPredZap();
    if (chybaZap) return;
    for (int r = 0; r < GridJizdy->rowCount() && r < int(doklad.jizdy.size()); ++r) {
        JizdaKJ& j = doklad.jizdy[size_t(r)];
        for (int c = 0; c < GridJizdy->columnCount(); ++c) {
            auto* i = GridJizdy->item(r, c);
            const QString z = i ? prevezmiBunkuK23(j, Sloupce()[c], i->text()) : QString();
            // The journey is checked again after each of its cells is taken over, so the loop
            // stops at the first column where either the cell or the journey as a whole fails.
            // Rows that JeJizda does not count as journeys have only their cells checked.
            if (!z.isEmpty() || (TSluzbaKnihyJizd::JeJizda(j) && !TSluzbaKnihyJizd::KontrolaJizdy(j).isEmpty())) {
                ui::ShowMessage(z.isEmpty() ? TSluzbaKnihyJizd::KontrolaJizdy(j) : z);
                GridJizdy->setCurrentCell(r, c);
                chybaZap = true;
                return;
            }
        }
    }
    if (doklad.vozidlo <= 0) {
        ui::ShowMessage(txtK23j("Vyplňte vozidlo !"));
        chybaZap = true;
    }
}

// Prepares the write but does not run it. dokoncit is captured by reference, so the caller's
// variable must still exist when the work runs. It turns true only after the service has returned.
void TFormK23::PripravZapis(TUkonKnihy& u, bool& dokoncit)
{
    dokoncit = false;
    prevezmiJizdy();
    // The log key and the work share this one document, so klicePoPraci, called after the work,
    // sees the number given during the write.
    auto d = std::make_shared<DokladKJ>(doklad);
    u.rutina = QStringLiteral("TFormK23.ZapisData");
    u.zprava = txtK23j("Doklad knihy jízd se nepodařilo zapsat !");
    u.zmena = bF2 ? txtK23j("zápis") : QStringLiteral("oprava");
    u.popis = txtK23j("Doklad knihy jízd");
    u.klicePoPraci = [d] { return QString::number(d->doklad); };
    u.prace = [this, d, &dokoncit](TTransakceKnihy& t) {
        // The service writes from a copy. If it throws, the shared document keeps its state from
        // before the attempt, number included.
        DokladKJ kopie = *d;
        sluzba.Zapis(t, kopie);
        *d = kopie;
        klic1 = QString::number(d->doklad);
        dokoncit = true;
    };
}

void TFormK23::TestZrusit(bool& zrusit)
{
    // It stays false on every path, because the deletion is done here by the service and not left
    // to the caller.
    zrusit = false;
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    const qint64 c = pFIBDataSet1->FieldValue(QStringLiteral("DOKLAD")).toLongLong();
    if (!ui::QuestionDefaultNo(txtK23j("POZOR ! Doklad bude vymazán z knihy jízd !\rOpravdu vymazat doklad č. ") + QString::number(c)
                               + QStringLiteral(" ?")))
        return;
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormK23.TestZrusit");
    u.zprava = txtK23j("Doklad knihy jízd se nepodařilo zrušit !");
    u.zmena = QStringLiteral("zrušení");
    u.popis = txtK23j("Doklad knihy jízd");
    u.klice = QString::number(c);
    u.prace = [this, c](TTransakceKnihy& t) { sluzba.Zrus(t, c); };
    if (!ProvedUkon(u)) return;
    btnObnovitClick();
    ui::ShowMessage(txtK23j("Doklad knihy jízd č. ") + QString::number(c) + txtK23j(" byl zrušen !"));
}

void TFormK23::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    if (!rname.trimmed().toUpper().startsWith(QLatin1String("TKJIZD0"))) return;
    // Set before the dialog, so a cancelled dialog, a failed load or an empty result also ends the
    // printing here.
    konecTisk = true;
    TFormKD1 d(this);
    MemTable& h = *d.HD01;
    h.Edit();
    const QDate dnes = programtime::today();
    // The offered period runs from 1 January of the accounting year to today. Without a year set,
    // the current one is used.
    h.FieldByName(QStringLiteral("Datum1")).setAsDate(QDate(TU001.Rok > 0 ? TU001.Rok : dnes.year(), 1, 1));
    h.FieldByName(QStringLiteral("Datum2")).setAsDate(dnes);
    h.Post();
    d.ObnovEdity();
    if (SpustDialog(d) != QDialog::Accepted) return;
    const ZadaniTiskuKJ z = d.Zadani();
    // The table is a member because the print job gets only a raw pointer to its rows. A local
    // table would be gone when this method returns.
    if (!tisk_) tisk_ = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
    try {
        sluzba.NactiTisk(z, *tisk_);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(txtK23j("Knihu jízd se nepodařilo načíst !"));
        return;
    }
    if (tisk_->RecordCount() == 0) {
        ui::ShowMessage(txtK23j("Podle zadaných parametrů nebyla nalezena žádná jízda !"));
        return;
    }
    // Limits left empty are passed as empty texts, not as 0 or an invalid date.
    const auto cislo = [](qint64 n) { return n > 0 ? QString::number(n) : QString(); };
    const auto datum = [](const QDate& x) { return x.isValid() ? x.toString(QStringLiteral("dd.MM.yyyy")) : QString(); };
    TiskovaUloha u = ulohaTisku;
    // Asking for private journeys overrides the report chosen by the user.
    u.nazev = d.Soukrome() ? QStringLiteral("TKJIZD02") : rname.trimmed();
    // The parameters are told apart only by position, as from and to pairs after the first two, so
    // keep the order when adding one.
    u.parametry = QStringList{u.nazev, TH002.Nazev.str(), datum(z.od), datum(z.do_), cislo(z.vozidlo1), cislo(z.vozidlo2),
                              cislo(z.ridic1), cislo(z.ridic2), cislo(z.doklad1), cislo(z.doklad2), z.kam, z.ucel, z.druh,
                              QStringLiteral("N")};
    u.zdrojDat = nullptr;
    u.radky = tisk_.get();
    SpustSestavu(u, zpus);
}
