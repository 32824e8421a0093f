// The readers of the e-shop's order list and of a partner's order file. They
// walk the document in document order: an element is handled (the start of
// an order or a line), then its attributes, then its children. Each order and
// each line starts empty, so that nothing of one customer or item is carried
// into the next.
#include "stock/objednavky/importobjednavek.h"
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace stock::objednavky {

namespace {

QString txtI(const char* t) { return QString::fromUtf8(t); }
const QString kCrLfImp = QStringLiteral("\r\n");

// Names compared with a to z upper-cased, as the shops write them either way.
QString velkeImp(const QString& s)
{
    QString r = s;
    for (QChar& c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
    return r;
}

// The attributes of an element in the order the shops write them: the DOM
// keeps no order of attributes, and some values build on others (a firm's
// name after the person's, the fee after the quantity, the payment after the
// contract). Names not listed follow in the DOM's order.
QList<QDomAttr> atributy(const QDomElement& e)
{
    static const QStringList poradi{QStringLiteral("ID"),        QStringLiteral("DATE"),     QStringLiteral("WEB"),
                                    QStringLiteral("CONTRACTID"), QStringLiteral("COMMENT"), QStringLiteral("NAME"),
                                    QStringLiteral("FIRMA"),     QStringLiteral("EAN"),      QStringLiteral("IDITEM"),
                                    QStringLiteral("CATNUM"),    QStringLiteral("CODE"),     QStringLiteral("NAZEV"),
                                    QStringLiteral("AMOUNT"),    QStringLiteral("QTY"),      QStringLiteral("UNITVATPRICE"),
                                    QStringLiteral("VAT"),       QStringLiteral("DISPOSALCOSTPRICE"),
                                    QStringLiteral("TYPE"),      QStringLiteral("PRICE")};
    QList<QDomAttr> r;
    const QDomNamedNodeMap a = e.attributes();
    for (int i = 0; i < a.count(); ++i) r << a.item(i).toAttr();
    const auto misto = [](const QDomAttr& x) {
        const qsizetype i = poradi.indexOf(velkeImp(x.name()));
        return i < 0 ? poradi.size() : i;
    };
    std::stable_sort(r.begin(), r.end(), [&](const QDomAttr& x, const QDomAttr& y) { return misto(x) < misto(y); });
    return r;
}

QString jmenoObjednavky(const ObjednavkaImportu* o, int poradi)
{
    if (o && !o->cisloObj().isEmpty()) return txtI("Objednávka ") + o->cisloObj();
    return txtI("Objednávka ") + QString::number(poradi) + txtI(". v pořadí");
}

}   // namespace

// A date of an order: "yyyy-mm-dd…" or "d.m.yyyy"; nothing for a text that is no date.
std::optional<QDate> DatumImportu(const QString& text)
{
    QString t = text.trimmed().left(10);
    if (t.size() > 4 && t.at(4) == QLatin1Char('-') && t.size() == 10)
        t = t.mid(8, 2) + QLatin1Char('.') + t.mid(5, 2) + QLatin1Char('.') + t.left(4);
    static const QRegularExpression tvar(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})$"));
    const QRegularExpressionMatch m = tvar.match(t);
    if (!m.hasMatch()) return std::nullopt;
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid()) return std::nullopt;
    return d;
}

// An amount: empty is 0; a decimal point or comma; nothing for a text that is no number.
std::optional<Currency> CastkaImportu(const QString& text)
{
    QString t = text.trimmed();
    if (t.isEmpty()) return Currency();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    t.remove(QLatin1Char(' '));
    if (const std::optional<Currency> c = Currency::parse(t)) return c;
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok || !(d > -1e13 && d < 1e13)) return std::nullopt;
    return Currency::fromDouble(d);
}

ChybaImportu::ChybaImportu(const QString& z) : std::runtime_error(z.toStdString()), zprava(z) {}

QString ObjednavkaImportu::cisloObj() const { return hlava.value(QStringLiteral("CISLOOBJ")).toString(); }

NastaveniImportu NastaveniZdroje(ZdrojImportu zdroj, int knihaPObj)
{
    NastaveniImportu n;
    n.zdroj = zdroj;
    n.knihaW = zdroj == ZdrojImportu::Partner ? 1 : knihaPObj;
    n.zapisAdres = zdroj == ZdrojImportu::Eshop;
    n.slozNazev = zdroj == ZdrojImportu::Eshop;
    return n;
}

QString ZpravaImportu(ZdrojImportu zdroj, int pocet)
{
    if (zdroj == ZdrojImportu::Shoptet) return txtI("Byly načteny shoptet objednávky (") + QString::number(pocet) + txtI(") !");
    return txtI("Byly načteny objednávky (") + QString::number(pocet) + QLatin1Char(')');
}

