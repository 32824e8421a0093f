#pragma once
// The carrier dialog of a stock document: its list filled with the carriers
// of the document's country less those the dialog's switches turn off, and,
// for a written document, the state of its dispatch in the info line.
#include <QString>
#include <QStringList>

class TFormSE4;

namespace stock::baliky {

// The carrier-desk option of the installation: counters of the open parcels
// in the dispatch book, a parcel cancelled by marking instead of deleting,
// and at the depot only the carriers of its towns.
bool RezimPrepazky();
// The depot of the carrier desk: its warehouse (0 none) and the towns whose
// carriers it offers (settings of the installation, the towns separated by ";").
int SkladDepa();
QStringList MestaDepa();

// Fills the list for `zeme` ("*" for every country) and selects the first.
void NaplnDopravce(TFormSE4& d, const QString& zeme);
// For the document `d.cisDok`: the buttons of a change ("Zapsat změnu",
// "Ponechat"), "Vyřadit z rozvozu" while it waits, and the info line.
void NastavInfoDopravy(TFormSE4& d);

} // namespace stock::baliky
