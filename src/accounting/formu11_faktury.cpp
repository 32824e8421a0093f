// Posting requests of other books, and an invoice taken into the working
// document on the invoice tab: its header from the invoice, its counter-lines
// from the posting of invoices (zauctovanifaktury.h).
#include <QLineEdit>
#include <QTableView>
#include "accounting/formu01.h"
#include "accounting/formu11.h"
#include "accounting/uhradydeniku.h"
#include "accounting/zauctovani.h"
#include "platform/ui.h"
#include "shared/context/seznamoken.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"
#include "shared/records/tu001.h"
#include "shared/text/dates.h"
#include "platform/programtime.h"

using namespace denik;

// ---------------------------------------------------------------- requests

bool TFormU11::zacniZapisPozadavku(const QString& zdrojX, int typ)
{
    // The value 1 marks a requested entry. After a successful write btnZapsatClick then closes the
    // entry and calls VratOkno; with 0, a new document would be followed at once by the next one.
    druhZapisu = 1;
    typDokDef = typ;
    // The vouchers of this entry are the request's.
    tiskZdroj = zdrojX;
    tiskDokl1 = tiskDokl2 = 0;
    // Kept until the write is over, because VratOkno chooses the window to return to from it.
    // btnZrusitClick and btnOpravitClick of this form clear it, so a later write returns nowhere.
    zdrojPozadavku = zdrojX;
    // As F2, without the type dialog when the source presets the type.
    typDokladu = typDokDef;
    postavZalozky();
    // The base handler is called directly: this form's own btnNovaClick would set druhZapisu back
    // to 0 and clear tiskZdroj, and the request would be lost.
    TFormH90::btnNovaClick(nullptr);
    // bF2 is the sign that a new entry really opened; otherwise the request marks set above are
    // taken back.
    if (bF2) return true;
    // No right to write, or the entry could not start.
    druhZapisu = 0;
    zdrojPozadavku.clear();
    return false;
}

// Entry point for the other books. FP and FV open an entry and take the invoice into it, PP and PV
// go to zapisPokladniDoklad, and another source only gets an opened entry, with type 0.
void TFormU11::ZapisDoklad1(const QString& zdrojX, int64_t dokladX)
{
    if (porizuje()) {
        ui::ShowMessage(QStringLiteral("V účetním deníku se právě zapisuje doklad !\rNení možno pokračovat v zápisu dokladu !"));
        return;
    }
    int typ = 0;
    if (zdrojX == QLatin1String("FP")) typ = TypFakturaP;
    else if (zdrojX == QLatin1String("FV")) typ = TypFakturaV;
    else if (zdrojX == QLatin1String("PP") || zdrojX == QLatin1String("PV")) typ = TypPokladna;
    if (typ == TypPokladna) {
        zapisPokladniDoklad(zdrojX, dokladX);
        return;
    }
    if (!zacniZapisPozadavku(zdrojX, typ)) return;
    if (typ != TypFakturaP && typ != TypFakturaV) return;
    // The header must be in an editing state before its fields are set. The entry is also opened
    // before UkazFakt1, which reads the invoice's direction from typDok.
    if (U051.state() == MemTable::State::Browse) U051.Edit();
    U051.FieldByName(QStringLiteral("FAKTURAD")).setAsInteger(dokladX);
    UkazFakt1(dokladX);
    // Called even when the load failed: with no invoice held it shows its message and returns, and
    // the entry stays open.
    PrevezmiFakturu();
}

void TFormU11::VratOkno()
{
    QString okno;
    if (zdrojPozadavku == QLatin1String("FP")) okno = QStringLiteral("FormU12");
    else if (zdrojPozadavku == QLatin1String("FV")) okno = QStringLiteral("FormU13");
    else if (zdrojPozadavku == QLatin1String("PP") || zdrojPozadavku == QLatin1String("PV")) okno = QStringLiteral("FormU14");
    // Cleared before the window is looked up, so one request brings its book forward at most once,
    // even when that window is not open.
    zdrojPozadavku.clear();
    if (okno.isEmpty()) return;
    if (const int i = PoziceOkna(okno)) AktivujOkno(i);
}

// ---------------------------------------------------------------- the invoice tab

bool TFormU11::UkazFakt1(int64_t cislo)
{
    // Dropped first, so that a failed load cannot leave the previous invoice to be posted under
    // the new number.
    faktura_.reset();
    const bool vydana = typDok == TypFakturaV;
    try {
        faktura_ = NactiFakturuKZauctovani(vydana, cislo);
        if (faktura_) ciselnikyFaktury_ = NactiCiselnikyZauctovani(*faktura_);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        // The code lists may have failed after the invoice was read. Dropping both keeps the rule
        // that a held invoice has its own lists in ciselnikyFaktury_.
        faktura_.reset();
    }
    return faktura_.has_value();
}