namespace {

// The walk of one document: the orders read so far, the current order and line.
class CteniXml {
public:
    CteniXml(const NastaveniImportu& n, int layout, QStringList* stopa) : n_(n), layout_(layout), stopa_(stopa) {}
    void projdi(const QDomElement& e);
    QList<ObjednavkaImportu> vysledek() { return std::move(obj_); }

private:
    void zacatek(const QString& jmeno, const QDomElement& e);
    void hodnota4(const QString& prvek, const QString& jmeno, const QString& v);
    void hodnota5(const QString& prvek, const QString& jmeno, const QString& v);
    void hlavni4(const QString& jmeno, const QString& v, bool& vzato);
    void radek4(const QString& jmeno, const QString& v);
    void platba4(const QString& jmeno, const QString& v);
    void adresa4(const QString& prvek, const QString& jmeno, const QString& v);
    Currency castka(const QString& co, const QString& v);
    void datum(const QString& v);
    ObjednavkaImportu* o() { return obj_.isEmpty() ? nullptr : &obj_.last(); }
    RadekImportu* r() { return o() && radek_ ? &o()->radky.last() : nullptr; }
    void h(const char* pole, const QVariant& v) { if (o()) o()->hlava.insert(QLatin1String(pole), v); }
    QString hs(const char* pole) { return o() ? o()->hlava.value(QLatin1String(pole)).toString() : QString(); }
    void l(const char* pole, const QVariant& v) { if (r()) r()->pole.insert(QLatin1String(pole), v); }
    QString ls(const char* pole) { return r() ? r()->pole.value(QLatin1String(pole)).toString() : QString(); }

    const NastaveniImportu& n_;
    int layout_;
    QStringList* stopa_;
    QList<ObjednavkaImportu> obj_;
    bool radek_ = false;
    QString smlouva_;   // CONTRACTID of the element being handled
};

void CteniXml::projdi(const QDomElement& e)
{
    const QString jmeno = velkeImp(e.tagName());
    const bool jenText = e.firstChildElement().isNull();
    if (stopa_) stopa_->append(jenText && !e.text().trimmed().isEmpty() ? jmeno + QLatin1Char('=') + e.text().trimmed() : jmeno);
    zacatek(jmeno, e);
    smlouva_.clear();
    for (const QDomAttr& at : atributy(e)) {
        const QString an = velkeImp(at.name());
        const QString v = at.value().trimmed();
        if (stopa_) stopa_->append(an + QLatin1Char('=') + v);
        if (layout_ == 4) hodnota4(jmeno, an, v);
        else hodnota5(jmeno, an, v);
    }
    if (layout_ == 4 && jmeno == u"COMMENT" && jenText && o()) {
        const QString t = e.text().trimmed();
        h("POZNAMKA", t);
        h("POZNAMKAI", t + kCrLfImp + hs("POZNAMKAI"));
    }
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        // a child holding only text is a value of its holder in the partner's file
        if (layout_ == 5 && c.firstChildElement().isNull()) hodnota5(jmeno, velkeImp(c.tagName()), c.text());
        projdi(c);
    }
}

void CteniXml::zacatek(const QString& jmeno, const QDomElement& e)
{
    if (jmeno == u"ORDER") {
        ObjednavkaImportu nova;
        nova.hlava.insert(QStringLiteral("UZEL"), n_.uzel);
        if (layout_ == 5) nova.hlava.insert(QStringLiteral("DATUM"), n_.dnes);
        nova.hlava.insert(QStringLiteral("SKLAD"), 1);
        obj_ << nova;
        radek_ = false;
        return;
    }
    if (!o()) return;
    const bool novyRadek = layout_ == 4 ? (jmeno == u"ITEM" && [&] {
        const QDomNamedNodeMap a = e.attributes();
        for (int i = 0; i < a.count(); ++i)
            if (velkeImp(a.item(i).nodeName()) == u"IDITEM") return true;
        return false;
    }())
                                        : jmeno == u"PRODUCT";
    if (novyRadek) {
        o()->radky << RadekImportu{};
        radek_ = true;
    } else if (layout_ == 4 && (jmeno == u"SHIPPING" || jmeno == u"ITEM")) {
        radek_ = false;
    }
}

Currency CteniXml::castka(const QString& co, const QString& v)
{
    const std::optional<Currency> c = CastkaImportu(v);
    if (!c)
        throw ChybaImportu(jmenoObjednavky(o(), int(obj_.size())) + txtI(": hodnota „") + v + txtI("“ (") + co
                           + txtI(") není číslo !\rObjednávky nebyly načteny."));
    return *c;
}

