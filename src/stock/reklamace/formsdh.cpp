// The entry of the complaints overview.
#include "stock/reklamace/formsdh.h"
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"

using stock::reklamace::ZadaniPrehledu;

namespace {

// A typed date: empty gives none, anything else that is no date is refused.
bool datumSdh(QLineEdit* e, QDate& d)
{
    const QString t = e->text().trimmed();
    // Reset first, so a refused text leaves a null date behind. Empty text returns true with that
    // null date, and a caller that needs a date must test isValid() as well.
    d = {};
    if (t.isEmpty()) return true;
    const auto v = format::strToDate(t);
    if (!v || !v->isValid()) return false;
    d = *v;
    return true;
}

// Reads a complaint number, with 0 standing for "nothing entered". That is why a typed 0 is
// refused along with negatives and text such as "12a": only the empty edit may give 0 and still
// return true.
bool cisloSdh(QLineEdit* e, int64_t& n)
{
    const QString t = e->text().trimmed();
    n = 0;
    if (t.isEmpty()) return true;
    bool ok = false;
    n = t.toLongLong(&ok);
    return ok && n > 0;
}

} // namespace

TFormSDH::TFormSDH(QWidget* parent) : TFormHD0(parent)
{
    setObjectName(QStringLiteral("FormSDH"));
    setWindowTitle(QStringLiteral("Tisk přehledu reklamací"));
    Label1->setText(QStringLiteral("Datum přijetí"));
    int radek = 3;
    EditDatDPH1 = PridejRozsah(radek, QStringLiteral("Datum vyřízení"), QStringLiteral("DatDPH1"), &EditDatDPH2,
                               QStringLiteral("DatDPH2"));
    EditDoklad1 = PridejRozsah(radek, QStringLiteral("Číslo reklamace"), QStringLiteral("Doklad1"), &EditDoklad2,
                               QStringLiteral("Doklad2"));
    EditNazevDO = PridejRozsah(radek, QStringLiteral("Jméno zákazníka"), QStringLiteral("NazevDO"));
    EditPopis = PridejRozsah(radek, QStringLiteral("Název servisu"), QStringLiteral("Popis"));
    EditZakazka1 = PridejRozsah(radek, QStringLiteral("Počet dnů"), QStringLiteral("Zakazka1"));
    // Ten digits fit easily into the int64_t of the complaint numbers, though not always into the
    // int used for the days; done() handles that case.
    for (QLineEdit* e : {EditDoklad1, EditDoklad2, EditZakazka1}) e->setMaxLength(10);
    EditNazevDO->setMaxLength(40);
    EditPopis->setMaxLength(40);
    RadioGroup1->setTitle(QStringLiteral("Tisknout"));
    RadioGroup1->setItems({QStringLiteral("Nevyřízené reklamace"), QStringLiteral("Nevyřízené záruky"),
                           QStringLiteral("Všechny vybrané")});
    RadioGroup2->setTitle(QStringLiteral("Třídit podle"));
    RadioGroup2->setItems({QStringLiteral("Čísel reklamace"), QStringLiteral("Datumu přijetí"), QStringLiteral("Jmen zákazníka"),
                           QStringLiteral("Názvu servisu"), QStringLiteral("Popisu zboží")});
    FormCreate();
}

// Presets the entry for the given day: the received range ends on it and the days start at 7. The
// values go into the HD01 record, and ObnovEdity() follows once they are posted. The day itself is
// kept in z_, from where done() carries it over.
void TFormSDH::NastavDnes(const QDate& dnes)
{
    z_.dnes = dnes;
    HD01->Edit();
    HD01->FieldByName(QStringLiteral("Datum2")).setAsDate(dnes);
    HD01->FieldByName(QStringLiteral("Zakazka1")).setAsString(QStringLiteral("7"));
    HD01->Post();
    ObnovEdity();
}

// Returns what stands in the edits now, not what HD01 holds. The order is fixed: received, settled
// and number ranges, then customer, service firm and days.
QStringList TFormSDH::textyZadani() const
{
    QStringList r;
    for (const QLineEdit* e : {DBEdit1, DBEdit2, EditDatDPH1, EditDatDPH2, EditDoklad1, EditDoklad2, EditNazevDO, EditPopis,
                               EditZakazka1})
        r << e->text().trimmed();
    return r;
}

// On acceptance the entry is checked first; a refused value returns before the base done() is
// reached, so the dialog stays open with that edit selected. Any other result skips the checks and
// leaves z_ and HD01 untouched here.
void TFormSDH::done(int r)
{
    if (r == QDialog::Accepted) {
        ZadaniPrehledu z;
        // z starts empty and replaces z_ whole below, so the day must be copied or it would be
        // lost.
        z.dnes = z_.dnes;
        const auto chyba = [](QLineEdit* e, const char* zprava) {
            ui::ShowMessage(QString::fromUtf8(zprava));
            e->setFocus();
            e->selectAll();
        };
        // Both received dates are required, hence the extra isValid(); the settled dates below may
        // stay empty.
        if (!datumSdh(DBEdit1, z.datum1) || !z.datum1.isValid()) return chyba(DBEdit1, "Chybně zadané datum !");
        if (!datumSdh(DBEdit2, z.datum2) || !z.datum2.isValid()) return chyba(DBEdit2, "Chybně zadané datum !");
        if (!datumSdh(EditDatDPH1, z.predano1)) return chyba(EditDatDPH1, "Chybně zadané datum !");
        if (!datumSdh(EditDatDPH2, z.predano2)) return chyba(EditDatDPH2, "Chybně zadané datum !");
        if (!cisloSdh(EditDoklad1, z.doklad1)) return chyba(EditDoklad1, "Chybně zadané číslo reklamace !");
        if (!cisloSdh(EditDoklad2, z.doklad2)) return chyba(EditDoklad2, "Chybně zadané číslo reklamace !");
        // the days are a warranty's part of a month; anything else counts as the usual week
        bool ok = false;
        const int dny = EditZakazka1->text().trimmed().toInt(&ok);
        // "0" and "30" are taken as typed; "", "-1", "4000" and "9999999999", which overflows int,
        // all give 7 without a message.
        z.dny = ok && dny >= 0 && dny <= 3650 ? dny : 7;
        z.zakaznik = EditNazevDO->text().trimmed();
        z.servis = EditPopis->text().trimmed();
        // An index below zero, meaning no choice, falls back to the first item.
        z.druh = qMax(0, RadioGroup1->itemIndex());
        z.trideni = qMax(0, RadioGroup2->itemIndex());
        z_ = z;
        // the entries as typed are the ones kept
        const std::pair<QLineEdit*, const char*> edity[] = {
            {DBEdit1, "Datum1"},       {DBEdit2, "Datum2"},       {EditDatDPH1, "DatDPH1"},   {EditDatDPH2, "DatDPH2"},
            {EditDoklad1, "Doklad1"},  {EditDoklad2, "Doklad2"},  {EditNazevDO, "NazevDO"},   {EditPopis, "Popis"},
            {EditZakazka1, "Zakazka1"}};
        // Each field has its own Edit and Post, so a value the table refuses cancels that field
        // alone and the others are still kept. z_ is already set by then and is not affected.
        for (const auto& [e, pole] : edity) {
            HD01->Edit();
            try {
                const MemField f = HD01->FieldByName(QLatin1String(pole));
                if (e->text().trimmed().isEmpty()) f.Clear();
                else f.setAsString(e->text().trimmed());
                HD01->Post();
            } catch (const MemTableError&) {
                HD01->Cancel();
            }
        }
    }
    TFormHD0::done(r);
}
