// An XML invoice list of no program we know: every element named "invoice"
// (of any case and namespace) one raw row, its leaf elements the row's
// values under their own names. Read through the one safe XML reader: no
// network, no document type, no entity expanded.
#include <QFile>
#include <QHash>
#include "accounting/importfa/ctenifa.h"
#include "platform/memtable/memtable.h"
#include "platform/xml.h"

namespace importfa {

namespace {

// The leaf elements below an invoice, by name: a later value of the same
// name (a nested address of the same leaf) does not overwrite the first.
void ListyFaktury(const _xmlNode* n, QList<QPair<QString, QString>>& listy)
{
    for (_xmlNode* d : xml::children(n)) {
        if (xml::children(d).empty()) {
            const QString j = xml::name(d);
            bool je = false;
            for (const auto& l : listy) je = je || l.first.compare(j, Qt::CaseInsensitive) == 0;
            if (!je) listy.append({j, xml::text(d).trimmed()});
        } else {
            ListyFaktury(d, listy);
        }
    }
}

void Faktury(const _xmlNode* n, std::vector<const _xmlNode*>& f)
{
    for (_xmlNode* d : xml::children(n)) {
        if (xml::name(d).toUpper() == QLatin1String("INVOICE")) f.push_back(d);
        else Faktury(d, f);
    }
}

} // namespace

VysledekCteni NactiSouborXMLObecne(const QString& soubor, MemTable& cil)
{
    VysledekCteni v;
    QString chyba;
    const xml::Document d = xml::parseFile(soubor, &chyba);
    if (d.isNull()) {
        v.zprava = QStringLiteral("Soubor ") + soubor + QStringLiteral(" nelze načíst: ") + chyba + QStringLiteral(" !");
        return v;
    }
    std::vector<const _xmlNode*> faktury;
    if (xml::name(d.root()).toUpper() == QLatin1String("INVOICE")) faktury.push_back(d.root());
    else Faktury(d.root(), faktury);
    if (faktury.empty()) {
        v.zprava = QStringLiteral("V souboru ") + soubor + QStringLiteral(" nejsou žádné faktury !");
        return v;
    }
    // the columns by name over all the invoices: an empty or missing leaf moves no other value
    std::vector<QList<QPair<QString, QString>>> hodnoty(faktury.size());
    QStringList jmena;
    QHash<QString, int> sloupce;
    for (size_t i = 0; i < faktury.size(); ++i) {
        ListyFaktury(faktury[i], hodnoty[i]);
        for (const auto& [j, h] : hodnoty[i])
            if (!sloupce.contains(j.toUpper())) {
                sloupce.insert(j.toUpper(), int(jmena.size()));
                jmena << j;
            }
    }
    if (jmena.size() > MaxSloupcu / 2) {
        v.zprava = QStringLiteral("Faktury souboru %1 mají víc než %2 hodnot, soubor nelze načíst !").arg(soubor).arg(MaxSloupcu / 2);
        return v;
    }
    cil.Close();
    cil.clearFields();
    for (const QString& j : jmena) cil.addField(j, MemFieldType::String, DelkaPole);
    cil.Open();
    for (size_t i = 0; i < faktury.size(); ++i) {
        QStringList vady;
        cil.Append();
        for (const auto& [j, h] : hodnoty[i]) {
            if (h.size() > DelkaPole) vady << QStringLiteral("pole %1 je delší než %2 znaků").arg(j).arg(DelkaPole);
            cil.field(sloupce.value(j.toUpper())).setAsString(h.left(DelkaPole));
        }
        cil.Post();
        v.vady.push_back(vady.join(QStringLiteral(", ")));
    }
    cil.First();
    v.precteno = true;
    return v;
}

} // namespace importfa
