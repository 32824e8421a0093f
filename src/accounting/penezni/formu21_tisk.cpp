// The prints of the cash journal (F6): the journal, the analysis and its
// grouped overview, the statements, the control against the invoice books,
// the state of financial means and the vouchers of documents. A print of a
// tab not computed yet computes it first.
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QCheckBox>
#include "accounting/formu01.h"
#include "accounting/formud2.h"
#include "accounting/penezni/formudc.h"
#include "accounting/penezni/formu21.h"
#include "accounting/stavfin.h"
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formhd0.h"
#include "shared/dialogs/formtd1.h"
#include "shared/journal/log.h"
#include "shared/printing/tisk.h"
#include "shared/records/parametry.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"
#include "platform/programtime.h"

namespace {

QString tT(const char* t) { return QString::fromUtf8(t); }
QString datumT(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }
QString zakazkaT(int64_t z) { return z != 0 ? QString::number(z) : QString(); }

// The range of a tab as the report's parameters: periods, dates, centres (and job orders).
QStringList parametryRozsahu(const penezd::RozsahPD& r, bool zakazky)
{
    // Parameters go by position: six values, or eight with job orders, the from and to value of
    // each pair side by side. An empty bound or a zero job order still takes its place as an empty
    // text, so what callers append behind the range starts at the same index.
    QStringList p = {QString::number(r.obdobi1), QString::number(r.obdobi2), datumT(r.datum1), datumT(r.datum2), r.stred1, r.stred2};
    if (zakazky) p << zakazkaT(r.zakazka1) << zakazkaT(r.zakazka2);
    return p;
}

// The prints built from a DatA table end here. The job holds only the address of the rows, so the
// table must live until the print is done; callers pass tables of the window, not locals.
void spustTisk(const QString& nazev, const QStringList& parametry, MemTable& radky, int zpus)
{
    TiskovaUloha u;
    u.nazev = nazev;
    u.parametry = parametry;
    u.radky = &radky;
    // Copies and mail fields come from the print dialog when there is one, else the job keeps its
    // own defaults. A 0 in the copies box is raised to 1.
    if (TFormTD1* d = VratFormTD1()) {
        u.kopie = std::max(1, d->SpinEditKopie->value());
        u.mailAdresa = d->Edit2->text();
        u.mailPredmet = d->Edit3->text();
    }
    SpustSestavu(u, zpus);
}

} // namespace

// Chooses the print by the prefix of the report's name. konecTisk tells the caller that the print
// was dealt with here; it is set even when a computation fails or a dialog is cancelled, or the
// caller would go on with a report without data. The range printed is the one stored with the
// computation, so fields edited since then do not alter the heading.
void TFormU21::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    konecTisk = false;
    const QString n = rname.trimmed().toUpper();
    const QStringList zaklad = {n, TH002.Nazev.str()};
    if (n.startsWith(QLatin1String("TPDDEN"))) {
        konecTisk = true;
        // The tab is shown before the computation because that reads the tab's range fields and,
        // on a wrong entry, puts the focus into the faulty one; the user has to see it.
        if (!spoctenPD) {
            PageControl1->setCurrentWidget(TabSheet3);
            VypoctiPenezniDenik();
        }
        if (!spoctenPD || !rozsahDeniku) return;
        QStringList hlavicky;
        try {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            tr.start();
            // The headings only name columns, so a failed read is logged and the journal prints
            // without them. They stand last in the parameters, which keeps the range in place when
            // they are missing.
            hlavicky = penezd::HlavickySloupcu(tr);
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
        // The radio group decides the title here and the filter on DatA31 in RadioGroupA31Click;
        // item 2, the set-offs, turns the journal into the book of set-offs.
        spustTisk(n,
                  zaklad + QStringList{TH002.ICO.str(), TH002.DIC.str(),
                                       RadioGroupA31->itemIndex() == 2 ? tT("Kniha zápočtů") : tT("Peněžní deník")}
                      + parametryRozsahu(*rozsahDeniku, false) + hlavicky,
                  DatA31, zpus);
    } else if (n.startsWith(QLatin1String("TPDDOK0"))) {
        konecTisk = true;
        PripravVypisDokladu(n, zpus);
    } else if (n.startsWith(QLatin1String("TPDDOK1"))) {
        konecTisk = true;
        TiskDokladuPD(zpus);
    } else if (n.startsWith(QLatin1String("TPDDOK2"))) {
        konecTisk = true;
        PripravVypisPrijmuVydaju(n, zpus);
    } else if (n.startsWith(QLatin1String("TPDROZ"))) {
        konecTisk = true;
        if (!spoctenRH) {
            PageControl1->setCurrentWidget(TabSheet4);
            VypoctiRozbor();
        }
        if (!spoctenRH || !rozsahRozboru) return;
        const QStringList p = zaklad + parametryRozsahu(*rozsahRozboru, true);
        // The seventh character picks the rows: TPDROZ1 prints the grouped overview from DatA42,
        // any other TPDROZ name the turnovers from DatA41 with four totals added behind the range.
        if (n.mid(6, 1) == QLatin1String("1")) {
            spustTisk(n, p, DatA42, zpus);
        } else {
            QStringList v;
            // Each total is padded from the left to 15 characters, so a sum written in 8
            // characters gets 7 spaces before it.
            for (Currency c : {rozbor.vyslPMes, rozbor.vyslVMes, rozbor.vyslPRok, rozbor.vyslVRok})
                v << QStringLiteral("%1").arg(format::formatCurrency(QStringLiteral("#,##0.00"), c), 15);
            spustTisk(n, p + v, DatA41, zpus);
        }
    } else if (n.startsWith(QLatin1String("TPDVYK"))) {
        konecTisk = true;
        if (!spoctenV) {
            PageControl1->setCurrentWidget(TabSheet5);
            PageControlA5->setCurrentIndex(0);
            VypoctiVykazPV();
            VypoctiVykazMZ();
        }
        if (!spoctenV || !rozsahVykazu) return;
        // The table is filled anew at each print because the user can change lines of the
        // statement after the computation; those changes live in vykaz, not in DatA50.
        penezd::VykazDoTabulky(*rozsahVykazu, vykaz, DatA50);
        spustTisk(n, zaklad + QStringList{TH002.ICO.str(), TH002.DIC.str()} + parametryRozsahu(*rozsahVykazu, true), DatA50,
                  zpus);
    } else if (n.startsWith(QLatin1String("TPDFIN0"))) {
        konecTisk = true;
        if (FormU01) StavFin(*FormU01, zpus);
    } else if (n.startsWith(QLatin1String("TPDKONF"))) {
        konecTisk = true;
        // Characters 8 and 9 name the book: TPDKONFFP gives FP, the received invoices; whatever
        // else stands there, or nothing, prints the issued ones.
        PripravKontroluFaktur(n.mid(7, 2), zpus);
    }
    // Any other report prints as the base prepared it.
}