void CteniXml::datum(const QString& v)
{
    const std::optional<QDate> d = DatumImportu(v);
    if (!d)
        throw ChybaImportu(jmenoObjednavky(o(), int(obj_.size())) + txtI(": datum „") + v
                           + txtI("“ není platné datum !\rObjednávky nebyly načteny."));
    h("DATUM", *d);
    h("TERMIN", QVariant());
}

void CteniXml::hodnota4(const QString& prvek, const QString& jmeno, const QString& v)
{
    if (!o()) return;
    bool vzato = false;
    hlavni4(jmeno, v, vzato);
    if (vzato) return;
    if (prvek == u"INVOICEADDRESS" || prvek == u"DELIVERYADDRESS") adresa4(prvek, jmeno, v);
    else if (prvek == u"ITEM") radek4(jmeno, v);
    else if (prvek == u"SHIPPING") {
        if (jmeno == u"TYPE") o()->textPPL = v;
        else if (jmeno == u"PRICE") o()->cenaPPL = castka(QStringLiteral("SHIPPING PRICE"), v);
    } else if (prvek == u"PAYMENT") platba4(jmeno, v);
}

void CteniXml::hlavni4(const QString& jmeno, const QString& v, bool& vzato)
{
    vzato = true;
    if (jmeno == u"ID") {
        h("CISLOOBJ", v);
    } else if (jmeno == u"DATE") {
        datum(v);
    } else if (jmeno == u"WEB") {
        if (v.isEmpty()) return;
        h("POZNAMKAI", v + kCrLfImp + hs("POZNAMKAI"));
        int sklad = 1;
        for (int i = 0; i < n_.kanaly.size() && i < 5; ++i)
            if (!n_.kanaly.at(i).isEmpty() && v.contains(n_.kanaly.at(i))) {
                sklad = 3 + i;
                break;
            }
        h("SKLAD", sklad);
    } else if (jmeno == u"CONTRACTID") {
        if (v.isEmpty()) return;
        h("ZPUSPLATBY", QStringLiteral("HCF ") + v);
        smlouva_ = v;
    } else if (jmeno == u"COMMENT") {
        h("POZNAMKA", v + kCrLfImp);
        h("POZNAMKAI", v + kCrLfImp + hs("POZNAMKAI"));
    } else {
        vzato = false;
    }
}

void CteniXml::adresa4(const QString& prvek, const QString& jmeno, const QString& v)
{
    if (prvek == u"DELIVERYADDRESS") {
        if (jmeno == u"NAME") h("DODNAZEV1", v.left(40));
        else if (jmeno == u"STREET") h("DODULICE", v.left(30));
        else if (jmeno == u"CITY") h("DODMISTO", v.left(30));
        else if (jmeno == u"ZIP") h("DODPSC", QString(v).remove(QLatin1Char(' ')).left(5));
        return;
    }
    if (jmeno == u"NAME") {
        for (const char* p : {"NAZEVDO", "ICO", "DIC"}) h(p, QString());
        h("NAZEV1", v.left(50));
        h("JMENO", v.left(30));
    } else if (jmeno == u"FIRMA") {
        if (v.isEmpty()) return;
        h("NAZEVDO", v.left(40));
        h("NAZEV1", v.left(50));
    } else if (jmeno == u"STREET") h("ULICE", v.left(30));
    else if (jmeno == u"CITY") h("MISTO", v.left(30));
    else if (jmeno == u"ZIP") h("PSC", QString(v).remove(QLatin1Char(' ')).left(5));
    else if (jmeno == u"PHONE") h("TELEFON", v.left(20));
    else if (jmeno == u"EMAIL") h("EMAIL", v.left(40));
    else if (jmeno == u"IC") h("ICO", v.left(10));
    else if (jmeno == u"DIC") h("DIC", v.left(15));
}

void CteniXml::radek4(const QString& jmeno, const QString& v)
{
    if (!r()) return;
    if (jmeno == u"EAN") l("POZNAMKA3", v);
    else if (jmeno == u"CATNUM") {
        l("CISLO", v.left(30));
        l("POZNAMKA3", ls("POZNAMKA3").isEmpty() ? v : v + QLatin1Char(';') + ls("POZNAMKA3"));
    } else if (jmeno == u"NAZEV") {
        l("_NAZEVTEXT", v);
        l("POPIS", v.left(100));
        l("POZNAMKA2", v.left(50));
    } else if (jmeno == u"AMOUNT") {
        l("MNOZOBJ", QVariant::fromValue(castka(QStringLiteral("AMOUNT"), v)));
    } else if (jmeno == u"UNITVATPRICE") {
        l("PCENAD", QVariant::fromValue(castka(QStringLiteral("UNITVATPRICE"), v)));
    } else if (jmeno == u"VAT") {
        l("SAZBADPH", QVariant::fromValue(castka(QStringLiteral("VAT"), v)));
    } else if (jmeno == u"DISPOSALCOSTPRICE") {
        // its quantity is the line's, taken when the line is written
        r()->cenaPHE = castka(QStringLiteral("DISPOSALCOSTPRICE"), v);
    }
}