void TFormU11::PrevezmiFakturu()
{
    if (!faktura_) {
        ui::ShowMessage(QStringLiteral("Nebyla nalezena žádná nezaúčtovaná faktura !"));
        return;
    }
    const FakturaKZauctovani& f = *faktura_;
    const bool vydana = f.vydana;
    if (U051.state() == MemTable::State::Browse) U051.Edit();
    auto nastav = [this](const char* pole, const QVariant& v) { U051.FieldByName(QLatin1String(pole)).setValue(v); };
    nastav("FAKTURAD", QVariant::fromValue<qlonglong>(f.faktura));
    nastav("DOKLAD", QVariant::fromValue<qlonglong>(f.faktura));
    // The invoice number becomes the document number, in the member as well as in the field, since
    // ZapisDoklad passes on the member.
    doklad = f.faktura;

    QString ucet;
    try {
        // Rows already in the journal only cause a warning; the invoice is taken over all the
        // same.
        if (PocetRadkuFakturyVDeniku(vydana, f.faktura) > 0)
            ui::WarningBox(QStringLiteral("Faktura ") + QString::number(f.faktura) + QStringLiteral(" již byla zaúčtována !\r")
                           + QStringLiteral("Následně byla opravena a znovu přenesena !\r")
                           + QStringLiteral("Zkontrolujte zaúčtování faktury !"));
        ucet = UcetHlavickyFaktury(f);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        // If the journal count or the account lookup throws, the book's preset account stands in
        // and the takeover goes on.
        ucet = (vydana ? TU001.FVUcet : TU001.FPUcet).str().trimmed();
    }

    // The date and period of the posting, by the book's parameters.
    const int datUct = vydana ? TU001.FVDatUct : TU001.FPDatUct;
    // Date and period are chosen and checked separately. With datUct 1 and obdUct 2, an issue date
    // in last year leaves DATUM as it was, while a VAT date in the current year still sets OBDOBI.
    const int obdUct = vydana ? TU001.FVObdUct : TU001.FPObdUct;
    const QString slovo = obdUct == 1 ? QStringLiteral("vystavení") : QStringLiteral("DPH");
    QDate datum = datUct == 1 ? f.datVyst : datUct == 2 ? (f.datDPH.isValid() ? f.datDPH : f.datVyst) : programtime::today();
    // Dividing by 100 leaves the year of a period: 202403 gives 2024.
    if (!datum.isValid() || VratObdobiUc(datum) / 100 != TU001.Rok) {
        ui::ShowMessage(QStringLiteral("POZOR ! Datum ") + slovo + QStringLiteral(" není v aktuálním roce !\r")
                        + QStringLiteral("Nastaveno aktuální datum !"));
    } else {
        nastav("DATUM", datum);
        datumB = datum;
    }
    const QDate datumObd = obdUct == 1 ? f.datVyst : obdUct == 2 ? f.datDPH : datum;
    // An invalid date gives period 0, which fails the year test below, so the header keeps the
    // period it had.
    const int32_t obdobi = datumObd.isValid() ? VratObdobiUc(datumObd) : 0;
    if (obdobi / 100 != TU001.Rok) {
        ui::ShowMessage(QStringLiteral("POZOR ! Období podle datumu ") + slovo + QStringLiteral(" není v aktuálním roce !\r")
                        + QStringLiteral("Nastaveno aktuální období !"));
    } else {
        nastav("OBDOBI", obdobi);
    }
    nastav("UCETD", ucet);
    nastav("STREDD", f.stred);
    nastav("ANALD", f.anal);
    nastav("ZAKAZKAD", f.zakazka ? QVariant::fromValue<qlonglong>(f.zakazka) : QVariant());

    const QString nazev = !f.nazev1.isEmpty() ? f.nazev1 : f.nazev;
    const QString popis = f.radky.empty() ? QString() : f.radky.front().popis;
    QString text;
    switch (vydana ? TU001.FVTextZauct : TU001.FPTextZauct) {
    case 1: text = nazev; break;
    case 2: text = popis; break;
    case 3: text = nazev + QStringLiteral(" - ") + popis; break;
    default: text = QString::number(f.faktura) + QLatin1Char(' ') + nazev; break;
    }
    nastav("POZNAMKA", text.left(80));
    // Amount, text and period must be in the header before ZauctujFakturu runs, as it reads them
    // back from U051.
    nastav("KC", QVariant::fromValue(f.kcCelC));
    ukazHlavicku();
    ZauctujFakturu();
    if (QTableView* g = mrizka()) g->setFocus();
    // With no counter-lines the totals hold just the invoice's own side. A received invoice of
    // 1210 gives celkMD 0 and celkDAL 1210, and the difference opens a line for typing.
    if (U052.IsEmpty()) {
        celkMD = vydana ? f.kcCelC : Currency();
        celkDAL = vydana ? Currency() : f.kcCelC;
        UkazSoucty();
    }
    if (celkMD != celkDAL) NovaPolozka();
}

