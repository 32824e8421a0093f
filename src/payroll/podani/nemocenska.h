#pragma once
// The employer's papers of a sickness for the social-security office: the
// attachment to the claim for sickness benefit (NEMPRI: the employment, the
// decisive period with its monthly incomes, how the benefit is paid) and the
// employer's notice about the sickness (HZUPN), both as the XML the ČSSZ
// e-portal takes. The absence the papers are about starts a chain of
// absences following day after day; the decisive period is the twelve
// months before the chain's month, from the employee's start at the
// earliest. No widgets.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

namespace db { class Transaction; }

namespace nemocenska {

// The absence of the book the papers are written for.
struct Absence {
    int cpracov = 0;
    QDate od, doDne;
    QString druh, rozhodnuti, poznamka;
};

// The first day of the chain ending with the absence beginning on `od`:
// each earlier absence of the employee that ends the day before the start
// found so far moves the start to its own first day.
QDate ZacatekRetezce(db::Transaction& tr, int cpracov, const QDate& od);

// The decisive period (yyyymm) of a chain starting on `zacatek`: the twelve
// months before its month, from the month of the employee's start when later.
struct Obdobi {
    int od = 0, po = 0;
};
Obdobi RozhodneObdobi(const QDate& zacatek, const QDate& nastup);

// What the print dialog proposes for the absence.
struct Navrh {
    QDate datum1, datum2;   // the chain's first and the absence's last day
    Obdobi obdobi;
    int cpracov = 0;
    QString jmeno;          // "Příjmení Jméno"
};
Navrh Navrhni(db::Transaction& tr, const Absence& a);

// "Příjmení Jméno" of the employee; empty when there is no such employee.
QString JmenoPracovnika(db::Transaction& tr, int cpracov);

// What the user accepted in the dialog; the absence's kind, certificate and
// note stay those of the book's row.
struct Zadani {
    Absence absence;
    int obdobi1 = 0, obdobi2 = 0;
    int cpracov = 0;
};
// The message refusing the entries (a period that is no month, the range
// reversed, an unknown employee); empty when they can be written.
QString ChybaZadani(db::Transaction& tr, const Zadani& z);
// A period typed as "yyyymm"; 0 when the text is no such month.
int CtiObdobi(const QString& text);

// The employer as the papers name it.
struct Zamestnavatel {
    QString dep, sprava, vs, nazev, obec, poverPrac, ico, telefonU, telefon1;
    QString produkt, verzeProduktu;   // the software named in the file
};

// A written paper: its bytes and where the user is offered to save it.
struct Soubor {
    QByteArray bajty;
    QString jmeno;          // "NEMPRI-2020.XML"
    QString klic;           // the shared setting of the last chosen path
    QString stranka;        // the path of the portal's page
    QStringList varovani;   // months without a wage record (taken as 0)
    QString chyba;          // a payroll year no known layout covers: nothing to save
};

// The benefit kind of an absence kind: A NEM, B OCR, C PPM, D VPM, O OPP, P DLO, any other NEM.
QString DruhDavky(const QString& druh);

// The attachment in the layout of the payroll year `rokMezd` (the 2020
// layout from 2020, the 2018 one before).
Soubor VystupNEMPRI(db::Transaction& tr, const Zadani& z, const Zamestnavatel& f, int rokMezd);
// The employer's notice, dated `dnes`.
Soubor VystupHZUPN(db::Transaction& tr, const Zadani& z, const Zamestnavatel& f, const QDate& dnes);

}   // namespace nemocenska
