// The wage book's detail page: one employee's wage of the month shown, a new
// wage started or a stored one corrected, every field left recalculated,
// the check before the write, the write and the cancel of a wage.
#include "payroll/formm12.h"
#include "payroll/formm12_p.h"
#include "payroll/srazkymzdy.h"
#include "payroll/svatky.h"
#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTimer>
#include <QTableWidget>
#include <QTextCharFormat>
#include <QVBoxLayout>
#include "books/formc01.h"
#include "books/popisknihy.h"
#include "books/seznamknihy.h"
#include "books/vyber.h"
#include "payroll/cislamezd.h"
#include "payroll/evl.h"
#include "payroll/evlrozeslani.h"
#include "payroll/formm01.h"
#include "payroll/formmd2.h"
#include "payroll/formmd2srazky.h"
#include "payroll/formmd3.h"
#include "payroll/souborcsob.h"
#include "payroll/tisklistiny.h"
#include "payroll/tiskmezd.h"
#include "payroll/tisksocialni.h"
#include "payroll/tiskymezdokna.h"
#include "payroll/tisksrazky.h"
#include "payroll/tm001.h"
#include "payroll/vypocet/souctyporizeni.h"
#include "payroll/vypocet/zalohy.h"
#include "payroll/zakonnehodnoty.h"
#include "shared/codelists/zmenycis.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/printing/tisk.h"
#include "shared/records/parametry.h"

// A wage lives in vypocet_, whose record is loaded or started over the read-only transaction
// trVypoctu_ and copied into the line edits by ukazZaznam. Leaving a field sends its text back
// through PoleOpusteno, which recalculates and shows the whole record again. The flags bF2 (new
// wage) and bF9 (correction) decide whether fields accept input and whether moving in the list may
// reload the record. novyVypocet has to run before anything reads through trVypoctu_. Writing and
// cancelling do not use that transaction: they hand the base window a unit of work that carries
// copies of the values.
bool vyberKodu12(QString& kod, QString& nazev, const QString& klic, const QString& seznam, const QString& dotaz,
                 bool vynutit)
{
    const TVybranaHodnota v = VyberHodnotu(kod, klic, seznam, dotaz, vynutit);
    if (!v.prijato || v.radek.isEmpty()) return false;
    if (v.radek.contains(klic.toUpper())) kod = v.radek.value(klic.toUpper()).toString().trimmed();
    if (v.radek.contains(QStringLiteral("NAZEV"))) nazev = v.radek.value(QStringLiteral("NAZEV")).toString().trimmed();
    return true;
}

// The month wages are entered for, as year * 100 + month. It can differ from obdobiZobrazene_, the
// month being listed, so checks and writes use this one. Without an explicit period, year 2024 and
// month 3 give 202403.
int TFormM12::obdobiMzdy() const
{
    return TM001.ObdobiMzdy > 0 ? TM001.ObdobiMzdy : TM001.Rok * 100 + TM001.Mes;
}

void TFormM12::BarvyRadku(QStyleOptionViewItem& o, int radek, bool oznacena) const
{
    // Selected rows return before the wage colour is set, so the selection's own background stays
    // visible.
    if (o.state & QStyle::State_Selected) {
        // a marked row stays told apart while selected
        if (oznacena) o.palette.setColor(QPalette::HighlightedText, QColor(Qt::yellow));
        return;
    }
    if (oznacena) o.palette.setColor(QPalette::Text, QColor(Qt::red));
    o.backgroundBrush = MaMzdu(radek) ? QBrush(QColor(255, 221, 221)) : QBrush(QColor(206, 255, 255));
}

// Reads the list's MZDA column, where "A" means a wage exists. A missing dataset, a missing column
// or a negative row counts as no wage.
bool TFormM12::MaMzdu(int radek) const
{
    if (!pFIBDataSet1) return false;
    const int f = pFIBDataSet1->fieldIndex(QStringLiteral("MZDA"));
    return f >= 0 && radek >= 0 && pFIBDataSet1->value(radek, f).toString() == QLatin1String("A");
}

// Gives 0 when there is no dataset or the number is blank; callers treat values up to 0 as no
// employee.
int TFormM12::radekCPracov() const
{
    return pFIBDataSet1 ? pFIBDataSet1->FieldText(QStringLiteral("CPRACOV")).toInt() : 0;
}