void TFormU21::PripravKontroluFaktur(const QString& kniha, int zpus)
{
    const bool prijate = kniha == QLatin1String("FP");
    const QDate zacatek = TS001.Datum0101.isValid() ? TS001.Datum0101 : QDate(TU001.Rok, 1, 1);
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        penezd::NactiKontroluFaktur(tr, prijate, zacatek, DatA91);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(tT("Kontrolu peněžního deníku se nepodařilo načíst !\r") + QString::fromUtf8(e.what()));
        return;
    }
    // Both books print with the one template.
    spustTisk(QStringLiteral("TPDKONF1"),
              {QStringLiteral("TPDKONF1"), TH002.Nazev.str(),
               prijate ? tT("Kontrola peněžní deník - faktury přijaté") : tT("Kontrola peněžní deník - faktury vystavené"),
               prijate ? tT("Název dodavatele") : tT("Název odběratele"), TH002.Rok.str()},
              DatA91, zpus);
}

// Three outcomes: the marked documents after a yes, the document of the current row, or a call
// without type and numbers when there is no current row. Saying no to the marks does not cancel
// the print; it goes on to the current row.
void TFormU21::TiskDokladuPD(int zpus)
{
    if (!FormU01) return;
    // The marks are documents' keys (type++code++number): rows of one document are one mark.
    if (!f5key.isEmpty()
        && ui::Question(tT("Tisknout označené (") + QString::number(f5key.size()) + tT(") doklady ?"))) {
        FormU01->seznamDok = f5key;
        FormU01->TiskDoklPD(QString(), 0, 0, 0, zpus);
        return;
    }
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) {
        FormU01->seznamDok.clear();
        FormU01->TiskDoklPD(QString(), 0, 0, 0, zpus);
        return;
    }
    const QString typ = pFIBDataSet1->FieldValue(QStringLiteral("TYP")).toString().trimmed();
    const int kod = pFIBDataSet1->FieldValue(QStringLiteral("KOD")).toInt();
    const int64_t doklad = pFIBDataSet1->FieldValue(QStringLiteral("DOKLAD")).toLongLong();
    FormU01->TiskDoklPD(typ, kod, doklad, doklad, zpus);
}