void TFormU11::ZauctujFakturu()
{
    if (!faktura_ || !U052.isActive()) return;
    // A line being typed: dropped when untouched, else stored as it is.
    if (U052.state() != MemTable::State::Browse) {
        if (zapisText(U052, "UCETM").isEmpty() && zapisKc(U052, "KC").isZero()) U052.Cancel();
        else U052.Post();
    }
    if (!U052.IsEmpty()) {
        // No is the default answer; it leaves the stored lines and the totals alone.
        if (!ui::QuestionDefaultNo(QStringLiteral("Účetní doklad není prázdný !\rPřepsat zaúčtování ?"))) return;
        startPor = true;
        U052.EmptyTable();
        startPor = false;
    }
    HlavickaZauctovani h;
    h.kc = zapisKc(U051, "KC");
    h.poznamka = zapisText(U051, "POZNAMKA");
    h.obdobi = U051.FieldByName(QStringLiteral("OBDOBI")).AsInteger();
    const VysledekZauctovani v =
        ::ZauctujFakturu(*faktura_, ciselnikyFaktury_, ParametryZauctovaniFaktur::ZTU001(faktura_->vydana), h);
    VlozZauctovani(v, zdroj);
    PrepocetSouctu();
}

// The computed posting into the working document: the head's analytics where
// the computation gives them, then its lines, unshown and without the rules of
// typed lines (the grid shows them at the end). A line without an account is
// refused: the run ends there, unless its refusal is passed over.
void TFormU11::VlozZauctovani(const VysledekZauctovani& v, const QString& zdroj)
{
    // The four keys are replaced as a set, so an empty result also overwrites what the invoice put
    // there.
    if (v.analytikaHlavicky) {
        if (U051.state() == MemTable::State::Browse) U051.Edit();
        U051.FieldByName(QStringLiteral("STREDD")).setAsString(v.stredD);
        U051.FieldByName(QStringLiteral("ANALD")).setAsString(v.analD);
        U051.FieldByName(QStringLiteral("VYKOND")).setAsString(v.vykonD);
        U051.FieldByName(QStringLiteral("ZAKAZKAD")).setValue(v.zakazkaD ? QVariant::fromValue<qlonglong>(v.zakazkaD) : QVariant());
    }
    U052.DisableControls();
    startPor = true;
    // The destructor restores the form on every way out, a break or an exception included.
    // Controls come back last, when the table already stands on its first line.
    struct Konec {
        TFormU11& w;
        ~Konec()
        {
            w.startPor = false;
            w.U052.First();
            w.U052.EnableControls();
        }
    } konec{*this};
    for (const PolozkaZauctovani& r : v.radky) {
        // Of three rows with no account on the second, the first and third go in if
        // chybaPrehlizena is set on the second, otherwise the first alone.
        if (r.ucetM.trimmed().isEmpty()) {
            if (r.chybaPrehlizena) continue;
            break;
        }
        U052.Append();
        auto pole = [this](const char* p, const QVariant& hodnota) { U052.FieldByName(QLatin1String(p)).setValue(hodnota); };
        pole("ZDROJ", zdroj);
        pole("UCETM", r.ucetM);
        pole("POZNAMKA", r.poznamka);
        pole("KC", QVariant::fromValue(r.kc));
        // A zero number is stored as null, so the field stays empty instead of showing 0.
        pole("FAKTURAM", r.fakturaM ? QVariant::fromValue<qlonglong>(r.fakturaM) : QVariant());
        pole("STREDM", r.stredM);
        pole("ANALM", r.analM);
        pole("VYKONM", r.vykonM);
        pole("ZAKAZKAM", r.zakazkaM ? QVariant::fromValue<qlonglong>(r.zakazkaM) : QVariant());
        pole("GUID", NovyGuidRadku());
        if (!U052.Post()) {
            // A line that cannot be stored is withdrawn, so the table is not left in an open
            // insert; the same flag then decides whether the run goes on.
            U052.Cancel();
            if (!r.chybaPrehlizena) break;
        }
    }
}