// Before a computation exists this returns the window's own record prazdny_, so the reference is
// always usable. A reference into vypocet_ dies with the next novyVypocet and must not be kept
// across it.
ZaznamMzdy& TFormM12::Zaznam()
{
    return vypocet_ ? vypocet_->zaznam : prazdny_;
}

void TFormM12::PrepocitejAUkaz()
{
    if (!vypocet_) return;
    // The empty column name asks for the full pass instead of the rules of one field.
    vypocet_->PrepocetMzdy(QString());
    ukazZaznam();
}

VypocetMzdy& TFormM12::novyVypocet()
{
    // The old computation goes first because it was built on the transaction that the next line
    // replaces.
    vypocet_.reset();
    trVypoctu_ = std::make_unique<db::Transaction>(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    // Each employee's computation looks the law's values up in the window's
    // table: the whole of MS05 read for every row moved to would cost more
    // than the computation.
    const unsigned zmeny = ZmenyCis(QStringLiteral("MS05"));
    const unsigned generace = DataModule1->pFIBDBData.generation();
    // The table is read again when MS05 changed or the database was attached anew. Both counters
    // are stored after the read succeeded, so a read that throws is tried again next time.
    if (!zakonne_ || zmeny != zakonneZmeny_ || generace != zakonneGenerace_) {
        zakonne_ = std::make_shared<TabulkaZakonnychHodnot>(*trVypoctu_);
        zakonneZmeny_ = zmeny;
        zakonneGenerace_ = generace;
    } else {
        // The kept table still refers to the transaction just destroyed, so it has to be moved to
        // the new one before it is used.
        zakonne_->NastavTransakci(*trVypoctu_);
    }
    vypocet_ = std::make_unique<VypocetMzdy>(*trVypoctu_, TM001, dotazy_, zakonne_);
    vypocet_->kontext.TypOrg = QString(TH002.TypOrg);
    return *vypocet_;
}

TKalendarMzdy TFormM12::kalendar()
{
    // NaplnDnyM001 must come before the copying below, which takes the day counts from TM001.
    // Without FormM01 or a valid month, the counts are taken as they stand.
    if (FormM01 && TM001.Mes > 0) FormM01->NaplnDnyM001(TM001.Mes, 1);
    TKalendarMzdy k;
    k.dnuCelkem = TM001.DnuMes;
    k.pracDnu = TM001.PracDnuMes;
    k.volnych = TM001.VolnychMes;
    k.svatku = TM001.SvatkuMes;
    k.pracDnuTP = TM001.PracDnuTPMes;
    return k;
}

void TFormM12::ukazZaznam()
{
    // While this flag is set PoleOpusteno returns at once, so filling the fields cannot be
    // mistaken for the user leaving one.
    ukazuje_ = true;
    ZaznamMzdy& z = Zaznam();
    // the calendar shows the payroll month
    if (Kalendar && TM001.Rok > 0 && TM001.Mes >= 1 && TM001.Mes <= 12) {
        Kalendar->setCurrentPage(TM001.Rok, TM001.Mes);
        // the public holidays in red, as the weekend days
        QTextCharFormat svatek;
        svatek.setForeground(Qt::red);
        for (const SvatkyMezd::Svatek& s : SvatkyMezd::StatniSvatky(TM001.Rok)) Kalendar->setDateTextFormat(s.datum, svatek);
    }
    for (auto it = pole_.cbegin(); it != pole_.cend(); ++it) {
        // PoleMzdy maps the column name to a pointer into the record: p.c for an amount, p.i for a
        // whole number, p.t for text. A column with none of them shows blank. Whole numbers of
        // zero are also shown blank, except in CPRACOV; PoleOpusteno reads a blank back as 0, so
        // the round trip keeps the value.
        const TPoleMzdy p = VypocetMzdySluzba::PoleMzdy(z, it.key());
        QString t;
        if (p.c) t = TextCastkyMezd(*p.c, desetin_.value(it.key(), 2));
        else if (p.i) t = *p.i != 0 || it.key() == QLatin1String("CPRACOV") ? QString::number(*p.i) : QString();
        else if (p.t) t = *p.t;
        // Setting the text anew would move the cursor and clear the field's undo history, so
        // unchanged fields are left alone.
        if (it.value()->text() != t) it.value()->setText(t);
    }
    ukazuje_ = false;
    ukazPopisky();
}

// Translates the last pass's results into labels, colours and field locks. Without a computation
// it uses an empty set of captions, which clears what the previous employee left behind.
void TFormM12::ukazPopisky()
{
    static const PopiskyMzdy nic;
    const PopiskyMzdy& p = vypocet_ ? vypocet_->popisky : nic;
    const auto barva = [](QLabel* l, const char* styl) { l->setStyleSheet(QLatin1String(styl)); };
    for (auto [panel, cerveny] : {std::pair{Panel4, p.panel4Cerveny}, std::pair{Panel5, p.panel5Cerveny}}) {
        // The state is kept as a property too, so it can be read without parsing the style sheet.
        panel->setProperty("cerveny", cerveny);
        barva(panel, cerveny ? "background: red; color: white;" : "");
    }
    const QString hodiny = (p.hodinyPopisek + QLatin1Char(' ') + p.hodinyHodnota).trimmed();
    const QString kc = (p.kcPopisek.trimmed() + QLatin1Char(' ') + p.kcHodnota).trimmed();
    LabelHodiny->setText(kc.isEmpty() ? hodiny : hodiny + QStringLiteral("   ") + kc);
    barva(LabelHodiny, p.hodinyCervene ? "color: red;" : "color: blue;");
    QString dovolena;
    // An empty caption means there is no balance to show, and the label is cleared.
    if (!p.dovolenaPopisek.isEmpty()) {
        dovolena = Tm12("Dovolená %1 - %2: %3").arg(p.dovolenaRok, p.dovolenaPopisek, p.dovolenaHodnota);
        // The presence of dovolenaDny decides the unit of the main figure. A value of 160 with 20
        // days reads "160 hod (20 dnů)"; a value of 20 with no separate days reads "20 dnů".
        dovolena += p.dovolenaDny.isEmpty() ? Tm12(" dnů") : Tm12(" hod (%1 dnů)").arg(p.dovolenaDny);
    }
    LabelDovolena->setText(dovolena);
    barva(LabelDovolena, p.dovolenaCervena ? "color: red;" : "color: blue;");
    LabelPrumer->setText(p.prumer);
    barva(LabelPrumer, p.prumerCerveny ? "color: red;" : "color: blue;");
    LabelZdravotni1->setText(p.zdravotni1);
    LabelZdravotni2->setText(p.zdravotni2);
    LabelVarovaniZP->setText(p.zdravotniVarovani);
    LabelVarovaniSP->setText(p.socialniVarovani);
    LabelDeti->setText(p.deti);
    for (QLabel* l : {LabelVarovaniZP, LabelVarovaniSP, LabelDeti}) barva(l, "color: red;");
    // the fund check of an agreement is off: its fields and captions go
    for (const char* n : {"FOND", "ROZDIL"}) {
        QLineEdit* e = Pole(QLatin1String(n));
        auto* box = e ? qobject_cast<QGroupBox*>(e->parentWidget()) : nullptr;
        auto* fl = box ? qobject_cast<QFormLayout*>(box->layout()) : nullptr;
        // The caption is not held by the window, so it is found through the form layout of the
        // surrounding group box.
        QWidget* popis = fl ? fl->labelForField(e) : nullptr;
        e->setVisible(!p.fondSkryty);
        if (popis) popis->setVisible(!p.fondSkryty);
        if (QLatin1String(n) == QLatin1String("ROZDIL")) {
            if (auto* l = qobject_cast<QLabel*>(popis)) l->setText(p.rozdil);
            e->setStyleSheet(p.rozdilZvyrazneny ? QStringLiteral("background: yellow; color: red;") : QString());
        }
    }
    // During an entry the fields summed from the wage entry cannot be typed
    // into, the health contributions can when they are computed by hand.
    if (bF2 || bF9) {
        // A field is locked if it was built read-only or the pass lists it in jenProCteni. Manual
        // health contributions lift only the first lock: with zpRucne set, POJZDRPRAC opens unless
        // jenProCteni names it as well. This runs after every pass because the rules can change
        // the set; outside an entry the locks of povolEditaci stand.
        for (auto it = pole_.cbegin(); it != pole_.cend(); ++it) {
            const bool rucneZP = p.zpRucne && (it.key() == QLatin1String("POJZDRPRAC") || it.key() == QLatin1String("POJZDRFIRMA"));
            const bool jenCteni = (it.value()->property("jenCteni").toBool() && !rucneZP) || p.jenProCteni.contains(it.key());
            if (it.value()->isReadOnly() != jenCteni) it.value()->setReadOnly(jenCteni);
        }
    }
}

void TFormM12::ukazAbsence()
{
    std::vector<TAbsenceMzdy> a;
    const ZaznamMzdy& z = Zaznam();
    // Absences are read through the computation's transaction for the employee and period in the
    // record. With no employee, or after a failed read, the grid is simply emptied, so rows of the
    // previous employee do not remain.
    if (z.CPracov > 0 && trVypoctu_) {
        try {
            a = VypocetMzdySluzba::AbsenceObdobi(*trVypoctu_, z.CPracov, z.Obdobi);
        } catch (const std::exception& e) {
            ui::ErrorBox(QString::fromUtf8(e.what()));
        }
    }
    GridM061A->setRowCount(int(a.size()));
    const auto d = [](const QDate& x) { return x.isValid() ? x.toString(QStringLiteral("dd.MM.yyyy")) : QString(); };
    for (int r = 0; r < int(a.size()); ++r) {
        const QStringList t = {a[r].druh, d(a[r].od), d(a[r].doDne), TextCastkyMezd(a[r].dnuKal, 0),
                               TextCastkyMezd(a[r].dnuNemoc, 0), TextCastkyMezd(a[r].hod, 2), TextCastkyMezd(a[r].kc, 2)};
        for (int c = 0; c < t.size(); ++c) GridM061A->setItem(r, c, new QTableWidgetItem(t[c]));
    }
}

// Fields built with the jenCteni property stay locked even during an entry. Standing advances work
// the other way round from the two deduction buttons: they are available only while no wage is
// being entered.
void TFormM12::povolEditaci(bool ano)
{
    for (QLineEdit* e : pole_) e->setReadOnly(!ano || e->property("jenCteni").toBool());
    btnStaleZalohy->setEnabled(!ano);
    // the deductions are computed only into a wage being entered or corrected
    btnExekuce->setEnabled(ano);
    btnStravenky->setEnabled(ano);
}

// Loads the listed employee for viewing, replacing the whole computation, so it must not run
// during an entry. If loading fails, the display below still runs on whatever record exists.
void TFormM12::nactiMzdu()
{
    const int c = radekCPracov();
    cPracov_ = c;
    try {
        VypocetMzdy& v = novyVypocet();
        const bool archiv = rbArchiv->isChecked();
        TInfoMzdy info;
        // The employee's data are loaded before the stored wage. For an archive month this step is
        // skipped, info stays empty and ukazInfo clears the employment labels.
        if (c > 0 && !archiv) VypocetMzdySluzba::NactiPracovnika(*trVypoctu_, c, obdobiZobrazene_, kalendar(), v, info);
        VypocetMzdySluzba::NactiMzdu(*trVypoctu_, v, c, obdobiZobrazene_, archiv, TM001);
        ukazInfo(info);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
    }
    ukazZaznam();
    ukazAbsence();
}

void TFormM12::ukazInfo(const TInfoMzdy& info)
{
    LabelNastup->setText(info.nastup);
    LabelUkonceni->setText(info.ukonceni);
    LabelDruhPomeru->setText(info.druhPomeru);
    LabelZdravotni->setText(info.zdravotni);
}

void TFormM12::DetailSetFocus()
{
    // During an entry the record must not be reloaded, since that would discard what was typed;
    // only the colours are then refreshed.
    if (!bF2 && !bF9) nactiMzdu();
    // a new wage lime, a correction red, a stored wage shown in the hot-light blue
    const QString barva = bF2   ? QStringLiteral("background: lime;")
                          : bF9 ? QStringLiteral("background: red; color: white;")
                                : QStringLiteral("background: rgb(0, 102, 204); color: white;");
    for (const char* n : {"CPRACOV", "PRIJMENI", "JMENO", "TITUL"})
        if (QLineEdit* e = Pole(QLatin1String(n))) e->setStyleSheet(barva);
}

void TFormM12::StartProhlizeni()
{
    povolEditaci(false);
    btnZrusit->setText(Tm12("Zrušit mzdu"));
}

// Prepares the computation for an entry. For a new wage it is started from the employee, for a
// correction the stored wage is loaded over the employee's data. The fields are filled even after
// an error, from whatever record there is.
void TFormM12::StartPorizeni()
{
    povolEditaci(true);
    PageControlMzda->setCurrentIndex(0);
    cPracov_ = radekCPracov();
    try {
        VypocetMzdy& v = novyVypocet();
        // A refused tax check leaves the freshly made computation without an employee, and
        // KontrolaPredZap later uses that to block the write.
        if (const QString m = VypocetMzdySluzba::KontrolaDane(*trVypoctu_, obdobiMzdy(), TM001); !m.isEmpty()) {
            ui::ShowMessage(m);
            ukazZaznam();
            return;
        }
        const TKalendarMzdy kal = kalendar();
        TInfoMzdy info;
        if (bF2) {
            if (!VypocetMzdySluzba::ZalozMzdu(*trVypoctu_, v, cPracov_, obdobiMzdy(), kal, TM001, dotazy_, info))
                ui::ShowMessage(Tm12("Pracovník nebyl nalezen !"));
        } else {
            VypocetMzdySluzba::NactiPracovnika(*trVypoctu_, cPracov_, obdobiMzdy(), kal, v, info);
            VypocetMzdySluzba::NactiMzdu(*trVypoctu_, v, cPracov_, obdobiMzdy(), false, TM001);
            // With VypVyk set to "A" the stored wage is first updated by VypocetMzdyM140 and
            // recalculated in full. This must precede the context assignments below, which copy
            // the resulting days and hours.
            if (TM001.VypVyk == QLatin1String("A")) {
                VypocetMzdyM140(*trVypoctu_, cPracov_, obdobiMzdy(), TM001.Zaok, kal.volnych, v.zaznam);
                v.upravuje = true;
                v.PrepocetMzdy(QString());
            }
            // The context receives the worked days, worked hours and holiday days as they are at
            // the start of the correction, before the user changes any field.
            v.kontext.pocetOdpracDnu = v.zaznam.OdpracDny;
            v.kontext.pocetOdpracHod = v.zaznam.Odprac_Hod;
            v.kontext.pocetDovolDnu = v.zaznam.DovolDny;
        }
        v.upravuje = true;
        // The month's calendar figures overwrite those in the record for a correction too, so a
        // stored wage takes over the present day counts.
        ZaznamMzdy& z = v.zaznam;
        z.PracDnu = kal.pracDnu;
        z.Volnych = kal.volnych;
        z.Svatku = kal.svatku;
        z.Dnu = kal.dnuCelkem;
        // the marker panels start in the window's colour; the rules of the fields left colour them
        v.popisky.panel4Cerveny = v.popisky.panel5Cerveny = false;
        ukazInfo(info);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
    }
    // The text has to be in place before the focus moves: on entry eventFilter remembers the
    // field's text and compares it on leaving. DetailSetFocus does not reload here while bF2 or
    // bF9 is set.
    ukazZaznam();
    ukazAbsence();
    DetailSetFocus();
    if (QLineEdit* e = Pole(QStringLiteral("ODPRACDNY"))) e->setFocus();
}

// All checks run before the base window starts the entry, in a transaction of their own that ends
// before the base is called. A failed check therefore leaves the window in viewing mode.
void TFormM12::btnNovaClick(QObject* sender)
{
    if (bF2 || bF9) return;
    const int c = radekCPracov();
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        if (const QString m = VypocetMzdySluzba::KontrolaDane(tr, obdobiMzdy(), TM001); !m.isEmpty()) {
            ui::ShowMessage(m);
            return;
        }
        if (const QString w = VypocetMzdySluzba::VarovaniPrumeru(TM001); !w.isEmpty()) {
            ui::ShowMessage(w);
            // Yes continues, No stops, and Cancel also continues but first stores PRUMB = 1 to
            // silence the warning.
            const ui::Answer a =
                ui::QuestionCancel(Tm12("Pokračovat ve výpočtu mezd ?\r\"Storno\" zruší upozornění."), Tm12("Upozornění"));
            if (a == ui::No) return;
            if (a == ui::Cancel && FormM01) {
                // the warning is not given again this quarter
                ParamRow r = FormM01->DatM001;
                r.set(QStringLiteral("PRUMB"), 1);
                FormM01->ZapisM001(FormM01->DatM001.value(QStringLiteral("MES")), r);
            }
        }
        // Without a selected employee nothing starts and no message is given; the checks above do
        // not depend on the employee.
        if (c <= 0) return;
        if (const QString m = VypocetMzdySluzba::KontrolaNove(tr, c, obdobiMzdy()); !m.isEmpty()) {
            ui::ShowMessage(m);
            return;
        }
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    TFormH90::btnNovaClick(sender);
}

void TFormM12::btnOpravitClick(QObject* sender)
{
    if (bF2 || bF9) return;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        // The stored wage is checked for the payroll month, even when the list shows another one.
        if (const QString m = VypocetMzdySluzba::KontrolaOpravy(tr, radekCPracov(), obdobiMzdy()); !m.isEmpty()) {
            ui::ShowMessage(m);
            return;
        }
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    TFormH90::btnOpravitClick(sender);
}

// Takes over one field in steps: parse the text, store it in the record, run the rules of that
// column, show everything again. Nothing happens while fields are being filled, outside an entry
// or for a locked field.
void TFormM12::PoleOpusteno(const QString& sloupec)
{
    if (ukazuje_ || (!bF2 && !bF9) || !vypocet_) return;
    QLineEdit* e = Pole(sloupec);
    if (!e || e->isReadOnly()) return;
    ZaznamMzdy& z = vypocet_->zaznam;
    // The snapshot allows a full rollback, because a pass may have changed other fields before
    // refusing. Restoring assigns into the same record, so the pointers in p stay valid.
    const ZaznamMzdy puvodni = z;
    const TPoleMzdy p = VypocetMzdySluzba::PoleMzdy(z, sloupec);
    const QString t = e->text().trimmed();
    if (p.c) {
        Currency c;
        if (!CtiCastkuMezd(t, c)) {
            // The record has not been touched yet, so showing it again brings the old text back.
            // An amount out of range gets its own message, with the input cut to 20 characters.
            ui::ShowMessage(CastkaMimoRozsah(t) ? Tm12("Částka %1 v poli „%2“ je mimo povolený rozsah !")
                                                      .arg(t.left(20), popisekPole12(sloupec))
                                                : Tm12("Chybně zadaná hodnota !"));
            ukazZaznam();
            return;
        }
        *p.c = c;
    } else if (p.i) {
        // An empty field is accepted as 0; other text has to be a whole number.
        bool ok = t.isEmpty();
        const int n = ok ? 0 : t.toInt(&ok);
        if (!ok) {
            ui::ShowMessage(Tm12("Chybně zadaná hodnota !"));
            ukazZaznam();
            return;
        }
        *p.i = n;
    } else if (p.t) {
        *p.t = anoNe12(sloupec) ? t.toUpper() : t;
        // The prefix is eight characters long, so mid(8) leaves the number of the deduction:
        // DRUHSRAZ3 gives 3, and its name is stored in SrNazev[2].
        if (sloupec.startsWith(QLatin1String("DRUHSRAZ"))) {
            // the kind is looked up in the deduction list, or picked there;
            // the kind and its name are taken from the row found or chosen
            const int n = sloupec.mid(8).toInt();
            QString kod = t, nazev;
            // Clearing the kind skips the lookup and leaves nazev empty, so the stored name is
            // cleared with it. A cancelled lookup restores the record and skips the recalculation.
            if (!t.isEmpty()) {
                if (vyberKodu12(kod, nazev, QStringLiteral("TYP"), QStringLiteral("MC07"),
                                VypocetMzdySluzba::DotazDruhuSrazek(), false)) {
                    *p.t = kod;
                } else {
                    z = puvodni;
                    ukazZaznam();
                    return;
                }
            }
            // The check keeps the index within 0 to 9 whatever number the column name carries.
            if (n >= 1 && n <= 10) z.SrNazev[n - 1] = nazev;
        }
    }
    // a pass that refuses the input has said why; the record stays as it was
    if (!vypocet_->PrepocetMzdy(sloupec)) z = puvodni;
    // the top-up's bank: looked up, or picked, among the bank codes
    if (sloupec == QLatin1String("DOPLBASMER") && z.DoplSpor == QLatin1String("A")) {
        // This lookup follows the recalculation, and cancelling it leaves the code as it stands in
        // the record, whereas a cancelled deduction kind rolls the record back.
        QString kod = z.DoplBaSmer, nazev;
        if (vyberKodu12(kod, nazev, QStringLiteral("KOD"), QStringLiteral("HS01"), VypocetMzdySluzba::DotazBank(), true))
            z.DoplBaSmer = kod;
    }
    // The whole page is refreshed, since one field's rules may change others; after a rollback it
    // also replaces the rejected text.
    ukazZaznam();
}

bool TFormM12::eventFilter(QObject* o, QEvent* e)
{
    // A field that can be typed into is sky blue while it has the focus; a
    // field left recalculates the wage even when its value did not change.
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        auto* edit = qobject_cast<QLineEdit*>(o);
        const QString s = edit ? edit->property("sloupec").toString() : QString();
        // Comparing with the registered edit keeps line edits that are not wage fields out of this
        // handling, even if they share the filter.
        if (edit && pole_.value(s) == edit && !edit->isReadOnly()) {
            if (e->type() == QEvent::FocusIn) {
                opustenoBezZmeny_.clear();
                hodnotaPriVstupu_ = edit->text();
                edit->setStyleSheet(QStringLiteral("background: rgb(166, 202, 240);"));
            } else {
                edit->setStyleSheet(QString());
                // a message or a list over the window is no leaving of the field
                const Qt::FocusReason duvod = static_cast<QFocusEvent*>(e)->reason();
                const bool odchod = duvod != Qt::ActiveWindowFocusReason && duvod != Qt::PopupFocusReason;
                // This branch handles only a field whose text equals the one it was entered with.
                // Its name is noted before the call, because PoleOpusteno may open a message or a
                // list and move the focus again.
                if (odchod && edit->text() == hodnotaPriVstupu_ && (bF2 || bF9)) {
                    opustenoBezZmeny_ = s;
                    PoleOpusteno(s);
                }
            }
        }
    }
    // Enter in a field of the wage goes to the next one; after a deduction
    // not paid to an account its bank fields are skipped
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        auto* edit = qobject_cast<QLineEdit*>(o);
        if (edit && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier
            && pole_.value(edit->property("sloupec").toString()) == edit) {
            const QString s = edit->property("sloupec").toString();
            QLineEdit* dalsi = nullptr;
            // The digits after "SR" give the deduction's number: "N" in SR3 leads to DRUHSRAZ4,
            // and in SR10, the last one, to ODBORY.
            if (anoNe12(s) && s.startsWith(QLatin1String("SR")) && edit->text() == QLatin1String("N")) {
                const int n = s.mid(2).toInt();
                dalsi = Pole(n < 10 ? QStringLiteral("DRUHSRAZ%1").arg(n + 1) : QStringLiteral("ODBORY"));
            }
            // The ordinary tab order also serves when the target field is not on the page.
            if (dalsi) dalsi->setFocus();
            else focusNextPrevChild(true);
            // The key is consumed here, so Enter does not reach the window's other handling as
            // well.
            return true;
        }
    }
    return TFormH90::eventFilter(o, e);
}