// Asks for the selection in the dialog, turns its table Par into a VyberVypisu, loads the
// documents into DatA92 and prints them. Cancelling the dialog leaves before anything is stored or
// read.
void TFormU21::PripravVypisDokladu(const QString& nazev, int zpus)
{
    TFormUD2 d(this);
    d.typZadani = TFormUD2::ZadaniPenezniDenik;
    d.CheckBoxOznacene->setVisible(!f5key.isEmpty());
    d.CheckBoxOznacene->setEnabled(!f5key.isEmpty());
    d.CheckBoxOznacene->setChecked(!f5key.isEmpty());
    if (SpustDialog(d) != QDialog::Accepted) return;
    MemTable& par = d.Par;
    par.First();
    // An empty field becomes nullopt, not 0, so a bound that was not entered differs from an
    // entered zero.
    const auto cislo = [&par](const char* pole) -> std::optional<int64_t> {
        const MemField f = par.FieldByName(QLatin1String(pole));
        if (f.isNull()) return std::nullopt;
        return f.AsInt64();
    };
    const auto text = [&par](const char* pole) { return par.FieldByName(QLatin1String(pole)).AsString().trimmed(); };
    penezd::VyberVypisu v;
    v.obdobi1 = par.FieldByName(QStringLiteral("Obdobi1")).AsInteger();
    v.obdobi2 = par.FieldByName(QStringLiteral("Obdobi2")).AsInteger();
    // An empty date opens the range on its side: 1 January 1900 and 31 December 2999 stand in for
    // no limit, and the print shows them as dates.
    v.datum1 = par.FieldByName(QStringLiteral("Datum1")).isNull() ? QDate(1900, 1, 1) : par.FieldByName(QStringLiteral("Datum1")).AsDate();
    v.datum2 = par.FieldByName(QStringLiteral("Datum2")).isNull() ? QDate(2999, 12, 31) : par.FieldByName(QStringLiteral("Datum2")).AsDate();
    v.zdroj = text("Zdroj");
    v.doklad1 = cislo("Doklad1");
    v.doklad2 = cislo("Doklad2");
    v.kod1 = cislo("Kod1");
    v.kod2 = cislo("Kod2");
    v.faktura1 = cislo("Faktura1");
    v.faktura2 = cislo("Faktura2");
    v.zakazka1 = cislo("Zakazka1");
    v.zakazka2 = cislo("Zakazka2");
    v.dp1 = text("DP1");
    v.dp2 = text("DP2");
    v.stred1 = text("Stred1");
    v.stred2 = text("Stred2");
    v.anal1 = text("Anal1");
    v.anal2 = text("Anal2");
    v.vykon1 = text("Vykon1");
    v.vykon2 = text("Vykon2");
    v.text = text("Text1");
    v.jenOznacene = d.CheckBoxOznacene->isVisible() && d.CheckBoxOznacene->isChecked();
    v.oznacene = f5key;
    // The end period is kept under the key from which PripravVypisPrijmuVydaju takes its default,
    // so the two listings share the suggestion. It is stored before the read and stays even if
    // that fails.
    ZapisParam(TH002.CU, TFormUD2::KlicObdobi2(TFormUD2::ZadaniPenezniDenik, TU001.Rok), QString::number(v.obdobi2));
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        penezd::NactiVypisDokladu(tr, v, DatA92);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(tT("Výpis dokladů se nepodařilo načíst !\r") + QString::fromUtf8(e.what()));
        return;
    }
    // A payer of VAT prints the listing with its VAT.
    const QString sablona = TH002.PlatceDPH.str().trimmed() != QLatin1String("N") ? QStringLiteral("TPDDOK02") : nazev;
    const auto c = [](const std::optional<int64_t>& x) { return x ? QString::number(*x) : QString(); };
    spustTisk(sablona,
              {sablona, TH002.Nazev.str(), QString::number(v.obdobi1), QString::number(v.obdobi2), datumT(v.datum1),
               datumT(v.datum2), v.zdroj, v.doklad1 ? c(v.doklad1) : QString(), v.doklad1 ? c(v.doklad2) : QString(), v.dp1,
               v.dp2, v.stred1, v.stred2, c(v.zakazka1), v.zakazka1 ? c(v.zakazka2) : QString(), v.text},
              DatA92, zpus);
}

