// The job book's prints.
#include "production/formv11.h"
#include "production/formv11_p.h"
#include "production/tiskzakazek.h"
#include "production/formvd6.h"
#include "production/formvd7.h"
#include "production/rozesilani.h"
#include "platform/memtable/memtable.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include "books/seznamknihy.h"
#include "platform/ui.h"
#include "shared/records/ts001.h"

using namespace zakazkyokno;

// Sends each print of the job book to the routine that makes it, choosing by the beginning of the
// form's name. PripravDataTisk decides what the print needs: the service selection, the marked
// jobs, a dialog or the current job. The evaluation prints go on to tiskVyhodnoceni, which asks
// for the range and may mail the overviews instead of printing. Failures come back as a text or a
// flag and are shown here.
void TFormV11::tiskVyhodnoceni(bool spotreba, qint64 cislo, int zpus)
{
    TFormVD6 d(this);
    d.Nastav(TS001.Datum0101, TS001.Datum3112, cislo, cislo, !spotreba, spotreba);
    if (SpustDialog(d) != QDialog::Accepted) return;
    rozesilani::Obdobi o;
    bool chyba = false;
    o.zakazka1 = d.Zakazka(1, chyba);
    // Only the consumption print takes a range of jobs; the other one repeats the first number as
    // the second and so covers a single job.
    o.zakazka2 = spotreba ? d.Zakazka(2, chyba) : o.zakazka1;
    if (chyba) return ui::ShowMessage(txtV("Číslo zakázky musí být 1 až %1 !").arg(zakazky::NejvyssiCislo));
    // A date left blank opens that side of the period: with both blank it runs from 1.1.1900 to
    // 31.12.2999.
    o.datum1 = d.Datum1().isValid() ? d.Datum1() : QDate(1900, 1, 1);
    o.datum2 = d.Datum2().isValid() ? d.Datum2() : QDate(2999, 12, 31);
    if (spotreba && d.CheckBoxMail->isChecked()) {
        if (!ui::Question(txtV("Bude provedeno rozeslání přehledů zakázek\rna email zodpovědným pracovníkům. Souhlasíte ?"))) return;
        MemTable protokol(QStringLiteral("DatTisk"));
        const int n = rozesilani::RozesliPrehledy(o, zpus < TiskPredloha, protokol);
        ui::ShowMessage(txtV("Bylo provedeno rozeslání přehledů zakázek (%1)").arg(n));
        // The record of the mailing is always output, as a preview when the chosen mode lies below
        // TiskPredloha. The return that follows keeps the ordinary print from running as well.
        rozesilani::TiskProtokolu(protokol, zpus < TiskPredloha ? TiskNahled : zpus);
        return;
    }
    const bool vytisteno = spotreba ? rozesilani::TiskSpotreby(o, zpus) : rozesilani::TiskVyhodnoceni(cislo, o, zpus);
    if (!vytisteno) ui::ShowMessage(txtV("Sestava je prázdná !"));
}

void TFormV11::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    // every print of the book is done here
    konecTisk = true;
    // Names are compared in upper case and by prefix, so "tzakli" with any ending reaches the job
    // sheet. A name that matches no branch prints nothing and shows no message.
    const QString r = rname.trimmed().toUpper();
    QString zprava;
    bool ok = true;
    if (r.startsWith(QLatin1String("TZAKFAK1"))) {
        // the service lines of the page as they were selected
        if (!tiskzak::TiskSluzeb(vybraneSluzby_, {EditZakazka1->text().trimmed(), EditZakazka2->text().trimmed(),
                                                  EditDatum1->text().trimmed(), EditDatum2->text().trimmed()},
                                 zpus))
            ui::ShowMessage(txtV("Výběr položek - služeb - pro fakturaci je prázdný !"));
        return;
    }
    if (r.startsWith(QLatin1String("TZAKPRE"))) {
        // the marked jobs, or all of the list
        ok = tiskzak::TiskPrehledZak(f5key, QStringLiteral("ZAKAZKA"), zpus, zprava);
    } else if (r.startsWith(QLatin1String("TZAKSER1"))) {
        // the service jobs of a period the dialog chooses
        TFormVD7 d(this);
        d.Nastav(TS001.Datum0101, TS001.Datum3112);
        if (SpustDialog(d) != QDialog::Accepted) return;
        tiskzak::VyberServisu v;
        if (!d.Vyber(v, zprava)) return ui::ShowMessage(zprava);
        ok = tiskzak::TiskPrehledServisu(v, zpus, zprava);
    } else {
        // The prints from here on concern the current job, so an empty list ends them quietly. The
        // branches above do not need a current row.
        if (!pFIBDataSet1 || pFIBDataSet1->IsEmpty()) return;
        const qint64 cislo = pFIBDataSet1->FieldText(QStringLiteral("ZAKAZKA")).toLongLong();
        if (r.startsWith(QLatin1String("TZAKLI"))) {
            ok = tiskzak::TiskZakList(cislo, zpus, zprava);
        } else if (r.startsWith(QLatin1String("TZAKVY0"))) {
            if (pFIBDataSet1->FieldText(QStringLiteral("DATPRE")).trimmed().isEmpty())
                return ui::ShowMessage(txtV("Zakázka %1 není vyúčtována !").arg(cislo));
            const QString typ = pFIBDataSet1->FieldText(QStringLiteral("TYPVY")).trimmed();
            // A job without a stored type is printed as 'H'; otherwise the first character
            // decides.
            ok = tiskzak::TiskVyuctZak(cislo, typ.isEmpty() ? QLatin1Char('H') : typ.at(0), zpus, zprava);
        } else if (r.startsWith(QLatin1String("TZAKSTI"))) {
            tiskzak::StitkySkladPneu(cislo, zpus);
        } else if (r.startsWith(QLatin1String("TZAKNDL"))) {
            // the customer's uninvoiced delivery notes; "2" only those of this job
            ok = tiskzak::TiskNevyfaktDL(cislo, r.mid(7, 1) == QLatin1String("2"), zpus, zprava);
        } else if (r.startsWith(QLatin1String("TZAKROZ1"))) {
            ok = tiskzak::TiskRozpisuMaterialu(cislo, zpus, zprava);
        } else if (r.startsWith(QLatin1String("TZAKVYH1")) || r.startsWith(QLatin1String("TZAKVYH2"))) {
            // Returns at once because tiskVyhodnoceni shows its own messages.
            return tiskVyhodnoceni(r.startsWith(QLatin1String("TZAKVYH2")), cislo, zpus);
        }
    }
    if (!ok) ui::ShowMessage(zprava);
}

void TFormV11::btnF6Click(QObject* sender)
{
    // the prints stand disabled until they come; the key does what the button does
    if (btnF6 && btnF6->isEnabled()) TFormH90::btnF6Click(sender);
}