// Sets chybaZap to refuse the write. The base check runs first, then the missing computation, then
// two questions that the user may override; both default to No, so pressing Enter by habit does
// not store a doubtful wage.
void TFormM12::KontrolaPredZap()
{
    TFormH90::KontrolaPredZap();
    if (!vypocet_ || vypocet_->zaznam.CPracov <= 0) {
        // the start was refused (no tax table, no employee): nothing to write
        ui::ShowMessage(Tm12("Mzda pracovníka není vypočtena - nelze zapsat !"));
        chybaZap = true;
        return;
    }
    const ZaznamMzdy& z = vypocet_->zaznam;
    // With DPP set in the context neither question is asked, however large the difference or the
    // shortfall.
    const bool dpp = vypocet_->kontext.DPP;
    if (!z.Rozdil.isZero() && !dpp
        && !ui::QuestionDefaultNo(Tm12("Nesouhlasí počet dnů (%1) s fondem (%2) !\rPokračovat v zápisu vypočtené mzdy ?")
                                      .arg(TextCastkyMezd(z.DnyCelkem, 2), TextCastkyMezd(z.Fond, 2)))) {
        chybaZap = true;
        return;
    }
    if (!z.ChybiZP.isZero() && !dpp
        && !ui::QuestionDefaultNo(Tm12("Pozor, minimální mzda pro ZP! Chybí %1 Kč !\rPokračovat v zápisu vypočtené mzdy ?")
                                      .arg(TextCastkyMezd(z.ChybiZP, 2))))
        chybaZap = true;
}

