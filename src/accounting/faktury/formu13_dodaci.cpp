// The issued-invoice book's delivery-note commands and the payment deduction:
// the bulk invoicing of the period's notes ("Fakturace DL"), the chosen notes
// taken into the invoice being entered ("Fakturace DL (SF4)") and the line
// marked as a deduction of a received payment ("Odečet plateb (SF5)").
#include <QInputDialog>
#include <QLineEdit>
#include <QTableView>
#include "accounting/faktury/fakturacedl.h"
#include "accounting/faktury/formsdc.h"
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/formudp.h"
#include "accounting/faktury/frameuf3.h"
#include "accounting/formu01.h"
#include "books/seznamknihy.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/ts001.h"

// The three commands split on porizuje(): bulk invoicing refuses to run while an invoice is being
// entered, the other two run only then. Bulk invoicing works through its dialog and afterwards
// refreshes the list, finds the first new invoice and passes the new numbers to printing. The
// other two change the entry's buffers, U223 for the head and U224 for the lines, and take care
// over whether a buffer is browsing or in edit before they touch it.
void TFormU13::btnFakturaceDLClick()
{
    if (porizuje()) return;
    TFormUDP d(this);
    const fv::ObdobiDL o = fv::VychoziObdobiDL(TH002.DatumZapis);
    d.Datum1 = o.od;
    d.Datum2 = o.do_;
    d.DatVyst = TH002.DatumZapis;
    d.UkazZadani();
    // Accepted alone is not enough: without a positive first invoice number the list is neither
    // refreshed nor searched, and nothing is printed.
    if (SpustDialog(d) != QDialog::Accepted || d.cisFa1 <= 0) return;
    btnObnovitClick();
    try {
        // All rows are fetched before the search, so an invoice beyond those already loaded can be
        // found. A failure here is only logged, and printing still follows.
        pFIBDataSet1->FetchAll();
        pFIBDataSet1->Locate(QStringLiteral("FAKTURA"), {QString::number(d.cisFa1)});
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    if (FormU01 && !d.seznFak.isEmpty()) FormU01->TiskFakt(d.seznFak, 21, QString(), 1);
}

void TFormU13::FrameUF3btnB2Click()
{
    if (!porizuje() || !FrameUF3 || !U223.isActive()) return;
    TFormSDC d(this);
    d.NazevDO = U223.TextPole(QStringLiteral("NAZEV")).trimmed().left(40);
    S003.NazevDO = d.NazevDO;
    d.zpusobF = TS001.FaktDLPol;
    d.DatH = &U223;
    d.DatP = &U224;
    // Only the setting 1 limits the dialog to the user's own TH002.Uzel; any other value passes 0.
    d.uzel = TS001.FaktDLUzel == 1 ? TH002.Uzel : 0;
    d.objPOdbCis = TS001.ObjPOdbCis;
    d.sazby = {Currency::fromDouble(TH002.DPH1), Currency::fromDouble(TH002.DPH2), Currency::fromDouble(TH002.DPH3)};
    // The line being typed is posted first, so that its POZNAMKA2 is read with the others and the
    // walk does not start from an open edit.
    if (U224.state() != MemTable::State::Browse) U224.Post();
    QStringList poznamky;
    const int puvodni = U224.RecNo();
    for (U224.First(); !U224.Eof(); U224.Next()) poznamky << U224.TextPole(QStringLiteral("POZNAMKA2"));
    // The walk ends past the last line, so the cursor is put back; an empty table has no record to
    // return to.
    if (puvodni > 0) U224.setRecNo(puvodni);
    d.SeznamDok = fv::DokladyVRadcich(poznamky);
    // The sentence is filled in only for method 0 and only into a blank TEXT1, so a text the user
    // typed stays.
    if (d.zpusobF == 0 && U223.TextPole(QStringLiteral("TEXT1")).trimmed().isEmpty()) {
        if (U223.state() == MemTable::State::Browse) U223.Edit();
        U223.FieldByName(QStringLiteral("TEXT1")).setAsString(QStringLiteral("Nedílnou součástí faktury jsou vystavené dodací listy."));
    }
    SpustDialog(d);
    // The dialog's result is not looked at: a head left in edit is posted either way.
    if (U223.state() != MemTable::State::Browse) U223.Post();
    if (FrameUF3->DBGridA2) FrameUF3->DBGridA2->setFocus();
}

void TFormU13::FrameUF3btnB3Click()
{
    if (!porizuje() || !U224.isActive() || U224.IsEmpty()) return;
    // Remembers whether the edit is opened here. A line the user was already typing stays in edit,
    // to be posted or cancelled by the user.
    const bool prohlizen = U224.state() == MemTable::State::Browse;
    if (prohlizen) U224.Edit();
    U224.FieldByName(QStringLiteral("DRUH"))
        .setAsString(ui::Question(QStringLiteral("Označit jako přijatou platbu (odečet) ?")) ? QStringLiteral("A") : QStringLiteral("0"));
    if (U224.CastkaPole(QStringLiteral("SAZBADPH")) > Currency()) {
        QInputDialog d(this);
        d.setObjectName(QStringLiteral("OdecetPlatby"));
        d.setWindowTitle(QStringLiteral("Odečet platby"));
        d.setLabelText(QStringLiteral("Zadej celkovou částku s DPH"));
        d.setTextValue(QString());
        if (SpustDialog(d) == QDialog::Accepted) {
            // Blank input and zero are passed over silently, and unreadable text gets the message.
            // A negative amount is taken: -500 is stored, while 1000000000000 itself is already
            // out of range.
            const std::optional<Currency> c = Currency::parse(d.textValue().trimmed());
            // No number, or beyond any price of a line, changes nothing.
            if (c && !c->isZero() && *c < Currency::fromInt(int64_t(1000000000000LL)) && *c > -Currency::fromInt(int64_t(1000000000000LL)))
                U224.FieldByName(QStringLiteral("PCENAD")).setAsCurrency(*c);
            else if (!c && !d.textValue().trimmed().isEmpty())
                ui::ShowMessage(QStringLiteral("Chybně zadaná částka !"));
        }
    }
    if (prohlizen) {
        try {
            U224.Post();
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
            // A failed post would leave the line in edit; cancelling drops both the DRUH and the
            // PCENAD set above.
            if (U224.state() != MemTable::State::Browse) U224.Cancel();
        }
    }
}
