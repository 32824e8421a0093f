#pragma once
// Report templates in the report catalogue (HS07 of the system database) and
// the template files of the program folder ("tisksest/<name>.pts") from which
// missing templates are filled in. Templates are moved here as opaque lists of
// lines; their syntax belongs to the report engine.
#include <QString>
#include <QStringList>

// The report component as the template routines see it: the report identifier
// of its first parameter line, its template, copy count, description and name.
// The report engine's component answers its template-loading and -saving events
// through this face.
class SestavaPredlohy {
public:
    virtual ~SestavaPredlohy() = default;
    virtual QString idSestavy() const = 0;
    virtual QStringList predloha() const = 0;
    virtual void nastavPredlohu(const QStringList& radky) = 0;
    virtual int pocetKopii() const = 0;
    virtual void nastavPocetKopii(int pocet) = 0;
    virtual void nastavPopis(const QString& popis) = 0;
    virtual void nastavJmenoSestavy(const QString& jmeno) = 0;
};

// A plain holder of one report's template, for callers without a component.
class PredlohaSestavy : public SestavaPredlohy {
public:
    explicit PredlohaSestavy(const QString& id = {}) : id(id) {}
    QString id;
    QStringList radky;
    int kopie = 0;
    QString popis, jmeno;

    QString idSestavy() const override { return id; }
    QStringList predloha() const override { return radky; }
    void nastavPredlohu(const QStringList& r) override { radky = r; }
    int pocetKopii() const override { return kopie; }
    void nastavPocetKopii(int p) override { kopie = p; }
    void nastavPopis(const QString& p) override { popis = p; }
    void nastavJmenoSestavy(const QString& j) override { jmeno = j; }
};

// The folder of the template files: program folder + "tisksest/".
QString SlozkaPredloh();
// The template file of a name ("" when the name cannot be a file name of that folder).
QString SouborPredlohy(const QString& jmeno);
// Reads a template file. False, with a message naming the file, when it is no
// template (binary, empty, not starting with a setting line, far too large);
// false without a message when the file is not there.
bool NactiSouborPredlohy(const QString& cesta, QStringList& radky, bool hlasit = true);

// True when the template came from the catalogue. Without a catalogue row the
// base report's file is loaded (the variant is no part of its name) and stored
// at once, under the variant asked for; the result is then false. Database
// errors go to the caller.
bool NactiPredlohu(SestavaPredlohy& sestava);
// Stores the component's template under its name and variant (every matching
// row, or a new one). Reports its own errors; false when it was not stored.
bool UlozPredlohu(SestavaPredlohy& sestava);

// Lets the user pick a variant from a comma-separated list: on a choice the
// report name gets "#" + variant (or becomes the variant when it was empty).
// Nothing happens for an empty list.
void VyberVariantu(QString& nazev, const QString& varianty, const QString& aktualni, bool& zruseno);

// The template file of a catalogue row: name, or name + "_" + variant (both trimmed).
QString SouborSestavy(const QString& nazev, const QString& varianta);
// Fills one catalogue row (by its ID) from its file, when the file is there and
// is a template: true then. Database errors go to the caller.
bool NactiSestavu(int id);
// Fills every catalogue row without a template from its file; rows with a
// template are left alone. Reports its own errors.
void NactiSestavy();
