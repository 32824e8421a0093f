// The write of imported orders: one piece of work for the whole run. Each new
// order takes its number from the series once, reserved, before anything of
// it is written, so its lines, head and history all carry that number.
#include <QHash>
#include <memory>
#include "books/provadecukonu.h"
#include "documents/pravidladph.h"
#include "documents/sklad/vkladradku.h"
#include "platform/db/query.h"
#include "platform/programtime.h"
#include "shared/codelists/cisrady.h"
#include "shared/text/texts.h"
#include "stock/objednavky/importobjednavek.h"

namespace stock::objednavky {

namespace {

// Writes imported orders into the order tables inside the caller's transaction. For each order
// ZapisImportu::objednavka tests for a duplicate, takes a number, inserts the lines, then the
// head, optionally a partner, and last the history row. Line methods build a hash of column values
// and hand it to vloz, which adds defaults, cuts texts to column width and runs a reused insert.
// The current order number and line counter are members, so the line methods work only from within
// objednavka. ZapisovacImportu offers the same writer order by order, UkonImportuObjednavek as one
// job for a whole list.
QString txtZ(const char* t) { return QString::fromUtf8(t); }

QString textImp(const QVariantHash& h, const char* pole) { return h.value(QLatin1String(pole)).toString(); }
// A missing key, or a value that does not convert to Currency, counts as zero.
Currency castkaImp(const QVariantHash& h, const char* pole)
{
    const QVariant v = h.value(QLatin1String(pole));
    return v.canConvert<Currency>() ? v.value<Currency>() : Currency();
}

// The amount as plain decimal text: 50 → "50", 12.5 → "12,5".
QString prostyTextImp(Currency v)
{
    // Zeros are cut only while a comma is left: "50,0000" shrinks to "50," and then "50", where
    // the loop stops and keeps the zero of the fifty.
    QString t = v.toString(4, QLatin1Char(','));
    while (t.contains(QLatin1Char(',')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char(','))))
        t.chop(1);
    return t;
}

// One instance serves one run. It keeps references to the transaction, settings and result, which
// must outlive it. The queries below are initialised from tr_, so tr_ has to stay declared ahead
// of them.
class ZapisImportu {
public:
    ZapisImportu(db::Transaction& tr, const NastaveniImportu& n, VysledekImportu& v) : tr_(tr), n_(n), v_(v)
    {
        // Widths are read from the database once per run, so the cutting in vloz follows the real
        // columns instead of lengths repeated in code.
        sirky_ = sirkySloupcu(QStringLiteral("S042"));
        sirkyHlavy_ = sirkySloupcu(QStringLiteral("S041"));
    }
    // ZapisImpObj: the order, unless the book holds its customer order number already.
    void objednavka(ObjednavkaImportu& o);

private:
    bool duplicitni(const QString& cisloObj);
    // ZapisImpPol: a line of the e-shop or the partner, with its disposal fee line.
    void radekEshopu(const RadekImportu& r, int sklad);
    void poplatek(const RadekImportu& r, Currency mnoz, int sklad);
    void sluzba(const QString& cislo, const QString& text, Currency cena, const QString& pozn2);
    void radekShoptetu(const RadekImportu& r);
    void vloz(const QString& tabulka, QVariantHash pole, const QHash<QString, int>& sirky);
    void partner(const QVariantHash& h);
    QString nazevPolozky(const QString& text);
    QString typDph(Currency sazba) const;
    Currency bezDane(Currency sDani, Currency sazba) const;
    QHash<QString, int> sirkySloupcu(const QString& tabulka);

