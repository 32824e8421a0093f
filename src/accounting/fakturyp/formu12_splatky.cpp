// The page "Splatnost" (the instalment schedule made, a row's repayment split
// between principal and interest, the totals under the grid) and the frame's
// functions of a received invoice: the VAT split of a line (F5) and the rate
// of the invoice's currency.
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include "accounting/formu01.h"
#include "accounting/fakturyp/formu12.h"
#include "accounting/fakturyp/frameuf2.h"
#include "accounting/fakturyp/splatkyfp.h"
#include "documents/pravidladph.h"
#include "platform/format.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/journal/log.h"
#include "platform/programtime.h"

namespace {

// Builds and maintains the instalments in H047 from the SP_ fields of the invoice head U221, and
// sets a line's VAT split and the head's exchange rate. zadaniSplatek gathers the head's values
// both for the whole schedule and for a row added by hand. The H047 handlers complete and split
// rows typed by the user, and they stand aside while the table's controls are disabled, which is
// how btnVytvorSplatkyClick fills it in bulk. The totals are refreshed once the controls are
// enabled again.
fp::ZadaniSplatek zadaniSplatek(const MemTable& u221)
{
    fp::ZadaniSplatek z;
    if (u221.IsEmpty()) return z;
    z.castka = u221.CastkaPole(QStringLiteral("SP_CASTKA"));
    z.mena = u221.TextPole(QStringLiteral("SP_MENA")).trimmed();
    z.prvni = u221.FieldByName(QStringLiteral("SP_DATUM")).AsDate();
    z.pocet = u221.FieldByName(QStringLiteral("SP_POCET")).AsInteger();
    z.text = u221.TextPole(QStringLiteral("SP_TEXT")).trimmed();
    z.pojistne = u221.CastkaPole(QStringLiteral("SP_POJISTNE"));
    return z;
}

} // namespace

void TFormU12::btnVytvorSplatkyClick()
{
    if (!porizuje() || !FrameUF2 || U221.IsEmpty()) return;
    // The count as typed: letters are no count; a negative one makes no rows.
    if (QLineEdit* e = FrameUF2->EditPole(QStringLiteral("SP_POCET")); e && !e->text().trimmed().isEmpty()
                                                                         && !fp::PocetSplatek(e->text())) {
        ui::ShowMessage(QStringLiteral("Chybně zadaný počet splátek \"") + e->text().trimmed() + QStringLiteral("\" !"));
        return;
    }
    // zadaniSplatek reads the table, so values still in edit are posted first.
    if (U221.state() != MemTable::State::Browse) U221.Post();
    // Disabled controls keep H047AfterInsert from presetting and H047BeforePost from splitting the
    // rows made here. UkazSouctySplatek returns at once in that state too, so it has to come after
    // EnableControls.
    H047.DisableControls();
    fp::VytvorSplatky(H047, zadaniSplatek(U221));
    H047.EnableControls();
    UkazSouctySplatek();
}

void TFormU12::H047AfterInsert()
{
    if (H047.ControlsDisabled() || !FrameUF2) return;
    // Button 1 gives type 2; button 0 and no choice at all (-1) give type 1.
    const int typ = FrameUF2->RadioGroupSplat1->checkedId() == 1 ? 2 : 1;
    fp::VychoziSplatky(H047, typ, U221.IsEmpty() ? QString() : U221.TextPole(QStringLiteral("MENA")).trimmed(), zadaniSplatek(U221));
}

void TFormU12::H047BeforePost()
{
    // An empty row disappears.
    if (H047.FieldByName(QStringLiteral("DATSPLAT")).isNull() && H047.CastkaPole(QStringLiteral("CASTKA")).isZero()) {
        // Cancel drops the row and Abort then stops the post in progress. This test stands before
        // the one for disabled controls, so it applies to bulk filling too. A row with a date and
        // a zero amount is kept.
        H047.Cancel();
        MemTable::Abort();
    }
    if (H047.ControlsDisabled()) return;
    // The column being edited tells RozdelSplatku which part the user typed, so that it can tell a
    // typed principal from typed interest. Without a known column the field is Jina.
    const QString pole = modelH047_ && upravovanySloupecSplatek_ >= 0 ? modelH047_->fieldName(upravovanySloupecSplatek_).toUpper()
                                                                      : QString();
    fp::RozdelSplatku(H047, pole == QLatin1String("JISTINA") ? fp::UpravenoPole::Jistina
                            : pole == QLatin1String("UROKY") ? fp::UpravenoPole::Uroky
                                                             : fp::UpravenoPole::Jina);
}

void TFormU12::UkazSouctySplatek()
{
    if (!FrameUF2 || H047.ControlsDisabled()) return;
    const fp::SouctySplatek s = fp::SectiSplatky(H047);
    // The order of the texts is the order of the panels. The first is the position, such as "2/5"
    // on the second of five rows, and is blank for an empty table.
    const QString texty[] = {H047.IsEmpty() ? QString() : QString::number(H047.RecNo()) + QLatin1Char('/') + QString::number(H047.RecordCount()),
                             QStringLiteral("Celkem ") + format::formatN(s.castka, 12),
                             QStringLiteral("Jistina ") + format::formatN(s.jistina, 12),
                             QStringLiteral("Úroky ") + format::formatN(s.uroky, 12),
                             QStringLiteral("Pojistné ") + format::formatN(s.pojistne, 12)};
    for (int i = 0; i < 5; ++i)
        if (FrameUF2->PanelSplatek[i]) FrameUF2->PanelSplatek[i]->setText(texty[i]);
}

