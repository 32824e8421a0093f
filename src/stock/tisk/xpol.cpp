// The printed line table: the call's preparation (prices on delivery notes,
// the partner, the partial print), the tables' definitions and the closing
// totals of cash sales. The rows themselves are made in xpol_radky.cpp.
#include "stock/tisk/xpol.h"
#include "stock/tisk/xpol_plnic.h"
#include "books/provadecukonu.h"
#include "documents/pravidladph.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"

namespace stock {

namespace xpol {

// The partial-print question, set by the module that has the dialog.
DotazTextuXpol& vyberCastiDokladu()
{
    // One holder for the whole program, made on first use and empty until set. It is returned by
    // reference so that the setter can assign into it.
    static DotazTextuXpol dotaz;
    return dotaz;
}

namespace {

// The head totals that DatP1 carries; those up to KCCELC are recomputed for cash sales.
const char* const kSouctyDatP1[] = {"KCND",   "KCBD10", "KCBD11", "KCBD12", "KCBD13", "KCBD14", "KCBD1",
                                    "KCBD2",  "KCBD3",  "KCDPH1", "KCDPH2", "KCDPH3", "FAKTCELK", "KCCELC",
                                    "DPH1",   "DPH2",   "DPH3",   "KURZ",   "KOEFKURZU"};
// Counts the names from KCND to KCCELC at the start of the list above; a name added or removed
// there changes this number. The rates DPH1 to DPH3 must stay behind it, because cash sales need
// them copied from the head.
const int kPrepocitaneSoucty = 14;

// Only the opening of the table: proved() adds the closing tags after the last row.
const QString kZacatekSeznamu =
    QStringLiteral("<TABLE border=0 left=0 cellSpacing=1 cellPadding=1 width=400 bgColor=white>\r  <TBODY>\r");

} // namespace

Plnic::Plnic(db::Transaction& tr, const HlavaXpol& hlava, const ZadaniXpol& zadani, QStringList& parametry,
             MemTable& cds, MemTable& datP1, PoleXpol& pole, TDotazyUkonu& dotazy)
    : tr_(tr), hlava_(hlava), zadani_(zadani), parametry_(parametry), cds_(cds), datP1_(datP1), pole_(pole),
      dotazy_(dotazy)
{
    if (parametry_.isEmpty()) parametry_ << QString();
    sablona_ = parametry_.at(0);
    sablona7_ = sablona_.left(7).toUpper();
    typDp_ = hlava_.text(QStringLiteral("TYPDP"));
    sp_ = typDp_ == QLatin1String("SP");
}

void Plnic::vynuluj()
{
    // The structure belongs to the caller and may still hold the values of an earlier print.
    pole_ = PoleXpol{};
    pole_.seznamZbozi = kZacatekSeznamu;
}

// Delivery and issue notes may print without prices: by the stock
// parameters, the head's own choice or the user's answer.
void Plnic::cenyDodacihoListu()
{
    if (!(sablona_.startsWith(QLatin1String("TSKLDOD")) || sablona_ == QLatin1String("TSKLVYD1"))) return;
    if (TS001.TiskCeDodL != 1 && TS001.TiskCeDodL != 2) return;
    // 1 prints without prices, 2 asks the user. The head's own choice replaces the stock
    // parameter, the option for movement 81 replaces both, and the question comes last, only if
    // the value is still 2.
    int bezCen = TS001.TiskCeDodL;
    if (hlava_.ma(QStringLiteral("TISKDODL")) && !hlava_.text(QStringLiteral("TISKDODL")).isEmpty()) {
        bool ok = false;
        const int n = hlava_.text(QStringLiteral("TISKDODL")).toInt(&ok);
        // A choice that is no number becomes 2, so the user is asked.
        bezCen = ok ? n : 2;
    }
    if (Volby.DodListDp81BezCen && hlava_.text(QStringLiteral("DP")) == QLatin1String("81")) bezCen = 1;
    if (bezCen == 2) bezCen = dotazy_.Otazka(QStringLiteral("Tisk dodacího listu bez cen ?"), true) ? 1 : 0;
    pole_.tiskBezCen = int16_t(bezCen);
    // The mark belongs at index 18, so a list of one line first grows to 19.
    if (bezCen == 1) {
        while (parametry_.size() < 19) parametry_ << QString();
        parametry_[18] = QStringLiteral("X");
    }
}

// The partner's address-book number, for customer item numbers.
void Plnic::najdiPartnera()
{
    partner_ = 0;
    if (TS001.ObjPOdbCis <= 0) return;
    QString nazev = hlava_.text(QStringLiteral("NAZEVDO"));
    if (nazev.isEmpty()) return;
    // At setting 3 the address name takes precedence, but only for a head that has NAZEVDO filled,
    // as the return above comes first.
    if (TS001.ObjPOdbCis == 3 && !hlava_.text(QStringLiteral("ADRNAZEV1")).isEmpty())
        nazev = hlava_.text(QStringLiteral("ADRNAZEV1"));
    if (nazev.size() > 40) return;   // longer than any name of the address book
    db::Query q(tr_, QStringLiteral("select CISLO from H031 where (upper(NAZEV collate PXW_CSY) = :NAZEV)"));
    q.ParamByName(QStringLiteral("NAZEV")).setString(nazev.toUpper());
    q.ExecQuery();
    if (!q.Eof()) partner_ = q.field(0).AsInteger();
}

// Under its option the first user may print only the lines of one job order
// or one serial number; the note says which part it is.
QString Plnic::vyberCasti(int& zakazka, QString& vyrobniCislo)
{
    // -1 means no choice. Zero cannot serve for that, because it is accepted as an order number
    // below and the statement filters by it.
    zakazka = -1;
    vyrobniCislo.clear();
    if (!Volby.VyberCastiDokladu || TH002.CU != 0) return {};
    const DotazTextuXpol& dotaz = vyberCastiDokladu();
    if (!dotaz) {
        dotazy_.Oznameni(QStringLiteral("Výběr části dokladu podle zakázky zatím není k dispozici."));
        return {};
    }
    QString poznamka, text;
    // Cancelling, or a text that is no number from zero up, leaves -1, and the lines are not
    // limited by order.
    if (dotaz(QStringLiteral("Výběr části dokladu podle zakázky"), QStringLiteral("Zadej zakázku: "),
                              text)) {
        bool ok = false;
        const int z = text.trimmed().toInt(&ok);
        if (ok && z >= 0) {
            zakazka = z;
            poznamka = QStringLiteral("Část výdejky - pouze zakázka ") + QString::number(z);
        }
    }
    // Emptied so that the second question does not offer the order number as its starting text.
    text.clear();
    if (dotaz(QStringLiteral("Výběr části dokladu podle výrobního čísla"),
                              QStringLiteral("Zadej výrobní číslo: "), text) &&
        !text.trimmed().isEmpty()) {
        vyrobniCislo = text.trimmed();
        // Order 12 and serial number A7 give "Část výdejky - pouze zakázka 12 výr.č.A7"; the
        // statement then requires both.
        poznamka += QStringLiteral(" výr.č.") + vyrobniCislo;
    }
    return poznamka;
}

void Plnic::definujDatP1()
{
    datP1_.clearFields();
    for (const char* n : kSouctyDatP1) datP1_.addField(QString::fromLatin1(n), MemFieldType::Currency);
    datP1_.addField(QStringLiteral("MENA"), MemFieldType::String, 3);
    datP1_.addField(QStringLiteral("UHRADA_KC"), MemFieldType::String, 1);
    datP1_.Open();
    datP1_.Append();
    int i = 0;
    for (const char* n : kSouctyDatP1) {
        const QString jm = QString::fromLatin1(n);
        // For cash sales the first 14 totals start at zero and the rest, the rates among them,
        // come from the head. For other documents each total the head has is copied.
        if (sp_ && i < kPrepocitaneSoucty) datP1_.FieldByName(jm).setAsCurrency(Currency());
        else if (hlava_.ma(jm)) datP1_.FieldByName(jm).setAsCurrency(hlava_.castka(jm));
        ++i;
    }
    for (const QString& jm : {QStringLiteral("MENA"), QStringLiteral("UHRADA_KC")})
        if (hlava_.ma(jm)) datP1_.FieldByName(jm).setAsString(hlava_.text(jm));
    datP1_.Post();
    // Rates and bases are taken from the finished row and indexed by rate band, 1 to 3. For cash
    // sales the bases are therefore zero here, ready for the sums of the lines.
    for (int k = 1; k <= 3; ++k) {
        sazbaDatP1_[k] = datP1_.FieldByName(QStringLiteral("DPH%1").arg(k)).AsCurrency();
        zakladSP_[k] = datP1_.FieldByName(QStringLiteral("KCBD%1").arg(k)).AsCurrency();
    }
    // Index 0 is the base that uzavriSP() adds to the total without any VAT.
    zakladSP_[0] = datP1_.FieldByName(QStringLiteral("KCND")).AsCurrency();
}

// Cash sales: VAT and totals again from the rate sums of the lines.
void Plnic::uzavriSP()
{
    // Other documents keep the totals copied from the head.
    if (!sp_) return;
    datP1_.First();
    datP1_.Edit();
    // The total starts with the untaxed base and each band adds its base and VAT: 100 untaxed, and
    // 200 with VAT of 42 in band 2, make 342.
    Currency celkem = zakladSP_[0];
    datP1_.FieldByName(QStringLiteral("KCND")).setAsCurrency(zakladSP_[0]);
    for (int k = 1; k <= 3; ++k) {
        const Currency dph = doklad::DPHZakladu(zakladSP_[k], sazbaDatP1_[k]);
        datP1_.FieldByName(QStringLiteral("KCBD%1").arg(k)).setAsCurrency(zakladSP_[k]);
        datP1_.FieldByName(QStringLiteral("KCDPH%1").arg(k)).setAsCurrency(dph);
        celkem += zakladSP_[k] + dph;
    }
    datP1_.FieldByName(QStringLiteral("FAKTCELK")).setAsCurrency(celkem);
    datP1_.FieldByName(QStringLiteral("KCCELC")).setAsCurrency(celkem);
    datP1_.Post();
}

// The order-row words by the options and the print language.
void Plnic::slovaObjednavky()
{
    const bool zakazkou = Volby.ZakazkaMistoObjednavky;
    slovoObj_ = zakazkou ? QStringLiteral("Zakázka") : QStringLiteral("Objednávka");
    slovoCisla_ = zakazkou ? QStringLiteral("Objednávka") : QStringLiteral("zák.číslo");
    // These words replace the option's words, and a German or Polish print language below replaces
    // them in turn.
    if (Volby.ObjednavkaPolskyPL && typDp_ == QLatin1String("PR") &&
        hlava_.text(QStringLiteral("KODZEME")) == QLatin1String("PL")) {
        slovoObj_ = QStringLiteral("zamówienie");
        slovoCisla_ = QStringLiteral("nr.klienta");
    }
    if (zadani_.jazykTisk == QLatin1String("DE")) {
        slovoObj_ = zakazkou ? QStringLiteral("Auftragsnr.") : QStringLiteral("Bestellung");
        slovoCisla_ = zakazkou ? QStringLiteral("Bestellung") : QStringLiteral("Auftragsnr.");
    } else if (zadani_.jazykTisk == QLatin1String("PL")) {
        slovoObj_ = QStringLiteral("Zamówienie");
        slovoCisla_ = QStringLiteral("Nr.zamówienia");
    }
}

// The order of the steps matters: the texts and the partner are settled first, the statement is
// built and run, the tables are defined, and only then are the rows made. It returns false before
// any row is read if the statement cannot be built or the archive table is absent.
bool Plnic::proved()
{
    vynuluj();
    cenyDodacihoListu();
    najdiPartnera();
    int zakazka = -1;
    QString vyrobniCislo;
    // Appended after cenyDodacihoListu() has lengthened the list, so the note is the last line:
    // index 19 when a list of one line prints without prices.
    parametry_ << vyberCasti(zakazka, vyrobniCislo);

    // Both tables are emptied before the checks, so a refused call leaves no rows of an earlier
    // print.
    cds_.clearFields();
    datP1_.clearFields();
    const DotazRadkuXpol dotaz = SestavDotazRadku(hlava_, zadani_, zakazka, vyrobniCislo);
    QString chyba = dotaz.chyba;
    if (chyba.isEmpty() && zadani_.archiv && !db::tableExists(tr_, QStringLiteral("SA22")))
        chyba = QStringLiteral("Archiv řádků dokladů zatím není k dispozici.");
    if (!chyba.isEmpty()) {
        dotazy_.Oznameni(chyba);
        return false;
    }
    db::Query q(tr_, dotaz.sql);
    // The names come from the builder's own map, so a condition added there with its value needs
    // no change here.
    for (auto i = dotaz.parametry.cbegin(); i != dotaz.parametry.cend(); ++i)
        q.ParamByName(i.key()).setValue(i.value());
    q.ExecQuery();
    nactiSeriova(dotaz);
    // Must run before the rows, because it sets the bases that uzavriSP() closes after the last
    // one.
    definujDatP1();
    definujCds(q);
    slovaObjednavky();
    sloupce(q);
    cds_.DisableControls();
    while (!q.Eof()) {
        radek(q);
        q.Next();
    }
    cds_.EnableControls();
    pole_.seznamZbozi += QStringLiteral("</TBODY></TABLE><BR><BR>\r");
    uzavriSP();
    cds_.First();
    return true;
}

} // namespace xpol

void NastavVyberCastiDokladu(DotazTextuXpol dotaz) { xpol::vyberCastiDokladu() = std::move(dotaz); }

bool NaplnXpol(db::Transaction& tr, const HlavaXpol& hlava, const ZadaniXpol& zadani, QStringList& parametry,
               MemTable& CdsXpol, MemTable& DatP1, PoleXpol& pole, TDotazyUkonu& dotazy)
{
    xpol::Plnic p(tr, hlava, zadani, parametry, CdsXpol, DatP1, pole, dotazy);
    return p.proved();
}

} // namespace stock
