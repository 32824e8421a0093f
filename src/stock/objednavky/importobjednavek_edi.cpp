// The reader of EDI order messages. Elements act under the element that
// holds them; a document starts at its header and runs to the next one, so
// nothing of one document is carried into the next.
#include "stock/objednavky/importobjednavek_edi.h"
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include "documents/pravidladph.h"

namespace stock::objednavky {

namespace {

QString txtE(const char* t) { return QString::fromUtf8(t); }

// Only a to z are raised, each by 32 ('a' 97 becomes 'A' 65); letters with diacritics stay as they
// are. Tag names and file names go through here, so the names they are compared with must be
// written in capitals.
QString velkeEdi(const QString& s)
{
    QString r = s;
    for (QChar& c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
    return r;
}

// A GLN: thirteen digits whose last is the check digit of the others.
bool platneGLN(const QString& g)
{
    // The match must come first: the sum below indexes positions 0 to 12 and subtracts '0', which
    // holds only for thirteen plain digits.
    static const QRegularExpression cislice(QStringLiteral("^\\d{13}$"));
    if (!cislice.match(g).hasMatch()) return false;
    int soucet = 0;
    // Weights run 1, 3, 1, 3 from the left. For 1234567890128 the sum is 26 + 3 * 22 = 92, and (10
    // - 2) % 10 = 8 equals the last digit. The outer % 10 turns the 10 of a sum ending in 0 into
    // check digit 0.
    for (int i = 0; i < 12; ++i) soucet += (g.at(i).unicode() - '0') * (i % 2 == 0 ? 1 : 3);
    return (10 - soucet % 10) % 10 == g.at(12).unicode() - '0';
}

// Walks the element tree once and builds the documents in dok_; the last one in the list is the
// one being filled. It keeps references to the settings and the definition, so both must outlive
// it.
class CteniEDI {
public:
    CteniEDI(const NastaveniImportu& n, const DefiniceEDI& d) : n_(n), d_(d) {}
    void projdi(const QDomElement& e, const QString& drzitel);
    // Moves the list out, so it is to be called once, after projdi() has returned.
    QList<DokladEDI> vysledek() { return std::move(dok_); }

private:
    void zacatek(const QString& jmeno);
    void hodnota(const QString& drzitel, const QString& jmeno, const QString& v);
    void hlavicka(const QString& jmeno, const QString& v);
    void strana(const QString& jmeno, const QString& v);
    void polozka(const QString& jmeno, const QString& v);
    void text(const QString& jmeno, const QString& v);
    QString gln(const QString& v);
    QDate datum(const QString& co, const QString& v);
    Currency cislo(const QString& co, const QString& v);
    [[noreturn]] void chyba(const QString& co);
    // Null until the first header is met. The pointer goes into dok_, so it must not be kept
    // across the append in zacatek().
    DokladEDI* d() { return dok_.isEmpty() ? nullptr : &dok_.last(); }
    void h(const char* pole, const QVariant& v) { if (d()) d()->obj.hlava.insert(QLatin1String(pole), v); }
    QString hs(const char* pole) { return d() ? d()->obj.hlava.value(QLatin1String(pole)).toString() : QString(); }
    // Writes to the newest row. radek_ is set only right after a row is added and cleared with
    // each new document, so last() is never asked of an empty list here.
    void l(const char* pole, const QVariant& v)
    {
        if (d() && radek_) d()->obj.radky.last().pole.insert(QLatin1String(pole), v);
    }

    const NastaveniImportu& n_;
    const DefiniceEDI& d_;
    QList<DokladEDI> dok_;
    bool radek_ = false;
    bool typDan_ = false;       // the document named its type: the type decides
    // The party qualifier in force. It holds for the party elements read after it, until the next
    // qualifier or the next header, so it has to precede the fields it sorts.
    QString partyQ_;
};

// Names the document by its order number when it has one, otherwise by its position: a bad value
// in the third document ahead of its number is told as "3. doklad". It always throws, and callers
// rely on that by using their value straight afterwards.
void CteniEDI::chyba(const QString& co)
{
    const QString c = d() ? d()->obj.cisloObj() : QString();
    throw ChybaImportu((c.isEmpty() ? QString::number(dok_.size()) + txtE(". doklad") : txtE("Objednávka ") + c)
                       + QStringLiteral(": ") + co + txtE(" !\rObjednávky z EDI nebyly načteny."));
}

// An empty GLN passes and stays empty, which the write later takes as "not named"; a non-empty one
// must pass the check digit or the reading ends.
QString CteniEDI::gln(const QString& v)
{
    const QString g = v.trimmed();
    if (!g.isEmpty() && !platneGLN(g)) chyba(txtE("GLN „") + g + txtE("“ není platné"));
    return g.left(15);
}

// Empty text gives an invalid QDate without an error, and the caller chooses the substitute. Only
// the first ten characters are read, so "2024-03-05T08:30:00" gives 2024-03-05.
QDate CteniEDI::datum(const QString& co, const QString& v)
{
    if (v.trimmed().isEmpty()) return {};
    const QDate dt = QDate::fromString(v.trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
    if (!dt.isValid()) chyba(co + txtE(" „") + v.trimmed() + txtE("“ není platné datum"));
    return dt;
}

Currency CteniEDI::cislo(const QString& co, const QString& v)
{
    const std::optional<Currency> c = CastkaImportu(v);
    if (!c) chyba(co + txtE(" „") + v.trimmed() + txtE("“ není číslo"));
    return *c;
}

void CteniEDI::projdi(const QDomElement& e, const QString& drzitel)
{
    const QString jmeno = velkeEdi(e.tagName());
    // Must run before the children are visited: the header's document and the item's row have to
    // exist when their values arrive.
    zacatek(jmeno);
    // Only an element without child elements carries a value. It is handled under its parent's
    // name, so PLACE inside PARTY reaches strana() while PLACE elsewhere is ignored.
    if (e.firstChildElement().isNull()) hodnota(drzitel, jmeno, e.text().trimmed());
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) projdi(c, jmeno);
}

void CteniEDI::zacatek(const QString& jmeno)
{
    if (jmeno == u"DOC_HEADER") {
        // These are the starting values. DATUM is replaced when the message gives an issue date,
        // and zapsat stays false until a type or a number sets it.
        DokladEDI nd;
        nd.obj.hlava.insert(QStringLiteral("UZEL"), n_.uzel);
        nd.obj.hlava.insert(QStringLiteral("SKLAD"), 1);
        nd.obj.hlava.insert(QStringLiteral("FORMAUHR"), QStringLiteral("F"));
        nd.obj.hlava.insert(QStringLiteral("DATUM"), n_.dnes);
        dok_ << nd;
        radek_ = false;
        typDan_ = false;
        partyQ_.clear();
    } else if (jmeno == u"ITEM") {
        // Closes the previous row, so that values standing before this item's ITEM_NUMBER are
        // dropped instead of overwriting the row of the item before.
        radek_ = false;
    } else if (jmeno == u"ITEM_NUMBER" && d() && d()->zapsat) {
        // Rows are made only for a document already marked for writing, so its type or number must
        // come before its items. Other documents get no rows and their quantities and prices are
        // not parsed, though their header dates and GLNs are still checked.
        d()->obj.radky << RadekImportu{};
        radek_ = true;
    }
}

void CteniEDI::hodnota(const QString& drzitel, const QString& jmeno, const QString& v)
{
    // Values ahead of the first header end here, which lets the handlers below use d() without
    // testing it.
    if (!d()) return;
    if (drzitel == u"DOC_HEADER") hlavicka(jmeno, v);
    else if (drzitel == u"PARTY") strana(jmeno, v);
    else if (drzitel == u"ITEM") polozka(jmeno, v);
    else if (drzitel == u"TEXT") text(jmeno, v);
}

void CteniEDI::hlavicka(const QString& jmeno, const QString& v)
{
    if (jmeno == u"DOC_TYPE") {
        // exactly an order or a rush order, not any part of the list
        d()->zapsat = v == u"220" || v == u"224";
        typDan_ = true;
    } else if (jmeno == u"DOC_NUMBER") {
        // A number without a type counts as an order. A DOC_TYPE that comes after the number still
        // decides, because it sets zapsat anew.
        if (!typDan_) d()->zapsat = true;
        h("CISLOOBJ", v.left(20));
    } else if (jmeno == u"DOC_DATE_OF_ISSUE") {
        const QDate dt = datum(txtE("datum vystavení"), v);
        // An empty issue date falls back to the day given in the settings; a malformed one has
        // already thrown in datum().
        h("DATUM", dt.isValid() ? dt : n_.dnes);
        h("DATPOTVRZ", QVariant());
    } else if (jmeno == u"DELIVERY_DATE") {
        const QDate dt = datum(txtE("termín dodání"), v);
        h("TERMIN", dt.isValid() ? QVariant(QDateTime(dt, QTime(0, 0))) : QVariant());
    } else if (jmeno == u"CURRENCY_CODE") {
        h("MENA", v.left(3));
    }
}

void CteniEDI::strana(const QString& jmeno, const QString& v)
{
    if (jmeno == u"PARTY_QUALIFIER") {
        partyQ_ = v;
        return;
    }
    // Spaces go before the cut, so "110 00" becomes "11000"; cutting first would lose the last
    // digit.
    const QString psc = QString(v).remove(QLatin1Char(' ')).left(5);
    if (partyQ_ == u"BY") {
        if (jmeno == u"PARTY_NAME") {
            // The partner's name comes from the definition, not from the message. NAZEVDO is
            // filled only here while reading, and ZapisEDI::adresa() takes its absence as the sign
            // that no buyer was named.
            h("NAZEVDO", d_.nazevDO);
            h("NAZEV1", v.left(50));
            h("NAZEV2", QString());
        } else if (jmeno == u"PARTY_EAN") d()->eanBY = gln(v);
        else if (jmeno == u"STREET") h("ULICE", v.left(50));
        else if (jmeno == u"PLACE") h("MISTO", v.left(40));
        else if (jmeno == u"POSTCODE") h("PSC", psc);
        else if (jmeno == u"COUNTRY_CODE") h("KODZEME", v.left(2));
        else if (jmeno == u"COUNTRY_NAME") h("ZEME", v.left(30));
        else if (jmeno == u"COMPANY_ID") h("ICO", v.left(10));
        else if (jmeno == u"VAT_ID") h("DIC", v.left(15));
        else if (jmeno == u"CONTACT_NAME") h("JMENO", v.left(30));
        else if (jmeno == u"CONTACT_TEL") h("TELEFON", v.left(20));
        else if (jmeno == u"CONTACT_EMAIL") h("EMAIL", v.left(50));
    } else if (partyQ_ == u"DP") {
        if (jmeno == u"PARTY_NAME") {
            h("DODNAZEV1", v.left(50));
            h("DODNAZEV2", QString());
        } else if (jmeno == u"PARTY_EAN") d()->eanDP = gln(v);
        else if (jmeno == u"STREET") h("DODULICE", v.left(50));
        else if (jmeno == u"PLACE") h("DODMISTO", v.left(40));
        else if (jmeno == u"POSTCODE") h("DODPSC", psc);
        else if (jmeno == u"COUNTRY_NAME") h("DODZEME", v.left(30));
    } else if (partyQ_ == u"IV" && jmeno == u"PARTY_EAN") {
        d()->eanIV = gln(v);
    }
}

void CteniEDI::polozka(const QString& jmeno, const QString& v)
{
    // Stands before the number and date conversions, so a bad quantity outside an open row cannot
    // refuse the file.
    if (!radek_) return;
    // An interim key: ZapisEDI::polozky() turns it into CISLOVP and, when the barcode is found,
    // into CISLO.
    if (jmeno == u"ARTICLE_GTIN") l("_GTIN", v);
    else if (jmeno == u"ARTICLE_ID_SUPPLIER") l("CISLO", v);
    else if (jmeno == u"QUANTITY") l("MNOZOBJ", QVariant::fromValue(cislo(txtE("množství"), v)));
    else if (jmeno == u"UNIT") l("MJ", v.left(3));
    else if (jmeno == u"DELIVERY_DATE") {
        const QDate dt = datum(txtE("termín položky"), v);
        l("TERMINB", dt.isValid() ? QVariant(dt) : QVariant());
    } else if (jmeno == u"ARTICLE_NAME") l("POPIS", v.left(40));
    else if (jmeno == u"NET_PRICE") {
        const Currency cena = cislo(txtE("cena"), v);
        l("PCENA", QVariant::fromValue(cena));
        l("TYPD", QStringLiteral("2"));
        l("SAZBADPH", QVariant::fromValue(n_.dph2));
        // When no price with tax can be computed, the net price is stored in its place.
        l("PCENAD", QVariant::fromValue(doklad::CenaSDani(cena, n_.dph2).value_or(cena)));
    }
}

void CteniEDI::text(const QString& jmeno, const QString& v)
{
    if (jmeno == u"TEXT_NUMBER") {
        // Starts the note afresh, so POZNAMKA ends up with the lines that follow the last
        // TEXT_NUMBER.
        h("POZNAMKA", QString());
        return;
    }
    if (!jmeno.startsWith(QStringLiteral("TEXT_"))) return;
    bool ok = false;
    // The digits after "TEXT_" are the line number; a tag without a positive number there is
    // ignored. Lines join in the order they are met and the number only decides the break: TEXT_1
    // "a" and TEXT_2 "b" give "a\r\nb".
    const int n = jmeno.mid(5).toInt(&ok);
    if (!ok || n <= 0 || v.isEmpty()) return;
    const QString p = hs("POZNAMKA");
    h("POZNAMKA", n > 1 ? p + QStringLiteral("\r\n") + v : p + v);
}

}   // namespace

QList<DokladEDI> NactiObjEDIXml(const QDomElement& koren, const NastaveniImportu& n, const DefiniceEDI& d)
{
    CteniEDI c(n, d);
    c.projdi(koren, QString());
    return c.vysledek();
}

QStringList SouboryEDI(const DefiniceEDI& d)
{
    // An empty path would make QDir stand for the program's working directory, so it is answered
    // before the folder is opened.
    if (d.slozka.trimmed().isEmpty()) return {};
    QDir dir(d.slozka);
    const QString prip = velkeEdi(d.prip.trimmed());
    QStringList r;
    for (const QFileInfo& fi : dir.entryInfoList(QDir::Files, QDir::Name)) {
        const QString jm = velkeEdi(fi.fileName());
        // The extension is stored without its dot, which is added here: "xml" accepts "o15.XML"
        // and "Order.xml" but not "o15.xml.bak". Subfolders are not entered, so files already in
        // "zprac" do not come back.
        if (jm.startsWith(QLatin1Char('O')) && jm.endsWith(QLatin1Char('.') + prip)) r << fi.absoluteFilePath();
    }
    return r;
}

SouborEDI NactiSouborEDI(const QString& cesta, int definice, const NastaveniImportu& n, const DefiniceEDI& d)
{
    const QString jmeno = QFileInfo(cesta).fileName();
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly))
        throw ChybaImportu(txtE("Soubor ") + jmeno + txtE(" nelze otevřít !\r") + f.errorString());
    QDomDocument doc;
    QString chyba;
    int radek = 0, sloupec = 0;
    if (!doc.setContent(f.readAll(), &chyba, &radek, &sloupec) || doc.documentElement().isNull())
        throw ChybaImportu(txtE("Soubor ") + jmeno + txtE(" není platný XML dokument (řádek ") + QString::number(radek)
                           + txtE(") !\rObjednávky z EDI nebyly načteny."));
    SouborEDI s;
    s.cesta = cesta;
    s.definice = definice;
    try {
        s.doklady = NactiObjEDIXml(doc.documentElement(), n, d);
    } catch (const ChybaImportu& e) {
        // The reader knows only the document, so the file name is put in front here before the
        // error goes on.
        throw ChybaImportu(txtE("Soubor ") + jmeno + QStringLiteral(": ") + e.zprava);
    }
    return s;
}

QString ZpravaImportuEDI(int pocet)
{
    return txtE("Byly načteny objednávky z EDI (") + QString::number(pocet) + txtE(") !");
}

} // namespace stock::objednavky
