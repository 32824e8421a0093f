// The print list of the absences book: the sickness papers of the current
// absence for the social-security office's e-portal.
#include "books/seznamknihy.h"
#include "payroll/formm14.h"
#include "payroll/formmdc.h"
#include "payroll/podani/portal.h"
#include "payroll/tm001.h"
#include "payroll/ulozenipodani.h"
#include "platform/db/database.h"
#include "platform/programtime.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"

namespace {

QString Tp14(const char* t) { return QString::fromUtf8(t); }
// Looked up through the global on each call, so DataModule1 and its pFIBDBData must exist before
// any output runs.
db::Database& firmaP14() { return DataModule1->pFIBDBData; }

// The first pattern that fits wins: "5.3.2024" fails the two-digit pattern and is read by the
// second. Empty or other text gives an invalid QDate, so callers test isValid().
QDate datumSeznamu14(const QString& t)
{
    for (const char* f : {"dd.MM.yyyy", "d.M.yyyy"}) {
        const QDate d = QDate::fromString(t.trimmed(), QString::fromLatin1(f));
        if (d.isValid()) return d;
    }
    return {};
}

nemocenska::Zamestnavatel zamestnavatel14()
{
    nemocenska::Zamestnavatel f;
    f.dep = TM001.DEP;
    f.sprava = TM001.Sprava;
    f.vs = TM001.VS1;
    f.nazev = TM001.NAM;
    f.obec = TM001.CIT;
    f.poverPrac = TM001.PoverPrac;
    f.ico = TH002.ICO.str();
    f.telefonU = TH002.TelefonU.str();
    f.telefon1 = TH002.Telefon1.str();
    f.produkt = QStringLiteral("Korvantis");
    f.verzeProduktu = QLatin1String(VerzeProgramu);
    return f;
}

}   // namespace

// The report is chosen by the start of its name, trimmed and regardless of case, so "tmzabsp1x"
// also matches. konecTisk is set before the output runs and stays true even if the user cancels or
// an error is shown; for other names it is false.
void TFormM14::PripravDataTisk(int, const QString& rname, bool& konecTisk)
{
    const QString nazev = rname.trimmed().toUpper();
    konecTisk = false;
    if (nazev.startsWith(QLatin1String("TMZABSP1"))) {
        konecTisk = true;
        VystupNEMPRI();
    } else if (nazev.startsWith(QLatin1String("TMZABSH1"))) {
        konecTisk = true;
        VystupHZUPN();
    }
}

void TFormM14::VystupNEMPRI() { vystupPrilohy(false); }
void TFormM14::VystupHZUPN() { vystupPrilohy(true); }

// z is filled step by step, so after a false return it may be half set and must not be used.
bool TFormM14::zadaniPrilohy(nemocenska::Zadani& z)
{
    TSeznamKnihy* s = pFIBDataSet1;
    nemocenska::Absence& a = z.absence;
    a.cpracov = s->FieldText(QStringLiteral("CPRACOV")).toInt();
    a.od = datumSeznamu14(s->FieldText(QStringLiteral("NEMOCOD")));
    a.doDne = datumSeznamu14(s->FieldText(QStringLiteral("NEMOCDO")));
    a.druh = s->FieldText(QStringLiteral("DRUH"));
    a.rozhodnuti = s->FieldText(QStringLiteral("ROZHODNUTI"));
    a.poznamka = s->FieldText(QStringLiteral("POZNAMKA"));
    // Number text that does not parse becomes 0 and is refused here with a missing start date. The
    // end date is not tested at this point.
    if (a.cpracov <= 0 || !a.od.isValid()) {
        ui::ShowMessage(Tp14("Vyberte v seznamu absenci, ke které se příloha vystaví !"));
        return false;
    }
    try {
        nemocenska::Navrh n;
        {
            // The inner block ends this transaction before the dialog opens, so none stays open
            // while the user is deciding.
            db::Transaction tr(firmaP14(), db::Transaction::ReadOnly);
            n = nemocenska::Navrhni(tr, a);
        }
        // The dialog looks names up after that transaction is gone, so each lookup opens its own.
        TFormMDC dlg(n, [](int c) {
            db::Transaction tr(firmaP14(), db::Transaction::ReadOnly);
            return nemocenska::JmenoPracovnika(tr, c);
        }, this);
        if (SpustDialog(dlg) != QDialog::Accepted) return false;
        z.obdobi1 = dlg.obdobi1();
        z.obdobi2 = dlg.obdobi2();
        // A positive number from the dialog wins; with 0 there and 152 in the absence, 152 is
        // used.
        z.cpracov = dlg.cpracov() > 0 ? dlg.cpracov() : a.cpracov;
        db::Transaction tr(firmaP14(), db::Transaction::ReadOnly);
        // The check needs the periods and the number, so it comes after they are set.
        if (const QString chyba = nemocenska::ChybaZadani(tr, z); !chyba.isEmpty()) {
            ui::ShowMessage(chyba);
            return false;
        }
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

void TFormM14::vystupPrilohy(bool hzupn)
{
    nemocenska::Zadani z;
    // Refusals and errors were already shown inside, and leaving the dialog needs no message.
    if (!zadaniPrilohy(z)) return;
    nemocenska::Soubor s;
    try {
        db::Transaction tr(firmaP14(), db::Transaction::ReadOnly);
        s = hzupn ? nemocenska::VystupHZUPN(tr, z, zamestnavatel14(), programtime::today())
                  : nemocenska::VystupNEMPRI(tr, z, zamestnavatel14(), TM001.Rok);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        return ui::ShowMessage(QString::fromUtf8(e.what()));
    }
    // An error text ends the output before anything is saved, while warnings are shown and the
    // saving goes on.
    if (!s.chyba.isEmpty()) return ui::ShowMessage(s.chyba);
    if (!s.varovani.isEmpty()) ui::ShowMessage(s.varovani.join(QLatin1Char('\r')));
    QString chyba;
    const QString cesta = UlozPodani(this, Tp14("Výstup dat pro portál ČSSZ"), s.klic, s.jmeno, s.bajty, &chyba);
    if (!chyba.isEmpty()) ui::ShowMessage(chyba);
    // An empty path skips only this message; the page below is opened in either case.
    if (!cesta.isEmpty())
        ui::ShowMessage(Tp14("Byl zapsán soubor ") + cesta + QStringLiteral("\r") + Tp14("Pokračujte ve zpracování souboru na portále ČSSZ"));
    // the portal takes the file the user uploads there, saved now or before
    podani::OtevriStranku(podani::StrankaPortaluCSSZ(s.stranka));
}