    db::Transaction& tr_;
    const NastaveniImportu& n_;
    VysledekImportu& v_;
    // The inserts and look-ups are prepared once for the run; every insert
    // sets each of its columns, so nothing of one line stays in the next.
    std::unique_ptr<doklad::VkladRadku> vkladRadku_, vkladHlavy_;
    db::Query nazvy_{tr_, QStringLiteral("select count(*) from SC05 where NAZEV = :N")};
    // These two start without a statement: cisla_ is handed to DalsiNepouziteCislo, and duplicita_
    // gets its text at the first duplicate test.
    db::Query cisla_{tr_};
    db::Query duplicita_{tr_};
    db::Query historie_{tr_, QStringLiteral("insert into S072 (EvidCis,TEXT,CU)\n  values (:EvidCis,:TEXT,:CU)")};
    db::Query polozka_{tr_, QStringLiteral("select Nazev, Popis, MJ, PCena, PCenaD, TypD from S010\n where (Cislo = :Cislo)")};
    // Number and last line position of the order being written; objednavka sets both anew for each
    // order that it does not skip.
    int64_t cisObj_ = 0;
    int radekObj_ = 0;
    QHash<QString, int> sirky_, sirkyHlavy_;
};

// Maps upper-case column names to lengths in characters. Columns that are not text are absent from
// the result, which is how vloz knows not to cut them.
QHash<QString, int> ZapisImportu::sirkySloupcu(const QString& tabulka)
{
    QHash<QString, int> r;
    db::Query q(tr_, QStringLiteral("select trim(rf.RDB$FIELD_NAME), f.RDB$CHARACTER_LENGTH\n"
                                    "  from RDB$RELATION_FIELDS rf join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE\n"
                                    " where rf.RDB$RELATION_NAME = :T and f.RDB$CHARACTER_LENGTH is not null"));
    q.ParamByName(QStringLiteral("T")).setString(tabulka);
    for (q.ExecQuery(); !q.Eof(); q.Next()) r.insert(q.field(0).AsString().trimmed().toUpper(), q.field(1).AsInteger());
    return r;
}

// The tests run in order, so where two rates are equal the earlier class wins. With dph2 = 21 and
// dph1 = 12, a rate of 21 gives "2", 12 gives "1", and a rate matching none gives "9". Class "8"
// is given to Shoptet orders only.
QString ZapisImportu::typDph(Currency sazba) const
{
    if (sazba == n_.dph2) return QStringLiteral("2");
    if (sazba == n_.dph1) return QStringLiteral("1");
    if (n_.zdroj == ZdrojImportu::Shoptet && sazba == n_.dph3) return QStringLiteral("8");
    return QStringLiteral("9");
}

Currency ZapisImportu::bezDane(Currency sDani, Currency sazba) const
{
    // When no price without VAT can be worked out, the price with VAT is used unchanged, so the
    // column still gets a value.
    return doklad::CenaBezDane(sDani, sazba, doklad::NaDesetinna(2)).value_or(sDani);
}

// The insert names every column, so the columns' own defaults are given here.
void vychozi(const QString& tabulka, QVariantHash& pole)
{
    const bool hlava = tabulka == u"S041";
    const char* const nuly[] = {"MNOZOBJ", "MNOZDOD", "MNOZREZ", "PCENA", "PCENAD", "PCENAP", "PCENAPD", "PROC", "SAZBADPH",
                                "MNOZZV", "MNOZVYR", "CELKPOZ"};
    const char* const nulyHlavy[] = {"SLEVA2", "SLEVA3", "KCZAL1", "CELKEM", "UHRAZENO"};
    if (hlava) {
        for (const char* p : nulyHlavy)
            if (!pole.contains(QLatin1String(p))) pole.insert(QLatin1String(p), QVariant::fromValue(Currency()));
        for (const char* p : {"TISKOBJ", "KODOZ", "WMSZPRAC"})
            if (!pole.contains(QLatin1String(p))) pole.insert(QLatin1String(p), 0);
        // A blank currency is replaced too, while the other defaults step in only when the key is
        // missing altogether.
        if (textImp(pole, "MENA").trimmed().isEmpty()) pole.insert(QStringLiteral("MENA"), QStringLiteral("CZK"));
        if (!pole.contains(QStringLiteral("WMSZNAK"))) pole.insert(QStringLiteral("WMSZNAK"), QStringLiteral("N"));
        // Set unconditionally: a write time that came with the order is overwritten.
        pole.insert(QStringLiteral("DATZAPIS"), programtime::now());
        return;
    }
    for (const char* p : nuly)
        if (!pole.contains(QLatin1String(p))) pole.insert(QLatin1String(p), QVariant::fromValue(Currency()));
}

// The hash is taken by value, so the defaults added here do not show up in the caller's hash;
// objednavka goes on using its head after this call.
void ZapisImportu::vloz(const QString& tabulka, QVariantHash pole, const QHash<QString, int>& sirky)
{
    vychozi(tabulka, pole);
    // The insert is created on first use and then kept, one for lines and one for heads. Any table
    // other than S042 would land on the head's insert, so a third table needs a member of its own.
    std::unique_ptr<doklad::VkladRadku>& vklad = tabulka == u"S042" ? vkladRadku_ : vkladHlavy_;
    if (!vklad) vklad = std::make_unique<doklad::VkladRadku>(tr_, tabulka);
    doklad::VkladRadku& v = *vklad;
    // The prepared insert still holds the values of the previous row. Without this reset, a column
    // missing from this hash would repeat them.
    for (const QString& sloupec : v.sloupce()) v.nastav(sloupec, QVariant());
    for (auto it = pole.begin(); it != pole.end(); ++it) {
        QVariant hodnota = it.value();
        // The widths are keyed in upper case, so a key in another case would escape the cut.
        // Numbers and dates pass through as they are.
        if (hodnota.typeId() == QMetaType::QString && sirky.contains(it.key()))
            hodnota = hodnota.toString().left(sirky.value(it.key()));
        v.nastav(it.key(), hodnota);
    }
    // Whatever the imported fields held under ID is dropped, and a line goes in with a null there.
    if (tabulka != u"S041") v.nastav(QStringLiteral("ID"), QVariant());
    v.proved();
}

bool ZapisImportu::duplicitni(const QString& cisloObj)
{
    if (n_.zdroj == ZdrojImportu::Edi) return false;   // tested by the partner's buyer GLN before
    // A Shoptet order is looked for in all books, orders from the other tested sources only in the
    // book they are imported into.
    const bool kniha = n_.zdroj != ZdrojImportu::Shoptet;
    db::Query& q = duplicita_;
    // The statement is built once, which is enough because the source of the orders does not
    // change during a run.
    if (q.sql().isEmpty())
        q.setSql(QStringLiteral("select count(*) as Pocet from S041\n where (CisloObj = :CisloObj)")
                 + (kniha ? QStringLiteral(" and (Kniha = :Kniha)") : QString()));
    q.ParamByName(QStringLiteral("CisloObj")).setString(cisloObj);
    if (kniha) q.ParamByName(QStringLiteral("Kniha")).setInteger(n_.knihaW);
    q.ExecQuery();
    const bool je = q.field(0).AsInt64() > 0;
    q.Close();
    return je;
}

// Returns the first word of the text that is itself a name in SC05. For "Bunda zimní XL" the words
// are tried from the left, and if only "zimní" is listed, that is the result; with no match it is
// empty.
QString ZapisImportu::nazevPolozky(const QString& text)
{
    db::Query& q = nazvy_;
    for (const QString& slovo : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        q.ParamByName(QStringLiteral("N")).setString(slovo);
        q.ExecQuery();
        const bool je = q.field(0).AsInt64() > 0;
        q.Close();
        if (je) return slovo;
    }
    return {};
}

void ZapisImportu::objednavka(ObjednavkaImportu& o)
{
    QVariantHash& h = o.hlava;
    // The test stands before the number is taken, so a skipped order uses none and is not counted
    // in the result. An order without a customer number is not tested at all. Within one run a
    // repeated number finds the head inserted for the first one, except for EDI, where duplicitni
    // does not look.
    if (!textImp(h, "CISLOOBJ").isEmpty() && duplicitni(textImp(h, "CISLOOBJ"))) return;
    cisObj_ = DalsiNepouziteCislo(QStringLiteral("OP"), n_.knihaW, cisla_, QStringLiteral("S041"), QStringLiteral("EVIDCIS"));
    // Throwing here stops the whole run, not just this order, because the loop over the orders
    // does not catch it.
    if (cisObj_ <= 0)
        throw TOdmitnutiUkonu(txtZ("Číselná řada objednávek OP-%1 nedala číslo !\rObjednávky nelze zapsat !").arg(n_.knihaW));
    // Goods, fees and services share this counter. Two lines, the first with a disposal fee, then
    // shipping and payment, get 1 (goods), 2 (fee), 3 (goods), 4 (shipping) and 5 (payment).
    radekObj_ = 0;
    const bool shoptet = n_.zdroj == ZdrojImportu::Shoptet;
    const int sklad = h.value(QStringLiteral("SKLAD"), 1).toInt();
    for (const RadekImportu& r : std::as_const(o.radky)) {
        if (shoptet) radekShoptetu(r);
        else radekEshopu(r, sklad);
    }
    // The variable h refers to the head inside the caller's order, so the number, book and other
    // values put in from here on stay there after the return.
    h.insert(QStringLiteral("EVIDCIS"), QVariant::fromValue<qint64>(cisObj_));
    h.insert(QStringLiteral("KNIHA"), n_.knihaW);
    h.insert(QStringLiteral("CU"), n_.cu);
    if (!shoptet) {
        // A text alone is enough for a line: free shipping with a description is written with
        // price zero. With neither a text nor a positive price there is no line.
        if (o.cenaPPL > Currency() || !o.textPPL.isEmpty()) sluzba(n_.polPPL, o.textPPL, o.cenaPPL, o.textPPL.left(50));
        if (o.cenaUhr > Currency() || !o.textUhr.isEmpty()) {
            // Upper case makes the search independent of how the shop writes it. "Platba kartou"
            // contains "KART" and takes polUhrK; if that setting is empty the instalment test
            // follows, and at last polUhr.
            const QString T = o.textUhr.toUpper();
            const QString pol = T.contains(QStringLiteral("KART")) && !n_.polUhrK.isEmpty()     ? n_.polUhrK
                                : T.contains(txtZ("SPLÁT")) && !n_.polUhrS.isEmpty() ? n_.polUhrS
                                                                                     : n_.polUhr;
            sluzba(pol, o.textUhr, o.cenaUhr, QString());
        }
        if (textImp(h, "NAZEVDO").trimmed().isEmpty()) {
            // With slozNazev on, the parts are joined as "Firma, Dlouhá 5, Brno". The result is
            // cut to 40 characters, and partner later looks the address up by this same name.
            const QString nazev = n_.slozNazev ? textImp(h, "NAZEV1").trimmed() + QStringLiteral(", ") + textImp(h, "ULICE").trimmed()
                                                     + QStringLiteral(", ") + textImp(h, "MISTO").trimmed()
                                               : textImp(h, "NAZEV1");
            h.insert(QStringLiteral("NAZEVDO"), nazev.left(40));
        }
        // Only an empty payment form is filled in, whereas the values below replace anything that
        // came with the order.
        if (textImp(h, "FORMAUHR").isEmpty()) h.insert(QStringLiteral("FORMAUHR"), QStringLiteral("D"));
        h.insert(QStringLiteral("CUZPR"), 0);
        for (const char* p : {"ZMENAPOL", "BP", "TISKEXP"}) h.insert(QLatin1String(p), QStringLiteral("A"));
        if (o.textPPL.contains(QStringLiteral("PPL"))) h.insert(QStringLiteral("ZPUSDOPR"), QStringLiteral("PPL"));
    }
    vloz(QStringLiteral("S041"), h, sirkyHlavy_);
    // Counted only after the head's insert has come back without an exception.
    ++v_.pocet;
    v_.cisla << cisObj_;
    // The name is tested after the block above has filled it in; for a Shoptet order it has to
    // come from the import itself.
    if (n_.zapisAdres && !textImp(h, "NAZEVDO").trimmed().isEmpty()) partner(h);
    db::Query& hist = historie_;
    hist.ParamByName(QStringLiteral("EvidCis")).setInt64(cisObj_);
    hist.ParamByName(QStringLiteral("TEXT")).setString(shoptet ? txtZ("Zápis nové objednávky (import shoptet)")
                                                       : n_.zdroj == ZdrojImportu::Edi ? txtZ("zápis objednávky - načteno z EDI orders")
                                                                                        : txtZ("zápis objednávky - načteno z eshopu"));
    hist.ParamByName(QStringLiteral("CU")).setInteger(n_.cu);
    hist.ExecQuery();
    hist.Close();
}

void ZapisImportu::radekEshopu(const RadekImportu& r, int sklad)
{
    // Works on a copy, so the imported line keeps its original values.
    QVariantHash p = r.pole;
    p.insert(QStringLiteral("EVIDCIS"), QVariant::fromValue<qint64>(cisObj_));
    p.insert(QStringLiteral("RADEK"), ++radekObj_);
    p.insert(QStringLiteral("SKLAD"), sklad);
    if (textImp(p, "MJ").trimmed().isEmpty()) p.insert(QStringLiteral("MJ"), QStringLiteral("ks"));
    p.insert(QStringLiteral("ZNAK"), QStringLiteral("W"));
    p.insert(QStringLiteral("SARZE"), QStringLiteral("**"));
    p.insert(QStringLiteral("CU"), n_.cu);
    p.insert(QStringLiteral("NAZEV"), nazevPolozky(textImp(p, "_NAZEVTEXT")));
    for (const char* m : {"MNOZREZ", "MNOZDOD", "PROC"}) p.insert(QLatin1String(m), QVariant::fromValue(Currency()));
    // Has to come before the item look-up further down, which searches by the number set here.
    if (textImp(p, "POPIS").toUpper().contains(QStringLiteral("VOUCHER"))) p.insert(QStringLiteral("CISLO"), QStringLiteral("VOUCHER"));
    // Only a missing rate is replaced. A rate of zero that came with the line stays zero and is
    // classed by typDph.
    if (!p.contains(QStringLiteral("SAZBADPH"))) p.insert(QStringLiteral("SAZBADPH"), QVariant::fromValue(n_.dph2));
    const Currency sazba = castkaImp(p, "SAZBADPH");
    // an EDI line gives its price without VAT, the one with VAT made from it
    if (n_.zdroj != ZdrojImportu::Edi || !p.contains(QStringLiteral("PCENA")))
        p.insert(QStringLiteral("PCENA"), QVariant::fromValue(bezDane(castkaImp(p, "PCENAD"), sazba)));
    p.insert(QStringLiteral("TYPD"), typDph(sazba));
    db::Query& q = polozka_;
    // Cut to the column's width, because that is how the number is stored; the full text could
    // miss an item whose number fits. 15 applies when the width is not known.
    q.ParamByName(QStringLiteral("Cislo")).setString(textImp(p, "CISLO").left(sirky_.value(QStringLiteral("CISLO"), 15)));
    q.ExecQuery();
    if (!q.Eof()) {
        // A known item replaces name, description and unit and clears the "**" set above. The
        // prices and the VAT class stay those of the order.
        p.insert(QStringLiteral("NAZEV"), q.field(0).AsString());
        p.insert(QStringLiteral("POPIS"), q.field(1).AsString());
        p.insert(QStringLiteral("MJ"), q.field(2).AsString());
        p.insert(QStringLiteral("SARZE"), QString());
    }
    q.Close();
    vloz(QStringLiteral("S042"), p, sirky_);
    // Called after the line is inserted, so the fee takes the next position, with the same
    // quantity as the goods it belongs to.
    if (r.cenaPHE > Currency()) poplatek(r, castkaImp(p, "MNOZOBJ"), sklad);
}

// Builds a complete line from the fee alone, then lets a matching stock item replace parts of it.
// A fee of 12.5 without such an item is written with an empty number and the description "PHE
// 12,5".
void ZapisImportu::poplatek(const RadekImportu& r, Currency mnoz, int sklad)
{
    QVariantHash p;
    p.insert(QStringLiteral("EVIDCIS"), QVariant::fromValue<qint64>(cisObj_));
    p.insert(QStringLiteral("RADEK"), ++radekObj_);
    p.insert(QStringLiteral("SKLAD"), sklad);
    p.insert(QStringLiteral("CISLO"), QString());
    p.insert(QStringLiteral("NAZEV"), QStringLiteral("poplatek"));
    p.insert(QStringLiteral("POPIS"), QStringLiteral("PHE ") + prostyTextImp(r.cenaPHE));
    p.insert(QStringLiteral("MJ"), QStringLiteral("ks"));
    p.insert(QStringLiteral("MNOZOBJ"), QVariant::fromValue(mnoz));
    for (const char* m : {"MNOZREZ", "MNOZDOD", "PROC"}) p.insert(QLatin1String(m), QVariant::fromValue(Currency()));
    p.insert(QStringLiteral("PCENAD"), QVariant::fromValue(r.cenaPHE));
    p.insert(QStringLiteral("PCENA"), QVariant::fromValue(bezDane(r.cenaPHE, n_.dph2)));
    p.insert(QStringLiteral("TYPD"), QStringLiteral("2"));
    p.insert(QStringLiteral("SAZBADPH"), QVariant::fromValue(n_.dph2));
    p.insert(QStringLiteral("SARZE"), QString());
    p.insert(QStringLiteral("ZNAK"), QStringLiteral("W"));
    p.insert(QStringLiteral("CU"), n_.cu);
    // The item is recognised by the start of its name together with a price with VAT exactly equal
    // to the fee, so a fee amount with no item of its own keeps the texts above.
    db::Query q(tr_, QStringLiteral("select Cislo, Nazev, Popis, MJ, PCena from S010\n"
                                    " where (upper(Nazev collate PXW_CSY) starting 'ELEKTROODP') and (PCenaD = :PCenaD)"));
    q.ParamByName(QStringLiteral("PCenaD")).setCurrency(r.cenaPHE);
    q.ExecQuery();
    if (!q.Eof()) {
        p.insert(QStringLiteral("CISLO"), q.field(0).AsString());
        p.insert(QStringLiteral("NAZEV"), q.field(1).AsString());
        p.insert(QStringLiteral("POPIS"), q.field(2).AsString());
        p.insert(QStringLiteral("MJ"), q.field(3).AsString());
        // The item's own price without VAT replaces the computed one, while the price with VAT is
        // equal by the condition of the query.
        p.insert(QStringLiteral("PCENA"), QVariant::fromValue(q.field(4).AsCurrency()));
    }
    q.Close();
    vloz(QStringLiteral("S042"), p, sirky_);
}

// Shipping and payment are written as one piece in warehouse 1, whatever warehouse the goods use.
// The price is taken as including VAT at dph2, which is why class "2" is fixed here.
void ZapisImportu::sluzba(const QString& cislo, const QString& text, Currency cena, const QString& pozn2)
{
    QVariantHash p;
    p.insert(QStringLiteral("EVIDCIS"), QVariant::fromValue<qint64>(cisObj_));
    p.insert(QStringLiteral("RADEK"), ++radekObj_);
    p.insert(QStringLiteral("SKLAD"), 1);
    p.insert(QStringLiteral("CISLO"), cislo);
    p.insert(QStringLiteral("NAZEV"), QStringLiteral("FV"));
    // The description holds 40 characters; for shipping, the caller passes up to 50 characters of
    // the same text as the note.
    p.insert(QStringLiteral("POPIS"), text.left(40));
    p.insert(QStringLiteral("POZNAMKA2"), pozn2);
    p.insert(QStringLiteral("MJ"), QStringLiteral("ks"));
    p.insert(QStringLiteral("MNOZOBJ"), QVariant::fromValue(Currency::fromInt(1)));
    for (const char* m : {"MNOZREZ", "MNOZDOD", "PROC"}) p.insert(QLatin1String(m), QVariant::fromValue(Currency()));
    p.insert(QStringLiteral("PCENAD"), QVariant::fromValue(cena));
    p.insert(QStringLiteral("PCENA"), QVariant::fromValue(bezDane(cena, n_.dph2)));
    p.insert(QStringLiteral("SAZBADPH"), QVariant::fromValue(n_.dph2));
    p.insert(QStringLiteral("TYPD"), QStringLiteral("2"));
    p.insert(QStringLiteral("ZNAK"), QStringLiteral("W"));
    p.insert(QStringLiteral("SARZE"), QString());
    p.insert(QStringLiteral("CU"), n_.cu);
    vloz(QStringLiteral("S042"), p, sirky_);
}

// Unlike radekEshopu, this leaves the order's prices and warehouse as they were read, and puts the
// stock item's prices beside them in PCENAP and PCENAPD.
void ZapisImportu::radekShoptetu(const RadekImportu& r)
{
    QVariantHash p = r.pole;
    p.insert(QStringLiteral("EVIDCIS"), QVariant::fromValue<qint64>(cisObj_));
    p.insert(QStringLiteral("RADEK"), ++radekObj_);
    p.insert(QStringLiteral("MNOZREZ"), QVariant::fromValue(Currency()));
    p.insert(QStringLiteral("PROC"), QVariant::fromValue(Currency()));
    // The cut number is used for the look-up and also put back into the line, so both agree.
    const QString cislo = textImp(p, "CISLO").left(sirky_.value(QStringLiteral("CISLO"), 15));
    p.insert(QStringLiteral("CISLO"), cislo);
    db::Query& q = polozka_;
    q.ParamByName(QStringLiteral("Cislo")).setString(cislo);
    q.ExecQuery();
    if (!q.Eof()) {
        p.insert(QStringLiteral("NAZEV"), q.field(0).AsString());
        p.insert(QStringLiteral("POPIS"), q.field(1).AsString());
        p.insert(QStringLiteral("MJ"), q.field(2).AsString());
        p.insert(QStringLiteral("PCENAP"), QVariant::fromValue(q.field(3).AsCurrency()));
        p.insert(QStringLiteral("PCENAPD"), QVariant::fromValue(q.field(4).AsCurrency()));
        // A known item brings its own VAT class; the rate of the order decides only in the branch
        // below.
        p.insert(QStringLiteral("TYPD"), q.field(5).AsString());
    } else {
        p.insert(QStringLiteral("NAZEV"), QString());
        // For an unknown number the text from the shop becomes the description, so the line can
        // still be told apart.
        p.insert(QStringLiteral("POPIS"), textImp(p, "_NAZEVTEXT"));
        for (const char* m : {"PCENAP", "PCENAPD"}) p.insert(QLatin1String(m), QVariant::fromValue(Currency()));
        p.insert(QStringLiteral("TYPD"), typDph(castkaImp(p, "SAZBADPH")));
    }
    q.Close();
    vloz(QStringLiteral("S042"), p, sirky_);
}

void ZapisImportu::partner(const QVariantHash& h)
{
    db::Query q(tr_, QStringLiteral("select count(*) as Pocet from H031\n where (Nazev = :Nazev)"));
    // The same cut is used for the look-up and for the insert. A longer name would otherwise never
    // match its stored form, and each import would add the partner again.
    const QString nazev = textImp(h, "NAZEVDO").left(40);
    q.ParamByName(QStringLiteral("Nazev")).setString(nazev);
    q.ExecQuery();
    const bool je = q.field(0).AsInt64() > 0;
    q.Close();
    // An existing partner is left as it is, even when the order brings a different address or
    // phone. A second order of the run with the same name ends here as well.
    if (je) return;
    QVariantHash a;
    a.insert(QStringLiteral("NAZEV"), nazev);
    a.insert(QStringLiteral("NAZEV1"), textImp(h, "NAZEV1"));
    a.insert(QStringLiteral("NAZEV2"), textImp(h, "JMENO"));
    for (const char* p : {"ULICE", "MISTO", "PSC", "ICO", "DIC"}) a.insert(QLatin1String(p), textImp(h, p));
    a.insert(QStringLiteral("VZTAH"), QStringLiteral("E"));
    a.insert(QStringLiteral("TELEFON1"), textImp(h, "TELEFON"));
    a.insert(QStringLiteral("ADRESAEMAIL"), textImp(h, "EMAIL"));
    a.insert(QStringLiteral("DATUMZAP"), QDateTime(n_.dnes, QTime(0, 0)));
    // The name without accents and in capitals: "Dlouhá" becomes "DLOUHA".
    a.insert(QStringLiteral("NAZEVASCII"), OdstranDiakritiku(nazev).toUpper());
    doklad::VkladRadku v(tr_, QStringLiteral("H031"));
    for (auto it = a.begin(); it != a.end(); ++it) v.nastav(it.key(), it.value());
    // The partner's number is passed as null; this code assigns none.
    v.nastav(QStringLiteral("CISLO"), QVariant());
    v.proved();
}

}   // namespace

