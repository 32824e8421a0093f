/*
 * Serialises a filled Faktura into the bytes of an ISDOC file. Zapis opens the root element and
 * calls one function per section, all of them writing through a single Zapisovac into the same
 * buffer, so the order of the calls is the order of the elements. Values go out as given: nothing
 * is computed or checked here, and a field that is empty either drops its element or leaves an
 * empty one, as each section decides.
 */
#include "accounting/edocs/isdoc.h"
#include <QXmlStreamWriter>

namespace isdoc {

namespace {

// A thin layer over QXmlStreamWriter that adds the blocks an invoice repeats. It writes straight
// into the caller's array, which must outlive it. Every zacni needs its konec, and attributes have
// to come right after zacni, before any text or child element.
class Zapisovac {
public:
    explicit Zapisovac(QByteArray* out) : w_(out)
    {
        w_.setAutoFormatting(true);
        w_.setAutoFormattingIndent(2);
    }
    QXmlStreamWriter& w() { return w_; }
    // Special characters are escaped by the stream writer. An empty value still gives an empty
    // element, so callers must test first where the element should be missing.
    void prvek(const char* jmeno, const QString& hodnota) { w_.writeTextElement(QLatin1String(jmeno), hodnota); }
    void zacni(const char* jmeno) { w_.writeStartElement(QLatin1String(jmeno)); }
    void konec() { w_.writeEndElement(); }