// Describes the write for the base window without performing it. The log texts and the flag for a
// new or corrected wage are fixed now, while bF2 still tells which it is.
void TFormM12::PripravZapis(TUkonKnihy& u, bool& dokoncit)
{
    dokoncit = true;
    const bool novy = bF2;
    u.zmena = novy ? Tm12("Zápis výpočtu mzdy") : Tm12("Oprava výpočtu mzdy");
    u.klice = QString::number(cPracov_);
    u.rutina = QStringLiteral("TFormM12.ZapisData");
    u.zprava = Tm12("Zápis mzdy se nepovedl !");
    // The record is copied, and the employee and month are set explicitly from the values the
    // entry was started for. The work captures this copy, so later changes to the window's
    // computation cannot alter what is written.
    ZaznamMzdy z = Zaznam();
    z.CPracov = cPracov_;
    z.Obdobi = obdobiMzdy();
    const int cu = TH002.CU;
    u.prace = [z, novy, cu](TTransakceKnihy& t) { VypocetMzdySluzba::Zapis(t, z, novy, cu); };
    klic1 = QString::number(cPracov_);
}

// Refusals, a declined question and a failed action leave the list as it is. Only a completed
// cancellation reopens it.
void TFormM12::TestZrusit(bool& zrusit)
{
    // the wage is cancelled here; the base deletes nothing more
    zrusit = false;
    const int c = radekCPracov();
    if (c <= 0) return;
    const int obd = obdobiMzdy();
    // the wage of the payroll month, also while an archive month is listed
    bool maMzdu = false;
    // The database is asked directly, because the MZDA column describes the listed month, which
    // may be an archive one.
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        maMzdu = VypocetMzdySluzba::MaMzdu(tr, c, obd);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    if (!maMzdu) {
        ui::ShowMessage(Tm12("Pracovník nemá vypočtenou mzdu !"));
        return;
    }
    // The period is split for display, so 202403 reads 3/2024. The names go in together in the
    // last call, so a percent sign in a name is not taken for a placeholder.
    if (!ui::QuestionDefaultNo(Tm12("Opravdu zrušit mzdu za období %1/%2\rpracovníkovi č. %3 - %4 %5 ?")
                                   .arg(obd % 100)
                                   .arg(obd / 100)
                                   .arg(c)
                                   .arg(pFIBDataSet1->FieldText(QStringLiteral("PRIJMENI")),
                                        pFIBDataSet1->FieldText(QStringLiteral("JMENO")))))
        return;
    TUkonKnihy u;
    u.zmena = Tm12("Zrušení mzdy");
    u.klice = QString::number(c);
    u.rutina = QStringLiteral("TFormM12.TestZrusit");
    u.zprava = Tm12("Zrušení mzdy se nepovedlo !");
    const int cu = TH002.CU;
    // The employee, month and cu are captured by value, so the work does not depend on the list's
    // position when it runs.
    u.prace = [c, obd, cu](TTransakceKnihy& t) { VypocetMzdySluzba::Zrus(t, c, obd, cu); };
    if (ProvedUkon(u)) {
        // The employee's number is stored before the list is reopened, and the viewing state is
        // restored before the message appears.
        klic1 = QString::number(c);
        OpenDS1();
        NastKlice();
        StartProhlizeni();
        ui::ShowMessage(Tm12("Mzda pracovníkovi byla zrušena !"));
    }
}
