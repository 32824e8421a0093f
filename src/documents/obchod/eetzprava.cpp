#include "documents/obchod/eetzprava.h"
#include <QRegularExpression>
#include <libxml/tree.h>
#include "platform/xml.h"

namespace eet {

QString textCasu(const QDateTime& cas)
{
    const QDateTime mistni = cas.toLocalTime();
    const int posun = mistni.offsetFromUtc();
    const int m = qAbs(posun) / 60;
    return mistni.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + (posun < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
           QStringLiteral("%1:%2").arg(m / 60, 2, 10, QLatin1Char('0')).arg(m % 60, 2, 10, QLatin1Char('0'));
}

QDateTime casZTextu(const QString& text)
{
    static const QRegularExpression vzor(
        QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})T(\\d{2}):(\\d{2}):(\\d{2})(Z|([+-])(\\d{2}):(\\d{2}))?$"));
    const auto m = vzor.match(text.trimmed());
    if (!m.hasMatch()) return {};
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QTime t(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    if (!d.isValid() || !t.isValid()) return {};
    if (m.captured(7).isEmpty()) return QDateTime(d, t);
    int posun = 0;
    if (m.captured(7) != QLatin1String("Z")) {
        posun = (m.captured(9).toInt() * 60 + m.captured(10).toInt()) * 60;
        if (m.captured(8) == QLatin1String("-")) posun = -posun;
    }
    return QDateTime(d, t, Qt::OffsetFromUTC, posun).toLocalTime();
}

namespace {

QString namespaceUri(const _xmlNode* n)
{
    return n && n->ns && n->ns->href ? QString::fromUtf8(reinterpret_cast<const char*>(n->ns->href)) : QString();
}

QString logicka(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }

void castka(xmlvazba::Uzel& u, const char* jmeno, const Volitelna<QString>& v)
{
    if (v.prirazena) u.setAtribut(jmeno, v.hodnota);
}

bool ctiLogickou(const QString& s) { return s.trimmed() == QLatin1String("true") || s.trimmed() == QLatin1String("1"); }

void ctiVolitelnou(const _xmlNode* n, const char* jmeno, Volitelna<QString>& v)
{
    if (xml::hasAttribute(n, jmeno)) v.set(xml::attribute(n, jmeno));
}

// The element children of the service's namespace with that local name.
std::vector<_xmlNode*> deti(const _xmlNode* n, const char* jmeno)
{
    std::vector<_xmlNode*> r;
    for (_xmlNode* c : xml::children(n, jmeno))
        if (namespaceUri(c) == QLatin1String(kNs)) r.push_back(c);
    return r;
}

} // namespace

namespace {

// Writes the members of the message into an empty element "Trzba".
void naplnTrzbu(const Trzba& t, xmlvazba::Uzel koren)
{
    xmlvazba::Uzel h = koren.prvek("Hlavicka");
    h.setAtribut("uuid_zpravy", t.Hlavicka.uuid_zpravy);
    h.setAtribut("dat_odesl", textCasu(t.Hlavicka.dat_odesl));
    h.setAtribut("prvni_zaslani", logicka(t.Hlavicka.prvni_zaslani));
    if (t.Hlavicka.overeni.prirazena) h.setAtribut("overeni", logicka(t.Hlavicka.overeni.hodnota));

    const TrzbaDataType& d = t.Data;
    xmlvazba::Uzel u = koren.prvek("Data");
    u.setAtribut("dic_popl", d.dic_popl);
    if (d.dic_poverujiciho.prirazena) u.setAtribut("dic_poverujiciho", d.dic_poverujiciho.hodnota);
    u.setAtribut("id_provoz", QString::number(d.id_provoz));
    u.setAtribut("id_pokl", d.id_pokl);
    u.setAtribut("porad_cis", d.porad_cis);
    u.setAtribut("dat_trzby", textCasu(d.dat_trzby));
    u.setAtribut("celk_trzba", d.celk_trzba);
    castka(u, "zakl_nepodl_dph", d.zakl_nepodl_dph);
    castka(u, "zakl_dan1", d.zakl_dan1);
    castka(u, "dan1", d.dan1);
    castka(u, "zakl_dan2", d.zakl_dan2);
    castka(u, "dan2", d.dan2);
    castka(u, "zakl_dan3", d.zakl_dan3);
    castka(u, "dan3", d.dan3);
    castka(u, "cest_sluz", d.cest_sluz);
    castka(u, "pouzit_zboz1", d.pouzit_zboz1);
    castka(u, "pouzit_zboz2", d.pouzit_zboz2);
    castka(u, "pouzit_zboz3", d.pouzit_zboz3);
    castka(u, "urceno_cerp_zuct", d.urceno_cerp_zuct);
    castka(u, "cerp_zuct", d.cerp_zuct);
    u.setAtribut("rezim", QString::number(int(d.rezim)));

    xmlvazba::Uzel k = koren.prvek("KontrolniKody");
    xmlvazba::Uzel pkp = k.prvek("pkp");
    pkp.setAtribut("cipher", QStringLiteral("RSA2048"));
    pkp.setAtribut("digest", QStringLiteral("SHA256"));
    pkp.setAtribut("encoding", QStringLiteral("base64"));
    pkp.setText(t.KontrolniKody.pkp);
    xmlvazba::Uzel bkp = k.prvek("bkp");
    bkp.setAtribut("digest", QStringLiteral("SHA1"));
    bkp.setAtribut("encoding", QStringLiteral("base16"));
    bkp.setText(t.KontrolniKody.bkp);
}

} // namespace

void zapisTrzbu(const Trzba& trzba, xmlvazba::Uzel rodic)
{
    naplnTrzbu(trzba, rodic.pridejPrvekNs(kNs, nullptr, "Trzba"));
}

xmlvazba::Uzel dokumentTrzby(const Trzba& trzba)
{
    xmlvazba::Uzel koren = xmlvazba::novyDokument(kNs, nullptr, "Trzba");
    naplnTrzbu(trzba, koren);
    return koren;
}

bool ctiTrzbu(const _xmlNode* n, Trzba& t)
{
    if (!n || xml::name(n) != QLatin1String("Trzba") || namespaceUri(n) != QLatin1String(kNs)) return false;
    t = Trzba();
    const auto h = deti(n, "Hlavicka");
    const auto d = deti(n, "Data");
    const auto k = deti(n, "KontrolniKody");
    if (h.size() != 1 || d.size() != 1) return false;
    t.Hlavicka.uuid_zpravy = xml::attribute(h[0], "uuid_zpravy");
    t.Hlavicka.dat_odesl = casZTextu(xml::attribute(h[0], "dat_odesl"));
    t.Hlavicka.prvni_zaslani = ctiLogickou(xml::attribute(h[0], "prvni_zaslani"));
    if (xml::hasAttribute(h[0], "overeni")) t.Hlavicka.overeni.set(ctiLogickou(xml::attribute(h[0], "overeni")));
    const _xmlNode* u = d[0];
    TrzbaDataType& x = t.Data;
    x.dic_popl = xml::attribute(u, "dic_popl");
    ctiVolitelnou(u, "dic_poverujiciho", x.dic_poverujiciho);
    x.id_provoz = xml::attribute(u, "id_provoz").toInt();
    x.id_pokl = xml::attribute(u, "id_pokl");
    x.porad_cis = xml::attribute(u, "porad_cis");
    x.dat_trzby = casZTextu(xml::attribute(u, "dat_trzby"));
    x.celk_trzba = xml::attribute(u, "celk_trzba");
    ctiVolitelnou(u, "zakl_nepodl_dph", x.zakl_nepodl_dph);
    ctiVolitelnou(u, "zakl_dan1", x.zakl_dan1);
    ctiVolitelnou(u, "dan1", x.dan1);
    ctiVolitelnou(u, "zakl_dan2", x.zakl_dan2);
    ctiVolitelnou(u, "dan2", x.dan2);
    ctiVolitelnou(u, "zakl_dan3", x.zakl_dan3);
    ctiVolitelnou(u, "dan3", x.dan3);
    ctiVolitelnou(u, "cest_sluz", x.cest_sluz);
    ctiVolitelnou(u, "pouzit_zboz1", x.pouzit_zboz1);
    ctiVolitelnou(u, "pouzit_zboz2", x.pouzit_zboz2);
    ctiVolitelnou(u, "pouzit_zboz3", x.pouzit_zboz3);
    ctiVolitelnou(u, "urceno_cerp_zuct", x.urceno_cerp_zuct);
    ctiVolitelnou(u, "cerp_zuct", x.cerp_zuct);
    x.rezim = xml::attribute(u, "rezim").trimmed() == QLatin1String("1") ? RezimType::Zjednoduseny : RezimType::Bezny;
    if (k.size() == 1) {
        if (const auto p = deti(k[0], "pkp"); !p.empty()) t.KontrolniKody.pkp = xml::text(p[0]).trimmed();
        if (const auto b = deti(k[0], "bkp"); !b.empty()) t.KontrolniKody.bkp = xml::text(b[0]).trimmed();
    }
    return true;
}

bool ctiOdpoved(const _xmlNode* n, Odpoved& o)
{
    if (!n || xml::name(n) != QLatin1String("Odpoved") || namespaceUri(n) != QLatin1String(kNs)) return false;
    o = Odpoved();
    if (const auto h = deti(n, "Hlavicka"); !h.empty()) {
        ctiVolitelnou(h[0], "uuid_zpravy", o.Hlavicka.uuid_zpravy);
        ctiVolitelnou(h[0], "bkp", o.Hlavicka.bkp);
        if (xml::hasAttribute(h[0], "dat_prij")) o.Hlavicka.dat_prij.set(casZTextu(xml::attribute(h[0], "dat_prij")));
        if (xml::hasAttribute(h[0], "dat_odmit"))
            o.Hlavicka.dat_odmit.set(casZTextu(xml::attribute(h[0], "dat_odmit")));
    }
    if (const auto p = deti(n, "Potvrzeni"); !p.empty()) {
        OdpovedPotvrzeniType v;
        v.fik = xml::attribute(p[0], "fik");
        if (xml::hasAttribute(p[0], "test")) v.test.set(ctiLogickou(xml::attribute(p[0], "test")));
        o.Potvrzeni.set(v);
    }
    if (const auto c = deti(n, "Chyba"); !c.empty()) {
        OdpovedChybaType v;
        v.kod = xml::attribute(c[0], "kod").toInt();
        if (xml::hasAttribute(c[0], "test")) v.test.set(ctiLogickou(xml::attribute(c[0], "test")));
        v.text = xml::text(c[0]);
        o.Chyba.set(v);
    }
    for (const _xmlNode* w : deti(n, "Varovani")) {
        OdpovedVarovaniType v;
        v.kod_varov = xml::attribute(w, "kod_varov").toInt();
        v.text = xml::text(w);
        o.Varovani.push_back(v);
    }
    return true;
}

} // namespace eet