void TFormU12::RozdelDPHRadku()
{
    if (!porizuje() || !FrameUF2 || !U222.isActive() || U222.ControlsDisabled()) return;
    if (U222.state() == MemTable::State::Browse) {
        if (U222.IsEmpty()) U222.Append();
        else U222.Edit();
    }
    // KCBD is read here as the amount with VAT and then overwritten by the base: 121 at a rate of
    // 21 becomes 100 in KCBD and 21 in KCDPH.
    const doklad::CastkaSDani c =
        doklad::RozdelCastkuSDani(U222.CastkaPole(QStringLiteral("KCBD")), U222.CastkaPole(QStringLiteral("SAZBADPH")));
    U222.FieldByName(QStringLiteral("KCBD")).setAsCurrency(c.zaklad);
    U222.FieldByName(QStringLiteral("KCDPH")).setAsCurrency(c.dph);
    // Raised only around this post. It is lowered after the catch, so a refused post cannot leave
    // it set for later ones.
    rozdelujeDPH_ = true;
    try {
        U222.Post();
    } catch (const std::exception&) {
        // The line stays in edit for the user to see.
    }
    rozdelujeDPH_ = false;
    // The split is remembered only if the post went through; RADEK is read after it, from the
    // stored line.
    if (U222.state() == MemTable::State::Browse) {
        rozdelenyRadek_ = U222.FieldByName(QStringLiteral("RADEK")).AsInteger();
        rozdelenyZaklad_ = c.zaklad;
    }
    if (FrameUF2->PageControlA1->currentIndex() == 0) FrameUF2->DBGridA2->setFocus();
}

void TFormU12::btnKurzClick()
{
    if (!porizuje() || !FrameUF2 || U221.IsEmpty()) return;
    QLineEdit* e = FrameUF2->EditPole(QStringLiteral("KURZ"));
    // The red of an earlier lookup goes first, so the field is red only when this call has set the
    // rate.
    if (e) e->setStyleSheet(QString());
    QDate d = U221.FieldByName(QStringLiteral("DATVYST")).AsDate();
    if (!d.isValid()) d = programtime::today();
    const QString mena = U221.TextPole(QStringLiteral("MENA")).trimmed();
    Currency kurz;
    const QString m = mena.toUpper();
    // The home currency gets the rate 1 without a lookup. For others a failed lookup, or no
    // FormU01, leaves zero, and KURZ then keeps its old value.
    if (m.isEmpty() || m == QLatin1String("CZK") || m == QLatin1String("KČ") || m == QLatin1String("KC")) kurz = Currency::fromInt(1);
    else if (FormU01) {
        try {
            FormU01->NactiKurz(d, mena, kurz);
        } catch (const std::exception& ex) {
            ZapisLog(QString::fromUtf8(ex.what()));
            kurz = Currency();
        }
    }
    if (kurz <= Currency()) return;
    // A head already in edit stays open; only an edit started here is posted here.
    const bool ulozit = U221.state() == MemTable::State::Browse;
    if (ulozit) U221.Edit();
    U221.FieldByName(QStringLiteral("KURZ")).setAsCurrency(kurz);
    if (ulozit) U221.Post();
    if (e) e->setStyleSheet(QStringLiteral("QLineEdit { color: red; }"));
    FrameUF2->UkazHlavicku();
    if (QLineEdit* f = FrameUF2->EditPole(QStringLiteral("FORMAUHR")); f && f->isVisible()) f->setFocus();
}

void TFormU12::NastavSloupceSplatek()
{
    if (!FrameUF2 || !modelH047_) return;
    // A new invoice is in no payment order and paid by nothing yet.
    for (const char* p : {"DATPP", "DATZAPL"}) {
        // The columns are looked up by name, and one the model lacks is skipped. Outside new entry
        // the same call shows them again.
        const int c = modelH047_->columnOf(QLatin1String(p));
        if (c >= 0) FrameUF2->DBGridSplatky->setColumnHidden(c, bF2);
    }
}

void TFormU12::DBGridSplatkyEnter()
{
    if (!porizuje() || !FrameUF2 || U221.IsEmpty() || H047.ControlsDisabled()) return;
    // Only an empty, idle schedule gets its first row by entering the grid, so coming back to it
    // adds no further ones.
    if (!H047.IsEmpty() || H047.state() != MemTable::State::Browse) return;
    // The instalment amount typed last is in the head before the grid sees it.
    if (U221.state() != MemTable::State::Browse) U221.Post();
    // Without a positive instalment amount the grid stays empty.
    if (U221.CastkaPole(QStringLiteral("SP_CASTKA")) <= Currency()) return;
    H047.Append();
    if (modelH047_) {
        // The new row is the only one, hence row 0; the cursor goes to its first visible column.
        int c = 0;
        while (c < modelH047_->columnCount() && FrameUF2->DBGridSplatky->isColumnHidden(c)) ++c;
        FrameUF2->DBGridSplatky->setCurrentIndex(modelH047_->index(0, c));
    }
}
