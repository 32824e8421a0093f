// Templates kept in the report catalogue HS07: the report component seen
// through the catalogue's face, so that the component and the print dialog
// share one way of finding, filling and storing a template.
#include "reports/katalogpredloh.h"
#include "platform/db/dberror.h"
#include "platform/ui.h"
#include "reports/ptssoubor.h"
#include "reports/tsestava.h"
#include "shared/journal/log.h"
#include "shared/printing/predlohy.h"
#include "shared/printing/tisk.h"

namespace hs07 {

namespace {

// The component as the catalogue routines see it. A template taken from the
// catalogue or a file is checked before the component reads any of it: a
// damaged one is named with its line and the component gets no template.
class PredlohaKomponenty : public SestavaPredlohy {
public:
    explicit PredlohaKomponenty(TSestava& s) : s_(s) {}
    QString idSestavy() const override { return s_.Parametry().isEmpty() ? QString() : s_.Parametry().first(); }
    QStringList predloha() const override { return s_.Predloha(); }
    void nastavPredlohu(const QStringList& radky) override
    {
        const TemplateText t = checkTemplateText(radky.join(QStringLiteral("\r\n")));
        if (!t.ok()) {
            QString nazev, varianta;
            RozdelNazevSestavy(idSestavy(), nazev, varianta);
            ui::ErrorBox(templateProblemMessage(nazev, t), QStringLiteral("Chyba"));
        }
        s_.setPredloha(t.lines);
    }
    int pocetKopii() const override { return s_.FNumCopies; }
    void nastavPocetKopii(int pocet) override { s_.FNumCopies = pocet; }
    void nastavPopis(const QString& popis) override { s_.setPopis(popis); }
    void nastavJmenoSestavy(const QString& jmeno) override { s_.setReportName(jmeno); }

private:
    TSestava& s_;
};

} // namespace

void nazevAVarianta(const TSestava& Sestava, QString& nazev, QString& varianta)
{
    RozdelNazevSestavy(Sestava.Parametry().isEmpty() ? QString() : Sestava.Parametry().first(), nazev, varianta);
}

bool NactiPredlohu(TSestava& Sestava)
{
    PredlohaKomponenty p(Sestava);
    try {
        return ::NactiPredlohu(p);
    } catch (const db::DbError& e) {
        // The component carries on without a template; the user learns which one failed.
        QString nazev, varianta;
        nazevAVarianta(Sestava, nazev, varianta);
        ZapisLog(e.text());
        ui::ErrorBox(QStringLiteral("Nelze načíst předlohu ") + nazev + QStringLiteral(" !"), QStringLiteral("Chyba"));
        Sestava.setPredloha({});
        return false;
    }
}

bool UlozPredlohu(TSestava& Sestava)
{
    PredlohaKomponenty p(Sestava);
    return ::UlozPredlohu(p);
}

void pripojKatalog(TSestava& Sestava)
{
    Sestava.OnNactiPredlohu = [](TSestava& s) { return NactiPredlohu(s); };
    Sestava.OnUlozPredlohu = [](TSestava& s) { return UlozPredlohu(s); };
}

} // namespace hs07