// Keeps the writer behind a pointer, since ZapisImportu lives in this file's unnamed namespace and
// cannot be named in a header.
struct ZapisovacImportu::Data {
    Data(db::Transaction& tr, const NastaveniImportu& n, VysledekImportu& v) : z(tr, n, v) {}
    ZapisImportu z;
};

ZapisovacImportu::ZapisovacImportu(db::Transaction& tr, const NastaveniImportu& n, VysledekImportu& v)
    : d_(std::make_unique<Data>(tr, n, v))
{
}

// Defined here because destroying the unique_ptr needs the complete Data type.
ZapisovacImportu::~ZapisovacImportu() = default;

void ZapisovacImportu::objednavka(ObjednavkaImportu& o) { d_->z.objednavka(o); }

// Only describes the job; nothing is written until prace is run with a transaction. The orders and
// settings are taken by value, so the job does not depend on the caller's copies.
TUkonKnihy UkonImportuObjednavek(QList<ObjednavkaImportu> objednavky, NastaveniImportu n,
                                 std::shared_ptr<VysledekImportu> vysledek)
{
    TUkonKnihy u;
    const bool shoptet = n.zdroj == ZdrojImportu::Shoptet;
    u.rutina = shoptet ? QStringLiteral("TFormS31.NactiObjShoptet") : QStringLiteral("TFormS31.NactiObjWeb");
    u.zprava = shoptet ? txtZ("Během importu objednávek došlo k chybě !") : txtZ("Načtené objednávky se nepodařilo zapsat !");
    u.tabulkaChyby = QStringLiteral("S041");
    u.zmena = shoptet ? txtZ("Import objednávek SHOPTET") : txtZ("Import objednávek");
    // Counts the orders handed in, including those later skipped as duplicates.
    u.klice = QStringLiteral("Počet = ") + QString::number(objednavky.size());
    // Shared by the two lambdas, which outlive this function: the work notes the order it is on,
    // and the error report reads which one it stopped at.
    auto posledni = std::make_shared<QString>();
    u.kliceChyby = [posledni] { return *posledni; };
    // The lambda is mutable because objednavka writes into the heads of the captured orders.
    u.prace = [objednavky, n, vysledek, posledni](TTransakceKnihy& t) mutable {
        VysledekImportu v;
        ZapisImportu z(t.rok, n, v);
        for (ObjednavkaImportu& o : objednavky) {
            *posledni = o.cisloObj();
            z.objednavka(o);
        }
        // The result is collected locally and handed over at the end, so a run broken off by an
        // exception leaves the caller's result unchanged.
        if (vysledek) *vysledek = v;
    };
    return u;
}

} // namespace stock::objednavky