void CteniXml::platba4(const QString& jmeno, const QString& v)
{
    if (jmeno == u"PRICE") {
        o()->cenaUhr = castka(QStringLiteral("PAYMENT PRICE"), v);
        return;
    }
    if (jmeno != u"TYPE") return;
    h("POZNAMKAI", hs("POZNAMKAI") + v + QLatin1Char(' ') + smlouva_ + kCrLfImp);
    QString t = v;
    if (t.toUpper().startsWith(QStringLiteral("PLATBA - "))) t = t.mid(9);
    o()->textUhr = t;
    h("ZPUSPLATBY", t.left(20));
    const QString T = t.toUpper();
    if (T.startsWith(QStringLiteral("BAN")) || T.contains(QStringLiteral("KART")) || T.contains(txtI("SPLÁT")))
        h("FORMAUHR", QStringLiteral("P"));
    else if (T.startsWith(QStringLiteral("HOT")))
        h("FORMAUHR", QStringLiteral("H"));
}

void CteniXml::hodnota5(const QString& prvek, const QString& jmeno, const QString& v)
{
    if (!o()) return;
    if (prvek == u"ORDER") {
        if (jmeno == u"CODE") h("CISLOOBJ", v.trimmed());
        else if (jmeno == u"DATE") datum(v);
        else if (jmeno == u"NAME") {
            h("NAZEVDO", v.left(40));
            h("NAZEV1", v.left(50));
            h("JMENO", v.left(30));
        } else if (jmeno == u"STREET") h("ULICE", v.left(50));
        else if (jmeno == u"CITY") h("MISTO", v.left(40));
        else if (jmeno == u"ZIP") h("PSC", v.left(5));
        else if (jmeno == u"PHONE") h("TELEFON", v.left(20));
        else if (jmeno == u"EMAIL") h("EMAIL", v.left(50));
    } else if (prvek == u"PRODUCT" && r()) {
        if (jmeno == u"CODE") l("CISLO", v.trimmed());
        else if (jmeno == u"EAN") l("POZNAMKA3", v);
        else if (jmeno == u"QTY") l("MNOZOBJ", QVariant::fromValue(castka(QStringLiteral("QTY"), v)));
        else if (jmeno == u"PRICE_VAT") {
            l("PCENAD", QVariant::fromValue(castka(QStringLiteral("PRICE_VAT"), v)));
            l("SAZBADPH", QVariant::fromValue(n_.dph2));
        }
    }
}

}   // namespace

QList<ObjednavkaImportu> NactiObjXml4(const QDomElement& koren, const NastaveniImportu& n, QStringList* stopa)
{
    CteniXml c(n, 4, stopa);
    c.projdi(koren);
    return c.vysledek();
}

QList<ObjednavkaImportu> NactiObjXml5(const QDomElement& koren, const NastaveniImportu& n)
{
    CteniXml c(n, 5, nullptr);
    c.projdi(koren);
    return c.vysledek();
}

QList<ObjednavkaImportu> NactiXmlSoubor(const QString& soubor, int layout, const NastaveniImportu& n, QStringList* stopa)
{
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly))
        throw ChybaImportu(txtI("Soubor ") + soubor + txtI(" nelze otevřít !\r") + f.errorString());
    QDomDocument d;
    QString chyba;
    int radek = 0, sloupec = 0;
    if (!d.setContent(f.readAll(), &chyba, &radek, &sloupec) || d.documentElement().isNull())
        throw ChybaImportu(txtI("Soubor ") + QFileInfo(soubor).fileName() + txtI(" není platný XML dokument (řádek ")
                           + QString::number(radek) + txtI(") !\rObjednávky nebyly načteny."));
    QList<ObjednavkaImportu> o;
    try {
        o = layout == 4 ? NactiObjXml4(d.documentElement(), n, stopa) : NactiObjXml5(d.documentElement(), n);
    } catch (const ChybaImportu& e) {
        throw ChybaImportu(txtI("Soubor ") + QFileInfo(soubor).fileName() + QStringLiteral(": ") + e.zprava);
    }
    return o;
}

} // namespace stock::objednavky
