// The issued-invoice book: "Odečet záloh" and the lines menu's "Odečet zálohy,
// daň.dokladu k přijaté platbě" while an invoice is entered or corrected —
// the configured advance item's negative line of the amount paid.
#include <QTableView>
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/frameuf3.h"
#include "documents/obchod/formsg3.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "stock/pohyb/odectyzaloh.h"
#include "stock/sluzby/polozky.h"

// Adds one deduction line to the invoice being entered, and does nothing unless an entry is under
// way with both the head (U223) and the lines (U224) active. The dialog yields the deduction, its
// kind leads to an item number, and that item's stored fields seed a line in U224 that the
// computed amounts then complete. Cancelling the dialog or finding no item returns before U224 is
// touched.
void TFormU13::OdectiZalohu()
{
    if (!porizuje() || !U223.isActive() || !U224.isActive()) return;
    // the rates the invoice's head carries for its date, the firm's where it has none
    const auto sazba = [this](const char* pole, double firmy) {
        const Currency c = U223.IsEmpty() && U223.state() != MemTable::State::Insert
                               ? Currency()
                               : U223.CastkaPole(QLatin1String(pole));
        // A head rate of 0 counts as missing, so the firm's rate replaces it.
        return c > Currency() ? c : Currency::fromDouble(firmy);
    };
    // The rates go in by position, DPH2 before DPH1; the dialog and the line computed below share
    // this one set, so their amounts rest on the same rates.
    const doklad::SazbyOdectu sazby{sazba("DPH2", TH002.DPH2), sazba("DPH1", TH002.DPH1), sazba("DPH3", TH002.DPH3)};
    doklad::OdecetZalohy o;
    {
        TFormSG3 d(sazby, this);
        d.NastavDatZapl(TH002.DatumZapis);
        if (SpustDialog(d) != QDialog::Accepted) return;
        o = d.Odecet();
    }
    QString cislo;
    stock::PripravPolZal(o.druh, cislo);
    QVariantMap polozka;
    try {
        polozka = stock::pohyb::PolozkaOdectu(cislo);
    } catch (const std::exception& x) {
        ZapisLog(QStringLiteral("TFormU13.OdectiZalohu: ") + QString::fromUtf8(x.what()));
    }
    // A failed read also ends here, because the exception above leaves the map empty.
    if (polozka.isEmpty()) {
        ui::ShowMessage(stock::pohyb::TextChybiPolozkaOdectu(cislo));
        return;
    }
    // A line already open with a blank CISLO is filled in place instead of appending another.
    const bool radekBezPolozky =
        U224.state() != MemTable::State::Browse && U224.TextPole(QStringLiteral("CISLO")).trimmed().isEmpty();
    if (!radekBezPolozky && U224.state() != MemTable::State::Browse) {
        try {
            U224.Post();
        } catch (const std::exception&) {
        }
    }
    // Browse means nothing was pending or the Post above went through. A line still open with an
    // item number was not posted, so leaving here keeps its contents from being overwritten.
    if (U224.state() == MemTable::State::Browse) U224.Append();
    else if (!radekBezPolozky) return;
    const auto pole = [this](const QString& n, const QVariant& v) {
        if (!U224.hasField(n)) return;
        if (v.isNull()) U224.FieldByName(n).Clear();
        else U224.FieldByName(n).setValue(v);
    };
    // The item's fields go in first so that the assignments below win where both set a field; DRUH
    // comes only from the computed line.
    for (auto i = polozka.cbegin(); i != polozka.cend(); ++i)
        if (i.key() != QLatin1String("DRUH")) pole(i.key(), i.value());
    const doklad::RadekOdectu l = doklad::RadekOdectuZalohy(o, sazby, false);
    pole(QStringLiteral("CISLO"), cislo.trimmed());
    pole(QStringLiteral("NAZEV"), QString::number(o.dokladZ));
    pole(QStringLiteral("POPIS"), o.text);
    pole(QStringLiteral("MJ"), U223.TextPole(QStringLiteral("MENA")).trimmed().left(3));
    pole(QStringLiteral("MNOZ"), QVariant::fromValue(l.mnoz));
    pole(QStringLiteral("PCENAPD"), QVariant::fromValue(l.pcenaPD));
    pole(QStringLiteral("PCENAD"), QVariant::fromValue(l.pcenaPD));
    pole(QStringLiteral("PCENAP"), QVariant::fromValue(l.pcenaP));
    pole(QStringLiteral("PCENA"), QVariant::fromValue(l.pcenaP));
    pole(QStringLiteral("KCBD"), QVariant::fromValue(l.kcBD));
    pole(QStringLiteral("KCDPH"), QVariant::fromValue(l.kcDPH));
    pole(QStringLiteral("SAZBADPH"), QVariant::fromValue(o.sazba));
    pole(QStringLiteral("ZAKAZKA"), QVariant::fromValue(qint64(o.dokladZ)));
    pole(QStringLiteral("POZNAMKA2"), l.poznamka2);
    pole(QStringLiteral("DRUH"), l.druh);
    // Reads TISKPARAM back from the line, so it has to follow the copying of the item's fields,
    // which may have set it.
    pole(QStringLiteral("TISKPARAM"), doklad::TiskParamOdectu(U224.TextPole(QStringLiteral("TISKPARAM")), l.znakTisku));
    pole(QStringLiteral("TYPDPH"), l.typDph);
    try {
        U224.Post();
    } catch (const std::exception& x) {
        ZapisLog(QStringLiteral("TFormU13.OdectiZalohu: ") + QString::fromUtf8(x.what()));
    }
    if (FrameUF3 && FrameUF3->DBGridA2) FrameUF3->DBGridA2->setFocus();
}