    void adresa(const Adresa& a)
    {
        zacni("PostalAddress");
        prvek("StreetName", a.ulice);
        prvek("BuildingNumber", a.cisloPopisne);
        prvek("CityName", a.misto);
        prvek("PostalZone", a.psc);
        zacni("Country");
        prvek("IdentificationCode", a.kodZeme);
        prvek("Name", a.zeme);
        konec();
        konec();
    }
    // One layout serves all the roles, with only the outer element's name changing.
    // Identification, name and address are written even when empty; tax scheme, register and
    // contact only when present.
    void strana(const char* role, const Strana& s)
    {
        zacni(role);
        zacni("Party");
        zacni("PartyIdentification");
        prvek("ID", s.id);
        konec();
        zacni("PartyName");
        prvek("Name", s.nazev);
        konec();
        adresa(s.adresa);
        // Both tests are needed: the role must allow a tax scheme and there must be a number to
        // put in it.
        if (s.sDani && !s.dic.isEmpty()) {
            zacni("PartyTaxScheme");
            prvek("CompanyID", s.dic);
            prvek("TaxScheme", QStringLiteral("VAT"));
            konec();
        }
        if (s.rejstrik) {
            zacni("RegisterIdentification");
            prvek("RegisterKeptAt", s.rejstrik->vedenU);
            prvek("RegisterFileRef", s.rejstrik->spis);
            prvek("RegisterDate", s.rejstrik->datum);
            konec();
        }
        if (s.kontakt) {
            zacni("Contact");
            prvek("Name", s.kontakt->jmeno);
            prvek("Telephone", s.kontakt->telefon);
            prvek("ElectronicMail", s.kontakt->email);
            konec();
        }
        // The first call closes Party, the second the role around it.
        konec();
        konec();
    }
    void mnozstvi(const char* jmeno, const QString& hodnota, const QString& jednotka)
    {
        zacni(jmeno);
        // The attribute has to precede the text, since the stream writer accepts attributes only
        // while the start tag is open.
        if (!jednotka.isEmpty()) w_.writeAttribute(QStringLiteral("unitCode"), jednotka);
        w_.writeCharacters(hodnota);
        konec();
    }
    // The two flags say whether the head has an order and a delivery note. Each line then refers
    // to them by the ids OR1 and DN1 that odkazy writes; without the flags a line would point at
    // an id that does not exist.
    void radek(const Radek& r, bool objednavka, bool dodaciList)
    {
        zacni("InvoiceLine");
        prvek("ID", r.id);
        if (objednavka) {
            zacni("OrderReference");
            w_.writeAttribute(QStringLiteral("ref"), QStringLiteral("OR1"));
            konec();
        }
        if (dodaciList) {
            zacni("DeliveryNoteReference");
            w_.writeAttribute(QStringLiteral("ref"), QStringLiteral("DN1"));
            konec();
        }
        mnozstvi("InvoicedQuantity", r.mnozstvi, r.jednotka);
        prvek("LineExtensionAmount", r.zaklad);
        prvek("LineExtensionAmountTaxInclusive", r.sDani);
        prvek("LineExtensionTaxAmount", r.dan);
        prvek("UnitPrice", r.cena);
        prvek("UnitPriceTaxInclusive", r.cenaSDani);
        zacni("ClassifiedTaxCategory");
        prvek("Percent", r.sazba);
        prvek("VATCalculationMethod", QStringLiteral("0"));
        // The reverse charge belongs inside the tax category, so it is written before that element
        // is closed.
        if (r.preneseni) {
            zacni("LocalReverseCharge");
            prvek("LocalReverseChargeCode", r.preneseni->kod);
            mnozstvi("LocalReverseChargeQuantity", r.preneseni->mnozstvi, r.preneseni->jednotka);
            konec();
        }
        konec();
        if (!r.poznamkaDPH.isEmpty()) prvek("VATNote", r.poznamkaDPH);
        zacni("Item");
        prvek("Description", r.popis);
        // An empty identifier drops the whole element, not just the ID inside it.
        const auto ident = [this](const char* jmeno, const QString& id) {
            if (id.isEmpty()) return;
            zacni(jmeno);
            prvek("ID", id);
            konec();
        };
        ident("CatalogueItemIdentification", r.carKod);
        ident("SellersItemIdentification", r.cislo);
        ident("SecondarySellersItemIdentification", r.jk);
        konec();
        konec();
    }
    void mezisoucet(const Mezisoucet& m)
    {
        const QString nula = QStringLiteral("0");
        zacni("TaxSubTotal");
        prvek("TaxableAmount", m.zaklad);
        prvek("TaxAmount", m.dan);
        prvek("TaxInclusiveAmount", m.sDani);
        // Mezisoucet has no fields for these six amounts, so each is written as a constant 0, in
        // this order.
        for (const char* j : {"AlreadyClaimedTaxableAmount", "AlreadyClaimedTaxAmount", "AlreadyClaimedTaxInclusiveAmount",
                              "DifferenceTaxableAmount", "DifferenceTaxAmount", "DifferenceTaxInclusiveAmount"})
            prvek(j, nula);
        zacni("TaxCategory");
        prvek("Percent", m.sazba);
        konec();
        konec();
    }
    void platba(const Platba& p)
    {
        zacni("PaymentMeans");
        zacni("Payment");
        prvek("PaidAmount", p.castka);
        // The means of payment is the same for every invoice, whatever its form of payment.
        prvek("PaymentMeansCode", QStringLiteral("42"));
        zacni("Details");
        prvek("PaymentDueDate", p.splatnost);
        prvek("ID", p.ucet);
        prvek("BankCode", p.kodBanky);
        prvek("Name", p.nazevUctu);
        prvek("IBAN", p.iban);
        prvek("BIC", p.bic);
        prvek("VariableSymbol", p.vs);
        // Only the constant symbol is optional here; the account fields and the variable symbol
        // are written even when empty.
        if (!p.ks.isEmpty()) prvek("ConstantSymbol", p.ks);
        konec();
        konec();
        konec();
    }

private:
    QXmlStreamWriter w_;
};

// The recipient's name fills both consolidator elements. The issue date, by contrast with the tax
// point date, is written without a test, so the filler must supply one.
void hlava(Zapisovac& z, const Faktura& f)
{
    z.prvek("DocumentType", QString::number(f.typ));
    z.prvek("TargetConsolidator", f.prijemce);
    z.prvek("ClientOnTargetConsolidator", f.prijemce);
    z.prvek("ID", f.id);
    z.prvek("UUID", f.uuid);
    z.prvek("IssueDate", f.vystaveni);
    // An empty element would not be a valid date, so it is left out altogether.
    if (!f.duzp.isEmpty()) z.prvek("TaxPointDate", f.duzp);
    z.prvek("VATApplicable", QStringLiteral("true"));
    z.prvek("ElectronicPossibilityAgreementReference", QString());
    z.prvek("Note", QString());
    z.prvek("LocalCurrencyCode", QStringLiteral("CZK"));
    if (!f.menaCizi.isEmpty()) z.prvek("ForeignCurrencyCode", f.menaCizi);
    z.prvek("CurrRate", f.kurz);
    // The reference rate of 1 states that CurrRate is the price of one unit of the foreign
    // currency.
    z.prvek("RefCurrRate", QStringLiteral("1"));
}

// Writes at most one order and one delivery note for the whole invoice, under the ids the lines
// refer to. The document holds no dates for them, so the invoice's issue date is used for both.
void odkazy(Zapisovac& z, const Faktura& f)
{
    if (!f.objednavka.isEmpty()) {
        z.zacni("OrderReferences");
        z.zacni("OrderReference");
        z.w().writeAttribute(QStringLiteral("id"), QStringLiteral("OR1"));
        z.prvek("SalesOrderID", QStringLiteral("1"));
        z.prvek("ExternalOrderID", f.objednavka);
        z.prvek("IssueDate", f.vystaveni);
        z.konec();
        z.konec();
    }
    if (!f.dodaciList.isEmpty()) {
        z.zacni("DeliveryNoteReferences");
        z.zacni("DeliveryNoteReference");
        z.w().writeAttribute(QStringLiteral("id"), QStringLiteral("DN1"));
        z.prvek("ID", f.dodaciList);
        z.prvek("IssueDate", f.vystaveni);
        z.konec();
        z.konec();
    }
}

// The totals are printed, not added up, so the filler is responsible for their agreement with the
// subtotals. The subtotals come before the tax total inside the same element.
void soucty(Zapisovac& z, const Faktura& f)
{
    z.zacni("TaxTotal");
    for (const Mezisoucet& m : f.mezisoucty) z.mezisoucet(m);
    z.prvek("TaxAmount", f.danCelkem);
    z.konec();
    const QString nula = QStringLiteral("0");
    z.zacni("LegalMonetaryTotal");
    z.prvek("TaxExclusiveAmount", f.bezDane);
    z.prvek("TaxInclusiveAmount", f.sDani);
    z.prvek("AlreadyClaimedTaxExclusiveAmount", nula);
    z.prvek("AlreadyClaimedTaxInclusiveAmount", nula);
    z.prvek("DifferenceTaxExclusiveAmount", nula);
    z.prvek("DifferenceTaxInclusiveAmount", nula);
    z.prvek("PayableRoundingAmount", f.zaokrouhleni);
    z.prvek("PaidDepositsAmount", nula);
    z.prvek("PayableAmount", f.kUhrade);
    z.konec();
}

void prilohy(Zapisovac& z, const Faktura& f)
{
    // A loose .isdoc file has no supplements and gets no list element at all.
    if (f.prilohy.empty()) return;
    z.zacni("SupplementsList");
    for (const Priloha& p : f.prilohy) {
        z.zacni("Supplement");
        z.prvek("Filename", p.soubor);
        z.zacni("DigestMethod");
        // The algorithm named here is fixed, so the digests put into Priloha must be SHA-1 as
        // well.
        z.w().writeAttribute(QStringLiteral("Algorithm"), QLatin1String(kSha1));
        z.konec();
        z.prvek("DigestValue", p.otisk);
        z.konec();
    }
    z.konec();
}

} // namespace

QByteArray Zapis(const Faktura& f)
{
    QByteArray out;
    Zapisovac z(&out);
    z.w().writeStartDocument();
    z.zacni("Invoice");
    // Called after the root is opened, so that the declaration lands on Invoice itself and covers
    // the elements inside, which are written by their bare names.
    z.w().writeDefaultNamespace(QLatin1String(kNamespace));
    z.w().writeAttribute(QStringLiteral("version"), QLatin1String(kVerze));
    hlava(z, f);
    z.strana("AccountingSupplierParty", f.dodavatel);
    z.strana("AccountingCustomerParty", f.odberatel);
    if (f.sKupujicim) z.strana("BuyerCustomerParty", f.kupujici);
    // The references stand between the parties and the delivery place; moving this call would
    // change the element order.
    odkazy(z, f);
    if (f.sDodanim) z.strana("Delivery", f.dodani);
    z.zacni("InvoiceLines");
    // The flags repeat the tests made in odkazy; the two must change together so that each
    // reference on a line has its target.
    for (const Radek& r : f.radky) z.radek(r, !f.objednavka.isEmpty(), !f.dodaciList.isEmpty());
    z.konec();
    soucty(z, f);
    z.platba(f.platba);
    prilohy(z, f);
    // Closes Invoice, opened at the start; the sections before it have each closed what they
    // opened.
    z.konec();
    z.w().writeEndDocument();
    return out;
}

} // namespace isdoc
