// The report hooks of the stock printouts: sections, elements, the head row
// the report moves to, and the display formats of the tables it reads.
#include <QPainter>
#include "reports/generatorutils.h"
#include "reports/udalostitisku.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "shared/text/texts.h"
#include "stock/forms01.h"
#include "stock/tisk/ramec.h"

namespace stock {

namespace {

QString ramecHodnota(const MemTable* t, const QString& pole)
{
    return t && t->isActive() && !t->IsEmpty() && t->hasField(pole) ? t->FieldByName(pole).AsString() : QString();
}

// A missing field and a stored zero look the same to the caller, so a rule that hides zeros has to
// check hasField itself.
Currency ramecCastka(const MemTable* t, const QString& pole)
{
    return t && t->isActive() && !t->IsEmpty() && t->hasField(pole) ? t->FieldByName(pole).AsCurrency() : Currency{};
}

// Regular, bold, italic, both or underlined by the style character of a print code.
void ramecStyl(ReportFont& pismo, QChar styl)
{
    // Each flag is set both ways, so nothing stays from the previous element: after '3', a '4'
    // leaves underline alone.
    pismo.font.setBold(styl == QLatin1Char('1') || styl == QLatin1Char('3'));
    pismo.font.setItalic(styl == QLatin1Char('2') || styl == QLatin1Char('3'));
    pismo.font.setUnderline(styl == QLatin1Char('4'));
}

} // namespace

void RamecTisku::SestavaTiskOddilu(int index, bool& tisknout)
{
    const QString n = nazev();
    const auto strana = [this] {
        ++cisloStranky;
        nastavParametr(19, QString::number(cisloStranky));
    };
    if (n.startsWith(QLatin1String("TSKLFAK"))) {
        if (index == 2) {
            tiskCary = true;
            const bool sk = ramecHodnota(DataSourceQ1, QStringLiteral("VYVOZ_TYP")).trimmed() == QLatin1String("71");
            nastavParametr(7, sk ? TH002.DICSK.str() : TH002.DIC.str());
        }
        return;
    }
    const bool tprobj = n == QLatin1String("TPROBJ01");
    const bool tvyobj = n.startsWith(QLatin1String("TVYOBJ01"));
    const bool tskldod = n.startsWith(QLatin1String("TSKLDOD1X"));
    if (!tprobj && !tvyobj && !tskldod) return;
    switch (index) {
    case 1:
        strana();
        if (!tprobj) {
            // The flag suppresses one page head only: a printed "AAA" element clears it, the next
            // head is skipped, and it is set again here. The page is counted even when its head is
            // skipped.
            tisknout = tiskHlavaStranky;
            tiskHlavaStranky = true;
        }
        break;
    case 4:
        // Prints only after section 5 has set tiskCary for this document; section 6 clears it
        // again.
        if (tskldod) tisknout = tiskCary;
        break;
    case 5:
        tiskCary = true;
        break;
    case 6:
        // the foot of the delivery note's document goes to the bottom of its page: not laid out yet
        cisloStranky = 0;
        tiskCary = false;
        break;
    default:
        break;
    }
}

void RamecTisku::SestavaPrintElement(const QString& id, bool& tisknout)
{
    if (id == QLatin1String("CARA")) tisknout = tiskCary;
    else if (id == QLatin1String("AAA") && tisknout) tiskHlavaStranky = false;
}

void RamecTisku::SestDetail1TiskOddilu(OddilTisku& o)
{
    const QString n = nazev().left(7);
    if (n != QLatin1String("TSKLFAK") && n != QLatin1String("TSKLPRO") && n != QLatin1String("TSKLDOD")) return;
    if (o.sekce == 0) {
        // Section 0 stores the height of the row section before any row changes it. Section 2 then
        // computes from this value and section 3 puts it back, so the additions never pile up.
        vyskaDetailu1 = o.vyskaOddilu(2);
    } else if (o.sekce == 2) {
        const MemTable* r = DataSourceQ2;
        // One filled field is enough, and several still add 16 only once: from a height of 20 such
        // a row gets 36 and the next plain row 20 again. TiskOznaceni chooses whether OZNACENI or
        // POZNAMKA1 counts.
        const bool vyssi = !ramecHodnota(r, QStringLiteral("TRIDAUSPORYPALIVA")).trimmed().isEmpty() ||
                           ramecCastka(r, QStringLiteral("RECPOPLPNEU")) > Currency{} ||
                           ramecCastka(r, QStringLiteral("RECPRI")) > Currency{} || ramecCastka(r, QStringLiteral("AUTPRI")) > Currency{} ||
                           (TS001.TiskOznaceni == 1 && !ramecHodnota(r, QStringLiteral("OZNACENI")).trimmed().isEmpty()) ||
                           (TS001.TiskOznaceni == 2 && !ramecHodnota(r, QStringLiteral("POZNAMKA1")).trimmed().isEmpty());
        o.nastavVyskuOddilu(2, vyskaDetailu1 + (vyssi ? 16 : 0));
    } else if (o.sekce == 3) {
        o.nastavVyskuOddilu(2, vyskaDetailu1);
    }
}

void RamecTisku::SestDetail1PrintElement(const QString& id, ReportFont& pismo, bool& tisknout)
{
    const QString n = nazev().toUpper().left(20);
    const QString e = id.toUpper();
    const MemTable* r = DataSourceQ2;
    // The commas on both sides make it a match of whole names, so "CENA" is not found in
    // "CENAJEDN". An empty id matches nothing in these lists.
    const auto obsahuje = [&e](const char* seznam) { return QString::fromLatin1(seznam).contains(QLatin1Char(',') + e + QLatin1Char(',')); };
    if (n.startsWith(QLatin1String("TKNPOH01"))) {
        // A row numbered "**" shows just these five elements, with the name in italics and the
        // description in bold.
        if (ramecHodnota(r, QStringLiteral("CISLO")).trimmed() == QLatin1String("**")) {
            tisknout = obsahuje(",CISLO,NAZEV,POPIS,MJ,MNOZ,");
            pismo.font.setItalic(e == QLatin1String("NAZEV"));
            pismo.font.setBold(e == QLatin1String("POPIS"));
        }
        // Has to follow the "**" rule, because it may hide MNOZ that was just allowed. A "##" row
        // with a quantity keeps its amounts.
        if (ramecHodnota(r, QStringLiteral("POZNAMKA2")).startsWith(QLatin1String("##")) &&
            ramecCastka(r, QStringLiteral("MNOZ")) == Currency{} && obsahuje(",MNOZ,CENAJEDN,SLEVA,PRODCENA,CENACELK,SAZBADPH,"))
            tisknout = false;
        // The print code and the zero quantity rule below do not apply to this template, so a
        // plain row prints its zero.
        return;
    }
    QString kod = ramecHodnota(r, QStringLiteral("TISKPARAM"));
    // A print code of another length (damaged data) prints the line as a plain one.
    if (kod.size() != 10) kod = QStringLiteral("0000000000");
    {
        QString ceny = QStringLiteral("CENAJEDN,SLEVA,PRODCENA,PRODCENAD,CENACELK,SAZBADPH,VAHA,LOGOTISK,");
        QChar styl = kod.at(0);
        // Settings 5 and 6 replace the style character of the code. With 5, TSKLDOD rows are bold
        // unless the ninth character is '9'; with 6, a positive ODP or POS makes the elements
        // outside the price list bold. Otherwise the first character decides.
        if (TS001.TiskAltP00 == 5) {
            styl = n.startsWith(QLatin1String("TSKLDOD")) && kod.at(8) != QLatin1Char('9') ? QLatin1Char('1') : QLatin1Char('0');
        } else if (TS001.TiskAltP00 == 6) {
            bool alternativa = false;
            if (n.startsWith(QLatin1String("TSKLFAK")) || n.startsWith(QLatin1String("TSKLDOD")))
                alternativa = ramecHodnota(r, QStringLiteral("ODP")).toDouble() > 0;
            else if (n.startsWith(QLatin1String("TPROBJ")))
                alternativa = ramecHodnota(r, QStringLiteral("POS")).toDouble() > 0;
            styl = !ceny.contains(e) && alternativa ? QLatin1Char('1') : QLatin1Char('0');
        }
        ramecStyl(pismo, styl);
        // The second character hides elements: '1' the price list, '2' the item number as well.
        // "0200000000" thus drops CISLO and SLEVA but keeps MNOZ.
        if (kod.at(1) == QLatin1Char('2')) ceny = QStringLiteral("CISLO,") + ceny;
        if ((kod.at(1) == QLatin1Char('1') || kod.at(1) == QLatin1Char('2')) && !e.isEmpty() &&
            ceny.contains(e + QLatin1Char(',')))
            tisknout = false;
    }
    // Without the hasField test, a table lacking MNOZ would read as zero and lose the element.
    if (e == QLatin1String("MNOZ") && r && r->hasField(QStringLiteral("MNOZ")) && ramecCastka(r, QStringLiteral("MNOZ")) == Currency{})
        tisknout = false;
}

void RamecTisku::SestDetail2PrintElement(ReportFont& pismo)
{
    pismo.font.setBold(ramecHodnota(DataSourceQ3, QStringLiteral("STYL")) == QLatin1String("1"));
}

void RamecTisku::pFIBDataSet1AfterScroll()
{
    MemTable* h = DataSourceQ1;
    if (!h || !h->isActive() || h->IsEmpty()) return;
    // The filter holds its own copy of DOKLAD, so it has to be rebuilt for each head. It is
    // renewed only if one is already on; an unfiltered CdsXpol keeps showing all its rows.
    if (CdsXpol.filtered() && h->hasField(QStringLiteral("DOKLAD"))) {
        const QString doklad = ramecHodnota(h, QStringLiteral("DOKLAD"));
        CdsXpol.setFilter([doklad](const MemTable& t) {
            return t.hasField(QStringLiteral("DOKLAD")) && t.FieldByName(QStringLiteral("DOKLAD")).AsString() == doklad;
        });
    }
    if (Sestava.parametry.isEmpty()) return;
    const QString n = nazev();
    if (n.startsWith(QLatin1String("TSKLFAK"))) {
        const bool opravny = ramecHodnota(h, QStringLiteral("OPRAVNYDD")) == QLatin1String("A") || ramecCastka(h, QStringLiteral("KCCELC")) < Currency{};
        nastavParametr(26, opravny ? QStringLiteral("OPRAVNÝ") : QStringLiteral("FAKTURA"));
        const QString forma = ramecHodnota(h, QStringLiteral("FORMAUHR"));
        nastavParametr(27, forma == QLatin1String("Z") ? QStringLiteral("ZÁLOHOVÁ") : QStringLiteral("- DAŇOVÝ DOKLAD -"));
        if (Volby.TextPredemDleZeme && forma == QLatin1String("P")) {
            QString zeme = ramecHodnota(h, QStringLiteral("ZEME")).trimmed().toUpper();
            if (zeme == QLatin1String("SLOVENSKO")) zeme = QStringLiteral("SK");
            if (zeme == QLatin1String("POLSKO")) zeme = QStringLiteral("PL");
            nastavParametr(16, zeme == QLatin1String("SK")   ? QStringLiteral("Vopred na účet")
                               : zeme == QLatin1String("PL") ? QStringLiteral("Przedpłata")
                                                             : QStringLiteral("Předem na účet"));
        }
    } else if (n == QLatin1String("TSKPOKD2") || n == QLatin1String("TSKPOKD3")) {
        const Currency kurz = ramecCastka(h, QStringLiteral("KURZ"));
        // A rate of 0 or 1 means the home currency, and a missing KURZ reads as 0, so both use KC.
        // A rate of 25.5 puts CASTKACM into words instead.
        const bool cizi = kurz != Currency::fromInt(1) && kurz != Currency{};
        nastavParametr(10, PrevedNaSlova(ramecCastka(h, cizi ? QStringLiteral("CASTKACM") : QStringLiteral("KC"))));
    } else if (n.startsWith(QLatin1String("TSKLDOD")) || n.startsWith(QLatin1String("TSKLPRO"))) {
        // the first document's recapitulation was built by the printout itself
        if (h->RecNo() > 1 && NaplnSDPH) {
            // Documents of type SP are recapitulated from DatP1 instead of the head row.
            MemTable& zdroj = ramecHodnota(h, QStringLiteral("TYPDP")).trimmed() == QLatin1String("SP") ? DatP1 : *h;
            NaplnSDPH(zdroj, SDPH, QStringLiteral("?"));
        }
    } else if (n.startsWith(QLatin1String("TSKLDOK"))) {
        // Taken from the current head, so documents in one run can differ in these three lines.
        nastavParametr(2, ramecHodnota(h, QStringLiteral("NAZEVDP")));
        nastavParametr(3, ramecHodnota(h, QStringLiteral("DRUHDOKLADU")));
        nastavParametr(4, ramecHodnota(h, QStringLiteral("TEXTDO")));
    }
}

void RamecTisku::pFIBDataSet1AfterOpen(MemTable& t)
{
    // Has to come first, so that the loop below can replace the format of DATZAPIS.
    NastavFormatyPoli(t);
    for (int i = 0; i < t.fieldCount(); ++i)
        if (t.fieldDef(i).name.compare(QLatin1String("DATZAPIS"), Qt::CaseInsensitive) == 0)
            t.fieldDef(i).displayFormat = QStringLiteral("dd.mm.yyyy hh:nn:ss");
}

void RamecTisku::pFIBDataSet2AfterOpen(MemTable& t)
{
    static const QStringList mnoz = {"MNOZ", "PRIJEM", "VYDEJ", "ZUST", "NPRIJEM", "NVYDEJ", "ZUSTSKUT", "MNOZOBJ", "MNOZDOD", "MNOZPOZ"};
    static const QStringList pcena = {"PCENA", "PCENAD", "SPCENA", "SPCENAD", "PCENA1", "PCENA2", "PCENA3", "PCENA4", "PCENA5"};
    static const QStringList kurzy = {"KURZ", "KURZ1", "KURZ2", "KOEFKURZU", "CENACM"};
    const auto format = [](QString TFormS01::*f) {
        // The form's own format is used when there is a form and its setting is not empty;
        // otherwise two decimals.
        return FormS01 && !(FormS01->*f).isEmpty() ? FormS01->*f : QStringLiteral("#,##0.00");
    };
    for (int i = 0; i < t.fieldCount(); ++i) {
        MemFieldDef& d = t.fieldDef(i);
        // Fields of other types, texts and dates among them, keep the format they have.
        if (d.type != MemFieldType::Float && d.type != MemFieldType::Currency) continue;
        const QString n = d.name.toUpper();
        if (mnoz.contains(n)) d.displayFormat = format(&TFormS01::formatMnoz);
        else if (n == QLatin1String("CENA") || n == QLatin1String("POSLPRUMC")) d.displayFormat = format(&TFormS01::formatCena);
        else if (pcena.contains(n)) d.displayFormat = format(&TFormS01::formatPCena);
        else if (n == QLatin1String("SAZBADPH")) d.displayFormat = QStringLiteral("#0.");
        else if (kurzy.contains(n)) d.displayFormat = QStringLiteral("#,##0.0000");
        else if (n == QLatin1String("MNSD")) d.displayFormat = QStringLiteral("#,##0.000");
        else d.displayFormat = QStringLiteral("#,##0.00");
    }
}

// The callbacks keep a pointer to this frame, so it has to outlive their use. They read the
// sources when called, but the two details are bound to the tables set now, so this has to run
// after naplnData.
UdalostiUlohy RamecTisku::udalosti()
{
    UdalostiUlohy u;
    u.TiskOddilu = [this](OddilTisku& o) {
        // Starts from the runner's own decision, so a section the hook does not handle keeps it.
        bool tisk = o.tisk;
        SestavaTiskOddilu(o.sekce, tisk);
        o.tisk = tisk;
    };
    u.TiskPrvku = [this](const QString& id, bool& tisk) { SestavaPrintElement(id, tisk); };
    u.ZmenaRadku = [this] { pFIBDataSet1AfterScroll(); };
    u.Obraz = [this](const QString& nazev) {
        QImage i;
        // A picture that cannot be loaded is returned as a null image.
        return SestavaNactiObraz(nazev, i) ? i : QImage();
    };
    u.TiskPrvkuDetailu = [this](int detail, const QString& id, ReportFont& pismo, bool& tisk) {
        // Detail 0 is the line table. The VAT detail gets only its font set and cannot hide an
        // element.
        if (detail == 0) SestDetail1PrintElement(id, pismo, tisk);
        else SestDetail2PrintElement(pismo);
    };
    u.TiskOddiluDetailu = [this](int detail, OddilTisku& o) {
        if (detail == 0) SestDetail1TiskOddilu(o);
    };
    u.KresliPaintBox = [this](int i, int w, int h, QPainter& p) { SestavaPaintBox(i, w, h, p); };
    // a link field that either side lacks links nothing: the detail shows all its rows
    const auto vazba = [this](MemTable* t, const QString& pole) {
        return t && DataSourceQ1 && t->hasField(pole) && DataSourceQ1->hasField(pole) ? pole : QString();
    };
    u.detaily[0] = DetailUlohy{DataSourceQ2, vazba(DataSourceQ2, vazbaDetailu1)};
    u.detaily[1] = DetailUlohy{DataSourceQ3, vazba(DataSourceQ3, vazbaDetailu2)};
    return u;
}

} // namespace stock