// The same path for income and expenses, but the dialog is filled in beforehand and its fields
// come back as text, so periods and numbers are parsed and checked here. It shares DatA92 and the
// stored end period with PripravVypisDokladu.
void TFormU21::PripravVypisPrijmuVydaju(const QString& nazev, int zpus)
{
    TFormUDC d(this);
    const int rok = TU001.Rok > 0 ? TU001.Rok : programtime::today().year();
    bool ok = false;
    int obdobi2 = VratParam(TH002.CU, TFormUD2::KlicObdobi2(TFormUD2::ZadaniPenezniDenik, rok)).trimmed().toInt(&ok);
    // A remembered period counts only for the year in use: with rok 2024, 202403 is kept, while
    // 202312 gives 2023 and is replaced by TU001.Obdobi, or by 202412 if that is not set.
    if (!ok || obdobi2 / 100 != rok) obdobi2 = TU001.Obdobi > 0 ? TU001.Obdobi : rok * 100 + 12;
    MemTable& z = *d.HD01;
    z.Edit();
    z.FieldByName(QStringLiteral("Obdobi1")).setAsString(QString::number(rok * 100 + 1));
    z.FieldByName(QStringLiteral("Obdobi2")).setAsString(QString::number(obdobi2));
    z.FieldByName(QStringLiteral("Datum1")).setAsDate(QDate(rok, 1, 1));
    z.FieldByName(QStringLiteral("Datum2")).setAsDate(penezd::KonecObdobi(obdobi2).isValid() ? penezd::KonecObdobi(obdobi2) : QDate(rok, 12, 31));
    z.Post();
    d.ObnovEdity();
    if (SpustDialog(d) != QDialog::Accepted) return;
    const auto cislo = [](const QString& t) -> std::optional<int64_t> {
        bool je = false;
        const qlonglong n = t.trimmed().toLongLong(&je);
        if (!je) return std::nullopt;
        return n;
    };
    penezd::VyberVypisu v;
    bool okO1 = false, okO2 = false;
    v.obdobi1 = d.TextZadani("Obdobi1").toInt(&okO1);
    v.obdobi2 = d.TextZadani("Obdobi2").toInt(&okO2);
    // The last two digits must be a month: 202413 leaves 13 and 202400 leaves 0, both refused. The
    // dialog is closed by then, so the user has to start the print again.
    if (!okO1 || !okO2 || v.obdobi1 % 100 < 1 || v.obdobi1 % 100 > 12 || v.obdobi2 % 100 < 1 || v.obdobi2 % 100 > 12) {
        ui::ShowMessage(tT("Chybně zadané období (RRRRMM) !"));
        return;
    }
    v.datum1 = d.DatumZadani("Datum1").isValid() ? d.DatumZadani("Datum1") : QDate(1900, 1, 1);
    v.datum2 = d.DatumZadani("Datum2").isValid() ? d.DatumZadani("Datum2") : QDate(2999, 12, 31);
    v.zdroj = d.EditZdroj->text().trimmed().toUpper();
    v.kod1 = cislo(d.TextZadani("Kniha1"));
    v.kod2 = cislo(d.TextZadani("Kniha2"));
    v.doklad1 = cislo(d.TextZadani("Doklad1"));
    v.doklad2 = cislo(d.TextZadani("Doklad2"));
    v.faktura1 = cislo(d.TextZadani("Faktura1"));
    v.faktura2 = cislo(d.TextZadani("Faktura2"));
    v.zakazka1 = cislo(d.TextZadani("Zakazka1"));
    v.zakazka2 = cislo(d.TextZadani("Zakazka2"));
    v.stred1 = d.TextZadani("Stred1");
    v.stred2 = d.TextZadani("Stred2");
    v.anal1 = d.TextZadani("Anal1");
    v.anal2 = d.TextZadani("Anal2");
    v.vykon1 = d.TextZadani("Vykon1");
    v.vykon2 = d.TextZadani("Vykon2");
    v.text = d.TextZadani("Popis");
    const QString znak = d.EditZnak->text().trimmed().toUpper();
    ZapisParam(TH002.CU, TFormUD2::KlicObdobi2(TFormUD2::ZadaniPenezniDenik, rok), QString::number(v.obdobi2));
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        penezd::NactiVypisPrijmuVydaju(tr, v, d.podleData(), DatA92);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(tT("Výpis příjmů a výdajů se nepodařilo načíst !\r") + QString::fromUtf8(e.what()));
        return;
    }
    // The sign chosen keeps the rows of that direction.
    if (znak == QLatin1String("P") || znak == QLatin1String("V")) {
        // The filter works on the loaded rows, so P or V narrows what prints without another
        // query; a blank or other sign leaves all rows.
        DatA92.setFilter([znak](const MemTable& t) { return t.TextPole(QStringLiteral("ZNAK")).trimmed().toUpper() == znak; });
        DatA92.First();
    }
    const auto c = [](const std::optional<int64_t>& x) { return x ? QString::number(*x) : QString(); };
    // The two blanks before the centres hold the places where the document listing passes dp1 and
    // dp2, so the parameters have the same order in both prints.
    spustTisk(nazev,
              {nazev, TH002.Nazev.str(), QString::number(v.obdobi1), QString::number(v.obdobi2), datumT(v.datum1),
               datumT(v.datum2), v.zdroj, v.doklad1 ? c(v.doklad1) : QString(), v.doklad1 ? c(v.doklad2) : QString(), QString(),
               QString(), v.stred1, v.stred2, c(v.zakazka1), v.zakazka1 ? c(v.zakazka2) : QString(), v.text},
              DatA92, zpus);
    // DatA92 serves both listings, so the filter must not outlast this print.
    DatA92.clearFilter();
}
